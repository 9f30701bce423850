/*
 * Runs the live ranking of a match and the scores of its three teams. ResetRankData draws the
 * rivals and adds a fresh player entry; after that ScoreIncrease lets time pass for the rivals,
 * and SortRank puts the list back in order. Scores change without a sort, so places are only as
 * fresh as the last SortRank. The team scores are kept apart from the list, and changes to them
 * are announced by an event.
 */
#include "state/league/obj_rank.h"

#include "data/rank_tables.h"
#include "framework/events/events.h"
#include "state/fresh_draw.h"
#include "state/league/rival_names.h"
#include "state/obj_player.h"
#include "state/profile/obj_player_information.h"

namespace {

// A template because the two ranking tables have row types of their own with the same columns.
// Each row takes one name, so the table must not have more rows than there are names, or Draw
// throws.
template <class Row>
Entries<ObjRankItme> DrawRivals(const Table<Row>& table) {
  RivalNames names;
  Entries<ObjRankItme> rivals;
  for (const Row& row : table) {
    const std::string& name = names.Draw();
    const int score = FreshDraw(row.SCORE[0], row.SCORE[1]);
    rivals.push_back(std::make_shared<ObjRankItme>(row.ID, score, name, row.RISE, row.RISE_TIME));
  }
  return rivals;
}

}  // namespace

ObjRankItme::ObjRankItme(int id, int score, std::string name, std::optional<List<int>> raise,
                         std::optional<List<float>> raiseTime)
    : m_id(id), m_score(score), m_name(std::move(name)), m_raiseTime(std::move(raiseTime)), m_raise(std::move(raise)) {}

// The player's id is negative, which keeps the player out of this. The timer starts at 0, so a
// rival rises on the first call with a positive time. Overshoot is dropped: 0.2 seconds left and 5
// passed give one rise and a newly drawn wait.
void ObjRankItme::ScoreIncrease(float seconds) {
  if (m_id < 0) return;
  m_timer -= seconds;
  if (m_timer < 0) AddAIScore();
}

void ObjRankItme::AddAIScore() {
  // `value()` throws for an entry made without ranges, as the player's is.
  m_score += FreshDraw(m_raise.value()[0], m_raise.value()[1]);
  m_timer = FreshDraw(m_raiseTime.value()[0], m_raiseTime.value()[1]);
}

void ObjRank::Init() {
  ZeroTeamScores();
  ResetRankData(GameMode::Infinity);
}

void ObjRank::ResetRankData(GameMode rankType) {
  items = rankType == GameMode::Activity ? DrawRivals(DICT_LEVEL_ACTIVITYRANK::Para())
                                         : DrawRivals(DICT_LEVEL_RANK::Para());
  player = std::make_shared<ObjRankItme>(ObjRankItme::kPlayerId, 0, GameSaver::Record().information->m_nickName);
  // Added after the rivals, so a rival who also starts at 0 stays above the player in the sort.
  items.push_back(player);
  SortRank();
}

void ObjRank::ScoreIncrease(float seconds) {
  for (const auto& entry : items) entry->ScoreIncrease(seconds);
}

void ObjRank::SortRank() {
  // An insertion sort: the list is all but sorted already, and `std::stable_sort` would allocate during a match.
  for (auto entry = items.begin(); entry != items.end(); ++entry) {
    // Finds the first lower score in the sorted part. With 50, 30, 10 before it, a 40 lands on the
    // 30, and the rotation gives 50, 40, 30, 10.
    const auto place =
        std::ranges::upper_bound(items.begin(), entry, (*entry)->m_score, std::greater(), &ObjRankItme::m_score);
    std::rotate(place, entry, entry + 1);
  }
}

void ObjRank::ResetTeamRankData() {
  ZeroTeamScores();
  // The map has been filled just above, so the draw covers the three teams. The cast needs their
  // values to run from 0 without gaps.
  myType = static_cast<TeamRankType>(FreshDraw(0, teamScores.Count()));
  myTeamScore = 0;
  Raise(EEventType::Logic_UITeam_ScoreRefresh);
}

void ObjRank::AddMyTeamScore(int num) {
  teamScores[myType] += num;
  myTeamScore += num;
  Raise(EEventType::Logic_UITeam_ScoreRefresh);
}

int ObjRank::GetTeamRank(TeamRankType team) const {
  const int score = teamScores[team];
  // Equal teams share a place: scores of 30, 30 and 10 give 0, 0 and 2.
  return static_cast<int>(std::ranges::count_if(teamScores, [&](const auto& other) { return other.second > score; }));
}

void ObjRank::ZeroTeamScores() {
  for (const auto team : {TeamRankType::Green, TeamRankType::Red, TeamRankType::Yellow}) teamScores.Set(team, 0);
}
