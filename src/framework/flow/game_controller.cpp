/*
 * Keeps the level's coarse state and announces its changes: the public entry methods go through
 * Enter, which stores the state and then raises the matching event.
 */
#include "framework/flow/game_controller.h"

#include "framework/events/events.h"
#include "framework/log/debugger.h"
#include "framework/text/enum_names.h"

void GameController::ChangeState(EGameState state) {
  switch (state) {
    case EGameState::None: return;
    case EGameState::GamePrepare: return GamePrepare();
    case EGameState::GamePlaying: return GamePlaying();
    case EGameState::GameWin: return GameWin();
    case EGameState::GameLose: return GameLose();
  }
}

// Entering GamePlaying twice returns here the second time without a log line, yet Enter still
// raises the event.
void GameController::UpdateState(EGameState nextState) {
  if (nextState == m_gameState) return;
  TL::Debugger::Log("[Tavlo] GameController.UpdateState()  CurState = {}  NextState = {}", EnumName(m_gameState),
                    EnumName(nextState));
  m_gameState = nextState;
}

void GameController::Enter(EGameState state, EEventType event, std::string_view logText) {
  TL::Debugger::LogDebug("[Tavlo] GameController.{}()  {}", EnumName(state), logText);
  // The state is stored before the event is raised, so a listener that reads it finds the new one.
  UpdateState(state);
  Raise(event);
}
