#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/template.h"

constexpr Vec2 kKillFeedRowSize{500, 54};

/// One line of the ranking mode's kill feed, for the pool "StruckDownRank".
Template KillFeedRowTemplate();
