#pragma once

#include <optional>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

/// The options of content/ATTSettings.ini.
struct ATTSettings {
  static constexpr std::string_view TrackingDescription =
      "Your data may be used by our team and our partners for personalized advertising and analytics purposes.";

  bool registerForAttribution = false;
  bool enableATT = false;
  bool firebaseEvents = false;
  bool facebookFlag = false;
};

namespace ATT {

/// The set-up for the permission to track. This platform has no such permission, so it only reads its settings.
class ATTHelper {
 public:
  /// Reads the settings afresh. When they are missing, it logs an error and stops.
  static void Start();
  /// What the last start read.
  /// Unreached: the game never runs this.
  static const std::optional<ATTSettings>& GetSettings();

  /// Unreached: the game never runs this.
  static void RegisterAttribution() {}
  /// Unreached: the game never runs this.
  static void AskForPermission() {}
  /// Unreached: the game never runs this.
  static void CheckFacebook() {}
  /// Unreached: the game never runs this.
  static void SetFacebookState(bool /*state*/) {}

 private:
  std::optional<ATTSettings> m_settings;
};

/// Runs the set-up from a scene.
/// Unreached: the game never runs this.
class ATTInit final : public Component {
 public:
  void Awake() override { ATTHelper::Start(); }
};

/// The system's own alert, which this platform lacks: no handler is ever kept or called.
/// Unreached: the game never runs this.
class iOSNativePopup {
 public:
  static void ShowAlert(std::string_view title, std::string_view message, std::string_view button,
                        const Action& completeHandler);
  static void AlertCompleted() {}
};

}  // namespace ATT
