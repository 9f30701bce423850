/*
 * Sorts what enters a living snake's mouth by tag and hands it to the method for food, boosts or
 * coins. Each one first sends the object toward the snake and then applies its gain. Every snake
 * scores food and takes boosts, but only the player's is paid for coins and makes the sounds.
 */
#include "arena/snake/snake_food_area.h"

#include "arena/arena_tags.h"
#include "arena/field/coin_prop.h"
#include "arena/field/food.h"
#include "arena/field/prop.h"
#include "arena/match/snake_manager.h"
#include "arena/snake/coin_flight.h"
#include "arena/snake/snake_base.h"
#include "data/item_tables.h"
#include "engine/physics/collider.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/events.h"

void SnakeFoodArea::OnTriggerEnter(Collider& other) {
  if (snake->m_isDead) return;
  const SceneObject& object = other.Object();
  if (object.Tag() == ArenaTag::kFood) {
    EatFood(object.Get<Food>());
  } else if (object.Tag() == ArenaTag::kBoost) {
    EatProp(object.Get<Prop>());
  } else if (object.Tag() == ArenaTag::kCoin) {
    EatCoinProp(object.Get<CoinProp>());
  }
}

void SnakeFoodArea::EatFood(Food& food) {
  food.Swallow(*snake->m_foodParent);
  Raise(EEventType::Logic_Snake_EatFood, food.m_pointIndex);
  // The score goes up before `CheckAteFood` runs, so an override there sees the new total.
  snake->IncreaseFoodScore(food.Score());
  snake->CheckAteFood(food);
  if (!snake->m_isAI) PlaySound("23_SnakeEatFood");
}

void SnakeFoodArea::EatProp(Prop& prop) {
  prop.PullTo(Object().Position(), GameConsts::PropSceneAteTime);
  snake->PropEffect(prop.m_propID);
}

void SnakeFoodArea::EatCoinProp(CoinProp& coin) {
  coin.PullTo(Object().Position(), GameConsts::CoinPropSceneAteTime);
  // A coin that an AI snake touches is pulled in as well, but pays nothing.
  if (!snake->m_isAI) PayPlayer(coin);
}

void SnakeFoodArea::PayPlayer(const CoinProp& coin) {
  // The list holds the item to pay in and then the amount, so [5, 20] adds 20 of item 5.
  const List<int>& value = DICT_ITEMS::Para()[coin.m_propID].CURRENCY_VALUE;
  snake->AddCoinCount(value[0], value[1]);
  if (coin.m_propID == GameConsts::CoinPropID) Raise(EEventType::Logic_Prop_GetCoin);
  // The payment is already made, so a scene without a `CoinFlight` loses only the animation.
  if (auto* flight = App::Find<CoinFlight>()) {
    const bool isActivity = SnakeManager::Instance()->m_currentGameMode == GameMode::Activity;
    flight->Fly(isActivity ? GameConsts::ActivityCoinPropID : GameConsts::CoinPropID);
  }
  PlaySound("19_1_PopUpInfo");
}
