/*
 * Covers what is drawn from the atlases, namely sprites, tilemaps and text, as well as particle
 * emitters. The drawing tests read back pixels and also ask the composed frame for its triangles
 * and draw calls, so they guard the cost along with the looks. The particle test needs no picture:
 * it runs time forward and counts.
 */
#include "engine/draw/particle_emitter.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/draw/sprites.h"
#include "engine/draw/tilemap.h"
#include "engine/loop/frame_composer.h"
#include "engine/text/world_text.h"
#include "support/drawing_test.h"

namespace {

using SpriteTest = DrawingTest;
using ParticleTest = EngineTest;

Painter& Compose() { return App::Get<FrameComposer>().Compose(); }

TEST_F(SpriteTest, SpritesKnowTheirMeasuresAndAMissingOneIsReportedOnce) {
  const Sprite* tile = Sprites::Find("Atlas/Floors", "floor_1");
  ASSERT_EQ(tile, Art("Floors/floor_1"));
  EXPECT_EQ(tile->WorldSize(), Vec2(2));
  EXPECT_TRUE(Art("Kit/panel")->IsSliced());

  for (const char* path : {"Kit/nothing", "Kit/nothing", "Nowhere/panel", "panel"}) EXPECT_EQ(Art(path), nullptr);
  // Four failed lookups but three different paths, so the repeated one must not be reported again.
  EXPECT_EQ(TakeErrors().size(), 3U);
}

TEST_F(SpriteTest, TilesMeetWithoutSeamsAtAnyZoomAndOnlyThoseInSightCost) {
  m_camera->SetClearColor(Color::Hex(0xFF0000));
  m_camera->Object().SetLocalPosition({0.137F, 0.61F});
  auto& floor = Scenes::NewObject("Floor").Add<Tilemap>(500, 500, Vec2(2), Art("Floors/floor_2"));
  floor.SwapTile(Art("Floors/floor_2"), Art("Floors/floor_1"));
  // The tint takes all red out of the tiles while the clear colour is pure red, so a single red
  // pixel betrays a gap.
  floor.SetColor(Color::Hex(0x00FFFF));
  for (const float size : {0.3F, 2.9F, 9.F}) {
    m_camera->SetOrthographicSize(size);
    EXPECT_TRUE(std::ranges::all_of(Shoot().pixels, [](Rgba pixel) { return pixel.r == 0 && pixel.b > 0; })) << size;
  }
  // At size 9 the view is 32 by 18 units, or 16 by 9 tiles. Two more each way allow for tiles cut
  // by its borders, at two triangles a tile.
  EXPECT_LT(Compose().TriangleCount(), 2 * 18 * 11);
  EXPECT_EQ(floor.Tile(499, 0), Art("Floors/floor_1"));
  EXPECT_ANY_THROW(floor.Tile(500, 0));
}

TEST_F(SpriteTest, ATiledSpriteEndsAtItsSizeAndItsGreyFormHasNoHue) {
  auto& wall = Scenes::NewObject("Wall").Add<SpriteRenderer>(Art("Floors/floor_1")->Grey());
  wall.SetTiled({9, 5});
  Shoot();
  const uint32_t inside = ColorAt({4.3F, 2.3F});
  EXPECT_GT(inside, 0U);
  // Holds only if the three channels are equal: a low byte of 0x5A, for example, demands 0x5A5A5A.
  EXPECT_EQ(inside, (inside & 0xFF) * 0x010101);
  EXPECT_EQ(ColorAt({4.7F, 0}), 0U);
  EXPECT_EQ(ColorAt({0, 2.7F}), 0U);
}

TEST_F(SpriteTest, AtlasesAndTextShareADrawCallAndSurviveAFullCache) {
  for (const char* path : {"Skins/bee_head", "Kit/panel", "Arena/food_1_1", "Skins/koi_tail"}) {
    SceneObject& object = Scenes::NewObject("Thing");
    object.Add<SpriteRenderer>(Art(path));
    object.AddChild("Name").Add<WorldText>(TextStyle{.size = 200, .outlineWidth = 20}, path);
  }
  const Bitmap before = Shoot();
  const int calls = Compose().DrawCalls();
  EXPECT_EQ(calls, 2) << "the clear, and all else";

  TextureCache& cache = Compose().Cache();
  const TextureSlot first = cache.Add(Bitmap::Filled({8, 8}, {}));
  // These 17.5 million pixels are meant to overfill the cache while the composed frame still needs
  // its slots. Eviction has to wait for the next frame, which then must rebuild the same picture.
  for (int i = 0; i < 70; ++i) cache.Add(Bitmap::Filled({500, 500}, {255, 0, 0, 255}));
  EXPECT_TRUE(cache.Holds(first)) << "the frame's batches still point at it";
  const Bitmap after = Shoot();
  EXPECT_FALSE(cache.Holds(first));
  EXPECT_TRUE(after.pixels == before.pixels);
  EXPECT_EQ(Compose().DrawCalls(), calls);
}

TEST_F(ParticleTest, BurstsAndStreamsEndAndStartAfreshWhenShownAgain) {
  SceneObject& object = Scenes::NewObject("Sparks");
  auto& sparks = object.Add<ParticleEmitter>(ParticleStyle{.burst = 10, .rate = 20, .duration = 0.5F, .lifetime = {1}});
  RunSeconds(0.9);
  // The burst of 10 and half a second at 20 a second make 20, and after 0.9 seconds none has
  // reached its lifetime of 1.
  EXPECT_NEAR(sparks.ParticleCount(), 20, 1);
  object.SetActive(false);
  object.SetActive(true);
  RunFrames();
  EXPECT_EQ(sparks.ParticleCount(), 10);
  // The last particle is born at 0.5 seconds and gone by 1.5.
  RunSeconds(1.6);
  EXPECT_FALSE(sparks.IsPlaying());
}

}  // namespace
