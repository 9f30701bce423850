/*
 * Checks how singletons are found, created and lost as objects are destroyed, scenes reload and
 * the application quits. Instance() returns a handle that can be empty, and the tests run frames
 * after a destruction or unload before asking again. A manager made on demand, one placed in a
 * scene and one that may be renewed each behave differently.
 */
#include "framework/events/event_manager.h"
#include "framework/singleton/app_object_singleton.h"
#include "support/engine_test.h"

namespace {

struct Manager final : TL::MonoSingleton<Manager> {
  // Awake runs while Instance() may still be creating this object, so the nested call must find it
  // instead of creating another.
  void Awake() override { foundItself = Instance().Get() == this; }

  bool foundItself = false;
};

struct Helper final : TL::AppObjectSingleton<Helper> {};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, AMissingManagerIsMadeOnceWithAWarning) {
  const Handle<Manager> manager = Manager::Instance();
  EXPECT_EQ(Manager::Instance(), manager);
  EXPECT_TRUE(manager->foundItself);
  EXPECT_EQ(manager->Object().Path(), "Kept/Manager");
  // One log entry after several calls shows that only the first had to create the manager.
  ASSERT_EQ(m_log.Count(), 1);
  EXPECT_EQ(m_log[0].text, "没有找到该类型的Object,由此创建一个:Manager");

  m_app->Quit();
  EXPECT_FALSE(Manager::Instance());
  EXPECT_THROW(Manager::Instance()->Object(), std::logic_error);
}

TEST_F(SingletonTest, OnlyARenewableManagerComesBackAfterItsDestruction) {
  Manager::Instance()->Object().Destroy();
  EventManager::Instance()->Object().Destroy();
  RunFrames();
  EXPECT_FALSE(Manager::Instance());
  EXPECT_TRUE(EventManager::Instance());
}

// The scene builds a new manager on each load, and Instance() must find that one instead of
// keeping the loss of the old one.
TEST_F(SingletonTest, APlacedManagerIsFoundAfreshInItsReloadedScene) {
  Scenes::Register("Level", [](SceneObject& root) { root.AddChild("Placed").Add<Manager>(); });
  Scenes::LoadNow("Level");
  EXPECT_EQ(Manager::Instance()->Object().Path(), "Level/Placed");

  Scenes::UnloadAsync("Level");
  RunFrames();
  EXPECT_FALSE(Manager::Instance());
  Scenes::LoadNow("Level");
  EXPECT_EQ(Manager::Instance()->Object().Path(), "Level/Placed");
}

TEST_F(SingletonTest, ASecondAppObjectSingletonDestroysItself) {
  // The root has to exist before the first Instance() call, which puts the new object beneath it.
  SceneObject& root = Scenes::NewObject("_AppObject");
  const Handle<Helper> first = Helper::Instance();
  const Handle<Helper> second = Scenes::NewObject("Second").Add<Helper>();
  RunFrames();
  EXPECT_EQ(first->Object().Parent(), &root);
  EXPECT_FALSE(second);
}

}  // namespace
