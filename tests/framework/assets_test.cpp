#include "engine/app/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/draw/sprite.h"
#include "framework/assets/asset_manager.h"
#include "framework/assets/assets_helper.h"
#include "support/engine_test.h"

namespace {

using TL::AssetsHelper::GetPrefab;
using TL::AssetsHelper::GetSprite;

constexpr const char* kArrowKey = "Assets/_Res/Atlas/GameUI_StartMenu.spriteatlas[startmenu_arrow]";

using AssetsTest = EngineTest;

TEST_F(AssetsTest, AKeyIsLoadedOnceUntilItIsReleased) {
  const Sprite* arrow = GetSprite("Atlas/GameUI_StartMenu", "startmenu_arrow");
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(AssetManager::Load<Sprite>(kArrowKey), arrow);
  EXPECT_EQ(AssetManager::Load<AudioClip>(kArrowKey), nullptr);
  EXPECT_EQ(AssetStore::LoadCount(), 1);

  AssetManager::Release(kArrowKey);
  AssetManager::Load<Sprite>(kArrowKey);
  EXPECT_EQ(AssetStore::LoadCount(), 2);
}

TEST_F(AssetsTest, ACallbackComesOnlyOnSuccessAndMayReleaseItsKey) {
  int calls = 0;
  AssetManager::Load<Sprite>(
      kArrowKey, [&](const Sprite* sprite) { calls += sprite ? 1 : 10; }, true);
  AssetManager::Load<Sprite>(
      "nothing", [&](const Sprite*) { calls += 100; }, true);
  EXPECT_EQ(calls, 0);
  RunFrames(2);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(AssetManager::GetLoader(kArrowKey).IsLoad());
  EXPECT_EQ(TakeErrors().Count(), 1);
}

TEST_F(AssetsTest, AMissingTemplateIsLoggedAndTriedAgain) {
  SceneObject& parent = Scenes::NewObject("Parent");
  EXPECT_FALSE(GetPrefab("Spark", parent));
  EXPECT_EQ(TakeErrors().Count(), 1);

  Resources::AddTemplate({"Spark", [](SceneObject&) {}});
  EXPECT_EQ(GetPrefab("Spark", parent)->Parent(), &parent);
}

}  // namespace
