/*
 * Runs a match from start to exit: it fills the arena with rivals, follows deaths and survivors,
 * and passes on pauses, restarts and results. Events that Start subscribes to set off the main
 * steps. RefreshByMode begins a match and RestartGame repeats one, both through ResetAllSnake,
 * which clears the old snakes before it spawns new ones. The flags m_isGamePause and m_isGameOver
 * are also read by FoodSpawner, whose timers do no work while either is set.
 */
#include "arena/match/snake_manager.h"

#include "arena/field/food.h"
#include "arena/field/food_spawner.h"
#include "arena/match/team_roster.h"
#include "arena/player/snake_player.h"
#include "arena/rival/snake_ai.h"
#include "arena/rival/weighted_draw.h"
#include "data/mode_tables.h"
#include "data/snake_tables.h"
#include "framework/events/events.h"
#include "framework/timer/timer.h"
#include "services/analytics/analytics_sdk_manager.h"
#include "state/inventory/track_names.h"
#include "state/league/obj_rank.h"
#include "state/league/obj_ranking_chart.h"
#include "state/obj_player.h"
#include "state/profile/obj_player_information.h"

namespace {

constexpr int kStartSurvivors = 100;
constexpr const char* kRemovalTimer = "RemoveSnakeAI";
constexpr const char* kReplacementTimer = "RegenerateSnakeAI";

/// A match cannot stand in for a whole table, so one without rows would open an arena that never starts.
template <class Record>
bool HasRows() {
  if (TableHolder<Record>::Para().Count() > 0) return true;
  TellEmptyTable(Record::kTable, "no match can be played");
  return false;
}

void SetStopped(SnakeBase& snake, bool stopped) {
  snake.ShowFoodArea(!stopped);
  snake.SetEnabled(!stopped);
}

}  // namespace

void SnakeManager::Start() {
  if (!m_snakePlayer) return;
  Listen(EEventType::Logic_Snake_Dead, this, &SnakeManager::SnakeDead);
  Listen(EEventType::Logic_UICommon_RefreshByMode, this, &SnakeManager::RefreshByMode);
  Listen(EEventType::Logic_GameMode_Exit, this, &SnakeManager::ExitGame);
  Listen(EEventType::Logic_GameCount_Add, this, &SnakeManager::RecordGameInfo);
  Listen(EEventType::Logic_Snake_Mask, this, &SnakeManager::HideMask);
  Listen(EEventType::Loigc_SnakeGameRestart, this, &SnakeManager::RestartGame);
}

bool SnakeManager::CanPlayAnyMatch() { return HasRows<LEVEL_TYPE_DATA>() && HasRows<SNAKE_AI_DATA>(); }

const LEVEL_TYPE_DATA& SnakeManager::ModeRow() const {
  const LEVEL_TYPE_DATA* row = DICT_LEVEL_TYPE::Para().Find(m_currentGameModeID);
  // A mode id without a row is played by the row of MapFirstID.
  return row ? *row : DICT_LEVEL_TYPE::Para()[GameConsts::MapFirstID];
}

// The match

void SnakeManager::RefreshByMode() {
  if (m_currentGameMode == GameMode::Team) {
    // Once more, since the player's own skin may have been put back on while the teams were being matched.
    SetPlayerTeam(m_snakePlayer->m_teamType);
  } else {
    m_snakePlayer->ResetSkinID();
  }
  GameSaver::Record().rank->ResetPlayerRankScore();
  // Rivals whose behaviour has lost its row behave as the first there is.
  m_currentAIDataID = DICT_SNAKE_AI::Para().FindOrFirst(ModeRow().SNAKE_DATA).ID;
  ResetAllSnake();

  m_isGameOver = m_isGamePause = false;
  Raise(EEventType::Logic_UISpeedUp_Show);
  HideMask();
  SetGaming(true);
  ReportStart();
}

void SnakeManager::RestartGame() {
  m_isGameOver = m_isGamePause = false;
  GameSaver::Record().rank->ResetPlayerRankScore();
  m_snakePlayer->ResetSkinID();
  Raise(EEventType::Logic_UILastChance_Refresh);
  Raise(EEventType::Logic_UISpeedUp_Show);
  Raise(EEventType::Logic_UICommon_ResetFirstBlood);

  // First, or the rivals would crowd into the last match's smallest circle.
  if (m_currentGameMode == GameMode::Ranking) Raise(EEventType::Logic_Area_ResetCircle);
  ResetAllSnake();
  FoodSpawner::Instance()->ReturnAll();
  RestartMode();
  ReportStart();
}

// Comes after ResetAllSnake, so that stopping a team match also freezes the newly spawned rivals.
void SnakeManager::RestartMode() {
  if (m_currentGameMode == GameMode::Time) {
    constexpr int kExtraSeconds = 0;
    Raise(EEventType::Logic_GameMode_Time, kExtraSeconds);
  } else if (m_currentGameMode == GameMode::Team) {
    // The matching screen runs again, and starts the match anew through the hub.
    StopSnake(true);
    Raise(EEventType::Logic_UIMatch_Show);
    GameSaver::Record().rank->ResetTeamRankData();
    Raise(EEventType::Logic_UITeam_Refresh);
  } else if (m_currentGameMode == GameMode::Ranking) {
    GameSaver::Record().rankingChart->CostPlayerRankScore();
    Raise(EEventType::Logic_Area_RestartTimer);
    Raise(EEventType::Logic_UIRanking_StruckDown);
  }
}

void SnakeManager::InitPlayerOnly() {
  // The limit counts the player too, so 1 leaves no room for a rival.
  SetSnakeNumLimit(1);
  ResetAllSnake();
}

void SnakeManager::StopSnake(bool isStop) {
  for (const Handle<SnakeAI>& rival : Rivals()) SetStopped(*rival, isStop);
  SetStopped(*m_snakePlayer, isStop);
  m_snakePlayer->ShowSpeedUpLine(false);
  // Also holds back the field's timers, and makes a replacement rival start out stopped.
  m_isGamePause = isStop;
}

void SnakeManager::ShowResult() {
  // Keeps the result from being shown twice, until a new start clears the flag.
  if (m_isGameOver) return;
  Raise(EEventType::Logic_UIResult_Show);
  m_isGameOver = true;
}

void SnakeManager::RecordGameInfo() {
  EndPlayerLife();
  RecordMatch(*m_snakePlayer);
}

void SnakeManager::ExitGame() {
  m_isGameOver = true;
  StopSnake(true);
  ClearSnake();
  m_snakePlayer->SetAdSnake(0, 0);
  m_snakePlayer->SetAdFov(GameConsts::PropVisibilityInitSize);
  EndPlayerLife();
  SetGaming(false);
  Raise(EEventType::Game_BackHome);
}

void SnakeManager::SetGaming(bool isGaming) {
  Raise(EEventType::Logic_Interstital_Enable, !isGaming);
  GameSaver::Record().isGaming = m_isGaming = isGaming;
}

void SnakeManager::ReportStart() const {
  AnalyticsSDKManager::Instance()->GameStart(GameConsts2TrackConsts::GameModeID2Track[m_currentGameModeID]);
}

void SnakeManager::HideMask() {
  if (m_mask) m_mask->SetActive(false);
}

// Its snakes

void SnakeManager::ResetAllSnake() {
  ClearSnake();
  m_snakePlayer->ResetData(true);
  m_snakePlayer->ResurrectBase(false);
  // Starts at a fixed number, not at the number of snakes spawned, so places count down from 100
  // whatever m_snakeNumLimit is.
  SetAliveSnakeSum(kStartSurvivors);
  InitSnakeAI();
}

void SnakeManager::ClearSnake() {
  // The next match hands out the same ids, and has no use for this one's replacements.
  TL::Timer::Kill(kRemovalTimer);
  TL::Timer::Kill(kReplacementTimer);
  m_rivals.Clear();
  m_snakePlayer->ClearSnake();
}

void SnakeManager::InitSnakeAI() {
  m_rivals.Reset();
  // With a limit of 10 it asks for 9 teams, one per rival, since the player fills the tenth place.
  for (const TeamRankType team : DealTeams(m_snakePlayer->m_teamType, m_snakeNumLimit - 1, m_snakeNumLimit)) {
    SpawnRival(team, DrawStartScore());
  }
}

SnakeAI& SnakeManager::SpawnRival(TeamRankType team, int startScore) {
  // Outside team mode the dealt team is dropped and the rival is given none.
  return m_rivals.Spawn(m_currentGameMode == GameMode::Team ? std::optional(team) : std::nullopt, startScore,
                        m_currentGameMode == GameMode::Ranking);
}

int SnakeManager::DrawStartScore() const {
  // Team matches and mode 0 start their rivals from nothing.
  if (m_currentGameMode == GameMode::Team || m_currentGameModeID == 0) return 0;
  const LEVEL_TYPE_DATA& mode = ModeRow();
  const int band = DrawByWeight(mode.TOP_SCORE_CHANCE);
  // A band lies between two neighbouring entries, so AI_SCORE needs one entry more than there are
  // chances. With entries 0, 100 and 300, band 1 draws from 100 to 300, both included.
  return Random::Range(mode.AI_SCORE[band], mode.AI_SCORE[band + 1] + 1);
}

void SnakeManager::Regenerate(TeamRankType teamRankType) {
  StartTimer(this, GameConsts::SnakeAIGenerateInterval, [this, teamRankType] {
    // Checked when the time is up, not when it is set, since the match may have ended in between.
    if (m_isGameOver) return Log::Warning("游戏结束了，不再生成 AI 蛇");
    SnakeAI& rival = SpawnRival(teamRankType, 0);
    rival.SetToInvicible();
    // The timer can run out during a pause, and the newcomer must then stand still like the rest.
    SetStopped(rival, m_isGamePause);
  }).SetId(kReplacementTimer);
}

void SnakeManager::SnakeDead(const IEvent& event) {
  const int snakeID = event.GetParam1<int>();
  if (snakeID == m_snakePlayer->m_snakeID) {
    m_snakePlayer->ShowSpeedUpLine(false);
    // Taken before the count goes down: dying with 40 alive gives place 40, and 39 remain.
    m_placeAtDeath = m_aliveSnakeSum;
  } else {
    // A dead rival can still be found until this delay is over; the player is not removed here.
    StartTimer(this, GameConsts::SnakeAIDeadDelayDestroy, [this, snakeID] {
      m_rivals.Remove(snakeID);
    }).SetId(kRemovalTimer);
  }

  SetAliveSnakeSum(std::max(m_aliveSnakeSum - 1, 0));
  // One survivor and a living player mean that the player is that survivor.
  if (m_currentGameMode == GameMode::Ranking && m_aliveSnakeSum == 1 && !m_snakePlayer->m_isDead) ShowResult();
}

// While alive, the player holds the worst place still open: with 12 snakes left, place 12.
int SnakeManager::PlayerPlace() const { return m_snakePlayer->m_isDead ? m_placeAtDeath : m_aliveSnakeSum; }

void SnakeManager::SetAliveSnakeSum(int sum) {
  m_aliveSnakeSum = sum;
  Raise(EEventType::Logic_UIRanking_Refresh);
}

SnakeBase* SnakeManager::FindSnake(int snakeID) const {
  if (snakeID == m_snakePlayer->m_snakeID) return m_snakePlayer.Get();
  return m_rivals.Find(snakeID);
}

bool SnakeManager::IsSnakeDead(int snakeID) const {
  const SnakeBase* snake = FindSnake(snakeID);
  // An id that belongs to no snake counts as not dead.
  return snake && snake->m_isDead;
}

void SnakeManager::AddKillNum(int snakeID) {
  // Looks among the rivals only, so the player's own kills are not counted here.
  if (SnakeAI* rival = m_rivals.Find(snakeID)) ++rival->m_killSnakeSum;
}

void SnakeManager::SnakeDeadFood(const List<Food*>& deadFoodList) {
  // Once for all the rivals, since each looks at every piece.
  List<Vec2> places;
  // Keeps the order of deadFoodList, so one index fits both lists.
  for (const Food* food : deadFoodList) places.push_back(food->Object().Position());
  for (const Handle<SnakeAI>& rival : Rivals()) rival->FindDeadFood(deadFoodList, places);
}

// Teams

void SnakeManager::SetPlayerTeam(TeamRankType team) { JoinTeam(*m_snakePlayer, team); }
int SnakeManager::GetTeamSnakeSkin(TeamRankType teamRankType) { return TeamSkin(teamRankType); }

const List<std::shared_ptr<ObjTeamRankItem>>& SnakeManager::GetTeamRankScore() {
  auto& entries = GameSaver::Record().rank->m_teamRankItemList;
  entries.clear();
  const auto enter = [&](const SnakeBase& snake, const std::string& name) {
    entries.push_back(std::make_shared<ObjTeamRankItem>(name, snake.m_foodScore, snake.m_killSnakeSum, snake.m_teamType,
                                                        !snake.m_isAI));
  };

  for (const Handle<SnakeAI>& rival : Rivals()) {
    List<std::string>* names = m_teamNameDic.Find(rival->m_teamType);
    // A rival whose team has no names left is passed over and gets no entry.
    if (!names || names->empty()) continue;
    const int drawn = Random::Range(0, names->Count());
    enter(*rival, (*names)[drawn]);
    // Taken out so that this entry cannot be drawn for another rival.
    names->RemoveAt(drawn);
  }
  enter(*m_snakePlayer, GameSaver::Record().information->m_nickName);
  // Highest first; on equal scores the order of entry stays, which puts the player behind rivals
  // with the same score.
  std::ranges::stable_sort(entries, std::greater(), &ObjTeamRankItem::m_score);
  return entries;
}
