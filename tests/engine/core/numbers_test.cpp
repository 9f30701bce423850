/*
 * Checks number texts, rounding and random ranges against fixed results, with the stress on the
 * edges: NaN, infinities, values beyond an integer's range, and texts that are only partly a
 * number.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>

#include "engine/core/number_text.h"
#include "engine/core/random.h"

TEST(NumberTextTest, WritesNumbersAsPlayersReadThem) {
  const std::pair<double, const char*> cases[] = {
      {100, "100"},    {1e6, "1000000"}, {0.1 + 0.2, "0.3"}, {-0.0, "0"}, {-2.5, "-2.5"}, {1e15 - 1, "999999999999999"},
      {1e15, "1E+15"}, {1e-4, "0.0001"}, {NAN, "NaN"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(ToText(value), text);
  EXPECT_EQ(ToText(1.2F), "1.2");
  EXPECT_EQ(ToText(1e6F), "1000000");
}

TEST(NumberTextTest, ReadsOnlyWholeTexts) {
  EXPECT_EQ(ParseDouble("1E+15"), 1e15);
  EXPECT_EQ(ParseInteger("-12"), -12);
  for (const char* text : {"", "1.5", "12 ", "0x10", "99999999999999999999"}) EXPECT_FALSE(ParseInteger(text)) << text;
  EXPECT_FALSE(ParseDouble("1,5"));
}

TEST(NumberTextTest, RoundsHalvesToEvenAndStaysInRange) {
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(3.5), 4);
  EXPECT_EQ(TruncateToInt(1e30), INT_MAX);
  EXPECT_EQ(FloorToInt(-INFINITY), INT_MIN);
  EXPECT_EQ(CeilToInt(NAN), 0);
  EXPECT_EQ(TruncateToInt64(-3e9), -3'000'000'000);
  // The answer is the largest double below 2^63, which is 2^63 - 1024, since INT64_MAX itself has
  // no exact double.
  EXPECT_EQ(TruncateToInt64(1e30), INT64_MAX - 1023);
}

TEST(RandomTest, WholeRangesLeaveOutTheirEnd) {
  RandomGenerator random(1);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 2));
  EXPECT_EQ(seen, (std::set{-1, 0, 1}));
  EXPECT_EQ(random.Range(7, 7), 7);
  // The width of this range, 2^32 - 1, does not fit in an int, so working it out as a plain int
  // difference would overflow.
  EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}
