#pragma once

#include <memory>

#include "state/game_mode.h"
#include "ui/panel/ui_base_item.h"
#include "ui/panel/ui_base_panel.h"

struct ObjRankItme;

/// One row of the live ranking. Showing it redraws it.
class UIRankItem final : public UIBaseItem {
 public:
  /// For the first three places.
  Handle<Image> m_crown1;
  Handle<Image> m_crown2;
  Handle<Image> m_crown3;
  Handle<Text> m_name;
  Handle<Text> m_score;
  Handle<Text> m_rank;
  Color m_playerColor;

  /// The row keeps its entry alive, since it outlasts the leaderboard of its match.
  void Bind(std::shared_ptr<ObjRankItme> entry);
  const std::shared_ptr<ObjRankItme>& Entry() const { return m_entry; }
  /// To an anchored position. A slide to where it is headed already costs nothing.
  void MoveTo(Vec2 slot, bool slides);

 private:
  void OnShowed(const IEvent& evt) override;
  void RefreshUI();
  void ShowCrown(int place);

  std::shared_ptr<ObjRankItme> m_entry;
  Vec2 m_destination{0};
  /// On its way to another slot, and not yet there.
  bool m_isFolding = false;
};

/// The live ranking: the leading entries of the match's leaderboard, and the player wherever they stand.
/// Its timer is also what makes the rivals' scores grow.
class UIRank final : public UIBasePanel {
 public:
  /// Carries a `UIRankItem`.
  Template m_prefab;
  Handle<SceneObject> m_parentTrans;
  /// A new row slides in from here. It is anchored like the rows.
  Handle<SceneObject> m_elevenPos;
  /// The scene puts one row in each slot, top first, and the player's last.
  List<Handle<UIRankItem>> uIRankItems;
  Handle<UIRankItem> m_playerRand;
  float m_refreshTime = 0.25F;

  void Start() override;

 private:
  void OnShowed(const IEvent& evt) override;
  void OnHided(const IEvent& evt) override;
  void Init(GameMode gameType);
  void RefreshPlayerScore();
  void OpenRankSortTimer();
  void SortRank(bool isAni);
  /// Both are given how many of the leading entries get a row.
  void PlaceRows(int leaders, bool isAni);
  void AddMissingRows(int leaders, bool isAni);

  /// Anchored positions, so that they hold when the window changes its shape.
  List<Vec2> m_posList;
  bool m_isInit = false;
};
