#pragma once

#include "engine/core/color.h"
#include "engine/tween/tweens.h"

class CanvasGroup;
class Graphic;
class Image;
class Slider;

// The target of each is the component's object.

/// Unreached: the game never runs this.
Tween& TweenColor(Graphic& graphic, Color to, float duration);
Tween& TweenAlpha(Graphic& graphic, float to, float duration);
Tween& TweenAlpha(CanvasGroup& group, float to, float duration);
Tween& TweenValue(Slider& slider, float to, float duration);
/// Unreached: the game never runs this.
Tween& TweenFillAmount(Image& image, float to, float duration);
/// Unreached: the game never runs this.
Tween& TweenSizeDelta(SceneObject& target, Vec2 to, float duration);
