#pragma once

#include "ui/panel/controls.h"

/// A button that spends one `itemId` from the bag on the boost `boostId`.
struct BoostButton {
  int itemId = 0;
  int boostId = 0;
  Handle<Button> button;
  /// What is tinted by whether any is left.
  List<Handle<Image>> images;
  Handle<Text> countText;
};

/// The boost buttons of a match. They are off while the player's snake is dead and once the match is over.
class UIPropHud final : public Component {
 public:
  List<BoostButton> m_buttons;
  Color m_normal;
  Color m_disable;

  void Start() override;
  void Update() override;

 private:
  void Refresh();
  void Use(int itemId, int boostId);
};
