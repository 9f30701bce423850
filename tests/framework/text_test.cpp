/*
 * Compares formatted counts, durations, time stamps and enumeration names with tables of expected
 * texts. The cases cluster around rounding limits and unit changes, where a small change in the
 * arithmetic would show first.
 */
#include "framework/text/double_helper.h"
#include "framework/text/enum_names.h"
#include "framework/text/time_helper.h"
#include "support/engine_test.h"

namespace {

using namespace TL::TimeHelper;

using TextTest = EngineTest;

TEST_F(TextTest, CountsAreShortened) {
  const std::pair<double, const char*> cases[] = {
      {0, "0"},       {57, "57"},    {999, "999"},     {1000, "1K"},    {1005, "1.01K"},    {1125, "1.13K"},
      {1500, "1.5K"}, {-57, "-57"},  {-2500, "-2.5K"}, {999'999, "1M"}, {9'999'999, "10M"}, {1234567, "1.23M"},
      {1e12, "1T"},   {1e15, "1aa"}, {1e93, "1ba"},    {1e201, "1ck"},  {1e246, "1cz"},     {1e250, "10000cz"},
  };
  for (const auto& [count, text] : cases) EXPECT_EQ(TL::DoubleHelper::ToString(count), text);
  EXPECT_EQ(TL::DoubleHelper::ToString10M(99'999), "99999");
  EXPECT_EQ(TL::DoubleHelper::ToString10M(123'456), "123.46 K");
}

// Rounding comes before the final choice of unit: 999,994 stays 999.99K, but 999,995 would read
// 1000K and so becomes 1M. After cz there is no next unit, hence 1000cz.
TEST_F(TextTest, ACountThatRoundsToAThousandOfAUnitIsOneOfTheNext) {
  const std::pair<double, const char*> cases[] = {
      {999'994, "999.99K"}, {999'995, "1M"},     {-999'999, "-1M"},   {999'990'000, "999.99M"},
      {999'995'000, "1B"},  {999'999'999, "1B"}, {999.995e12, "1aa"}, {999.999e246, "1000cz"},
  };
  for (const auto& [count, text] : cases) EXPECT_EQ(TL::DoubleHelper::ToString(count), text) << count;
  EXPECT_EQ(TL::DoubleHelper::ToString10M(999'999), "1 M");
}

// 59.6 seconds is cut to 59, but 59.9996 first rounds to 60.000 and becomes 01:00. The minutes
// form drops whole hours, so 3725 seconds shows 02:05.
TEST_F(TextTest, DurationsAreCutOffAfterRoundingToTheMillisecond) {
  const std::pair<std::string, const char*> cases[] = {
      {ConvertTimeStr(90'061), "25:01:01"},
      {ConvertTimeStr(360'000), "100:00:00"},
      {ConvertTimeMinutesStr(3725), "02:05"},
      {ConvertTimeMinutesStr(59.6F), "00:59"},
      {ConvertTimeMinutesStr(59.9996F), "01:00"},
      {ConvertTimeStrhms(90'000), "25h 0m 0s"},
      {ConvertTimeStrhms(61), "1m 1s"},
      {ConvertTimeStrhms(5), "5s"},
      {ConvertTime(TimeSpan::FromHours(53.5)), "2d 5h"},
      {ConvertTime(TimeSpan::FromHours(3)), "3h 0m"},
      {ConvertTime(TimeSpan::FromSeconds(45)), "0m 45s"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST_F(TextTest, TimeStampsRoundHalvesToEven) {
  constexpr int64_t kLaunch = 1'799'056'800;
  // Half a second past an even stamp rounds down to it; one second later, 1.5 rounds up to 2.
  m_clock.Move(0.5);
  EXPECT_EQ(GetTimeStamp(), kLaunch);
  m_clock.Move(1);
  EXPECT_EQ(GetTimeStamp(), kLaunch + 2);
}

enum class Sides { None = 0, Left = 1, Right = 2, Top_2 = 64 };

TEST_F(TextTest, EnumerationsGoToTheirNamesAndBack) {
  // 3 splits into two named bits. 5 contains the unnamed bit 4, so the whole value is written as a
  // number, and both forms must parse back.
  const std::pair<int, const char*> cases[] = {{0, "None"}, {64, "Top_2"}, {3, "Left,Right"}, {5, "5"}, {-1, "-1"}};
  for (const auto& [value, name] : cases) {
    EXPECT_EQ(EnumName(static_cast<Sides>(value)), name);
    EXPECT_EQ(ParseEnum<Sides>(name), static_cast<Sides>(value));
  }
  for (const char* name : {"", "left", "Left,"}) EXPECT_FALSE(ParseEnum<Sides>(name)) << name;
}

}  // namespace
