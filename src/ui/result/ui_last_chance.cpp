/*
 * Runs the time between the player's death and either a revival or the result. A death starts a
 * short timer, after which ShowDeadUI opens the panel, holds it back while the exit box is open,
 * or in ranking mode goes straight to the result. While the panel is open, Tick counts down unless
 * m_pause is set. A choice or the end of the count leads to ResumeGame or OpenResult, which both
 * hide the panel first, and hiding stops the count. The coin price is multiplied after each paid
 * revival until Refresh resets it.
 */
#include "ui/result/ui_last_chance.h"

#include "arena/match/snake_manager.h"
#include "arena/player/snake_player.h"
#include "engine/core/number_text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_tweens.h"
#include "framework/timer/timer.h"
#include "services/analytics/analytics_sdk_manager.h"
#include "state/inventory/obj_bag.h"
#include "ui/match/match_standing.h"
#include "ui/panel/row_sprites.h"
#include "ui/panel/shop_link.h"
#include "ui/result/match_reward.h"

namespace {

constexpr const char* kCountDownTimer = "UILastChance";
constexpr float kSecondsAfterDeath = 1;
constexpr int kCardsARevive = 1;
// Index of the video in the placement list that Start registers, so the two must change together.
constexpr int kVideo = 0;

// How the player came back, as the reports spell it.
constexpr std::string_view kByCard = "prop_relife";
constexpr std::string_view kByCoins = "coin";
constexpr std::string_view kByVideo = "Vedio";
constexpr std::string_view kByTeam = "Team";

GameMode Mode() { return SnakeManager::Instance()->m_currentGameMode; }
// The open and close events carry the name of the panel's root, and the exit box is known by it.
bool IsOfExitBox(const IEvent& evt) { return evt.GetParam1<std::string>() == "Warning"; }
ObjItem& Cards() { return PlayerBag().Item(GameConsts::RespawnCardID); }

void ReportClick(std::string_view way) {
  const auto [mode, place] = MatchStanding::Now();
  AnalyticsSDKManager::Instance()->RelifeClick(way, mode, place);
}

}  // namespace

void UILastChance::Start() {
  Listen(EEventType::Logic_Snake_PlayerDead, this, &UILastChance::PlayerDead);
  Listen(EEventType::Logic_UILastChance_Refresh, this, &UILastChance::Refresh);
  Listen(EEventType::Logic_UIResult_Show, this, &UILastChance::Dismiss);
  Listen(EEventType::Logic_UILastChance_Resume, this, [this] { m_pause = false; });
  Listen(EEventType::Logic_AddItem, this, [this](const IEvent& evt) {
    // A card that comes in while the offer is open turns the price from coins to a card at once.
    if (evt.GetParam2<int>() == GameConsts::RespawnCardID) SetRespanCost();
  });
  Listen(EEventType::Logic_UIBasePanelOpen, this, [this](const IEvent& evt) {
    if (IsOfExitBox(evt)) m_isOpenExit = true;
  });
  Listen(EEventType::Logic_UIBasePanelClose, this, [this](const IEvent& evt) {
    if (IsOfExitBox(evt)) m_isOpenExit = false;
  });
  Listen(EEventType::Logic_UIWarmingContinue, this, &UILastChance::OnCointinue);

  OnTap(m_closeBtn, this, &UILastChance::OpenResult);
  OnTap(m_coinBtn, this, &UILastChance::CostCoin);
  OnTap(m_adBtn, this, &UILastChance::WatchAd);
  OnTap(m_teamBtn, this, [this] { ResumeGame(kByTeam); });
  // The two panel names stay empty because OnShowed and OnHided send revival reports of their own.
  AddPanelAnalyticsEvent({}, {}, {"free_relife_video"});
}

// When it opens

void UILastChance::PlayerDead() { StartTimer(this, kSecondsAfterDeath, &UILastChance::ShowDeadUI); }

void UILastChance::ShowDeadUI() {
  // The offer is remembered as due, and OnCointinue calls this again. If the exit box still counts
  // as open then, it goes on waiting.
  m_isWaitShow = m_isOpenExit;
  if (m_isWaitShow) return;
  if (Mode() != GameMode::Ranking) return Show();
  Hide();
  Raise(EEventType::Logic_UIResult_Show);
}

void UILastChance::OnCointinue() {
  if (m_isWaitShow) ShowDeadUI();
}

/// The match was left, or starts over.
void UILastChance::Refresh() {
  m_needCoin = GameConsts::RespawnBaseCoin;
  Dismiss();
}

void UILastChance::Dismiss() {
  // Stops a death timer that is still running, so that the offer does not open over the result or
  // in the next match.
  TL::Timer::Kill(this);
  m_isWaitShow = false;
  // OpenResult hides the panel and then raises the event that leads here. The test keeps the
  // closing from being announced and reported twice.
  if (IsShow()) Hide();
}

// What it shows

void UILastChance::OnShowed(const IEvent& evt) {
  UIBasePanel::OnShowed(evt);
  const bool isTeam = Mode() == GameMode::Team;
  SetShown(m_team, isTeam);
  SetShown(m_common, !isTeam);
  ShowStakes();
  SetRespanCost();
  StartCountDown(isTeam ? GameConsts::RespawnTeamCountDown : GameConsts::RespawnCommonCountDown);
  const auto [mode, place] = MatchStanding::Now();
  AnalyticsSDKManager::Instance()->RelifeShow(mode, place);
}

void UILastChance::OnHided(const IEvent& evt) {
  // Otherwise the ticks would go on behind the hidden panel and end in a revival or a result that
  // nobody chose.
  TL::Timer::Kill(kCountDownTimer);
  UIBasePanel::OnHided(evt);
  const auto [mode, place] = MatchStanding::Now();
  AnalyticsSDKManager::Instance()->RelifeClose(mode, place);
}

void UILastChance::ShowStakes() {
  const SnakePlayer& player = *SnakeManager::Instance()->m_snakePlayer;
  const int currency = CurrencyOf(Mode());
  ShowPlace();
  m_weightText->SetText(ToText(player.m_foodScore));
  m_coinsText->SetText(ToText(player.Collected(currency)));
  m_gainCoinsImg->SetSprite(ItemSprite(currency));
}

void UILastChance::Update() {
  // Rivals still pass the dead snake, and the place at stake is the one that the result gives.
  if (IsShow()) ShowPlace();
}

void UILastChance::ShowPlace() {
  const int place = MatchStanding::Place();
  // Update comes here every frame while the panel is open, so the text is rewritten only when the
  // place has changed.
  if (std::exchange(m_shownPlace, place) != place) m_rankText->SetText(ToText(place));
}

void UILastChance::SetRespanCost() const {
  // A card goes before coins, in the same order as CostCoin takes them, so that the price shown is
  // the one paid.
  const bool byCard = Cards().IsEnough(kCardsARevive);
  m_coinText->SetText(ToText(byCard ? kCardsARevive : m_needCoin));
  SetShown(m_respawnCardImg, byCard);
  SetShown(m_coinImg, !byCard);
}

void UILastChance::StartCountDown(int seconds) {
  m_pause = false;
  m_countDown = seconds;
  ShowCountDown();
  // A slide left from an earlier showing is ended before the reset, or it would go on moving the
  // slider along with the new one.
  CompleteTweens(m_teamCountDownSlider->Object());
  m_teamCountDownSlider->SetValue(0);
  TweenValue(*m_teamCountDownSlider, 1, static_cast<float>(seconds)).SetEase(Ease::Linear);
  // Showing a shown panel comes here again, and two timers would count down at double speed.
  TL::Timer::Kill(kCountDownTimer);
  StartTimer(this, 1, &UILastChance::Tick).SetId(kCountDownTimer).SetLoops(TL::Timer::kEndless);
}

void UILastChance::Tick() {
  if (m_pause) return;
  --m_countDown;
  ShowCountDown();
  // A count of 5 shows 4, 3, 2, 1, 0 and ends on the fifth tick.
  if (m_countDown > 0) return;
  // Team mode revives for free when the time is up; elsewhere running out means giving up.
  if (Mode() == GameMode::Team) return ResumeGame(kByTeam);
  OpenResult();
}

void UILastChance::ShowCountDown() const {
  m_commonCountDownText->SetText(ToText(m_countDown));
  m_teamCountDownText->SetText(ToText(m_countDown));
}

// The player's choices

void UILastChance::CostCoin() {
  // Reduce tells whether a card could be taken, so without one the way through coins follows.
  if (Cards().Reduce(kCardsARevive)) {
    ReportClick(kByCard);
    return ResumeGame(kByCard);
  }
  ObjItem& coins = PlayerBag().Item(GameConsts::Coin);
  if (!coins.IsEnough(m_needCoin)) {
    // The count stands still during the visit to the shop, until Logic_UILastChance_Resume lets it
    // go on.
    m_pause = true;
    return OpenShop(UIShopPageType::Item);
  }
  ReportClick(kByCoins);
  coins.Reduce(m_needCoin);
  // Raised only after the old price was taken. With a factor of 1.5, a price of 25 becomes 37, the
  // fraction being dropped.
  m_needCoin = TruncateToInt(static_cast<float>(m_needCoin) * GameConsts::RespawnMul);
  ResumeGame(kByCoins);
}

void UILastChance::WatchAd() {
  // Lifted again when the video closes, whether or not it was watched to its end. RequestVideo is
  // used because the click is reported here, along with this panel's own report.
  m_pause = true;
  AnalyticsEventADSClick(kVideo);
  ReportClick(kByVideo);
  RequestVideo(
      kVideo, [this] { ResumeGame(kByVideo); }, [this] { m_pause = false; });
}

void UILastChance::ResumeGame(std::string_view reason) {
  // Hidden first, so that the countdown is stopped before the snake lives again.
  Hide();
  const bool keepsScore = Mode() != GameMode::Team;
  SnakeManager::Instance()->m_snakePlayer->Resurrect(keepsScore);
  const auto [mode, place] = MatchStanding::Now();
  AnalyticsSDKManager::Instance()->RelifeType(reason, mode, place);
}

void UILastChance::OpenResult() {
  Hide();
  Raise(EEventType::Logic_UIResult_Show);
}
