#pragma once

#include "ui/panel/ui_base_panel.h"

/// The tip of one step of the three-step guide.
struct TutorialArgs {
  std::string m_tutorialName;
  std::string m_tipText;
  bool m_showTip = true;
};

/// The first launch: the player's snake glides alone for a moment, then waits under an overlay that explains the
/// controls, and a tap starts an endless match. `Logic_Tutorial_MoveJoystick` starts a longer guide in three steps.
class UIGameTutorial final : public UIBasePanel {
 public:
  /// The hub's pages, which make way.
  Handle<SceneObject> m_startMenu;
  Handle<SceneObject> m_gamePage;
  Handle<Button> m_fullScreenBtn;
  Handle<Button> m_skipBtn;
  Handle<SceneObject> m_finger;
  /// The hints for steering, for the speed button and for the minimap.
  Handle<SceneObject> m_fingerLeft;
  Handle<SceneObject> m_fingerRight;
  Handle<SceneObject> m_minimap;
  Handle<Text> m_tipText;
  List<TutorialArgs> m_tutorialArgs;

  /// Puts `m_finger` at an anchored position.
  /// Unreached: the game never runs this.
  void MoveHand(Vec2 pos, bool isShow);

  void Start() override;

 private:
  void BeginFirstGame();
  void GoAllTutorial();

  // The steps of the guide. Each listens for the event that ends it; the last is the end of the short tutorial too.
  void TutorialMoveJoystick();
  void TutorialMinimap();
  void ShowMinimapStep();
  void TutorialStartGame();
  void TutorialStartGameFinished();

  /// Freezes the arena under the overlay.
  void Halt();
  void ShowFingers(bool isShow);
  void BeginPhase(int number);
  void Refresh(std::string_view name);
  const TutorialArgs& GetTutorialArgs(std::string_view name) const;
  void RefreshTipText(std::string_view text, bool isShow);
  void OnClickFullScreen();
  void OnClickSkip();

  std::string m_currentTutorialName;
  /// The step's number in reports.
  int m_phase = 0;
};
