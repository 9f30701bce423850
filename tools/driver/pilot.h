#pragma once

#include <optional>
#include <vector>

#include "driver/arena_view.h"
#include "engine/core/geometry.h"

/// What a player knows of the arena: what is in view, the walls, and the zone from the minimap. In world units.
struct Outlook {
  /// A part of another snake.
  struct Hazard {
    Disc disc;
    Vec2 velocity{0};
  };
  struct Treat {
    Vec2 position{0};
    float worth = 1;
  };

  Disc head;
  float heading = 0;
  float speed = 0;
  Bounds walls;
  std::vector<Hazard> hazards;
  std::vector<Treat> treats;
  /// The zone that must not be left, and the circle that it will shrink to.
  std::optional<Disc> zone;
  std::optional<Disc> nextZone;
};

/// The heading, in degrees, that best trades the nearest good meal against the dangers of the next moment.
float ChooseHeading(const Outlook& outlook);
