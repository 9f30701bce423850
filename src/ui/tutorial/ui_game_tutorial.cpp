/*
 * Walks the player through the controls by freezing the snake under an overlay and waiting for
 * taps. A step stores its name in m_currentTutorialName and listens for the event that ends it; a
 * tap on the full-screen button looks at that name and raises the matching event. The first launch
 * shows one overlay, while Logic_Tutorial_MoveJoystick leads through three. Both routes, and the
 * skip button, end in TutorialStartGameFinished, which saves the flags and asks for an endless
 * match.
 */
#include "ui/tutorial/ui_game_tutorial.h"

#include <stdexcept>

#include "arena/field/food_spawner.h"
#include "arena/match/snake_manager.h"
#include "arena/player/snake_player.h"
#include "engine/core/number_text.h"
#include "engine/ui/joystick.h"
#include "framework/timer/timer.h"
#include "services/analytics/analytics_sdk_manager.h"
#include "state/obj_player.h"
#include "state/profile/obj_tutorial.h"

namespace {

constexpr float kFreeRunSeconds = 5;

ObjTutorial& Flags() { return *GameSaver::Record().tutorial; }
// Dereferences the manager's snake unchecked, so it may be called only while that snake exists.
SnakePlayer& Player() { return *SnakeManager::Instance()->m_snakePlayer; }

/// False when a tutorial runs already.
bool ClaimScreen() { return !std::exchange(Flags().IsOnTutorial, true); }

}  // namespace

void UIGameTutorial::Start() {
  OnTap(m_fullScreenBtn, this, &UIGameTutorial::OnClickFullScreen);
  OnTap(m_skipBtn, this, &UIGameTutorial::OnClickSkip);
  Listen(EEventType::Logic_Tutorial_MoveJoystick, this, &UIGameTutorial::TutorialMoveJoystick);
  // Without the tables that a match needs, the first game waits in the hub for content that has them.
  if (Flags().isFirstGame && SnakeManager::CanPlayAnyMatch()) BeginFirstGame();
}

void UIGameTutorial::BeginFirstGame() {
  SnakeManager::Instance()->InitPlayerOnly();
  Player().m_currentDirection = {1, 0};
  FoodSpawner::Instance()->ReturnAll();
  m_startMenu->SetActive(false);
  m_gamePage->SetActive(false);
  // The screen is claimed when this delay ends, not here; if the longer guide claims it meanwhile,
  // GoAllTutorial does nothing.
  StartTimer(this, GameConsts::TutorialDelayStart, &UIGameTutorial::GoAllTutorial);
}

void UIGameTutorial::GoAllTutorial() {
  if (!ClaimScreen()) return;
  SetShown(Player().m_joystick, false);
  Halt();
  ShowFingers(true);
  m_minimap->SetActive(true);
  BeginPhase(1);
  // Set directly rather than through Refresh, so the tip text stays as it is and no entry is
  // looked up. With this name the next tap ends the tutorial.
  m_currentTutorialName = GameConsts::TutorialNameStartGame;
  Listen(EEventType::Logic_Tutorial_StartGameFinished, this, &UIGameTutorial::TutorialStartGameFinished);
}

void UIGameTutorial::TutorialMoveJoystick() {
  if (!ClaimScreen()) return;
  Halt();
  Refresh(GameConsts::TutorialNameMoveJoystick);
  ShowFingers(true);
  BeginPhase(1);
  Listen(EEventType::Logic_Tutorial_Minimap, this, &UIGameTutorial::TutorialMinimap);
}

void UIGameTutorial::TutorialMinimap() {
  // The listener goes as soon as the step is reached, so a second event can't start another timer.
  StopListening(EEventType::Logic_Tutorial_Minimap, this, &UIGameTutorial::TutorialMinimap);
  BeginPhase(2);
  Hide();
  SnakeManager::Instance()->StopSnake(false);
  // The snake runs for 5 seconds with the overlay hidden, then ShowMinimapStep freezes it again.
  StartTimer(this, kFreeRunSeconds, &UIGameTutorial::ShowMinimapStep).SetId("FirstGameTutorial");
}

void UIGameTutorial::ShowMinimapStep() {
  Halt();
  Refresh(GameConsts::TutorialNameMinimap);
  ShowFingers(false);
  m_minimap->SetActive(true);
  Listen(EEventType::Logic_Tutorial_StartGame, this, &UIGameTutorial::TutorialStartGame);
}

void UIGameTutorial::TutorialStartGame() {
  StopListening(EEventType::Logic_Tutorial_StartGame, this, &UIGameTutorial::TutorialStartGame);
  Halt();
  Refresh(GameConsts::TutorialNameStartGame);
  m_minimap->SetActive(false);
  Listen(EEventType::Logic_Tutorial_StartGameFinished, this, &UIGameTutorial::TutorialStartGameFinished);
}

void UIGameTutorial::TutorialStartGameFinished() {
  StopListening(EEventType::Logic_Tutorial_StartGameFinished, this, &UIGameTutorial::TutorialStartGameFinished);
  SetShown(Player().m_joystick, true);
  Hide();
  SnakeManager::Instance()->StopSnake(false);
  // Both flags are cleared before the save, and the save comes before the match is requested, so a
  // match that is cut short doesn't bring the tutorial back.
  Flags().IsOnTutorial = Flags().isFirstGame = false;
  GameSaver::Save();
  Raise(EEventType::Logic_UIStartMenu_StartInfinityPlay);
}

void UIGameTutorial::Halt() {
  Show();
  SnakeManager::Instance()->StopSnake(true);
}

void UIGameTutorial::ShowFingers(bool isShow) {
  m_fingerLeft->SetActive(isShow);
  m_fingerRight->SetActive(isShow);
}

void UIGameTutorial::BeginPhase(int number) {
  m_phase = number;
  AnalyticsSDKManager::Instance()->NewbieStart(ToText(m_phase), "");
}

void UIGameTutorial::Refresh(std::string_view name) {
  // The lookup comes first: if it throws, the current step's name is still the old one.
  const TutorialArgs& args = GetTutorialArgs(name);
  m_currentTutorialName = name;
  RefreshTipText(args.m_tipText, args.m_showTip);
}

const TutorialArgs& UIGameTutorial::GetTutorialArgs(std::string_view name) const {
  const auto args = std::ranges::find(m_tutorialArgs, name, &TutorialArgs::m_tutorialName);
  if (args == m_tutorialArgs.end()) throw std::out_of_range(fmt::format("The tutorial has no step \"{}\"", name));
  return *args;
}

void UIGameTutorial::RefreshTipText(std::string_view text, bool isShow) {
  m_tipText->SetText(text);
  SetShown(m_tipText, isShow);
}

void UIGameTutorial::MoveHand(Vec2 pos, bool isShow) {
  m_finger->Rect().SetAnchoredPosition(pos);
  m_finger->SetActive(isShow);
}

void UIGameTutorial::OnClickFullScreen() {
  // Hiding has to come before the event, because the next step may show the panel again through
  // Halt.
  Hide();
  if (m_currentTutorialName == GameConsts::TutorialNameMoveJoystick) {
    Raise(EEventType::Logic_Tutorial_Minimap);
  } else if (m_currentTutorialName == GameConsts::TutorialNameMinimap) {
    Raise(EEventType::Logic_Tutorial_StartGame);
  } else if (m_currentTutorialName == GameConsts::TutorialNameStartGame) {
    Raise(EEventType::Logic_Tutorial_StartGameFinished);
  }
}

void UIGameTutorial::OnClickSkip() {
  AnalyticsSDKManager::Instance()->NewbieSkip(ToText(m_phase), "");
  // A skip may come at different steps, so the listeners that lead to the later ones are dropped
  // here; the finishing call drops the last one itself.
  StopListening(EEventType::Logic_Tutorial_Minimap, this, &UIGameTutorial::TutorialMinimap);
  StopListening(EEventType::Logic_Tutorial_StartGame, this, &UIGameTutorial::TutorialStartGame);
  TutorialStartGameFinished();
}
