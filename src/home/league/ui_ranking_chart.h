#pragma once

#include "ui/panel/ui_base_panel.h"

class UIRankingChartItem;

/// The player's own tier, or the whole league.
enum class RankingType { SameRank = 1, BestScore };

/// The league screen: the player's tier, the way to the next one, and two lists of standings.
/// It is also the league's clock, which runs whether the screen is shown or not.
class UIRankingChart final : public UIBasePanel {
 public:
  Handle<Button> m_closeBtn;
  Handle<Button> m_playBtn;
  Handle<Button> m_informationBtn;
  /// Each tab has a chosen and a resting look. `m_grayBestScoreBtn` stays active under its chosen one.
  Handle<Button> m_sameRankBtn;
  Handle<Button> m_graySameRankBtn;
  Handle<Button> m_bestScoreBtn;
  Handle<Button> m_grayBestScoreBtn;

  Handle<SceneObject> m_sameRankParent;
  List<Handle<UIRankingChartItem>> uIRankItems;
  /// The player's row, which stays in view below the tier's list.
  Handle<UIRankingChartItem> m_playerRand;
  Handle<SceneObject> m_bestScoreParent;
  /// Its children are the rows of the whole league.
  Handle<SceneObject> m_itemsParent;

  Handle<Image> m_danIcon;
  Handle<Text> m_danName;
  /// The tier's icon on the hub.
  Handle<Image> m_openBtnIcon;
  /// The next tier's reward.
  Handle<SceneObject> m_reward;
  Handle<Text> m_rewardCoinCount;
  Handle<Slider> m_slider;
  Handle<Text> m_sliderTxt;
  Handle<Text> m_sliderBarTxt;
  Handle<Text> m_overTimeTxt;
  /// Seconds between two steps of the league.
  float m_refreshTime = 2;

  void RefreshUI();
  /// Bobs `snake` up and down for as long as it lives.
  /// Unreached: the game never runs this.
  static void SnakeAnim(SceneObject& snake);

  void Start() override;

 private:
  void OnShowed(const IEvent& evt) override;
  void WireTab(const Handle<Button>& tab, RankingType type);
  void Leave(EEventType next);
  void OpenTimer();
  void TimerOnComplete();
  void RefreshLists();
  void RefreshTier();

  RankingType m_rankingType = RankingType::SameRank;
};
