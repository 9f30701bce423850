#include "arena/snake/segment_chain.h"

#include <limits>
#include <span>

#include "arena/snake/snake_body.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "framework/pool/object_pool.h"

namespace {

constexpr const char* kPool = "Body";
/// Segments overlap so much that one collider in this many leaves no gap for a head.
constexpr int kColliderCycle = 5;

/// The segments lie scattered in memory, so fetching them is what a step waits on; this many are fetched ahead.
constexpr size_t kLookAhead = 8;

/// Returns where the part now stands. Inline, so that the caller keeps its sums in registers.
inline Vec2 Trail(SceneObject& part, Vec2 target, float pull) {
  const Vec2 position = part.LocalPosition();
  const Vec2 gap = target - position;
  const Vec2 placed = position + gap * pull;
  // A part that sits on its target has no direction to take, and keeps the one it has.
  const float length = Length(gap);
  part.SetLocalPlace(placed, length > 1e-5F ? gap * (1 / length) : part.LocalFacing());
  return placed;
}

}  // namespace

SnakeBody& SegmentChain::Append(SceneObject& parent) {
  SceneObject& segment = *ObjectPool::Instance()->Borrow(kPool);
  segment.SetParent(parent, Keep::LocalPlace);
  m_bodyParts.push_back(&segment);
  UpdateCollider(Count() - 1);
  auto& body = segment.Get<SnakeBody>();
  body.ResetData();
  return body;
}

void SegmentChain::ReturnAll() {
  ObjectPool& pool = *ObjectPool::Instance();
  pool.Return(kPool, m_bodyParts);
  for (SceneObject* segment : m_bodyParts) segment->SetParent(*pool.m_bodyParent, Keep::LocalPlace);
  m_bodyParts.clear();
}

void SegmentChain::Follow(Vec2 lastHeadPosition, float pull, SceneObject& tail) {
  Vec2 target = lastHeadPosition;
  // Taken on the way, so that a camera can pass over a body out of sight without reading its segments.
  Vec2 low(std::numeric_limits<float>::infinity());
  Vec2 high(-std::numeric_limits<float>::infinity());
  const std::span<SceneObject* const> parts = m_bodyParts;
  for (size_t index = 0; index < parts.size(); ++index) {
    if (index + kLookAhead < parts.size()) parts[index + kLookAhead]->Prefetch();
    SceneObject& segment = *parts[index];
    const Vec2 left = segment.LocalPosition();
    const Vec2 placed = Trail(segment, target, pull);
    low = glm::min(low, placed);
    high = glm::max(high, placed);
    target = left;
  }
  if (Count() > 1) m_lastBodyPos = target;
  Trail(tail, m_lastBodyPos, pull);
  PromiseBounds({low, high});
  // The segments just placed are still in the cache: placing their colliders now, not after all snakes have moved,
  // saves fetching them a second time.
  PlaceMovedColliders();
}

void SegmentChain::PromiseBounds(const Bounds& placed) const {
  if (m_bodyParts.empty()) return;
  SceneObject& body = *m_bodyParts.front()->Parent();
  // The parts share one scale and one radius, so the first one's reach serves for all.
  const float reach = m_bodyParts.front()->CullReach();
  if (reach > 0 && body.ChildCount() == Count()) body.SetChildBounds({placed.min - reach, placed.max + reach});
}

void SegmentChain::Fold(Vec2 position) {
  for (SceneObject* segment : m_bodyParts) segment->SetLocalPosition(position);
}

void SegmentChain::SetScale(Vec2 scale) {
  for (SceneObject* segment : m_bodyParts) segment->SetLocalScale(scale);
}

void SegmentChain::RestoreColliders() {
  m_withholdsColliders = false;
  for (int index = 0; index < Count(); ++index) UpdateCollider(index);
}

void SegmentChain::UpdateCollider(int index) {
  if (auto* collider = m_bodyParts[index]->Find<CircleCollider>()) {
    collider->SetEnabled(!m_withholdsColliders && (index + 1) % kColliderCycle == 0);
  }
}
