#pragma once

// Judging what leaving out one row cost a record, against the same launches with every row.

#include <map>
#include <set>
#include <string>

#include "rows/rows.h"
#include "rows/visit.h"

/// Every launch of one record with one set of tables.
struct Trial {
  Visit visit;
  /// By the screen's name.
  std::map<std::string, Acting> actings;
  /// For a trial without the row, the same presses on each screen with every row, so that a press that the row's
  /// absence left out changes none that come after it.
  std::map<std::string, Acting> baselines;
  Kept kept;
  /// For a trial with every row on a new record, the same relaunch from the record that got to the level, which a
  /// row read on the way there begins from.
  Kept keptFromLevel;
};

/// The screens of `visit` that read the row: those that show otherwise than with every row, or show its id.
List<std::string> FindReadingScreens(const Row& row, const Visit& visit, const Visit& whole);
/// The screens whose controls a baseline presses: every one that a hub entry opens.
List<std::string> ListActedScreens(const Visit& whole);

/// What leaving out one row cost on one record: the kinds of fault, and what was seen.
struct Verdict {
  std::set<std::string> kinds;
  List<std::string> details;

  void Add(const std::string& kind, std::string detail) {
    kinds.insert(kind);
    details.push_back(std::move(detail));
  }
};

Verdict Judge(const Row& row, const Trial& trial, const Trial& whole);
