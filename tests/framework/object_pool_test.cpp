/*
 * Borrows and returns objects of a pool whose template builds an object with one child, and checks
 * which object comes out next. Handles are kept across the calls so that identity can be compared,
 * and destruction or tweens are given frames to take effect. Together the tests fix the order of
 * reuse, the treatment of duplicates and the end of tweens on return.
 */
#include "framework/pool/object_pool.h"

#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace {

class ObjectPoolTest : public EngineTest {
 protected:
  ObjectPoolTest() {
    m_pool.m_food = {"Food", [](SceneObject& food) { food.AddChild("Icon"); }};
  }

  ObjectPool& m_pool = Scenes::NewObject("Pool").Add<ObjectPool>();
};

TEST_F(ObjectPoolTest, ObjectsComeBackInactiveInTheOrderReturnedAndOnlyOnce) {
  const auto first = m_pool.Borrow("Food");
  const auto second = m_pool.Borrow("Food");
  const auto destroyed = m_pool.Borrow("Food");
  // The second return of the same object is ignored, so four returns leave three waiting.
  for (const auto& food : {destroyed, second, first, second}) m_pool.Return("Food", *food);
  EXPECT_EQ(m_pool.WaitingCount("Food"), 3);
  EXPECT_EQ(m_pool.WaitingCount("Fruit"), 0);
  destroyed->Destroy();
  RunFrames();

  // The destroyed object was returned first but is skipped. A reused object is still inactive when
  // handed out, so the borrower must activate it; once the queue is empty, a newly built one comes
  // out active.
  EXPECT_EQ(m_pool.Borrow("Food"), second);
  EXPECT_FALSE(second->IsActive());
  EXPECT_EQ(m_pool.Borrow("Food"), first);
  EXPECT_TRUE(m_pool.Borrow("Food")->IsActive());
  m_pool.Return("Food", *second);
  EXPECT_EQ(m_pool.Borrow("Food"), second);
}

TEST_F(ObjectPoolTest, ReturningEndsTheTweensOnAndBelowAnObject) {
  const auto food = m_pool.Borrow("Food");
  TweenScale(*food, 0.F, 1);
  TweenScale(food->Child(0), 0.F, 1);
  m_pool.Return("Food", *food);
  RunSeconds(1);
  // The child's world scale includes its parent's, so this one check would reveal either tween
  // still running towards zero.
  EXPECT_EQ(food->Child(0).WorldScale(), Vec2(1));
}

TEST_F(ObjectPoolTest, ReturningManyAtOnceIsReturningEachInTurn) {
  const auto first = m_pool.Borrow("Food");
  const auto second = m_pool.Borrow("Food");
  const auto early = m_pool.Borrow("Food");
  const auto kept = m_pool.Borrow("Food");
  m_pool.Return("Food", *early);
  TweenScale(first->Child(0), 0.F, 1);
  TweenScale(*second, 0.F, 1);
  TweenScale(*kept, 0.F, 1);
  // The batch holds one object that is already waiting and another twice. Both keep their first
  // place, giving the order early, first, second, while the tween on the object not returned runs
  // to its end.
  SceneObject* const batch[] = {first.Get(), early.Get(), second.Get(), first.Get()};
  m_pool.Return("Food", batch);
  RunSeconds(1);

  EXPECT_EQ(first->Child(0).WorldScale(), Vec2(1));
  EXPECT_EQ(second->LocalScale(), Vec2(1));
  EXPECT_EQ(kept->LocalScale(), Vec2(0));
  EXPECT_TRUE(kept->IsActive());
  for (const auto& food : {early, first, second}) EXPECT_EQ(m_pool.Borrow("Food"), food);
}

TEST_F(ObjectPoolTest, AnUnknownPoolDoesNothingAndAnUnsetTemplateThrows) {
  const auto food = m_pool.Borrow("Food");
  m_pool.Return("Fruit", *food);
  EXPECT_TRUE(food->IsActive());
  EXPECT_FALSE(m_pool.Borrow("Fruit"));
  EXPECT_THROW(m_pool.Borrow("Body"), std::logic_error);
}

}  // namespace
