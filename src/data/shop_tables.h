#pragma once

#include "data/plain_records.h"
#include "data/table.h"

/// The shop module that an offer belongs to.
enum class ShopType {
  Coin = 1,
  Diamond,
  Discount,
  Daily,
  Energy,
  Promotion,
  SpecialofferPack,
  ClearanceGift,
  SpecialGift,
  WeekGift,
  MonthGift,
  PharaohTreasure = 13,
  ManorPass
};

/// How an offer is paid for.
enum class ShopBuyType { None, Free, AD, Coin, Diamond, IAP };

/// A prop on the shop's item page.
struct SHOP_ITEMS_DATA {
  static constexpr std::string_view kTable = "SHOP_ITEMS";

  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;
  int SHOP_TYPE = 0;
  int BUY_TYPE = 0;
  int WATCH_ADS_COUNT = 0;
  List<int> BUY_PRICE;     // [item, coins]; empty for a video
  List<int> REWARD_ITEMS;  // [item, count]
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "SHOP_TYPE", SHOP_TYPE);
    column(5, "BUY_TYPE", BUY_TYPE);
    column(6, "WATCH_ADS_COUNT", WATCH_ADS_COUNT);
    column(7, "BUY_PRICE", BUY_PRICE);
    column(8, "REWARD_ITEMS", REWARD_ITEMS);
    column(9, "COMMENT", COMMENT);
  }
};
using DICT_SHOP_ITEMS = TableHolder<SHOP_ITEMS_DATA>;

/// A lucky bag of props.
struct SHOP_ITEMSPACK_DATA {
  static constexpr std::string_view kTable = "SHOP_ITEMSPACK";

  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;
  int SHOP_TYPE = 0;
  List<int> BUY_TYPE;
  int WATCH_ADS_COUNT = 0;
  List<int> RANDOM_REWARD;  // (item, count) pairs; one is drawn
  int IAP_ID = 0;
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "SHOP_TYPE", SHOP_TYPE);
    column(5, "BUY_TYPE", BUY_TYPE);
    column(6, "WATCH_ADS_COUNT", WATCH_ADS_COUNT);
    column(7, "RANDOM_REWARD", RANDOM_REWARD);
    column(8, "IAP_ID", IAP_ID);
    column(9, "COMMENT", COMMENT);
  }
};
using DICT_SHOP_ITEMSPACK = TableHolder<SHOP_ITEMSPACK_DATA>;

/// The discount label of a pack.
struct SHOP_DISCOUNTPACK_DATA {
  static constexpr std::string_view kTable = "SHOP_DISCOUNTPACK";

  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;
  float DISCOUNT_TEXT = 0;  // 0.3 for 30% off
  int IAP_ID = 0;
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "DISCOUNT_TEXT", DISCOUNT_TEXT);
    column(5, "IAP_ID", IAP_ID);
    column(6, "COMMENT", COMMENT);
  }
};
using DICT_SHOP_DISCOUNTPACK = TableHolder<SHOP_DISCOUNTPACK_DATA>;

/// An offer of the promotion shop.
struct SHOP_PROMOTION_DATA {
  static constexpr std::string_view kTable = "SHOP_PROMOTION";

  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;
  int SHOP_TYPE = 0;       // a ShopType
  int BUY_TYPE = 0;        // a ShopBuyType
  int MAX_BUY_COUNT = 0;   // between two refreshes
  List<int> REWARD_ITEMS;  // (item, count) pairs
  List<int> PRICE;         // (item, count) pairs
  int DISPLAY_INDEX = 0;   // a fixed slot from 1 to 6, or 0 for the random pool
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "SHOP_TYPE", SHOP_TYPE);
    column(5, "BUY_TYPE", BUY_TYPE);
    column(6, "MAX_BUY_COUNT", MAX_BUY_COUNT);
    column(7, "REWARD_ITEMS", REWARD_ITEMS);
    column(8, "PRICE", PRICE);
    column(9, "DISPLAY_INDEX", DISPLAY_INDEX);
    column(10, "COMMENT", COMMENT);
  }
};
using DICT_SHOP_PROMOTION = TableHolder<SHOP_PROMOTION_DATA>;

/// An offer of the treasure shop.
struct PHARAOHTREASURE_DATA {
  static constexpr std::string_view kTable = "PHARAOHTREASURE";

  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;
  int NEXT_ID = 0;
  int SHOP_TYPE = 0;  // a ShopType
  int BUY_TYPE = 0;   // a ShopBuyType
  int WATCH_ADS_COUNT = 0;
  List<int> REWARD_ITEMS;  // (item, count) pairs
  int IAP_ID = 0;
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "NEXT_ID", NEXT_ID);
    column(5, "SHOP_TYPE", SHOP_TYPE);
    column(6, "BUY_TYPE", BUY_TYPE);
    column(7, "WATCH_ADS_COUNT", WATCH_ADS_COUNT);
    column(8, "REWARD_ITEMS", REWARD_ITEMS);
    column(9, "IAP_ID", IAP_ID);
    column(10, "COMMENT", COMMENT);
  }
};
using DICT_PHARAOHTREASURE = TableHolder<PHARAOHTREASURE_DATA>;

/// A kind of shop. Never loaded.
struct SHOP_TYPE_DATA : LabelRecord {
  static constexpr std::string_view kTable = "SHOP_TYPE";
};

/// A way to pay. Never loaded.
struct SHOP_BUYTYPE_DATA : LabelRecord {
  static constexpr std::string_view kTable = "SHOP_BUYTYPE";
};

/// The presentation of a special pack. Never loaded.
struct SHOP_SPECIALPACK_DATA {
  static constexpr std::string_view kTable = "SHOP_SPECIALPACK";

  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;
  float DISCOUNT_TEXT = 0;
  std::string PREFAB;
  int IAP_ID = 0;
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "DISCOUNT_TEXT", DISCOUNT_TEXT);
    column(5, "PREFAB", PREFAB);
    column(6, "IAP_ID", IAP_ID);
    column(7, "COMMENT", COMMENT);
  }
};
