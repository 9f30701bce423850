#include "ui/panel/build_part.h"

#include <fmt/format.h>

#include "engine/core/log.h"

bool BuildPart(SceneObject& parent, std::string_view part, const Action& build) {
  const int before = parent.ChildCount();
  if (RunUnlessMissing(fmt::format("building {}", part), build)) return true;
  // Hidden as well, since destruction waits for the end of the frame and none of it may wake before then.
  for (int i = before; i < parent.ChildCount(); ++i) {
    parent.Child(i).SetActive(false);
    parent.Child(i).Destroy();
  }
  return false;
}
