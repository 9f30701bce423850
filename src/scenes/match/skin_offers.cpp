/*
 * Builds two dialogs of one size that offer a skin: a trial for a limited time, and a skin to
 * unlock by filling a score bar. Both take their stage and their pair of buttons from the same
 * helpers, and hand the parts to their own popup class.
 */
#include "framework/game_consts.h"
#include "home/offers/ui_level_ad_skin_popup.h"
#include "scenes/screens.h"
#include "scenes/theme/game_widgets.h"
#include "scenes/theme/theme.h"
#include "shop/closet/ui_try_ad_skin_popup.h"

using namespace theme;

namespace {

constexpr Vec2 kOfferSize{1100, 820};

/// The skin on offer, swaying in a spotlight across the top of the dialog.
SnakeIdle& BuildStage(SceneObject& body, float height) {
  return SkinPreview(Showcase(body, "Stage", TopBand(0, height)), "Skin", Fill(Insets::Sides(50, 30)));
}

Handle<Button> DeclineButton(SceneObject& actions, std::string text) {
  return TextButton(actions, "Decline", std::move(text), Hue::Blue, Sized({360, kButtonSize.y}));
}

Handle<Button> AcceptButton(SceneObject& actions, std::string text) {
  const ButtonParts video = VideoButton(actions, "Video", std::move(text), Sized({480, kButtonSize.y}));
  Pulse(video.Object(), 0.025F);
  return video;
}

}  // namespace

void BuildSkinTrial(GameUI& ui) {
  auto dialog = Dialog(ui.popups, "SkinTrial", "TRY THIS SKIN", {.size = kOfferSize});
  auto& popup = ui.AddPanel<UITryADSkinPopup>(dialog.root);
  // It comes between two matches, and the last one's coins, kills and ranking are over.
  ui.HideHudWhileShown(dialog.root);
  popup.snakeIdle = BuildStage(dialog.body, 420);
  // The division by 60 turns seconds into the minutes shown: 600 would read as 10 minutes.
  Label(dialog.body, "Hint", fmt::format("Wear it free for {} minutes!", GameConsts::TrySkin_During / 60),
        Caption(kNormal), BottomBand(4, 70));
  popup.btnClose = dialog.close;
  popup.btnCancel = DeclineButton(dialog.actions, "Later");
  popup.btnADS = AcceptButton(dialog.actions, "Try it on");
}

void BuildSkinByScore(GameUI& ui) {
  auto dialog = Dialog(ui.popups, "SkinByScore", "NEW SKIN", {.size = kOfferSize});
  auto& popup = ui.AddPanel<UILevelADSkinPopup>(dialog.root);
  popup.snake = BuildStage(dialog.body, 400);
  // Both anchors lie on the bottom edge, so the insets alone give the bar its height, from 10 up
  // to 86. The 100 on the left makes room for the icon, 96 wide and set 104 to the left of the
  // bar.
  popup.slider =
      Bar(dialog.body, "Progress", Hue::Green, Between(Anchor::kBottomLeft, Anchor::kBottomRight, {100, -86, 0, 10}));
  popup.processTxt = Label(popup.slider->Object(), "Percent", "", Outlined(kLarge));
  Picture(popup.slider->Object(), "Icon", "Icons/score", At(Anchor::kLeft, {-104, 0}, Vec2(96)));
  popup.closeBtn = dialog.close;
  popup.buttons = dialog.actions;
  popup.cancelBtn = DeclineButton(dialog.actions, "Give up");
  popup.watchBtn = AcceptButton(dialog.actions, "Claim");
  // It hangs from the frame, in a band as tall as the buttons, and not in their row, so that
  // hiding the row through `buttons` leaves it in view.
  popup.notYet = Label(dialog.frame, "Hint", "Every point you score fills the bar.\nFill it to unlock this skin!",
                       Caption(kNormal), BottomBand(60, kButtonSize.y, 56))
                     .Object();
}
