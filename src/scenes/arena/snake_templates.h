#pragma once

#include "engine/scene/template.h"

class SnakePlayer;

namespace arena {

Template SegmentTemplate();
Template RivalTemplate();
Template ScorePopupTemplate();

/// The player's snake, hidden until its first match. The caller gives it a joystick.
SnakePlayer& AddPlayerSnake(SceneObject& parent);

}  // namespace arena
