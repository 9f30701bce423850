#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

/// Reports the presses and clicks that reach its object, so that whatever is open can fold away.
class UIEmptyMaskEvent final : public Component, public PointerHandler {
 public:
  UIEmptyMaskEvent() : PointerHandler(kPress | kClick) {}

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
};

/// Hands a click on its object to the topmost object beneath that takes clicks.
class UIRayCastPass final : public Component, public PointerHandler {
 public:
  UIRayCastPass() : PointerHandler(kClick) {}

  void OnPointerClick(const PointerEvent& event) override;

 private:
  bool m_hasPassedEvent = false;
};
