#include <fmt/format.h>

#include "arena/match/snake_manager.h"
#include "data/progress_tables.h"
#include "engine/app/screen.h"
#include "framework/events/events.h"
#include "state/obj_player.h"
#include "state/profile/obj_tutorial.h"
#include "state/progress/obj_achievement.h"
#include "support/game_test.h"

namespace {

// A control's touch area is at least 120 units a side, so that a thumb finds it on a phone.
class TouchAreaTest : public GameTest {
 protected:
  /// Fails for each control of the screen now up that is too small to touch, at 16:9 and at 21:9.
  void ExpectRoomyControls() {
    for (const Vec2 pixels : {Vec2{1280, 720}, Vec2{2520, 1080}}) {
      Screen::SetPixelSize(pixels);
      Wait(0.5);
      for (const ShownItem& item : ListSmallControls()) {
        const Vec2 units = item.pixels.Size() / Screen::PixelsPerUnit();
        ADD_FAILURE() << fmt::format("{} at {}x{} is {:.0f} x {:.0f}", item.path, pixels.x, pixels.y, units.x, units.y);
      }
    }
    Screen::SetPixelSize({1280, 720});
    Wait(0.5);
  }
};

// The hub and what opens from it, and the match.

TEST_F(TouchAreaTest, Hub) {
  Launch(12);
  ExpectRoomyControls();
  // Where entries are still locked.
  Launch(2);
  ExpectRoomyControls();
}

TEST_F(TouchAreaTest, ModePicker) {
  Launch(12);
  Tap("Home/Play");
  ExpectRoomyControls();
}

TEST_F(TouchAreaTest, Welcome) {
  LaunchFirstRun();
  GameSaver::Record().tutorial->isFirstGame = false;
  Relaunch();
  WaitUntilShown("Welcome");
  ExpectRoomyControls();
}

TEST_F(TouchAreaTest, UnlockPopup) {
  Launch(5);
  Tap("Home/Play");
  Tap("Endless/Play");
  ObjAchievement& progress = *GameSaver::Record().achievement;
  progress.GetExp(DICT_PLAYER_LEVEL::Para()[progress.m_level].EXP);
  Raise(EEventType::Logic_GameMode_Exit);
  WaitUntilShown("FeatureUnlock/Content/Continue");
  ExpectRoomyControls();
}

TEST_F(TouchAreaTest, Tutorial) {
  LaunchFirstRun();
  WaitUntilShown("Tutorial");
  ExpectRoomyControls();
}

TEST_F(TouchAreaTest, MatchHud) {
  Launch(12);
  Tap("Home/Play");
  Tap("Endless/Play");
  ExpectRoomyControls();
}

TEST_F(TouchAreaTest, TeamMatchingAndTeamHud) {
  Launch(12);
  Tap("Home/Play");
  Tap("Team/Play");
  ExpectRoomyControls();
  WaitUntil([] { return SnakeManager::Instance()->m_isGaming; });
  ExpectRoomyControls();
}

}  // namespace
