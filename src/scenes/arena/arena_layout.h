#pragma once

#include <string>
#include <string_view>

#include "engine/draw/sprite_renderer.h"
#include "engine/scene/scene_object.h"

/// What the builders of the arena share.
namespace arena {

/// From the centre to each wall, in world units. The first safe zone just fits.
constexpr float kHalfSide = 60;

/// Colliders hear only the layers that they name, and only the minimap camera sees `kMinimapLayer`.
enum Layer { kPlainLayer = 0, kWallLayer = 8, kSnakeLayer, kFoodLayer, kTreasureLayer, kZoneLayer, kMinimapLayer };

/// Drawing order. The snakes' own parts lie between the last two groups, counting down from their heads.
enum Order {
  kFloorOrder,
  kWallOrder,
  kWallEdgeOrder,
  kShadowOrder,
  kGlowOrder,
  kUnderSnakeOrder,
  kFoodOrder,
  kBubbleOrder,
  kTreasureOrder,

  kZoneOrder = 11000,
  kZoneEdgeOrder,
  kOverSnakeOrder,
  kSparkOrder,
  kPopupOrder,
};

/// A new child that shows `art`, such as "Arena/fx_ring", `width` of its parent's units across.
SpriteRenderer& Decal(SceneObject& parent, std::string name, std::string_view art, float width, int order,
                      Color tint = Color::White());
/// The same as light on the ground, under everything that moves.
SpriteRenderer& Glow(SceneObject& parent, std::string name, float width, Color tint);

/// A new, empty child on `layer`.
SceneObject& Group(SceneObject& parent, std::string name, Layer layer = kPlainLayer);

}  // namespace arena
