#pragma once

#include <string>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "state/game_mode.h"

class Sprite;
class SpriteRenderer;

/// What a head, a segment or a tail shows.
struct PartLook {
  /// From a `SNAKEBODY` row.
  static PartLook Of(int partID);

  const Sprite* sprite = nullptr;
  float size = 1;
  Vec2 offset{0};
};

/// Sits on every part of a snake, and tells whoever touches the part whose it is.
class SnakeBody final : public Component {
 public:
  void ResetData();
  void SetSpriteSize(float size);
  void SetOffset(Vec2 offset);
  void Wear(const PartLook& look);
  /// Makes this part belong to the same snake as `part`.
  void CopyOwner(const SnakeBody& part);

  int m_snakeID = 0;
  std::string m_snakeName;
  TeamRankType m_teamRankType = TeamRankType::Green;
  /// On an object below this one.
  Handle<SpriteRenderer> renderer;
};
