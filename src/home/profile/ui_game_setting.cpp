/*
 * Ties three switches to flags in the saved record. A tap flips its flag, applies the settings to
 * sound and vibration and redraws the marks; the start applies them once, so that saved choices
 * take effect.
 */
#include "home/profile/ui_game_setting.h"

#include "services/devices/vibrate_helper.h"
#include "state/obj_player.h"

namespace {

/// The music stays behind the effects.
constexpr float kMusicVolume = 0.5F;

}  // namespace

void UIGameSetting::Start() {
  ObjPlayer& record = GameSaver::Record();
  Listen(EEventType::Logic_Refresh_UIGameSetting, this, &UIGameSetting::Refresh);
  WireSwitch(m_musicBtn, record.audioSetting.isBackgroundMute);
  WireSwitch(m_soundBtn, record.audioSetting.isEffectMute);
  WireSwitch(m_vibrationBtn, record.isVibrate);
  Show();
  record.audioSetting.backgroundVolume = kMusicVolume;
  Apply();
}

// The handler keeps a reference to `setting`, so the flag has to live as long as the button can be
// tapped.
void UIGameSetting::WireSwitch(const Handle<Button>& button, bool& setting) {
  const auto flip = [this, &setting] {
    setting = !setting;
    Apply();
  };
  OnTap(button, this, flip, kSoftTapSound);
}

void UIGameSetting::Apply() {
  AudioManagerLocator::Instance()->ApplySetting();
  VibrateHelper::SetVibrateOn(GameSaver::Record().isVibrate);
  Refresh();
}

void UIGameSetting::Refresh() {
  const ObjPlayer& record = GameSaver::Record();
  m_musicLine->SetEnabled(record.audioSetting.isBackgroundMute);
  m_soundLine->SetEnabled(record.audioSetting.isEffectMute);
  // Negated because this flag means on, while the other two mean muted.
  m_vibrationLine->SetEnabled(!record.isVibrate);
}
