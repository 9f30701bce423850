/*
 * Looks up how a part of a snake is drawn and puts that on the part's renderer. The renderer's
 * object sits below the part, so size and offset shift the picture without touching the part's own
 * position, facing or scale.
 */
#include "arena/snake/snake_body.h"

#include "data/snake_tables.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "framework/assets/assets_helper.h"

PartLook PartLook::Of(int partID) {
  const SNAKEBODY_DATA& row = DICT_SNAKEBODY::Para()[partID];
  return {TL::AssetsHelper::GetSprite(row.ATLAS, row.ICON), row.SHOW_MUL, {row.PREFAB_SKEW[0], row.PREFAB_SKEW[1]}};
}

// Resets only the transform; the owner and the look stay until `CopyOwner` and `Wear` replace
// them.
void SnakeBody::ResetData() {
  Object().SetPosition({0, 0});
  Object().SetFacing({1, 0});
  Object().SetLocalScale(1);
}

void SnakeBody::SetSpriteSize(float size) { renderer->Object().SetLocalScale(size); }
void SnakeBody::SetOffset(Vec2 offset) { renderer->Object().SetLocalPosition(offset); }

void SnakeBody::Wear(const PartLook& look) {
  renderer->SetSprite(look.sprite);
  SetSpriteSize(look.size);
  SetOffset(look.offset);
}

void SnakeBody::CopyOwner(const SnakeBody& part) {
  m_snakeID = part.m_snakeID;
  m_snakeName = part.m_snakeName;
  m_teamRankType = part.m_teamRankType;
}
