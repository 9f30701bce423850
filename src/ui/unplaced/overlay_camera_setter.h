#pragma once

#include "engine/scene/component.h"

/// Stacks the camera on its object over the main camera.
class OverlayCameraSetter final : public Component {
 public:
  void Start() override;
};
