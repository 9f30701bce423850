#pragma once

#include <optional>
#include <string>

/// What loading a level needs of its table row.
struct LevelRow {
  std::string scene;
  std::string name;
  int index = 0;
};

/// The way to the level table. The data layer fills it with `App::Install<LevelTable>`.
class LevelTable {
 public:
  virtual ~LevelTable() = default;

  /// None when the id has no row and nothing stands in for it; throws when the table cannot be read.
  virtual std::optional<LevelRow> Find(int id) const = 0;
};
