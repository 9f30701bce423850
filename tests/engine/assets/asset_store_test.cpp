/*
 * Checks that asset loads find sprites, templates and clips by key or label, and that a failed
 * load is announced through its callback in a later frame.
 */
#include "engine/assets/asset_store.h"

#include "engine/audio/audio_clip.h"
#include "engine/draw/sprites.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace {

using AssetStoreTest = EngineTest;

// Finishes the load on the spot, so the tests need not run frames.
AssetOperation Done(AssetOperation operation) {
  operation.WaitForCompletion();
  return operation;
}

TEST_F(AssetStoreTest, FindsEachKindByKeyOrLabel) {
  Templates::Add({"Effects/Coin", [](SceneObject&) {}});
  const AssetOperation sprite = Done(AssetStore::Load("Assets/_Res/Atlas/Kit.spriteatlas[panel]"));
  EXPECT_EQ(sprite.Result<Sprite>(), Art("Kit/panel"));
  // Asking for a type the asset does not have gives null.
  EXPECT_EQ(sprite.Result<AudioClip>(), nullptr);
  EXPECT_EQ(Done(AssetStore::Load("Assets/_Res/Effects/Coin.template")).Result<Template>(),
            Templates::Find("Effects/Coin"));
  const AudioClip* music = Done(AssetStore::Load(AssetStore::ClipKey("music"))).Result<AudioClip>();
  EXPECT_THAT(Done(AssetStore::LoadAll("audio")).Results<AudioClip>().value(), testing::Contains(music));
}

TEST_F(AssetStoreTest, ABadKeyFailsInTheNextFrameAndIsReportedOnce) {
  List<AssetStatus> notices;
  for (int i = 0; i < 2; ++i) {
    AssetStore::Load("Assets/_Res/Nothing.template").OnCompleted([&](const AssetOperation& load) {
      notices.push_back(load.Status());
    });
  }
  // The callbacks must not run inside Load or OnCompleted, only once frames run.
  EXPECT_TRUE(notices.empty());
  RunFrames(2);
  EXPECT_THAT(notices, testing::ElementsAre(AssetStatus::Failed, AssetStatus::Failed));
  // Both loads fail and both callers hear of it, but the repeated key is logged once.
  EXPECT_EQ(TakeErrors().size(), 1U);
}

}  // namespace
