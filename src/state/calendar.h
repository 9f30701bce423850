#pragma once

#include "engine/core/date_time.h"

/// Whether a day that turns at `turn`, a moment of today, has turned since `stamp`.
bool HasDayTurned(DateTime stamp, DateTime turn);

/// True once a local day: sets `stamp` to now if it was never set or midnight has passed since.
bool StampNewDay(DateTime& stamp);

/// The local midnights since `stamp`; negative when the clock has been set back before its day.
int MidnightsSince(DateTime stamp);
