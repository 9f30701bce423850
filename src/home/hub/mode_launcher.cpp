/*
 * Takes a chosen mode to a running match. Play sets the mode and clears the arena, and EnterMatch
 * then claims the screen and raises the mode's own event. A team match pauses between the two
 * until another event enters it. A head start must be stored before Play, because the time mode's
 * event carries the added seconds; leaving a match resets them.
 */
#include "home/hub/mode_launcher.h"

#include "arena/field/food_spawner.h"
#include "arena/match/snake_manager.h"
#include "arena/player/snake_player.h"
#include "data/mode_tables.h"
#include "framework/events/events.h"
#include "state/league/obj_ranking_chart.h"
#include "state/obj_player.h"

// The rows follow the enum's order from the infinity mode's id, so a mode with the value 2 has
// that id plus 2. Reordering the enum would point modes at the wrong rows.
int ModeRowId(GameMode mode) { return GameConsts::GameModeInfinityID + static_cast<int>(mode); }

void ModeLauncher::Start() {
  Listen(EEventType::Logic_GameMode_Exit, this, [this] { m_adAddTime = 0; });
  Listen(EEventType::Logic_UISelectMode_PlayRank, this, [this] { Play(GameMode::Ranking); });
  Listen(EEventType::Logic_UIStartMenu_StartInfinityPlay, this, [this] { Play(GameMode::Infinity); });
  // Goes straight to EnterMatch, since Play has already prepared the arena and would only show the
  // matching screen again.
  Listen(EEventType::Logic_UIStartMenu_EnterTeam, this, [this] { EnterMatch(GameMode::Team); });
}

void ModeLauncher::Play(GameMode mode) {
  if (!SnakeManager::CanPlayAnyMatch()) return;
  PrepareArena(mode);
  if (mode == GameMode::Team) {
    Raise(EEventType::Logic_UIMatch_Show);
    return;
  }
  EnterMatch(mode);
  // Comes after the check at the top, so a start that is refused costs no rank score.
  if (mode == GameMode::Ranking) GameSaver::Record().rankingChart->CostPlayerRankScore();
}

void ModeLauncher::PlayWithBonus(GameMode mode) {
  // Play asks this too, but by then the bonus would already be stored, with no match to use it.
  if (!SnakeManager::CanPlayAnyMatch()) return;
  const LEVEL_TYPE_DATA& row = DICT_LEVEL_TYPE::Para()[ModeRowId(mode)];
  SnakePlayer& snake = *SnakeManager::Instance()->m_snakePlayer;
  if (mode == GameMode::Time) {
    m_adAddTime = row.AD_ADDTIME;
  } else if (mode == GameMode::Speed) {
    snake.SetAdFov(row.AD_ADDFOV);
  } else {
    // Modes other than time and speed all end up here, so their rows need two values in
    // AD_BIGSNAKE.
    snake.SetAdSnake(row.AD_BIGSNAKE[0], row.AD_BIGSNAKE[1]);
  }
  Play(mode);
}

void ModeLauncher::PrepareArena(GameMode mode) {
  SnakeManager& match = *SnakeManager::Instance();
  match.m_currentGameMode = GameSaver::Record().gameMode = mode;
  match.m_currentGameModeID = ModeRowId(mode);
  match.SetSnakeNumLimit(DICT_LEVEL_TYPE::Para()[ModeRowId(mode)].AI_MAX_COUNT);
  FoodSpawner::Instance()->ReturnAll();
}

void ModeLauncher::EnterMatch(GameMode mode) {
  // The hub swaps its pages on this signal, so the game page is up before the mode's events
  // arrive.
  onEnterMatch.Emit();
  Raise(EEventType::Logic_UICommon_RefreshByMode, ModeRowId(mode));
  AnnounceMode(mode);
  // This empties the kill feed.
  if (mode == GameMode::Ranking || mode == GameMode::Activity) Raise(EEventType::Logic_UIRanking_StruckDown);
}

void ModeLauncher::AnnounceMode(GameMode mode) const {
  switch (mode) {
    case GameMode::Infinity: return Raise(EEventType::Logic_GameMode_Infinity);
    case GameMode::Time: return Raise(EEventType::Logic_GameMode_Time, m_adAddTime);
    case GameMode::Team: return Raise(EEventType::Logic_GameMode_Team);
    case GameMode::Speed: return Raise(EEventType::Logic_GameMode_Speed);
    case GameMode::Ranking: return Raise(EEventType::Logic_GameMode_Ranking);
    case GameMode::Activity: return Raise(EEventType::Logic_GameMode_Activity);
  }
}
