#pragma once

#include "ui/panel/ui_base_panel.h"

class SnakeIdle;
class UICommonItem;
class UILockButton;

/// The starter pack, on offer for three days. This only asks for it; the record grants it.
class UINewcomerPackage final : public UIBasePanel {
 public:
  Handle<UILockButton> giftPackBtn;
  /// The offer, with its buy button, and what takes its place in an open panel once it has ended.
  Handle<SceneObject> newcomerPackage;
  Handle<SceneObject> endedNote;
  Handle<SnakeIdle> snakeIdle;
  Handle<Text> giftSkinText;
  List<Handle<UICommonItem>> itemCells;
  Handle<Text> price;
  Handle<Text> originalPrice;
  Handle<Text> timeText;
  Handle<Button> buyBtn;
  Handle<Button> closeBtn;

  /// Shows the offer on a bare home page, once the sign-in has had its turn.
  /// Unreached: the game never runs this.
  void CheckShow();
  /// Unreached: the game never runs this.
  void OpenGiftPack() { Show(); }
  void HideGiftPack() { Hide(); }

  /// What a pack of that price is said to be worth: "$9.97" for "$2.99".
  static std::string OriginalPriceText(std::string_view priceText);
  /// "2 day 5:7", or "59 s" in the last minute.
  static std::string TimeLeftText(float seconds);

  void Start() override;
  void Update() override;

 private:
  void OnShowed(const IEvent& evt) override;
  void OnOfferOpened();
  void OnOfferEnded();
};
