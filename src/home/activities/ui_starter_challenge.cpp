/*
 * Draws a ladder of rewards for watched videos and passes claims on to the player's challenge
 * record. The watch count and the claimed levels live in that record, and the panel and its cells
 * read them again on each Refresh. The panel hands every cell its level id, and the cell remembers
 * the id and whether the level is reached for a later tap. A refresh comes from showing the panel,
 * from the challenge's refresh event or from the panel's own video.
 */
#include "home/activities/ui_starter_challenge.h"

#include "data/snake_tables.h"
#include "engine/core/number_text.h"
#include "engine/ui/slider.h"
#include "framework/game_consts.h"
#include "services/analytics/analytics_sdk_manager.h"
#include "state/activities/obj_start_challenge.h"
#include "state/inventory/rewards_manager.h"
#include "state/obj_player.h"
#include "ui/panel/row_sprites.h"
#include "ui/widgets/ui_lock_button.h"

namespace {

ObjStartChallenge& Challenge() { return *GameSaver::Record().startChallenge; }

}  // namespace

void UIStarterChallengeRewardItem::Start() { button->onClick.Add(this, &UIStarterChallengeRewardItem::OnClick); }

void UIStarterChallengeRewardItem::Refresh(int id) {
  const ObjStartChallenge& challenge = Challenge();
  const STARTERCHALLENGE_DATA& level = DICT_STARTERCHALLENGE::Para()[id];
  const bool claimed = challenge.receivedId.Contains(id);
  const bool isSkin = ObjStartChallenge::IsSkin(id);
  m_starterChallengeID = id;
  // Kept for OnClick, which has no other test. It starts as false, so a cell ignores taps until
  // its first Refresh.
  m_reach = challenge.watchCount >= level.WATCH_ADS_COUNT;

  needCountText->SetText(ToText(level.WATCH_ADS_COUNT));
  int stretch = 0;
  // The call returns the part already covered and writes the length of the stretch into its second
  // argument, so it has to run before the slider's range is set.
  const int covered = challenge.GetLevelProgress(id, stretch);
  slider->SetMaxValue(static_cast<float>(stretch));
  slider->SetValue(static_cast<float>(covered));

  finishImage->SetActive(m_reach);
  ray->SetActive(m_reach && !claimed);
  claimedMark->SetActive(claimed);
  // Claimed skins and claimed chests look different. A claimed skin keeps its icon and is shaded
  // again, while a claimed chest loses its icon to the opened chest and stays unshaded.
  mask->SetActive(!m_reach || (isSkin && claimed));
  SetShown(icon, isSkin || !claimed);
  chestOpened->SetActive(!isSkin && claimed);
  // A skin without a row in the snake table leaves the icon's sprite as it was. The mask takes the
  // same sprite as the icon, so that the shade follows the outline of the head.
  if (isSkin && DICT_SNAKE::Para().Contains(level.REWARD_SKIN[0])) {
    icon->SetSprite(SkinHeadSprite(level.REWARD_SKIN[0]));
    mask->Get<Image>().SetSprite(icon->GetSprite());
  }
}

void UIStarterChallengeRewardItem::OnClick() const {
  if (m_reach) Challenge().ClaimLvRewards(m_starterChallengeID);
}

void UIStarterChallenge::Start() {
  Listen(EEventType::Logic_StarterChallenge_Show, this, &UIBasePanel::Show);
  Listen(EEventType::Logic_StarterChallenge_Hide, this, &UIBasePanel::Hide);
  Listen(EEventType::Logic_StarterChallenge_RefreshUI, this, &UIStarterChallenge::Refresh);
  OnTap(closeButton, this, [this] { Hide(); });
  OnTap(adButton, this, [this] {
    Ad();
    AnalyticsSDKManager::Instance()->NewClick();
  });
  menuBtn->InitButtonID(GameConsts::SystemUnlockStarterChallenge)
      .AddUnlockBtnListener(WhileAlive(this, &UIStarterChallenge::Open));
  redDot->SetActive(Challenge().HasUnreceived());
  AddPanelAnalyticsEvent("new_show", "new_close", {"free_new_video"});
  // Decided only here, so the entry outlasts the last claim until the next launch.
  SetShown(menuBtn, !Challenge().IsAllReceived());
}

void UIStarterChallenge::Open() {
  // The entry can still be on the hub after the last claim, so a tap then gets a message instead
  // of the panel.
  if (Challenge().IsAllReceived()) return Raise(EEventType::Logic_PopupTips, "Had Claimed All Rewards");
  Show();
  PlaySound(kTapSound);
}

void UIStarterChallenge::OnShowed(const IEvent& evt) {
  UIBasePanel::OnShowed(evt);
  Refresh();
}

void UIStarterChallenge::Refresh() {
  const ObjStartChallenge& challenge = Challenge();
  const List<int> levels = ObjStartChallenge::Levels();
  // The loop runs over the cells, not the levels, so there must be at least as many levels as
  // cells.
  for (int i = 0; i < uiItems.Count(); ++i) uiItems[i]->Refresh(levels[i]);

  const STARTERCHALLENGE_DATA* next = ObjStartChallenge::GetLevelData(challenge.GetCurrectLv());
  // With no next level the pointer is null and the challenge's end count is the target. After 3
  // videos with the next level at 5, the text reads 3/5.
  const int target = next ? next->WATCH_ADS_COUNT : challenge.endCount;
  progressText->SetText(fmt::format("<color=#FCBB15>{}</color>/{}", challenge.watchCount, target));
  redDot->SetActive(challenge.HasUnreceived());
}

// The record counts this video like any other.
void UIStarterChallenge::Ad() {
  WatchVideo(0, [this] {
    RewardsManager::ObtainRewardItems({{GameConsts::Coin, GameConsts::StarterChallenge_Coin}});
    RewardsManager::ShowPopup(GameConsts::Coin, GameConsts::StarterChallenge_Coin);
    Refresh();
  });
}
