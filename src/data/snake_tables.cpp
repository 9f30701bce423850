#include "data/snake_tables.h"

#include "framework/game_consts.h"

namespace {

/// Tells of the first row that a skin lacks.
void TellFirstMissing(int skinId) {
  const SNAKE_DATA* skin = DICT_SNAKE::Para().FindOrTell(skinId);
  if (!skin) return;
  for (const List<int>* parts : {&skin->SNAKE_HEAD, &skin->SNAKE_BODY, &skin->SNAKE_TAIL}) {
    for (const int part : *parts) {
      if (part != 0 && !DICT_SNAKEBODY::Para().FindOrTell(part)) return;
    }
  }
}

}  // namespace

int StarterSkin() {
  if (IsWholeSkin(GameConsts::DefaultSkinID)) return GameConsts::DefaultSkinID;
  TellFirstMissing(GameConsts::DefaultSkinID);
  for (const SNAKE_DATA& skin : DICT_SNAKE::Para()) {
    const auto source = static_cast<SnakeUnlockType>(skin.UNLOCK_TYPE);
    if ((source == SnakeUnlockType::Init || source == SnakeUnlockType::Team) && IsWholeSkin(skin.ID)) return skin.ID;
  }
  ThrowMissingRow(SNAKE_DATA::kTable, GameConsts::DefaultSkinID);
}
