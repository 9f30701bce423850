/*
 * Gives a tester number keys that change a running match, the bag or the league score, and a
 * readout of the frame rate. The keys are polled every frame and handed to `RunShortcut`. The
 * button follows the game's events: playing shows it, winning or losing hides it.
 */
#include "ui/debug/ui_debug.h"

#include "arena/field/food_spawner.h"
#include "arena/match/snake_manager.h"
#include "engine/app/time.h"
#include "engine/core/number_text.h"
#include "engine/input/input.h"
#include "framework/game_consts.h"
#include "state/inventory/obj_bag.h"
#include "state/league/obj_ranking_chart.h"
#include "state/obj_player.h"

namespace {

constexpr int kLeagueScoreStep = 50;

void AddLeagueScore(int score) { GameSaver::Record().rankingChart->player->AddScore(score); }

void ShowOffBoosts() {
  FoodSpawner::Instance()->GeneratePropNearSnake();
  for (const int item :
       {GameConsts::PropVisibilityItemID, GameConsts::PropMobilityItemID, GameConsts::PropMagnetItemID}) {
    PlayerBag().Item(item).Add(1);
  }
  // Raised after the bag has been filled, so that whatever answers it finds the new counts.
  Raise(EEventType::Logic_Prop_RefreshHud);
  Raise(EEventType::Logic_Prop_GetCoin);
  Raise(EEventType::Logic_Snake_StruckDown, "0", "1");
}

void RunShortcut(int digit) {
  switch (digit) {
    // Sets the count alone; no snake is removed here.
    case 1: SnakeManager::Instance()->m_aliveSnakeSum = 2; break;
    case 6: PlayerBag().Item(GameConsts::RespawnCardID).Add(1); break;
    case 7: AddLeagueScore(kLeagueScoreStep); break;
    case 8: AddLeagueScore(-kLeagueScoreStep); break;
    case 9: ShowOffBoosts(); break;
    default: break;
  }
}

}  // namespace

void UIDebug::Start() {
  Listen(EEventType::Game_Playing, this, &UIBasePanel::Show);
  Listen(EEventType::Game_Lose, this, &UIDebug::HideWithPage);
  Listen(EEventType::Game_Win, this, &UIBasePanel::Hide);
  m_debugBtn->onClick.Add(this, &UIDebug::TogglePage);
  // The page starts closed, however the scene was left.
  SetShown(m_debugPanel, false);
}

void UIDebug::HideWithPage(const IEvent& evt) {
  Hide(evt);
  SetShown(m_debugPanel, false);
}

void UIDebug::Update() {
  for (int digit = 1; digit <= 9; ++digit) {
    // The lowest digit wins: when 7 and 8 go down in the same frame, only 7 runs.
    if (Input::KeyWentDown(DigitKey(digit))) return RunShortcut(digit);
  }
}

void UIDebugInfo::Start() { Listen(EEventType::Debug_Info, this, &UIDebugInfo::ToggleInfo); }

void UIDebugInfo::ToggleInfo(const IEvent& evt) { evt.GetParam1<bool>() ? Show() : Hide(); }

void UIDebugInfo::Update() {
  // At time zero the division below would have no meaning.
  if (!IsShow() || Time::Now() <= 0) return;
  // An average over the whole run: 600 frames in 10 seconds read as 60, and a short stall late in
  // a long session hardly moves it.
  m_fpsTxt->SetText(ToText(static_cast<float>(static_cast<double>(Time::FrameCount()) / Time::Now())));
}
