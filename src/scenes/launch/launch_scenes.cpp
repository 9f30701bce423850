/*
 * Builds the launch and loading scenes around the same title card, so that going from one to the
 * other keeps the picture. The launch scene adds the game's root object and its setup, the loading
 * scene a progress bar.
 */
#include "scenes/launch/launch_scenes.h"

#include "data/snake_tables.h"
#include "engine/assets/asset_store.h"
#include "engine/ui/canvas.h"
#include "framework/audio/audio_player.h"
#include "framework/flow/change_scene_loading.h"
#include "framework/flow/setup_game.h"
#include "framework/save/game_saver_application.h"
#include "scenes/sorting_orders.h"
#include "scenes/theme/game_widgets.h"
#include "scenes/theme/theme.h"

using namespace theme;

namespace {

SceneObject& TitleCard(SceneObject& scene) {
  SceneObject& card = AddCanvas(scene, "Title", SortingOrder::kLoading).Object();
  Backdrop(card);
  Picture(card, "Logo", "Kit/logo", Centered({0, 230}, {1120, 300}));
  SkinPreview(card, "Snake", Centered({0, -70}, {760, 260})).RefreshUI(StarterSkin());
  return card;
}

}  // namespace

void BuildLaunchScene(SceneObject& scene) {
  SceneObject& root = scene.AddChild(SetupGame::m_gameObjName);
  root.Add<GameSaverApplication>();

  auto& music = root.AddChild("Music").Add<AudioPlayer>();
  music.clipReference = AssetStore::ClipKey("music");
  music.type = AudioPlayer::Type::Background;
  music.playOnAwake = true;

  // Added after the root, which bears the name that SetupGame defines, so that object is already
  // in the scene when this component arrives.
  scene.AddChild("Setup").Add<SetupGame>();
  TitleCard(scene);
}

void BuildLoadingScene(SceneObject& scene) {
  SceneObject& card = TitleCard(scene);
  // The loader sits on the card itself and gets the bar as its slider.
  card.Add<ChangeSceneLoading>().m_loadSlider = Bar(card, "Progress", Hue::Green, Centered({0, -310}, {900, 56}));
  Label(card, "Hint", "Loading...", Outlined(kNormal), Centered({0, -390}, {900, 64}));
}
