#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/template.h"

/// The least size of a floor's cell; it may be made wider.
constexpr Vec2 kFloorCellSize{570, 332};

/// These carry a `UIShopSnakeSkinItem` and a `UIMapItem`.
Template SkinCellTemplate();
Template FloorCellTemplate();
