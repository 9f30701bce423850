/*
 * Hides a part whose refresh lacks a row; success does not show it again.
 */
#include "ui/panel/refresh_part.h"

#include <fmt/format.h>

#include "engine/core/log.h"

bool RefreshPart(SceneObject& part, const Action& refresh) {
  if (RunUnlessMissing(fmt::format("refreshing {}", part.Path()), refresh)) return true;
  part.SetActive(false);
  return false;
}
