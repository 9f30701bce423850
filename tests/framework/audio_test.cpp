/*
 * Plays clips through the audio manager and looks at the sources it leaves in the scene. Source 0
 * is the background one and effects add further sources. Settings live in the saved record, and
 * ApplySetting carries them to the sources, so each change to the record is followed by that call.
 */
#include "engine/assets/asset_store.h"
#include "engine/audio/audio_source.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/audio_player.h"
#include "framework/save/game_saver.h"
#include "framework/test_record.h"

namespace {

constexpr const char* kClip = "23_SnakeEatFood";

class AudioTest : public RecordTest {
 protected:
  /// The background source, then the effect sources in the order they were made.
  static List<AudioSource*> Sources() { return Scenes::FindAll<AudioSource>(); }
};

TEST_F(AudioTest, TheRecordsSettingsReachEveryPlayingSource) {
  PlaySound(kClip);
  AudioSetting& setting = GameSaver::Record().audioSetting;
  setting = {.totalVolume = 0.5F, .backgroundVolume = 0.5F, .isEffectMute = true};
  AudioManagerLocator::Instance()->ApplySetting();
  // The background gets 0.5 * 0.5 = 0.25. The effect volume is left at its default, so effects get
  // the total of 0.5, and only they are muted.
  EXPECT_EQ(std::pair(Sources()[0]->Volume(), Sources()[0]->IsMuted()), std::pair(0.25F, false));
  EXPECT_EQ(std::pair(Sources()[1]->Volume(), Sources()[1]->IsMuted()), std::pair(0.5F, true));

  // This replaces the whole setting, so the effect mute is gone and isMute alone must silence
  // every source.
  setting = {.isMute = true};
  AudioManagerLocator::Instance()->ApplySetting();
  for (const AudioSource* source : Sources()) EXPECT_TRUE(source->IsMuted());
}

TEST_F(AudioTest, EffectsOverlapAndReuseTheSourceThatFinishedLast) {
  PlaySound(kClip);
  PlaySound(kClip);
  // The extra tenth of a second lets both effects finish.
  RunSeconds(AudioManagerLocator::Instance()->GetClipLength(kClip) + 0.1);
  PlaySound(kClip);
  // The background and two effect sources: the third play made no new one, and it took the second
  // of them.
  ASSERT_EQ(Sources().Count(), 3);
  EXPECT_FALSE(Sources()[1]->IsPlaying());
  EXPECT_TRUE(Sources()[2]->IsPlaying());
}

TEST_F(AudioTest, EveryClipTheGamePlaysShipsWithSound) {
  // A missing clip only notes itself in the log, so a renamed file would quietly leave its moment silent.
  for (const char* name : {"7_SnakeTouchBubble", "sound_button1", "12_SnakeUseGhost", "13_SnakeDie", "14_BubbleBurst",
                           "18_CollectRewards", "19_1_PopUpInfo", "23_SnakeEatFood", "36_Rewards", "sound_coin_use",
                           "sound_buildfinish", "sound_bombandline", "music"}) {
    EXPECT_GT(AudioManagerLocator::Instance()->GetClipLength(name), 0.05F) << name;
  }
}

TEST_F(AudioTest, AnUnknownClipIsNotedAndPlaysNothing) {
  PlaySound("whisper");
  EXPECT_EQ(m_log.back().text, "[Audio] couldn't be found clip : whisper");
  // Only the background source exists, so none was made for the failed effect.
  EXPECT_EQ(Sources().Count(), 1);
}

TEST_F(AudioTest, APlacedPlayerStartsATrackThatLoops) {
  // The fields are set while the object is being built, so that playOnAwake is there in time.
  Scenes::Active().AddChild("Music", [](SceneObject& object) {
    auto& player = object.Add<AudioPlayer>();
    player.clipReference = AssetStore::ClipKey(kClip);
    player.type = AudioPlayer::Type::Background;
    player.playOnAwake = true;
  });
  // Playing on after five seconds shows the loop only while the clip is shorter than that.
  RunSeconds(5);
  EXPECT_TRUE(AudioManagerLocator::Instance()->Object().Child(0).Get<AudioSource>().IsPlaying());
}

}  // namespace
