// Serial day numbers: whole days since 1 January 1970 (Gregorian), the count of H. Hinnant's
// "chrono-Compatible Low-Level Date Algorithms" (days_from_civil, civil_from_days, and the
// Julian pair of his julian.h). Each conversion counts the year from 1 March, so that the leap
// day comes last, and splits the days into eras: 400 Gregorian years of 146097 days, or 4 Julian
// years of 1461 days. The intermediates' ranges are noted beside them.
//
// The calendar of this system is Julian up to 4 October 1582 and Gregorian from 15 October 1582
// (DayNumber). Operations that count deliberately otherwise around 1582 (the weekday, the day
// difference, the offsets; core/l_calend.cpp) are small adapters over these functions.
//
// Every function takes the fields of any DateRec, out-of-range values included: days count on
// linearly (day 0 is the last day of the month before), month 0 is December of the year before,
// months 13 and 14 are January and February of the next year, and later months run on as
// 30.6-day months. For years 0-65535 with such fields every result fits 32 bits.
#pragma once

#include <cstdint>
#include <limits>

#include "core/l_calend.h"

// The field widths everything below is sized for.
static_assert(std::numeric_limits<decltype(DateRec::Day)>::max() == 255);
static_assert(std::numeric_limits<decltype(DateRec::Month)>::max() == 255);
static_assert(std::numeric_limits<decltype(DateRec::Year)>::max() == 65535 &&
              std::numeric_limits<decltype(DateRec::Year)>::min() == 0);

// Division rounding toward minus infinity, and its remainder (the sign of b); b != 0.
constexpr int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }
constexpr int64_t FloorMod(int64_t a, int64_t b) { return a - FloorDiv(a, b) * b; }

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

// The proleptic Gregorian date of a day number.
constexpr YearMonthDay GregorianFromDays(int32_t z) {
  z += 719468;
  const int32_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int32_t doe = z - era * 146097;                                       // [0, 146096]
  const int32_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
  const int32_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);                // [0, 365]
  const int32_t mp = (5 * doy + 2) / 153;                                     // [0, 11]
  const int32_t d = doy - (153 * mp + 2) / 5 + 1;                             // [1, 31]
  const int32_t m = mp < 10 ? mp + 3 : mp - 9;                                // [1, 12]
  return {yoe + era * 400 + (m <= 2), m, d};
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

// The proleptic Julian date of a day number.
constexpr YearMonthDay JulianFromDays(int32_t z) {
  z += 719470;
  const int32_t era = (z >= 0 ? z : z - 1460) / 1461;
  const int32_t doe = z - era * 1461;              // [0, 1460]
  const int32_t yoe = (doe - doe / 1460) / 365;    // [0, 3]
  const int32_t doy = doe - 365 * yoe;             // [0, 365]
  const int32_t mp = (5 * doy + 2) / 153;          // [0, 11]
  const int32_t d = doy - (153 * mp + 2) / 5 + 1;  // [1, 31]
  const int32_t m = mp < 10 ? mp + 3 : mp - 9;     // [1, 12]
  return {yoe + era * 4 + (m <= 2), m, d};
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

// Day number of 1 January of Year in the calendar of the date (Year, Month, Day): for a Gregorian
// date of 1582 the Gregorian 1 January 1582, which is Julian 22 December 1581.
constexpr int32_t NewYearInCalendarOf(int32_t Year, int32_t Month, int32_t Day) {
  return IsGregorianDate(Year, Month, Day) ? DaysFromGregorian(Year, 1, 1) : DaysFromJulian(Year, 1, 1);
}

// Weekday of a day number, 1 Monday ... 7 Sunday: 1 January 1970 was a Thursday.
constexpr uint8_t WeekdayOfDayNumber(int64_t z) { return static_cast<uint8_t>(FloorMod(z + 3, 7) + 1); }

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
