/*
 * Builds a small screen in place of the game, feeds the driver text commands and checks the JSON
 * that comes back. A command line goes through RunCommand to the running loop, while the buttons'
 * listeners write their paths to m_clicks, so a test sees both what the driver answered and what
 * the screen received. The launch callback builds the screen, so it has to be set before the
 * constructor launches. The tests cover refused taps, pixel positions, text sizes, hidden texts,
 * bad input, and what outlives a relaunch or the start of summer time.
 */
#include "driver/driver.h"

#include <nlohmann/json.hpp>

#include "driver/commands.h"
#include "engine/app/screen.h"
#include "engine/app/time.h"
#include "engine/draw/sprites.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The driver on a small screen of its own, in place of the game.
class DriverTest : public GameTest {
 protected:
  // The choice runs after the launch callback is set and before the launch, so it can replace an
  // option, and what it sets is in force from the start.
  explicit DriverTest(const std::function<void(DriverOptions&)>& choose = {}) {
    m_options.launch = [this](MainLoop& /*loop*/) { BuildScreen(AddCanvas(Scenes::Active(), "Screen").Object()); };
    if (choose) choose(m_options);
    LaunchFirstRun();
  }

  // Parsing throws on anything but valid JSON, so an answer that is cut short or holds invalid
  // UTF-8 fails the test too.
  json Run(std::string_view line) { return json::parse(RunCommand(Game(), line)); }
  // An answer without an "error" key gives an empty string, which the tests read as success.
  std::string ErrorOf(std::string_view line) { return Run(line).value("error", ""); }

  List<std::string> m_clicks;

 private:
  SceneObject& AddButton(SceneObject& parent, const std::string& name, const Place& place) {
    auto& button = AddRect(parent, name, place).Add<Button>();
    button.onClick.Add(&button, [this, &button] { m_clicks.push_back(button.Object().Path()); });
    return button.Object();
  }

  // Most of these buttons give a tap a reason of their own to fail. The two named Buy make the
  // short name ambiguous, and SkinShop ends like Shop, so a match on part of a name would be
  // noticed.
  void BuildScreen(SceneObject& screen) {
    SceneObject& buy = AddButton(AddRect(screen, "Shop"), "Buy", At(Anchor::kTopLeft, {30, -60}, {300, 150}));
    AddRect(buy, "Label").Add<Text>("BUY");
    AddButton(AddRect(screen, "SkinShop"), "Buy", At(Anchor::kTopRight, {0, 0}, {300, 150}));
    AddButton(screen, "Faded", At(Anchor::kTop, {0, 0}, {300, 150})).Add<CanvasGroup>().SetAlpha(0);
    AddButton(screen, "Under", At(Anchor::kBottomLeft, {0, 0}, {300, 150}));
    // Added after Under at the same corner and larger, 400x200 over 300x150, so it covers that
    // button whole.
    AddRect(screen, "Lid", At(Anchor::kBottomLeft, {0, 0}, {400, 200})).Add<HitArea>();
    AddButton(screen, "Off", At(Anchor::kRight, {0, 200}, {300, 150})).Get<Button>().SetInteractable(false);
    // The button inside is itself switched on; only the group above it is off, and the error has
    // to name that group.
    SceneObject& locked = AddRect(screen, "Locked", At(Anchor::kRight, {0, -200}, {300, 150}));
    locked.Add<CanvasGroup>().SetInteractable(false);
    AddButton(locked, "Inside", Fill());
    auto& broken = AddRect(screen, "Broken", At(Anchor::kLeft, {0, 200}, {300, 150})).Add<Button>();
    broken.onClick.Add(&broken, [] { throw std::runtime_error("a fault of its own"); });

    // The view is 400 high and its content 2000, with the row in the lowest 150, so the content
    // has to move by 1450 before the row's upper edge comes in.
    SceneObject& content = AddScrollView(screen, "List", Sized({400, 400})).Content();
    content.Rect().SetSize({400, 2000});
    AddButton(content, "Last Row", At(Anchor::kBottom, {0, 0}, {400, 150}));
  }
};

TEST_F(DriverTest, TapsOnlyAControlThatIsNamedInWholeNamesShownAndUncovered) {
  EXPECT_THAT(ErrorOf("tap Buy"), HasSubstr("More than one"));
  EXPECT_THAT(ErrorOf("tap hop/Buy"), HasSubstr("No shown control"));
  EXPECT_THAT(ErrorOf("tap Faded"), HasSubstr("No shown control"));
  EXPECT_THAT(ErrorOf("tap Under"), HasSubstr("covered by Kept/Screen/Lid"));
  EXPECT_THAT(ErrorOf("tap Last Row"), HasSubstr("scrolled away"));
  // A tap that arrives but changes nothing is no success either.
  EXPECT_EQ(ErrorOf("tap Off"), "Off ignores taps: it is switched off");
  EXPECT_EQ(ErrorOf("tap Inside"), "Inside ignores taps: Kept/Screen/Locked is switched off");
  // The refused tap has not scrolled the row into view by itself.
  EXPECT_FALSE(IsShown("Last Row"));
  EXPECT_THAT(m_clicks, IsEmpty());
  // Nor one whose handler fails, though the game goes on past it.
  EXPECT_EQ(ErrorOf("tap Broken"),
            "The tap's handler failed: std::runtime_error: a fault of its own (in a signal's listener)");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("a fault of its own")));

  // The longer path settles which Buy is meant, and scrolling first brings the row within reach.
  for (const char* line : {"tap Shop/Buy", "scroll Last Row", "tap Last Row"}) EXPECT_EQ(ErrorOf(line), "");
  EXPECT_THAT(m_clicks, ElementsAre("Kept/Screen/Shop/Buy", "Kept/Screen/List/Content/Last Row"));
}

TEST_F(DriverTest, PositionsArePixelsFromTheTopLeft) {
  // At two thirds of a pixel to the unit, the offset {30, -60} becomes (20, 40) and the size {300,
  // 150} becomes 200x100. The text comes from the Label below the button.
  EXPECT_EQ(Run("ui")["items"][0], json::parse(R"({"path": "Kept/Screen/Shop/Buy", "kind": "control", "text": "BUY",
      "rect": [20, 40, 200, 100], "reachable": true, "responds": true, "overflows": false})"));
  // Five pixels inside the button's top left corner. Counted from the bottom of the screen, the
  // same y would miss it.
  Run("press 3 25 45");
  Run("release 3");
  EXPECT_THAT(m_clicks, ElementsAre("Kept/Screen/Shop/Buy"));

  // The finger moves 480 pixels, which is 720 units and less than the 1450 that the row needs, so
  // the list has to coast the rest of the way during the wait.
  Run("drag 640 480 640 0 0.1");
  Wait(3);
  EXPECT_TRUE(IsShown("Last Row"));
}

// The canvas's scale, the object's own scale and the shrinking all count: 60 units give 60 * 2/3 =
// 40 pixels, half of that under a scale of 0.5, and 45 * 2/3 = 30 where the text shrinks to its
// minimum.
TEST_F(DriverTest, ATextsSizeIsItsFontsHeightInPixelsAfterShrinkingAndScaling) {
  SceneObject& screen = ActiveObjectAt("Kept/Screen");
  AddRect(screen, "Whole", Sized({600, 100})).Add<Text>("whole", TextStyle{.size = 60});
  SceneObject& half = AddRect(screen, "Half", Sized({600, 100}));
  half.SetLocalScale(0.5F);
  AddRect(half, "Text").Add<Text>("half", TextStyle{.size = 60});
  AddRect(screen, "Shrunk", Sized({60, 100}))
      .Add<Text>("shrinks as far as it may", TextStyle{.size = 60, .minSize = 45});
  // Tells two absences apart: 0 for an item without a size, -1 for a path that is not listed.
  const auto sizeOf = [this](std::string_view path) {
    // Held in a variable, since a loop straight over the items of a temporary answer could read
    // them after it is gone.
    const json shown = Run("ui");
    for (const json& item : shown["items"]) {
      if (PathEndsWith(item["path"].get<std::string>(), path)) return item.value("size", 0.0);
    }
    return -1.0;
  };
  // A unit is two thirds of a pixel at 1280x720, and eight fifteenths at 1024x768.
  EXPECT_EQ(sizeOf("Whole"), 40);
  EXPECT_EQ(sizeOf("Half/Text"), 20);
  EXPECT_EQ(sizeOf("Shrunk"), 30);
  EXPECT_EQ(sizeOf("Shop/Buy"), 0) << "a control has no size";
  // Now 60 units give 60 * 8/15 = 32 pixels. Both factors fit 1920 units to the width: 1280 / 1920
  // and 1024 / 1920.
  Screen::SetPixelSize({1024, 768});
  Wait(0.1);
  EXPECT_EQ(sizeOf("Whole"), 32);
  EXPECT_EQ(sizeOf("Half/Text"), 16);
}

TEST_F(DriverTest, ATextWhollyUnderAnOpaqueCardIsNotShown) {
  SceneObject& screen = ActiveObjectAt("Kept/Screen");
  float left = -600;
  // Without a sprite, a solid one.
  const auto card = [&](const std::string& name, const Sprite* sprite, float alpha = 1) {
    // Takes the old value and moves on by 400, so the slots start at -600, -200, 200 and 600 and,
    // being 300 wide, do not overlap.
    SceneObject& slot = AddRect(screen, name, At(Anchor::kBottom, {std::exchange(left, left + 400), 250}, {300, 150}));
    AddRect(slot, "Text", Sized({200, 60})).Add<Text>(name);
    // A later sibling than the text, so it is drawn over it, and it fills the slot, so the text
    // lies wholly beneath.
    SceneObject& cover = AddRect(slot, "Card", Fill());
    Image& image = sprite ? cover.Add<Image>(sprite, Color::White()) : cover.Add<Image>(Color::White());
    image.SetAlpha(alpha);
  };
  card("Solid", nullptr);
  card("Box", Art("Kit/box"));
  card("Frame", Art("Kit/frame"));
  // A cover that is only nearly opaque must leave its text in the list.
  card("Faint", nullptr, 0.9F);
  Wait(0.1);
  List<std::string> texts;
  const json shown = Run("ui");
  for (const json& item : shown["items"]) {
    if (item["kind"] == "text") texts.push_back(item["text"]);
  }
  // The screen may show more texts than these, so the list is not compared as a whole.
  EXPECT_THAT(texts, testing::IsSupersetOf({"BUY", "Frame", "Faint"}));
  EXPECT_THAT(texts, testing::Not(testing::Contains(testing::AnyOf("Solid", "Box"))));
  EXPECT_THAT(ErrorOf("tap Shop/Buy"), IsEmpty()) << "a card under a text hides nothing";
}

TEST_F(DriverTest, ABadCommandGetsAnErrorThatSaysWhyAndRunsNoFrame) {
  struct Case {
    std::string_view line;
    std::string_view error;
  };
  // Each expected error is a part of the answer, mostly the rejected word in quotes. The line with
  // a zero byte gives its length, 12, because a plain literal would end at that byte; the zero is
  // its seventh character, hence column 7.
  constexpr Case kCases[] = {
      {"", "no command \"\""},
      {"dance", "no command \"dance\""},
      {"wait", "Usage: wait S"},
      {"wait 1 2", "Usage: wait S"},
      {"kill now", "Usage: kill"},
      {"tap", "Usage: tap PATH..."},
      {"wait -1", "\"-1\" is not from 0 to 86400"},
      // Longer than a day of game time, which would not answer for hours.
      {"wait 1e9", "\"1e9\" is not from 0 to 86400"},
      {"wait 1e13", "\"1e13\" is not from 0 to 86400"},
      {"wait nan", "\"nan\" is not a number"},
      {"wait inf", "\"inf\" is not a number"},
      {"wait soon", "\"soon\" is not a number"},
      {"drag 0 0 9 9 1e9", "\"1e9\" is not from 0 to 86400"},
      {"clock 1e30", "\"1e30\" is not from -315576000 to 315576000"},
      {"press 1 2", "Usage: press F X Y"},
      {"press 1.5 2 3", "\"1.5\" is not a whole number"},
      {"press -100 2 3", "\"-100\" is not from 0 to 9"},
      {"press 1 -5 3", "\"-5\" is not from 0 to 1279"},
      // One past the last pixel.
      {"press 1 1280 3", "\"1280\" is not from 0 to 1279"},
      {"press 1 5 720", "\"720\" is not from 0 to 719"},
      {"press 1e0 2 3", "\"1e0\" is not a whole number"},
      {"press 99999999999 2 3", "\"99999999999\" is not from 0 to 9"},
      {"move 7 1 1", "Finger 7 is not down"},
      {"release 7", "Finger 7 is not down"},
      {"key Bogus down", "no key named Bogus"},
      {"key a sideways", "\"sideways\" is not down or up"},
      {"bot maybe", "\"maybe\" is not on or off"},
      {"ads load", "Usage: ads load|show fail|work"},
      {"ads fail load", "\"fail\" is not load or show"},
      {"network down", "\"down\" is not online or offline"},
      {"monkey -5", "\"-5\" is not from 0 to 100000"},
      {"monkey 1e3", "\"1e3\" is not a whole number"},
      {"monkey 0x10", "\"0x10\" is not a whole number"},
      {"arena", "not loaded"},
      {"shot /proc/none/shot.png", "shot.png"},
      {"tap \xff", "No shown control"},
      // A control byte would cut the error short, or reach a text field.
      {std::string_view("wait 1\0 junk", 12), "control byte 0x00, at column 7"},
      {"type a\x1b", "control byte 0x1B, at column 7"},
      {"type hello", "No field is being edited"},
  };
  const int64_t frames = Time::FrameCount();
  for (const Case& bad : kCases) {
    const json answer = Run(bad.line);
    EXPECT_EQ(answer["ok"], false) << bad.line;
    EXPECT_THAT(answer.value("error", ""), HasSubstr(bad.error)) << bad.line;
  }
  // A refused command leaves the game where it was, even one such as wait that would otherwise run
  // frames.
  EXPECT_EQ(Time::FrameCount(), frames);
  // A carriage return at the end is let through, though it is a control byte, and the driver still
  // works after all the refusals.
  EXPECT_EQ(Run("wait 0.1\r")["ok"], true);
}

TEST_F(DriverTest, TheWallClockAndTheErrorsCarryOverARelaunch) {
  const DateTime start = DateTime::Now();
  Log::Error("before");
  Log::Warning("harmless");
  for (const char* line : {"clock -100", "quit", "wait 10"}) EXPECT_EQ(ErrorOf(line), "");
  EXPECT_THAT(ErrorOf("tap Shop/Buy"), HasSubstr("has quit"));

  Run("relaunch");
  // The clock went back 100 seconds and then on by the 10 of the wait, which counts although the
  // game had quit.
  EXPECT_NEAR((DateTime::Now() - start).TotalSeconds(), -90, 0.01);
  EXPECT_EQ(Time::RealTime(), 0);
  // Neither the warning nor the refused tap is among the errors.
  EXPECT_EQ(Run("errors")["errors"], json::array({"before"}));
}

/// Across the night on which summer time begins in central Europe.
class DriverInAZoneTest : public DriverTest {
 protected:
  DriverInAZoneTest()
      : DriverTest([](DriverOptions& options) {
          // Half an hour before the clocks go forward from two to three.
          options.now = DateTime(2027, 3, 28, 1, 30);
          // In this notation the sign is reversed: -1 means one hour ahead of UTC. Summer time
          // runs from the last Sunday of March to the last Sunday of October.
          options.zone = "CET-1CEST,M3.5.0,M10.5.0/3";
        }) {}
};

TEST_F(DriverInAZoneTest, TheClockKeepsItsZoneAndItsSummerTime) {
  EXPECT_EQ(DateTime::Now().Hour(), 1);
  EXPECT_EQ(DateTime::UtcNow().Hour(), 0);
  // From 0:30 to 1:30 in UTC, which is from 1:30 to 3:30 on the local clock.
  Run("clock 3600");
  EXPECT_EQ(DateTime::Now().Hour(), 3) << "two o'clock is skipped";
  EXPECT_EQ(DateTime::UtcNow().Hour(), 1);
}
