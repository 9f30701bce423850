/*
 * Looks for the first table row that a skin lacks and picks a skin to fall back on. The other
 * functions build on that one search and differ in whether they log the gap, throw it or pass over
 * it.
 */
#include "data/snake_tables.h"

#include "framework/game_consts.h"

std::optional<MissingSkinRow> FirstMissingRowOfSkin(int skinId) {
  const SNAKE_DATA* skin = DICT_SNAKE::Para().Find(skinId);
  if (!skin) return MissingSkinRow{SNAKE_DATA::kTable, skinId};
  for (const List<int>* parts : {&skin->SNAKE_HEAD, &skin->SNAKE_BODY, &skin->SNAKE_TAIL}) {
    for (const int part : *parts) {
      // A part of 0 needs no row, so a tail list of [0] passes, as does an empty list.
      if (part != 0 && !DICT_SNAKEBODY::Para().Contains(part)) return MissingSkinRow{SNAKEBODY_DATA::kTable, part};
    }
  }
  return std::nullopt;
}

bool IsWholeSkinOrTell(int skinId) {
  const std::optional<MissingSkinRow> missing = FirstMissingRowOfSkin(skinId);
  if (missing) TellMissingRow(missing->table, missing->id);
  return !missing;
}

void RequireWholeSkin(int skinId) {
  if (const std::optional<MissingSkinRow> missing = FirstMissingRowOfSkin(skinId)) {
    ThrowMissingRow(missing->table, missing->id);
  }
}

int StarterSkin() {
  if (IsWholeSkinOrTell(GameConsts::DefaultSkinID)) return GameConsts::DefaultSkinID;
  for (const SNAKE_DATA& skin : DICT_SNAKE::Para()) {
    const auto source = static_cast<SnakeUnlockType>(skin.UNLOCK_TYPE);
    // The quiet check is used here, so skins passed over on the way are not logged; only the
    // default one is.
    if ((source == SnakeUnlockType::Init || source == SnakeUnlockType::Team) && IsWholeSkin(skin.ID)) return skin.ID;
  }
  ThrowMissingRow(SNAKE_DATA::kTable, GameConsts::DefaultSkinID);
}
