#pragma once

#include "state/game_mode.h"
#include "ui/panel/ui_base_panel.h"

/// The names of one team on the matching screen.
struct Team2MathName {
  TeamRankType m_type = TeamRankType::Green;
  /// Each text's parent is its slot, which shows once it is taken.
  List<Handle<Text>> m_nameList;
  Color m_playerNameColor = Color::White();
  /// Shown on the player's team.
  Handle<SceneObject> m_playerMark;
  int count = 0;

  bool IsFull() const { return count >= m_nameList.Count(); }
  void HideAllText();
  void Join(std::string_view name, Color color);
};

/// Deals the player a team and lets the rivals trickle in, then starts the team match.
class UIMatch final : public UIBasePanel {
 public:
  Handle<Text> m_elapseTimeText;
  Handle<Text> m_estimatedTimeText;
  List<Team2MathName> m_mathNameList;
  Color m_AIColor = Color::Hex(0x000000);

  void Start() override;

 private:
  void OnShowed(const IEvent& evt) override;
  void Refresh();
  void PlacePlayer();
  void PlaceAI();
  void PlaceOneRival();
  /// Each name of the table once in a matching, so that no snake seems to play for two teams.
  const std::string& DrawName();
  void Finish();
  void SetElapsed(int seconds);
  Team2MathName& NamesOf(TeamRankType team);

  int m_elapseTime = 0;
  /// A full team, the player included.
  int m_teamAIMAX = 0;
  /// The teams that still have room.
  List<TeamRankType> m_rankList;
  /// The RANK_NAME rows not dealt yet.
  List<int> m_unusedNameIds;
};
