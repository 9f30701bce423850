#include "home/profile/ui_game_setting.h"
#include "scenes/hub/hub_parts.h"
#include "scenes/theme/theme.h"

using namespace theme;

namespace {

void BuildSwitch(SceneObject& strip, std::string name, std::string_view art, Handle<Button>& button,
                 Handle<Image>& offMark) {
  button = RoundButton(strip, std::move(name), art, Hue::Blue, Sized(kIconButtonSize));
  offMark = Picture(button->Object(), "Off", "Icons/off_mark");
}

}  // namespace

// On the home page, since a root that stayed active among the popups would count as an open panel.
void BuildSettings(GameUI& ui) {
  const Place besideCoins = At(Anchor::kTopRight, {-kMargin - kCounterSize.x - 40, -kMargin}, {392, 120});
  SceneObject& strip = Row(ui.homePage, "Settings", besideCoins, 16);
  auto& settings = ui.AddHost<UIGameSetting>();
  settings.m_uiRoot = strip;
  BuildSwitch(strip, "Music", "Icons/music", settings.m_musicBtn, settings.m_musicLine);
  BuildSwitch(strip, "Sound", "Icons/sound", settings.m_soundBtn, settings.m_soundLine);
  BuildSwitch(strip, "Vibration", "Icons/vibration", settings.m_vibrationBtn, settings.m_vibrationLine);
}
