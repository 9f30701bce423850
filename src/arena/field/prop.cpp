/*
 * Sets up a pooled boost, showing the icon of the item that its row points to, and has the spawner
 * free its place once it has vanished.
 */
#include "arena/field/prop.h"

#include "arena/field/food_spawner.h"
#include "data/boost_tables.h"
#include "engine/core/random.h"
#include "framework/game_consts.h"

void Prop::Refresh(int id) {
  m_propID = id;
  Renew();
  const ITEMS_BOOST_DATA* boost = DICT_ITEMS_BOOST::Para().Find(id);
  ShowItem(boost ? boost->ITEMS_ID : 0);
}

void Prop::StartExistTimer() {
  FadeAfter(Random::Range(GameConsts::PropSceneExistTimeMin, GameConsts::PropSceneExistTimeMax),
            GameConsts::PropSceneDisappearTime);
}

void Prop::OnGone() { FoodSpawner::Instance()->AteProp(m_pointIndex); }
