/*
 * Turns vibration requests into calls on the `Haptics` service, subject to the player's stored
 * switch. One instance, held by `App`, remembers the length and end time of the last vibration,
 * which decide whether a new request may interrupt it.
 */
#include "services/devices/vibrate_helper.h"

#include "engine/app/settings.h"
#include "engine/app/time.h"
#include "engine/core/number_text.h"
#include "services/devices/device_services.h"

namespace {

constexpr auto kPreference = "Vibrate";

}  // namespace

VibrateHelper::VibrateHelper() : m_isVibrateOn(Preferences::GetInt(kPreference, 1) == 1) {}

VibrateHelper& VibrateHelper::Get() { return App::Get<VibrateHelper>(); }

void VibrateHelper::SetVibrateOn(bool on) {
  Get().m_isVibrateOn = on;
  Preferences::SetInt(kPreference, on ? 1 : 0);
  if (on) {
    Log::Info("[DovelSDK][Vibrate] 开启震动");
    Get().ForgetLastVibration();
  } else {
    Log::Info("[DovelSDK][Vibrate] 关闭震动");
    App::Get<Haptics>().Cancel();
  }
}

void VibrateHelper::SetVibrator(float seconds, bool force, int intensity) {
  VibrateHelper& self = Get();
  if (!self.m_isVibrateOn) return;
  if (force) self.ForgetLastVibration();

  const auto now = static_cast<float>(Time::RealTime());
  // Without `force`, 0.1 s into a vibration of 0.5 s, a request for 0.2 s is dropped and one for
  // 0.6 s replaces it. With `force` the end time is already 0, so either passes.
  if (now < self.m_nextCanVibrateTime && seconds <= self.m_lastVibrateDuration) {
    Log::Info("[DovelSDK][Vibrate] 上次震动未结束");
    return;
  }
  const int milliseconds = RoundToInt(seconds * 1000);
  if (milliseconds < 1) return;

  App::Get<Haptics>().Vibrate(milliseconds, intensity);
  self.m_lastVibrateDuration = seconds;
  self.m_nextCanVibrateTime = now + seconds;
}

void VibrateHelper::ForgetLastVibration() {
  m_lastVibrateDuration = 0;
  m_nextCanVibrateTime = 0;
}
