#pragma once

#include "engine/core/color.h"
#include "engine/tween/tweens.h"

class CanvasGroup;
class Graphic;
class Image;
class Slider;

// The target of each is the component's object.

Tween& TweenColor(Graphic& graphic, Color to, float duration);
Tween& TweenAlpha(Graphic& graphic, float to, float duration);
Tween& TweenAlpha(CanvasGroup& group, float to, float duration);
Tween& TweenValue(Slider& slider, float to, float duration);
Tween& TweenFillAmount(Image& image, float to, float duration);
Tween& TweenSizeDelta(SceneObject& target, Vec2 to, float duration);
