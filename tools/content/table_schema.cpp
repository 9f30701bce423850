// Prints the Protocol Buffers schema of the table files, derived from the records' column lists.
// The build gives it to protoc to encode content/tables.

#include <array>
#include <iostream>
#include <span>

#include "data/all_tables.h"
#include "data/codec/column.h"

namespace {

/// In the order of the alternatives of `Column::value`.
constexpr std::array kFieldTypes = {"optional int32", "optional float", "optional string",
                                    "repeated int32", "repeated float", "repeated string"};
static_assert(kFieldTypes.size() == std::variant_size_v<decltype(Column::value)>);

void PrintTable(std::string_view table, std::span<const Column> columns) {
  std::cout << "\nmessage " << table << "_DATA {\n";
  int number = 1;
  for (const Column& column : columns) {
    for (; number < column.number; ++number) std::cout << "  reserved " << number << ";\n";
    std::cout << "  " << kFieldTypes[column.value.index()] << ' ' << column.name << " = " << column.number << ";\n";
    ++number;
  }
  // Not a map<>, which would lose the order of the rows.
  std::cout << "}\nmessage " << table << " {\n"
            << "  message Entry { optional int32 key = 1; optional " << table << "_DATA value = 2; }\n"
            << "  repeated Entry row = 1;\n}\n";
}

}  // namespace

int main() {
  std::cout << "// Generated from the records in src/data.\n"
            << "syntax = \"proto2\";\n";  // proto3 would pack the lists.
  const auto print = [](auto record) { PrintTable(record.kTable, ColumnsOf(record)); };
  LoadedTables::ForEach(print);
  UnloadedTables::ForEach(print);
  return std::cout.flush() ? 0 : 1;
}
