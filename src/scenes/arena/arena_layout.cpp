/*
 * Gives the arena's builders their common child objects: pictures scaled to a wanted width,
 * additive glows and empty groups. Glow is a Decal with its picture, order and blend mode fixed.
 */
#include "scenes/arena/arena_layout.h"

#include "engine/draw/sprites.h"

namespace arena {

SpriteRenderer& Decal(SceneObject& parent, std::string name, std::string_view art, float width, int order, Color tint) {
  SceneObject& object = parent.AddChild(std::move(name));
  const Sprite* sprite = Art(art);
  // A sprite 2 units wide, asked to be 3, gets a scale of 1.5 in both directions. Without a sprite
  // the scale stays as it was.
  if (sprite) object.SetLocalScale(width / sprite->WorldSize().x);
  auto& renderer = object.Add<SpriteRenderer>(sprite, order);
  renderer.SetColor(tint);
  return renderer;
}

SpriteRenderer& Glow(SceneObject& parent, std::string name, float width, Color tint) {
  SpriteRenderer& glow = Decal(parent, std::move(name), "Arena/fx_glow", width, kGlowOrder, tint);
  glow.SetBlend(Blend::Additive);
  return glow;
}

SceneObject& Group(SceneObject& parent, std::string name, Layer layer) {
  SceneObject& group = parent.AddChild(std::move(name));
  group.SetLayer(layer);
  return group;
}

}  // namespace arena
