/*
 * Lays out the dialog for a match whose time has run out, with an icon and a count side by side on
 * a card, and gives the panel component the count's text, the close button and the video button
 * that continues.
 */
#include "home/match/ui_time_up.h"
#include "scenes/game_ui.h"
#include "scenes/screens.h"
#include "scenes/theme/theme.h"

using namespace theme;

void BuildTimeUp(GameUI& ui) {
  auto dialog = Dialog(ui.popups, "TimeUp", "TIME'S UP", {.size = {900, 700}});
  SceneObject& card = Card(dialog.body, "Clock", TopBand(10, 280));
  Wiggle(Picture(card, "Icon", "Icons/mode_time", Centered({-150, 0}, {240, 240})).Object());
  Label(dialog.body, "Hint", "Get a fresh clock and keep your snake!", Caption(kNormal), BottomBand(14, 64));

  auto& panel = ui.AddPanel<UITimeUp>(dialog.root);
  panel.m_countDownText = Label(card, "Count", "", Golden(kHuge * 1.4F), Centered({150, 0}, {240, 240}));
  panel.m_closeBtn = dialog.close;
  panel.m_adBtn = VideoButton(dialog.actions, "Continue", "Keep playing", Sized({520, kButtonSize.y}));
}
