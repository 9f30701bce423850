/*
 * Reads and writes table files made of numbered, typed fields. `ReadEntries` splits a file into
 * rows, each with an id and its undecoded records, and `ReadRecord` later decodes those into the
 * columns of one record. `WriteEntry` does the reverse. Errors gather context on the way out, so a
 * message names the row and, where known, the column.
 */
#include "data/codec/tavlo_data_serializer.h"

#include <fmt/format.h>

#include <algorithm>
#include <type_traits>

namespace {

// Numbers count per nesting level: the file holds entries under 1, and an entry holds its id under
// 1 and its record under 2.
constexpr int kEntryField = 1;
constexpr int kIdField = 1;
constexpr int kRecordField = 2;

void ReadValue(WireReader& reader, WireType type, int& value) { value = reader.ReadInt(type); }
void ReadValue(WireReader& reader, WireType type, float& value) { value = reader.ReadFloat(type); }
void ReadValue(WireReader& reader, WireType type, std::string& value) { value = reader.ReadBytes(type); }

/// Appends one element, or a packed block of numbers.
template <class T>
void ReadValue(WireReader& reader, WireType type, List<T>& list) {
  // Numbers in a packed block have no keys of their own, so the element type decides how they are
  // read. For a list of texts, bytes are simply one element.
  if (std::is_arithmetic_v<T> && type == WireType::Bytes) {
    constexpr WireType kElementType = std::is_integral_v<T> ? WireType::Varint : WireType::Fixed32;
    for (WireReader block(reader.ReadBytes(type)); !block.AtEnd();) ReadValue(block, kElementType, list.emplace_back());
  } else {
    ReadValue(reader, type, list.emplace_back());
  }
}

void ReadColumns(std::string_view message, std::span<const Column> columns, ColumnSet& blankTexts) {
  WireReader reader(message);
  for (FieldKey key, previous; !reader.AtEnd(); previous = key) {
    key = reader.ReadKey();
    const auto column = std::ranges::find(columns, key.number, &Column::number);
    // Unknown columns are skipped, so a file may hold more columns than the record declares.
    if (column == columns.end()) {
      reader.Skip(key);
      continue;
    }
    // Only a block directly after an unpacked element of the same column is refused; packed blocks
    // may follow one another.
    if (key.number == previous.number && key.type == WireType::Bytes && previous.type != WireType::Bytes) {
      throw DamagedTable(fmt::format("A packed block continues the unpacked elements of {}", column->name));
    }
    try {
      std::visit([&](auto* value) { ReadValue(reader, key.type, *value); }, column->value);
    } catch (const DamagedTable& error) {
      throw DamagedTable(fmt::format("column {}: {}", column->name, error.what()));
    }
    // Marks a text that is present but empty, which the value alone cannot tell from an absent
    // one. If a column repeats, its last text decides.
    if (const auto* text = std::get_if<std::string*>(&column->value)) blankTexts.set(key.number, (*text)->empty());
  }
}

void WriteValue(WireWriter& writer, int number, const auto& value) { writer.Write(number, value); }

template <class T>
void WriteValue(WireWriter& writer, int number, const List<T>& list) {
  // Lists are written unpacked, one field for each element, so an empty list leaves no trace.
  for (const T& element : list) writer.Write(number, element);
}

}  // namespace

std::vector<TavloDataSerializer::Entry> TavloDataSerializer::ReadEntries(std::string_view file) {
  std::vector<Entry> entries;
  try {
    for (WireReader reader(file); !reader.AtEnd();) {
      const FieldKey key = reader.ReadKey();
      if (key.number == kEntryField) {
        entries.push_back(ReadEntry(reader.ReadBytes(key.type)));
      } else {
        reader.Skip(key);
      }
    }
  } catch (const DamagedTable& error) {
    // The row whose entry cannot be read has no id yet, so it is found by the one before.
    if (entries.empty()) throw DamagedTable(fmt::format("The first row: {}", error.what()));
    throw DamagedTable(fmt::format("The row after row {}: {}", entries.back().id, error.what()));
  }
  return entries;
}

TavloDataSerializer::Entry TavloDataSerializer::ReadEntry(std::string_view message) {
  Entry entry;
  for (WireReader reader(message); !reader.AtEnd();) {
    const FieldKey key = reader.ReadKey();
    switch (key.number) {
      case kIdField: entry.id = reader.ReadInt(key.type); break;
      // Records are collected, not replaced, while a repeated id overwrites the one before.
      case kRecordField: entry.records.push_back(reader.ReadBytes(key.type)); break;
      default: reader.Skip(key);
    }
  }
  if (entry.records.empty()) throw DamagedTable(fmt::format("Row {} has no record", entry.id));
  return entry;
}

ColumnSet TavloDataSerializer::ReadRecord(const Entry& entry, std::span<const Column> columns) {
  ColumnSet blankTexts;
  try {
    // Several records merge in order: a later number or text replaces the earlier one, and list
    // elements are appended.
    for (const std::string_view message : entry.records) ReadColumns(message, columns, blankTexts);
  } catch (const DamagedTable& error) {
    throw DamagedTable(fmt::format("Row {}, {}", entry.id, error.what()));
  }
  return blankTexts;
}

void TavloDataSerializer::WriteEntry(WireWriter& file, int id, std::span<const Column> columns, ColumnSet blankTexts) {
  WireWriter record;
  for (const Column& column : columns) {
    const auto* text = std::get_if<std::string*>(&column.value);
    // An empty text is written only if it was marked as present, so reading and writing back keeps
    // the difference. Numbers are written even when 0.
    if (text && (*text)->empty() && !blankTexts.test(column.number)) continue;
    std::visit([&](const auto* value) { WriteValue(record, column.number, *value); }, column.value);
  }
  // Messages are built from the inside out, because each goes into the next as one finished block
  // of bytes.
  WireWriter entry;
  entry.Write(kIdField, id);
  entry.Write(kRecordField, record.Message());
  file.Write(kEntryField, entry.Message());
}

// `ReadEntries` does not compare ids, so a caller that needs them unique checks for itself and
// reports here.
void TavloDataSerializer::ThrowRepeatedId(int id) { throw DamagedTable(fmt::format("Row {} occurs twice", id)); }
