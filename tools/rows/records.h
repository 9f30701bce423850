#pragma once

// The records that each launch of the sweep begins from.

#include <filesystem>

#include "engine/core/date_time.h"

enum class Kind { NewRecord, PlayedRecord };
constexpr Kind kKinds[] = {Kind::NewRecord, Kind::PlayedRecord};
inline std::string_view NameOf(Kind kind) { return kind == Kind::NewRecord ? "new" : "played"; }

struct Records {
  /// A record that has played every module once.
  std::filesystem::path played;
  /// The clock at the end of its play, at which each launch on it begins.
  DateTime playedEnd;
  /// A new record at the level, built with every row.
  std::filesystem::path newAtLevel;
};

/// Builds both records with every row under `folder`. Throws when a module cannot be played all the way, or when the
/// play logs a line, since every launch of the sweep would begin from a record that lacks it.
Records BuildRecords(const std::filesystem::path& folder);
