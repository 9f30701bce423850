/*
 * Ties coin payments to the shop: a refused Reduce() opens it, and the caller may deliver only on
 * true.
 */
#include "ui/panel/shop_link.h"

#include "framework/events/events.h"
#include "framework/game_consts.h"
#include "state/inventory/obj_bag.h"

void OpenShop(UIShopPageType page) { Raise(EEventType::Logic_Show_UIShop, page); }

bool PayCoinsOrOpenShop(double price, UIShopPageType page) {
  const bool paid = PlayerBag().Item(GameConsts::Coin).Reduce(price);
  if (!paid) OpenShop(page);
  return paid;
}
