/*
 * Tracks how far each boost has been upgraded along its chain of level rows. `Init` makes sure
 * that every boost has an item, `LevelUp` follows NEXT_ID, and `Duration` walks the chain from its
 * start to add up what the levels give.
 */
#include "state/progress/obj_prop_upgrade.h"

#include "data/boost_tables.h"
#include "engine/core/number_text.h"
#include "services/analytics/analytics_sdk_manager.h"
#include "state/inventory/track_names.h"
#include "state/row_chain.h"

ObjPropUpgradeItem::ObjPropUpgradeItem(int id)
    : tableId(id), currentLevelId(DICT_ITEMS_BOOST::Para()[id].FIRST_LEVEL_ID) {}

bool ObjPropUpgradeItem::IsFullLevel() const { return DICT_ITEMS_BOOST_LEVEL::Para()[currentLevelId].NEXT_ID == 0; }

void ObjPropUpgradeItem::LevelUp() {
  if (IsFullLevel()) return;
  currentLevelId = DICT_ITEMS_BOOST_LEVEL::Para()[currentLevelId].NEXT_ID;
  // Reported after the move, so the event names the level just reached.
  AnalyticsSDKManager::Instance()->SkillLvUnlock(GameConsts2TrackConsts::GameSkill2Track[tableId],
                                                 ToText(currentLevelId));
}

float ObjPropUpgradeItem::Duration() const {
  const ITEMS_BOOST_DATA& boost = DICT_ITEMS_BOOST::Para()[tableId];
  const auto& table = DICT_ITEMS_BOOST_LEVEL::Para();
  // With a TIME of 10 and ADD_TIME values of 1, 2 and 3, a boost on its third level lasts 10 + 2 +
  // 3 = 15 seconds.
  const List<int> levels = RowChain(table, boost.FIRST_LEVEL_ID);
  float seconds = boost.TIME;
  // The first level is not bought.
  for (int level = 1; level <= levels.IndexOf(currentLevelId); ++level) seconds += table[levels[level]].ADD_TIME;
  return seconds;
}

void ObjPropUpgrade::Init() {
  // Boosts that already have an item keep the level they reached.
  for (const auto& boost : DICT_ITEMS_BOOST::Para()) CreateItem(boost.ID);
}

ObjPropUpgradeItem& ObjPropUpgrade::CreateItem(int id) {
  return FindOrAddEntry(items, &ObjPropUpgradeItem::tableId, id);
}

ObjPropUpgradeItem* ObjPropUpgrade::GetItem(int id) const {
  return FindEntry(items, &ObjPropUpgradeItem::tableId, id).get();
}
