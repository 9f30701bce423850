#pragma once

#include "state/inventory/item_lists.h"
#include "ui/panel/ui_base_panel.h"

/// Shows what the player has just been given: one item, a list, or several lists in turn. It grants nothing.
class UIRewardPopup final : public UIBasePanel {
 public:
  Handle<Button> m_okayBtn;
  Handle<Button> m_closeBtn;

  Handle<SceneObject> m_rewardSingleObj;
  Handle<Image> m_icon;
  Handle<Text> m_numText;
  Handle<Text> m_nameText;

  /// Its children are the slots; the two lists hold their parts in the same order.
  Handle<SceneObject> m_rewardList;
  List<Handle<Image>> m_rewardIconList;
  List<Handle<Text>> m_rewardTextList;
  List<Handle<Text>> m_rewardNameList;

  /// Stops taps while the next list is awaited. It lies outside the root.
  Handle<SceneObject> mask;

  void Start() override;

 private:
  void OnHided(const IEvent& /*evt*/) override { AwaitNextList(); }
  void ShowOne(int itemId, int count);
  void ShowList(const ItemCounts& rewards);
  void ShowLists(const ItemCountsQueue& lists);
  void AwaitNextList();
  void ShowNextList();
  void ShowView(bool isList);
  void GetReward();

  int m_itemID = 0;
  /// The items in the slots; empty while the single view shows.
  List<int> m_listedItems;
  ItemCountsQueue m_rewardDictList;
};
