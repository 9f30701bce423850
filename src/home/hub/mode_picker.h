#pragma once

#include "engine/core/ordered_map.h"
#include "state/game_mode.h"
#include "ui/panel/controls.h"

class ModeLauncher;

/// The page on which the player chooses a mode, and may watch a video for a head start in it.
class ModePicker final : public Component {
 public:
  struct Entry {
    GameMode mode = GameMode::Infinity;
    Handle<Button> playBtn;
    /// The ranking mode has no video; there it opens the league.
    Handle<Button> adBtn;
  };

  Handle<SceneObject> m_modeSelection;
  Handle<Button> m_modeSelectionCloseBtn;
  List<Entry> m_entries;
  Handle<ModeLauncher> m_launcher;

  void Open();
  /// Leaves the screen to a match, which is not reported as closing.
  void Hide() { m_modeSelection->SetActive(false); }
  /// Whether the league was opened from here, and so should lead back here.
  bool IsAwaitingLeague() const { return m_isShowSelectMode; }

  void Start() override;

 private:
  void WireEntry(const Entry& entry);
  void CloseSelectMode();
  void OpenRankDetail();
  void WatchBonusVideo(GameMode mode);
  void RecordVideoResult(GameMode mode, bool earned);

  /// The modes whose last video since the picker opened earned its bonus.
  OrderedSet<GameMode> m_earned;
  bool m_isShowSelectMode = false;
};
