#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/scene_object.h"

/// A trigger shape centred on its object, which scales it. Nothing pushes anything: overlaps are only reported, once
/// a fixed step after all movement, and only to the object of a collider that listens.
///
/// A collider that is switched off forgets its overlaps silently; switched on again, it finds them afresh.
class Collider : public Component, public MoveFollower {
 public:
  /// Reports enters and exits of colliders on these layers to the components of this object.
  void ListenTo(LayerMask layers);

  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// A box of `m_halfSize` with its corners rounded outward by `m_radius`; one of the two is zero.
  Vec2 m_halfSize{0};
  float m_radius = 0;

 private:
  friend class TriggerWorld;

  void QueueMove() final;

  LayerMask m_listensTo = 0;
  /// Its body in the trigger world, while it is switched on.
  int m_body = -1;
};

class CircleCollider final : public Collider {
 public:
  explicit CircleCollider(float radius) { m_radius = radius; }

  float Radius() const { return m_radius; }
  void SetRadius(float radius);
};

/// Stays aligned with the world's axes.
class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vec2 size) { m_halfSize = size * 0.5F; }
};

/// Places the colliders moved so far at once, rather than at the next step or query; overlaps are still found then.
void PlaceMovedColliders();

/// Fills `found` with the colliders on `layers` that reach into the circle, in a fixed order.
void OverlapCircle(Vec2 center, float radius, LayerMask layers, std::vector<Collider*>& found);
