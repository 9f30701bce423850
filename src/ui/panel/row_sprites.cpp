/*
 * Follows table rows to a sprite; a skin's first SNAKE_HEAD entry is its SNAKEBODY key.
 */
#include "ui/panel/row_sprites.h"

#include "data/item_tables.h"
#include "data/snake_tables.h"

const Sprite* ItemSprite(int itemId) { return SpriteOf(DICT_ITEMS::Para()[itemId]); }

const Sprite* SkinHeadSprite(int skinId) {
  return SpriteOf(DICT_SNAKEBODY::Para()[DICT_SNAKE::Para()[skinId].SNAKE_HEAD[0]]);
}
