#include "scenes/game.h"

#include "data/level_rows.h"
#include "engine/loop/main_loop.h"
#include "engine/scene/scenes.h"
#include "scenes/arena/arena_scene.h"
#include "scenes/game_ui_scene.h"
#include "scenes/launch/launch_scenes.h"
#include "scenes/services/services_object.h"
#include "services/sdk_init.h"
#include "state/player_record.h"
#include "ui/effects/ui_flying_manager.h"

namespace {

constexpr const char* kArena = "Arena";

}  // namespace

void LaunchGame(MainLoop& loop) {
  // Every level is played in the arena, so a level whose row is missing is played there all the same.
  App::Install<LevelTable>(std::make_shared<LevelRows>(LevelRow{.scene = kArena, .name = kArena, .index = 1}));
  InstallServices();
  InstallPlayerRecord();
  InstallCoinFlights();

  Templates::Add({SDKInit::kTemplateName, BuildServicesObject});
  Scenes::Register("Launch", BuildLaunchScene);
  Scenes::Register("GameLoading", BuildLoadingScene);
  Scenes::Register(kArena, BuildArena);
  Scenes::Register("GameUI", BuildGameUI);

  loop.Launch("Launch", SDKInit::RuntimeInit);
}
