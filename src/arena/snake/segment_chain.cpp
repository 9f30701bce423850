#include "arena/snake/segment_chain.h"

#include <span>

#include "arena/snake/snake_body.h"
#include "engine/physics/collider.h"
#include "framework/pool/object_pool.h"

namespace {

constexpr const char* kPool = "Body";
/// Segments overlap so much that one collider in this many leaves no gap for a head.
constexpr int kColliderCycle = 5;

/// The segments lie scattered in memory, so fetching them is what a step waits on; this many are fetched ahead.
constexpr size_t kLookAhead = 8;

void Trail(SceneObject& part, Vec2 target, float pull) {
  const Vec2 position = part.LocalPosition();
  const Vec2 gap = target - position;
  // A part that sits on its target has no direction to take, and keeps the one it has.
  const float length = Length(gap);
  part.SetLocalPlace(position + gap * pull, length > 1e-5F ? gap * (1 / length) : part.LocalFacing());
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
  const std::span<SceneObject* const> parts = m_bodyParts;
  for (size_t index = 0; index < parts.size(); ++index) {
    if (index + kLookAhead < parts.size()) parts[index + kLookAhead]->Prefetch();
    SceneObject& segment = *parts[index];
    const Vec2 left = segment.LocalPosition();
    Trail(segment, target, pull);
    target = left;
  }
  if (Count() > 1) m_lastBodyPos = target;
  Trail(tail, m_lastBodyPos, pull);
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
