// Serial day numbers: whole days since 1 January 1970 (Gregorian), the count of H. Hinnant's
// "chrono-Compatible Low-Level Date Algorithms" (days_from_civil, and the Julian one of his
// julian.h). Each conversion counts the year from 1 March, so that the leap day comes last, and
// splits the days into eras: 400 Gregorian years of 146097 days, or 4 Julian years of 1461 days.
// The way back from a day number is the same count in C. Neri's and L. Schneider's faster form.
// The intermediates' ranges are noted beside them.
//
// The calendar of this system is Julian up to 4 October 1582 and Gregorian from 15 October 1582
// (DayNumber). Operations that count deliberately otherwise around 1582 (the weekday, the day
// difference, the offsets; core/l_calend.cpp) are small adapters over these functions.
//
// The conversions from a date take the fields of any DateRec, out-of-range values included:
// days count on linearly (day 0 is the last day of the month before), month 0 is December of the
// year before, months 13 and 14 are January and February of the next year, and later months run
// on as 30.6-day months. For years 0-65535 with such fields every result fits 32 bits.
#pragma once

#include <cstdint>
#include <limits>

#include "core/l_calend.h"

// The field widths everything below is sized for.
static_assert(std::numeric_limits<decltype(DateRec::Day)>::max() == 255);
static_assert(std::numeric_limits<decltype(DateRec::Month)>::max() == 255);
static_assert(std::numeric_limits<decltype(DateRec::Year)>::max() == 65535 &&
              std::numeric_limits<decltype(DateRec::Year)>::min() == 0);

// Division rounding toward minus infinity; b != 0.
constexpr int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

struct YearMonthDay {
  int32_t Year;
  int32_t Month;  // 1-12
  int32_t Day;    // 1-31
};

// Days since 1 January 1970 of a date of the proleptic Gregorian calendar.
constexpr int32_t DaysFromGregorian(int32_t y, int32_t m, int32_t d) {
  y -= m <= 2;
  const int32_t era = (y >= 0 ? y : y - 399) / 400;
  const int32_t yoe = y - era * 400;                                    // [0, 399]
  const int32_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;  // [0, 365]
  const int32_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;            // [0, 146096]
  return era * 146097 + doe - 719468;
}

// The proleptic Gregorian date of a day number. The way back takes C. Neri's and L. Schneider's
// form of the same count ("Euclidean affine functions and their application to calendar
// algorithms", 2022; libstdc++'s chrono has it): the days are shifted by whole eras so that
// unsigned 32-bit arithmetic holds, and every division is a multiplication and a shift.
constexpr YearMonthDay GregorianFromDays(int32_t z) {
  constexpr uint32_t ERAS = 82;  // days from the year -32800 on: day numbers down to -12.7 million
  const uint32_t n = static_cast<uint32_t>(int64_t{z} + 719468 + 146097 * ERAS);  // from 1 March
  const uint32_t n1 = 4 * n + 3;
  const uint32_t c = n1 / 146097;                              // centuries
  const uint32_t nc = n1 % 146097 / 4;                         // [0, 36524]
  const uint64_t p2 = uint64_t{2939745} * (4 * nc + 3);
  const uint32_t yoc = static_cast<uint32_t>(p2 >> 32);        // [0, 99]
  const uint32_t doy = static_cast<uint32_t>(p2) / 2939745 / 4;  // [0, 365], from 1 March
  const uint32_t n3 = 2141 * doy + 197913;
  const uint32_t mp = n3 >> 16;                                // [3, 14], from March
  const uint32_t d = (n3 & 0xFFFF) / 2141;                     // [0, 30]
  const uint32_t jf = doy >= 306;                              // January or February
  return {static_cast<int32_t>(100 * c + yoc + jf) - static_cast<int32_t>(400 * ERAS),
          static_cast<int32_t>(jf ? mp - 12 : mp), static_cast<int32_t>(d + 1)};
}

// Days since 1 January 1970 (Gregorian) of a date of the proleptic Julian calendar.
constexpr int32_t DaysFromJulian(int32_t y, int32_t m, int32_t d) {
  y -= m <= 2;
  const int32_t era = (y >= 0 ? y : y - 3) / 4;
  const int32_t yoe = y - era * 4;                                      // [0, 3]
  const int32_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;  // [0, 365]
  const int32_t doe = yoe * 365 + doy;                                  // [0, 1460]
  return era * 1461 + doe - 719470;
}

// The proleptic Julian date of a day number, in the same form.
constexpr YearMonthDay JulianFromDays(int32_t z) {
  constexpr uint32_t CYCLES = 8192;  // days from the year -32768 on: day numbers down to -12.7 million
  const uint32_t n = static_cast<uint32_t>(int64_t{z} + 719470 + 1461 * CYCLES);  // from 1 March
  const uint32_t n1 = 4 * n + 3;
  const uint32_t y = n1 / 1461;                 // years
  const uint32_t doy = n1 % 1461 / 4;           // [0, 365], from 1 March
  const uint32_t n3 = 2141 * doy + 197913;
  const uint32_t mp = n3 >> 16;                 // [3, 14], from March
  const uint32_t d = (n3 & 0xFFFF) / 2141;      // [0, 30]
  const uint32_t jf = doy >= 306;               // January or February
  return {static_cast<int32_t>(y + jf) - static_cast<int32_t>(4 * CYCLES), static_cast<int32_t>(jf ? mp - 12 : mp),
          static_cast<int32_t>(d + 1)};
}

static_assert(DaysFromGregorian(1970, 1, 1) == 0 && DaysFromJulian(1969, 12, 19) == 0);
static_assert(GregorianFromDays(-1).Year == 1969 && GregorianFromDays(-1).Day == 31);
static_assert(JulianFromDays(0).Month == 12 && JulianFromDays(0).Day == 19);
// Both counts stay inside 32 bits for every field a DateRec can hold.
static_assert(DaysFromJulian(0, 0, 0) > std::numeric_limits<int32_t>::min() / 2);
static_assert(DaysFromGregorian(65535, 255, 255) < std::numeric_limits<int32_t>::max() / 2);

// ---- The calendar of this system --------------------------------------------------------------

// A date is Gregorian when Year * 10000 + Month * 100 + Day exceeds 15821004, 4 October 1582, the
// last Julian day. So 5-14 October 1582, which the civil calendar does not have, count as
// Gregorian (5 October 1582 is the day of Julian 25 September).
constexpr bool IsGregorianDate(int32_t Year, int32_t Month, int32_t Day) {
  return Year * 10000 + Month * 100 + Day > 15821004;  // at most 655350000 + 25500 + 255
}

// The day number of a date in the calendar of this system.
constexpr int32_t DayNumber(int32_t Year, int32_t Month, int32_t Day) {
  return IsGregorianDate(Year, Month, Day) ? DaysFromGregorian(Year, Month, Day) : DaysFromJulian(Year, Month, Day);
}
constexpr int32_t DayNumber(const DateRec& Date) { return DayNumber(Date.Year, Date.Month, Date.Day); }

// 15 October 1582, the first Gregorian day; the day before it is Julian 4 October 1582.
constexpr int32_t FIRST_GREGORIAN_DAY = DaysFromGregorian(1582, 10, 15);
static_assert(FIRST_GREGORIAN_DAY == DaysFromJulian(1582, 10, 4) + 1);

// The date of a day number in the calendar of this system, for the days of the years 0-65535
// (DayNumber(0, 1, 1) ... DayNumber(65535, 12, 31)).
constexpr DateRec DateOfDayNumber(int32_t z) {
  const YearMonthDay d = z < FIRST_GREGORIAN_DAY ? JulianFromDays(z) : GregorianFromDays(z);
  return {static_cast<uint8_t>(d.Day), static_cast<uint8_t>(d.Month), static_cast<uint16_t>(d.Year)};
}

// Whether a date is a day of the calendar of this system: a month 1-12 and a day of that month,
// and not one of 5-14 October 1582, which the reform dropped.
constexpr bool IsCalendarDate(const DateRec& Date) {
  return Date.Month >= 1 && Date.Month <= 12 && Date.Day >= 1 && DateOfDayNumber(DayNumber(Date)) == Date;
}

// Day number of 1 January of a year y >= 0: 365 days a year and the leap days of the years before
// it. Counted from the year -1 (Julian) or -400 (Gregorian), so that every division works on a
// non-negative number; the same as DaysFromJulian(y, 1, 1) and DaysFromGregorian(y, 1, 1) in fewer
// steps.
constexpr int32_t JulianNewYear(int32_t y) { return 365 * y + (y + 3) / 4 - 719530; }
constexpr int32_t GregorianNewYear(int32_t y) {
  const int32_t p = y + 399;
  return 365 * y + p / 4 - p / 100 + p / 400 - 96 - 719528;
}
static_assert(JulianNewYear(0) == DaysFromJulian(0, 1, 1) && JulianNewYear(1582) == DaysFromJulian(1582, 1, 1) &&
              JulianNewYear(65535) == DaysFromJulian(65535, 1, 1));
static_assert(GregorianNewYear(0) == DaysFromGregorian(0, 1, 1) && GregorianNewYear(1) == DaysFromGregorian(1, 1, 1) &&
              GregorianNewYear(1900) == DaysFromGregorian(1900, 1, 1) &&
              GregorianNewYear(2000) == DaysFromGregorian(2000, 1, 1) &&
              GregorianNewYear(65535) == DaysFromGregorian(65535, 1, 1));

// Day number of 1 January of Year in the calendar of the date (Year, Month, Day): for a Gregorian
// date of 1582 the Gregorian 1 January 1582, which is Julian 22 December 1581.
constexpr int32_t NewYearInCalendarOf(int32_t Year, int32_t Month, int32_t Day) {
  return IsGregorianDate(Year, Month, Day) ? GregorianNewYear(Year) : JulianNewYear(Year);
}

// Weekday of a day number, 1 Monday ... 7 Sunday: 1 January 1970 was a Thursday.
// (Whole weeks are added so that the remainder is taken of a positive number.)
constexpr uint8_t WeekdayOfDayNumber(int32_t z) {
  return static_cast<uint8_t>((int64_t{z} + 3 + 7 * (int64_t{1} << 31)) % 7 + 1);
}

// ---- Julian dates -----------------------------------------------------------------------------

// Julian day number of the day number 0 (1 January 1970); the Julian date of a day's 0:00 lies
// half a day before its Julian day number.
constexpr int32_t JDN_1970 = 2440588;
constexpr long double JulianDateOfDayNumber(int32_t z) { return z + (JDN_1970 - 0.5L); }

// The instants that have a date of the years 1-65535: from 1 January 1 (Julian), 0:00, to the
// end of 31 December 65535.
constexpr long double JD_CALENDAR_FIRST = JulianDateOfDayNumber(DaysFromJulian(1, 1, 1));
constexpr long double JD_CALENDAR_END = JulianDateOfDayNumber(DaysFromGregorian(65536, 1, 1));
static_assert(JD_CALENDAR_FIRST == 1721423.5L && JD_CALENDAR_END == 25657591.5L);
static_assert(JulianDateOfDayNumber(FIRST_GREGORIAN_DAY) == 2299160.5L);
