#pragma once

/// The optional parameter of `Logic_Show_UIShop`.
enum class UIShopPageType { UNKNOW, Big, Item, Gold };

void OpenShop(UIShopPageType page);

/// Takes `price` coins from the player. With too few it takes nothing, opens the shop on `page` and gives false.
bool PayCoinsOrOpenShop(double price, UIShopPageType page = UIShopPageType::Gold);
