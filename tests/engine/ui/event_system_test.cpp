/*
 * Feeds touches to overlapping canvases and controls and checks who hears them: sorting, clipping,
 * groups, enlarged touch areas, bubbling and drags. The later tests interrupt a press in various
 * ways and expect one release and no stray click. What the controls hear gathers in `m_heard` as
 * words in order, so a missing, doubled or misplaced event shows up as a different string.
 */
#include "engine/ui/event_system.h"

#include "canvas_test.h"
#include "engine/app/screen.h"
#include "engine/app/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip_rect.h"
#include "engine/ui/graphic.h"
#include "engine/ui/shown_ui.h"

namespace {

// Reacts just to the event kinds passed in, which lets a test put press, click and drag handling
// on different objects.
class Listener : public Component, public PointerHandler {
 public:
  Listener(unsigned kinds, std::string& heard) : PointerHandler(kinds), m_heard(heard) {}

  void OnPointerDown(const PointerEvent& /*event*/) override { m_heard += "down "; }
  void OnPointerUp(const PointerEvent& /*event*/) override { m_heard += "up "; }
  void OnPointerClick(const PointerEvent& /*event*/) override { m_heard += "click "; }
  void OnBeginDrag(const PointerEvent& /*event*/) override { m_heard += "begin "; }
  void OnDrag(const PointerEvent& /*event*/) override { m_heard += "drag "; }
  void OnEndDrag(const PointerEvent& /*event*/) override { m_heard += "end "; }

 private:
  std::string& m_heard;
};

class EventSystemTest : public CanvasTest {
 protected:
  // Leaves finger 0 down, so the caller has to lift it. The release is noted on behalf of
  // `m_root`, because the button itself may be destroyed before it lets go.
  Button& AddHeldButton(const std::string& name) {
    Button& button = AddButton(m_root, name);
    button.onRelease.Add(&m_root, [this] { m_heard += "release "; });
    Press({500, 500});
    EXPECT_TRUE(button.IsPressed());
    return button;
  }
};

TEST_F(EventSystemTest, CanvasesSortByOrderThenByTree) {
  auto& nested = AddButton(m_root, "nested").Object().Add<Canvas>(50);
  AddButton(m_root, "later");
  // Without the override the nested canvas's order of 50 is ignored and its place in the tree
  // decides, so the later sibling covers it.
  EXPECT_EQ(Tap({9, 9}), "later ");

  nested.SetOverrideSorting(true);
  Canvas& second = AddCanvas(Scenes::Active(), "Second", 10);
  AddButton(second.Object(), "second");
  EXPECT_EQ(Tap({9, 9}), "nested ");

  second.SetSortingOrder(50);
  // At equal orders the canvas later in the tree is on top, which is why moving it to the front of
  // its siblings reverses the result.
  EXPECT_EQ(Tap({9, 9}), "second ");
  second.Object().SetAsFirstSibling();
  EXPECT_EQ(Tap({9, 9}), "nested ");
  EXPECT_EQ(EventSystem::RaycastAll({9, 9}).Count(), 3);
}

TEST_F(EventSystemTest, ARootCanvasFollowsTheScreen) {
  AddButton(m_root, "corner", At(Anchor::kTopRight, {0, 0}, {120, 120}));
  Screen::SetPixelSize({1024, 768});
  // At 4:3 the canvas keeps its width of 1920 and becomes 1440 high, so the corner button spans
  // 1320 to 1440 and the tap lands in it.
  EXPECT_EQ(Tap({1900, 1400}), "corner ");
}

TEST_F(EventSystemTest, GroupsClipsAndSwitchedOffControlsDecideWhoIsHit) {
  AddButton(m_root, "back");
  SceneObject& window = AddRect(m_root, "Window", Box({0, 0}, {300, 300}));
  window.Add<ClipRect>();
  auto& group = window.Add<CanvasGroup>();
  Button& front = AddButton(window, "front", Box({0, 0}, {600, 300}));

  EXPECT_EQ(Tap({200, 100}), "front ");
  // The front button is 600 wide, but the window clips it at 300, so a tap at 400 passes to the
  // one behind.
  EXPECT_EQ(Tap({400, 100}), "back ");
  EXPECT_THAT(ListShownWidgets().back().bounds.max, IsAt(300, 300));

  front.SetInteractable(false);
  // A control that is switched off still swallows the tap. Only a group that does not block
  // raycasts lets it through to the back.
  EXPECT_EQ(Tap({200, 100}), "");
  front.SetInteractable(true);
  group.SetInteractable(false);
  EXPECT_EQ(Tap({200, 100}), "");
  group.SetBlocksRaycasts(false);
  EXPECT_EQ(Tap({200, 100}), "back ");

  group.SetEnabled(false);
  // With the group disabled the window would block again, but at scale 0 it has no area left to
  // hit.
  window.SetLocalScale(0);
  EXPECT_EQ(Tap({150, 150}), "back ");
}

TEST_F(EventSystemTest, SmallControlsReachOutButNotIntoTheirNeighbours) {
  AddButton(m_root, "ground");
  AddButton(m_root, "wide", Box({300, 480}, {170, 40}));
  AddButton(m_root, "a", Box({480, 480}, {40, 40}));
  AddButton(m_root, "b", Box({540, 480}, {40, 40}));
  AddRect(m_root, "Cover", Box({400, 400}, {300, 60})).Add<HitArea>();

  // A tap 35 above `a` still reaches it, one 45 above does not. At x = 465 `wide` is really under
  // the finger and beats the reach of `a`. In the gap between `a` and `b` the nearer one wins: 525
  // is 5 from `a` and 15 from `b`. The cover takes the last tap, although `a` is only 30 away.
  const std::pair<Vec2, const char*> cases[] = {
      {{500, 555}, "a "}, {{500, 565}, "ground "}, {{465, 500}, "wide "},
      {{525, 500}, "a "}, {{535, 500}, "b "},      {{500, 450}, ""},
  };
  for (const auto& [point, heard] : cases) EXPECT_EQ(Tap(point), heard) << point.x << ", " << point.y;
}

TEST_F(EventSystemTest, EachKindBubblesOnItsOwnAndADragTakesThePressAway) {
  SceneObject& list = AddRect(m_root, "List");
  list.Add<Listener>(PointerHandler::kDrag, m_heard);
  Button& button = AddButton(list, "button");
  button.Object().Add<Listener>(PointerHandler::kPress | PointerHandler::kClick, m_heard);
  AddRect(button.Object(), "Icon").Add<HitArea>();

  Press({100, 100});
  // Ten units are too few to begin a drag, so the lift still counts as a click.
  Move({110, 100});
  Lift();
  EXPECT_EQ(TakeHeard(), "down up button click ");

  Press({100, 100});
  // This move ends the press on the button and starts the drag on the list. Coming back to the
  // starting point does not restore the click.
  Move({150, 100});
  Move({100, 100});
  Lift();
  EXPECT_EQ(TakeHeard(), "down up begin drag drag end ");
}

TEST_F(EventSystemTest, SlidingOffAButtonReleasesItWithoutAClick) {
  AddButton(m_root, "other");
  Button& button = AddButton(m_root, "button", Box({0, 0}, {200, 200}));
  // With game time stopped, the button's animation must still run.
  Time::SetScale(0);
  Press({100, 100});
  Move({900, 100});
  RunFrames(10);
  EXPECT_LT(button.DrawScale(), 1);
  // The dip changes only the drawn scale, so the object's own scale stays free for other uses.
  EXPECT_EQ(button.Object().LocalScale(), Vec2(1));

  Lift();
  RunFrames(10);
  EXPECT_EQ(button.DrawScale(), 1);
  EXPECT_EQ(TakeHeard(), "");
}

TEST_F(EventSystemTest, AHeldButtonNeverSticks) {
  const std::pair<const char*, std::function<void(SceneObject&)>> interruptions[] = {
      {"deactivated", [](SceneObject& object) { object.SetActive(false); }},
      {"destroyed", [](SceneObject& object) { object.Destroy(); }},
      {"unfocused", [this](SceneObject&) { m_app->SetFocused(false); }},
      {"paused", [this](SceneObject&) { m_app->SetPaused(true), m_app->SetPaused(false); }},
      {"suspended", [](SceneObject&) { App::Suspend(), App::Resume(); }},
  };
  for (const auto& [name, interrupt] : interruptions) {
    interrupt(AddHeldButton(name).Object());
    RunFrames();
    EXPECT_EQ(TakeHeard(), "release ") << name;
    // The finger is lifted only after the interruption, and this late lift must not bring a second
    // release or a click.
    Lift();
    EXPECT_EQ(TakeHeard(), "") << name;
  }
}

TEST_F(EventSystemTest, APlainHandlerIsReleasedWhenItsObjectHides) {
  SceneObject& pad = AddRect(m_root, "Pad");
  pad.Add<HitArea>();
  pad.Add<Listener>(PointerHandler::kPress, m_heard);
  Press({9, 9});
  pad.SetActive(false);
  RunFrames();
  EXPECT_EQ(TakeHeard(), "down up ");
}

TEST_F(EventSystemTest, AButtonMayDestroyItselfOrSuspendTheAppFromItsOwnCallback) {
  Button& game = AddButton(m_root, "game");
  // The app is suspended in the middle of the press and stays so for the rest of the test. The
  // press is dropped, and the ordinary canvas no longer takes touches.
  game.onPress.Add(&game, [] { App::Suspend(); });
  EXPECT_EQ(Tap({9, 9}), "");
  EXPECT_FALSE(game.IsPressed());
  EXPECT_FALSE(EventSystem::IsOverUi({9, 9}));

  Canvas& modal = AddCanvas(Scenes::Active(), "Modal", -1);
  // A modal canvas still gets touches while the app is suspended, even with an order below the
  // other canvas.
  modal.SetModal(true);
  AddButton(modal.Object(), "close").onClick.Add(&modal, [&] { modal.Object().Destroy(); });
  EXPECT_EQ(Tap({9, 9}), "close ");
  EXPECT_EQ(Tap({9, 9}), "");
}

}  // namespace
