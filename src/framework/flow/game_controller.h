#pragma once

#include <string_view>

#include "framework/events/event_type.h"
#include "framework/singleton/mono_singleton.h"

enum class EGameState { None, GamePrepare, GamePlaying, GameWin, GameLose };

/// The coarse state of the loaded level. Matches come and go within `GamePlaying`.
class GameController final : public TL::MonoSingleton<GameController> {
 public:
  /// Unreached: the game never runs this.
  EGameState GameState() const { return m_gameState; }
  /// Unreached: the game never runs this.
  bool IsPlaying() const { return m_gameState == EGameState::GamePlaying; }
  /// Unreached: the game never runs this.
  bool IsGameOver() const { return m_gameState == EGameState::GameWin || m_gameState == EGameState::GameLose; }

  /// Each enters its state and raises its event, also when it is in that state already.
  /// Unreached: the game never runs this.
  void GamePrepare() { Enter(EGameState::GamePrepare, EEventType::Game_Prepare, "游戏准备"); }
  void GamePlaying() { Enter(EGameState::GamePlaying, EEventType::Game_Playing, "游戏开始"); }
  void GameWin() { Enter(EGameState::GameWin, EEventType::Game_Win, "游戏胜利"); }
  void GameLose() { Enter(EGameState::GameLose, EEventType::Game_Lose, "游戏失败"); }
  /// Unreached: the game never runs this.
  void ChangeState(EGameState state);

  /// Changes the state and raises nothing.
  void UpdateState(EGameState nextState);

 private:
  void Enter(EGameState state, EEventType event, std::string_view logText);

  EGameState m_gameState = EGameState::None;
};
