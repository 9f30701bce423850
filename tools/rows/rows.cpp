/*
 * Lists the rows of the built tables, cuts one of them out, and tells whether a logged line names
 * it. A Row knows its table only by name, so WithTable looks through the record types for the one
 * with that name and runs typed code on it.
 */
#include "rows/rows.h"

#include <fmt/format.h>

#include <regex>

#include "data/all_tables.h"
#include "engine/core/number_text.h"
#include "support/table_cut.h"

namespace fs = std::filesystem;

namespace {

/// Calls `act` with the built table whose name is the row's.
template <class Act>
void WithTable(const std::string& name, Act act) {
  // The blank record only carries its type into the lambda. A name that no table has calls nothing
  // and raises no error.
  LoadedTables::ForEach([&]<class Record>(const Record& /*blank*/) {
    if (name == Record::kTable) act.template operator()<Record>();
  });
}

/// Calls `read` with the name and text of each column of a row that holds one value.
template <class Record, class Read>
void ForEachValue(Record row, Read read) {
  auto column = [&](int /*number*/, std::string_view name, const auto& value) {
    using Value = std::decay_t<decltype(value)>;
    if constexpr (std::is_same_v<Value, std::string> || std::is_arithmetic_v<Value>) {
      read(name, fmt::format("{}", value));
    }
  };
  row.Columns(column);
}

/// Whether `word` stands in `line` whole: not as a part of a longer name or number.
bool HasWhole(const std::string& line, const std::string& word) {
  const auto isPartOfName = [](char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_';
  };
  // A hit inside a longer number does not end the search: for 12 in "120 12", the first hit is
  // followed by 0 and passed over, and the second one counts.
  for (size_t at = line.find(word); at != std::string::npos; at = line.find(word, at + 1)) {
    const size_t end = at + word.size();
    if ((at == 0 || !isPartOfName(line[at - 1])) && (end == line.size() || !isPartOfName(line[end]))) return true;
  }
  return false;
}

}  // namespace

List<Row> ListRows(const std::optional<std::string>& table, std::optional<int> id) {
  List<Row> rows;
  LoadedTables::ForEach([&]<class Record>(const Record& /*blank*/) {
    if (table && *table != Record::kTable) return;
    const Table<Record> built = ReadBuiltTable<Record>();
    for (const int key : built.Keys()) {
      if (!id || *id == key) rows.push_back({std::string(Record::kTable), key});
    }
  });
  return rows;
}

void WriteCut(const fs::path& folder, const Row& row) {
  WithTable(row.table, [&]<class Record>() { WriteTableWithout<Record>(folder, row.id); });
}

void PutBack(const fs::path& folder, const Row& row) { fs::remove(folder / row.table); }

bool NamesRow(const Row& row, const std::string& line) {
  if (HasWhole(line, row.table) && HasWhole(line, ToText(row.id))) return true;
  static const std::regex kByColumn("The table (\\w+) has no row whose (\\w+) is (.+) \\(in ");
  std::smatch found;
  if (!std::regex_search(line, found, kByColumn) || found[1] != row.table) return false;
  bool named = false;
  // The built table still holds the row, so its value in the named column can be compared, as
  // text, with the one in the line. Rows that share that value all count as named.
  WithTable(row.table, [&]<class Record>() {
    ForEachValue(ReadBuiltTable<Record>()[row.id], [&](std::string_view column, const std::string& text) {
      named |= column == found[2].str() && text == found[3].str();
    });
  });
  return named;
}
