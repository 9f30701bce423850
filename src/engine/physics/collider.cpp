/*
 * Ties colliders to the trigger world: switching on adds a body, switching off removes it, and
 * moves or new sizes are queued until the world next applies them.
 */
#include "engine/physics/collider.h"

#include "engine/app/app.h"
#include "engine/physics/trigger_world.h"

void Collider::ListenTo(LayerMask layers) {
  // `Add` copies the layers into its list of listeners, so a change needs a new body.
  if (m_body >= 0) OnDisable();
  m_listensTo = layers;
  if (IsRunning()) OnEnable();
}

void Collider::OnEnable() {
  Object().SetLiveCollider(this);
  App::Get<TriggerWorld>().Add(*this);
}

void Collider::OnDisable() {
  if (m_body < 0) return;  // Its switching on failed.
  Object().SetLiveCollider(nullptr);
  App::Get<TriggerWorld>().Remove(*this);
}

void Collider::QueueMove() {
  if (m_body >= 0) App::Get<TriggerWorld>().QueueMove(*this);
}

void CircleCollider::SetRadius(float radius) {
  m_radius = radius;
  MarkMoved();
}

void OverlapCircle(Vec2 center, float radius, LayerMask layers, std::vector<Collider*>& found) {
  App::Get<TriggerWorld>().Query({center, Vec2(0), radius}, layers, found);
}

void PlaceMovedColliders() { App::Get<TriggerWorld>().ApplyMoves(); }
