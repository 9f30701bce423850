/*
 * Answers match events and button taps by updating counters, playing hints and running the exit
 * box. `RefreshByMode` switches the parts for a mode and clears the kill chain; after that a kill
 * or a coin plays the popup, and certain kills in a chain add a badge. Popup and badge share
 * `Play` but use separate tween ids, so neither cuts the other short.
 */
#include "ui/hud/ui_common.h"

#include "arena/match/snake_manager.h"
#include "arena/player/snake_player.h"
#include "data/mode_tables.h"
#include "engine/core/number_text.h"
#include "engine/tween/tweens.h"
#include "framework/timer/timer.h"
#include "services/analytics/analytics_sdk_manager.h"
#include "ui/match/match_standing.h"

namespace {

constexpr const char* kChainTimer = "HintKillCount";

/// How a hint comes and goes: the seconds of each stage.
struct HintMotion {
  // Names the running sequence, so that the next hint with the same motion can kill it.
  const char* id;
  // Grows from 0 to 1.2; `settle` then shrinks to 1, `stay` holds, `swell` returns to 1.2 and
  // `vanish` shrinks to 0.
  float appear;
  float settle;
  float stay;
  float swell;
  float vanish;
};

constexpr HintMotion kPopupMotion{"HintPopup",
                                  GameConsts::HintPopupZoomInDuration,
                                  GameConsts::HintPopupZoomInNormalDuration,
                                  GameConsts::HintPopupStayDuration,
                                  GameConsts::HintPopupZoomOutNormalDuration,
                                  GameConsts::HintPopupZoomOutDuration};
constexpr HintMotion kBadgeMotion{"HintKill",
                                  GameConsts::HintKillZoomInDuration,
                                  GameConsts::HintKillZoomInNormalDuration,
                                  GameConsts::HintKillStayDuration,
                                  GameConsts::HintKillZoomOutNormalDuration,
                                  GameConsts::HintKillZoomOutDuration};

// Returns the sequence so that a caller can add a completion step. Without one, the hint stays
// active at scale 0.
Tween& Play(SceneObject& hint, const HintMotion& motion) {
  constexpr float kSwollen = 1.2F;
  // A hint that arrives during an earlier one restarts the motion from nothing; two live sequences
  // would both write the scale.
  KillTweens(motion.id);
  hint.SetActive(true);
  hint.SetLocalScale(0);
  return NewSequence(hint)
      .Append(TweenScale(hint, kSwollen, motion.appear))
      .Append(TweenScale(hint, 1, motion.settle))
      .AppendInterval(motion.stay)
      .Append(TweenScale(hint, kSwollen, motion.swell))
      .Append(TweenScale(hint, 0, motion.vanish))
      .SetId(motion.id);
}

}  // namespace

void UICommon::Start() {
  Listen(EEventType::Logic_UICommon_Refresh, this, &UICommon::Refresh);
  Listen(EEventType::Logic_UICommon_RefreshByMode, this, &UICommon::RefreshByMode);
  Listen(EEventType::Logic_Snake_Kill, this, &UICommon::SnakeKill);
  Listen(EEventType::Logic_Prop_GetCoin, this, &UICommon::GetCoin);
  Listen(EEventType::Logic_UICommon_ResetFirstBlood, this, &UICommon::ResetFirstBlood);
  Listen(EEventType::Logic_UIResult_Show, this, [this] {
    // The result can open while the exit box is up. The check keeps a close event from going out
    // for a box that was not open.
    if (m_warning->IsActive()) CloseWarning();
  });
  OnTap(m_exitBtn, this, &UICommon::ExitGame);
  OnTap(m_quitBtn, this, &UICommon::QuitGame);
  OnTap(m_resumeBtn, this, &UICommon::ResumeGame);
}

// Reads the totals from the player's snake, so the match must already have one.
void UICommon::Refresh() {
  const SnakePlayer& player = *SnakeManager::Instance()->m_snakePlayer;
  m_getCoinSumText->SetText(ToText(player.Collected(GameConsts::Coin)));
  m_getActivityCoinSumText->SetText(ToText(player.Collected(GameConsts::ActivityCoinItemID)));
  m_killSnakeSumText->SetText(ToText(player.m_killSnakeSum));
}

void UICommon::RefreshByMode(const IEvent& evt) {
  const bool isRace = SnakeManager::Instance()->m_currentGameMode == GameMode::Activity;
  SkillPanel->SetActive(!isRace);
  m_CoinSum->SetActive(!isRace);
  m_ActivityCoinSum->SetActive(isRace);

  // The event's first parameter is the row of the mode table. With parts {0, 2} and four entries
  // in the list, entries 0 and 2 are switched on, and 1 and 3 off.
  const List<int>& parts = DICT_LEVEL_TYPE::Para()[evt.GetParam1<int>()].LEVEL_SYSTEM;
  for (int part = 0; part < m_gameModeUIList.Count(); ++part) {
    // An empty entry is skipped entirely, so its part is not announced through `EnableSystem`
    // either.
    if (!m_gameModeUIList[part]) continue;
    const bool isUsed = parts.Contains(part);
    m_gameModeUIList[part]->SetActive(isUsed);
    // Comes after the activation, so the part is already on when its event is raised.
    if (isUsed) EnableSystem(part);
  }
  ResetFirstBlood();
  Raise(EEventType::Logic_Prop_RefreshHud);
}

// The two ranking parts need an event besides being switched on; for other part numbers this does
// nothing.
void UICommon::EnableSystem(int part) {
  if (part == GameConsts::RankCommonID)
    Raise(EEventType::Logic_Show_UIRank, SnakeManager::Instance()->m_currentGameMode);
  if (part == GameConsts::RankTeamID) Raise(EEventType::Logic_Show_UITeamRank);
}

// Hints

void UICommon::SnakeKill() {
  ShowHint(true);
  ++m_killCount;
  // The flag is tested and set only on the first kill of a chain. After a reset, kill 1 shows
  // first blood and a quick kill 2 the double kill; once the chain lapses, the next kill counts as
  // 1 again but shows no badge. A fourth kill in a chain shows just the popup.
  if (m_killCount == 1 && !std::exchange(m_isFirstBlood, true)) ShowBadge(m_firstBlood);
  if (m_killCount == 2) ShowBadge(m_doubleKill);
  if (m_killCount == 3) ShowBadge(m_tripleKill);

  // Each kill restarts the wait, so a chain lapses `HintKillInterval` after its latest kill, not
  // its first. A timer left running would end the chain too early.
  TL::Timer::Kill(kChainTimer);
  StartTimer(this, GameConsts::HintKillInterval, [this] { m_killCount = 0; }).SetId(kChainTimer);
}

void UICommon::ResetFirstBlood() {
  m_killCount = 0;
  m_isFirstBlood = false;
}

// Kills and coins share one popup, so the newer event replaces the content of the older and
// restarts its motion.
void UICommon::ShowHint(bool isKill) {
  m_hintKillSnake->SetActive(isKill);
  m_hintGetCoin->SetActive(!isKill);
  Play(*m_hintPopup, kPopupMotion);
}

void UICommon::ShowBadge(const Handle<SceneObject>& badge) {
  // The badges share one holder, so the other two are switched off before it plays.
  for (const auto& each : {m_firstBlood, m_doubleKill, m_tripleKill}) each->SetActive(each == badge);
  Play(*m_hintKill, kBadgeMotion).OnComplete(this, [this] { m_hintKill->SetActive(false); });
  PlaySound("18_CollectRewards");
}

// The exit box

void UICommon::ExitGame() {
  AnalyticsSDKManager::Instance()->GameQuit();
  AnalyticsSDKManager::Instance()->UIPanelShowed("game_warningshow");
  Raise(EEventType::Logic_UIBasePanelOpen, m_warning->Name());
  m_warning->SetActive(true);
}

// This choice is reported as "1", and resuming as "0". The box is closed before the exit event
// goes out.
void UICommon::QuitGame() {
  CloseWarning();
  AnalyticsSDKManager::Instance()->GameWarningClick("1");
  Raise(EEventType::Logic_GameMode_Exit);
  const MatchStanding standing = MatchStanding::Now();
  AnalyticsSDKManager::Instance()->GameFail(standing.mode, standing.place);
}

void UICommon::ResumeGame() {
  AnalyticsSDKManager::Instance()->GameWarningClick("0");
  CloseWarning();
  Raise(EEventType::Logic_UIWarmingContinue);
}

// Quitting, resuming and the opening result all close the box here, which keeps hiding it and
// announcing the close together.
void UICommon::CloseWarning() {
  m_warning->SetActive(false);
  Raise(EEventType::Logic_UIBasePanelClose, m_warning->Name());
}
