/*
 * Draws one skin's cell from its entry in the record, and keeps the id and flags that the closet
 * finds and sorts it by.
 */
#include "shop/closet/ui_shop_snake_skin_item.h"

#include "data/snake_tables.h"
#include "shop/closet/skin_prices.h"
#include "state/shop/obj_shop_snake_skin.h"

namespace {

void ShowPrice(const Handle<Text>& label, const std::string& price) {
  label->SetText(price);
  SetShown(label, !price.empty());
}

}  // namespace

void UIShopSnakeSkinItem::Start() {
  // The button is optional; a cell without one takes no taps here.
  if (m_itemBtn) OnTap(m_itemBtn, this, &UIShopSnakeSkinItem::OnItemClick);
}

void UIShopSnakeSkinItem::Refresh() {
  const auto& skin = Obj<ObjShopSnakeSkinItem>();
  // These are set outside the contained drawing, so the closet can sort the cell even when the
  // drawing does not finish.
  m_itemID = skin.m_tableId;
  m_isBuyOrWatchAD = skin.IsUsable();
  m_isUsed = skin.m_isUse;

  RefreshContained([&] {
    m_snakeIdle->RefreshUI(m_itemID);
    m_nameText->SetText(DICT_SNAKE::Para()[m_itemID].NAME);
    for (const auto& lockedLook : {m_priceSection, m_lockMask, m_lockIcon}) lockedLook->SetActive(!m_isBuyOrWatchAD);
    m_usedIcon->SetActive(m_isUsed);

    const SkinPrices prices = PricesOf(skin);
    ShowPrice(m_coinPirceText, prices.coins);
    ShowPrice(m_adPirceText, prices.videos);
    ShowPrice(m_iapPriceText, prices.money);
  });
}
