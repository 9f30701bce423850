#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/list.h"

/// One column of one record: its field number in the file, and where its value lives.
struct Column {
  int number = 0;
  std::string_view name;
  std::variant<int*, float*, std::string*, List<int>*, List<float>*, List<std::string>*> value;
};

/// The columns of `record`, in declared order. They point into it.
template <class Record>
std::vector<Column> ColumnsOf(Record& record) {
  std::vector<Column> columns;
  auto collect = [&](int number, std::string_view name, auto& value) { columns.push_back({number, name, &value}); };
  record.Columns(collect);
  return columns;
}
