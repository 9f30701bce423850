#pragma once

#include "shop/packs/pack_cell.h"
#include "ui/panel/ui_base_panel.h"

/// The offer in one of the promotion's slots.
class UIShopPromotionItem final : public UIShopPackCell {
 public:
  /// The slot.
  int m_num = 0;
  /// How many have been bought, of how many.
  Handle<Text> m_rewardsCountTxt;
  Handle<Button> m_freeBtn;
  Handle<Button> m_coinBuyBtn;
  Handle<Text> m_coinPriceTxt;
  /// For a price in any other item.
  Handle<Button> m_diamondbuyBtn;
  Handle<Text> m_diamondPriceTxt;
  /// Replaces the others when it is sold out.
  Handle<SceneObject> m_diamondbuyGrayBtn;

  const ObjShopItem* Offer() const override;
  void Start() override;

 private:
  void RefreshUI() override;
};

/// Six offers that change every four hours, or sooner for a video or a few coins.
class UIShopPromotion final : public UIBasePanel {
 public:
  static constexpr int kRefreshPrice = 20;

  Handle<Button> m_adBtn;
  Handle<Button> m_useDiamondBtn;
  Handle<Text> m_countdown;
  List<Handle<UIShopPromotionItem>> m_itemList;

  static void CloseTimer();
  void Start() override;

 private:
  void Refresh() const;
  void ShowOffers() const;
  void Tick();
};
