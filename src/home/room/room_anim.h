#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

/// Drops a piece of the room into its place: it falls, squashes and springs back while its `Image` fades in.
class RoomAnim final : public Component {
 public:
  /// From its place to where the fall starts, and to where it ends.
  Vec2 fromPos{0, 2};
  Vec2 toPos{0, -0.8F};
  /// Seconds of the whole, and of the fall.
  float m_duration = 0.5F;
  float m_bottomDuration = 0.3F;
  /// When the squash starts, and the scale that it reaches.
  float m_starScaletDuration = 0;
  Vec2 m_Scale{1.1F, 0.9F};
  float m_fromColorA = 0;
  float m_toColorA = 1;
  /// When the fade starts.
  float m_starColorADuration = 0.15F;

  void PlayAnim();
};
