/*
 * Fades one blurred sprite in and out, and stamps it at a snake's head and along its body. Update
 * moves a shared strength by the snake's state; Draw multiplies that into the colour's alpha,
 * places each blot from a part's local position and drops those out of view.
 */
#include "scenes/arena/snake_halo.h"

#include "arena/snake/snake_base.h"
#include "engine/app/time.h"
#include "engine/draw/painter.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr float kFadeSeconds = 0.2F;
/// Segments overlap enough for one blot to serve this many.
constexpr int kStride = 2;

}  // namespace

SnakeHalo::SnakeHalo(SnakeBase& snake, const Style& style, int sortingOrder) : m_snake(snake), m_style(style) {
  SetSortingOrder(sortingOrder);
  SetLocalBounds(kEverywhere);
}

void SnakeHalo::Update() {
  const bool isSpeeding = m_snake->IsRunning() && m_snake->IsSpeeding();
  const bool isShown = !m_snake->IsInvincible() && (isSpeeding || !m_style.onlyWhileSpeeding);
  // A full fade takes 0.2 s, so a frame of 0.05 s moves the strength by 0.25. The clamp lands it
  // on exactly 0, which Draw tests to skip its work.
  m_strength = Clamp01(m_strength + (isShown ? 1.F : -1.F) * Time::DeltaTime() / kFadeSeconds);
}

void SnakeHalo::Draw(Painter& painter, const Affine& toWorld) const {
  const SnakeBase& snake = *m_snake;
  const List<SceneObject*>& segments = snake.Segments();
  if (m_strength == 0 || segments.empty()) return;

  const Vec2 reach = snake.m_currentScale * m_style.radius;
  const Vec2 offset = snake.m_currentScale * m_style.offset;
  const Color color = m_style.color.WithAlpha(m_style.color.a * m_strength);
  const Bounds view = painter.VisibleBounds();
  const auto blot = [&](const SceneObject& part) {
    const Bounds box = Bounds::Around(part.LocalPosition() + offset, reach);
    if (box.Overlaps(view)) painter.DrawSprite(m_style.sprite, box, toWorld, color);
  };

  painter.SetBlend(m_style.blend);
  blot(*snake.m_headParent);
  // Each blot lies within the margin of its segment's place, which lies within the body's promised area.
  const Bounds* body = snake.m_bodyParent ? snake.m_bodyParent->ChildBounds() : nullptr;
  const Vec2 margin = Magnitudes(offset) + reach;
  if (body && !Bounds{body->min - margin, body->max + margin}.Overlaps(view)) return;
  // Starts at index 1, as the head has a blot of its own: five segments get blots at 1 and 3.
  for (int index = kStride - 1; index < segments.Count(); index += kStride) blot(*segments[index]);
}
