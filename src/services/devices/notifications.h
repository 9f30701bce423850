#pragma once

#include "framework/singleton/mono_singleton.h"
#include "services/devices/notification_center.h"

/// Sets up the game's notification channel. Without a `NotificationCenter` on its object it does nothing.
class Notifications final : public TL::MonoSingleton<Notifications> {
 public:
  static constexpr auto Channel_1 = "Channel1";

  /// Removes every scheduled and shown notification.
  void Clear();
  /// An empty `channelId` means the game's channel.
  /// Unreached: the game never runs this.
  void SendNotification(std::string title, std::string body, DateTime deliveryTime, bool reschedule = false,
                        std::string channelId = {}, std::optional<int> badgeNumber = {}, std::string smallIcon = {},
                        std::string largeIcon = {});
  static void QueueEvent(std::string_view eventText);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  Task AnnounceDelivery(int id);

  Handle<NotificationCenter> manager;
};
