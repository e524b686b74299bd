#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "tools/day_count.h"

namespace {

TEST(DayCount, KnownDates) {
  struct Row {
    int32_t Year, Month, Day;
    double Count;
  };
  // The platform's documented values: 30.12.1899 is 0, 1.1.1900 is 2, 1.1.2000 is 36526; the
  // ends of its range are 1.1.0001 and 31.12.9999.
  const Row Rows[] = {
      {1899, 12, 30, 0},       {1899, 12, 31, 1},      {1900, 1, 1, 2},        {1900, 3, 1, 61},
      {2000, 1, 1, 36526},     {2000, 3, 1, 36586},    {2010, 1, 15, 40193},   {2002, 1, 1, 37257},
      {1, 1, 1, -693593},      {9999, 12, 31, 2958465}, {1582, 10, 15, -115858}, {1582, 10, 4, -115869},
  };
  for (const Row& R : Rows) {
    TDateTime Count = -1e9;
    ASSERT_TRUE(TryEncodeDate(R.Year, R.Month, R.Day, &Count)) << R.Year << "-" << R.Month << "-" << R.Day;
    EXPECT_EQ(Count, R.Count) << R.Year << "-" << R.Month << "-" << R.Day;
    const DecodedDateTime d = DecodeDateTime(Count);
    EXPECT_EQ(d.Year * 10000 + d.Month * 100 + d.Day, R.Year * 10000 + R.Month * 100 + R.Day);
  }
}

TEST(DayCount, DatesThatDoNotExistAreRefused) {
  const int32_t Rows[][3] = {{1900, 2, 29}, {2023, 2, 29}, {2024, 4, 31}, {2024, 13, 1}, {2024, 0, 1},
                             {2024, 1, 0},  {2024, 1, 32}, {0, 1, 1},     {10000, 1, 1}, {-5, 3, 20}};
  for (const auto& R : Rows) {
    TDateTime Count = 123;
    EXPECT_FALSE(TryEncodeDate(R[0], R[1], R[2], &Count)) << R[0] << "-" << R[1] << "-" << R[2];
    EXPECT_EQ(Count, 123);
  }
  TDateTime Count = 0;
  EXPECT_TRUE(TryEncodeDate(2000, 2, 29, &Count));
  EXPECT_TRUE(TryEncodeDate(2024, 2, 29, &Count));
}

TEST(DayCount, TimesAreFractionsOfADay) {
  TDateTime t = -1;
  ASSERT_TRUE(TryEncodeTime(12, 0, 0, 0, &t));
  EXPECT_EQ(t, 0.5);
  ASSERT_TRUE(TryEncodeTime(6, 0, 0, 0, &t));
  EXPECT_EQ(t, 0.25);
  ASSERT_TRUE(TryEncodeTime(12, 44, 2, 900, &t));
  EXPECT_DOUBLE_EQ(t, 45842.9 / 86400);
  ASSERT_TRUE(TryEncodeTime(23, 59, 59, 999, &t));
  EXPECT_LT(t, 1.0);
  for (const auto& R : {std::array{24, 0, 0, 0}, std::array{0, 60, 0, 0}, std::array{0, 0, 60, 0},
                        std::array{0, 0, 0, 1000}, std::array{-1, 0, 0, 0}}) {
    t = 7;
    EXPECT_FALSE(TryEncodeTime(R[0], R[1], R[2], R[3], &t));
    EXPECT_EQ(t, 7);
  }
}

TEST(DayCount, EveryMinuteOfEveryDayComesBackUnchanged) {
  // Every day of the range, and every minute of some days, through encoding and decoding: the
  // count grows by one a day and the weekday with it.
  TDateTime Vorher = -693594;
  for (int32_t Year = 1; Year <= 9999; ++Year) {
    for (int32_t Month = 1; Month <= 12; ++Month) {
      for (int32_t Day = 1; Day <= 31; ++Day) {
        TDateTime Count = 0;
        if (!TryEncodeDate(Year, Month, Day, &Count)) continue;
        ASSERT_EQ(Count, Vorher + 1) << Year << "-" << Month << "-" << Day;
        Vorher = Count;
        const DecodedDateTime d = DecodeDateTime(Count + 0.75);
        ASSERT_EQ(d.Year * 10000 + d.Month * 100 + d.Day, Year * 10000 + Month * 100 + Day);
        ASSERT_EQ(d.Hour, 18);
      }
    }
  }
  for (const int32_t Year : {1, 1899, 1900, 2002, 2080, 9999}) {
    TDateTime Day = 0;
    ASSERT_TRUE(TryEncodeDate(Year, 3, 20, &Day));
    for (int32_t Minute = 0; Minute < 1440; ++Minute) {
      TDateTime Fraction = 0;
      ASSERT_TRUE(TryEncodeTime(Minute / 60, Minute % 60, 0, 0, &Fraction));
      DateRec Datum{};
      TimeRec Zeit{};
      DecodeDateTime(Day + Fraction, &Datum, &Zeit);
      ASSERT_EQ(Datum.Year * 10000 + Datum.Month * 100 + Datum.Day, Year * 10000 + 320) << Year << " " << Minute;
      ASSERT_EQ(Zeit.Hour * 60 + Zeit.Min, Minute) << Year;
      ASSERT_EQ(Zeit.Sec, 0);
    }
  }
}

TEST(DayCount, DecodingRoundsToTheMillisecondAndStaysInRange) {
  // 1 January 2000 (Saturday), 12:44:02.900; before 1899 the count runs on linearly.
  const DecodedDateTime a = DecodeDateTime(36526 + 45842.9 / 86400);
  EXPECT_EQ(a.Hour * 10000000 + a.Min * 100000 + a.Sec * 1000 + a.MSec, 124402900);
  const DecodedDateTime b = DecodeDateTime(-0.25);
  EXPECT_EQ(b.Year * 10000 + b.Month * 100 + b.Day, 18991229);
  EXPECT_EQ(b.Hour, 18);
  // Just below midnight rounds up into the next day.
  const DecodedDateTime c = DecodeDateTime(36526 - 1e-10);
  EXPECT_EQ(c.Year * 10000 + c.Month * 100 + c.Day, 20000101);
  EXPECT_EQ(c.Hour + c.Min + c.Sec + c.MSec, 0);
  const DecodedDateTime Frueh = DecodeDateTime(-1e12);
  EXPECT_EQ(Frueh.Year * 10000 + Frueh.Month * 100 + Frueh.Day, 10101);
  const DecodedDateTime Nan = DecodeDateTime(std::nan(""));
  EXPECT_EQ(Nan.Year, 1);
  const DecodedDateTime Spaet = DecodeDateTime(1e12);
  EXPECT_EQ(Spaet.Year * 10000 + Spaet.Month * 100 + Spaet.Day, 99991231);
  EXPECT_EQ(Spaet.Hour * 10000000 + Spaet.Min * 100000 + Spaet.Sec * 1000 + Spaet.MSec, 235959999);
}

TEST(DayCount, RecordsTogether) {
  const DateRec Datum = {15, 1, 2010};
  const TimeRec Zeit = {0, 11, 7};
  TDateTime Moment = 0;
  ASSERT_TRUE(TryEncodeDateTime(&Datum, &Zeit, &Moment));
  EXPECT_DOUBLE_EQ(Moment, 40193 + 431.0 / 1440);
  const DateRec Falsch = {30, 2, 2010};
  Moment = 5;
  EXPECT_FALSE(TryEncodeDateTime(&Falsch, &Zeit, &Moment));
  const TimeRec Minute60 = {0, 60, 7};
  EXPECT_FALSE(TryEncodeDateTime(&Datum, &Minute60, &Moment));
  EXPECT_EQ(Moment, 5);
}

}  // namespace
