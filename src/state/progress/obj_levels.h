#pragma once

#include "state/obj_base.h"

enum class LevelState { Lock, Unlock, Passed };

/// How the player has done in one level.
struct ObjLevelRecord : ObjBase {
  explicit ObjLevelRecord(int id) : levelID(id) {}

  void UpdateScore(int newScore);

  int levelID = 0;
  int score = 0;
  int bestScore = 0;
  LevelState levelState = LevelState::Lock;
};

/// Progress through the LEVEL rows. None of it is saved: every launch starts at the first level.
struct ObjLevels : ObjBase {
  void Init();

  ObjLevelRecord& CreateLevel(int id);
  ObjLevelRecord* GetLevel(int id) const;
  /// Marks the current level passed and moves on to the next. False when it has no record.
  bool LevelPassed(int score);
  /// Unlocks a level and makes it the current one. False when it has no record.
  bool LevelUnlock(int id);

  Entries<ObjLevelRecord> levels;
  int currentLevelID = 0;

  void Fields(auto&) {}
};
