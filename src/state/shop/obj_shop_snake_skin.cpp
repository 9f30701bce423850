#include "state/shop/obj_shop_snake_skin.h"

#include "data/snake_tables.h"
#include "framework/events/events.h"
#include "framework/game_consts.h"
#include "state/obj_player.h"
#include "state/progress/obj_achievement.h"
#include "state/shop/obj_shop.h"

ObjShopSnakeSkinItem::ObjShopSnakeSkinItem(int id)
    : m_tableId(id), m_needAdCount(DICT_SNAKE::Para()[id].WATCH_ADS_COUNT) {}

bool ObjShopSnakeSkinItem::IsWearable() const { return IsUsable() && IsWholeSkin(m_tableId); }

int MapItemTypeCount::MapItemSubCount() {
  if (--ItemWatchCount <= 0) SetItemType(MapItemType::USE);
  return ItemWatchCount;
}

void ObjShopSnakeSkin::Init() {
  for (const auto& skin : DICT_SNAKE::Para()) {
    const auto source = static_cast<SnakeUnlockType>(skin.UNLOCK_TYPE);
    if (source == SnakeUnlockType::Init) CreateItem(skin.ID, true);
    if (source == SnakeUnlockType::Shop) CreateItem(skin.ID, false);
  }
  MeetFloors();
}

// A floor whose row was missing at an earlier launch comes with the row, in the table's order; one that the record
// has stays as the player left it, even without its row.
void ObjShopSnakeSkin::MeetFloors() {
  const bool isOneInUse = selectMapItemID != 0 || std::ranges::any_of(mapItemDict, [](const auto& floor) {
                            return floor.second.Type() == MapItemType::USING;
                          });
  OrderedMap<int, MapItemTypeCount> floors;
  for (const auto& row : DICT_LEVELBG::Para()) {
    if (const MapItemTypeCount* known = mapItemDict.Find(row.ID)) {
      floors.Set(row.ID, *known);
      continue;
    }
    MapItemTypeCount& floor = floors.Set(row.ID, {row.TYPE, row.WATCH_ADS_COUNT});
    // Only one floor is in use: the one that the player has.
    if (isOneInUse && floor.Type() == MapItemType::USING) floor.SetItemType(MapItemType::USE);
  }
  for (const auto& [id, floor] : mapItemDict) {
    if (!floors.Contains(id)) floors.Set(id, floor);
  }
  mapItemDict = std::move(floors);
}

ObjShopSnakeSkinItem& ObjShopSnakeSkin::CreateItem(int id, bool isInit) {
  if (ObjShopSnakeSkinItem* known = GetItem(id)) return *known;
  ObjShopSnakeSkinItem& skin = *shopSnakeSkinItems.emplace_back(std::make_shared<ObjShopSnakeSkinItem>(id));
  skin.m_isBuy = isInit;
  skin.m_isUse = isInit;
  return skin;
}

ObjShopSnakeSkinItem* ObjShopSnakeSkin::GetItem(int id) const {
  return FindEntry(shopSnakeSkinItems, &ObjShopSnakeSkinItem::m_tableId, id).get();
}

bool ObjShopSnakeSkin::IsBuyItem(int id) const { return HasFlag(id, &ObjShopSnakeSkinItem::m_isBuy); }

bool ObjShopSnakeSkin::IsUseItem(int id) const { return HasFlag(id, &ObjShopSnakeSkinItem::m_isUse); }

bool ObjShopSnakeSkin::IsWatchAdItem(int id) const { return HasFlag(id, &ObjShopSnakeSkinItem::m_canUseAd); }

bool ObjShopSnakeSkin::HasFlag(int id, bool ObjShopSnakeSkinItem::*flag) const {
  const ObjShopSnakeSkinItem* skin = GetItem(id);
  return skin && skin->*flag;
}

void ObjShopSnakeSkin::BuyItem(int id, bool isShop, bool isUse) {
  // A skin that lacks a row is neither given nor put on, and the player keeps the one worn.
  RequireWholeSkin(id);
  if (ObjShopSnakeSkinItem* skin = GetItem(id)) {
    skin->m_isBuy = true;
  } else if (!isShop && DICT_SNAKE::Para().Contains(id)) {
    CreateItem(id, false).m_isBuy = true;
    GameSaver::Record().achievement->Add(AchievementType::GetSkin, 1);
  }
  Raise(EEventType::Logic_NewActivitySkin, id);
  if (isUse) {
    UseItem(id);
    GameSaver::Save();
    Raise(EEventType::Logic_GameSetSnakePlayerSkin);
    Raise(EEventType::Logic_UIStartMenu_Refresh);
  }
  Raise(EEventType::Logic_SkinCountRefresh);
}

void ObjShopSnakeSkin::UseItem(int id) {
  RequireWholeSkin(id);
  for (const auto& skin : shopSnakeSkinItems) skin->m_isUse = skin->m_tableId == id;
  onWorn.Emit(CurrentUseItem());
}

int ObjShopSnakeSkin::CurrentUseItem() const {
  for (const auto& skin : shopSnakeSkinItems) {
    // A skin whose rows are gone cannot be worn: the starter skin stands in for it.
    if (skin->m_isUse) return IsWholeSkin(skin->m_tableId) ? skin->m_tableId : StarterSkin();
  }
  return StarterSkin();
}

bool ObjShopSnakeSkin::WatchAdItem(int id, float seconds) {
  ObjShopSnakeSkinItem* skin = GetItem(id);
  if (!skin) return false;
  if (--skin->m_needAdCount > 0) {
    Raise(EEventType::Logic_SkinCountRefresh);
    return false;
  }
  skin->m_watchAdTime = DateTime::Now().AddSeconds(seconds < 0 ? DICT_SNAKE::Para()[id].ADS_TIME : seconds);
  skin->m_canUseAd = true;
  return true;
}

void ObjShopSnakeSkin::RentItem(int id, float seconds) {
  if (ObjShopSnakeSkinItem* skin = GetItem(id)) skin->m_needAdCount = 1;
  WatchAdItem(id, seconds);
}

double ObjShopSnakeSkin::GetAdItemElapsedTime(int id) const {
  const ObjShopSnakeSkinItem* skin = GetItem(id);
  return skin ? (DateTime::Now() - skin->m_watchAdTime).TotalSeconds() : 0;
}

bool ObjShopSnakeSkin::CheckAdItem() {
  const DateTime now = DateTime::Now();
  bool wasWorn = false;
  int ended = 0;
  for (const auto& skin : shopSnakeSkinItems) {
    if (skin->m_isBuy || !skin->m_canUseAd || skin->m_watchAdTime > now) continue;
    skin->m_canUseAd = false;
    skin->m_needAdCount = DICT_SNAKE::Para()[skin->m_tableId].WATCH_ADS_COUNT;
    wasWorn |= skin->m_isUse;
    ++ended;
  }
  if (wasWorn) UseItem(StarterSkin());
  // The hub answers this event with another check, so everything is settled first.
  for (; ended > 0; --ended) Raise(EEventType::Logic_SkinCountRefresh);
  return wasWorn;
}

bool ObjShopSnakeSkin::OtherSkinCanUse() {
  CheckAdItem();
  // The worn one may be a stand-in for a skin whose rows are gone.
  const int worn = CurrentUseItem();
  return std::ranges::any_of(shopSnakeSkinItems,
                             [worn](const auto& skin) { return skin->IsWearable() && skin->m_tableId != worn; });
}

void ObjShopSnakeSkin::SelectMapIndex(const IEvent& evt) { SetSelectMap(evt.GetParam1<int>()); }

ObjShopSnakeSkin& PlayerSkins() { return *GameSaver::Record().shop->shopSnakeSkin; }
