#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

class SpriteRenderer;
namespace TL {
class Timer;
}

/// What food, boosts and coins share: each comes out of a pool, lies on the map until it is taken or its time is up,
/// shrinks away, and goes back. Its object is active exactly while it is out of the pool.
class Pickup : public Component {
 public:
  static constexpr int kNoPoint = -1;

  /// Shrinks it away while it slides to a point of the arena.
  void PullTo(Vec2 point, float seconds);
  void StopExistTimer();
  /// Back into the pool at once, whatever it was doing. Nobody is told.
  void Recall();

  /// The grid point that it was spawned for.
  int m_pointIndex = kNoPoint;
  /// Its scale.
  float m_initSize = 1;

  Handle<SpriteRenderer> m_spriteRenderer;
  Handle<Collider> m_collider;

 protected:
  explicit Pickup(const char* pool) : m_pool(pool) {}

  /// Whole again, and ready to be taken.
  void Renew();
  void FadeAfter(float lifetime, float fadeSeconds);
  /// From now on nobody can take it; when it has shrunk to nothing it goes back to its pool.
  void Vanish(float seconds);
  bool IsVanishing() const;
  /// It vanished, and is back in its pool.
  virtual void OnGone() = 0;

  /// Shows the icon of an `ITEMS` row, or warns that there is none.
  void ShowItem(int itemID);

 private:
  const char* m_pool;
  Handle<TL::Timer> m_timer;
};
