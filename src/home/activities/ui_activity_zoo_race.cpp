/*
 * Lays the race's stops out along a slider, keeps their chests, the coin count and the countdown
 * current, and switches the race's entries outside the panel. Start wires the events, builds the
 * track once and then settles the entries. After that, showing the panel, a change in race coins
 * or a claimed reward leads to Refresh or UpdateChestStatus, which read the player's record
 * afresh. The countdown reaches the panel through a callback that is set when it is shown and
 * taken away when it is hidden.
 */
#include "home/activities/ui_activity_zoo_race.h"

#include "engine/core/number_text.h"
#include "engine/scene/scenes.h"
#include "engine/ui/slider.h"
#include "framework/text/count_text.h"
#include "framework/text/time_helper.h"
#include "home/activities/ui_activity_chest.h"
#include "home/hub/ui_start_menu.h"
#include "home/skins/snake_idle.h"
#include "services/analytics/analytics_sdk_manager.h"
#include "state/activities/obj_activity_zoo_race.h"
#include "state/inventory/obj_bag.h"
#include "state/obj_player.h"
#include "ui/effects/ui_flying_manager.h"
#include "ui/widgets/ui_lock_button.h"

namespace {

ObjActivityZooRace& Race() { return *GameSaver::Record().zooRace; }

void ReportClick(std::string_view control) { AnalyticsSDKManager::Instance()->ZooRewardClick(control); }

void MoveToX(SceneObject& object, float x) { object.SetLocalPosition({x, object.LocalPosition().y}); }

}  // namespace

void UIActivityZooRace::Start() {
  Listen(EEventType::Logic_Show_UIZooRace, this, &UIBasePanel::Show);
  Listen(EEventType::Logic_Hide_UIZooRace, this, &UIBasePanel::Hide);
  Listen(EEventType::Logic_Show_ActivityEntrance, this, &UIActivityZooRace::ShowEntrance);
  Listen(EEventType::Logic_Hide_ActivityEntrance, this, &UIActivityZooRace::HideEntrance);
  Listen(EEventType::Logic_Claimed_ZooRaceReward, this, &UIActivityZooRace::UpdateChestStatus);
  Listen(EEventType::Logic_AddItem, this, &UIActivityZooRace::OnItemChanged);
  Listen(EEventType::Logic_ReduceItem, this, &UIActivityZooRace::OnItemChanged);

  menuActivityButton->InitButtonID(GameConsts::SystemUnlockZoo)
      .AddUnlockBtnListener(WhileAlive(this, &UIActivityZooRace::OnClickMenuActivityButton));
  OnTap(Close, this, [this] { Hide(); });
  OnTap(Pass, this, &UIActivityZooRace::OnClickPass);
  OnTap(startGame, this, &UIActivityZooRace::OnClickStartGame);
  OnTap(ad, this, &UIActivityZooRace::OnClickAd);

  // The maximum has to be set before CreateChestList, which divides each stop's coin count by it
  // to place the chest.
  slider->SetMaxValue(static_cast<float>(Race().maxScore));
  CreateChestList();
  // The show and hide events only tell of later changes, so the state at launch is settled here by
  // hand.
  Race().IsActivityOpen() ? ShowEntrance() : HideEntrance();
  AddPanelAnalyticsEvent("zooreward_show", "zooreward_close", {"free_pass_video"});
}

// Places each stop by its share of the slider's maximum. With limits of -300 and 300 and a maximum
// of 1000, a stop at 250 coins has a share of 0.25 and lands at x = -150; one beyond the maximum
// is clamped to the right end. Cells are added and none removed, so a second call would double the
// track.
void UIActivityZooRace::CreateChestList() {
  for (const LEVEL_ACTIVITYREWARD_DATA& stop : Race().rewardsList) {
    const float share = static_cast<float>(stop.ACTIVE_COINCOUNT) / slider->MaxValue();
    const float x = Lerp(xPosLimit[0], xPosLimit[1], Clamp01(share));
    auto& cell = chestTemplate.Instantiate(slider->Object()).Get<UIActivityZooRaceChestItem>();
    m_chestItems.emplace_back(cell);
    // The cell is already in the list, so the numbers in the names start at 1.
    cell.Object().SetName(fmt::format("{}{}", chestTemplate.name, m_chestItems.Count()));
    cell.rewardID = stop.ID;
    cell.parentComp = this;
    cell.Refresh();
    MoveToX(cell.Object(), x);

    // A stop that goes for a missing row takes its skin's preview with it, and no other stop.
    const int skin = ObjActivityZooRace::SkinOfStop(stop);
    if (skin == 0 || !cell.IsFilled()) continue;
    SceneObject& preview = skinTemplate.Instantiate(slider->Object());
    preview.FindInChildren<SnakeIdle>(Search::IncludeInactive)->RefreshUI(skin);
    MoveToX(preview, x);
  }
}

void UIActivityZooRace::OnShowed(const IEvent& evt) {
  UIBasePanel::OnShowed(evt);
  ObjActivityTimer& countdown = *Race().activityTimer;
  countdown.SetUpdateFunc(WhileAlive(this, &UIActivityZooRace::RefreshTimeRemain));
  Refresh();
  // Fills the label at once instead of leaving the old text until the timer's next tick. With less
  // than a second left, this same call also raises the event that closes the panel.
  RefreshTimeRemain(countdown.m_remainder);
}

void UIActivityZooRace::OnHided(const IEvent& evt) {
  UIBasePanel::OnHided(evt);
  // An empty function detaches the panel, so the timer does not go on updating a label that nobody
  // sees.
  Race().activityTimer->SetUpdateFunc({});
  uiChestReward->HideChestPopup();
}

void UIActivityZooRace::Refresh() {
  if (!IsShow()) return;
  const int multiplier = TruncateToInt(ObjActivityZooRace::GetPassportMul());
  adGainText->SetText(CountText(multiplier * GameConsts::ZooRaceADSAddCoint));
  const int coins = TruncateToInt(ObjActivityZooRace::GetActivityCoin());
  // Slider and label take the same truncated number, so 99.8 coins count as 99 in both.
  slider->SetValue(static_cast<float>(coins));
  activityCoin->SetText(ToText(coins));
  UpdateChestStatus();
}

void UIActivityZooRace::RefreshTimeRemain(float seconds) {
  timeRemain->SetText(TL::TimeHelper::ConvertTime(TimeSpan::FromSeconds(seconds)));
  // The event comes back through the listener set in Start and ends in HideEntrance. A remainder
  // of 1.0 does not raise it yet, 0.9 does.
  if (seconds < 1) Raise(EEventType::Logic_Hide_ActivityEntrance);
}

void UIActivityZooRace::UpdateChestStatus() {
  for (const auto& cell : m_chestItems) cell->Refresh();
  CheckReddot();
}

void UIActivityZooRace::CheckReddot() {
  if (Race().IsActivityOpen()) redPoint->SetActive(Race().HasChestCanClaim());
}

void UIActivityZooRace::OnItemChanged(const IEvent& evt) {
  if (evt.GetParam2<int>() != GameConsts::ActivityCoinItemID) return;
  Refresh();
  // Refresh stops early while the panel is hidden, but the dot has to follow coins that come in
  // then as well.
  CheckReddot();
}

void UIActivityZooRace::ShowEntrance() {
  menuEntrance->SetActive(true);
  modeEntrance->SetActive(true);
  CheckReddot();
}

// The panel closes here rather than on its countdown, which hears no last tick when the wall clock ends the race.
void UIActivityZooRace::HideEntrance() {
  if (IsShow()) Hide();
  // The hub's entry goes away only for a race that has started and is no longer open; one that has
  // not started yet keeps it. The mode picker's entry is off in both cases.
  menuEntrance->SetActive(Race().IsActivityOpen() || !Race().isStarted);
  modeEntrance->SetActive(false);
}

void UIActivityZooRace::OpenChest(int chestId) {
  Raise(EEventType::Logic_Claim_UIZooRaceReward, chestId);
  Refresh();
}

void UIActivityZooRace::OnClickMenuActivityButton() {
  PlaySound(kTapSound);
  Show();
  AnalyticsSDKManager::Instance()->HomeClick("zoo");
}

void UIActivityZooRace::OnClickPass() {
  Raise(EEventType::Logic_Show_UIPass);
  ReportClick("Pass");
}

// The coins are counted before the video's result is reported.
void UIActivityZooRace::OnClickAd() {
  ReportClick("video");
  AnalyticsEventADSClick(0);
  RequestVideoReportingAfter(0, [this] {
    const float coins = ObjActivityZooRace::GetPassportMul() * GameConsts::ZooRaceADSAddCoint;
    PlayerBag().Item(GameConsts::ActivityCoinItemID).Add(CeilToInt(coins));
    UIFlyingManager::Instance()->PlayFlying(ad->Object(), GameConsts::ActivityCoinItemID);
  });
}

void UIActivityZooRace::OnClickStartGame() {
  ReportClick("Start");
  const Handle<UIStartMenu> hub = Scenes::Find<UIStartMenu>();
  // Without a hub to be found the tap is still reported, but no match starts and the panel stays
  // open.
  if (!hub) return;
  hub->ActivityPlay();
  Hide();
}
