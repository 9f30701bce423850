#pragma once

#include "ui/panel/controls.h"

/// The core of the in-match display: the counters, the hints for kills and coins, the way out, and the switching of
/// the parts that differ by mode.
class UICommon final : public Component {
 public:
  /// The boost buttons and the coin counter give way to the race coin counter in the Zoo Race.
  Handle<SceneObject> SkillPanel;
  Handle<SceneObject> m_CoinSum;
  Handle<SceneObject> m_ActivityCoinSum;
  Handle<Text> m_getCoinSumText;
  Handle<Text> m_getActivityCoinSumText;
  Handle<Text> m_killSnakeSumText;

  /// The hint, and its two contents.
  Handle<SceneObject> m_hintPopup;
  Handle<SceneObject> m_hintKillSnake;
  Handle<SceneObject> m_hintGetCoin;
  /// The holder of the badges, and the badges.
  Handle<SceneObject> m_hintKill;
  Handle<SceneObject> m_firstBlood;
  Handle<SceneObject> m_doubleKill;
  Handle<SceneObject> m_tripleKill;

  Handle<Button> m_exitBtn;
  /// The exit box. It is no panel, but is announced like one; the match goes on beneath it.
  Handle<SceneObject> m_warning;
  Handle<Button> m_quitBtn;
  Handle<Button> m_resumeBtn;

  /// By the part numbers of the modes' `LEVEL_SYSTEM` lists. Entries may be empty.
  List<Handle<SceneObject>> m_gameModeUIList;

  void Start() override;

 private:
  void Refresh();
  void RefreshByMode(const IEvent& evt);
  static void EnableSystem(int part);

  void SnakeKill();
  void GetCoin() { ShowHint(false); }
  void ResetFirstBlood();
  void ShowHint(bool isKill);
  void ShowBadge(const Handle<SceneObject>& badge);

  void ExitGame();
  void QuitGame();
  void ResumeGame();
  void CloseWarning();

  /// The length of the running chain of kills in quick succession.
  int m_killCount = 0;
  bool m_isFirstBlood = false;
};
