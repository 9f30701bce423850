#pragma once

// The result's left part for each kind of match. They only draw.

#include "state/game_mode.h"
#include "ui/panel/controls.h"

struct LeagueSettlement;
struct ObjTeamRankItem;

/// The figures of a match that is played for score. The race has no score.
struct ScoreSheet {
  Handle<SceneObject> root;
  Handle<Text> rankText;
  Handle<Text> scoreText;
  Handle<Text> killText;

  void Fill(int place, int score, int kills) const;
};

/// The league points of a ranked match, and the way to the next tier.
struct LeagueSheet {
  Handle<SceneObject> root;
  Handle<Text> m_rankingRankText;
  Handle<Text> m_rankingEntryFreeValueText;
  Handle<Text> m_rankingKillValueText;
  Handle<Text> m_rankingRankValueText;
  Handle<Text> m_scoreSumValueText;

  Handle<Slider> m_rankScoreSlider;
  Handle<Text> m_rankCurrentScoreText;
  Handle<Text> m_rankLeftScoreText;
  Handle<Text> m_rankRightScoreText;
  Handle<Image> m_rankLeftImg;
  Handle<Image> m_rankRightImg;

  void Fill(const LeagueSettlement& settled) const;
};

/// One snake's line in a team match's table.
class UIResultTeamRankItem final : public Component {
 public:
  Handle<Text> m_nickNameText;
  Handle<Text> m_scoreText;
  Handle<Text> m_killText;
  /// Marks the player's line.
  Handle<SceneObject> m_self;
  Color m_green;
  Color m_yellow;
  Color m_red;

  void Refresh(const ObjTeamRankItem& entry) const;

 private:
  Color ColorOf(TeamRankType team) const;
};

/// Every snake of a team match by score, and where the player's team came.
struct TeamSheet {
  Handle<SceneObject> root;
  Handle<ScrollView> table;
  List<Handle<UIResultTeamRankItem>> m_resultTeamRankItemList;
  /// A badge for each place, the winners' first.
  List<Handle<SceneObject>> m_resultTeamRankImg;

  /// `teamPlace` counts from 0.
  void Fill(const List<std::shared_ptr<ObjTeamRankItem>>& entries, int teamPlace) const;
};
