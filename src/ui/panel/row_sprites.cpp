#include "ui/panel/row_sprites.h"

#include "data/item_tables.h"

const Sprite* ItemSprite(int itemId) { return SpriteOf(DICT_ITEMS::Para()[itemId]); }
