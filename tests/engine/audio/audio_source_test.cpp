/*
 * Checks how long an audio source plays and when it can be heard. Without a speaker the source
 * must keep time by itself; with one, OneVoiceSpeaker records the calls it receives and Heard
 * turns them into the loudness that a player would notice.
 */
#include "engine/audio/audio_source.h"

#include "engine/app/time.h"
#include "engine/audio/speaker.h"
#include "support/engine_test.h"

namespace {

/// Knows how loud its one voice is heard.
struct OneVoiceSpeaker final : Speaker {
  Voice Play(const std::filesystem::path& /*file*/, float level, bool /*loop*/) override {
    volume = level;
    sounding = true;
    // Every sound gets the same voice, and the other methods ignore which one they are given, so
    // only one source may play at a time.
    return 1;
  }
  void SetVolume(Voice /*voice*/, float level) override { volume = level; }
  void SetPaused(Voice /*voice*/, bool paused) override { sounding = !paused; }
  void Stop(Voice /*voice*/) override { sounding = false; }
  float Heard() const { return sounding ? volume : 0; }

  float volume = 0;
  bool sounding = false;
};

using AudioSourceTest = EngineTest;

AudioSource& Playing(const char* clip) {
  auto& source = Scenes::NewObject("Sound").Add<AudioSource>();
  source.SetClip(AudioClip::Find(clip));
  source.Play();
  return source;
}

TEST_F(AudioSourceTest, WithoutASpeakerAClipStillLastsItsLengthInRealTime) {
  EXPECT_GT(AudioClip::Find("music")->Length(), 30);
  // With game time stopped, only real time can bring the clip to its end. The two checks fall 0.05
  // seconds before and after it.
  Time::SetScale(0);
  const AudioSource& source = Playing("36_Rewards");
  RunSeconds(source.Clip()->Length() - 0.05);
  EXPECT_TRUE(source.IsPlaying());
  RunSeconds(0.1);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, IsSilentWhileAnythingHoldsItAndEndsWithItsObject) {
  OneVoiceSpeaker speaker;
  // The speaker is set before the relaunch, and the source is made after it.
  m_devices.speaker = &speaker;
  Relaunch();
  AudioSource& source = Playing("music");
  source.SetVolume(0.5F);
  // The steps build on each other. After App::Resume the source stays silent because its own pause
  // still holds, and only source.Resume() brings back 0.5.
  const std::pair<Action, float> steps[] = {
      {[&] { source.SetMuted(true); }, 0},
      {[&] { source.SetMuted(false); }, 0.5F},
      {[&] { m_app->SetPaused(true); }, 0},
      {[&] { m_app->SetPaused(false); }, 0.5F},
      {App::Suspend, 0},
      {[&] { source.Pause(); }, 0},
      {App::Resume, 0},
      {[&] { source.Resume(); }, 0.5F},
      {[&] { source.Object().Destroy(); }, 0},
  };
  for (const auto& step : steps) {
    step.first();
    RunFrames();
    // The pointer difference is the index of the failing step.
    EXPECT_EQ(speaker.Heard(), step.second) << &step - steps;
  }
}

}  // namespace
