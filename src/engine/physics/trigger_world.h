#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/scene_object.h"

/// Finds the overlaps of the listening colliders and reports how they differ from the last step's.
///
/// Each layer has its own grid, so that a search walks only the layers that it listens to. Each small body lies in the
/// one cell that holds its centre, so moving costs little and resting nothing. The grids wrap around, so the world has
/// no edge. The few bodies wider than a cell are tested by every search of their layer.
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
  /// Places the bodies of the colliders moved so far, which otherwise waits for the step or a query.
  void ApplyMoves();
  void Query(const Shape& shape, LayerMask layers, std::vector<Collider*>& found);

 private:
  static constexpr int kLayerCount = std::numeric_limits<LayerMask>::digits;

  /// One spell of a collider being switched on. Serial numbers give the order of the reports.
  struct BodyId {
    uint64_t serial = 0;
    int index = 0;

    auto operator<=>(const BodyId&) const = default;
  };

  static constexpr uint16_t kNoCell = std::numeric_limits<uint16_t>::max();

  /// What searching and moving read, two to a cache line.
  struct alignas(32) Body {
    Shape shape;
    /// Its neighbours in the cell's list, or -1.
    int previous = -1;
    int next = -1;
    uint16_t cell = kNoCell;
    uint8_t layer = 0;
  };

  /// Which collider a body stands for: what pairs, reports and queries need, but no search.
  struct Owner {
    uint64_t serial = 0;
    Collider* collider = nullptr;
  };

  /// The bodies on one layer.
  struct Grid {
    /// The first body of each cell; one more entry lists the wide bodies. Empty until the layer's first body comes.
    std::vector<int> firsts;
    /// How many bodies lie in cells, and the farthest that any of them has reached from its centre: these bound the
    /// cells that a search must look at. The reach never shrinks, which costs little, as sizes change seldom.
    int smallBodies = 0;
    Vec2 reach{0};
  };

  struct Listener {
    BodyId id;
    LayerMask layers = 0;
  };

  struct Pair {
    BodyId listener;
    BodyId other;

    auto operator<=>(const Pair&) const = default;
  };

  void PrefetchMove(size_t next) const;
  void Link(int index, int layer, int cell);
  void Unlink(int index);
  void ForEachOverlap(const Shape& shape, LayerMask layers, const auto& visit) const;
  void FindPairs();
  void Report(const Pair& pair, void (Component::*hook)(Collider&));
  BodyId IdOf(int index) const { return {m_owners[index].serial, index}; }
  bool IsLive(BodyId id) const { return m_owners[id.index].serial == id.serial; }

  /// Both by body index.
  std::vector<Body> m_bodies;
  std::vector<Owner> m_owners;
  std::vector<int> m_idleBodies;
  std::array<Grid, kLayerCount> m_grids;
  std::vector<Collider*> m_moved;
  std::vector<Listener> m_listeners;
  /// Both sorted.
  std::vector<Pair> m_pairs;
  std::vector<Pair> m_lastPairs;
  uint64_t m_lastSerial = 0;
};
