#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "data/codec/tavlo_data_serializer.h"

/// Loads table files from the resources "Data/<table>". The game goes through the `DICT_` holders instead.
class DataLoader {
 public:
  /// None when the file is missing, which is silent, or damaged, which logs one error.
  template <class Record>
  static std::optional<Table<Record>> Load() {
    std::optional<Table<Record>> table;
    Decode(Record::kTable, [&](std::string_view file) { table = TavloDataSerializer::Deserialize<Record>(file); });
    return table;
  }

 private:
  static void Decode(std::string_view table, const std::function<void(std::string_view file)>& decode);
};
