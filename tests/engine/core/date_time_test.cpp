/*
 * Checks the parsing, writing, limits and local time of DateTime against a virtual clock. The
 * clock starts at 10:00 local time, three and a half hours behind UTC, so a mix-up of local time
 * and UTC shows up as a wrong hour or day.
 */
#include "support/engine_test.h"

class DateTimeTest : public EngineTest {
 protected:
  DateTimeTest() { m_clock = VirtualClock(DateTime(2027, 1, 4, 10), TimeSpan::FromHours(-3.5)); }
};

TEST_F(DateTimeTest, ReadsEveryFormAndWritesItBack) {
  const std::pair<const char*, const char*> cases[] = {
      {"2028/2/29", "2028-02-29T00:00:00.0000000"},
      {"2027-01-04 9:05", "2027-01-04T09:05:00.0000000"},
      {"2027-01-04T10:00:07.25Z", "2027-01-04T10:00:07.2500000Z"},
      {"2027-01-01T01:00:00+01:00", "2026-12-31T20:30:00.0000000-03:30"},
      {"0001-01-01T00:00:00-03:30", "0001-01-01T00:00:00.0000000-03:30"},
      {"0001-01-01T00:00:00+08:00", "0001-01-01T00:00:00.0000000-03:30"},
      {"9999-12-31T23:59:59.999999999-03:30", "9999-12-31T23:59:59.9999999-03:30"},
  };
  // A text with an offset is turned into local time: 01:00+01:00 is midnight UTC, or 20:30 the day
  // before. The +08:00 case would fall before year 1 and stops at the first moment, and digits
  // past the seventh decimal are cut, not rounded.
  for (const auto& [text, written] : cases) {
    const std::optional<DateTime> date = DateTime::Parse(text);
    ASSERT_TRUE(date) << text;
    EXPECT_EQ(date->ToIsoText(), written);
  }
}

TEST_F(DateTimeTest, RefusesWhatIsNoDate) {
  for (const char* text : {"", "soon", "2027-02-29", "0000-01-01", "10000-01-01", "2027-13-01", "2027-01-04T24:00",
                           "2027-01-04T", "2027-01-04T10:00:", "2027-01-04T10:00+25:00", "2027-01-04T10:00Z!"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
  // Parse reports a bad date by an empty result, but the constructor and FromDays throw.
  EXPECT_THROW(DateTime(2027, 4, 31), std::out_of_range);
  EXPECT_THROW(TimeSpan::FromDays(std::nan("")), std::out_of_range);
}

TEST_F(DateTimeTest, TicksCountFromYearOneAndArithmeticStopsAtTheEnds) {
  EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
  // One less than the number of days in the years 1 to 9999, as Max is a tick short of the end of
  // its last day.
  EXPECT_EQ((DateTime::Max() - DateTime::Min()).Days(), 3'652'058);
  EXPECT_EQ(DateTime::Max().AddDays(1), DateTime::Max());
  EXPECT_EQ(DateTime::Min().AddDays(-1), DateTime::Min());
  // The negative offset would lead before year 1, so the conversion stops there.
  EXPECT_EQ(DateTime::Min().ToLocal(), DateTime::Min());
}

TEST_F(DateTimeTest, TodayIsTheLocalDay) {
  // Thirteen hours on it is 23:00 local time but already 02:30 of the next day in UTC.
  m_clock.Move(13 * 3600);
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2027, 1, 5, 2, 30));
  EXPECT_EQ(DateTime::Today(), DateTime(2027, 1, 4));
  EXPECT_EQ(DateTime::Now().ToUtc(), DateTime::UtcNow());
}
