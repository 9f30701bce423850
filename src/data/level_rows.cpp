/*
 * Builds a LevelRow from the LEVEL table, or returns m_standIn, empty if none was given.
 */
#include "data/level_rows.h"

#include "data/mode_tables.h"

std::optional<LevelRow> LevelRows::Find(int id) const {
  const LEVEL_DATA* level = m_standIn ? DICT_LEVEL::Para().FindOrTell(id) : DICT_LEVEL::Para().Find(id);
  if (!level) return m_standIn;
  return LevelRow{.scene = level->SCENE, .name = level->NAME, .index = level->INDEX};
}
