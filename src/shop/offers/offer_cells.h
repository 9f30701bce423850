#pragma once

#include "ui/panel/ui_base_item.h"

class UIShop;

/// An offer of the shop: a row of a shop table or a store pack, so exactly one of its two ids is set.
class UIShopOfferItem : public UIBaseItem {
 public:
  int m_itemID = 0;
  int m_iapID = 0;
  Handle<Button> m_buyBtn;
  /// A store pack has none.
  Handle<Button> m_adBtn;

  void BuyItem();
  virtual void WatchAd() = 0;

  void Start() override;

 protected:
  /// What the buy button does for a table row.
  virtual void BuyRow() = 0;
  /// The store pack has been paid for.
  virtual void BuyFinished() = 0;
  /// Shows one of the two buttons.
  void OfferVideo(bool video) const;
};

/// The lucky bag of a SHOP_ITEMSPACK row, free once a day and then for videos; or the one-time pack, whose goods the
/// record grants.
class UIShopPropBigItem final : public UIShopOfferItem {
 public:
  /// Reports the video.
  Handle<UIShop> uiShopComp;

  void Refresh() const;
  void WatchAd() override;

 private:
  void BuyRow() override;
  void BuyFinished() override;
  void DrawBundle() const;
};

/// The bundle of a SHOP_ITEMS row, for coins or, without a price, for a video; or a store pack that it grants itself.
class UIShopPropItem final : public UIShopOfferItem {
 public:
  Handle<Text> m_nameText;
  Handle<Image> m_icon;
  Handle<Text> m_numText;
  Handle<Text> m_priceText;

  void Refresh() const;
  void WatchAd() override;

 private:
  void BuyRow() override;
  void BuyFinished() override;
};
