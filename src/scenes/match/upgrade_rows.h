#pragma once

#include "engine/scene/rect_transform.h"
#include "ui/upgrade/ui_prop_upgrade.h"

/// The five boosts' rows as a column of cards, for a cream panel. `place` is at least 640 x 660; rows wider than 1100
/// also say what their boost does. `panel` reports the videos, and registers `UIPropUpgradeItem::VideoPlacements()`.
UpgradeRows BuildUpgradeRows(SceneObject& parent, const Place& place, UIBasePanel& panel);
