/*
 * Hands a table's bytes to the decoder, and stops any std::exception from the read or the decoding
 * at a log line.
 */
#include "data/data_loader.h"

#include "engine/app/resources.h"
#include "engine/core/log.h"

void DataLoader::Decode(std::string_view table, const std::function<void(std::string_view file)>& decode) {
  try {
    if (const auto file = Resources::ReadBytes(fmt::format("Data/{}", table))) decode(*file);
  } catch (const std::exception& error) {
    Log::Error("can not Deserialize file {} {}", table, Describe(error));
  }
}
