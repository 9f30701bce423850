#pragma once

#include "engine/scene/template.h"

/// One line of the ranking mode's kill feed, for the pool "StruckDownRank".
Template KillFeedRowTemplate();
