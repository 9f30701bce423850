/*
 * A template whose builder only asks the row for its rectangle.
 */
#include "scenes/match/kill_feed_row.h"

#include "engine/scene/scene_object.h"

Template KillFeedRowTemplate() {
  return {"KillFeedRow", [](SceneObject& row) { row.Rect(); }};
}
