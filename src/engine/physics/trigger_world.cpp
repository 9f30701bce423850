#include "engine/physics/trigger_world.h"

#include <bit>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/collider.h"

namespace {

constexpr float kCellSize = 1.5F;
/// A body that reaches farther than this from its centre is wide.
constexpr float kMaxReach = 1;
constexpr int kGridSide = 128;
constexpr int kWideCell = kGridSide * kGridSide;

int Column(float coordinate) {
  constexpr float kFar = 1 << 16;  // Shifts every sane coordinate above zero, where the cast rounds down.
  const float shifted = coordinate * (1 / kCellSize) + kFar;
  return shifted > 0 && shifted < 2 * kFar ? static_cast<int>(shifted) : 0;
}

int CellAt(int column, int row) { return (row & (kGridSide - 1)) * kGridSide + (column & (kGridSide - 1)); }

int CellOf(const TriggerWorld::Shape& shape) {
  const Vec2 reach = shape.Reach();
  if (reach.x > kMaxReach || reach.y > kMaxReach) return kWideCell;
  return CellAt(Column(shape.center.x), Column(shape.center.y));
}

/// Visits each cell whose bodies, reaching no farther than `bodyReach` from their centres, could touch the shape.
void ForEachCellNear(const TriggerWorld::Shape& shape, Vec2 bodyReach, const auto& visit) {
  const Bounds area = Bounds::Around(shape.center, shape.Reach() + bodyReach);
  const int left = Column(area.min.x);
  const int bottom = Column(area.min.y);
  const int right = std::min(Column(area.max.x), left + kGridSide - 1);
  const int top = std::min(Column(area.max.y), bottom + kGridSide - 1);
  for (int row = bottom; row <= top; ++row) {
    for (int column = left; column <= right; ++column) visit(CellAt(column, row));
  }
}

/// What its children's world places need from a parent.
struct ParentPlace {
  ParentPlace() = default;
  explicit ParentPlace(const SceneObject* of) : parent(of) {
    if (!parent) return;
    worldScale = parent->WorldScale();
    for (const SceneObject* object = parent; object && isWorld; object = object->Parent()) {
      isWorld =
          object->LocalPosition() == Vec2(0) && object->LocalFacing() == Vec2(1, 0) && object->LocalScale() == Vec2(1);
    }
  }

  const SceneObject* parent = nullptr;
  Vec2 worldScale{1};
  /// It and all above it sit unmoved, so that a child's local place is its place in the world.
  bool isWorld = true;
};

}  // namespace

bool TriggerWorld::Shape::Overlaps(const Shape& other) const {
  const float gapX = std::max(std::abs(center.x - other.center.x) - halfSize.x - other.halfSize.x, 0.F);
  const float gapY = std::max(std::abs(center.y - other.center.y) - halfSize.y - other.halfSize.y, 0.F);
  const float reach = radius + other.radius;
  return gapX * gapX + gapY * gapY <= reach * reach;
}

TriggerWorld::TriggerWorld() {
  constexpr size_t kUsualPairs = 1024;
  m_pairs.reserve(kUsualPairs);
  m_lastPairs.reserve(kUsualPairs);
}

void TriggerWorld::Add(Collider& collider) {
  if (m_idleBodies.empty()) {
    m_idleBodies.push_back(static_cast<int>(m_bodies.size()));
    m_bodies.emplace_back();
    m_owners.emplace_back();
  }
  const int index = m_idleBodies.back();
  m_idleBodies.pop_back();
  m_bodies[index] = {};
  m_owners[index] = {.serial = ++m_lastSerial, .collider = &collider};
  collider.m_body = index;
  if (collider.m_listensTo != 0) m_listeners.push_back({IdOf(index), collider.m_listensTo});
  QueueMove(collider);
}

void TriggerWorld::Remove(Collider& collider) {
  if (collider.m_queuedAt >= 0) m_moved[std::exchange(collider.m_queuedAt, -1)] = nullptr;
  const int index = std::exchange(collider.m_body, -1);
  Unlink(index);
  m_bodies[index] = {};
  m_owners[index] = {};
  m_idleBodies.push_back(index);
}

void TriggerWorld::QueueMove(Collider& collider) {
  collider.m_queuedAt = static_cast<int>(m_moved.size());
  m_moved.push_back(&collider);
}

void TriggerWorld::ApplyMoves() {
  // Bodies come in runs that share a parent, such as a snake's segments, so the walk up from the parent is shared.
  ParentPlace parentPlace;
  for (size_t next = 0; next < m_moved.size(); ++next) {
    PrefetchMove(next);
    Collider* collider = m_moved[next];
    if (!collider) continue;
    collider->m_queuedAt = -1;

    const int index = collider->m_body;
    const SceneObject& object = collider->Object();
    if (object.Parent() != parentPlace.parent) parentPlace = ParentPlace(object.Parent());
    const Vec2 scale = Magnitudes(object.LocalScale() * parentPlace.worldScale);
    const Vec2 position = parentPlace.isWorld ? object.LocalPosition() : object.Position();
    Body& body = m_bodies[index];
    body.shape = {position, collider->m_halfSize * scale, collider->m_radius * std::max(scale.x, scale.y)};
    if (const int cell = CellOf(body.shape); cell != body.cell || object.Layer() != body.layer) {
      Unlink(index);
      Link(index, object.Layer(), cell);
    }
    if (body.cell != kWideCell) {
      Vec2& reach = m_grids[body.layer].reach;
      reach = glm::max(reach, body.shape.Reach());
    }
  }
  m_moved.clear();
}

void TriggerWorld::PrefetchMove(size_t next) const {
  // The colliders and their objects lie scattered in memory. Fetching them some moves ahead lets the waits overlap:
  // first the collider, then, once it has come, its object and body.
  constexpr size_t kAhead = 8;
  if (next + kAhead < m_moved.size() && m_moved[next + kAhead]) __builtin_prefetch(m_moved[next + kAhead]);
  if (next + kAhead / 2 >= m_moved.size()) return;
  if (const Collider* collider = m_moved[next + kAhead / 2]) {
    collider->Object().Prefetch();
    __builtin_prefetch(&m_bodies[collider->m_body]);
  }
}

void TriggerWorld::Link(int index, int layer, int cell) {
  static_assert(kWideCell < kNoCell);
  Grid& grid = m_grids[layer];
  if (grid.firsts.empty()) grid.firsts.assign(kWideCell + 1, -1);
  if (cell != kWideCell) ++grid.smallBodies;
  Body& body = m_bodies[index];
  body.cell = static_cast<uint16_t>(cell);
  body.layer = static_cast<uint8_t>(layer);
  body.previous = -1;
  body.next = std::exchange(grid.firsts[cell], index);
  if (body.next >= 0) m_bodies[body.next].previous = index;
}

void TriggerWorld::Unlink(int index) {
  const Body& body = m_bodies[index];
  if (body.cell == kNoCell) return;
  Grid& grid = m_grids[body.layer];
  if (body.cell != kWideCell) --grid.smallBodies;
  (body.previous >= 0 ? m_bodies[body.previous].next : grid.firsts[body.cell]) = body.next;
  if (body.next >= 0) m_bodies[body.next].previous = body.previous;
}

void TriggerWorld::ForEachOverlap(const Shape& shape, LayerMask layers, const auto& visit) const {
  for (LayerMask rest = layers; rest != 0; rest &= rest - 1) {
    const Grid& grid = m_grids[std::countr_zero(rest)];
    if (grid.firsts.empty()) continue;
    const auto searchCell = [&](int cell) {
      for (int index = grid.firsts[cell]; index >= 0; index = m_bodies[index].next) {
        if (shape.Overlaps(m_bodies[index].shape)) visit(index);
      }
    };
    if (grid.smallBodies > 0) ForEachCellNear(shape, grid.reach, searchCell);
    searchCell(kWideCell);
  }
}

void TriggerWorld::Query(const Shape& shape, LayerMask layers, std::vector<Collider*>& found) {
  ApplyMoves();
  found.clear();
  ForEachOverlap(shape, layers, [&](int index) { found.push_back(m_owners[index].collider); });
}

void TriggerWorld::FindPairs() {
  std::erase_if(m_listeners, [this](const Listener& listener) { return !IsLive(listener.id); });
  m_pairs.clear();
  for (const Listener& listener : m_listeners) {
    const BodyId id = listener.id;
    const auto first = static_cast<std::ptrdiff_t>(m_pairs.size());
    ForEachOverlap(m_bodies[id.index].shape, listener.layers, [&](int other) {
      if (other != id.index) m_pairs.push_back({id, IdOf(other)});
    });
    // They share the listener.
    std::sort(m_pairs.begin() + first, m_pairs.end(), [](const Pair& a, const Pair& b) { return a.other < b.other; });
  }
}

void TriggerWorld::Step() {
  ApplyMoves();
  std::swap(m_pairs, m_lastPairs);
  FindPairs();

  // Walk the two sorted lists side by side: a pair in only one of them has begun or ended.
  auto now = m_pairs.begin();
  auto before = m_lastPairs.begin();
  while (now != m_pairs.end() || before != m_lastPairs.end()) {
    if (before == m_lastPairs.end() || (now != m_pairs.end() && *now < *before)) {
      Report(*now++, &Component::OnTriggerEnter);
    } else if (now == m_pairs.end() || *before < *now) {
      Report(*before++, &Component::OnTriggerExit);
    } else {
      ++now;
      ++before;
    }
  }
}

void TriggerWorld::Report(const Pair& pair, void (Component::*hook)(Collider&)) {
  // Any callback, even the previous one of this pair, may have switched either collider off.
  for (size_t i = 0; IsLive(pair.listener) && IsLive(pair.other); ++i) {
    const auto& components = m_owners[pair.listener.index].collider->Object().Components();
    if (i == components.size()) return;
    RunContained("a trigger", [&] { (*components[i].*hook)(*m_owners[pair.other.index].collider); });
  }
}
