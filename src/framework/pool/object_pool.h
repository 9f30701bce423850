#pragma once

#include <deque>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "framework/singleton/mono_singleton.h"

/// Keeps the arena's short-lived objects for reuse, in the pools "Body", "Food", "Prop", "CoinProp", "FlyText" and
/// "StruckDownRank". It only stores and hands out: parenting, placing, resetting and activating are the caller's work.
class ObjectPool final : public TL::MonoSingleton<ObjectPool> {
 public:
  Template m_body;
  Template m_food;
  Template m_prop;
  Template m_coinProp;
  Template m_flyText;
  Template m_struckDownRankItem;

  // Where the callers keep each kind.
  Handle<SceneObject> m_bodyParent;
  Handle<SceneObject> m_foodParent;
  Handle<SceneObject> m_propParent;
  Handle<SceneObject> m_coinPropParent;
  Handle<SceneObject> m_flyTextParent;

  /// The object that has waited longest, inactive; else a new copy of the template at the top of the active scene.
  /// None for an unknown pool.
  Handle<SceneObject> Borrow(std::string_view poolName);
  /// Deactivates `object` and ends the tweens on and below it. Does nothing for an unknown pool, or a second time.
  void Return(std::string_view poolName, SceneObject& object);
  /// The same for each of `objects`, and quicker for many than one by one.
  void Return(std::string_view poolName, std::span<SceneObject* const> objects);
  /// How many of a pool's objects wait to be borrowed again, counting any destroyed with their parent meanwhile. None
  /// for an unknown pool.
  int WaitingCount(std::string_view poolName) const;

  void Awake() override { InitObjectPool(); }

 private:
  struct Pool {
    const Template* objectTemplate = nullptr;
    std::deque<Handle<SceneObject>> queue;
  };

  void InitObjectPool();
  void CreateObjectPool(const std::string& name, const Template& objectTemplate);
  static bool IsWaiting(const std::deque<Handle<SceneObject>>& queue, const SceneObject& object);

  std::map<std::string, Pool, std::less<>> m_objectPool;
  /// Storage for Return's list, kept between calls so that returning allocates nothing.
  std::vector<SceneObject*> m_returning;
};
