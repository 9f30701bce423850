/*
 * Turns an image's settings into painter calls. `Draw` first leaves out what would show nothing,
 * then picks between a flat rectangle, a wedge, a plain sprite and a nine-sliced one. `FilledPart`
 * gives the straight fills as fractions, which `PartOf` maps onto the actual box.
 */
#include "engine/ui/image.h"

#include "engine/draw/painter.h"
#include "engine/draw/sprite.h"
#include "engine/scene/scene_object.h"

namespace {

// The smaller of the two ratios limits the size. A 100 by 50 shape in a 200 by 200 box has ratios
// 2 and 4, so it becomes 200 by 100.
Bounds LargestWithin(const Bounds& box, Vec2 shape) {
  const Vec2 scale = box.Size() / shape;
  return Bounds::Around(box.Center(), shape * std::min(scale.x, scale.y) * 0.5F);
}

Bounds PartOf(const Bounds& box, const Bounds& fractions) { return {box.At(fractions.min), box.At(fractions.max)}; }

}  // namespace

void Image::SetNativeSize() {
  if (m_sprite) Object().Rect().SetSize(m_sprite->Size());
}

Insets Image::Borders() const {
  if (!m_sprite) return {};
  const auto [left, top, right, bottom] = m_sprite->Border();
  return {left * m_borderScale, top * m_borderScale, right * m_borderScale, bottom * m_borderScale};
}

void Image::SetFillMethod(FillMethod method, bool reversed) {
  m_fillMethod = method;
  m_fillReversed = reversed;
}

// A reversed horizontal fill of 0.25 runs from 0.75 to 1 in x and keeps the full 0 to 1 in y.
Bounds Image::FilledPart() const {
  Bounds part{Vec2(0), Vec2(1)};
  if (m_fillMethod != FillMethod::Horizontal && m_fillMethod != FillMethod::Vertical) return part;
  const int axis = m_fillMethod == FillMethod::Horizontal ? 0 : 1;
  part.min[axis] = m_fillReversed ? 1 - m_fillAmount : 0;
  part.max[axis] = m_fillReversed ? 1 : m_fillAmount;
  return part;
}

bool Image::IsOpaqueCard() const {
  if (m_keepAspect || (m_fillMethod != FillMethod::None && m_fillAmount < 1)) return false;
  // A picture that is not sliced keeps its own outline, which seldom fills its rectangle.
  return m_sprite ? m_sprite->IsSliced() && m_sprite->IsSolidInTheMiddle() : m_solid;
}

void Image::Draw(Painter& painter, const GraphicContext& context) {
  const bool partial = m_fillMethod != FillMethod::None && m_fillAmount < 1;
  if (context.box.IsEmpty() || (partial && m_fillAmount == 0)) return;
  const Affine& toScreen = context.toScreen;
  const Color color = context.grey ? context.color.Greyed() : context.color;
  if (!m_sprite) {
    if (m_solid) painter.FillRect(PartOf(context.box, FilledPart()), toScreen, color);
    return;
  }

  const Sprite* sprite = context.grey ? m_sprite->Grey() : m_sprite;
  const Bounds box = m_keepAspect ? LargestWithin(context.box, sprite->Size()) : context.box;
  // The sweep starts at the top and a negative angle runs clockwise: 0.25 gives -90 degrees. A
  // full radial image takes the ordinary branches below.
  if (partial && m_fillMethod == FillMethod::Radial) {
    painter.DrawSpriteWedge(sprite, box, 90, m_fillAmount * (m_fillReversed ? 360.F : -360.F), toScreen, color);
  } else if (m_keepAspect || !sprite->IsSliced()) {
    painter.DrawSpritePart(sprite, box, FilledPart(), toScreen, color);
  } else {
    // Clipping, unlike a smaller box, keeps the borders in place while the fill grows.
    if (partial) painter.PushClip(toScreen.Enclose(PartOf(box, FilledPart())));
    painter.DrawSliced(sprite, box, toScreen, color, m_borderScale);
    if (partial) painter.PopClip();
  }
}

void RawImage::Draw(Painter& painter, const GraphicContext& context) {
  if (m_texture) painter.DrawTexture(*m_texture, context.box, context.toScreen, context.color);
}
