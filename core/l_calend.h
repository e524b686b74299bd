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
};
using DatePtr = DateRec*;

struct TimeRec {
  uint8_t Sec;   // 0-59
  uint8_t Min;   // 0-59
  uint8_t Hour;  // 0-23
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
int32_t L_CALEND_GetMinuteDifferenceLong(const DateRec* FormerDate_p, const DateRec* NowDate_p,
                                         const TimeRec* FormerTime_p, const TimeRec* NowTime_p);
bool L_CALEND_IsMEST(const DateRec* date_p, const TimeRec* time_p);

void L_CALEND_HourOffset(DateRec* date_p, TimeRec* time_p, int32_t Offset);
void L_CALEND_MinuteOffset(DateRec* date_p, TimeRec* time_p, int32_t Offset);
void L_CALEND_TimeOffset(DateRec* date_p, TimeRec* time_p, int32_t OffsetSec);
// Elapsed seconds with the calendar carries of L_CALEND_TimeOffset (month lengths only, no 1582
// gap) but without any summer-time correction: for instants kept in Universal Time.
void AddSecondsWithoutSummerTime(DateRec* date_p, TimeRec* time_p, int64_t OffsetSec);

std::u16string L_CALEND_GetDateString(const DateRec* date_p);
std::u16string L_CALEND_GetTimeString(const TimeRec* time_p);
std::u16string L_CALEND_GetYearStr(const DateRec* date_p);
void L_CALEND_GetDate(DateRec* date_p);
void L_CALEND_ParseDate(DateRec* date_p, const std::u16string& DateStr);
void L_CALEND_ParseTime(TimeRec* time_p, const std::u16string& TimeStr);

long double L_CALEND_CnvDateToJulianDate(const DateRec* date_p, const TimeRec* time_p);
void L_CALEND_CnvJulianDateToDate(long double JulianDate, DateRec* date_p, TimeRec* time_p);
