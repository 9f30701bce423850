/*
 * Sets up a pooled coin from an item id, lets it fade after a randomly drawn time, and tells the
 * spawner when it is gone.
 */
#include "arena/field/coin_prop.h"

#include "arena/field/food_spawner.h"
#include "engine/core/random.h"
#include "framework/game_consts.h"

void CoinProp::Refresh(int id) {
  m_propID = id;
  Renew();
  ShowItem(id);
  bubble->SetActive(id == GameConsts::ActivityCoinPropID);
}

void CoinProp::StartExistTimer() {
  FadeAfter(Random::Range(GameConsts::CoinPropSceneExistTimeMin, GameConsts::CoinPropSceneExistTimeMax),
            GameConsts::CoinPropSceneDisappearTime);
}

void CoinProp::OnGone() { FoodSpawner::Instance()->AteCoinProp(m_pointIndex, m_isSnakeDrop); }
