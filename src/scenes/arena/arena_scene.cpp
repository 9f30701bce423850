/*
 * Assembles the arena and connects its parts. The order in BuildArena follows what the parts need:
 * the pool's parents exist before the food spawner borrows them, and the player before the cameras
 * and controls that refer to it. The match comes last and receives the player, the cover, the
 * rivals' template and the zone's outline. The minimap's texture is kept outside the scene, so
 * that its camera and those who show the picture can share it.
 */
#include "scenes/arena/arena_scene.h"

#include "arena/field/food_spawner.h"
#include "arena/match/snake_manager.h"
#include "arena/player/snake_player.h"
#include "arena/world/camera_move.h"
#include "arena/world/mini_map.h"
#include "engine/draw/camera.h"
#include "engine/draw/render_texture.h"
#include "framework/pool/object_pool.h"
#include "scenes/arena/arena_controls.h"
#include "scenes/arena/arena_grounds.h"
#include "scenes/arena/arena_layout.h"
#include "scenes/arena/pickup_templates.h"
#include "scenes/arena/snake_templates.h"
#include "scenes/hud/kill_feed_row.h"
#include "scenes/theme/palette.h"

namespace arena {
namespace {

/// Twice the reach of the biggest pick-up.
constexpr float kPickupCell = 3;

// Fetched through App::Get and not owned by the camera, so the texture can be handed out before
// there is a camera to draw into it.
struct MinimapPicture {
  std::shared_ptr<RenderTexture> texture = std::make_shared<RenderTexture>(PixelPoint(320, 320));
};

void AddCameras(SceneObject& scene, const SnakePlayer& player) {
  SceneObject& main = scene.AddChild("MainCamera");
  auto& camera = main.Add<Camera>();
  camera.SetOrthographicSize(GameConsts::PropVisibilityInitSize);
  camera.SetLayers(~LayerBit(kMinimapLayer));
  camera.SetClearColor(theme::kInk);
  // The camera follows the head's parent, so the player's snake must be built before this runs.
  main.Add<CameraMove>().target = player.m_headParent;

  auto& minimap = scene.AddChild("MinimapCamera").Add<Camera>();
  // This is half the height in view, so the picture reaches 4 units beyond the inner face of each
  // wall.
  minimap.SetOrthographicSize(kHalfSide + 4);
  minimap.SetLayers(LayerBit(kMinimapLayer));
  minimap.SetClearColor(Color::Clear());
  minimap.SetTarget(MinimapTexture());
  minimap.SetDepth(-1);
}

ObjectPool& AddPool(SceneObject& scene) {
  SceneObject& object = scene.AddChild("ObjectPool");
  auto& pool = object.Add<ObjectPool>();
  pool.m_body = SegmentTemplate();
  pool.m_food = FoodTemplate();
  pool.m_prop = BoostTemplate();
  pool.m_coinProp = CoinTemplate();
  pool.m_flyText = ScorePopupTemplate();
  pool.m_struckDownRankItem = KillFeedRowTemplate();

  // Nothing that waits here is in play, so the cameras need not look.
  pool.m_bodyParent = object.AddChild("SpareSegments");
  pool.m_bodyParent->SetActive(false);
  pool.m_flyTextParent = object.AddChild("SparePopups");
  pool.m_foodParent = object.AddChild("Foods");
  pool.m_propParent = object.AddChild("Boosts");
  pool.m_coinPropParent = object.AddChild("Coins");
  // The pick-ups lie still and the view shows a small part of the field, so the cameras look them up by place.
  for (const auto& pickups : {pool.m_foodParent, pool.m_propParent, pool.m_coinPropParent}) {
    // The cell size is tied to the pick-ups' reach: one with a glow 3 units wide reaches 1.5 from
    // its centre. A bigger glow needs a bigger cell.
    pickups->FileChildrenInGrid(kPickupCell);
  }
  return pool;
}

void AddField(SceneObject& scene, const ObjectPool& pool) {
  auto& field = scene.AddChild("FoodSpawner").Add<FoodSpawner>();
  // The grid stops a unit short of the walls, and keeps some 35 pieces in view on grazed ground.
  field.m_row = field.m_col = 40;
  // 40 cells of 2.85 with gaps of 0.1 span about 118 of the 120 units between the walls. Change
  // the count, the size and the gap together, or the grid no longer fits.
  field.m_size = 2.85F;
  field.m_space = 0.1F;
  field.m_foodNumMin = 6;
  field.m_foodNumMax = 7;
  field.m_foodNumBaseLine = 6;
  field.m_propIDList = GameConsts::PropUpgrade;
  // The spawner uses the pool's own parents, so that its pick-ups lie under the objects that file
  // their children by place.
  field.m_foodParent = pool.m_foodParent;
  field.m_propParent = pool.m_propParent;
  field.m_coinPropParent = pool.m_coinPropParent;
}

}  // namespace
}  // namespace arena

std::shared_ptr<RenderTexture> MinimapTexture() { return App::Get<arena::MinimapPicture>().texture; }

void BuildArena(SceneObject& scene) {
  using namespace arena;
  AddFloor(scene);
  AddWalls(scene);
  AddField(scene, AddPool(scene));
  SnakePlayer& player = AddPlayerSnake(scene);
  AddCameras(scene, player);

  auto& match = scene.AddChild("SnakeManager").Add<SnakeManager>();
  match.m_snakePlayer = player;
  // AddControls also gives the player its joystick. The match keeps the returned cover, to uncover
  // the arena when it is ready.
  match.m_mask = AddControls(scene, player);
  match.m_rivals.m_snakeAI = RivalTemplate();
  match.m_rivals.m_snakeAIParent = scene.AddChild("Rivals");
  match.m_rivals.m_snakeAIPosLimit = Bounds::Around({0, 0}, Vec2(kHalfSide));
  // The safe zone is built at this point, and the rivals share the arena's ring for the next
  // circle, not the minimap's copy.
  match.m_rivals.m_whiteLine = AddSafeZone(scene).m_whiteLine;
}
