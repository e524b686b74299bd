// Dates and times: Julian calendar up to 4 October 1582, Gregorian from 15 October 1582,
// local clock time of a fixed zone with German summer time applied by rule.
// Records are passed by address; the offset operations change them in place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct DateRec {
  uint8_t Day;    // 1-31
  uint8_t Month;  // 1-12
  uint16_t Year;  // full year
  bool operator==(const DateRec&) const = default;
};
using DatePtr = DateRec*;

struct TimeRec {
  uint8_t Sec;   // 0-59
  uint8_t Min;   // 0-59
  uint8_t Hour;  // 0-23
  bool operator==(const TimeRec&) const = default;
};
using TimePtr = TimeRec*;

static_assert(sizeof(DateRec) == 4 && offsetof(DateRec, Month) == 1 && offsetof(DateRec, Year) == 2);
static_assert(sizeof(TimeRec) == 3 && offsetof(TimeRec, Min) == 1 && offsetof(TimeRec, Hour) == 2);

enum : int32_t { JAN = 1, FEB, MAR, APR, MAI, JUN, JUL, AUG, SEP, OKT, NOV, DEZ };
enum : int32_t { MONTAG = 1, DIENSTAG, MITTWOCH, DONNERSTAG, FREITAG, SAMSTAG, SONNTAG };
constexpr int32_t JD2000 = 2451545;  // Julian date of 1 January 2000, 12:00

extern const std::u16string L_CALEND_MonatsNamen[13];  // index 1-12
extern const std::u16string L_CALEND_TagNamen[8];      // index 1 (Montag) - 7 (Sonntag)

bool L_CALEND_IsLeapYear(int32_t aktjahr);
int32_t L_CALEND_GetLengthOfMonth(const DateRec* date_p);
int32_t L_CALEND_GetDayOfYear(const DateRec* date_p);
uint8_t L_CALEND_GetDayOfWeek(const DateRec* date_p);
int32_t L_CALEND_GetDayDifference(const DateRec* FormerDate_p, const DateRec* NowDate_p);
// -2147483647 marks a difference beyond 32 bits.
int32_t L_CALEND_GetMinuteDifferenceLong(const DateRec* FormerDate_p, const DateRec* NowDate_p,
                                         const TimeRec* FormerTime_p, const TimeRec* NowTime_p);
bool L_CALEND_IsMEST(const DateRec* date_p, const TimeRec* time_p);

// Offsets: a shift that stays within the day sets the time fields alone and leaves the date as
// it is, even one that does not exist (29 February 2023 13:37 minus 12 hours is 29 February
// 2023 01:37; an offset of 0 changes nothing in a valid time). Only a carry into another day
// moves the date: month lengths by L_CALEND_GetLengthOfMonth (Julian leap years up to 1582,
// Gregorian after, 4 October 1582 followed by 5 October), carried over any distance in constant
// time, with fields out of their range taken arithmetically (hour 25 is 01:00 of the next day,
// day 0 the last day of the previous month, month 13 January of the next year). A result
// before 1 January 0 00:00:00 or after 31 December 65535 23:59:59 is clamped to that end; the
// hour and minute offsets leave the fields they do not shift (Min and Sec; Sec) as they are.
void L_CALEND_HourOffset(DateRec* date_p, TimeRec* time_p, int32_t Offset);
void L_CALEND_MinuteOffset(DateRec* date_p, TimeRec* time_p, int32_t Offset);
// AddSecondsWithoutSummerTime, then one hour back (summer to winter time) or forward (winter to
// summer time) when the summer-time state changed.
void L_CALEND_TimeOffset(DateRec* date_p, TimeRec* time_p, int32_t OffsetSec);
// Elapsed seconds with the calendar carries of L_CALEND_TimeOffset (month lengths only, no 1582
// gap) but without any summer-time correction: for instants kept in Universal Time.
// Any offset is allowed; the result is clamped to 1 January 0 00:00:00 .. 31 December 65535 23:59:59.
void AddSecondsWithoutSummerTime(DateRec* date_p, TimeRec* time_p, int64_t OffsetSec);

std::u16string L_CALEND_GetDateString(const DateRec* date_p);
std::u16string L_CALEND_GetTimeString(const TimeRec* time_p);
// The time as the pages write it, without blanks: hour without leading zero, two-digit minutes
// ("7:05", "13:45").
std::u16string L_CALEND_GetShortTimeString(const TimeRec* time_p);
std::u16string L_CALEND_GetYearStr(const DateRec* date_p);
void L_CALEND_GetDate(DateRec* date_p);
// The parsers read their fields with L_STR_ParseInteger (l_str.h): numbers beyond 32 bits saturate.
void L_CALEND_ParseDate(DateRec* date_p, const std::u16string& DateStr);
void L_CALEND_ParseTime(TimeRec* time_p, const std::u16string& TimeStr);

long double L_CALEND_CnvDateToJulianDate(const DateRec* date_p, const TimeRec* time_p);
// Exact inverse of L_CALEND_CnvDateToJulianDate for every day of the years 1-65535; the time is
// truncated to whole seconds. Julian dates before 1 January 1 00:00 (and NaN) give that instant,
// from 1 January 65536 on 31 December 65535 23:59:59.
void L_CALEND_CnvJulianDateToDate(long double JulianDate, DateRec* date_p, TimeRec* time_p);
