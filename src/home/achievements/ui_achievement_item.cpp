/*
 * Draws one achievement card from its record and the row of the current step, and pays out the
 * reward on a claim. `Refresh` derives the claimed and finished flags anew through `ShowStep`, and
 * the panel sorts by them. A claim moves the record on to the next step and raises the refresh
 * event, which brings the card back through `Refresh`.
 */
#include "home/achievements/ui_achievement_item.h"

#include "engine/core/number_text.h"
#include "engine/ui/slider.h"
#include "framework/log/debugger.h"
#include "services/analytics/analytics_sdk_manager.h"
#include "state/inventory/obj_bag.h"
#include "state/inventory/rewards_manager.h"
#include "state/obj_player.h"
#include "state/progress/obj_achievement.h"
#include "ui/panel/refresh_part.h"
#include "ui/panel/row_sprites.h"

namespace {

/// A name is table data, so it is not trusted as a format string.
std::string TaskText(const ACHIEVEMENT_DATA& step) {
  constexpr std::string_view kTarget = "{0}";
  std::string text = step.NAME;
  // The search resumes where the number was put in. This ends because the number's text holds no
  // "{0}" itself.
  for (size_t at = text.find(kTarget); at != std::string::npos; at = text.find(kTarget, at)) {
    text.replace(at, kTarget.size(), ToText(step.DEMAND_COUNT));
  }
  return text;
}

}  // namespace

void UIAchievementItem::Start() {
  OnTap(m_claimBtn, this, [this] {
    AnalyticsSDKManager::Instance()->AchievementClick(m_isClaimed ? "received" : "receive");
    ClaimReward();
  });
}

bool UIAchievementItem::Refresh() {
  // Both flags are cleared first, so that a refresh that breaks off early leaves no claim standing
  // from the last one.
  m_isClaimed = false;
  m_isFinished = false;
  // Through `RefreshContained`, so that a kind that lacks a row is hidden with its claim, rather than left half drawn
  // with the claim button that the card was made with.
  return RefreshContained([this] { ShowStep(); }) && m_isFinished;
}

void UIAchievementItem::ShowStep() {
  const auto& kind = Obj<ObjAchievementItem>();
  // The ids of a kind's steps are taken to be consecutive. With a first id of 101 and a current
  // one of 103, two steps are claimed: grey covers 0 and 1 are hidden and the rest stay.
  m_level = kind.m_levelID - kind.m_firstID;
  for (int i = 0; i < m_starGreyList.Count(); ++i) m_starGreyList[i]->SetActive(i >= m_level);

  const ACHIEVEMENT_DATA* step = DICT_ACHIEVEMENT::Para().Find(kind.m_levelID);
  // A current id without a row means that the steps are used up, and the id before it is the last
  // step. `ShowProgress` or `ShowAllClaimed` must run before the lines below, which read the flags
  // they set.
  step ? ShowProgress(*step) : ShowAllClaimed(kind.m_levelID - 1);
  SetShown(m_progressText, step);
  m_reward->SetActive(step);
  if (step) ShowReward(*step);
  SetShown(m_claimGreyBtn, step && !m_isFinished);
  SetShown(m_claimBtn, m_isFinished);
  m_claimedObj->SetActive(m_isClaimed);
}

bool UIAchievementItem::ComesBefore(const UIAchievementItem& other) const {
  // `false` sorts before `true`, so `m_isFinished` is negated to put finished steps in front.
  return std::tuple(m_isClaimed, !m_isFinished, m_level) <
         std::tuple(other.m_isClaimed, !other.m_isFinished, other.m_level);
}

bool UIAchievementItem::SetAchievementBaseInfo(int level) {
  const ACHIEVEMENT_DATA* step = DICT_ACHIEVEMENT::Para().Find(level);
  if (!step) {
    TL::Debugger::Log("没有找到成就信息:{}", level);
    return false;
  }
  m_icon->SetSprite(SpriteOf(*step));
  m_contentText->SetText(TaskText(*step));
  return true;
}

void UIAchievementItem::ShowProgress(const ACHIEVEMENT_DATA& step) {
  SetAchievementBaseInfo(step.ID);
  const int progress = GameSaver::Record().achievement->Progress(Obj<ObjAchievementItem>().Type());
  const float reached = static_cast<float>(progress) / static_cast<float>(step.DEMAND_COUNT);
  m_progressSlider->SetValue(reached);
  m_progressText->SetText(fmt::format("{}/{}", progress, step.DEMAND_COUNT));
  // Rounded down, so that 100% shows only when the target is reached: 5 of 8 gives 62%. Progress
  // beyond the target is clamped to 100%.
  m_claimGreyText->SetText(fmt::format("{}%", FloorToInt(Clamp01(reached) * 100)));
  m_isFinished = progress >= step.DEMAND_COUNT;
}

void UIAchievementItem::ShowReward(const ACHIEVEMENT_DATA& step) {
  // Coins are shown as the arena's coin pick-up; without that row only the reward's part goes, and the kind stays.
  RefreshPart(*m_reward, [&] {
    const int itemId = step.REWARD_ITEMS[0];
    m_rewardImg->SetSprite(ItemSprite(itemId == GameConsts::Coin ? GameConsts::CoinPropID : itemId));
    m_rewardText->SetText(ToText(step.REWARD_ITEMS[1]));
  });
}

void UIAchievementItem::ShowAllClaimed(int lastLevel) {
  // Counts as claimed only if the last step's row exists; otherwise there is nothing to draw and
  // the card is hidden.
  m_isClaimed = SetAchievementBaseInfo(lastLevel);
  if (!m_isClaimed) Hide();
  m_progressSlider->SetValue(1);
}

void UIAchievementItem::ClaimReward() {
  auto& kind = Obj<ObjAchievementItem>();
  if (const ACHIEVEMENT_DATA* step = DICT_ACHIEVEMENT::Para().Find(kind.m_levelID)) {
    const int itemId = step->REWARD_ITEMS[0];
    const int count = step->REWARD_ITEMS[1];
    PlayerBag().Item(itemId).Add(count);
    // A `NEXT_ID` of 0 marks the last step. The id still moves up by one, past the table's rows:
    // after claiming a last step 105 it is 106, and `ShowStep` goes back to 105 for the picture
    // and text.
    kind.m_levelID = step->NEXT_ID == 0 ? kind.m_levelID + 1 : step->NEXT_ID;
    // The reports' readers know every reward as coins.
    AnalyticsSDKManager::Instance()->AchievementReceive(fmt::format("coin_{}", count));
    RewardsManager::ShowPopup(itemId, count);
    GameSaver::Record().achievement->Add(AchievementType::FinishAchievement, 1);
  }
  // Raised after the record and the count of finished achievements have changed, so that the rows
  // redraw from the new values.
  Raise(EEventType::Logic_UIAchievement_Refresh);
}
