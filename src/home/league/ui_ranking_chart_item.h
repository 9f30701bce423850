#pragma once

#include "ui/panel/ui_base_item.h"

class SnakeIdle;
struct ObjRankingChartItme;

/// What the rows of both league lists show of the entry bound to them.
class UIRankingChartRow : public UIBaseItem {
 public:
  /// Stand in for the numbers of the first three places.
  Handle<Image> m_crown1;
  Handle<Image> m_crown2;
  Handle<Image> m_crown3;
  Handle<Text> m_name;
  Handle<Text> m_rankTxt;
  Handle<Text> m_score;
  Handle<Text> m_levelTxt;
  Handle<Image> m_danIcom;

 protected:
  /// `place` counts from 1.
  void ShowEntry(const ObjRankingChartItme& entry, int place);

 private:
  void showCrown(int place);
};

/// A row of the list of the player's tier.
class UIRankingChartItem final : public UIRankingChartRow {
 public:
  Handle<SceneObject> m_isPlayer;

  void RefreshUI();

 private:
  void OnShowed(const IEvent& /*evt*/) override { RefreshUI(); }
};

/// A row of the list of the whole league.
class UIRankingChartBestItem final : public UIRankingChartRow {
 public:
  Handle<Text> m_highestKillTxt;
  Handle<SnakeIdle> m_snake;
  Handle<SceneObject> m_playerMask;

  void RefreshUI();

 private:
  void OnShowed(const IEvent& /*evt*/) override { RefreshUI(); }
};
