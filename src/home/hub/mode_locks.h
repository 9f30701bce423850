#pragma once

#include "engine/core/date_time.h"
#include "state/game_mode.h"
#include "ui/panel/controls.h"

/// Keeps each card of the mode picker padlocked until the player's level opens it, or hidden outside its time window.
class ModeLocks final : public Component {
 public:
  struct Entry {
    GameMode mode = GameMode::Infinity;
    Handle<SceneObject> card;
    /// Covers the card's buttons.
    Handle<SceneObject> lock;
    Handle<Text> levelText;
  };

  /// What keeps a mode shut. One without a row, or without a rule, is shut in both ways.
  struct Verdict {
    int level = 0;
    bool isLvLock = true;
    bool isTimeLock = true;
    /// When its time window next opens or closes.
    DateTime changesAt = DateTime::Max();
  };

  List<Entry> m_entries;

  static Verdict IsUnlock(int gameID);
  void RefreshGameModeEntryUnlock();

  void Start() override;
  void Update() override;

 private:
  DateTime m_nextChange = DateTime::Max();
};
