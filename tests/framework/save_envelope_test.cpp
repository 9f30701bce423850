/*
 * Checks the sealing of save texts at two levels: the block cipher against a known result, and the
 * whole envelope by opening and sealing. A fixed sealed file guards compatibility with existing
 * saves, which a mere round trip could not do.
 */
#include "framework/save/save_envelope.h"

#include <numeric>

#include "engine/app/settings.h"
#include "framework/save/rijndael.h"
#include "framework/save/save_format_error.h"
#include "support/engine_test.h"

namespace {

using SaveEnvelopeTest = EngineTest;

TEST_F(SaveEnvelopeTest, TheCipherGivesItsKnownAnswer) {
  Rijndael::Key key;
  std::iota(key.begin(), key.end(), 0);
  std::array<uint8_t, Rijndael::kBlockSize> plain;
  std::iota(plain.begin(), plain.end(), 0x20);

  // Works on a copy because Encrypt and Decrypt change the block in place, and the plain bytes are
  // needed for the last comparison.
  auto block = plain;
  Rijndael(key).Encrypt(block);
  EXPECT_EQ(fmt::format("{:02x}", fmt::join(block, "")),
            "1a3ee98d342af3e1f836b541ea69ec86531dd193635347bd5d2868db92cf65c2");
  Rijndael(key).Decrypt(block);
  EXPECT_EQ(block, plain);
}

TEST_F(SaveEnvelopeTest, AFileSealedByAnotherProgramOpensWithTheShippedPassword) {
  constexpr std::string_view kFile =
      "\xEF\xBB\xBF"
      "ZGVmZ2hpamtsbW5vcHFyc3R1dnd4eXp7fH1+f4CBgoPIycrLzM3Oz9DR0tPU1dbX2Nna29zd3t/g4eLj5OXm5/"
      "eJIQt8ZEaqTNEN8i0iCznG+f4u9KI7NI7vBPKqEskid+H5CK8XAB13vweSewRqfn1GwZfs8g3Fqv9oAQTZ54M=";
  EXPECT_EQ(OpenSave(kFile, Settings::Get("save.password")), R"({"coins":200.0,"name":"Ada"})");
  EXPECT_THROW(OpenSave(kFile, "another"), SaveFormatError);
}

TEST_F(SaveEnvelopeTest, TextsOfEveryPaddingComeBackAndNoTwoSealsAreAlike) {
  // Lengths run from 0 to 49. With the cipher's 32-byte block, that covers each possible
  // remainder, including an exactly full block.
  for (std::string json; json.size() < 50; json += 'x') EXPECT_EQ(OpenSave(SealSave(json, "key"), "key"), json);
  EXPECT_THAT(SealSave("{}", "key"), testing::StartsWith("\xEF\xBB\xBF"));
  EXPECT_NE(SealSave("{}", "key"), SealSave("{}", "key"));
}

}  // namespace
