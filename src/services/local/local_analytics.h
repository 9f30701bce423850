#pragma once

/// Fills every analytics service with a stand-in that writes to the `ReportLog`. Keys and app ids are not kept.
void InstallLocalAnalytics();
