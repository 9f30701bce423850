/*
 * Plays a piece's landing as one sequence of overlapping tweens for place, scale and alpha, ending
 * where the piece stood before.
 */
#include "home/room/room_anim.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

void RoomAnim::PlayAnim() {
  SceneObject& piece = Object();
  auto& image = piece.Get<Image>();
  // Place and scale are read before anything moves and are what the piece returns to, so it must
  // be at rest when this is called.
  const Vec2 place = piece.LocalPosition();
  const Vec2 scale = piece.LocalScale();
  // With the defaults the fall takes 0.3 s and the rebound the other 0.2 s, while the fade runs
  // from 0.15 s to 0.5 s.
  const float rebound = m_duration - m_bottomDuration;

  piece.SetLocalPosition(place + fromPos);
  image.SetAlpha(m_fromColorA);
  NewSequence(piece)
      .Insert(0, TweenLocalPosition(piece, place + toPos, m_bottomDuration))
      .Insert(m_starColorADuration, TweenAlpha(image, m_toColorA, m_duration - m_starColorADuration))
      .Insert(m_starScaletDuration, TweenScale(piece, m_Scale, m_bottomDuration - m_starScaletDuration))
      .Insert(m_bottomDuration, TweenLocalPosition(piece, place, rebound))
      .Join(TweenScale(piece, scale, rebound));
}
