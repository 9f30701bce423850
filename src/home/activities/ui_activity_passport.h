#pragma once

#include "ui/panel/ui_base_panel.h"

/// Shows what the race's two passes hold, and sells those that the player does not own.
class UIActivityPassport final : public UIBasePanel {
 public:
  /// One line of a pass's contents.
  struct Slot {
    Handle<Text> desc;
    Handle<Image> icon;
    Handle<Text> num;
    Handle<SceneObject> tick;
  };

  struct Offer {
    Handle<SceneObject> card;
    /// One for each pair of the pack's REWARD_ITEMS.
    List<Slot> slots;
    Handle<Button> buy;
    Handle<SceneObject> owned;
  };

  Handle<Button> Close;
  Handle<Text> activityScoreNum;
  Offer gold;
  Offer silver;

  void Refresh();

  void Start() override;

 private:
  void OnShowed(const IEvent& evt) override;
};
