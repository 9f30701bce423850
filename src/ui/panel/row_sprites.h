#pragma once

#include "framework/assets/assets_helper.h"

/// The sprite that a table row names in its ATLAS and ICON columns.
template <class Row>
const Sprite* SpriteOf(const Row& row) {
  return TL::AssetsHelper::GetSprite(row.ATLAS, row.ICON);
}

/// The icon of an item. Throws when it has no ITEMS row.
const Sprite* ItemSprite(int itemId);
/// The head that stands for a skin. Throws when it has no SNAKE row.
const Sprite* SkinHeadSprite(int skinId);
