#pragma once

#include <fmt/format.h>

#include <string>

#include "engine/core/color.h"

class SceneObject;

namespace TL::RenderHelper {

/// "#ff7f00"; the opacity is left out.
/// Unreached: the game never runs this.
inline std::string ToHexColor(const Color& color) {
  const auto byte = [](float channel) { return static_cast<int>(channel * 255); };
  return fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

/// There is no editor, so there is nothing to reset.
/// Unreached: the game never runs this.
inline void ResetShaderInEditor(SceneObject& /*object*/) {}

}  // namespace TL::RenderHelper
