#pragma once

#include "engine/core/date_time.h"

/// The wall clock and its time zone.
class Clock {
 public:
  virtual ~Clock() = default;

  virtual DateTime UtcNow() const = 0;
  /// How far the local clocks are ahead of UTC at the moment `utc`.
  virtual TimeSpan ZoneOffset(DateTime utc) const = 0;
  /// Told of the real time that each frame took. A real clock has no use for it.
  virtual void OnFrame(double /*seconds*/) {}
};

/// A clock that moves only with the frames, or when it is told to.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(DateTime localStart, TimeSpan zoneOffset = {})
      : m_utc(DateTime(localStart.Ticks(), DateTimeKind::Utc) - zoneOffset), m_zoneOffset(zoneOffset) {}
  /// In the zone of `zones`, summer time and all; `zones` must outlive it. The offset is looked up twice, since the
  /// one at the start depends on the moment that the start is.
  VirtualClock(DateTime localStart, const Clock& zones) : VirtualClock(localStart) {
    m_utc = m_utc - zones.ZoneOffset(m_utc - zones.ZoneOffset(m_utc));
    m_zones = &zones;
  }

  DateTime UtcNow() const override { return m_utc; }
  TimeSpan ZoneOffset(DateTime utc) const override { return m_zones ? m_zones->ZoneOffset(utc) : m_zoneOffset; }
  void OnFrame(double seconds) override { Move(seconds); }
  void Move(double seconds) { m_utc = m_utc.AddSeconds(seconds); }

 private:
  DateTime m_utc;
  TimeSpan m_zoneOffset;
  const Clock* m_zones = nullptr;
};
