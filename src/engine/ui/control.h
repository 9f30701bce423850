#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

enum class Orientation { Horizontal, Vertical };

/// Something the player operates; one to an object. It is hit over its own rectangle, and near it when that is smaller
/// than a fingertip. A disabled control is not hit at all.
class Control : public Component, public PointerHandler {
 public:
  static constexpr float kMinTouchSize = 120;

  /// When off, everything on and below it is drawn grey, and it does not respond but still blocks.
  bool IsInteractable() const { return m_interactable; }
  void SetInteractable(bool interactable) { m_interactable = interactable; }
  /// Whether it is running and interactable, as are the controls and groups above it.
  bool Responds() const;
  /// False for a control that only shows a value.
  bool TakesHits() const { return IsRunning() && Handles(Kind(kPress | kClick | kDrag)); }

  /// The size at which it is drawn, around its centre. The object's scale and the hit area stay as they are.
  virtual float DrawScale() const { return 1; }

  // For the control that has the keyboard: see `EventSystem::SetFocus`.
  virtual void OnKey(Key /*key*/) {}
  virtual void OnText(std::string_view /*text*/) {}
  virtual void OnFocusLost() {}

  /// Gives up the fingers that hold it, and the keyboard. An override calls this one too.
  void OnDisable() override;

 protected:
  using PointerHandler::PointerHandler;

  /// A screen point as fractions of `object`'s rectangle, from its lower left corner.
  static Vec2 FractionOf(SceneObject& object, Vec2 point);

 private:
  bool m_interactable = true;
};
