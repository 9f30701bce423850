#pragma once

#include "state/game_mode.h"
#include "ui/panel/ui_base_item.h"
#include "ui/panel/ui_base_panel.h"

/// The score bar of one team. Showing it redraws it.
class UITeamRankItem final : public UIBaseItem {
 public:
  Handle<Slider> m_slider;
  Handle<Text> m_sliderTxt;
  TeamRankType m_type = TeamRankType::Green;
  /// Shown while the player's snake plays for this team.
  Handle<SceneObject> m_playerMark;
  /// For trying the bars out: each moves the team's score by 1000. The scene hides them.
  Handle<Button> m_addBtn;
  Handle<Button> m_redureBtn;

  int GetScore() const;

  void Start() override;

 private:
  void OnShowed(const IEvent& /*evt*/) override { RefreshUI(); }
  void RefreshUI();
  void ChangeScore(int change) const;
};

/// Team mode's three scores, best on top, and the player's share. Showing it zeroes them; it never hides itself.
class UITeamRank final : public UIBasePanel {
 public:
  /// Siblings in a column.
  List<Handle<UITeamRankItem>> uIRankItems;
  float m_refreshTime = 2;
  Handle<Text> m_myScore;

  /// Redraws every `m_refreshTime` seconds, on top of each change of a score.
  /// Unreached: the game never runs this.
  void OpenRankSortTimer();

  void Start() override;

 private:
  void OnShowed(const IEvent& evt) override;
  void RefreshUI();
};
