#pragma once

#include <algorithm>

#include "data/table.h"

/// The ids of a chain's steps differ only in their last two digits, numbered in a run: 8030101, 8030102, and so on.
constexpr int kChainRunSpan = 100;

/// The row of a chain's step `id`, or, having told that it is missing, the next step there is: the nearest row above it
/// in the same run of ids, as a growth chain passes over a missing step. Null when the run has none above it.
template <class Record>
const Record* StepOrNext(const Table<Record>& table, int id) {
  const Record* row = table.FindOrNextAbove(id);
  return row && row->ID / kChainRunSpan == id / kChainRunSpan ? row : nullptr;
}

/// The id of a chain's first step: the table's first row, or the first id of that row's run when that is lower, as it
/// is when the first step has lost its row, so that the step keeps its place in the record.
template <class Record>
int FirstStepOfTable(const Table<Record>& table) {
  const int first = table.Keys().front();
  return std::min(first, first / kChainRunSpan * kChainRunSpan + 1);
}

/// The step that follows `row` along NEXT_ID, passing over a missing one as `StepOrNext` does. Null after the last.
template <class Record>
const Record* StepAfter(const Table<Record>& table, const Record& row) {
  return row.NEXT_ID > 0 ? StepOrNext(table, row.NEXT_ID) : nullptr;
}

/// The ids that a run of the table's ids passes over: 8053007 between 8053006 and 8053008. A row that has lost its
/// place there is known by it, even to a part that never saw the row.
template <class Record>
List<int> GapsInRuns(const Table<Record>& table) {
  List<int> keys = table.Keys();
  std::sort(keys.begin(), keys.end());
  List<int> gaps;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (keys[i] / kChainRunSpan != keys[i - 1] / kChainRunSpan) continue;
    for (int id = keys[i - 1] + 1; id < keys[i]; ++id) gaps.push_back(id);
  }
  return gaps;
}

/// The ids from `firstId` along NEXT_ID to the last step, passing over the missing ones. A chain that loops is walked
/// once.
template <class Record>
List<int> RowChain(const Table<Record>& table, int firstId) {
  List<int> ids;
  for (const Record* row = StepOrNext(table, firstId); row && !ids.Contains(row->ID); row = StepAfter(table, *row)) {
    ids.push_back(row->ID);
  }
  return ids;
}
