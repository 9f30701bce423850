/*
 * Runs the home page: it wires the entries, keeps the header, skin, locks and red dot current, and
 * swaps between the menu and the game page. The work of choosing, locking and launching modes lies
 * with separate components, which this class ties together. The launcher's signal takes the player
 * into a match, and the exit event brings them back through ReturnMenu, which refreshes the whole
 * page. Most entries open their panel by raising an event, and only while no other panel is up.
 */
#include "home/hub/ui_start_menu.h"

#include "engine/core/log.h"
#include "engine/ui/slider.h"
#include "framework/game_consts.h"
#include "home/hub/mode_launcher.h"
#include "home/hub/mode_locks.h"
#include "home/hub/mode_picker.h"
#include "home/hub/skin_carousel.h"
#include "home/profile/player_card.h"
#include "services/analytics/analytics_sdk_manager.h"
#include "services/devices/vibrate_helper.h"
#include "state/obj_player.h"
#include "state/progress/obj_achievement.h"
#include "ui/panel/refresh_part.h"
#include "ui/widgets/ui_lock_button.h"

namespace {

void ReportClick(std::string_view entry) { AnalyticsSDKManager::Instance()->HomeClick(entry); }

}  // namespace

void UIStartMenu::Start() {
  Listen(EEventType::Logic_GameMode_Exit, this, &UIStartMenu::ExitGame);
  Listen(EEventType::Logic_UISelectMode_Show, this, [this] {
    // Acts only if the league was opened from the picker; otherwise the player stays on the home
    // page.
    if (m_picker->IsAwaitingLeague()) SelectMode();
  });
  Listen(EEventType::Logic_UIStartMenu_Refresh, this, &UIStartMenu::Refresh);
  Listen(EEventType::Logic_UIStartMenu_RedDot, this, &UIStartMenu::AchievementRedDot);
  // Every match passes through this signal, whether it comes from the picker, the race panel or
  // the team's matching screen, so the pages are swapped in one place.
  m_launcher->onEnterMatch.Add(this, &UIStartMenu::ShowGamePage);
  WireEntries();

  VibrateHelper::SetVibrateOn(GameSaver::Record().isVibrate);
  Refresh();
  Raise(EEventType::Logic_Snake_Mask);
  AnalyticsSDKManager::Instance()->HomeShow(TrackHomeButtons());
}

// A tap is reported even when an open panel keeps it from opening anything.
void UIStartMenu::WireEntries() {
  OnTap(m_toBattleBtn, this, [this] {
    SelectMode();
    ReportClick("game");
  });
  OnTap(m_wardrobeBtn, this, [this] {
    OpenPanel(EEventType::Logic_UIShopSnakeSkin_Show);
    ReportClick("closet");
  });
  OnTap(m_shopBtn, this, [this] {
    OpenPanel(EEventType::Logic_Show_UIShop);
    ReportClick("shop");
  });
  OnTap(m_openWardrobeBtn, this, [this] {
    ReportClick("closet");
    OpenPanel(EEventType::Logic_UIShopSnakeSkin_Show);
  });
  OnTap(m_informationBtn, this, [this] { OpenPanel(EEventType::Logic_UIPlayerInformation_Show); });
  m_achievementBtn->InitButtonID(GameConsts::SystemUnlockChallenge)
      .AddUnlockBtnListener(WhileAlive(this, &UIStartMenu::OpenAchievement));
  m_rankBtn->InitButtonID(GameConsts::SystemUnlockRanking)
      .AddUnlockBtnListener(WhileAlive(this, &UIStartMenu::OpenRank));
}

void UIStartMenu::Refresh() {
  // Each part reads rows of its own, and one without them must not keep the modes locked.
  RunUnlessMissing("refreshing the hub's skin", [this] { m_skins->Refresh(); });
  RunUnlessMissing("refreshing the hub's header", [this] { RefreshHeader(); });
  Raise(EEventType::Logic_UIAchievement_Refresh);
  // Has to run on each refresh, since it also works out when ModeLocks must next look at the
  // clock.
  m_locks->RefreshGameModeEntryUnlock();
  AchievementRedDot();
}

void UIStartMenu::RefreshHeader() {
  RefreshPart(m_avatarImg->Object(), [this] { m_avatarImg->SetSprite(PlayerAvatar()); });
  m_levelText->SetText(PlayerLevelText());
  m_expSlider->SetValue(PlayerLevelProgress());
}

void UIStartMenu::AchievementRedDot() {
  m_achievementRedDot->SetActive(GameSaver::Record().achievement->IsSomethingClaim());
}

// Counts a panel only if its parents are active too. With an empty list nothing blocks the
// entries.
bool UIStartMenu::HasPanelShow() const {
  return std::ranges::any_of(m_panels, [](const Handle<SceneObject>& root) { return root->IsActiveInHierarchy(); });
}

// Serves both the battle button and the way back from the league, so an open panel holds back
// either one.
void UIStartMenu::SelectMode() {
  if (!HasPanelShow()) m_picker->Open();
}

void UIStartMenu::OpenPanel(EEventType showEvent) const {
  if (!HasPanelShow()) Raise(showEvent);
}

// The tap is reported, and so is the opening.
void UIStartMenu::OpenAchievement() {
  if (!HasPanelShow()) {
    Raise(EEventType::Logic_UIAchievement_Show);
    ReportClick("achievement");
  }
  ReportClick("achievement");
  PlaySound(kTapSound);
}

void UIStartMenu::OpenRank() {
  // A tap blocked by an open panel ends here, before the sound and the report.
  if (HasPanelShow()) return;
  Raise(EEventType::Logic_Show_UIRankItem);
  // Opened from here, the league does not lead on to the picker when it closes.
  Raise(EEventType::Logic_UISelectMode_State);
  PlaySound(kTapSound);
  ReportClick("rank");
}

// Skips the picker and its padlocks. If the launcher refuses the match, no signal comes and the
// menu stays as it is.
void UIStartMenu::ActivityPlay() { m_launcher->Play(GameMode::Activity); }

void UIStartMenu::ShowGamePage() {
  m_startMenu->SetActive(false);
  // Uses Hide rather than the picker's own closing, which would report the picker as closed by the
  // player.
  m_picker->Hide();
  m_gamePage->SetActive(true);
}

void UIStartMenu::ExitGame() {
  // The menu is back and refreshed before the two events below go out.
  ReturnMenu();
  Raise(EEventType::Logic_Area_ResetCircle);
  Raise(EEventType::Logic_UILastChance_Refresh);
}

void UIStartMenu::ReturnMenu() {
  m_startMenu->SetActive(true);
  AnalyticsSDKManager::Instance()->HomeShow(TrackHomeButtons());
  m_picker->Hide();
  m_gamePage->SetActive(false);
  // Comes last and rereads the record, so a level gained in the match shows in the header and may
  // open further modes.
  Refresh();
}

// The first three names are fixed, and a listed entry is added only while its object is active.
// With one active entry named "Rank" the result is "Coin, Closet, Game, Rank".
std::string UIStartMenu::TrackHomeButtons() const {
  std::string names = "Coin, Closet, Game";
  for (const EnterButtonObj2Name& entry : m_EnterBtns) {
    if (entry.obj->IsActive()) names += ", " + entry.name;
  }
  return names;
}
