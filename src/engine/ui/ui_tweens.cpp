/*
 * Builds tweens for UI values by pairing a getter and a setter of one part with an end value and a
 * duration. Each public function only picks the pair; TweenPart binds it to the part and passes it
 * to TweenProperty with the part's object.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace {

/// A part lives as long as its object, so the tween can hold a reference.
template <class Part, class Value>
Tween& TweenPart(Part& part, auto get, auto set, Value to, float duration) {
  // The lambdas copy the member pointers but refer to the part itself. `auto` cannot choose among
  // overloads, so a getter or setter passed in by bare name must have just one.
  return TweenProperty(
      part.Object(), to, duration, [&part, get] { return (part.*get)(); },
      [&part, set](Value value) { (part.*set)(value); });
}

}  // namespace

Tween& TweenColor(Graphic& graphic, Color to, float duration) {
  return TweenPart(graphic, &Graphic::GetColor, &Graphic::SetColor, to, duration);
}

Tween& TweenAlpha(Graphic& graphic, float to, float duration) {
  return TweenPart(graphic, &Graphic::Alpha, &Graphic::SetAlpha, to, duration);
}

Tween& TweenAlpha(CanvasGroup& group, float to, float duration) {
  return TweenPart(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, duration);
}

Tween& TweenValue(Slider& slider, float to, float duration) {
  return TweenPart(slider, &Slider::Value, &Slider::SetValue, to, duration);
}

Tween& TweenFillAmount(Image& image, float to, float duration) {
  return TweenPart(image, &Image::FillAmount, &Image::SetFillAmount, to, duration);
}

Tween& TweenSizeDelta(SceneObject& target, Vec2 to, float duration) {
  return TweenPart(target.Rect(), &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, to, duration);
}
