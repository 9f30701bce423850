#pragma once

#include "engine/scene/template.h"

/// These carry a `UIShopSnakeSkinItem` and a `UIMapItem`.
Template SkinCellTemplate();
Template FloorCellTemplate();
