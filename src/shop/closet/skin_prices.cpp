/*
 * Turns a skin's table row and its state in the record into price texts, which the closet's cells
 * and its detail view share.
 */
#include "shop/closet/skin_prices.h"

#include "data/item_tables.h"
#include "data/snake_tables.h"
#include "engine/core/number_text.h"
#include "state/shop/obj_shop_snake_skin.h"

SkinPrices PricesOf(const ObjShopSnakeSkinItem& skin) {
  SkinPrices prices;
  if (skin.IsUsable()) return prices;
  const SNAKE_DATA& row = DICT_SNAKE::Para()[skin.m_tableId];
  // A row lists its ways to buy, so one skin can fill several of the prices.
  const auto isSoldFor = [&row](ShopSnakeSkinBuyType way) { return row.BUY_TYPE.Contains(static_cast<int>(way)); };
  if (isSoldFor(ShopSnakeSkinBuyType::Coin)) prices.coins = ToText(row.PRICE_COIN);
  if (isSoldFor(ShopSnakeSkinBuyType::Ad)) prices.videos = ToText(skin.m_needAdCount);
  if (isSoldFor(ShopSnakeSkinBuyType::IAP)) prices.money = DICT_IAP::Para()[row.IAP_ID].PRICE_US_TEXT;
  return prices;
}
