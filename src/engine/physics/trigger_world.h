#pragma once

#include <compare>
#include <cstdint>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/scene_object.h"

/// Finds the overlaps of the listening colliders and reports how they differ from the last step's.
///
/// Each small body lies in the one grid cell that holds its centre, so moving costs little and resting nothing. The
/// grid wraps around, so the world has no edge. The few bodies wider than a cell are tested by everyone.
class TriggerWorld {
 public:
  /// A box with corners rounded outward: a circle has no half size, a plain box no radius.
  struct Shape {
    Vec2 center{0};
    Vec2 halfSize{0};
    float radius = 0;

    bool Overlaps(const Shape& other) const;
    Vec2 Reach() const { return halfSize + radius; }
  };

  TriggerWorld();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void QueueMove(Collider& collider);

  void Step();
  void Query(const Shape& shape, LayerMask layers, std::vector<Collider*>& found);

 private:
  /// One spell of a collider being switched on. Serial numbers give the order of the reports.
  struct BodyId {
    uint64_t serial = 0;
    int index = 0;

    auto operator<=>(const BodyId&) const = default;
  };

  struct Body {
    Shape shape;
    LayerMask layer = 0;
    int cell = -1;
    /// Its neighbours in the cell's list, or -1.
    int previous = -1;
    int next = -1;
    uint64_t serial = 0;
    Collider* collider = nullptr;
  };

  struct Pair {
    BodyId listener;
    BodyId other;

    auto operator<=>(const Pair&) const = default;
  };

  void ApplyMoves();
  void Link(int index, int cell);
  void Unlink(int index);
  void ForEachOverlap(const Shape& shape, LayerMask layers, const auto& visit) const;
  void FindPairs();
  void Report(const Pair& pair, void (Component::*hook)(Collider&));
  BodyId IdOf(int index) const { return {m_bodies[index].serial, index}; }
  bool IsLive(BodyId id) const { return m_bodies[id.index].serial == id.serial; }

  std::vector<Body> m_bodies;
  std::vector<int> m_idleBodies;
  /// The first body of each cell; one more entry lists the wide bodies.
  std::vector<int> m_cells;
  std::vector<int> m_moved;
  std::vector<BodyId> m_listeners;
  /// Both sorted.
  std::vector<Pair> m_pairs;
  std::vector<Pair> m_lastPairs;
  uint64_t m_lastSerial = 0;
};
