#pragma once

#include "engine/scene/component.h"

/// Starts the game from the first scene: keeps the root object across loads and asks for the current level.
class SetupGame final : public Component {
 public:
  static constexpr const char* m_gameObjName = "_AppObject";

  void Start() override;
};
