/*
 * Hosts the game in this process and drives it by calls instead of a window. Launch builds a
 * MainLoop over the Devices, which outlast it along with the settings in m_outside and the errors
 * gathered by the log hook. An input call checks that it is allowed, feeds Input, then runs a
 * frame so that the game takes it in. In each frame the bot acts first and the game steps after
 * it. Once the game has quit, frames only move the clock, and calls guarded by RequireRunning
 * throw until the next launch.
 */
#include "driver/driver.h"

#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include "driver/bot.h"
#include "driver/shown_items.h"
#include "engine/app/screen.h"
#include "engine/core/clock.h"
#include "engine/core/number_text.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/scroll_view.h"
#include "platform/disk_files.h"
#include "platform/folder_lock.h"
#include "platform/headless_display.h"
#include "platform/large_blocks.h"
#include "platform/sdl_fonts.h"
#include "platform/system_clock.h"
#include "services/local/local_ad_network.h"
#include "services/local/local_devices.h"
#include "services/sdk_init.h"
#include "state/obj_player.h"
#include "state/profile/obj_tutorial.h"
#include "state/progress/obj_achievement.h"

namespace {

/// The finger of taps and drags, apart from any that a caller holds down.
constexpr int kOwnFinger = -100;

int FramesIn(double seconds) {
  // Written as a negation so that NaN, which fails every comparison, is refused along with
  // negative times.
  if (!(seconds >= 0)) throw std::invalid_argument("Time cannot run backwards");
  // Rounds to whole frames: 0.5 s gives 30, while 0.005 s is 0.3 of a frame and gives none.
  return RoundToInt(seconds * Driver::kFrameRate);
}

bool IsFault(const LogLine& line) { return line.kind >= LogKind::Error; }

/// The system's zone rules, for the zone named in place of the machine's own, if one is.
SystemClock ZoneNamed(const std::string& zone) {
  // This changes the environment of the whole process, and tzset then makes the C library read it
  // again.
  if (!zone.empty()) setenv("TZ", zone.c_str(), /*overwrite=*/1);
  tzset();
  return {};
}

}  // namespace

// Members are built from the top down and destroyed from the bottom up, so the folder is locked
// before any other device exists and released last.
struct Driver::Devices {
  explicit Devices(const DriverOptions& options)
      : lock(options.app.dataFolder),
        zones(ZoneNamed(options.zone)),
        clock(options.zone.empty() ? VirtualClock(options.now) : VirtualClock(options.now, zones)),
        fonts(options.app.contentFolder),
        display(options.pixels) {}

  // Hands out pointers to the members, so this object must outlive the MainLoop. Driver declares
  // m_devices before m_app for that reason.
  AppDevices ForApp() { return {&clock, &files, &fonts, &display}; }

  /// Held across relaunches, which are the same copy of the game.
  FolderLock lock;
  // Has to stay above the clock, whose initialiser takes it.
  SystemClock zones;
  VirtualClock clock;
  DiskFiles files;
  SdlFonts fonts;
  HeadlessDisplay display;
};

Driver::Driver(DriverOptions options) : m_options(std::move(options)) {
  // As the game does. The log has no hooks yet, and a peak of memory is no fault of the game's.
  if (!KeepLargeBlocksApart()) fmt::print(stderr, "The allocator refused to map large blocks apart\n");
  // Must come before the devices are made, because the fonts take the content folder in their
  // constructor.
  if (m_options.app.contentFolder.empty()) m_options.app.contentFolder = BuiltContentFolder();
  m_devices = std::make_unique<Devices>(m_options);
  m_devices->fonts.Check();
  Launch();
}

Driver::~Driver() {
  // The loop is missing if a relaunch threw while building it.
  if (m_app) Quit();
}

void Driver::Launch() {
  m_fingersDown.clear();
  // Swaps a running bot for a fresh one, and lifts the old one while the game it played still
  // exists.
  SetBot(m_bot != nullptr);
  // Destroys the old loop first. The assignment below alone would build the new one while the old
  // one was still alive.
  m_app.reset();
  m_app = std::make_unique<MainLoop>(m_devices->ForApp(), m_options.app);
  Log::AddHook([this](const LogLine& line) {
    if (IsFault(line)) m_errors.push_back(line.trace.empty() ? line.text : line.text + " (in " + line.trace + ")");
  });
  Screen::SetPixelSize(m_options.pixels);
  // Before the launch, which reports the network's state.
  ApplyOutside();
  m_options.launch(*m_app);
}

// Passes on all of m_outside each time, so a setter changes its one field and calls this, and a
// launch restores the same world.
void Driver::ApplyOutside() const {
  auto& ads = InstallStandIn<AdNetwork, LocalAdNetwork>();
  ads.failLoads = m_outside.adLoadsFail;
  ads.failDisplays = m_outside.adShowsFail;
  InstallStandIn<NetworkProbe, LocalNetworkProbe>().reachability =
      m_outside.online ? Reachability::ViaLocalAreaNetwork : Reachability::NotReachable;
}

void Driver::RequireRunning() const {
  if (App::IsQuitting()) throw std::logic_error("The game has quit");
}

// `down` is the state the caller needs, and the message names the opposite. Moving finger 3 while
// it is up says "not down"; pressing it twice says "down already".
void Driver::RequireFinger(int finger, bool down) const {
  RequireRunning();
  if (m_fingersDown.Contains(finger) == down) return;
  throw std::logic_error(fmt::format("Finger {} is {}", finger, down ? "not down" : "down already"));
}

void Driver::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    LetBotAct();
    StepGame();
  }
}

void Driver::LetBotAct() {
  if (m_bot && !App::IsQuitting()) RunContained("the bot", [this] { m_bot->Act(); });
}

void Driver::StepGame() {
  // The wall clock does not stop for a game that has quit.
  if (App::IsQuitting()) return MoveClock(1.0 / kFrameRate);
  m_app->Step(1.0 / kFrameRate);
}

void Driver::Wait(double seconds) { RunFrames(FramesIn(seconds)); }

bool Driver::WaitUntil(const std::function<bool()>& condition, double maxSeconds) {
  // The condition is tested before the first frame and after the last. A limit of 0.05 s allows 3
  // frames and 4 tests, and a limit of 0 tests once without running any.
  for (int framesLeft = FramesIn(maxSeconds); !condition(); --framesLeft) {
    if (framesLeft == 0) return false;
    RunFrames();
  }
  return true;
}

bool Driver::IsReady() {
  return std::ranges::any_of(ListShownItems(), [](const ShownItem& item) { return item.responds && item.tapPixel; });
}

bool Driver::WaitUntilReady() {
  constexpr double kLongestLoad = 10;
  return WaitUntil(IsReady, kLongestLoad);
}

void Driver::MoveClock(double seconds) { m_devices->clock.Move(seconds); }

void Driver::Press(int finger, Vec2 pixel) {
  RequireFinger(finger, false);
  m_fingersDown.push_back(finger);
  Input::FeedFingerDown(finger, Screen::FromPixels(pixel));
  RunFrames();
}

void Driver::Move(int finger, Vec2 pixel) {
  RequireFinger(finger, true);
  Input::FeedFingerMove(finger, Screen::FromPixels(pixel));
  RunFrames();
}

void Driver::Release(int finger) {
  RequireFinger(finger, true);
  // The list is updated before the frame runs, so it matches what Input was fed even if that frame
  // throws.
  m_fingersDown.Remove(finger);
  Input::FeedFingerUp(finger);
  RunFrames();
}

void Driver::Tap(std::string_view path) {
  if (App::IsPaused()) throw std::logic_error("The game is paused");
  // Finding the pixel and asking why taps are ignored both come before any input, so a refused tap
  // leaves the game as it was.
  const Vec2 pixel = TapPixelOf(path);
  // A tap that changes nothing must not read as one that worked.
  if (const std::optional<std::string> why = WhyIgnoresTaps(path)) {
    throw std::runtime_error(fmt::format("{} ignores taps: {}", path, *why));
  }
  TapAt(pixel);
}

void Driver::TapAt(Vec2 pixel) {
  Press(kOwnFinger, pixel);
  // The frame run by the press may quit the game, and Release would then throw. The finger left in
  // the list is cleared by the next launch.
  if (!App::IsQuitting()) Release(kOwnFinger);
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
  // At least one move is made, so a drag of 0 s still reaches its end. The default 0.5 s makes 30
  // moves, the last exactly at `to`, and 32 frames with the press and the release.
  const int frames = std::max(FramesIn(seconds), 1);
  Press(kOwnFinger, from);
  for (int i = 1; i <= frames; ++i) Move(kOwnFinger, Lerp(from, to, static_cast<float>(i) / frames));
  Release(kOwnFinger);
}

void Driver::ScrollTo(std::string_view path) {
  RequireRunning();
  SceneObject& item = ActiveObjectAt(path);
  for (const SceneObject* above = item.Parent(); above; above = above->Parent()) {
    // Nested views are centred from the innermost outwards. An item under a view but outside its
    // content, which scrolling would not move, is passed over.
    if (auto* view = above->Find<ScrollView>(); view && item.IsWithin(view->Content())) view->CenterOn(item);
  }
  RunFrames();
}

void Driver::SetKey(std::string_view name, bool down) {
  RequireRunning();
  if (!Input::FeedKey(name, down)) throw std::invalid_argument(fmt::format("There is no key named {}", name));
  RunFrames();
}

void Driver::Type(std::string text) {
  RequireRunning();
  if (!Input::WantsText()) throw std::logic_error("No field is being edited");
  Input::FeedText(std::move(text));
  RunFrames();
}

void Driver::SetBot(bool on) {
  if (m_bot) m_bot->Lift();
  m_bot = on ? std::make_unique<Bot>() : nullptr;
}

// Runs no frame, so a caller can move the clock between pausing and resuming without the game
// stepping.
void Driver::SetPaused(bool paused) {
  RequireRunning();
  if (paused == App::IsPaused()) return;
  // In the order of a window that is minimised and restored.
  if (paused) m_app->SetFocused(false);
  m_app->SetPaused(paused);
  if (!paused) m_app->SetFocused(true);
}

void Driver::Quit() { m_app->Quit(); }

void Driver::Relaunch() {
  Quit();
  Launch();
}

void Driver::KillAndRelaunch() { Launch(); }

void Driver::SetAdLoadsFail(bool fail) {
  m_outside.adLoadsFail = fail;
  ApplyOutside();
}

void Driver::SetAdShowsFail(bool fail) {
  m_outside.adShowsFail = fail;
  ApplyOutside();
}

void Driver::SetOnline(bool online) {
  m_outside.online = online;
  ApplyOutside();
}

void Driver::RelaunchWithRecord(const Action& change) {
  RequireRunning();
  change();
  // Writes the edit out before the quit, so the relaunch does not rely on what quitting saves. If
  // `change` throws, nothing is saved or relaunched.
  GameSaver::Save();
  Relaunch();
}

void Driver::RelaunchAtLevel(int level) {
  RequireRunning();
  ObjAchievement& progress = *GameSaver::Record().achievement;
  const std::optional<int> exp = progress.ExpToReach(level);
  // Both checks come before the record is touched. The present level itself is let through.
  if (level < progress.m_level) {
    throw std::invalid_argument(
        fmt::format("The player is at level {} already, and levels only rise", progress.m_level));
  }
  if (!exp) throw std::invalid_argument(fmt::format("The level table does not lead to level {}", level));
  // As the matches would: the experience levels the player up, and the unlocks follow at the launch. What was gained
  // towards the next level stays so.
  RelaunchWithRecord([&progress, exp] {
    ObjPlayer& record = GameSaver::Record();
    record.isFirstOpen = false;
    record.tutorial->isFirstGame = false;
    // Sets the partial experience aside so that GetExp starts from zero. With 40 gained so far,
    // GetExp receives the amount for the level alone, and the 40 is added straight to the field
    // afterwards.
    const int towardsNext = std::exchange(progress.m_exp, 0);
    progress.GetExp(*exp);
    progress.m_exp += towardsNext;
  });
  WaitUntilReady();
}

void Driver::Save() {
  RequireRunning();
  // A failed save is recognised by what it logs. With 3 errors before, the first new one is at
  // index 3; it also stays in the list for TakeErrors.
  const size_t errorsBefore = ErrorCount();
  GameSaver::Save();
  if (const std::optional<std::string> error = FirstErrorSince(errorsBefore)) {
    throw std::runtime_error("The save failed: " + *error);
  }
}

void Driver::Draw() { m_app->Draw(); }

void Driver::Shot(const std::filesystem::path& file) {
  Draw();
  m_devices->display.SavePng(file);
}
