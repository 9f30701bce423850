/*
 * Builds the greeting with its logo, three hints and a start button, and gives UIWelcome the root
 * and the button. The dialog has no close button, so "Let's go!" is the one button on it.
 */
#include "home/profile/ui_welcome.h"
#include "scenes/hub/hub_parts.h"
#include "scenes/theme/theme.h"

using namespace theme;

namespace {

void BuildHint(SceneObject& row, std::string name, std::string_view art, std::string text) {
  SceneObject& card = Card(row, std::move(name), Sized({340, 310}));
  // The card already counts as a child, so the three hints get 0.08, 0.16 and 0.24.
  PopIn(card, 0.08F * static_cast<float>(row.ChildCount()));
  // Icon and text take 194 and 112 of the card's 310, which leaves 4 between them.
  Picture(card, "Icon", art, TopBand(18, 176));
  Label(card, "Text", std::move(text), Inked(kSmall).Wrapped(), BottomBand(16, 96, 20));
}

}  // namespace

// On the home page, so that it waits out the tutorial and the first match.
void BuildWelcome(GameUI& ui) {
  auto dialog = Dialog(ui.homePage, "Welcome", "WELCOME TO", {.size = {1200, 860}, .closable = false});
  Picture(dialog.body, "Logo", "Kit/logo", TopBand(0, 196));
  SceneObject& hints = Row(dialog.body, "Hints", BottomBand(14, 310));
  BuildHint(hints, "Modes", "Icons/mode_endless", "Play matches to level up");
  BuildHint(hints, "Features", "Icons/chest_gold_open", "Unlock modes and rewards");
  BuildHint(hints, "Skins", "Icons/feature_closet", "Spend coins on new skins");

  auto& welcome = ui.AddHost<UIWelcome>();
  welcome.m_uiRoot = dialog.root;
  welcome.m_btn = TextButton(dialog.actions, "Start", "Let's go!", Hue::Green, Sized(kWideButtonSize));
}
