// The serial day number: known days of both calendars, every day of a wide range through both
// conversions (the number grows by one, the date by one day, the weekday by one), the switch of
// the calendars in October 1582, and the floor division.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "core/day_number.h"

void PrintTo(const DateRec& d, std::ostream* os) { *os << int{d.Day} << "." << int{d.Month} << "." << d.Year; }

namespace {

bool Leap(int32_t Year, bool Gregorian) {
  const int32_t y = Year;  // Julian: every fourth year; Gregorian: not the centuries but every fourth one
  if (!Gregorian) return y % 4 == 0;
  return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
}

int32_t Length(int32_t Year, int32_t Month, bool Gregorian) {
  constexpr int32_t Days[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return Month == 2 && Leap(Year, Gregorian) ? 29 : Days[Month];
}

// The day after, counted by month lengths.
YearMonthDay Next(YearMonthDay d, bool Gregorian) {
  if (++d.Day > Length(d.Year, d.Month, Gregorian)) {
    d.Day = 1;
    if (++d.Month > 12) {
      d.Month = 1;
      ++d.Year;
    }
  }
  return d;
}

bool Same(const YearMonthDay& a, const YearMonthDay& b) {
  return a.Year == b.Year && a.Month == b.Month && a.Day == b.Day;
}

// Known days: Julian day numbers less 2440588 (the Julian day number of 1 January 1970).
TEST(DayNumberTest, KnownDays) {
  struct Case {
    const char* Name;
    bool Gregorian;
    YearMonthDay Date;
    int32_t Days;
  };
  const Case Cases[] = {
      {"Unix epoch", true, {1970, 1, 1}, 0},
      {"J2000, JDN 2451545", true, {2000, 1, 1}, 10957},
      {"first Gregorian day, JDN 2299161", true, {1582, 10, 15}, -141427},
      {"last Julian day, JDN 2299160", false, {1582, 10, 4}, -141428},
      {"Julian 1 January 1, JDN 1721424", false, {1, 1, 1}, -719164},
      {"Gregorian 1 January 1, JDN 1721426", true, {1, 1, 1}, -719162},
      {"JDN 0: Julian 1 January 4713 BC", false, {-4712, 1, 1}, -2440588},
      {"Gregorian 1 March 0", true, {0, 3, 1}, -719468},
      {"Julian leap day of 1500, JDN 2268992", false, {1500, 2, 29}, -171596},
      {"31 December 65535, JDN 25657591", true, {65535, 12, 31}, 23217003},
  };
  for (const Case& c : Cases) {
    SCOPED_TRACE(c.Name);
    const YearMonthDay& d = c.Date;
    EXPECT_EQ(c.Gregorian ? DaysFromGregorian(d.Year, d.Month, d.Day) : DaysFromJulian(d.Year, d.Month, d.Day), c.Days);
    EXPECT_TRUE(Same(c.Gregorian ? GregorianFromDays(c.Days) : JulianFromDays(c.Days), d));
  }
  // The ten days between the calendars from 1 March 1500 to 28 February 1700.
  EXPECT_EQ(DaysFromJulian(1500, 3, 1) - DaysFromGregorian(1500, 3, 1), 10);
  EXPECT_EQ(DaysFromJulian(1700, 2, 28) - DaysFromGregorian(1700, 2, 28), 10);
  EXPECT_EQ(DaysFromJulian(1700, 3, 1) - DaysFromGregorian(1700, 3, 1), 11);
}

// Every day from 4800 BC to the year 65600 in both calendars.
TEST(DayNumberTest, EveryDayOfBothCalendars) {
  for (const bool Gregorian : {false, true}) {
    SCOPED_TRACE(Gregorian ? "Gregorian" : "Julian");
    auto From = [&](const YearMonthDay& d) {
      return Gregorian ? DaysFromGregorian(d.Year, d.Month, d.Day) : DaysFromJulian(d.Year, d.Month, d.Day);
    };
    auto To = [&](int32_t z) { return Gregorian ? GregorianFromDays(z) : JulianFromDays(z); };
    YearMonthDay Expected{-4800, 1, 1};
    int32_t Fehler = 0;
    for (int32_t z = From(Expected); Expected.Year <= 65600 && Fehler < 5; ++z) {
      const YearMonthDay d = To(z);
      if ((!Same(d, Expected) || From(d) != z) && ++Fehler <= 5) {
        ADD_FAILURE() << z << " gives " << d.Year << "-" << d.Month << "-" << d.Day << ", expected " << Expected.Year
                      << "-" << Expected.Month << "-" << Expected.Day;
      }
      Expected = Next(Expected, Gregorian);
    }
  }
}

// The calendar of the system: Julian up to 4 October 1582, then Gregorian, every day of the
// years 0-65535 once, and the weekday running on without a break.
TEST(DayNumberTest, TheCalendarOfTheSystem) {
  YearMonthDay Expected{0, 1, 1};
  const int32_t First = DayNumber(0, 1, 1);
  const int32_t Last = DayNumber(65535, 12, 31);
  int32_t Fehler = 0;
  for (int32_t z = First; z <= Last && Fehler < 5; ++z) {
    const bool Gregorian = z >= FIRST_GREGORIAN_DAY;
    const DateRec d = DateOfDayNumber(z);
    const bool Ok = d.Year == Expected.Year && d.Month == Expected.Month && d.Day == Expected.Day &&
                    DayNumber(d) == z && WeekdayOfDayNumber(z + 1) == WeekdayOfDayNumber(z) % 7 + 1;
    if (!Ok && ++Fehler <= 5) ADD_FAILURE() << z << " gives " << testing::PrintToString(d);
    Expected = Next(Expected, Gregorian);
    if (z + 1 == FIRST_GREGORIAN_DAY) Expected = {1582, 10, 15};
  }
  EXPECT_EQ(Fehler, 0);
  EXPECT_EQ(Last - First + 1, 23936534);  // 65536 years, 396 Julian leap days and 15508 Gregorian, 10 dropped
  // Thursday 4 October 1582 is followed by Friday 15 October; 1 January 2000 was a Saturday.
  EXPECT_EQ(WeekdayOfDayNumber(DayNumber(1582, 10, 4)), DONNERSTAG);
  EXPECT_EQ(WeekdayOfDayNumber(DayNumber(1582, 10, 15)), FREITAG);
  EXPECT_EQ(WeekdayOfDayNumber(DayNumber(2000, 1, 1)), SAMSTAG);
  // The dropped days count as Gregorian: 5 October 1582 is Julian 25 September.
  EXPECT_EQ(DayNumber(1582, 10, 5), DaysFromJulian(1582, 9, 25));
  EXPECT_EQ(NewYearInCalendarOf(1582, 10, 15), DaysFromGregorian(1582, 1, 1));
  EXPECT_EQ(NewYearInCalendarOf(1582, 10, 4), DaysFromJulian(1582, 1, 1));
}

TEST(DayNumberTest, FieldsOutOfRangeCountOn) {
  EXPECT_EQ(DayNumber(2024, 3, 0), DayNumber(2024, 2, 29));   // day 0: the last of the month before
  EXPECT_EQ(DayNumber(2025, 1, 32), DayNumber(2025, 2, 1));
  EXPECT_EQ(DayNumber(2025, 0, 1), DayNumber(2024, 12, 1));   // month 0: December of the year before
  EXPECT_EQ(DayNumber(2025, 13, 1), DayNumber(2026, 1, 1));   // months 13 and 14: the next year's
  EXPECT_EQ(DayNumber(2025, 14, 28), DayNumber(2026, 2, 28));
  EXPECT_EQ(DayNumber(2025, 255, 255) - DayNumber(2025, 255, 1), 254);
}

TEST(DayNumberTest, FloorDivision) {
  const struct {
    int64_t a, b, Div;
  } Cases[] = {{7, 2, 3},   {-7, 2, -4}, {7, -2, -4}, {-7, -2, 3}, {-86400, 86400, -1}, {-1, 86400, -1},
               {0, 7, 0},   {6, 7, 0},   {INT64_MIN, 1, INT64_MIN}};
  for (const auto& c : Cases) EXPECT_EQ(FloorDiv(c.a, c.b), c.Div) << c.a << " / " << c.b;
}

TEST(DayNumberTest, DateRecordsCompareByAllFields) {
  const DateRec a{24, 12, 2025};
  EXPECT_EQ(a, (DateRec{24, 12, 2025}));
  EXPECT_NE(a, (DateRec{25, 12, 2025}));
  EXPECT_NE(a, (DateRec{24, 11, 2025}));
  EXPECT_NE(a, (DateRec{24, 12, 2024}));
  EXPECT_EQ((TimeRec{1, 2, 3}), (TimeRec{1, 2, 3}));
  EXPECT_NE((TimeRec{1, 2, 3}), (TimeRec{0, 2, 3}));
}

}  // namespace
