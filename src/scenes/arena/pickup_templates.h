/*
 * Offers the recipes from which the object pool makes the arena's food, boosts and coins.
 */
#pragma once

#include "engine/scene/template.h"

namespace arena {

Template FoodTemplate();
Template BoostTemplate();
Template CoinTemplate();

}  // namespace arena
