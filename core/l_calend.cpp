// Dates and times: leap years, weekdays, day and minute differences, summer time, offsets,
// text forms and Julian dates.
//
// Every count of days rests on the one day number of core/day_number.h. Several operations count
// differently around the 1582 reform (day differences count Gregorian leap days throughout,
// offsets only know month lengths); each difference is a small adapter over the day number.
#include "core/l_calend.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "core/day_number.h"
#include "core/l_str.h"

#ifdef _WIN32
#include "core/windows_api.h"
#endif

const std::u16string L_CALEND_MonatsNamen[13] = {u"",     u"Januar",    u"Februar", u"März",     u"April",
                                                 u"Mai",  u"Juni",      u"Juli",    u"August",   u"September",
                                                 u"Oktober", u"November", u"Dezember"};
const std::u16string L_CALEND_TagNamen[8] = {u"",        u"Montag",  u"Dienstag", u"Mittwoch",
                                             u"Donnerstag", u"Freitag", u"Samstag",  u"Sonntag"};

namespace {

// Days before month m (1-13) in a common year.
constexpr int32_t DaysBeforeMonthCommon[14] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

int32_t LengthOfMonth(int64_t Year, int32_t Month) {
  switch (Month) {
    case APR:
    case JUN:
    case SEP:
    case NOV:
      return 30;
    case FEB:
      return L_CALEND_IsLeapYear(static_cast<int32_t>(Year)) ? 29 : 28;
    default:
      return 31;
  }
}

// The leap-day counts of the weekday and the day difference divide (Year - 1) by 4, 100 and 400
// toward zero. From the year 1 on that is the day number's count; before the year 0 it misses
// the leap day of the year -4, so the days of the year 0 count one day later.
int32_t JahrNullVersatz(int32_t Year) { return Year == 0 ? 1 : 0; }

// ---- The day count of the offset operations -------------------------------------------------
// Month lengths by L_CALEND_GetLengthOfMonth: Julian leap years up to 1582, Gregorian after,
// 4 October 1582 followed by 5 October. Up to that day this is the day number; from 5 October
// 1582 on, which the day number counts as Gregorian, every date lies the ten dropped days later.

constexpr int32_t REFORM_GAP = 10;

// Day count of a date; out-of-range fields are taken arithmetically (day 0 is the last day of
// the previous month, month 13 January of the next year).
constexpr int32_t DayCountWithoutGap(int32_t Year, int32_t Month, int32_t Day) {
  if (Month < JAN || Month > DEZ) {
    const int32_t m0 = Month - 1;
    const int32_t YearShift = static_cast<int32_t>(FloorDiv(m0, 12));
    Year += YearShift;
    Month = m0 - 12 * YearShift + 1;  // [1, 12]
  }
  const int32_t z = DayNumber(Year, Month, Day);
  return IsGregorianDate(Year, Month, Day) ? z + REFORM_GAP : z;
}

// Julian dates up to 14 October 1582, then Gregorian ones ten days further on.
DateRec DateWithoutGap(int32_t Days) {
  const YearMonthDay d =
      Days < FIRST_GREGORIAN_DAY + REFORM_GAP ? JulianFromDays(Days) : GregorianFromDays(Days - REFORM_GAP);
  return {static_cast<uint8_t>(d.Day), static_cast<uint8_t>(d.Month), static_cast<uint16_t>(d.Year)};
}

// The offsets' range, 1 January 0 .. 31 December 65535, counted from its first day.
constexpr int32_t FIRST_DAY = DayCountWithoutGap(0, JAN, 1);
constexpr int64_t DAYS_IN_RANGE = int64_t{DayCountWithoutGap(65535, DEZ, 31)} - FIRST_DAY + 1;
static_assert(DayCountWithoutGap(1582, OKT, 5) == DayCountWithoutGap(1582, OKT, 4) + 1);
static_assert(DayCountWithoutGap(1582, OKT, 15) == DayCountWithoutGap(1582, OKT, 14) + 1);

int64_t DayCount(const DateRec* date_p) {
  return int64_t{DayCountWithoutGap(date_p->Year, date_p->Month, date_p->Day)} - FIRST_DAY;
}

// Inverse of DayCount for 0 <= Days < DAYS_IN_RANGE.
void SetDayCount(DateRec* date_p, int64_t Days) { *date_p = DateWithoutGap(static_cast<int32_t>(Days + FIRST_DAY)); }

int64_t Clamp(int64_t Value, int64_t Units) {  // into [0, DAYS_IN_RANGE * Units)
  return std::clamp<int64_t>(Value, 0, DAYS_IN_RANGE * Units - 1);
}

// Saturating sum; only the clamped result matters.
int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t Sum = 0;
  if (__builtin_add_overflow(a, b, &Sum)) return b > 0 ? INT64_MAX : INT64_MIN;
  return Sum;
}

// Reads one field of a date or time: the integer at the start of Rest. When a character stops
// it, Rest becomes what follows that character; when the number fills Rest, Rest stays, or is
// shortened at its start by one character (value below 10) or two when ShortenWhole is set.
int32_t ReadField(std::u16string& Rest, bool ShortenWhole) {
  int32_t StopPos = 0;
  const int32_t Value = L_STR_ParseInteger(Rest, StopPos);
  if (StopPos > 0) {
    Rest.erase(0, std::min<size_t>(static_cast<size_t>(StopPos), Rest.size()));
  } else if (ShortenWhole) {
    Rest.erase(0, Value < 10 ? 1 : 2);
  }
  return Value;
}

// The last two characters of Prefix followed by the decimal text of Value, for a two-character
// Prefix of blanks or zeros: the tens digit (or the fill) and the units digit.
void LastTwo(char16_t* Out, char16_t Fill, int32_t Value) {
  Out[0] = Value >= 10 ? static_cast<char16_t>(u'0' + Value / 10 % 10) : Fill;
  Out[1] = static_cast<char16_t>(u'0' + Value % 10);
}

}  // namespace

bool L_CALEND_IsLeapYear(int32_t aktjahr) {
  if (aktjahr <= 1582) return aktjahr % 4 == 0;
  return aktjahr % 4 == 0 && !(aktjahr % 100 == 0 && aktjahr % 400 != 0);
}

int32_t L_CALEND_GetLengthOfMonth(const DateRec* date_p) {
  return LengthOfMonth(date_p->Year, date_p->Month);
}

int32_t L_CALEND_GetDayOfYear(const DateRec* date_p) {
  const int32_t Month = date_p->Month;
  if (Month <= JAN) return date_p->Day;
  int32_t Days = Month <= 13 ? DaysBeforeMonthCommon[Month] : 365 + 31 * (Month - 13);
  if (Month > FEB && L_CALEND_IsLeapYear(date_p->Year)) ++Days;
  return Days + date_p->Day;
}

uint8_t L_CALEND_GetDayOfWeek(const DateRec* date_p) {
  // Counted from 1 January in the date's own calendar, with the day of the year as
  // L_CALEND_GetDayOfYear counts it (fields out of range included).
  const int32_t Year = date_p->Year;
  const int32_t NewYear = NewYearInCalendarOf(Year, date_p->Month, date_p->Day);
  return WeekdayOfDayNumber(NewYear + L_CALEND_GetDayOfYear(date_p) - 1 + JahrNullVersatz(Year));
}

int32_t L_CALEND_GetDayDifference(const DateRec* FormerDate_p, const DateRec* NowDate_p) {
  // Gregorian leap years for every year, but the month lengths of the date's own year: across
  // October 1582 the dropped days count, and between two years before 1583 a leap day of the
  // Julian calendar alone does not.
  auto DifferenceDayNumber = [](const DateRec* d) {  // within +-25 million for every year 0-65535
    return GregorianNewYear(d->Year) + L_CALEND_GetDayOfYear(d) + JahrNullVersatz(d->Year);
  };
  return DifferenceDayNumber(NowDate_p) - DifferenceDayNumber(FormerDate_p);
}

int32_t L_CALEND_GetMinuteDifferenceLong(const DateRec* FormerDate_p, const DateRec* NowDate_p,
                                         const TimeRec* FormerTime_p, const TimeRec* NowTime_p) {
  constexpr int32_t OVERFLOW_MARK = -2147483647;
  const int64_t d = L_CALEND_GetDayDifference(FormerDate_p, NowDate_p);
  if (d < -1491307 || d > 1491307) return OVERFLOW_MARK;
  const int64_t Minutes =
      (d * 24 + NowTime_p->Hour - FormerTime_p->Hour) * 60 + NowTime_p->Min - FormerTime_p->Min;
  // Hours or minutes beyond their range can still push the sum out of 32 bits.
  if (Minutes < -2147483647 || Minutes > INT32_MAX) return OVERFLOW_MARK;
  return static_cast<int32_t>(Minutes);
}

bool L_CALEND_IsMEST(const DateRec* date_p, const TimeRec* time_p) {
  const int32_t Month = date_p->Month;
  if (Month >= APR && Month <= SEP) return true;
  if (Month != MAR && Month != OKT) return false;
  DateRec Last = {31, date_p->Month, date_p->Year};
  const int32_t LastSunday = 31 - L_CALEND_GetDayOfWeek(&Last) % 7;
  const int32_t SwitchHour = Month == MAR ? 2 : 3;
  const bool BeforeSwitch = date_p->Day < LastSunday || (date_p->Day == LastSunday && time_p->Hour < SwitchHour);
  return Month == MAR ? !BeforeSwitch : BeforeSwitch;
}

// Within the day the shifts set the time fields alone; only a carry into another day goes
// through the day count, which also turns a date that does not exist into a real one.

void L_CALEND_HourOffset(DateRec* date_p, TimeRec* time_p, int32_t Offset) {
  const int64_t Hour = int64_t{time_p->Hour} + Offset;
  if (Hour >= 0 && Hour < 24) {
    time_p->Hour = static_cast<uint8_t>(Hour);
    return;
  }
  const int64_t Hours = Clamp(DayCount(date_p) * 24 + Hour, 24);
  SetDayCount(date_p, Hours / 24);
  time_p->Hour = static_cast<uint8_t>(Hours % 24);
}

void L_CALEND_MinuteOffset(DateRec* date_p, TimeRec* time_p, int32_t Offset) {
  const int64_t Minute = int64_t{time_p->Hour} * 60 + time_p->Min + Offset;
  if (Minute >= 0 && Minute < 1440) {
    time_p->Hour = static_cast<uint8_t>(Minute / 60);
    time_p->Min = static_cast<uint8_t>(Minute % 60);
    return;
  }
  const int64_t Minutes = Clamp(DayCount(date_p) * 1440 + Minute, 1440);
  SetDayCount(date_p, Minutes / 1440);
  time_p->Hour = static_cast<uint8_t>(Minutes % 1440 / 60);
  time_p->Min = static_cast<uint8_t>(Minutes % 60);
}

void AddSecondsWithoutSummerTime(DateRec* date_p, TimeRec* time_p, int64_t OffsetSec) {
  const int64_t Second = SaturatingAdd(int64_t{time_p->Hour} * 3600 + time_p->Min * 60 + time_p->Sec, OffsetSec);
  if (Second >= 0 && Second < 86400) {
    time_p->Hour = static_cast<uint8_t>(Second / 3600);
    time_p->Min = static_cast<uint8_t>(Second % 3600 / 60);
    time_p->Sec = static_cast<uint8_t>(Second % 60);
    return;
  }
  const int64_t Seconds = Clamp(SaturatingAdd(DayCount(date_p) * 86400, Second), 86400);
  SetDayCount(date_p, Seconds / 86400);
  time_p->Hour = static_cast<uint8_t>(Seconds % 86400 / 3600);
  time_p->Min = static_cast<uint8_t>(Seconds % 3600 / 60);
  time_p->Sec = static_cast<uint8_t>(Seconds % 60);
}

void L_CALEND_TimeOffset(DateRec* date_p, TimeRec* time_p, int32_t OffsetSec) {
  const bool WasSummerTime = L_CALEND_IsMEST(date_p, time_p);
  AddSecondsWithoutSummerTime(date_p, time_p, OffsetSec);
  if (L_CALEND_IsMEST(date_p, time_p) != WasSummerTime) {
    L_CALEND_HourOffset(date_p, time_p, WasSummerTime ? -1 : 1);
  }
}

std::u16string L_CALEND_GetDateString(const DateRec* date_p) {
  char16_t Text[8] = {0, 0, u'.', 0, 0, u'.', 0, 0};
  LastTwo(Text, u'0', date_p->Day);
  LastTwo(Text + 3, u'0', date_p->Month);
  LastTwo(Text + 6, u'0', date_p->Year);
  return std::u16string(Text, 8);
}

std::u16string L_CALEND_GetTimeString(const TimeRec* time_p) {
  char16_t Text[8] = {u' ', u' ', u' ', 0, 0, u':', 0, 0};
  LastTwo(Text + 3, u' ', time_p->Hour);
  LastTwo(Text + 6, u'0', time_p->Min);
  return std::u16string(Text, 8);
}

std::u16string L_CALEND_GetShortTimeString(const TimeRec* time_p) {
  // L_CALEND_GetTimeString without its blanks: the leading three, and the hour's when it has one digit.
  char16_t Text[5] = {0, 0, u':', 0, 0};
  LastTwo(Text, u' ', time_p->Hour);
  LastTwo(Text + 3, u'0', time_p->Min);
  return Text[0] == u' ' ? std::u16string(Text + 1, 4) : std::u16string(Text, 5);
}

std::u16string L_CALEND_GetYearStr(const DateRec* date_p) {
  return L_STR_FillLeftWithO(L_STR_CnvIntegerToStr(date_p->Year), 4);
}

void L_CALEND_GetDate(DateRec* date_p) {
#ifdef _WIN32
  // The zone Windows is set to. The C library's localtime would follow a TZ variable instead,
  // which Windows itself never sets and which it misreads in the form Unix tools give it.
  SYSTEMTIME Local;
  ::GetLocalTime(&Local);
  date_p->Day = static_cast<uint8_t>(Local.wDay);
  date_p->Month = static_cast<uint8_t>(Local.wMonth);
  date_p->Year = static_cast<uint16_t>(Local.wYear);
#else
  const std::time_t Now = std::time(nullptr);
  std::tm Local{};
  localtime_r(&Now, &Local);
  date_p->Day = static_cast<uint8_t>(Local.tm_mday);
  date_p->Month = static_cast<uint8_t>(Local.tm_mon + 1);
  date_p->Year = static_cast<uint16_t>(Local.tm_year + 1900);
#endif
}

void L_CALEND_ParseDate(DateRec* date_p, const std::u16string& DateStr) {
  std::u16string Rest = DateStr;
  date_p->Day = static_cast<uint8_t>(ReadField(Rest, false));
  date_p->Day = std::clamp<uint8_t>(date_p->Day, 1, 31);
  date_p->Month = static_cast<uint8_t>(ReadField(Rest, false));
  date_p->Month = std::clamp<uint8_t>(date_p->Month, 1, 12);
  date_p->Year = static_cast<uint16_t>(ReadField(Rest, false));
  if (date_p->Year < 80) {
    date_p->Year += 2000;
  } else if (date_p->Year < 100) {
    date_p->Year += 1900;
  }
}

void L_CALEND_ParseTime(TimeRec* time_p, const std::u16string& TimeStr) {
  std::u16string Rest = TimeStr;
  const int32_t Hour = ReadField(Rest, true);
  time_p->Hour = static_cast<uint8_t>(Hour == 24 ? 0 : std::clamp(Hour, 0, 23));
  time_p->Min = static_cast<uint8_t>(std::clamp(ReadField(Rest, true), 0, 59));
  time_p->Sec = static_cast<uint8_t>(std::clamp(ReadField(Rest, false), 0, 59));
}

long double L_CALEND_CnvDateToJulianDate(const DateRec* date_p, const TimeRec* time_p) {
  // The Julian-date formula counts years from March and divides them by 4 toward zero; for
  // January and February of the year 0 (the March year -1) that misses one leap day, so those
  // days come one day late (29 February of the year 0 shares 1 March's Julian date).
  const int32_t JanuarFebruarJahrNull = date_p->Year == 0 && date_p->Month <= FEB ? 1 : 0;
  long double JD = JulianDateOfDayNumber(DayNumber(*date_p) + JanuarFebruarJahrNull);
  JD += time_p->Hour / 24.0L;
  JD += time_p->Min / 1440.0L;
  JD += time_p->Sec / 86400.0L;
  return JD;
}

void L_CALEND_CnvJulianDateToDate(long double JulianDate, DateRec* date_p, TimeRec* time_p) {
  // Outside 1 January 1 .. 31 December 65535 (and for NaN) the nearest end of that range.
  if (!(JulianDate >= JD_CALENDAR_FIRST)) JulianDate = JD_CALENDAR_FIRST;
  if (JulianDate >= JD_CALENDAR_END) {
    *date_p = {31, DEZ, 65535};
    *time_p = {59, 59, 23};
    return;
  }

  // Days since 1 January 1: both terms are whole multiples of the Julian date's spacing, so the
  // difference is exact, and so is the fraction of the day. It is never negative, so the
  // conversion's truncation is the floor.
  const long double Tage = JulianDate - JD_CALENDAR_FIRST;
  const long double Ganz = std::trunc(Tage);
  const long double F = Tage - Ganz;
  *date_p = DateOfDayNumber(static_cast<int32_t>(Ganz) + DaysFromJulian(1, JAN, 1));

  // Truncated to whole seconds. The fraction of a day carries the rounding error of the Julian
  // date (about 1e-7 s near year 65535), so 10 microseconds below a whole second count as that
  // second: 13:45:00 must not come back as 13:44:59.
  constexpr long double TOLERANCE_SEC = 1e-5L;
  const int64_t Seconds = std::min<int64_t>(static_cast<int64_t>(F * 86400 + TOLERANCE_SEC), 86399);
  *time_p = {static_cast<uint8_t>(Seconds % 60), static_cast<uint8_t>(Seconds / 60 % 60),
             static_cast<uint8_t>(Seconds / 3600)};
}
