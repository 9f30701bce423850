#pragma once

#include "ui/panel/controls.h"

/// One line of the kill feed. Its object also carries a `CanvasGroup`, which starts clear.
class UIStruckDownRankItem final : public Component {
 public:
  Handle<Text> m_struckName;
  Handle<Text> m_deadName;
  /// The colours of the killer's name.
  Color m_normalKill;
  Color m_playerKillColor;

  void Refresh(std::string_view killer, std::string_view victim, bool byPlayer);
};

/// The ranking mode's count of survivors, and its kill feed.
class UIRanking final : public Component {
 public:
  Handle<Text> m_aliveSnakeSumText;
  /// Each row rests one slot below the last, and this scrolls up a slot whenever the oldest begins to fade.
  Handle<SceneObject> m_struckDownRankParent;
  float m_struckDownRankItemSpace = 30;

  void Start() override;

 private:
  void Refresh();
  void AddRow(const IEvent& evt, bool byPlayer);
  void ScrollUp(float slotHeight);
  void RefreshStruckDown();

  /// The rows added, and those that have begun to fade, since the last reset.
  int m_struckIndex = 0;
  int m_struckFadeOutIndex = 0;
  /// Tells the rows from before a reset, which play out but no longer move the feed.
  int m_resets = 0;
};
