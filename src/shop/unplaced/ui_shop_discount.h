#pragma once

#include "ui/panel/ui_base_panel.h"
#include "ui/widgets/item_cells.h"

/// One of the goods in a discounted pack.
class UIShopDiscountItem final : public UICommonItem {
 public:
  void PlayFlying() override;

 private:
  void ShowLook(bool timed) override;
};

/// One discounted store pack, which gives way to the next when it is bought or after eight hours.
class UIShopDiscount final : public UIBasePanel {
 public:
  Handle<Text> m_nameTxt;
  Handle<Text> m_refreshTimeTxt;
  List<Handle<UIShopDiscountItem>> m_shopDailyItems;
  Handle<Button> m_getBtn;
  Handle<Text> m_oldPriceTxt;
  Handle<Text> m_newPriceTxt;
  Handle<Text> m_ReduceRatioTxt;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshUI();
  void ShowPrices(int packId) const;
  void Tick();
  void ChangeOffer();
  void BuyFinished(const IEvent& evt);
};
