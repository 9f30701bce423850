/*
 * Lays out the ground of the arena: a tiled floor, four walls around the square field, and the
 * safe zone. The zone is built twice under one hidden object, once for the arena and once for the
 * minimap, and its pieces are stored in the MiniMap component, which can then move and scale them.
 * Both versions use the same two radii, so equal scales give matching circles.
 */
#include "scenes/arena/arena_grounds.h"

#include "arena/arena_tags.h"
#include "arena/world/background.h"
#include "arena/world/mini_map.h"
#include "data/mode_tables.h"
#include "engine/draw/circle_renderer.h"
#include "engine/draw/sprites.h"
#include "engine/draw/tilemap.h"
#include "engine/physics/collider.h"
#include "framework/game_consts.h"
#include "scenes/arena/arena_layout.h"
#include "scenes/theme/pictures.h"

namespace arena {
namespace {

using theme::Hue;
using theme::ShadesOf;
using Shape = CircleRenderer::Shape;

/// Thick enough to fill the widest view from a head that touches it.
constexpr float kWallThickness = 12;
constexpr float kWallEdgeWidth = 0.7F;
/// At scale 1.
constexpr float kOutlineRadius = MiniMap::m_lengthRatio / 2;
// Scaled by m_redRatio, a circle of this radius is as large as the outline at scale 1.
constexpr float kZoneRadius = kOutlineRadius / MiniMap::m_redRatio;

void AddWall(SceneObject& walls, Vec2 outward) {
  // Swapping the axes gives the direction in which the wall runs: (1, 0) becomes (0, 1).
  const Vec2 along = glm::abs(Vec2(outward.y, outward.x));
  // The length includes a thickness at both ends, so that the corners are filled. The right wall
  // measures 12 by 144 and is centred at x = 66, which puts its inner face at 60.
  const Vec2 size = along * (2 * (kHalfSide + kWallThickness)) + glm::abs(outward) * kWallThickness;
  SceneObject& wall = Group(walls, "Wall", kWallLayer);
  wall.SetTag(ArenaTag::kBorder);
  wall.SetLocalPosition(outward * (kHalfSide + kWallThickness / 2));
  wall.Add<BoxCollider>(size);
  wall.Add<SpriteRenderer>(Art("Arena/wall"), kWallOrder).SetTiled(size);

  SceneObject& edge = Decal(walls, "Edge", "Arena/wall_edge", 1, kWallEdgeOrder).Object();
  edge.SetLocalPosition(outward * kHalfSide);
  edge.SetLocalFacing(along);
  // The decal was made 1 unit wide, so this stretches it to the 120 units of the side. Multiplying
  // keeps the scale that Decal worked out from the sprite.
  edge.SetLocalScale(edge.LocalScale() * Vec2(2 * kHalfSide, kWallEdgeWidth));
}

SceneObject& Circle(SceneObject& parent, std::string name, Shape shape, float radius, Color color) {
  return parent.AddChild(std::move(name)).Add<CircleRenderer>(shape, radius, color, kZoneOrder).Object();
}

SceneObject& Ring(SceneObject& parent, std::string name, float radius, float thickness, Color color,
                  float softness = 0) {
  auto& ring = parent.AddChild(std::move(name)).Add<CircleRenderer>(Shape::Ring, radius, color, kZoneEdgeOrder);
  ring.SetThickness(thickness);
  ring.SetSoftness(softness);
  return ring.Object();
}

void AddZoneToArena(MiniMap& map, SceneObject& zone) {
  constexpr theme::Shades kDanger = ShadesOf(Hue::Pink);
  map.m_whiteLine = Ring(zone, "NextCircle", kOutlineRadius, 0.06F, Color::White().WithAlpha(0.8F));

  SceneObject& safe = Circle(zone, "Zone", Shape::Outside, kZoneRadius, kDanger.lip.WithAlpha(0.5F));
  safe.SetLayer(kZoneLayer);
  safe.SetTag(ArenaTag::kSafeZone);
  // The collider sits on the object that draws the shading and has the same radius, so the two
  // stay matched when that object is scaled.
  safe.Add<CircleCollider>(kZoneRadius);
  map.m_miniMapRed = safe;

  map.m_edgeBorder = Ring(zone, "Edge", kZoneRadius, 0.3F, kDanger.body.WithAlpha(0.9F), 0.3F);
  // A child of the soft edge, so it follows when the edge is moved or scaled.
  Ring(*map.m_edgeBorder, "Core", kZoneRadius, 0.07F, Color::White());
}

void AddZoneToMinimap(MiniMap& map, SceneObject& minimap) {
  map.m_miniMapRedShow = Circle(minimap, "Zone", Shape::Outside, kZoneRadius, ShadesOf(Hue::Pink).body.WithAlpha(0.5F));
  map.m_miniMapWhiteShow = Circle(minimap, "NextDisc", Shape::Disc, kZoneRadius, Color::White().WithAlpha(0.12F));
  // Far thicker than in the arena: the minimap squeezes about 128 units into 320 pixels, where a
  // line of 0.06 would cover less than a fifth of a pixel.
  map.m_whiteLineShow = Ring(minimap, "NextCircle", kOutlineRadius, 1.5F, Color::White());
}

}  // namespace

void AddFloor(SceneObject& scene) {
  SceneObject& object = scene.AddChild("Floor");
  auto& floor = object.Add<Background>();
  // The floor chooser and the save count floors by their place in the table, not by their ids.
  for (const LEVELBG_DATA& row : DICT_LEVELBG::Para()) floor.newTileBases.push_back(Sprites::Find(row.ATLAS, row.ICON));
  // The first row is the starting floor, so the table must not be empty.
  floor.oldTileBase = floor.newTileBases[0];
  constexpr float kTileSize = 2;
  // 120 units in tiles of 2 make 60 tiles each way, which just reach the inner faces of the walls.
  constexpr int kTilesAcross = 2 * kHalfSide / kTileSize;
  object.Add<Tilemap>(kTilesAcross, kTilesAcross, Vec2(kTileSize), floor.oldTileBase).SetSortingOrder(kFloorOrder);
}

void AddWalls(SceneObject& scene) {
  SceneObject& walls = scene.AddChild("Walls");
  for (const Vec2 outward : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) AddWall(walls, outward);
}

MiniMap& AddSafeZone(SceneObject& scene) {
  auto& map = scene.AddChild("MiniMap").Add<MiniMap>();
  SceneObject& zone = theme::Hidden(map.Object().AddChild("SafeZone"));
  // The list is indexed by mode id, so it must be one longer than the id used here.
  map.m_gameModeUIList.resize(GameConsts::RankCircleID + 1);
  map.m_gameModeUIList[GameConsts::RankCircleID] = zone;
  AddZoneToArena(map, zone);
  AddZoneToMinimap(map, Group(zone, "OnMinimap", kMinimapLayer));
  return map;
}

}  // namespace arena
