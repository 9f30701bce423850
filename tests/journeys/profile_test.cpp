/*
 * Taps and types through the home screen's profile, settings switches and welcome, then compares
 * what the screen shows with the record in GameSaver. Most cases relaunch and look again, so a
 * change that lived only in memory would fail. Figures that would take long to earn are written
 * straight into the record.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/draw/sprites.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "services/devices/vibrate_helper.h"
#include "state/league/obj_ranking_chart.h"
#include "state/obj_player.h"
#include "state/profile/obj_player_information.h"
#include "state/profile/obj_tutorial.h"
#include "state/progress/obj_achievement.h"
#include "support/game_test.h"

namespace {

class ProfileTest : public GameTest {
 protected:
  // Reads the save rather than the screen, so a test can tell what was kept from what is drawn.
  static const std::string& StoredName() { return GameSaver::Record().information->m_nickName; }

  // Looks through everything on screen for a text equal to the whole of this one, so a tip is
  // found without its path.
  static bool IsTextShown(std::string_view text) {
    const List<ShownItem> items = ListShownItems();
    return std::ranges::find(items, text, &ShownItem::text) != items.end();
  }

  void PressKey(std::string_view key) {
    Game().SetKey(key, true);
    Game().SetKey(key, false);
  }

  // Deletes until the field reports itself empty, whatever the old name's length, and leaves it
  // open for the caller to type into. The loop ends only if Backspace removes something.
  void ClearName() {
    Tap("Player/Edit");
    const auto& field = ActiveObjectAt("Player/Name").Get<InputField>();
    while (!field.GetText().empty()) PressKey("Backspace");
  }
};

TEST_F(ProfileTest, ANameIsFilteredAsItIsTypedAndLasts) {
  // A name holds twelve places and a Chinese character takes two, so six of seven stay; full-width
  // digits take one each, so twelve of thirteen stay. The last row is the name that the checks
  // after the loop expect.
  constexpr std::pair<const char*, const char*> kTypedAndKept[] = {
      {"Ace12", "Ace12"},
      {"a b_c😀é!", "abc"},
      {"abcdefghijklmnop", "abcdefghijkl"},
      {"一二三四五六七", "一二三四五六"},
      {"１２３４５６７８９０１２３", "１２３４５６７８９０１２"},
      {"龙王7", "龙王7"},
  };
  Launch();
  Tap("Home/Profile");
  for (const auto& [typed, kept] : kTypedAndKept) {
    ClearName();
    Game().Type(typed);
    // No Enter has been pressed: the save follows the field as it is typed.
    EXPECT_EQ(StoredName(), kept);
  }
  EXPECT_EQ(GameSaver::Record().rankingChart->player->m_name, "龙王7");

  Relaunch();
  Tap("Home/Profile");
  EXPECT_EQ(TextAt("Name/Accepted"), "龙王7");
}

TEST_F(ProfileTest, AnEmptyOrOverlongNameIsRefusedWithATip) {
  Launch();
  Tap("Home/Profile");
  ClearName();
  Wait(0.3);
  // Emptying the field does not empty the save.
  EXPECT_EQ(StoredName(), "Player");
  EXPECT_TRUE(IsTextShown("Your name is empty"));

  // At eleven places there is room for one more character, but not for a wide one.
  Game().Type("abcdefghijk龙");
  Wait(0.3);
  EXPECT_TRUE(IsTextShown("Please re-enter your name"));
  PressKey("Enter");
  // The wide character would have made thirteen places, so Enter accepts the eleven already there.
  EXPECT_EQ(TextAt("Name/Accepted"), "abcdefghijk");
}

TEST_F(ProfileTest, ShowsTheFiguresAndCyclesTheAvatar) {
  const auto headerAvatar = [] { return ActiveObjectAt("Profile/Avatar").Get<Image>().GetSprite(); };
  Launch(1, [] {
    GameSaver::Record().information->m_currentAvatarIndex = 6;
    GameSaver::Record().achievement->m_longestAliveTime = 3725;
    GameSaver::Record().achievement->Set(AchievementType::HighestScore, 1000000);
  });
  Tap("Home/Profile");
  // 3725 seconds are 3600 + 2 * 60 + 5.
  EXPECT_EQ(TextAt("LongestLife/Value"), "1h 2m 5s");
  EXPECT_EQ(TextAt("BestScore/Value"), "1000000");

  // From avatar 6, three taps reach the last picture, wrap to the first and go one further.
  for (const char* expected : {"Avatars/avatar_7", "Avatars/avatar_1", "Avatars/avatar_2"}) {
    Tap("Player/Avatar");
    EXPECT_EQ(headerAvatar(), Art(expected));
  }
  Relaunch();
  EXPECT_EQ(headerAvatar(), Art("Avatars/avatar_2"));
}

// Music and sound are kept in the save, vibration in the save and in preferences.ini.
TEST_F(ProfileTest, EachSwitchWorksByItselfAndLasts) {
  // Takes the first source found to be the music; the next test asserts that it is the one named
  // Background.
  const auto musicIsMuted = [] { return Scenes::FindAll<AudioSource>()[0]->IsMuted(); };
  const auto isStruckOut = [](const std::string& name) {
    return ActiveObjectAt("Settings/" + name + "/Off").Get<Image>().IsEnabled();
  };
  // Listed in the order of the switches below. Vibration is negated because its helper tells
  // whether it is on.
  const auto areOff = [] {
    const AudioSetting& audio = GameSaver::Record().audioSetting;
    return List<bool>{audio.isBackgroundMute, audio.isEffectMute, !VibrateHelper::IsVibrateOn()};
  };
  const List<std::string> switches{"Music", "Sound", "Vibration"};
  Launch();
  for (const std::string& name : switches) {
    SCOPED_TRACE(name);
    List<bool> expected(3, false);
    // One switch off and the others untouched: Sound gives {false, true, false}.
    expected[switches.IndexOf(name)] = true;
    Tap("Settings/" + name);
    EXPECT_EQ(areOff(), expected);
    Relaunch();
    EXPECT_EQ(areOff(), expected);
    EXPECT_EQ(musicIsMuted(), name == "Music");
    EXPECT_TRUE(isStruckOut(name));
    // Turns the switch back on, so the next round starts with all three on.
    Tap("Settings/" + name);
    EXPECT_FALSE(isStruckOut(name));
  }
}

// The switches act on what is playing, not only on the next launch; the click of the sound switch itself plays under
// the setting it has just made.
TEST_F(ProfileTest, TheSwitchesSilenceWhatPlaysAtOnce) {
  const auto music = [] { return Scenes::FindAll<AudioSource>()[0]; };
  // One entry for each click now playing, so comparing with a list of one also checks that a
  // single click sounds.
  const auto clicksMuted = [] {
    List<bool> muted;
    for (const AudioSource* source : Scenes::FindAll<AudioSource>()) {
      if (source->IsPlaying() && source->Clip() && source->Clip()->Name() == "sound_button1") {
        muted.push_back(source->IsMuted());
      }
    }
    return muted;
  };
  Launch();
  ASSERT_EQ(music()->Object().Name(), "Background");
  EXPECT_FALSE(music()->IsMuted());
  Tap("Settings/Music");
  EXPECT_TRUE(music()->IsMuted());

  // The driver's own tap, which does not wait for the click to end.
  Game().Tap("Settings/Sound");
  EXPECT_EQ(clicksMuted(), List<bool>{true});
  // Lets the first click end, or the next list would hold two.
  Wait(1);
  Game().Tap("Settings/Sound");
  EXPECT_EQ(clicksMuted(), List<bool>{false});
  Tap("Settings/Music");
  EXPECT_FALSE(music()->IsMuted());
}

TEST_F(ProfileTest, TheWelcomeWaitsUntilItIsDismissedOnce) {
  LaunchFirstRun();
  // Clears the first-game flag while the welcome is still undismissed; it must come up again for
  // the tap below to find its button.
  GameSaver::Record().tutorial->isFirstGame = false;
  Relaunch();
  Tap("Welcome/Frame/Actions/Start");
  EXPECT_FALSE(IsShown("Welcome"));
  Relaunch();
  EXPECT_FALSE(IsShown("Welcome"));
}

}  // namespace
