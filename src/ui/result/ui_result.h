#pragma once

#include "ui/result/league_settlement.h"
#include "ui/result/match_reward.h"
#include "ui/result/result_sheets.h"
#include "ui/upgrade/ui_prop_upgrade.h"

/// Ends every match, once: counts it, pays for it, settles the league and shows how it went.
class UIResult final : public UIBasePanel {
 public:
  /// The left part; the mode picks one.
  ScoreSheet m_commonLeft;
  TeamSheet m_teamLeft;
  LeagueSheet m_rankingLeft;
  ScoreSheet activityLeft;
  /// Each left part's figure for what the match earned.
  List<Handle<Text>> m_earnedTexts;

  UpgradeRows m_propUpgradeItems;

  Handle<Button> m_returnMenuBtn;
  Handle<Button> m_restartBtn;
  Handle<Button> m_shopBtn;
  Handle<Button> m_AdBtn;
  Handle<Image> m_AdBtnIcon;
  Handle<Text> m_coinTextAd;

  Handle<Text> m_currentCoinText;
  /// The counter of race coins.
  Handle<SceneObject> totalActivityScore;
  Handle<Text> totalActivityScoreText;

  /// Where the reward flies from. The group takes no taps until it has arrived.
  Handle<SceneObject> m_bg;
  Handle<CanvasGroup> canvasGroup;

  void Start() override;

 private:
  void EndMatch(const IEvent& evt);
  void OnShowed(const IEvent& evt) override;
  void OnHided(const IEvent& evt) override;
  void SwitchLeft(GameMode mode) const;
  void Refresh(GameMode mode);
  void CoinReward(int place, int kills);
  void RankReward(int kills);
  void FlyRewardAfterInterstitial();
  float FlyReward() const;
  void OnFlyEffect(float seconds);
  void RefreshCurrentCoin() const;

  void WatchAd();
  void PayForVideo();
  void ExitGame();
  void RestartGame();

  MatchReward m_reward;
  /// Paid, and yet to be shown.
  std::optional<LeagueSettlement::Prize> m_tierPrize;
};
