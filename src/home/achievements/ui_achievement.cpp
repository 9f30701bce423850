/*
 * Builds one row for each kind of achievement at the start, then refreshes those same rows
 * whenever items change or a claim raises the refresh event. Each refresh gathers from the rows
 * whether something can be claimed and passes that on as the red dot event. Sorting happens apart
 * from refreshing, when the panel is shown.
 */
#include "home/achievements/ui_achievement.h"

#include "engine/ui/scroll_view.h"
#include "home/achievements/ui_achievement_item.h"
#include "state/obj_player.h"
#include "state/progress/obj_achievement.h"

void UIAchievement::Start() {
  Listen(EEventType::Logic_UIAchievement_Show, this, &UIBasePanel::Show);
  Listen(EEventType::Logic_AddItem, this, &UIAchievement::RefreshAll);
  Listen(EEventType::Logic_ReduceItem, this, &UIAchievement::RefreshAll);
  Listen(EEventType::Logic_UIAchievement_Refresh, this, &UIAchievement::RefreshAll);
  OnTap(m_closeBtn, this, [this] { Hide(); });
  OnTap(m_shopBtn, this, [] { Raise(EEventType::Logic_Show_UIShop); });
  GenerateAchievementItem();
  AddPanelAnalyticsEvent("achievement_show", "achievement_close");
}

void UIAchievement::OnShowed(const IEvent& /*evt*/) {
  AnalyticsEventOnShowed();
  RefreshAll();
  // Only as it opens: a claim leaves every card where it was, so that the next tap lands on the card aimed at.
  SortAllItem();
  m_content->FindInParents<ScrollView>()->SetNormalizedPosition(1);
}

void UIAchievement::GenerateAchievementItem() {
  for (const auto& kind : GameSaver::Record().achievement->m_achievementItems) {
    auto& row = m_achievementItemPrefab.Instantiate(*m_content).Get<UIAchievementItem>();
    row.Object().SetName(fmt::format("{}{}", m_achievementItemPrefab.name, kind->m_typeID));
    // The row must have its record before `Refresh`, which reads the current step from it.
    row.m_obj = *kind;
    row.Refresh();
    m_achievementItemList.emplace_back(row);
  }
}

void UIAchievement::RefreshAll() {
  bool canClaim = false;
  // `|=` does not short-circuit, so every row is redrawn even after one is found that can be
  // claimed.
  for (const auto& row : m_achievementItemList) canClaim |= row->Refresh();
  Raise(EEventType::Logic_UIStartMenu_RedDot, canClaim);
}

void UIAchievement::SortAllItem() {
  // Rows that compare equal keep the order they had. The sibling indices then carry the list's
  // order over to the scene, and they rely on flags and levels set by `RefreshAll`.
  std::ranges::stable_sort(m_achievementItemList, [](const auto& a, const auto& b) { return a->ComesBefore(*b); });
  for (int i = 0; i < m_achievementItemList.Count(); ++i) m_achievementItemList[i]->Object().SetSiblingIndex(i);
}
