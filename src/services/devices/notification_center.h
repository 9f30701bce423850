#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
};

/// A message that the device shows at a later time.
struct Notification {
  int id = 0;
  std::string title;
  std::string body;
  DateTime deliveryTime;
  std::string group;
  std::optional<int> badgeNumber;
  std::string smallIcon;
  std::string largeIcon;
};

/// The device's local notifications, as a component of the services object.
class NotificationCenter : public Component {
 public:
  /// One was shown while the game was in front.
  Signal<const Notification&> delivered;
  /// One's time passed without it being shown.
  Signal<const Notification&> expired;

  virtual Task Initialize(NotificationChannel channel) = 0;
  virtual bool IsInitialized() const = 0;
  /// A blank notification with an id of its own; none when the device has no notifications.
  virtual std::optional<Notification> Create() = 0;
  /// With `reschedule`, it is scheduled again if the game returns to the front before it shows.
  virtual void Schedule(const Notification& notification, bool reschedule) = 0;
  /// Removes the scheduled ones and the shown ones.
  virtual void CancelAll() = 0;
};
