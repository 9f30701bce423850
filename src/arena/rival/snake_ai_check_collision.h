#pragma once

#include "engine/scene/component.h"

class SnakeAI;

/// The sensor ahead of a computer snake's head: it warns of walls and of other snakes, teammates included.
class SnakeAICheckCollision final : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;

  Handle<SnakeAI> m_snakeAI;
};
