/*
 * Fits the children of a row or column into its length, by scaling them or by setting their sizes.
 * Both fitters weigh the children's lengths, padding and gaps against the object's own length,
 * then have LineLayout or the children take on the result.
 */
#include "ui/unplaced/layout_fitters.h"

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/scene/scene_object.h"

namespace {

/// What the padding and the gaps between `count` children take of a line's length.
float Overhead(const LineLayout& layout, bool horizontal, int count) {
  const Insets& padding = layout.padding;
  // With paddings of 10 and 10, a spacing of 5 and 3 children, this is 20 + 2 * 5 = 30.
  return (horizontal ? padding.left + padding.right : padding.top + padding.bottom) +
         layout.spacing * static_cast<float>(count - 1);
}

float& Along(Vec2& size, bool horizontal) { return horizontal ? size.x : size.y; }

float LengthOf(SceneObject& object, bool horizontal) {
  Vec2 size = object.Rect().Size();
  return Along(size, horizontal);
}

}  // namespace

void LayoutGroupChildFitter::ApplyLayout() {
  if (m_minChildSize < 0) return;
  float total = 0;
  for (SceneObject* child : Object().Children()) {
    if (child->IsActiveInHierarchy()) total += LengthOf(*child, m_isHorizontal);
  }
  // Without active children of some length there is nothing to scale, and the division below would
  // be by 0.
  if (total == 0) return;

  auto& layout = Object().Get<LineLayout>();
  const float content = LengthOf(Object(), m_isHorizontal) - Overhead(layout, m_isHorizontal, Object().ChildCount());
  // Content 300 over total 400 gives 0.75. With a minimum of 0.5, content 100 gives 0.5 and the
  // children overflow. The cap of 1 keeps them from being enlarged.
  const float scale = std::min(std::max(content / total, m_minChildSize), 1.F);
  if (scale == m_curScale) return;

  Log::Info("Layout Child 缩放{}/{}=scale:{}", ToText(content), ToText(total), ToText(scale));
  for (SceneObject* child : Object().Children()) child->SetLocalScale(scale);
  m_curScale = scale;
  layout.useChildScale = true;
  layout.ApplyLayout();
}

void LayoutGroupSizeFitter::Start() {
  Object().Get<LineLayout>().controlChildWidth = true;
  ApplyLayout();
}

void LayoutGroupSizeFitter::ApplyLayout() {
  if (maxVal < 0) return;
  auto& layout = Object().Get<LineLayout>();
  const auto count = static_cast<int>(std::ranges::count_if(Object().Children(), &SceneObject::IsActiveInHierarchy));
  const float needed = Overhead(layout, isHorizontal, count) + maxVal * static_cast<float>(count);
  // Three children of 100 with an overhead of 30 need 330: a length of 330 still fits them, while
  // 300 leaves the widths to the layout.
  layout.controlChildWidth = needed > LengthOf(Object(), isHorizontal);
  if (layout.controlChildWidth) return;

  for (SceneObject* child : Object().Children()) {
    if (!child->IsActiveInHierarchy()) continue;
    Vec2 size = child->Rect().Size();
    Along(size, isHorizontal) = maxVal;
    child->Rect().SetSize(size);
    RebuildLayout(*child);
  }
}
