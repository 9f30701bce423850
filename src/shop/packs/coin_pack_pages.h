#pragma once

#include "shop/packs/pack_cell.h"
#include "ui/panel/pack_page_events.h"
#include "ui/panel/ui_base_panel.h"

struct ObjShopPacks;

/// A coin pack from the store.
class UIShopDiamondItem : public UIShopPackCell {
 public:
  Handle<Text> m_rewardsCountTxt;
  Handle<Text> m_buttonPriceTxt;
  Handle<Button> m_buyBtn;

  void Start() override;

 protected:
  void RefreshUI() override;
};

/// A page with a cell for each coin pack of one family.
class UIShopPackList : public UIBasePanel {
 public:
  List<Handle<UIShopDiamondItem>> m_items;
  /// Only on a page that stands alone.
  Handle<Button> m_closeButton;

 protected:
  /// `packs` is null for a family that the shop does not stock. Spare cells are hidden.
  void SetUp(EEventType showEvent, const ObjShopPacks* packs);
  /// Closing the page then offers a video instead.
  /// Unreached: the game never runs this.
  void BindClose(ADRewardType reward);
};

/// The coin packs as a part of another screen; it is on show from the start.
class UIShopDiamond final : public UIShopPackList {
 public:
  void Start() override;
};
