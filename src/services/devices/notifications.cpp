/*
 * Connects the game to the `NotificationCenter` on its own object: `Awake` looks it up, `OnEnable`
 * subscribes to its signals and `Start` registers the default channel. The handle may stay empty,
 * so the methods that use it check it first. `QueueEvent` only writes to the log.
 */
#include "services/devices/notifications.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/task.h"

namespace {

constexpr auto kTag = "[DovelSDK] [Notifications]";

}  // namespace

void Notifications::Awake() { manager = Object().Find<NotificationCenter>(); }

void Notifications::OnEnable() {
  if (!manager) return;
  // Only the id goes into the task, which resumes a frame later, when the reference to `shown` may
  // no longer be valid.
  manager->delivered.Add(this, [this](const Notification& shown) { StartTask(AnnounceDelivery(shown.id)); });
  manager->expired.Add(this, [](const Notification& missed) {
    QueueEvent(fmt::format("{} Notification with title \"{}\" expired and was not displayed.", kTag, missed.title));
  });
}

void Notifications::OnDisable() {
  if (!manager) return;
  manager->delivered.Remove(this);
  manager->expired.Remove(this);
}

void Notifications::Start() {
  if (manager) StartTask(manager->Initialize({Channel_1, "Default Game Channel", "Generic notifications"}));
}

void Notifications::Clear() {
  // Initialization runs as a task, so a call made before it has finished cancels nothing.
  if (!manager || !manager->IsInitialized()) return;
  Log::Info("{} clear", kTag);
  manager->CancelAll();
}

void Notifications::SendNotification(std::string title, std::string body, DateTime deliveryTime, bool reschedule,
                                     std::string channelId, std::optional<int> badgeNumber, std::string smallIcon,
                                     std::string largeIcon) {
  const std::optional<Notification> blank = manager ? manager->Create() : std::nullopt;
  if (!blank) return;
  if (channelId.empty()) channelId = Channel_1;
  // Only the id of the blank is used; the other fields come from the arguments.
  manager->Schedule({blank->id, std::move(title), std::move(body), deliveryTime, std::move(channelId), badgeNumber,
                     std::move(smallIcon), std::move(largeIcon)},
                    reschedule);
  QueueEvent(fmt::format("Queued event with ID \"{}\" at time {}", blank->id, deliveryTime.ToIsoText()));
}

void Notifications::QueueEvent(std::string_view eventText) {
  Log::Info("{} Queueing event with text \"{}\"", kTag, eventText);
}

Task Notifications::AnnounceDelivery(int id) {
  co_await NextFrame();
  QueueEvent(fmt::format("{} Notification with ID \"{}\" shown in foreground.", kTag, id));
}
