#pragma once

#include "engine/core/geometry.h"
#include "engine/core/list.h"

class SceneObject;
class SnakeBody;

/// The pooled segments of one snake, head end first. They hang under an object of the snake that neither moves,
/// turns nor scales, so they last as long as the chain holds them and their local places are their world places.
class SegmentChain {
 public:
  /// Borrows a segment and hangs it, still inactive, at the tail end.
  SnakeBody& Append(SceneObject& parent);
  void ReturnAll();

  /// Moves each segment, and then `tail`, the fraction `pull` of the way to where the part before it stood.
  void Follow(Vec2 lastHeadPosition, float pull, SceneObject& tail);
  void Fold(Vec2 position);
  void SetScale(Vec2 scale);

  /// Segments appended from now on get no collider, until `RestoreColliders`.
  void WithholdColliders() { m_withholdsColliders = true; }
  void RestoreColliders();

  const List<SceneObject*>& Parts() const { return m_bodyParts; }
  int Count() const { return m_bodyParts.Count(); }

 private:
  void UpdateCollider(int index);
  /// Tells their parent where they draw, having just placed them all within `placed`.
  void PromiseBounds(const Bounds& placed) const;

  List<SceneObject*> m_bodyParts;
  /// Where the last segment but the first stood before the latest step.
  Vec2 m_lastBodyPos{0};
  bool m_withholdsColliders = false;
};
