#pragma once

// What `BuildHub` puts together.

#include "home/hub/mode_launcher.h"
#include "home/hub/mode_locks.h"
#include "home/hub/mode_picker.h"
#include "scenes/game_ui.h"

struct ModeParts {
  ModeLauncher& launcher;
  ModePicker& picker;
  ModeLocks& locks;
};
ModeParts BuildModePicker(GameUI& ui);

void BuildSettings(GameUI& ui);
void BuildWelcome(GameUI& ui);
void BuildProfile(GameUI& ui);
/// Needs every entry of the home page.
void BuildUnlockPopup(GameUI& ui);

/// What an entry shows once its feature is unlocked; null while its slot is empty.
SceneObject* UnlockedLook(const GameUI& ui, HubEntry entry);
