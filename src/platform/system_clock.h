#pragma once

#include "engine/core/clock.h"

/// The machine's own wall clock and time zone.
class SystemClock final : public Clock {
 public:
  DateTime UtcNow() const override;
  TimeSpan ZoneOffset(DateTime utc) const override;
};
