#pragma once

#include "shop/offers/offer_cells.h"
#include "ui/panel/shop_link.h"
#include "ui/panel/ui_base_panel.h"

struct ShopPage2Object {
  UIShopPageType type = UIShopPageType::UNKNOW;
  /// A child of the shop's content.
  Handle<SceneObject> transform;
};

/// The shop: a strip of pages full of offers. `Logic_Show_UIShop` opens it, and may name a page to glide to.
class UIShop final : public UIBasePanel {
 public:
  /// The placement of the lucky bag's video.
  static constexpr int kLuckyBagVideo = 0;

  Handle<Button> m_closeBtn;
  /// Its pivot is its left edge, and its parent is the window on it.
  Handle<SceneObject> m_content;
  /// The first is the one-time pack.
  List<Handle<UIShopPropBigItem>> m_shopPropBigItemList;
  List<Handle<UIShopPropItem>> m_shopPropItemList;
  List<ShopPage2Object> m_shopPageObjsList;
  /// Shows while the day's free bag waits.
  Handle<SceneObject> redDot;
  /// The store packs that are reported as shown.
  List<int> shopIAP{70101, 70102, 70103, 70104, 70105, 70201};

  void RefreshShopUI(const IEvent& evt);
  void RefreshShopItem() const;
  void JumpToPage(UIShopPageType type);
  /// Also lets a waiting revive offer go on.
  void ClosePanel();

  void Start() override;
  void Update() override;

 private:
  void OnShowed(const IEvent& evt) override;
  void GlideTo(SceneObject& page) const;
};
