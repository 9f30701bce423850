#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "data/codec/tavlo_data_serializer.h"
#include "platform/disk_files.h"

/// The built table of `Record`, as the game reads it.
template <class Record>
Table<Record> ReadBuiltTable() {
  const std::string built = DiskFiles().Read(BuiltContentFolder() / "Data" / Record::kTable).value();
  return TavloDataSerializer::Deserialize<Record>(built);
}

/// Writes the built table of `Record` less the row of `id` into `folder`, so that a launch whose `tablesFolder` is
/// `folder` reads it without that row. Throws when the table has no such row.
template <class Record>
void WriteTableWithout(const std::filesystem::path& folder, int id) {
  const Table<Record> full = ReadBuiltTable<Record>();
  if (!full.Contains(id)) throw std::invalid_argument(fmt::format("The table {} has no row {}", Record::kTable, id));
  Table<Record> cut;
  for (const int key : full.Keys()) {
    if (key != id) cut.Add(key, full[key], full.BlankTexts(key));
  }
  DiskFiles().Write(folder / Record::kTable, TavloDataSerializer::Serialize(cut));
}
