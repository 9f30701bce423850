/*
 * Ties the cells of a coin pack page to the shop's offers by index, and sends a tap on a cell's
 * buy button to the store. A cell gets its offer before it is shown, because drawing reads the
 * price and the count through that offer.
 */
#include "shop/packs/coin_pack_pages.h"

#include "data/item_tables.h"
#include "framework/text/double_helper.h"
#include "services/store/store.h"
#include "state/shop/obj_shop.h"

void UIShopDiamondItem::Start() {
  UIShopPackCell::Start();
  // The offer is looked up at the tap, so the cell may start before it has one.
  OnTap(m_buyBtn, this, [this] { Store::Request(Offer()->tableId); });
}

void UIShopDiamondItem::RefreshUI() {
  const IAP_DATA& pack = DICT_IAP::Para()[Offer()->tableId];
  // Index 0 is the good's id and index 1 its count.
  m_rewardsCountTxt->SetText(TL::DoubleHelper::ToString(pack.REWARD_ITEMS[1]));
  m_buttonPriceTxt->SetText(pack.PRICE_US_TEXT);
}

void UIShopPackList::SetUp(EEventType showEvent, const ObjShopPacks* packs) {
  Listen(showEvent, this, &UIBasePanel::Show);
  for (int i = 0; i < m_items.Count(); ++i) {
    // A cell whose pack had no row was not built.
    if (!m_items[i]) continue;
    if (packs && packs->shopItems.HasIndex(i)) {
      m_items[i]->m_obj = packs->shopItems[i].get();
      m_items[i]->Show();
    } else {
      m_items[i]->Hide();
    }
  }
}

void UIShopPackList::BindClose(ADRewardType reward) {
  OnTap(m_closeButton, this, [this, reward] {
    Hide();
    Raise(EEventType::Logic_Show_UIADReward, reward);
  });
}

void UIShopDiamond::Start() {
  SetUp(EEventType::Logic_Show_UIShopDiamond, PlayerShop().shopDiamond.get());
  Show();
}
