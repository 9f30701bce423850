/*
 * Keeps a first-in, first-out queue of inactive objects and a template for each pool name. Borrow
 * takes from the front of a queue or copies the template, and Return puts objects at the back.
 * Awake must have registered the pools first: until then Borrow gives null and Return does
 * nothing.
 */
#include "framework/pool/object_pool.h"

#include <algorithm>

#include "engine/tween/tweens.h"

void ObjectPool::InitObjectPool() {
  CreateObjectPool("Body", m_body);
  CreateObjectPool("Food", m_food);
  CreateObjectPool("Prop", m_prop);
  CreateObjectPool("CoinProp", m_coinProp);
  CreateObjectPool("FlyText", m_flyText);
  CreateObjectPool("StruckDownRank", m_struckDownRankItem);
}

void ObjectPool::CreateObjectPool(const std::string& name, const Template& objectTemplate) {
  // Points at the member itself, so a template assigned after Awake is still the one copied.
  m_objectPool[name].objectTemplate = &objectTemplate;
}

Handle<SceneObject> ObjectPool::Borrow(std::string_view poolName) {
  const auto found = m_objectPool.find(poolName);
  if (found == m_objectPool.end()) return nullptr;
  Pool& pool = found->second;
  while (!pool.queue.empty()) {
    const Handle<SceneObject> object = pool.queue.front();
    pool.queue.pop_front();
    if (!object) continue;  // Destroyed with its parent while it waited.
    return object;
  }
  return pool.objectTemplate->Instantiate();
}

int ObjectPool::WaitingCount(std::string_view poolName) const {
  const auto found = m_objectPool.find(poolName);
  return found == m_objectPool.end() ? 0 : static_cast<int>(found->second.queue.size());
}

void ObjectPool::Return(std::string_view poolName, SceneObject& object) {
  SceneObject* const objects[] = {&object};
  Return(poolName, objects);
}

void ObjectPool::Return(std::string_view poolName, std::span<SceneObject* const> objects) {
  const auto found = m_objectPool.find(poolName);
  if (found == m_objectPool.end()) return;
  // Stays valid through nested calls, since a map's nodes do not move and no pool is erased.
  std::deque<Handle<SceneObject>>& queue = found->second.queue;
  // Taken, not borrowed, since a component that the deactivation reaches may return objects too.
  std::vector<SceneObject*> returning = std::move(m_returning);
  returning.clear();
  // Given the same active object twice, the first pass deactivates and lists it, and the second
  // finds it in `returning` and skips it.
  for (SceneObject* object : objects) {
    // Only those who borrow activate, so a waiting object is inactive, and only an inactive one needs looking for.
    if (!object->IsActive() && (std::ranges::find(returning, object) != returning.end() || IsWaiting(queue, *object))) {
      continue;
    }
    object->SetActive(false);
    returning.push_back(object);
  }
  KillTweensWithin(returning);
  // Queued last, so a Borrow made during the deactivation cannot hand out an object of this batch.
  for (SceneObject* object : returning) queue.emplace_back(object);
  m_returning = std::move(returning);
}

bool ObjectPool::IsWaiting(const std::deque<Handle<SceneObject>>& queue, const SceneObject& object) {
  return std::ranges::any_of(queue, [&](const Handle<SceneObject>& waiting) { return waiting.Get() == &object; });
}
