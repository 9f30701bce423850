#pragma once

#include <bitset>
#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/list.h"

/// Columns of one record, by field number.
using ColumnSet = std::bitset<64>;

/// The one text for a row that is not there: "The table SNAKE has no row 4020611".
[[noreturn]] void ThrowMissingRow(std::string_view table, int id);
/// The same for a row found by another column: "The table PRIZEWHEEL has no row whose BUY_TYPE is 1".
[[noreturn]] void ThrowMissingRow(std::string_view table, std::string_view column, std::string_view value);
/// Logs the same text as an error, once, for a part that goes on without the row.
void TellMissingRow(std::string_view table, int id);
/// Logs, once, that a table has no row at all, and what cannot be done without it: "The table SNAKE_AI has no rows,
/// and no match can be played without it".
void TellEmptyTable(std::string_view table, std::string_view without);

/// The rows of one table: found by id, and walked in the order of the file.
template <class Record>
class Table {
 public:
  /// The row of `id`, or null.
  const Record* Find(int id) const {
    const auto place = m_places.find(id);
    return place == m_places.end() ? nullptr : &m_rows[place->second];
  }
  bool Contains(int id) const { return m_places.contains(id); }
  /// The row of `id`, or null having told that it is missing, for a part that falls back on another row.
  const Record* FindOrTell(int id) const {
    const Record* row = Find(id);
    if (!row) TellMissingRow(Record::kTable, id);
    return row;
  }
  /// For a part that any row can fill: the row of `id`, or, having told that it is missing, the table's first. Throws
  /// when the table has no row at all.
  const Record& FindOrFirst(int id) const {
    if (const Record* row = FindOrTell(id)) return *row;
    if (m_rows.empty()) ThrowMissingRow(Record::kTable, id);
    return m_rows.front();
  }
  /// For a chain of steps, which goes on past one that is missing: the row of `id`, or, having told that it is
  /// missing, the row of the nearest id above it. Null when there is neither.
  const Record* FindOrNextAbove(int id) const {
    if (const Record* row = FindOrTell(id)) return row;
    std::optional<int> next;
    for (const int key : m_keys) {
      if (key > id && key < next.value_or(INT_MAX)) next = key;
    }
    return next ? Find(*next) : nullptr;
  }

  /// The row of `id`. Throws when there is none.
  const Record& operator[](int id) const {
    if (const Record* row = Find(id)) return *row;
    ThrowMissingRow(Record::kTable, id);
  }

  int Count() const { return m_keys.Count(); }
  const List<int>& Keys() const { return m_keys; }
  auto begin() const { return m_rows.begin(); }
  auto end() const { return m_rows.end(); }

  /// A text that a row leaves out reads as "", just like one that it gives as "". These are the ones given so.
  /// Unreached: the game never runs this.
  ColumnSet BlankTexts(int id) const { return m_blankTexts[m_places.at(id)]; }

  /// Appends a row; false, and no change, when the id is taken.
  bool Add(int id, Record row, ColumnSet blankTexts = {}) {
    if (!m_places.emplace(id, m_rows.size()).second) return false;
    m_keys.push_back(id);
    m_rows.push_back(std::move(row));
    m_blankTexts.push_back(blankTexts);
    return true;
  }

 private:
  List<int> m_keys;
  std::vector<Record> m_rows;
  std::vector<ColumnSet> m_blankTexts;
  std::unordered_map<int, std::size_t> m_places;
};

/// The way to a table: `DICT_SNAKE::Para()[id].NAME`. Rows stay where they are for the life of the app.
template <class Record>
struct TableHolder {
  /// Loads the table on first use. If its file is missing or damaged, this and every later call throws.
  static const Table<Record>& Para();
};
