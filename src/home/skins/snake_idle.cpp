/*
 * Dresses the children of a snake widget from the skin tables and sets them swaying out of step
 * with each other. `RefreshUI` changes only pictures, sizes and places, while `OnEnable` alone
 * touches the animators, so a new skin does not restart the sway.
 */
#include "home/skins/snake_idle.h"

#include "data/snake_tables.h"
#include "engine/tween/animator.h"
#include "ui/panel/row_sprites.h"

namespace {

void Dress(Image& image, int partId) {
  const SNAKEBODY_DATA& part = DICT_SNAKEBODY::Para()[partId];
  image.SetSprite(SpriteOf(part));
  image.SetNativeSize();
  image.Object().SetLocalScale(part.SHOW_MUL);
  image.Object().SetLocalPosition({part.UI_SKEW[0], part.UI_SKEW[1]});
}

}  // namespace

void SnakeIdle::RefreshUI(int snakeId) {
  const SNAKE_DATA& skin = DICT_SNAKE::Para()[snakeId];
  // At least 1, as the modulo below cannot divide by zero.
  const int patternLength = std::max(skin.SNAKE_BODY.Count(), 1);
  for (int i = 0; i < Object().ChildCount(); ++i) {
    // The children run from the tail and the pattern from the head, so it is read backwards and
    // repeated: with 3 entries, children 0 to 3 take entries 2, 1, 0 and 2.
    Dress(PartImage(i), skin.SNAKE_BODY[patternLength - 1 - i % patternLength]);
  }
  // Runs after the loop, to replace the body picture that this child has just been given. A skin
  // whose tail id is 0 keeps that picture.
  if (skin.SNAKE_TAIL[0] > 0) Dress(PartImage(tailIdx), skin.SNAKE_TAIL[0]);
  Dress(*m_head, skin.SNAKE_HEAD[0]);
}

void SnakeIdle::OnEnable() {
  for (int i = 0; i < Object().ChildCount(); ++i) {
    SceneObject& part = Object().Child(i);
    if (!part.IsActiveInHierarchy()) continue;
    auto& animator = part.Get<Animator>();
    animator.SetEnabled(m_isAnim);
    // The start offset grows by 0.05 with each child, so child 4 begins at 0.2.
    if (m_isAnim) animator.Play(kIdleState, kPhaseStep * static_cast<float>(i));
  }
}

Image& SnakeIdle::PartImage(int index) const {
  return *Handle<Image>(Object().Child(index).FindInChildren<Image>(Search::IncludeInactive));
}
