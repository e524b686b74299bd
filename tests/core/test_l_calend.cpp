// Dates and times: leap years, weekdays, differences, summer time, offsets, text forms, parsing
// and Julian dates.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "core/l_calend.h"
#include "core/l_str.h"

// Readable records in failure messages.
void PrintTo(const DateRec& d, std::ostream* os) {
  *os << int{d.Day} << "." << int{d.Month} << "." << d.Year;
}
// Both overloads widen the fields to int so that uint8_t values print as numbers, not characters.
// GoogleTest uses them for EXPECT_EQ failures and PrintToString.
void PrintTo(const TimeRec& t, std::ostream* os) {
  *os << int{t.Hour} << ":" << int{t.Min} << ":" << int{t.Sec};
}

namespace {

// Takes day, month and year in reading order. The casts wrap values beyond the field widths, so a
// day of 257 would be stored as 1. This lets the tests build out-of-range records such as day 0 or
// month 255 directly.
DateRec D(int Day, int Month, int Year) {
  return {static_cast<uint8_t>(Day), static_cast<uint8_t>(Month), static_cast<uint16_t>(Year)};
}
// Takes the hour first, but the braces fill the record in its declared order of seconds, minutes,
// hours. Seconds default to 0, so T(8, 15) is 08:15:00.
TimeRec T(int Hour, int Min, int Sec = 0) {
  return {static_cast<uint8_t>(Sec), static_cast<uint8_t>(Min), static_cast<uint8_t>(Hour)};
}
// The library returns UTF-16 text. Converting it to UTF-8 lets results compare with plain
// literals, including ones with umlauts such as "März".
std::string U8(const std::u16string& Text) {
  return Utf16ToUtf8(Text);
}

// Indexes both name tables by their month and weekday constants, checking the first and last
// entries and one with an umlaut.
TEST(NamesTest, MonthsAndWeekdays) {
  EXPECT_EQ(U8(L_CALEND_MonatsNamen[JAN]), "Januar");
  EXPECT_EQ(U8(L_CALEND_MonatsNamen[MAR]), "März");
  EXPECT_EQ(U8(L_CALEND_MonatsNamen[DEZ]), "Dezember");
  EXPECT_EQ(U8(L_CALEND_TagNamen[MONTAG]), "Montag");
  EXPECT_EQ(U8(L_CALEND_TagNamen[SONNTAG]), "Sonntag");
}

// Up to 1582 only divisibility by four counts, so 100 and 1500 are leap years. From 1584 the
// century rule also applies: 1700, 1900 and 2100 are common, 1600 and 2000 are leap. Year 0 and -4
// divide by four and count as leap; -1 does not.
TEST(LeapYearTest, JulianUpTo1582GregorianAfter) {
  struct Case {
    int32_t Year;
    bool Leap;
  };
  const Case Cases[] = {{4, true},     {100, true},   {1500, true},  {1582, false}, {1584, true},
                        {1600, true},  {1700, false}, {1900, false}, {2000, true},  {2023, false},
                        {2024, true},  {2100, false}, {0, true},     {-4, true},    {-1, false}};
  for (const Case& c : Cases) {
    EXPECT_EQ(L_CALEND_IsLeapYear(c.Year), c.Leap) << c.Year;
  }
}

// Day of year starts at 1. Month 0 adds nothing before the day. Each month past December adds 31
// days: month 255 of 2024 gives 366 for the year, plus 242 months (13 to 254) of 31 days, plus day
// 1. October 1582 keeps 31 days, and 15 October is day 288 (273 for January to September, plus
// 15), so the dropped days are counted as present.
TEST(MonthTest, LengthAndDayOfYear) {
  struct Case {
    const char* Name;
    DateRec Date;
    int32_t Length;
    int32_t DayOfYear;
  };
  const Case Cases[] = {
      {"January", D(15, 1, 2025), 31, 15},
      {"February common", D(28, 2, 2025), 28, 59},
      {"February leap", D(29, 2, 2024), 29, 60},
      {"February 1500 Julian leap", D(1, 2, 1500), 29, 32},
      {"February 1700", D(1, 2, 1700), 28, 32},
      {"March after leap day", D(1, 3, 2024), 31, 61},
      {"April", D(30, 4, 2025), 30, 120},
      {"October 1582 has 31 days", D(15, 10, 1582), 31, 288},
      {"last day of leap year", D(31, 12, 2024), 31, 366},
      {"last day of common year", D(31, 12, 2025), 31, 365},
      {"month 0", D(5, 0, 2025), 31, 5},
      {"month 13", D(1, 13, 2025), 31, 366},
      {"month 255", D(1, 255, 2024), 31, 366 + 31 * 242 + 1},
  };
  for (const Case& c : Cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(L_CALEND_GetLengthOfMonth(&c.Date), c.Length);
    EXPECT_EQ(L_CALEND_GetDayOfYear(&c.Date), c.DayOfYear);
  }
}

// 4 October 1582 (Thursday) and 15 October 1582 (Friday) come out as consecutive weekdays. A
// dropped day such as the 5th lies ten days before the 15th, giving Tuesday.
TEST(DayOfWeekTest, KnownDates) {
  struct Case {
    const char* Name;
    DateRec Date;
    int Weekday;
  };
  const Case Cases[] = {
      {"1 January 2024", D(1, 1, 2024), MONTAG},       {"1 January 2025", D(1, 1, 2025), MITTWOCH},
      {"4 October 1582", D(4, 10, 1582), DONNERSTAG},  {"15 October 1582", D(15, 10, 1582), FREITAG},
      {"1 January 2000", D(1, 1, 2000), SAMSTAG},      {"25 December 2025", D(25, 12, 2025), DONNERSTAG},
      {"29 February 2024", D(29, 2, 2024), DONNERSTAG}, {"31 December 9999", D(31, 12, 9999), FREITAG},
      // The dropped days 5-14 October 1582 count as Gregorian.
      {"5 October 1582", D(5, 10, 1582), DIENSTAG},     {"14 October 1582", D(14, 10, 1582), DONNERSTAG},
  };
  for (const Case& c : Cases) {
    EXPECT_EQ(L_CALEND_GetDayOfWeek(&c.Date), c.Weekday) << c.Name;
  }
}

// The result is Now minus Former, so swapping the arguments flips the sign. From 4 to 15 October
// 1582 gives 11, not 1, and reaching the 10th gives 6.
TEST(DifferenceTest, DayDifferences) {
  struct Case {
    const char* Name;
    DateRec Former, Now;
    int32_t Days;
  };
  const Case Cases[] = {
      {"new year", D(31, 12, 2024), D(1, 1, 2025), 1},
      {"leap year back", D(1, 1, 2025), D(31, 12, 2024), -1},
      {"year with leap day", D(1, 3, 2024), D(1, 3, 2025), 365},
      {"year before leap day", D(1, 3, 2023), D(1, 3, 2024), 366},
      {"across the reform the dropped days count", D(4, 10, 1582), D(15, 10, 1582), 11},
      {"into the dropped days", D(4, 10, 1582), D(10, 10, 1582), 6},
      {"same day", D(7, 7, 2007), D(7, 7, 2007), 0},
  };
  for (const Case& c : Cases) {
    EXPECT_EQ(L_CALEND_GetDayDifference(&c.Former, &c.Now), c.Days) << c.Name;
  }
}

// Day differences count Gregorian leap days between years and Julian month lengths within a
// year, so across Julian years they fall short of the elapsed days wherever a Julian-only leap
// day (100, 200, 300, 500, ..., 1500) lies between. Counted by hand:
// day number = 365 * Year + leap days (Year - 1) / 4 - (Year - 1) / 100 + (Year - 1) / 400 + day of year.
TEST(DifferenceTest, DayDifferencesAcrossJulianYears) {
  struct Case {
    const char* Name;
    DateRec Former, Now;
    int32_t Days;         // by the day numbers above
    int32_t ElapsedDays;  // by the Julian calendar, for comparison
  };
  // Worked with the formula above: 1 March 1500 is day 61 of a Julian leap year and 1 March 1501
  // is day 60. 1500 is not a Gregorian leap year, so the count is 365 + 60 - 61 = 364.
  const Case Cases[] = {
      {"year 1", D(1, 1, 1), D(1, 1, 2), 365, 365},
      {"leap year 4", D(1, 1, 4), D(1, 1, 5), 366, 366},
      {"Julian leap day of 1500 within the year", D(28, 2, 1500), D(1, 3, 1500), 2, 2},
      {"1500 from New Year", D(1, 1, 1500), D(1, 1, 1501), 365, 366},
      {"1500 from 1 March", D(1, 3, 1500), D(1, 3, 1501), 364, 365},
      {"1000 to 1500, four Julian-only leap days", D(1, 1, 1000), D(1, 1, 1500), 182621, 182625},
      {"year 1 to the last Julian day", D(1, 1, 1), D(4, 10, 1582), 577724, 577736},
      {"year 1 back", D(4, 10, 1582), D(1, 1, 1), -577724, -577736},
      {"into 1583", D(31, 12, 1582), D(1, 1, 1583), 1, 1},
  };
  for (const Case& c : Cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(L_CALEND_GetDayDifference(&c.Former, &c.Now), c.Days);
    // The Julian dates of the two days, at any time of day, lie the elapsed days apart.
    const TimeRec Noon = T(12, 0);
    // At noon both Julian dates are whole numbers, so the difference is exact and EXPECT_EQ is
    // fair. The two columns differ by the Julian-only leap days in between: four from 1000 to 1500
    // (1000, 1100, 1300, 1400) and twelve from year 1 to October 1582.
    EXPECT_EQ(L_CALEND_CnvDateToJulianDate(&c.Now, &Noon) - L_CALEND_CnvDateToJulianDate(&c.Former, &Noon),
              c.ElapsedDays);
  }
}

TEST(DifferenceTest, MinuteDifferencesAndOverflowMark) {
  // The minus of INT32_MAX, the value the tests expect when a minute difference is not counted.
  constexpr int32_t MARK = -2147483647;
  DateRec a = D(20, 3, 2025), b = D(21, 3, 2025);
  TimeRec ta = T(23, 59, 59), tb = T(0, 0, 0);
  // Seconds do not count: 23:59:59 to 00:00:00 the next day is one minute. Reversed, it is minus
  // one.
  EXPECT_EQ(L_CALEND_GetMinuteDifferenceLong(&a, &b, &ta, &tb), 1);
  EXPECT_EQ(L_CALEND_GetMinuteDifferenceLong(&b, &a, &tb, &ta), -1);
  TimeRec t1 = T(8, 15), t2 = T(17, 45);
  // Same day, 08:15 to 17:45: 9 hours 30 minutes, 570 minutes.
  EXPECT_EQ(L_CALEND_GetMinuteDifferenceLong(&a, &a, &t1, &t2), 570);

  // The largest day difference that is still counted, and one more.
  DateRec Start = D(1, 1, 2000);
  TimeRec Midnight = T(0, 0, 0);
  DateRec Limit = Start;
  TimeRec LimitTime = Midnight;
  // Limit is reached by shifting whole days of seconds from 1 January 2000. The ASSERT checks that
  // the shift lands exactly there before any expectation relies on it.
  AddSecondsWithoutSummerTime(&Limit, &LimitTime, int64_t{1491307} * 86400);
  ASSERT_EQ(L_CALEND_GetDayDifference(&Start, &Limit), 1491307);
  TimeRec Late = T(23, 59);
  // 1491307 * 1440 = 2147482080, and 1439 more gives 2147483519, still below INT32_MAX
  // (2147483647). With one more day, the 1439 minutes of a late time would pass INT32_MAX.
  EXPECT_EQ(L_CALEND_GetMinuteDifferenceLong(&Start, &Limit, &Midnight, &Late), 1491307 * 1440 + 1439);
  EXPECT_EQ(L_CALEND_GetMinuteDifferenceLong(&Limit, &Start, &Late, &Midnight), -(1491307 * 1440 + 1439));
  DateRec Beyond = Limit;
  // Moves Beyond one day past the limit. The test expects the mark for that day count even with
  // both times at midnight.
  L_CALEND_HourOffset(&Beyond, &LimitTime, 24);
  EXPECT_EQ(L_CALEND_GetMinuteDifferenceLong(&Start, &Beyond, &Midnight, &Midnight), MARK);
  EXPECT_EQ(L_CALEND_GetMinuteDifferenceLong(&Beyond, &Start, &Midnight, &Midnight), MARK);
  // The whole representable year range, far past the limit, in both directions of use.
  DateRec First = D(1, 1, 0), Last = D(31, 12, 65535);
  EXPECT_EQ(L_CALEND_GetMinuteDifferenceLong(&First, &Last, &Midnight, &Midnight), MARK);

  // Hours out of range at the limit must not overflow 32 bits.
  TimeRec Bad = T(255, 255, 255);
  EXPECT_EQ(L_CALEND_GetMinuteDifferenceLong(&Start, &Limit, &Midnight, &Bad), MARK);
  EXPECT_EQ(L_CALEND_GetMinuteDifferenceLong(&Limit, &Start, &Bad, &Midnight), MARK);
}

// The cases place the switch to summer time at 02:00 on the last Sunday of March and the switch
// back at 03:00 on the last Sunday of October. April and September are summer, January and
// November are not, and the invalid months 0 and 13 count as winter.
TEST(SummerTimeTest, SwitchHoursOnTheLastSundays) {
  struct Case {
    const char* Name;
    DateRec Date;
    TimeRec Time;
    bool Summer;
  };
  const Case Cases[] = {
      {"March last Sunday 01:59", D(30, 3, 2025), T(1, 59), false},
      {"March last Sunday 02:00", D(30, 3, 2025), T(2, 0), true},
      {"March day before", D(29, 3, 2025), T(23, 59), false},
      {"March day after", D(31, 3, 2025), T(0, 0), true},
      {"October last Sunday 02:59", D(26, 10, 2025), T(2, 59), true},
      {"October last Sunday 03:00", D(26, 10, 2025), T(3, 0), false},
      {"October day after", D(27, 10, 2025), T(0, 0), false},
      {"October day before", D(25, 10, 2025), T(23, 0), true},
      {"March 31 is the last Sunday", D(31, 3, 2024), T(2, 0), true},
      {"March 30 2024 before it", D(30, 3, 2024), T(12, 0), false},
      {"April", D(1, 4, 2025), T(0, 0), true},
      {"September", D(30, 9, 2025), T(23, 59), true},
      {"November", D(1, 11, 2025), T(12, 0), false},
      {"January", D(1, 1, 2025), T(12, 0), false},
      {"invalid month 13", D(1, 13, 2025), T(12, 0), false},
      {"invalid month 0", D(1, 0, 2025), T(12, 0), false},
  };
  for (const Case& c : Cases) {
    EXPECT_EQ(L_CALEND_IsMEST(&c.Date, &c.Time), c.Summer) << c.Name;
  }
}

// Shared by the hour, minute and elapsed-time tables. It holds a start instant, an offset in the
// unit of that test, and the expected instant after the shift.
struct OffsetCase {
  const char* Name;
  DateRec Date;
  TimeRec Time;
  int32_t Offset;
  DateRec ResultDate;
  TimeRec ResultTime;
};

TEST(OffsetTest, HourOffset) {
  // Hour 99 plus 1 is 100 hours, which is 4 days and 4 hours, giving 5 January 04:05. Day 0 of
  // March is the last day of February, so 12:00 plus 12 hours reaches 1 March. Month 13 of 2025
  // reads as January 2026. At either end of the year range, the hour stays at 0 or 23 on the
  // boundary day, and minutes and seconds are left as they were.
  const OffsetCase Cases[] = {
      {"into the new year", D(31, 12, 2025), T(23, 10, 7), 1, D(1, 1, 2026), T(0, 10, 7)},
      {"back to the leap day", D(1, 3, 2024), T(0, 10), -1, D(29, 2, 2024), T(23, 10)},
      {"back to 28 February", D(1, 3, 2025), T(0, 10), -1, D(28, 2, 2025), T(23, 10)},
      {"back into the old year", D(1, 1, 2026), T(0, 0), -1, D(31, 12, 2025), T(23, 0)},
      {"no carry", D(15, 6, 2025), T(10, 0), 5, D(15, 6, 2025), T(15, 0)},
      {"zero", D(15, 6, 2025), T(10, 0), 0, D(15, 6, 2025), T(10, 0)},
      {"no 1582 gap", D(4, 10, 1582), T(23, 0), 1, D(5, 10, 1582), T(0, 0)},
      {"a whole day", D(28, 2, 2025), T(12, 0), 24, D(1, 3, 2025), T(12, 0)},
      {"two days back", D(1, 3, 2024), T(1, 0), -48, D(28, 2, 2024), T(1, 0)},
      {"a year of hours", D(1, 1, 2025), T(0, 0), 365 * 24, D(1, 1, 2026), T(0, 0)},
      {"hour 99 carried", D(1, 1, 2025), T(99, 5), 1, D(5, 1, 2025), T(4, 5)},
      {"day 0 carried", D(0, 3, 2024), T(12, 0), 12, D(1, 3, 2024), T(0, 0)},
      {"month 13 carried", D(1, 13, 2025), T(23, 0), 1, D(2, 1, 2026), T(0, 0)},
      {"clamped at the first hour", D(1, 1, 0), T(0, 30), -1, D(1, 1, 0), T(0, 30)},
      {"clamped at the last hour", D(31, 12, 65535), T(23, 30), 1, D(31, 12, 65535), T(23, 30)},
      {"largest offset", D(1, 1, 2000), T(0, 0), INT32_MAX, D(31, 12, 65535), T(23, 0)},
      {"smallest offset", D(1, 1, 2000), T(5, 0), INT32_MIN, D(1, 1, 0), T(0, 0)},
  };
  for (const OffsetCase& c : Cases) {
    SCOPED_TRACE(c.Name);
    // Copies are needed because each offset function rewrites the records it is given.
    DateRec d = c.Date;
    TimeRec t = c.Time;
    L_CALEND_HourOffset(&d, &t, c.Offset);
    EXPECT_EQ(d, c.ResultDate);
    EXPECT_EQ(t, c.ResultTime);
  }
}

// The date changes only when the shift carries into another day; a date that does not exist
// (29 February 2023, 31 April, day 0, month 13) stays as it is otherwise.
TEST(OffsetTest, OnlyACarryMovesTheDate) {
  // Selects which shift function a row runs, so one table covers all four with the same
  // before-and-after checks.
  enum Op { HOUR, MINUTE, SECONDS, ELAPSED };
  struct Case {
    const char* Name;
    Op Operation;
    DateRec Date;
    TimeRec Time;
    int32_t Offset;
    DateRec ResultDate;
    TimeRec ResultTime;
  };
  // In the carried rows, 31 April behaves as 1 May, so 23:50 plus 20 minutes lands on 2 May at
  // 00:10. Day 0 of March 2024 is 29 February, so going back an hour from 00:30 gives 28 February
  // 23:30.
  const Case Cases[] = {
      {"hours back within the day", HOUR, D(29, 2, 2023), T(13, 37, 27), -12, D(29, 2, 2023), T(1, 37, 27)},
      {"hours ahead within the day", HOUR, D(31, 4, 2025), T(1, 0), 22, D(31, 4, 2025), T(23, 0)},
      {"zero hours, day 0", HOUR, D(0, 3, 2024), T(12, 0), 0, D(0, 3, 2024), T(12, 0)},
      {"zero hours, month 13", HOUR, D(1, 13, 2025), T(12, 0), 0, D(1, 13, 2025), T(12, 0)},
      {"an hour into month 13", HOUR, D(1, 13, 2025), T(12, 0), 1, D(1, 13, 2025), T(13, 0)},
      // A carry counts the day arithmetically: 29 February 2023 is 1 March, the next day 2 March.
      {"hours carried past the missing leap day", HOUR, D(29, 2, 2023), T(23, 0), 1, D(2, 3, 2023), T(0, 0)},
      {"hours carried back from day 0", HOUR, D(0, 3, 2024), T(0, 30), -1, D(28, 2, 2024), T(23, 30)},
      {"minutes within the day", MINUTE, D(29, 2, 2023), T(13, 37, 27), -90, D(29, 2, 2023), T(12, 7, 27)},
      {"zero minutes", MINUTE, D(31, 4, 2025), T(8, 15), 0, D(31, 4, 2025), T(8, 15)},
      {"minutes carried", MINUTE, D(31, 4, 2025), T(23, 50), 20, D(2, 5, 2025), T(0, 10)},
      {"seconds within the day", SECONDS, D(29, 2, 2023), T(13, 37, 27), 33, D(29, 2, 2023), T(13, 38, 0)},
      {"zero seconds", SECONDS, D(0, 1, 2025), T(0, 0), 0, D(0, 1, 2025), T(0, 0)},
      {"seconds carried", SECONDS, D(29, 2, 2023), T(23, 59, 59), 1, D(2, 3, 2023), T(0, 0, 0)},
      {"elapsed time within the day", ELAPSED, D(29, 2, 2023), T(13, 37, 27), -3600, D(29, 2, 2023), T(12, 37, 27)},
      {"zero elapsed time", ELAPSED, D(31, 9, 2025), T(12, 0), 0, D(31, 9, 2025), T(12, 0)},
  };
  for (const Case& c : Cases) {
    SCOPED_TRACE(c.Name);
    DateRec d = c.Date;
    TimeRec t = c.Time;
    switch (c.Operation) {
      case HOUR:
        L_CALEND_HourOffset(&d, &t, c.Offset);
        break;
      case MINUTE:
        L_CALEND_MinuteOffset(&d, &t, c.Offset);
        break;
      case SECONDS:
        AddSecondsWithoutSummerTime(&d, &t, c.Offset);
        break;
      case ELAPSED:
        L_CALEND_TimeOffset(&d, &t, c.Offset);
        break;
    }
    EXPECT_EQ(d, c.ResultDate);
    EXPECT_EQ(t, c.ResultTime);
  }
}

// Minute 75 with a zero offset is still carried, because 23:75 is 00:15 of the next day. In the
// clamped case, the first instant refuses to move back and keeps its 9 seconds.
TEST(OffsetTest, MinuteOffset) {
  const OffsetCase Cases[] = {
      {"back within the hour", D(10, 5, 2025), T(18, 10, 30), -30, D(10, 5, 2025), T(17, 40, 30)},
      {"into the next day", D(10, 5, 2025), T(23, 50), 30, D(11, 5, 2025), T(0, 20)},
      {"into the next month", D(30, 4, 2025), T(23, 50), 30, D(1, 5, 2025), T(0, 20)},
      {"back into the old year", D(1, 1, 2025), T(0, 0), -1, D(31, 12, 2024), T(23, 59)},
      {"a whole day", D(10, 5, 2025), T(6, 0), 1440, D(11, 5, 2025), T(6, 0)},
      {"a whole day back", D(1, 3, 2024), T(6, 0), -1440, D(29, 2, 2024), T(6, 0)},
      {"minute 75", D(10, 5, 2025), T(23, 75), 0, D(11, 5, 2025), T(0, 15)},
      {"clamped", D(1, 1, 0), T(0, 0, 9), -5, D(1, 1, 0), T(0, 0, 9)},
  };
  for (const OffsetCase& c : Cases) {
    SCOPED_TRACE(c.Name);
    DateRec d = c.Date;
    TimeRec t = c.Time;
    L_CALEND_MinuteOffset(&d, &t, c.Offset);
    EXPECT_EQ(d, c.ResultDate);
    EXPECT_EQ(t, c.ResultTime);
  }
}

// The offset counts elapsed seconds. When the shift leaves summer time the clock loses an hour,
// and when it enters summer time it gains one. Example: 1 October 12:00 plus 31 days is 1 November
// 12:00 on the plain clock, and 11:00 after leaving summer time. INT32_MAX seconds is 24855 days
// and 3:14:07. Both ends of the largest case lie in winter, so no hour is adjusted.
TEST(OffsetTest, TimeOffsetIsElapsedTime) {
  const OffsetCase Cases[] = {
      {"into summer time", D(30, 3, 2025), T(1, 30), 3600, D(30, 3, 2025), T(3, 30)},
      // 02:30 on the switch day counts as summer time, so going back an hour keeps the clock time.
      {"back across the switch", D(30, 3, 2025), T(3, 30), -3600, D(30, 3, 2025), T(2, 30)},
      {"back before the switch", D(30, 3, 2025), T(3, 30), -7200, D(30, 3, 2025), T(0, 30)},
      {"into winter time", D(26, 10, 2025), T(2, 30), 3600, D(26, 10, 2025), T(2, 30)},
      {"summer to winter over days", D(1, 10, 2025), T(12, 0), 31 * 86400, D(1, 11, 2025), T(11, 0)},
      {"winter to summer over days", D(1, 3, 2025), T(12, 0), 31 * 86400, D(1, 4, 2025), T(13, 0)},
      {"seconds carry", D(31, 12, 2025), T(23, 59, 59), 1, D(1, 1, 2026), T(0, 0, 0)},
      {"seconds back", D(1, 1, 2026), T(0, 0, 0), -1, D(31, 12, 2025), T(23, 59, 59)},
      {"no 1582 gap", D(4, 10, 1582), T(23, 59, 59), 1, D(5, 10, 1582), T(0, 0, 0)},
      {"Julian leap day 1500", D(28, 2, 1500), T(12, 0), 86400, D(29, 2, 1500), T(12, 0)},
      {"no leap day 1900", D(28, 2, 1900), T(12, 0), 86400, D(1, 3, 1900), T(12, 0)},
      {"largest offset", D(1, 1, 2000), T(0, 0), INT32_MAX, D(19, 1, 2068), T(3, 14, 7)},
      {"smallest offset", D(1, 1, 2000), T(0, 0), INT32_MIN, D(13, 12, 1931), T(20, 45, 52)},
  };
  for (const OffsetCase& c : Cases) {
    SCOPED_TRACE(c.Name);
    DateRec d = c.Date;
    TimeRec t = c.Time;
    L_CALEND_TimeOffset(&d, &t, c.Offset);
    EXPECT_EQ(d, c.ResultDate);
    EXPECT_EQ(t, c.ResultTime);
  }
}

// The result stays between 1 January year 0 00:00:00 and 31 December 65535 23:59:59, whatever the
// offset, including the int64 extremes. Fields out of range are carried even with a zero offset.
TEST(OffsetTest, AddSecondsClampsToTheYearRange) {
  struct Case {
    const char* Name;
    DateRec Date;
    TimeRec Time;
    int64_t Offset;
    DateRec ResultDate;
    TimeRec ResultTime;
  };
  const DateRec First = D(1, 1, 0), Last = D(31, 12, 65535);
  const TimeRec Begin = T(0, 0, 0), End = T(23, 59, 59);
  // Worked example for the last row: 80 seconds is 1 minute 20 seconds, 71 minutes is 1 hour 11
  // minutes, and 31 hours is 1 day 7 hours. That makes day 41 of month 14 of 2025, which is
  // February 2026, and with 28 days in February it lands on 13 March. Day 0 of January year 0 at
  // 12:00, plus 12 hours, reaches the first instant. Month 0 of year 0 reads as the December
  // before, so its 31st plus a day is again 1 January year 0.
  const Case Cases[] = {
      {"summer time is not applied", D(30, 3, 2025), T(1, 30), 3600, D(30, 3, 2025), T(2, 30)},
      {"before the first second", First, Begin, -1, First, Begin},
      {"after the last second", Last, End, 1, Last, End},
      {"last second reached", D(31, 12, 65535), T(23, 59, 58), 1, Last, End},
      {"far below", D(1, 1, 2000), Begin, -2'000'000'000'000, First, Begin},
      {"2e12 seconds ahead", D(1, 1, 2000), Begin, 2'000'000'000'000, D(23, 6, 65377), T(3, 33, 20)},
      {"far above", D(1, 1, 2000), Begin, 2'100'000'000'000, Last, End},
      {"int64 max", D(15, 6, 2000), T(12, 0), std::numeric_limits<int64_t>::max(), Last, End},
      {"int64 min", D(15, 6, 2000), T(12, 0), std::numeric_limits<int64_t>::min(), First, Begin},
      {"int64 max from the last second", Last, End, std::numeric_limits<int64_t>::max(), Last, End},
      {"int64 min from the first second", First, Begin, std::numeric_limits<int64_t>::min(), First, Begin},
      {"year 0 is a Julian leap year", D(28, 2, 0), T(12, 0), 86400, D(29, 2, 0), T(12, 0)},
      {"day 0 of January year 0 carried", D(0, 1, 0), T(12, 0), 43200, First, Begin},
      {"month 0 of year 0 brought back", D(31, 0, 0), T(0, 0), 86400, First, Begin},
      {"fields out of range", D(40, 14, 2025), T(30, 70, 80), 0, D(13, 3, 2026), T(7, 11, 20)},
  };
  for (const Case& c : Cases) {
    SCOPED_TRACE(c.Name);
    DateRec d = c.Date;
    TimeRec t = c.Time;
    AddSecondsWithoutSummerTime(&d, &t, c.Offset);
    EXPECT_EQ(d, c.ResultDate);
    EXPECT_EQ(t, c.ResultTime);
  }
}

// Every shift that lands inside the range must undo exactly. The start dates include a Julian leap
// day, the last Julian day, a far year and year 1.
TEST(OffsetTest, AddSecondsLargeOffsetsReturnExactly) {
  const int64_t Offsets[] = {1, 59, 3600, 86399, 86400 * 366, 1'000'000'007, 123'456'789'012, 1'000'000'000'000};
  const DateRec Dates[] = {D(1, 1, 2000), D(29, 2, 1500), D(4, 10, 1582), D(31, 12, 30000), D(15, 7, 1)};
  for (const DateRec& Start : Dates) {
    for (int64_t Offset : Offsets) {
      // Sign is int64_t, so Sign * Offset is computed in 64 bits.
      for (int64_t Sign : {1, -1}) {
        DateRec d = Start;
        TimeRec t = T(13, 14, 15);
        AddSecondsWithoutSummerTime(&d, &t, Sign * Offset);
        if (d == D(1, 1, 0) || d == D(31, 12, 65535)) continue;  // clamped: no way back
        AddSecondsWithoutSummerTime(&d, &t, -Sign * Offset);
        EXPECT_EQ(d, Start) << Sign * Offset;
        EXPECT_EQ(t, T(13, 14, 15)) << Sign * Offset;
      }
    }
  }
}

// ---- Literal reference of the elapsed-time shift: one minute carry at a time ---------------

void RefMinuteCarry(DateRec& d, TimeRec& t, int Direction) {
  // Steps the clock by exactly one minute. Each field spills into the next only when it leaves its
  // range. The month length is read after the day has been advanced, so it is the length of the
  // month holding the new day.
  if (Direction > 0) {
    if (++t.Min < 60) return;
    t.Min = 0;
    if (++t.Hour < 24) return;
    t.Hour = 0;
    if (++d.Day <= L_CALEND_GetLengthOfMonth(&d)) return;
    d.Day = 1;
    if (++d.Month <= 12) return;
    d.Month = 1;
    ++d.Year;
  } else {
    // Post-decrement compares the old value. A minute of 0 wraps the uint8_t to 255 and is then
    // set to 59. The hour works the same way.
    if (t.Min-- > 0) return;
    t.Min = 59;
    if (t.Hour-- > 0) return;
    t.Hour = 23;
    // Day 1 steps down to 0 here. The month then moves back, with the year too from January,
    // before the day is set.
    if (d.Day-- > 1) return;
    if (d.Month-- == 1) {
      d.Month = 12;
      --d.Year;
    }
    // The length is read after the month and year have stepped back, so 1 March 2024 minus one
    // minute becomes 29 February 23:59.
    d.Day = static_cast<uint8_t>(L_CALEND_GetLengthOfMonth(&d));
  }
}

void RefAddSeconds(DateRec& d, TimeRec& t, int64_t Offset) {
  // Sec combines the current seconds and the offset, so the loops leave it in 0 to 59. There is
  // one minute carry per 60 seconds: about 2880 iterations for two days, and about 35.8 million
  // for the largest 32-bit offset, which is why that batch has only 16 cases.
  int64_t Sec = t.Sec + Offset;
  while (Sec >= 60) {
    Sec -= 60;
    RefMinuteCarry(d, t, 1);
  }
  while (Sec < 0) {
    Sec += 60;
    RefMinuteCarry(d, t, -1);
  }
  t.Sec = static_cast<uint8_t>(Sec);
}

// The single-carry hour shift, as the summer-time step uses it.
void RefHourOffset(DateRec& d, TimeRec& t, int Offset) {
  // Handles at most one day of carry, which is enough for the plus or minus one hour RefTimeOffset
  // passes in. A day past the month end has the month length taken off.
  int h = t.Hour + Offset;
  if (Offset > 0 && h >= 24) {
    h -= 24;
    const int Length = L_CALEND_GetLengthOfMonth(&d);
    if (++d.Day > Length) {
      d.Day = static_cast<uint8_t>(d.Day - Length);
      if (++d.Month > 12) {
        d.Month = 1;
        ++d.Year;
      }
    }
  } else if (Offset <= 0 && h < 0) {
    h += 24;
    if (--d.Day == 0) {
      // Day 1 of the previous month is built only to look up its length. The year is left
      // unchanged for December, which has 31 days in any year.
      DateRec Previous = {1, static_cast<uint8_t>(d.Month == 1 ? 12 : d.Month - 1), d.Year};
      d.Day = static_cast<uint8_t>(L_CALEND_GetLengthOfMonth(&Previous));
      if (--d.Month < 1) {
        d.Month = 12;
        --d.Year;
      }
    }
  }
  t.Hour = static_cast<uint8_t>(h);
}

void RefTimeOffset(DateRec& d, TimeRec& t, int32_t Offset) {
  // The summer state is taken before the plain shift and compared after it. Leaving summer time
  // moves the clock back an hour and entering it moves the clock forward. For example, 30 March
  // 2025 01:30 plus 3600 seconds gives 02:30, which counts as summer, so the clock shows 03:30.
  const bool Summer = L_CALEND_IsMEST(&d, &t);
  RefAddSeconds(d, t, Offset);
  if (L_CALEND_IsMEST(&d, &t) != Summer) RefHourOffset(d, t, Summer ? -1 : 1);
}

// Draws start instants and offsets for the reference comparisons. The engine is seeded once, so
// each run with the same seed and call order repeats the same values.
class RandomInstants {
 public:
  explicit RandomInstants(uint32_t Seed) : Random_(Seed) {}

  // Years 2-9999, a fifth of them near the reform and a fifth in the current era.
  DateRec Date() {
    // The first year is drawn even when Kind replaces it, so the sequence of draws does not depend
    // on the branch. Kind 0 and 1 each take about a fifth of the dates.
    int Year = Pick(2, 9999);
    const int Kind = Pick(0, 4);
    if (Kind == 0) Year = Pick(1575, 1590);
    if (Kind == 1) Year = Pick(1990, 2040);
    // The month and year are fixed with day 1 first, so the month length is known before the day
    // is drawn. Every date is therefore real.
    DateRec d = D(1, Pick(1, 12), Year);
    d.Day = static_cast<uint8_t>(Pick(1, L_CALEND_GetLengthOfMonth(&d)));
    return d;
  }
  // The last days of March and October near the switch hours.
  DateRec SwitchDate() {
    // The last Sunday of a 31-day month falls on day 25 to 31, so days 24 to 31 of March and
    // October surround the switch. Both months have 31 days, so every pick exists.
    DateRec d = D(Pick(24, 31), Pick(0, 1) ? 3 : 10, Pick(1900, 2100));
    return d;
  }
  TimeRec Time() { return T(Pick(0, 23), Pick(0, 59), Pick(0, 59)); }
  // Limit is widened before it is negated, so the offset is drawn from -Limit to Limit inclusive.
  int32_t Offset(int32_t Limit) { return static_cast<int32_t>(PickLong(-int64_t{Limit}, Limit)); }
  int32_t AnyOffset() { return static_cast<int32_t>(PickLong(INT32_MIN, INT32_MAX)); }

 private:
  // uniform_int_distribution includes both bounds. A new distribution is made per call from the
  // one shared engine.
  int Pick(int Low, int High) { return std::uniform_int_distribution<int>(Low, High)(Random_); }
  int64_t PickLong(int64_t Low, int64_t High) { return std::uniform_int_distribution<int64_t>(Low, High)(Random_); }
  // The Mersenne Twister engine that all draws advance.
  std::mt19937 Random_;
};

TEST(OffsetReferenceTest, TimeOffsetAgreesWithMinuteCarries) {
  RandomInstants Random(20251216);
  struct Batch {
    const char* Name;
    int Count;
    bool NearSwitch;
    int32_t Limit;  // 0: any 32-bit offset
  };
  const Batch Batches[] = {
      {"small offsets around the summer-time switches", 20000, true, 4 * 3600},
      {"offsets of up to two days", 20000, false, 2 * 86400},
      {"offsets of up to a month", 5000, false, 40 * 86400},
      {"offsets of up to two years", 300, false, 2 * 366 * 86400},
      {"any 32-bit offset", 16, false, 0},
  };
  for (const Batch& b : Batches) {
    SCOPED_TRACE(b.Name);
    int Failures = 0;
    // A batch stops after five mismatches, so a systematic difference reports a few examples
    // instead of thousands.
    for (int i = 0; i < b.Count && Failures < 5; ++i) {
      const DateRec StartDate = b.NearSwitch ? Random.SwitchDate() : Random.Date();
      const TimeRec StartTime = Random.Time();
      // A limit of 0 selects the full 32-bit range, including INT32_MIN and INT32_MAX.
      const int32_t Offset = b.Limit == 0 ? Random.AnyOffset() : Random.Offset(b.Limit);
      DateRec d = StartDate, Expected = StartDate;
      TimeRec t = StartTime, ExpectedTime = StartTime;
      L_CALEND_TimeOffset(&d, &t, Offset);
      RefTimeOffset(Expected, ExpectedTime, Offset);
      if (!(d == Expected && t == ExpectedTime)) {
        ++Failures;
        ADD_FAILURE() << testing::PrintToString(StartDate) << " " << testing::PrintToString(StartTime) << " + "
                      << Offset << " s gives " << testing::PrintToString(d) << " " << testing::PrintToString(t)
                      << ", expected " << testing::PrintToString(Expected) << " "
                      << testing::PrintToString(ExpectedTime);
      }
    }
  }
}

TEST(OffsetReferenceTest, AddSecondsAgreesWithMinuteCarries) {
  // A different fixed seed. Odd iterations start near the summer-time switches and even ones
  // anywhere. Every hundredth offset reaches 400 days. ASSERT stops at the first mismatch.
  RandomInstants Random(1582);
  for (int i = 0; i < 20000; ++i) {
    const DateRec StartDate = i % 2 ? Random.SwitchDate() : Random.Date();
    const TimeRec StartTime = Random.Time();
    const int32_t Offset = i % 100 == 0 ? Random.Offset(400 * 86400) : Random.Offset(3 * 86400);
    DateRec d = StartDate, Expected = StartDate;
    TimeRec t = StartTime, ExpectedTime = StartTime;
    AddSecondsWithoutSummerTime(&d, &t, Offset);
    RefAddSeconds(Expected, ExpectedTime, Offset);
    ASSERT_EQ(d, Expected) << testing::PrintToString(StartDate) << " + " << Offset;
    ASSERT_EQ(t, ExpectedTime) << testing::PrintToString(StartDate) << " + " << Offset;
  }
}

// ---- Julian dates ----------------------------------------------------------------------------

TEST(JulianDateTest, KnownInstants) {
  struct Case {
    const char* Name;
    DateRec Date;
    TimeRec Time;
    long double JD;
  };
  // Julian dates begin at noon, so midnight ends in .5, and the last Julian and first Gregorian
  // days are one apart. Sputnik: 19:28:34 is 70114 seconds, and 70114 / 86400 ≈ 0.8115046 is added
  // to 2436115.5.
  const Case Cases[] = {
      {"J2000", D(1, 1, 2000), T(12, 0), 2451545.0L},
      {"last Julian day", D(4, 10, 1582), T(0, 0), 2299159.5L},
      {"first Gregorian day", D(15, 10, 1582), T(0, 0), 2299160.5L},
      {"first day of year 1", D(1, 1, 1), T(0, 0), 1721423.5L},
      {"last Julian day 18:00", D(4, 10, 1582), T(18, 0), 2299160.25L},
      {"Sputnik", D(4, 10, 1957), T(19, 28, 34), 2436116.31150462962962963L},
  };
  for (const Case& c : Cases) {
    SCOPED_TRACE(c.Name);
    // The difference is narrowed to double for EXPECT_NEAR. 1e-9 of a day is under a tenth of a
    // millisecond.
    EXPECT_NEAR(static_cast<double>(L_CALEND_CnvDateToJulianDate(&c.Date, &c.Time) - c.JD), 0.0, 1e-9);
    DateRec d{};
    TimeRec t{};
    // The reverse conversion must reproduce the date and the time to the second.
    L_CALEND_CnvJulianDateToDate(c.JD, &d, &t);
    EXPECT_EQ(d, c.Date);
    EXPECT_EQ(t, c.Time);
  }
}

// Julian dates of Julian calendar days, counted by hand from 1 January 1 = 1721423.5 and
// 4 October 1582 = 2299159.5: 1 January 1000 lies 999 * 365 + 249 days after the first,
// 1 January 1582 lies 276 days before the second, 1 January 1500 82 * 365 + 21 days before that.
TEST(JulianDateTest, JulianCalendarDays) {
  struct Case {
    const char* Name;
    DateRec Date;
    long double JD;  // at 0:00
  };
  // For instance, 1 January 4 is 3 * 365 = 1095 days after 1 January 1, at 1722518.5. Its leap day
  // follows 59 days later.
  const Case Cases[] = {
      {"1 January 1", D(1, 1, 1), 1721423.5L},
      {"1 January 4", D(1, 1, 4), 1722518.5L},
      {"leap day 4", D(29, 2, 4), 1722577.5L},
      {"1 March 4", D(1, 3, 4), 1722578.5L},
      {"1 January 1000", D(1, 1, 1000), 2086307.5L},
      {"1 January 1500", D(1, 1, 1500), 2268932.5L},
      {"Julian leap day 1500", D(29, 2, 1500), 2268991.5L},
      {"1 March 1500", D(1, 3, 1500), 2268992.5L},
      {"31 December 1581", D(31, 12, 1581), 2298882.5L},
      {"1 January 1582", D(1, 1, 1582), 2298883.5L},
      {"4 October 1582", D(4, 10, 1582), 2299159.5L},
      {"15 October 1582", D(15, 10, 1582), 2299160.5L},
  };
  for (const Case& c : Cases) {
    SCOPED_TRACE(c.Name);
    for (const TimeRec Time : {T(0, 0), T(6, 30, 15), T(23, 59, 59)}) {
      // The time of day is added as fractions of a day: 06:30:15 is 0.25 + 30/1440 + 15/86400,
      // about 0.2710069.
      const long double JD = c.JD + Time.Hour / 24.0L + Time.Min / 1440.0L + Time.Sec / 86400.0L;
      EXPECT_NEAR(static_cast<double>(L_CALEND_CnvDateToJulianDate(&c.Date, &Time) - JD), 0.0, 1e-9);
      DateRec d{};
      TimeRec t{};
      L_CALEND_CnvJulianDateToDate(JD, &d, &t);
      EXPECT_EQ(d, c.Date);
      EXPECT_EQ(t, Time);
    }
  }
}

TEST(JulianDateTest, DroppedDaysCountAsGregorian) {
  // A date of 5-14 October 1582 passed in is read as Gregorian; back comes its Julian date.
  struct Case {
    const char* Name;
    DateRec Date;
    long double JD;
    DateRec Back;
  };
  // Read as Gregorian, 5 October is Julian 25 September, ten days earlier. 14 October shares its
  // Julian date with the last Julian day, 4 October, so converting back gives the Julian form.
  const Case Cases[] = {
      {"5 October", D(5, 10, 1582), 2299150.5L, D(25, 9, 1582)},
      {"10 October", D(10, 10, 1582), 2299155.5L, D(30, 9, 1582)},
      {"14 October", D(14, 10, 1582), 2299159.5L, D(4, 10, 1582)},
  };
  const TimeRec Midnight = T(0, 0, 0);
  for (const Case& c : Cases) {
    SCOPED_TRACE(c.Name);
    // Midnight values end in .5 and are exactly representable, so an exact comparison is used.
    EXPECT_EQ(L_CALEND_CnvDateToJulianDate(&c.Date, &Midnight), c.JD);
    DateRec d{};
    TimeRec t{};
    L_CALEND_CnvJulianDateToDate(c.JD, &d, &t);
    EXPECT_EQ(d, c.Back);
    EXPECT_EQ(t, Midnight);
  }
}

// Fractions of a second are dropped, not rounded. 0.9999 seconds past noon stays at second 0, and
// a millisecond before midnight stays at 23:59:59 on the same day.
TEST(JulianDateTest, TimeIsTruncated) {
  DateRec d{};
  TimeRec t{};
  L_CALEND_CnvJulianDateToDate(2451545.0L + 0.9999L / 86400, &d, &t);  // 12:00:00.9999
  EXPECT_EQ(d, D(1, 1, 2000));
  EXPECT_EQ(t, T(12, 0, 0));
  L_CALEND_CnvJulianDateToDate(2451545.5L - 0.001L / 86400, &d, &t);  // a millisecond before midnight
  EXPECT_EQ(d, D(1, 1, 2000));
  EXPECT_EQ(t, T(23, 59, 59));
}

// Every day from 1 January 1 to 31 December 9999: the Julian date grows by one per day, the
// weekday by one, and the conversion back gives the same day.
TEST(JulianDateTest, EveryDayOfTenMillenniaRoundTrips) {
  // These values carry from one day to the next. Days counts the visited days, and its being zero
  // marks the first day, which has nothing to compare with.
  long double PreviousJD = 0;
  int PreviousWeekday = 0;
  int64_t Days = 0;
  int Failures = 0;
  const TimeRec Midnight = T(0, 0, 0);
  for (int Year = 1; Year <= 9999 && Failures < 5; ++Year) {
    for (int Month = 1; Month <= 12; ++Month) {
      const DateRec First = D(1, Month, Year);
      const int Length = L_CALEND_GetLengthOfMonth(&First);
      for (int Day = 1; Day <= Length; ++Day) {
        if (Year == 1582 && Month == 10 && Day > 4 && Day < 15) continue;  // dropped days
        const DateRec Date = D(Day, Month, Year);
        const long double JD = L_CALEND_CnvDateToJulianDate(&Date, &Midnight);
        DateRec Back{};
        TimeRec BackTime{};
        L_CALEND_CnvJulianDateToDate(JD, &Back, &BackTime);
        const int Weekday = L_CALEND_GetDayOfWeek(&Date);
        // Weekdays lie between 1 and 7 (see the robustness test), so PreviousWeekday % 7 + 1 steps
        // 7 back to 1. Midnight Julian dates are half-integers, so the plus-one comparison is
        // exact, also from 4 to 15 October 1582.
        const bool Ok = Back == Date && BackTime == Midnight && (Days == 0 || JD == PreviousJD + 1) &&
                        (Days == 0 || Weekday == PreviousWeekday % 7 + 1);
        if (!Ok && ++Failures <= 5) {
          ADD_FAILURE() << testing::PrintToString(Date) << ": JD " << static_cast<double>(JD) << " back "
                        << testing::PrintToString(Back) << ", weekday " << Weekday;
        }
        PreviousJD = JD;
        PreviousWeekday = Weekday;
        ++Days;
      }
    }
  }
  EXPECT_EQ(Days, 3652061);  // 9999 Gregorian years, 12 more Julian leap days, 10 days dropped
}

TEST(JulianDateTest, EverySecondOfADayRoundTrips) {
  // Dates at both ends of the range, on either side of the reform and on a leap day. Near year
  // 65535, the long double Julian date must still tell single seconds apart.
  const DateRec Dates[] = {D(1, 1, 1), D(4, 10, 1582), D(15, 10, 1582), D(29, 2, 2024), D(31, 12, 9999),
                           D(31, 12, 65535)};
  for (const DateRec& Date : Dates) {
    int Failures = 0;
    for (int s = 0; s < 86400 && Failures < 3; ++s) {
      // Splits the second count into hours, minutes and seconds, for example 3725 into 1:02:05.
      const TimeRec Time = T(s / 3600, s / 60 % 60, s % 60);
      DateRec Back{};
      TimeRec BackTime{};
      L_CALEND_CnvJulianDateToDate(L_CALEND_CnvDateToJulianDate(&Date, &Time), &Back, &BackTime);
      if (!(Back == Date && BackTime == Time)) {
        ++Failures;
        ADD_FAILURE() << testing::PrintToString(Date) << " " << testing::PrintToString(Time) << " gives "
                      << testing::PrintToString(Back) << " " << testing::PrintToString(BackTime);
      }
    }
  }
}

TEST(JulianDateTest, OutOfRangeJulianDatesAreClamped) {
  struct Case {
    const char* Name;
    long double JD;
    DateRec Date;
    TimeRec Time;
  };
  // Zero, negative values, NaN and minus infinity give the first instant of year 1. Infinity and
  // huge values give the last second of year 65535. 25657590.75 is midnight of that last day
  // (ending in .5) plus a quarter day, which is 06:00.
  const Case Cases[] = {
      {"zero", 0.0L, D(1, 1, 1), T(0, 0)},
      {"negative", -1e12L, D(1, 1, 1), T(0, 0)},
      {"NaN", std::numeric_limits<long double>::quiet_NaN(), D(1, 1, 1), T(0, 0)},
      {"minus infinity", -std::numeric_limits<long double>::infinity(), D(1, 1, 1), T(0, 0)},
      {"infinity", std::numeric_limits<long double>::infinity(), D(31, 12, 65535), T(23, 59, 59)},
      {"huge", 1e30L, D(31, 12, 65535), T(23, 59, 59)},
      {"last day of year 65535", 25657590.75L, D(31, 12, 65535), T(6, 0)},
  };
  for (const Case& c : Cases) {
    SCOPED_TRACE(c.Name);
    DateRec d{};
    TimeRec t{};
    L_CALEND_CnvJulianDateToDate(c.JD, &d, &t);
    EXPECT_EQ(d, c.Date);
    EXPECT_EQ(t, c.Time);
  }
}

// ---- Text forms and parsing --------------------------------------------------------------------

TEST(TextTest, DateTimeAndYearStrings) {
  struct Case {
    DateRec Date;
    TimeRec Time;
    const char* DateText;
    const char* TimeText;
    const char* YearText;
  };
  // The date text is dd.mm.yy, built from the last two digits of each field, so 255 prints as 55
  // and year 12345 as 45. The time text is right-aligned in eight characters and leaves out
  // seconds. The year text is padded to four digits but keeps a fifth.
  const Case Cases[] = {
      {D(5, 3, 2025), T(7, 5), "05.03.25", "    7:05", "2025"},
      {D(1, 1, 2000), T(0, 0), "01.01.00", "    0:00", "2000"},
      {D(31, 12, 999), T(13, 45, 59), "31.12.99", "   13:45", "0999"},
      {D(9, 9, 5), T(23, 59), "09.09.05", "   23:59", "0005"},
      {D(1, 1, 12345), T(10, 0), "01.01.45", "   10:00", "12345"},
      {D(255, 255, 0), T(255, 255), "55.55.00", "   55:55", "0000"},
  };
  for (const Case& c : Cases) {
    EXPECT_EQ(U8(L_CALEND_GetDateString(&c.Date)), c.DateText);
    EXPECT_EQ(U8(L_CALEND_GetTimeString(&c.Time)), c.TimeText);
    EXPECT_EQ(U8(L_CALEND_GetYearStr(&c.Date)), c.YearText);
  }
}

// Reads the system clock, so only a lower year bound and the month and day ranges are checked.
TEST(TextTest, TodayIsAValidDate) {
  DateRec Today{};
  L_CALEND_GetDate(&Today);
  EXPECT_GE(Today.Year, 2020);
  EXPECT_GE(Today.Month, 1);
  EXPECT_LE(Today.Month, 12);
  EXPECT_GE(Today.Day, 1);
  EXPECT_LE(Today.Day, L_CALEND_GetLengthOfMonth(&Today));
}

TEST(ParseTest, Dates) {
  struct Case {
    const char* Name;
    std::u16string Text;
    DateRec Date;
  };
  // Two-digit years below 80 read as 20xx and 80 to 99 as 19xx. Missing fields repeat the last one
  // given: "7" becomes 7.7.07, which is 2007. Zero is raised to 1, and a missing year reads as
  // 2000. 257 keeps its low 8 bits, which is 1. 65616 keeps its low 16 bits, which is 80, and then
  // reads as 1980. Negative and saturated fields end at the top of each range, and "$1F" is
  // hexadecimal 31.
  const Case Cases[] = {
      {"full date", u"24.12.2025", D(24, 12, 2025)},
      {"slashes", u"24/12/2025", D(24, 12, 2025)},
      {"two-digit year 2000s", u"1.1.25", D(1, 1, 2025)},
      {"two-digit year 1900s", u"1.1.85", D(1, 1, 1985)},
      {"year 79 and 80", u"1.1.79", D(1, 1, 2079)},
      {"year 80", u"1.1.80", D(1, 1, 1980)},
      {"clamped", u"32.13.99", D(31, 12, 1999)},
      {"zero day and month", u"0.0.2025", D(1, 1, 2025)},
      {"empty", u"", D(1, 1, 2000)},
      {"blanks only", u"   ", D(1, 1, 2000)},
      {"two fields repeat the last", u"5.3", D(5, 3, 2003)},
      {"one field", u"7", D(7, 7, 2007)},
      {"letters", u"abc", D(1, 1, 2000)},
      {"day of 256 keeps its low bits", u"257.1.2025", D(1, 1, 2025)},
      {"negative fields", u"-1.-1.-1", D(31, 12, 65535)},
      {"overflowing digits saturate", u"99999999999.99999999999.99999999999", D(31, 12, 65535)},
      {"year of 17 bits", u"1.1.65616", D(1, 1, 1980)},
      {"umlauts as separators", u"3ä4ö2024", D(3, 4, 2024)},
      {"hex day", u"$1F.12.2025", D(31, 12, 2025)},
  };
  for (const Case& c : Cases) {
    // A start of 9 September 9999 shows that every field is overwritten, not only the fields found
    // in the text.
    DateRec d = D(9, 9, 9999);
    L_CALEND_ParseDate(&d, c.Text);
    EXPECT_EQ(d, c.Date) << c.Name;
  }
}

TEST(ParseTest, Times) {
  struct Case {
    const char* Name;
    std::u16string Text;
    TimeRec Time;
  };
  // An hour of 24 reads as midnight. Values past the range are clamped to 23, 59 or 59, a negative
  // hour becomes 0, and text with no digits gives 00:00:00.
  const Case Cases[] = {
      {"hours and minutes", u"13:00", T(13, 0, 0)},
      {"midnight as 24", u"24:00", T(0, 0, 0)},
      {"hour only", u"7", T(7, 0, 0)},
      {"point separator", u"8.15", T(8, 15, 0)},
      {"clamped", u"25:61", T(23, 59, 0)},
      {"with seconds", u"12:34:56", T(12, 34, 56)},
      {"seconds clamped", u"12:34:99", T(12, 34, 59)},
      {"negative hour", u"-5:10", T(0, 10, 0)},
      {"empty", u"", T(0, 0, 0)},
      {"letters", u"ab:cd", T(0, 0, 0)},
      {"overflowing digits", u"99999999999:99999999999:99999999999", T(23, 59, 59)},
      {"four digits", u"1315", T(23, 15, 0)},
  };
  for (const Case& c : Cases) {
    // Starts at 01:02:03 so that parts missing from the text visibly become 0 instead of keeping
    // old values.
    TimeRec t = T(1, 2, 3);
    L_CALEND_ParseTime(&t, c.Text);
    EXPECT_EQ(t, c.Time) << c.Name;
  }
}

TEST(ParseTest, AnyTextGivesAValidRecord) {
  // Long runs of digits, blanks, dots or junk between fields, control characters, a lone sign or
  // prefix, umlauts and a surrogate pair. Only the ranges of the results are checked.
  const std::u16string Texts[] = {
      std::u16string(100000, u'9'),
      std::u16string(100000, u' '),
      std::u16string(100000, u'.'),
      u"1." + std::u16string(100000, u'x') + u".2025",
      u"\x01\x02\x03",
      u"+",
      u"-",
      u"$",
      u"0x",
      u"\u00e4\u00f6\u00fc\u00df",
      u"\xd800\xdc00",
  };
  for (const std::u16string& Text : Texts) {
    DateRec d{};
    L_CALEND_ParseDate(&d, Text);
    EXPECT_GE(d.Day, 1);
    EXPECT_LE(d.Day, 31);
    EXPECT_GE(d.Month, 1);
    EXPECT_LE(d.Month, 12);
    TimeRec t{};
    L_CALEND_ParseTime(&t, Text);
    EXPECT_LE(t.Hour, 23);
    EXPECT_LE(t.Min, 59);
    EXPECT_LE(t.Sec, 59);
  }
}

// Records with fields out of range: every operation returns, with results in their ranges.
TEST(RobustnessTest, OutOfRangeRecords) {
  // Day 0, month 0, 13 and 255, a 31 February, and both ends of the year range.
  const DateRec Dates[] = {D(0, 0, 0),     D(0, 1, 2025),   D(31, 2, 2025), D(1, 13, 2025),
                           D(255, 255, 0), D(255, 255, 65535), D(31, 12, 65535), D(1, 1, 0)};
  const TimeRec Times[] = {T(0, 0, 0), T(99, 99, 99), T(255, 255, 255), T(23, 59, 59)};
  for (const DateRec& Date : Dates) {
    SCOPED_TRACE(testing::PrintToString(Date));
    const int Weekday = L_CALEND_GetDayOfWeek(&Date);
    EXPECT_GE(Weekday, 1);
    EXPECT_LE(Weekday, 7);
    const int Length = L_CALEND_GetLengthOfMonth(&Date);
    EXPECT_GE(Length, 28);
    EXPECT_LE(Length, 31);
    EXPECT_GE(L_CALEND_GetDayOfYear(&Date), 0);
    // Results are discarded. These calls only have to return for every pair of records.
    for (const DateRec& Other : Dates) L_CALEND_GetDayDifference(&Date, &Other);
    for (const TimeRec& Time : Times) {
      L_CALEND_IsMEST(&Date, &Time);
      for (const DateRec& Other : Dates) {
        for (const TimeRec& OtherTime : Times) {
          // Eight dates by four times, on both sides, makes 1024 calls in all.
          L_CALEND_GetMinuteDifferenceLong(&Date, &Other, &Time, &OtherTime);
        }
      }
      const long double JD = L_CALEND_CnvDateToJulianDate(&Date, &Time);
      // The Julian date must stay finite even for fields such as hour 255.
      EXPECT_TRUE(std::isfinite(static_cast<double>(JD)));
      DateRec Back{};
      TimeRec BackTime{};
      L_CALEND_CnvJulianDateToDate(JD, &Back, &BackTime);
      EXPECT_LE(BackTime.Hour, 23);
      // Includes the 32-bit extremes, which carry far past the day and reach the clamped ends of
      // the year range.
      for (int32_t Offset : {0, 1, -1, 3600, -86400, INT32_MAX, INT32_MIN}) {
        DateRec d = Date;
        TimeRec t = Time;
        L_CALEND_TimeOffset(&d, &t, Offset);
        // Without a carry into another day the date stays as given; a carry gives a real date.
        if (!(d == Date)) {
          EXPECT_GE(d.Day, 1);
          EXPECT_LE(d.Day, L_CALEND_GetLengthOfMonth(&d));
          EXPECT_GE(d.Month, 1);
          EXPECT_LE(d.Month, 12);
        }
        EXPECT_LE(t.Hour, 23);
        EXPECT_LE(t.Min, 59);
        EXPECT_LE(t.Sec, 59);
        d = Date;
        t = Time;
        // The hour and minute shifts are checked only for their own field, starting again from the
        // original records.
        L_CALEND_HourOffset(&d, &t, Offset);
        EXPECT_LE(t.Hour, 23);
        d = Date;
        t = Time;
        L_CALEND_MinuteOffset(&d, &t, Offset);
        EXPECT_LE(t.Min, 59);
      }
      // The text forms must also return for out-of-range fields.
      L_CALEND_GetDateString(&Date);
      L_CALEND_GetTimeString(&Time);
    }
  }
}

}  // namespace
