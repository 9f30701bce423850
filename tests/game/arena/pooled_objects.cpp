#include "game/arena/pooled_objects.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "framework/pool/object_pool.h"

namespace {

/// Every object of a pool that is not in play comes out of it exactly once, and then the pool makes a new one.
void ExpectEachPooledOnce(std::string_view poolName, const SceneObject& container) {
  std::set<const SceneObject*> waiting;
  for (const SceneObject* object : container.Children()) {
    if (!object->IsActive()) waiting.insert(object);
  }
  List<Handle<SceneObject>> borrowed;
  do {
    borrowed.push_back(ObjectPool::Instance()->Borrow(poolName));
  } while (waiting.erase(borrowed.back().Get()) == 1);
  EXPECT_THAT(waiting, testing::IsEmpty()) << poolName;
  EXPECT_FALSE(borrowed.back()->IsWithin(container)) << poolName;
}

}  // namespace

void ExpectEveryPooledObjectOnce() {
  const ObjectPool& pool = *ObjectPool::Instance();
  ExpectEachPooledOnce("Body", *pool.m_bodyParent);
  ExpectEachPooledOnce("Food", *pool.m_foodParent);
  ExpectEachPooledOnce("Prop", *pool.m_propParent);
  ExpectEachPooledOnce("CoinProp", *pool.m_coinPropParent);
}
