/*
 * Checks how assets are loaded by key, kept, released and looked up through the helpers. A load
 * keeps its asset under the key until a release, and AssetStore::LoadCount tells a real load from
 * a repeated one.
 */
#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"
#include "framework/assets/asset_manager.h"
#include "framework/assets/assets_helper.h"
#include "support/engine_test.h"

namespace {

using TL::AssetsHelper::GetPrefab;

constexpr const char* kClipKey = "Assets/_Res/Audio/sound_button1.wav";

using AssetsTest = EngineTest;

TEST_F(AssetsTest, AKeyIsLoadedOnceUntilItIsReleased) {
  const AudioClip* clip = AssetManager::Load<AudioClip>(kClipKey);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(AssetManager::Load<AudioClip>(kClipKey), clip);
  // Asking for a loaded key as another type gives null and causes no further load.
  EXPECT_EQ(AssetManager::Load<Template>(kClipKey), nullptr);
  EXPECT_EQ(AssetStore::LoadCount(), 1);

  AssetManager::Release(kClipKey);
  AssetManager::Load<AudioClip>(kClipKey);
  EXPECT_EQ(AssetStore::LoadCount(), 2);
}

TEST_F(AssetsTest, ACallbackComesOnlyOnSuccessAndMayReleaseItsKey) {
  // Each outcome adds its own amount, so a total of 1 means one successful callback, none with
  // null and none for the missing key.
  int calls = 0;
  AssetManager::Load<AudioClip>(
      kClipKey, [&](const AudioClip* clip) { calls += clip ? 1 : 10; }, true);
  AssetManager::Load<AudioClip>(
      "nothing", [&](const AudioClip*) { calls += 100; }, true);
  // Even a callback that could be served soon waits for a frame.
  EXPECT_EQ(calls, 0);
  RunFrames(2);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(AssetManager::GetLoader(kClipKey).IsLoad());
  EXPECT_EQ(TakeErrors().Count(), 1);
}

TEST_F(AssetsTest, ASpriteIsFoundUnderItsAtlasKey) {
  const Sprite* arrow = TL::AssetsHelper::GetSprite("Atlas/GameUI_StartMenu", "startmenu_arrow");
  EXPECT_NE(arrow, nullptr);
  // The helper builds this key from the atlas and sprite names.
  EXPECT_TRUE(AssetManager::GetLoader("Assets/_Res/Atlas/GameUI_StartMenu.spriteatlas[startmenu_arrow]").IsLoad());
}

TEST_F(AssetsTest, AMissingTemplateIsLoggedAndTriedAgain) {
  SceneObject& parent = Scenes::NewObject("Parent");
  EXPECT_FALSE(GetPrefab("Spark", parent));
  EXPECT_EQ(TakeErrors().Count(), 1);

  Templates::Add({"Spark", [](SceneObject&) {}});
  // The earlier miss was not remembered, so the second call finds the new template.
  EXPECT_EQ(GetPrefab("Spark", parent)->Parent(), &parent);
}

}  // namespace
