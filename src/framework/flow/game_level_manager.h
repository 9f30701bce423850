#pragma once

#include "framework/flow/level_table.h"
#include "framework/singleton/mono_singleton.h"

/// Loads a level's scene together with the interface, then enters the playing state.
class GameLevelManager final : public TL::MonoSingleton<GameLevelManager> {
 public:
  static constexpr const char* m_uiScene = "GameUI";

  void LoadCurrentLevel();
  /// Returns at once; the switch takes a few frames. A request during a switch is logged and ignored.
  void LoadLevel(int id);
  /// Passes the current level and loads whichever is current then.
  /// Unreached: the game never runs this.
  void UnlockLevel();

  std::string GetCurLevelName() const { return m_currentLevel ? m_currentLevel->name : "无"; }
  /// Unreached: the game never runs this.
  int GetCurLevelIdx() const { return m_currentLevel ? m_currentLevel->index : 0; }

 private:
  void OnChangeFinished();

  /// The result of the latest lookup.
  std::optional<LevelRow> m_currentLevel;
};
