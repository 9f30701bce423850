#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "state/game_mode.h"

/// The LEVEL_TYPE row of a mode.
int ModeRowId(GameMode mode);

/// The start of every match: sets the mode, fills the arena and raises the events on which the match begins.
/// It does not ask whether the mode is unlocked.
class ModeLauncher final : public Component {
 public:
  /// The match is about to begin, and wants the screen.
  Signal<> onEnterMatch;

  /// A team match only begins once its matching screen has finished. Nothing begins when no match can be played.
  void Play(GameMode mode);
  /// The same with the head start that the mode gives for a video.
  void PlayWithBonus(GameMode mode);

  void Start() override;

 private:
  static void PrepareArena(GameMode mode);
  void EnterMatch(GameMode mode);
  void AnnounceMode(GameMode mode) const;

  /// The seconds that a video has added to this time-limited match.
  int m_adAddTime = 0;
};
