#pragma once

#include "engine/core/list.h"
#include "engine/scene/task.h"
#include "services/devices/device_services.h"
#include "services/devices/notification_center.h"

/// Reports whatever it is told to. The game needs no connection, so it starts online.
class LocalNetworkProbe final : public NetworkProbe {
 public:
  Reachability reachability = Reachability::ViaLocalAreaNetwork;

  Reachability Current() const override { return reachability; }
};

/// Notes what a motor would do.
class LocalHaptics final : public Haptics {
 public:
  int vibrations = 0;
  int cancellations = 0;
  int lastMilliseconds = 0;
  int lastIntensity = 0;

  void Vibrate(int milliseconds, int intensity) override {
    ++vibrations;
    lastMilliseconds = milliseconds;
    lastIntensity = intensity;
  }
  void Cancel() override { ++cancellations; }
};

/// Notes what is scheduled, and shows nothing.
class LocalNotificationCenter final : public NotificationCenter {
 public:
  List<NotificationChannel> channels;
  List<Notification> scheduled;

  Task Initialize(NotificationChannel channel) override {
    co_await NextFrame();
    channels.push_back(std::move(channel));
  }
  bool IsInitialized() const override { return !channels.empty(); }
  std::optional<Notification> Create() override { return Notification{++m_lastId}; }
  void Schedule(const Notification& notification, bool /*reschedule*/) override { scheduled.push_back(notification); }
  void CancelAll() override { scheduled.clear(); }

 private:
  int m_lastId = 0;
};
