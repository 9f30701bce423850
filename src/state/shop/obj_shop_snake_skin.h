#pragma once

#include "data/mode_tables.h"
#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "engine/core/signal.h"
#include "state/obj_base.h"

/// A skin in the player's collection.
struct ObjShopSnakeSkinItem : ObjBase {
  ObjShopSnakeSkinItem() = default;
  explicit ObjShopSnakeSkinItem(int id);

  /// Owned or rented.
  bool IsUsable() const { return m_isBuy || m_canUseAd; }
  /// Usable, and with all its rows, as a snake that wears it needs.
  bool IsWearable() const;

  int m_tableId = 0;        // a SNAKE row
  bool m_isUse = false;     // worn
  bool m_isBuy = false;     // owned
  DateTime m_watchAdTime;   // when the rental ends
  bool m_canUseAd = false;  // rented
  int m_needAdCount = 0;    // videos still to watch for a rental

  void Fields(auto& field) {
    field("m_tableId", m_tableId);
    field("m_isUse", m_isUse);
    field("m_isBuy", m_isBuy);
    field("m_watchAdTime", m_watchAdTime);
    field("m_canUseAd", m_canUseAd);
    field("m_needAdCount", m_needAdCount);
  }
};

/// Where an arena floor stands in the closet.
struct MapItemTypeCount {
  MapItemType Type() const { return static_cast<MapItemType>(ItemType); }
  void SetItemType(MapItemType type) { ItemType = static_cast<int>(type); }
  /// Counts one video, unlocks the floor at the last, and returns how many are still needed.
  int MapItemSubCount();

  int ItemType = 0;  // a MapItemType, saved as a number
  int ItemWatchCount = 0;

  void Fields(auto& field) {
    field("ItemType", ItemType);
    field("ItemWatchCount", ItemWatchCount);
  }
};

/// The skins that the player owns, rents and wears, and the arena floors.
/// `Logic_NewActivitySkin` carries the id of a skin that has just been given.
struct ObjShopSnakeSkin : ObjBase {
  void Init();

  /// A new entry is owned and worn when `isInit`; a known one stays as it is.
  ObjShopSnakeSkinItem& CreateItem(int id, bool isInit);
  ObjShopSnakeSkinItem* GetItem(int id) const;
  ObjShopSnakeSkinItem& Item(int id) const { return RequireEntry(GetItem(id), id); }
  bool IsBuyItem(int id) const;
  /// Unreached: the game never runs this.
  bool IsUseItem(int id) const;
  /// Unreached: the game never runs this.
  bool IsWatchAdItem(int id) const;

  /// Makes a skin the player's own. The shop can only sell skins that have an entry; a gift adds one and counts
  /// towards `GetSkin`. `isUse` also puts the skin on and saves. Throws, changing nothing, for a skin not whole.
  void BuyItem(int id, bool isShop, bool isUse);
  /// Gives a skin as a reward and puts it on.
  void GiveItem(int id) { BuyItem(id, false, true); }
  /// Puts a skin on, without asking whether it is usable and without saving, and tells `onWorn`. Throws, changing
  /// nothing, for a skin not whole.
  void UseItem(int id);
  /// The id of the worn skin; the starter skin's when none is worn, or the worn one has lost a row.
  int CurrentUseItem() const;

  /// Counts one video; true when it was the last one needed and started a rental.
  /// Negative `seconds` stand for the skin's ADS_TIME.
  bool WatchAdItem(int id, float seconds = -1);
  /// Starts a rental at once, however many videos were still needed.
  void RentItem(int id, float seconds);
  /// Seconds since the rental's end; negative while it runs.
  double GetAdItemElapsedTime(int id) const;
  /// Ends the rentals whose time is up. True when the worn skin was one, and the starter skin is worn instead.
  bool CheckAdItem();
  /// Checks the rentals, then tells whether a skin other than the worn one can be put on.
  bool OtherSkinCanUse();

  /// These three throw for an id that is no floor.
  int ChangeWatchCount(int id) { return mapItemDict[id].MapItemSubCount(); }
  void SetItemTypeObj(int id, MapItemType type) { mapItemDict[id].SetItemType(type); }
  /// Unreached: the game never runs this.
  void SetItemWatchCount(int id, int watchCount) { mapItemDict[id].ItemWatchCount = watchCount; }
  void SetSelectMap(int id) { selectMapItemID = id; }
  /// The same, with the id that `evt` carries.
  /// Unreached: the game never runs this.
  void SelectMapIndex(const IEvent& evt);
  int GetSelectMap() const { return selectMapItemID; }

  /// Tells the skin worn after each `UseItem`, as `CurrentUseItem` gives it.
  Signal<int> onWorn;

  Entries<ObjShopSnakeSkinItem> shopSnakeSkinItems;
  OrderedMap<int, MapItemTypeCount> mapItemDict;  // by LEVELBG row, each added as the record meets it
  int selectMapItemID = 0;                        // 0 until a floor is chosen

  void Fields(auto& field) {
    field("shopSnakeSkinItems", shopSnakeSkinItems);
    field("mapItemDict", mapItemDict);
    field("selectMapItemID", selectMapItemID);
  }

 private:
  void MeetFloors();
  bool HasFlag(int id, bool ObjShopSnakeSkinItem::*flag) const;
};

/// The player's skin collection: `PlayerSkins().CurrentUseItem()`.
ObjShopSnakeSkin& PlayerSkins();
