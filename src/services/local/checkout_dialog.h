#pragma once

#include "engine/scene/component.h"

class Button;
class Text;

/// The dialog that stands in for the platform's payment sheet. It belongs on an object that stays active, with `m_root`
/// on a modal canvas.
class CheckoutDialog final : public Component {
 public:
  Handle<SceneObject> m_root;
  Handle<Text> m_nameText;
  Handle<Text> m_priceText;
  Handle<Button> m_confirmBtn;
  Handle<Button> m_cancelBtn;

  void Awake() override;

 private:
  void Refresh();
};
