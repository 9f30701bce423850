/*
 * Launches a small game from registered scenes and follows its level switches from start to
 * finish. The fixture installs a level table and registers the scenes first, because Launch starts
 * the flow that looks them up. Scenes report into two shared lists: witnesses note their start and
 * the playing event, and the loading scene's slider notes progress. The tests then compare these
 * lists, the loaded scenes and the logged errors after enough simulated time has passed for a
 * switch to end.
 */
#include "engine/ui/slider.h"
#include "framework/events/events.h"
#include "framework/flow/change_scene_loading.h"
#include "framework/flow/game_controller.h"
#include "framework/flow/game_level_manager.h"
#include "framework/flow/scene_change_controller.h"
#include "framework/flow/setup_game.h"
#include "framework/test_record.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Row 1 can be loaded, row 2 names a scene that is not registered, and row 3 names one whose
// builder throws. Any other id has no row.
struct Levels final : LevelTable {
  std::optional<LevelRow> Find(int id) const override {
    if (id == 1) return LevelRow{"Arena", "First", 1};
    if (id == 2) return LevelRow{"Nowhere", "Missing", 2};
    if (id == 3) return LevelRow{"Broken", "Broken", 3};
    return std::nullopt;
  }
};

/// Tells when it starts, and listens as a panel would.
struct Witness final : Component {
  // Keeps a reference to the fixture's list, so notes from witnesses in different scenes land in
  // one sequence.
  explicit Witness(List<std::string>& log) : notes(log) {}

  void Start() override {
    notes.push_back(Object().Path());
    Listen(EEventType::Game_Playing, this, [this] { notes.push_back("playing"); });
  }

  List<std::string>& notes;
};

class LevelLoadingTest : public RecordTest {
 protected:
  LevelLoadingTest() {
    App::Install<LevelTable>(std::make_shared<Levels>());
    for (const char* name : {"Arena", "GameUI"}) {
      Scenes::Register(name, [this](SceneObject& root) { root.Add<Witness>(m_notes); });
    }
    // Throws while the scene is being built, so the switch fails after it has begun rather than at
    // the lookup.
    Scenes::Register("Broken", [](SceneObject&) { throw std::runtime_error("no art"); });
    Scenes::Register("GameLoading", [this](SceneObject& root) {
      auto& slider = AddRect(root, "Bar").Add<Slider>();
      // The listener is attached before the slider is handed to the loader, so the first progress
      // value is recorded too.
      slider.onValueChanged.Add(&slider, [this](float value) { m_progress.push_back(value); });
      root.Add<ChangeSceneLoading>().m_loadSlider = slider;
    });
  }

  void Launch(const std::string& rootName = "_AppObject") {
    // The builder captures rootName by value because it runs after this call has registered it.
    // Passing another name yields a first scene without the object that the setup looks for.
    Scenes::Register("First", [=](SceneObject& root) {
      root.AddChild(rootName);
      root.Add<SetupGame>();
    });
    m_app->Launch("First");
    RunSeconds(0.3);
  }

  static List<std::string> LoadedScenes() {
    List<std::string> names;
    for (int i = 0; i < Scenes::LoadedCount(); ++i) names.push_back(Scenes::LoadedAt(i).Name());
    return names;
  }

  List<std::string> m_notes;
  List<float> m_progress;
};

TEST_F(LevelLoadingTest, ALaunchLoadsTheLevelThenTheInterfaceAndPlaysOnce) {
  Launch();
  EXPECT_THAT(m_progress, ElementsAre(0.1F, 0.2F, 0.3F, 0.5F, 0.8F, 1));
  // Two witnesses listen, one in each scene, so a single playing event leaves two notes.
  EXPECT_THAT(m_notes, ElementsAre("Arena", "GameUI", "playing", "playing"));
  EXPECT_THAT(LoadedScenes(), ElementsAre("Arena", "GameUI"));
  EXPECT_EQ(Scenes::Active().Name(), "Arena");
  EXPECT_NE(Scenes::FindObject("_AppObject"), nullptr);
  EXPECT_TRUE(GameController::Instance()->IsPlaying());
}

// Old witnesses that still listened would add further "playing" notes, so exactly two prove that
// only the new scenes heard the event. The request for level 2 comes three frames into the reload
// and is refused with one error.
TEST_F(LevelLoadingTest, AReloadReachesOnlyTheNewScenesAndIgnoresRequestsMeanwhile) {
  Launch();
  m_notes.clear();
  GameLevelManager::Instance()->LoadCurrentLevel();
  RunFrames(3);
  GameLevelManager::Instance()->LoadLevel(2);
  RunSeconds(1);

  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ignored")));
  EXPECT_THAT(m_notes, ElementsAre("Arena", "GameUI", "playing", "playing"));
  EXPECT_THAT(LoadedScenes(), ElementsAre("Arena", "GameUI"));
  EXPECT_EQ(GameLevelManager::Instance()->GetCurLevelName(), "First");
}

TEST_F(LevelLoadingTest, AMissingRowOrSceneLeavesTheGameAsItIs) {
  Launch();
  m_notes.clear();
  GameLevelManager::Instance()->LoadLevel(2);
  GameLevelManager::Instance()->LoadLevel(99);
  RunSeconds(1);

  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere"), HasSubstr("没有这一关 id=99")));
  EXPECT_THAT(m_notes, IsEmpty());
  EXPECT_THAT(LoadedScenes(), ElementsAre("Arena", "GameUI"));
  // The failed request for id 99 still clears the current level's name, although the loaded scenes
  // stay.
  EXPECT_EQ(GameLevelManager::Instance()->GetCurLevelName(), "无");
}

// The switch logs two errors, the builder's own and the abandonment. Loading level 1 afterwards
// shows that no busy state was left behind.
TEST_F(LevelLoadingTest, ASceneThatFailsToBuildEndsItsSwitchButNotTheNext) {
  Launch();
  GameLevelManager::Instance()->LoadLevel(3);
  RunSeconds(1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no art"), HasSubstr("abandoned")));

  GameLevelManager::Instance()->LoadLevel(1);
  RunSeconds(1);
  EXPECT_THAT(LoadedScenes(), ElementsAre("Arena", "GameUI"));
}

TEST_F(LevelLoadingTest, WithoutTheRootObjectTheFirstSceneStays) {
  Launch("Misnamed");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Game Obj _AppObject is not exist! Exit this game")));
  EXPECT_THAT(LoadedScenes(), ElementsAre("First"));
}

// The first round runs all three callbacks and the second only the middle one, since the other two
// are dropped after use. That makes 3 + 1 = 4 errors, and a throw does not stop the steps that
// follow. The first scene in the list becomes the active one.
TEST_F(LevelLoadingTest, CallbacksRunInOrderDespiteErrorsAndOnlyTheMiddleOneStays) {
  const auto switcher = SceneChangeController::Instance();
  const auto failing = [this](const char* note) {
    return [this, note] {
      m_notes.push_back(note);
      throw std::runtime_error(note);
    };
  };
  switcher->m_loadSceneMidAction = failing("middle");
  switcher->m_loadSceneFinish = failing("loaded");
  switcher->m_finish = failing("finish");
  for (int i = 0; i < 2; ++i) {
    switcher->StartChange({"GameUI", "Arena"}, "");
    RunSeconds(1);
  }

  EXPECT_THAT(m_notes, ElementsAre("middle", "GameUI", "Arena", "loaded", "finish", "middle", "GameUI", "Arena"));
  EXPECT_EQ(TakeErrors().Count(), 4);
  EXPECT_EQ(Scenes::Active().Name(), "GameUI");
}

}  // namespace
