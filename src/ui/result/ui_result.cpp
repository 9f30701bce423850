/*
 * Closes a match once: it marks the match as over, pays its reward, fills the sheet of its mode
 * and stops the snake. Refresh pays through CoinReward and, in the ranking mode, RankReward, which
 * leave m_reward and m_tierPrize for the later steps. The flight of the coins follows, after an
 * interstitial if one is due, and then the popup for a new tier. The video button pays more out of
 * the same m_reward. Leaving and restarting both hide the panel before they raise or call anything
 * else.
 */
#include "ui/result/ui_result.h"

#include "arena/match/snake_manager.h"
#include "arena/player/snake_player.h"
#include "engine/core/number_text.h"
#include "engine/ui/canvas_group.h"
#include "framework/timer/timer.h"
#include "services/analytics/analytics_sdk_manager.h"
#include "state/activities/obj_activity_zoo_race.h"
#include "state/ads/obj_interstitial_ad.h"
#include "state/ads/obj_try_ad_skin.h"
#include "state/inventory/obj_bag.h"
#include "state/inventory/rewards_manager.h"
#include "state/league/obj_rank.h"
#include "state/obj_player.h"
#include "state/progress/obj_achievement.h"
#include "ui/effects/ui_flying_manager.h"
#include "ui/match/match_standing.h"
#include "ui/panel/row_sprites.h"
#include "ui/widgets/ui_coin.h"

namespace {

constexpr std::string_view kCoinVideo = "free_coin_video";
constexpr int kExperienceAMatch = 1;

SnakeManager& Match() { return *SnakeManager::Instance(); }
bool IsRace() { return Match().m_currentGameMode == GameMode::Activity; }
// Counts from 0, so 0 is the winning team, as TeamSheet and ExitGame both take it.
int PlayerTeamPlace() { return GameSaver::Record().rank->GetTeamRank(Match().m_snakePlayer->m_teamType); }

void ReportClick(std::string_view button) {
  const auto [mode, place] = MatchStanding::Now();
  AnalyticsSDKManager::Instance()->ResultClick(button, mode, place);
}

}  // namespace

void UIResult::Start() {
  Listen(EEventType::Logic_UIResult_Show, this, &UIResult::EndMatch);
  // Any change to the bag redraws both counters, so code that pays or spends need not do it.
  Listen(EEventType::Logic_AddItem, this, &UIResult::RefreshCurrentCoin);
  Listen(EEventType::Logic_ReduceItem, this, &UIResult::RefreshCurrentCoin);
  OnTap(m_returnMenuBtn, this, &UIResult::ExitGame);
  OnTap(m_AdBtn, this, &UIResult::WatchAd);
  OnTap(m_restartBtn, this, &UIResult::RestartGame);
  m_shopBtn->onClick.Add(this, [] { Raise(EEventType::Logic_Show_UIShop); });

  List<std::string> placements = UIPropUpgradeItem::VideoPlacements();
  // The upgrade items' videos share this panel's list. WatchAd finds its own by name, so it does
  // not depend on the position.
  placements.emplace(placements.begin(), kCoinVideo);
  AddPanelAnalyticsEvent({}, {}, placements);
}

// Closing the match

void UIResult::EndMatch(const IEvent& evt) {
  // A death, a countdown and a score limit can each ask, and only the first may pay.
  if (Match().m_isGameOver) return;
  Show(evt);
}

void UIResult::OnShowed(const IEvent& /*evt*/) {
  SnakeManager& match = Match();
  Raise(EEventType::Logic_GameCount_Add);
  canvasGroup->SetInteractable(true);
  // Set before anything is paid, so that a request for the result raised by the steps below is
  // turned away in EndMatch.
  match.m_isGameOver = true;
  GameSaver::Record().achievement->GetExp(kExperienceAMatch);

  SwitchLeft(match.m_currentGameMode);
  Refresh(match.m_currentGameMode);
  SortAndRefresh(m_propUpgradeItems);

  match.StopSnake(true);
  // PayForVideo may have hidden it in an earlier match.
  SetShown(m_AdBtn, true);
  Raise(EEventType::Logic_UISpeedUp_Hide);
  RefreshCurrentCoin();
  const auto [mode, place] = MatchStanding::Now();
  AnalyticsSDKManager::Instance()->ResultShow(mode, place);
}

void UIResult::OnHided(const IEvent& evt) {
  UIBasePanel::OnHided(evt);
  const auto [mode, place] = MatchStanding::Now();
  AnalyticsSDKManager::Instance()->ResultClose(mode, place);
}

void UIResult::SwitchLeft(GameMode mode) const {
  // These three modes share one sheet, which the default case in Refresh fills.
  SetShown(m_commonLeft.root, mode == GameMode::Infinity || mode == GameMode::Time || mode == GameMode::Speed);
  SetShown(m_teamLeft.root, mode == GameMode::Team);
  SetShown(m_rankingLeft.root, mode == GameMode::Ranking);
  SetShown(activityLeft.root, mode == GameMode::Activity);
  SetShown(totalActivityScore, mode == GameMode::Activity);
}

void UIResult::Refresh(GameMode mode) {
  const int place = GameSaver::Record().rank->GetPlayerRanking();
  const int score = Match().m_snakePlayer->m_foodScore;
  const int kills = Match().m_snakePlayer->m_killSnakeSum;
  // Must come before FlyRewardAfterInterstitial, which reads the item to fly from m_reward.
  CoinReward(place, kills);
  switch (mode) {
    case GameMode::Ranking: RankReward(kills); break;
    case GameMode::Team: m_teamLeft.Fill(Match().GetTeamRankScore(), PlayerTeamPlace()); break;
    case GameMode::Activity: activityLeft.Fill(place, score, kills); break;
    default: m_commonLeft.Fill(place, score, kills);
  }
  // The race stays out of the trial skin's score, as it does out of the check after the flight.
  if (!IsRace()) Raise(EEventType::Logic_LevelADSkin_AddScore, score);
  FlyRewardAfterInterstitial();
}

void UIResult::CoinReward(int place, int kills) {
  // Kept as a member, because the video pays out of it later.
  m_reward = MatchReward::For(Match().ModeRow(), place, kills, ObjActivityZooRace::GetPassportMul());
  PlayerBag().Item(m_reward.itemId).Add(m_reward.paid);
  for (const Handle<Text>& text : m_earnedTexts) text->SetText(ToText(m_reward.earned));
  m_coinTextAd->SetText(ToText(m_reward.videoShows));
  m_AdBtnIcon->SetSprite(ItemSprite(m_reward.itemId));
  PlaySound("36_Rewards");
}

void UIResult::RankReward(int kills) {
  // Settle books the points and pays the prize while it computes them, so it may run only once a
  // match. The prize is kept for the popup after the flight.
  const auto settled =
      LeagueSettlement::Settle(*GameSaver::Record().rankingChart, Match().ModeRow(), Match().PlayerPlace(), kills);
  m_rankingLeft.Fill(settled);
  m_tierPrize = settled.prize;
}

void UIResult::FlyRewardAfterInterstitial() {
  // Bound to the panel's life, since an interstitial may end after the panel is gone.
  const Action fly = WhileAlive(this, [this] { OnFlyEffect(FlyReward()); });
  ObjInterstitialAD& pacing = *GameSaver::Record().interstital;
  if (!pacing.CanPlayIntertial()) return fly();
  // Set before the ad starts, so that its end cannot be missed. The coins fly whether or not an ad
  // was shown.
  pacing.SetFinishCallBack([fly](bool /*shown*/) { fly(); });
  pacing.PlayIntertitalADS(true);
}

// Gives the length of the flight in seconds, for which OnFlyEffect locks the panel.
float UIResult::FlyReward() const { return UIFlyingManager::Instance()->PlayFlying(*m_bg, m_reward.itemId); }

void UIResult::OnFlyEffect(float seconds) {
  // Locked until the coins have landed, so that the player cannot leave or restart before the
  // prize popup has had its turn.
  canvasGroup->SetInteractable(false);
  StartTimer(this, seconds, [this] {
    canvasGroup->SetInteractable(true);
    // Only once the coins have landed, which fly above every panel, and after the result, so that it lies on top.
    if (const auto prize = std::exchange(m_tierPrize, {})) RewardsManager::ShowPopup(prize->itemId, prize->count);
    if (!IsRace()) Raise(EEventType::Logic_LevelADSkin_CheckShow);
  });
}

void UIResult::RefreshCurrentCoin() const {
  m_currentCoinText->SetText(CoinCountText());
  totalActivityScoreText->SetText(ToText(PlayerBag().Count(GameConsts::ActivityCoinItemID)));
}

// The buttons

void UIResult::WatchAd() {
  AnalyticsEventADSClick(kCoinVideo);
  // The result is reported after PayForVideo has run, so the reports that the payment causes come
  // first.
  RequestVideoReportingAfter(kCoinVideo, [this] { PayForVideo(); });
  ReportClick("video");
}

void UIResult::PayForVideo() {
  // Adds videoPays and not the figure on the button: outside the race, a button that shows 300
  // after 100 was paid adds 200.
  PlayerBag().Item(m_reward.itemId).Add(m_reward.videoPays);
  // Called without OnFlyEffect, so this flight neither locks the buttons nor leads to a popup.
  FlyReward();
  // Hidden once paid, so that the button offers no second video for the same match.
  SetShown(m_AdBtn, false);
}

void UIResult::ExitGame() {
  Hide();
  Raise(EEventType::Logic_GameMode_Exit);
  const auto [mode, place] = MatchStanding::Now();
  // Only a team match won by the player's team is reported as a success. Every other mode reports
  // a failure, whatever the place.
  if (Match().m_currentGameMode == GameMode::Team && PlayerTeamPlace() == 0) {
    AnalyticsSDKManager::Instance()->GameSuccess(mode, place);
  } else {
    AnalyticsSDKManager::Instance()->GameFail(mode, place);
  }
  ReportClick("home");
}

void UIResult::RestartGame() {
  Hide();
  if (GameSaver::Record().adSkin->CanShow()) {
    // In this case the match is not restarted here; the event hands control to the offer of a
    // trial skin.
    Raise(EEventType::Logic_TrySkin_CheckShow);
  } else {
    Match().RestartGame();
  }
  ReportClick("retry");
}
