#pragma once

/// What the save driver tells the services as the app comes and goes. The services fill it with
/// `App::Install<LifecycleReports>`; until then nobody is told.
class LifecycleReports {
 public:
  virtual ~LifecycleReports() = default;

  virtual void AppOpen() {}
  virtual void AppExit() {}
  virtual void ClearNotifications() {}
};
