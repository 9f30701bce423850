#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/codec/column.h"
#include "data/codec/wire.h"
#include "data/table.h"

/// Reads and writes table files. A file is one Protocol Buffers message that repeats, as field 1, an entry of a
/// row's id (field 1) and its record (field 2).
class TavloDataSerializer {
 public:
  /// Throws `DamagedTable` unless the whole file is sound. Fields that it does not know are skipped.
  template <class Record>
  static Table<Record> Deserialize(std::string_view file) {
    Table<Record> table;
    for (const Entry& entry : ReadEntries(file)) {
      Record row;
      const ColumnSet blankTexts = ReadRecord(entry, ColumnsOf(row));
      if (!table.Add(entry.id, std::move(row), blankTexts)) ThrowRepeatedId(entry.id);
    }
    return table;
  }

  /// The canonical form: every number, zeros too; lists unpacked; texts only where the row has them.
  template <class Record>
  /// Unreached: the game never runs this.
  static std::string Serialize(const Table<Record>& table) {
    WireWriter file;
    for (const int id : table.Keys()) {
      Record row = table[id];
      WriteEntry(file, id, ColumnsOf(row), table.BlankTexts(id));
    }
    return file.Message();
  }

 private:
  struct Entry {
    int id = 0;
    /// Normally one message; later ones merge into the first.
    std::vector<std::string_view> records;
  };

  static std::vector<Entry> ReadEntries(std::string_view file);
  static Entry ReadEntry(std::string_view message);
  /// Fills the columns, and returns the texts that were given as "".
  static ColumnSet ReadRecord(const Entry& entry, std::span<const Column> columns);
  /// Unreached: the game never runs this.
  static void WriteEntry(WireWriter& file, int id, std::span<const Column> columns, ColumnSet blankTexts);
  [[noreturn]] static void ThrowRepeatedId(int id);
};
