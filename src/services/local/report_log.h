#pragma once

#include <deque>
#include <string>

#include "engine/core/list.h"
#include "services/analytics/custom_event_args.h"

/// What one analytics service was sent, in that service's own form.
struct SentReport {
  /// The class that sent it, such as "TDSDK"; "AdImpressions" for the ad adapter's own.
  std::string provider;
  std::string event;
  EventParameters params;

  bool operator==(const SentReport&) const = default;
};

/// Where the analytics stand-ins put their reports. Only the latest are kept, and none leaves the device.
class ReportLog {
 public:
  static constexpr size_t kCapacity = 8192;

  static void Add(SentReport report);
  /// The reports since the last call, oldest first.
  static List<SentReport> Take();

 private:
  std::deque<SentReport> m_reports;
};
