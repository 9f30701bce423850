#pragma once

#include "data/table.h"

/// The ids from `firstId` along NEXT_ID, for as long as there is a row. A chain that loops is walked once.
template <class Record>
List<int> RowChain(const Table<Record>& table, int firstId) {
  List<int> ids;
  for (const Record* row = table.Find(firstId); row && !ids.Contains(row->ID); row = table.Find(row->NEXT_ID)) {
    ids.push_back(row->ID);
  }
  return ids;
}
