#include "data/level_rows.h"

#include "data/mode_tables.h"

std::optional<LevelRow> LevelRows::Find(int id) const {
  const LEVEL_DATA* level = DICT_LEVEL::Para().Find(id);
  if (!level) return std::nullopt;
  return LevelRow{.scene = level->SCENE, .name = level->NAME, .index = level->INDEX};
}
