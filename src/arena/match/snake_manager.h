#pragma once

#include <string>

#include "arena/match/match_record.h"
#include "arena/rival/rival_spawner.h"
#include "engine/core/ordered_map.h"
#include "framework/game_consts.h"
#include "framework/singleton/mono_singleton.h"
#include "state/game_mode.h"

class Food;
class IEvent;
class SnakeBase;
class SnakePlayer;
struct LEVEL_TYPE_DATA;
struct ObjTeamRankItem;

/// Runs a match from its start to its exit: who is in it, whether they move, and what a death sets off.
/// The hub sets the mode and the snake limit, then starts a match with `Logic_UICommon_RefreshByMode`.
class SnakeManager final : public TL::MonoSingleton<SnakeManager> {
 public:
  void Start() override;

  // The match

  /// The player's snake is one of `limit`.
  void SetSnakeNumLimit(int limit) { m_snakeNumLimit = limit; }
  void StopSnake(bool isStop);
  void RestartGame();
  /// The player's snake alone, for the tutorial. No match starts.
  void InitPlayerOnly();
  /// Ends the match with its result screen, unless it is over already.
  void ShowResult();
  /// Whether the tables hold what every match needs, a mode and the rivals' behaviour; says once which has no rows.
  static bool CanPlayAnyMatch();
  /// The row of the mode being played, or of the endless mode when there is none.
  const LEVEL_TYPE_DATA& ModeRow() const;

  // Its snakes

  /// The computer snakes in order of creation, with the dead that have yet to be removed.
  const List<Handle<SnakeAI>>& Rivals() const { return m_rivals.Snakes(); }
  /// The player's snake or a rival; null when none has that id.
  SnakeBase* FindSnake(int snakeID) const;
  bool IsSnakeAI(int snakeID) const { return m_rivals.Find(snakeID) != nullptr; }
  bool IsSnakeDead(int snakeID) const;
  /// Counts a kill for a computer snake.
  void AddKillNum(int snakeID);
  void SnakeDeadFood(const List<Food*>& deadFoodList);
  /// Brings in a new computer snake after a while.
  void Regenerate(TeamRankType teamRankType);

  /// The player's place among the survivors: while it lives, the snakes still alive (1 when it has won); once dead,
  /// the snakes that were alive just before its death, itself included.
  int PlayerPlace() const;

  void BeginPlayerLife() { m_lifeClock.Begin(m_currentGameMode == GameMode::Ranking); }
  void EndPlayerLife() { m_lifeClock.End(); }

  // Teams

  void SetPlayerTeam(TeamRankType team);
  /// Unreached: the game never runs this.
  static int GetTeamSnakeSkin(TeamRankType teamRankType);
  void AddTeamRankName(TeamRankType type, std::string name) {
    m_teamNameDic.FindOrAdd(type).push_back(std::move(name));
  }
  void ClearTeamRankName() { m_teamNameDic.clear(); }
  /// Rebuilds the record's team leaderboard, best first. Each rival uses up a name of its team, or is left out.
  const List<std::shared_ptr<ObjTeamRankItem>>& GetTeamRankScore();

  GameMode m_currentGameMode = GameMode::Infinity;
  /// The mode's `LEVEL_TYPE` row; 0 before the first match.
  int m_currentGameModeID = 0;
  /// The rivals' `SNAKE_AI` row.
  int m_currentAIDataID = GameConsts::SnakeAIFirstID;
  /// The survivors that the ranking mode shows. Every death lowers it, whatever the population.
  int m_aliveSnakeSum = 0;
  /// From the start of a match until it is left.
  bool m_isGaming = false;
  bool m_isGameOver = true;
  /// The snakes are stopped.
  bool m_isGamePause = true;

  Handle<SnakePlayer> m_snakePlayer;
  /// Covers the arena until the hub or a match starts.
  Handle<SceneObject> m_mask;
  RivalSpawner m_rivals;

 private:
  void RefreshByMode();
  void ExitGame();
  void RecordGameInfo();
  void SnakeDead(const IEvent& event);
  void HideMask();

  void ResetAllSnake();
  void ClearSnake();
  void InitSnakeAI();
  SnakeAI& SpawnRival(TeamRankType team, int startScore);
  int DrawStartScore() const;
  void RestartMode();
  void SetAliveSnakeSum(int sum);
  void SetGaming(bool isGaming);
  void ReportStart() const;

  int m_snakeNumLimit = 6;
  int m_placeAtDeath = 0;
  LifeClock m_lifeClock;
  OrderedMap<TeamRankType, List<std::string>> m_teamNameDic;
};
