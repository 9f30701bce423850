/*
 * Checks the recipe reader and the synthesiser that turns its notes into samples. Recipes are
 * given as short texts, so the expected times, lengths and peaks can be worked out from the text
 * beside them.
 */
#include "sound/synthesiser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "sound/recipe.h"

namespace sound {
namespace {

Recipe Read(const std::string& text) {
  std::istringstream stream(text);
  return ReadRecipe(stream, "test.sound");
}

// At tempo 120 a beat lasts 0.5 s. The phrase has three notes and is played from beats 0 and 8,
// which makes six. The hold stretches the chord to two beats, or 1 s, and the bar line takes no
// time. The last note sits three beats into the second pass: beat 11, or 5.5 s.
TEST(SoundRecipe, PhrasesHoldRestAndRepeatInTempo) {
  const Recipe recipe = Read("tempo 120  # brisk\nvoice v\nplay v 0,8 1 A4+C#5 - | . Bb3");

  ASSERT_EQ(recipe.notes.size(), 6u);
  EXPECT_DOUBLE_EQ(recipe.notes[0].frequency, 440);
  EXPECT_NEAR(recipe.notes[1].frequency, 554.37, 0.01);
  EXPECT_NEAR(recipe.notes[2].frequency, 233.08, 0.01);
  EXPECT_DOUBLE_EQ(recipe.notes[0].length, 1);
  EXPECT_DOUBLE_EQ(recipe.notes[1].length, 1);
  EXPECT_DOUBLE_EQ(recipe.notes[5].start, 5.5);
}

TEST(SoundRecipe, FaultsNameTheirFileAndLine) {
  for (const std::string line :
       {"hum 3", "peak -1", "tempo 90x", "loop", "voice v gain=nan", "voice v colour=1", "voice v partials=1",
        "play w 0 1 C4", "play v 0 1", "play v 0, 1 C4", "play v 0 1 H4", "play v 0 1 C4+", "play v 0 1 C4 . -"}) {
    // The faulty line is always the second. The valid phrase after it rules out the error for a
    // recipe without notes, which is tested separately below.
    EXPECT_THAT([&] { Read("voice v\n" + line + "\nplay v 0 1 C4"); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("test.sound:2: ")))
        << line;
  }
  EXPECT_THROW(Read("voice v"), std::runtime_error);
}

TEST(Synthesiser, AClipIsRepeatableSoftEdgedAndAtItsPeak) {
  const Recipe recipe = Read("peak -20\nvoice v noise=0.5 release=0.1\nplay v 0 0.1 A4");
  const auto clip = Synthesise(recipe);

  // 0.1 s of note and 0.1 s of release make a fifth of a second.
  ASSERT_EQ(clip.size(), kSampleRate / 5u);
  EXPECT_EQ(clip, Synthesise(recipe));
  // A peak of -20 dB is 10^(-20/20) = 0.1 of full scale.
  EXPECT_NEAR(std::max(std::ranges::max(clip), -std::ranges::min(clip)), 0.1, 1e-9);
  EXPECT_NEAR(clip.front(), 0, 1e-5);
  EXPECT_NEAR(clip.back(), 0, 1e-5);
}

TEST(Synthesiser, ANoteRingsOnAcrossTheSeamOfALoop) {
  // The note runs from 0.875 s to 1.375 s, so 0.375 s of it wraps round to the start. At the seam
  // its 110 Hz have made 13.75 cycles, close to a crest, where neighbouring samples barely differ.
  // The 0.4 below rules out two silent ends that would match as well.
  const auto loop = Synthesise(Read("loop 1\nvoice v\nplay v 0.875 0.5 A2"));

  ASSERT_EQ(loop.size(), static_cast<std::size_t>(kSampleRate));
  EXPECT_GT(std::abs(loop.back()), 0.4);
  EXPECT_NEAR(loop.front(), loop.back(), 0.01);
}

}  // namespace
}  // namespace sound
