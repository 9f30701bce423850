/*
 * Keeps a bounded queue in one app-wide log: adding to a full one drops the oldest report, and
 * taking empties it.
 */
#include "services/local/report_log.h"

#include "engine/app/app.h"

void ReportLog::Add(SentReport report) {
  auto& reports = App::Get<ReportLog>().m_reports;
  if (reports.size() == kCapacity) reports.pop_front();
  reports.push_back(std::move(report));
}

List<SentReport> ReportLog::Take() {
  auto reports = std::exchange(App::Get<ReportLog>().m_reports, {});
  return List<SentReport>(std::make_move_iterator(reports.begin()), std::make_move_iterator(reports.end()));
}
