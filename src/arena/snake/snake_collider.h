#pragma once

#include "engine/scene/component.h"

class SnakeBase;
class SnakeBody;

/// Sits beside a head's trigger, and decides what kills the snake and who gets the kill.
class SnakeCollider final : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Handle<SnakeBase> snake;

 private:
  void Touch(const SnakeBody& part, bool isHead);
};
