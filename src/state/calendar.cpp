#include "state/calendar.h"

bool HasDayTurned(DateTime stamp, DateTime turn) {
  // Until today's turn has passed, the one that counts is yesterday's.
  return DateTime::Now() > turn ? stamp < turn : stamp.AddDays(1) <= turn;
}

bool StampNewDay(DateTime& stamp) {
  if (!HasDayTurned(stamp, DateTime::Today())) return false;
  stamp = DateTime::Now();
  return true;
}

int MidnightsSince(DateTime stamp) { return (DateTime::Today() - stamp.Date()).Days(); }
