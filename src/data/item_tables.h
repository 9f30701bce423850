#pragma once

#include "data/plain_records.h"
#include "data/table.h"

/// Something the bag can hold.
struct ITEMS_DATA {
  static constexpr std::string_view kTable = "ITEMS";

  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;
  int TYPE = 0;  // reward lists deliver only items of the money type
  std::string ATLAS;
  std::string ICON;
  int INIT_COUNT = 0;
  List<int> SELL_PRICE;  // [item, amount]
  int ENTITY_ID = 0;
  List<int> CURRENCY_VALUE;  // [item, amount] that a pickup is worth
  List<int> CD;
  int TIME = 0;  // above 0: seconds of free energy in place of the item
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "TYPE", TYPE);
    column(5, "ATLAS", ATLAS);
    column(6, "ICON", ICON);
    column(7, "INIT_COUNT", INIT_COUNT);
    column(8, "SELL_PRICE", SELL_PRICE);
    column(9, "ENTITY_ID", ENTITY_ID);
    column(10, "CURRENCY_VALUE", CURRENCY_VALUE);
    column(11, "CD", CD);
    column(12, "TIME", TIME);
    column(13, "COMMENT", COMMENT);
  }
};
using DICT_ITEMS = TableHolder<ITEMS_DATA>;

/// A kind of item. Never loaded.
struct ITEMS_TYPE_DATA : PictureRecord {
  static constexpr std::string_view kTable = "ITEMS_TYPE";
};

/// A pack sold by the store. Field numbers 4 and 12 are retired: never reuse them.
struct IAP_DATA {
  static constexpr std::string_view kTable = "IAP";

  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;
  int SHOP_TYPE = 0;  // a ShopType
  int BUY_TYPE = 0;   // a ShopBuyType
  int WATCH_ADS_COUNT = 0;
  List<int> REWARD_ITEMS;  // (id, count) pairs
  List<int> EXTRA_REWARD_ITEMS;
  int REMOVE_ADS = 0;
  int DISCOUNT_PACK = 0;      // a SHOP_DISCOUNTPACK row, or a skin pack's skin
  std::string PRICE_US_TEXT;  // "$2.99"
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(5, "SHOP_TYPE", SHOP_TYPE);
    column(6, "BUY_TYPE", BUY_TYPE);
    column(7, "WATCH_ADS_COUNT", WATCH_ADS_COUNT);
    column(8, "REWARD_ITEMS", REWARD_ITEMS);
    column(9, "EXTRA_REWARD_ITEMS", EXTRA_REWARD_ITEMS);
    column(10, "REMOVE_ADS", REMOVE_ADS);
    column(11, "DISCOUNT_PACK", DISCOUNT_PACK);
    column(13, "PRICE_US_TEXT", PRICE_US_TEXT);
    column(14, "COMMENT", COMMENT);
  }
};
using DICT_IAP = TableHolder<IAP_DATA>;
