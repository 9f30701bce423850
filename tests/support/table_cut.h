#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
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

/// Writes the built table of `Record` less the rows of `ids` into `folder`, so that a launch whose `tablesFolder` is
/// `folder` reads it without them. Throws when the table lacks one of them.
template <class Record>
void WriteTableWithout(const std::filesystem::path& folder, std::initializer_list<int> ids) {
  const Table<Record> full = ReadBuiltTable<Record>();
  for (const int id : ids) {
    if (!full.Contains(id)) throw std::invalid_argument(fmt::format("The table {} has no row {}", Record::kTable, id));
  }
  Table<Record> cut;
  for (const int key : full.Keys()) {
    if (std::ranges::find(ids, key) == ids.end()) cut.Add(key, full[key], full.BlankTexts(key));
  }
  DiskFiles().Write(folder / Record::kTable, TavloDataSerializer::Serialize(cut));
}

template <class Record>
void WriteTableWithout(const std::filesystem::path& folder, int id) {
  WriteTableWithout<Record>(folder, {id});
}

/// Writes `Record`'s table with no row at all into `folder`.
template <class Record>
void WriteEmptyTable(const std::filesystem::path& folder) {
  DiskFiles().Write(folder / Record::kTable, TavloDataSerializer::Serialize(Table<Record>()));
}

/// Puts the built table of `Record` back for a launch that reads `folder`.
template <class Record>
void RestoreTable(const std::filesystem::path& folder) {
  std::filesystem::remove(folder / Record::kTable);
}
