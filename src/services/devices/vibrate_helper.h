#pragma once

/// The player's vibration switch, and requests that respect it.
class VibrateHelper {
 public:
  static constexpr int kDefaultIntensity = 40;

  /// Unreached: the game never runs this.
  static bool IsVibrateOn() { return Get().m_isVibrateOn; }
  /// Holds across launches. Switching off stops a running vibration.
  static void SetVibrateOn(bool on);

  /// Vibrates for `seconds`. Without `force`, a running vibration gives way only to a longer one.
  static void SetVibrator(float seconds, bool force = true, int intensity = kDefaultIntensity);
  static void SetVibrator(float seconds, int intensity) { SetVibrator(seconds, true, intensity); }

  VibrateHelper();

 private:
  static VibrateHelper& Get();

  void ForgetLastVibration();

  bool m_isVibrateOn;
  float m_lastVibrateDuration = 0;
  /// Real time.
  float m_nextCanVibrateTime = 0;
};
