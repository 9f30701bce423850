#pragma once

#include "state/inventory/item_lists.h"
#include "ui/panel/ui_base_item.h"
#include "ui/panel/ui_base_panel.h"

/// Who has opened the general reward popup.
enum class RewardPanelOwner { Lucky = 1, ADRewards, SignIn, SlotMachine, DailyTasks, ProductReward, PharaohTreasure };

/// An item's icon, at its own size, and its count. Call `Init`, and then `Show`.
class UIGeneralRewardItem final : public UIBaseItem {
 public:
  Handle<Image> m_icon;
  Handle<Text> m_count;

  void Init(int id, int count);
  int GetID() const { return m_id; }
  void PlayFlying() override;

 private:
  void OnShowed(const IEvent& evt) override;

  int m_id = 0;
  int m_amount = 0;
};

/// Shows a set of rewards, and hands back to its owner once they are collected. It grants nothing.
/// `Logic_Show_UIGeneralReward` carries a `RewardPanelOwner` and the `ItemAmounts`.
class UIGeneralReward final : public UIBasePanel {
 public:
  List<Handle<UIGeneralRewardItem>> m_items;
  /// The cells for exactly two rewards.
  List<Handle<UIGeneralRewardItem>> m_twoItems;
  Handle<Button> m_getBtn;

  void Start() override;

 private:
  void OnShowed(const IEvent& evt) override;
  const List<Handle<UIGeneralRewardItem>>& Cells() const { return m_rewards.Count() == 2 ? m_twoItems : m_items; }
  void GetRewards();
  void ShowOwnerPanel();

  RewardPanelOwner m_owner = RewardPanelOwner::DailyTasks;
  ItemAmounts m_rewards;
};
