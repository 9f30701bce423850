/*
 * Plays out the matching screen of a team match. Showing it deals the player a team, then a
 * repeating timer seats rivals one or two at a time, and the end raises the event that enters the
 * match. `m_rankList` steers this: a team leaves it once full, and an empty list ends the
 * matching.
 */
#include "ui/match/ui_match.h"

#include "arena/match/snake_manager.h"
#include "data/mode_tables.h"
#include "data/rank_tables.h"
#include "engine/core/random.h"
#include "framework/text/time_helper.h"
#include "framework/timer/timer.h"
#include "state/obj_player.h"
#include "state/profile/obj_player_information.h"

namespace {

constexpr const char* kTimerId = "UIMatch";
constexpr int kLargestBurst = 2;

std::string ClockText(int seconds) { return TL::TimeHelper::ConvertTimeMinutesStr(static_cast<float>(seconds)); }

}  // namespace

void Team2MathName::HideAllText() {
  for (const Handle<Text>& text : m_nameList) text->Object().Parent()->SetActive(false);
  SetShown(m_playerMark, false);
  count = 0;
}

// Takes the next slot without checking that there is one. PlaceOneRival() respects this by drawing
// only from teams that still have room.
void Team2MathName::Join(std::string_view name, Color color) {
  Text& text = *m_nameList[count++];
  text.SetText(name);
  text.SetColor(color);
  text.Object().Parent()->SetActive(true);
}

void UIMatch::Start() { Listen(EEventType::Logic_UIMatch_Show, this, &UIBasePanel::Show); }

void UIMatch::OnShowed(const IEvent& evt) {
  UIBasePanel::OnShowed(evt);
  Refresh();
}

void UIMatch::Refresh() {
  // A finished matching leaves this list empty, so it must be refilled before its count divides
  // the maximum. A maximum of 15 gives each team 5 seats.
  m_rankList = {TeamRankType::Green, TeamRankType::Red, TeamRankType::Yellow};
  m_teamAIMAX = DICT_LEVEL_TYPE::Para()[GameConsts::GameModeTeamID].AI_MAX_COUNT / m_rankList.Count();
  for (Team2MathName& names : m_mathNameList) names.HideAllText();
  m_unusedNameIds = DICT_RANK_NAME::Para().Keys();
  PlacePlayer();

  SetElapsed(0);
  const int estimate = Random::Range(GameConsts::EstimatedTimeMin, GameConsts::EstimatedTimeMax + 1);
  m_estimatedTimeText->SetText("Estimated:" + ClockText(estimate));
  StartTimer(this, 1, [this] { SetElapsed(m_elapseTime + 1); }).SetId(kTimerId).SetLoops(TL::Timer::kEndless);

  // The estimate sets the pace: 20 seconds over 10 bursts makes one every 2 seconds. The clock and
  // the bursts share a timer id, so that Finish() stops both with one call.
  const float bursts = Random::Range(GameConsts::MatchIntervalMin, GameConsts::MatchIntervalMax);
  const float period = static_cast<float>(estimate) / bursts;
  SnakeManager::Instance()->ClearTeamRankName();
  StartTimer(this, period, &UIMatch::PlaceAI).SetId(kTimerId).SetLoops(TL::Timer::kEndless);
}

void UIMatch::PlacePlayer() {
  const TeamRankType team =
      Random::Pick(List<TeamRankType>{TeamRankType::Green, TeamRankType::Yellow, TeamRankType::Red});
  SnakeManager::Instance()->SetPlayerTeam(team);
  Team2MathName& names = NamesOf(team);
  names.Join(GameSaver::Record().information->m_nickName, names.m_playerNameColor);
  SetShown(names.m_playerMark, true);
}

void UIMatch::PlaceAI() {
  // If the last rival of a burst takes the last seat, the full teams stay on view until the next
  // burst. With one seat left and a burst of two, the check inside the loop ends it at once.
  if (m_rankList.empty()) return Finish();
  for (int burst = Random::Range(1, kLargestBurst + 1); burst > 0; --burst) {
    if (m_rankList.empty()) return Finish();
    PlaceOneRival();
  }
}

const std::string& UIMatch::DrawName() {
  // Only a table with fewer names than seats runs out, and then names may come round again.
  if (m_unusedNameIds.empty()) m_unusedNameIds = DICT_RANK_NAME::Para().Keys();
  const int place = Random::Range(0, m_unusedNameIds.Count());
  const int id = m_unusedNameIds[place];
  m_unusedNameIds.RemoveAt(place);
  return DICT_RANK_NAME::Para()[id].ENGLISH_NAME;
}

void UIMatch::PlaceOneRival() {
  const std::string& name = DrawName();
  const TeamRankType team = Random::Pick(m_rankList);
  SnakeManager::Instance()->AddTeamRankName(team, name);
  Team2MathName& names = NamesOf(team);
  names.Join(name, m_AIColor);
  // Either limit closes a team: the slots on the screen, or its share of the mode's maximum.
  if (names.IsFull() || names.count >= m_teamAIMAX) m_rankList.Remove(team);
}

void UIMatch::Finish() {
  TL::Timer::Kill(kTimerId);
  Raise(EEventType::Logic_UIStartMenu_EnterTeam);
  Hide();
}

void UIMatch::SetElapsed(int seconds) {
  m_elapseTime = seconds;
  m_elapseTimeText->SetText(ClockText(seconds));
}

// Each team needs an entry in the list. Without one the index would be the list's length, which is
// past its end.
Team2MathName& UIMatch::NamesOf(TeamRankType team) {
  return m_mathNameList[std::ranges::find(m_mathNameList, team, &Team2MathName::m_type) - m_mathNameList.begin()];
}
