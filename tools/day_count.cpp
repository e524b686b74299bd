#include "tools/day_count.h"

#include <cmath>

namespace {

constexpr int64_t MS_PER_DAY = 86400000;
// 1 January 1970 in the day count; the conversions below count from 1970.
constexpr int64_t UNIX_EPOCH_DAY = 25569;

// Days from 1 January 1970 to a proleptic Gregorian date; H. Hinnant, "chrono-Compatible
// Low-Level Date Algorithms" (days_from_civil), with the year starting in March.
constexpr int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;                                    // [0, 399]
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;  // [0, 365]
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;           // [0, 146096]
  return era * 146097 + doe - 719468;
}

struct Civil {
  int64_t y, m, d;
};

// The inverse (civil_from_days) of the same paper.
constexpr Civil CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;                                         // [0, 146096]
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);                 // [0, 365]
  const int64_t mp = (5 * doy + 2) / 153;                                       // [0, 11]
  const int64_t d = doy - (153 * mp + 2) / 5 + 1;                               // [1, 31]
  const int64_t m = mp < 10 ? mp + 3 : mp - 9;                                  // [1, 12]
  return {yoe + era * 400 + (m <= 2), m, d};
}

static_assert(DaysFromCivil(1899, 12, 30) == -UNIX_EPOCH_DAY);
static_assert(CivilFromDays(-UNIX_EPOCH_DAY).y == 1899 && CivilFromDays(-UNIX_EPOCH_DAY).d == 30);

constexpr int64_t FIRST_DAY = DaysFromCivil(1, 1, 1) + UNIX_EPOCH_DAY;          // -693593
constexpr int64_t LAST_DAY = DaysFromCivil(9999, 12, 31) + UNIX_EPOCH_DAY;      // 2958465
static_assert(FIRST_DAY == -693593 && LAST_DAY == 2958465);

bool IsLeap(int64_t y) { return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0); }

int64_t DaysInMonth(int64_t y, int64_t m) {
  constexpr int64_t Days[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : Days[m];
}

}  // namespace

bool TryEncodeDate(int32_t Year, int32_t Month, int32_t Day, TDateTime* Result) {
  if (Year < DAY_COUNT_FIRST_YEAR || Year > DAY_COUNT_LAST_YEAR || Month < 1 || Month > 12 || Day < 1 ||
      Day > DaysInMonth(Year, Month)) {
    return false;
  }
  *Result = static_cast<TDateTime>(DaysFromCivil(Year, Month, Day) + UNIX_EPOCH_DAY);
  return true;
}

bool TryEncodeTime(int32_t Hour, int32_t Min, int32_t Sec, int32_t MSec, TDateTime* Result) {
  if (Hour < 0 || Hour > 23 || Min < 0 || Min > 59 || Sec < 0 || Sec > 59 || MSec < 0 || MSec > 999) return false;
  *Result = static_cast<TDateTime>(((Hour * 60 + Min) * 60 + Sec) * 1000 + MSec) / MS_PER_DAY;
  return true;
}

bool TryEncodeDateTime(const DateRec* Date, const TimeRec* Time, TDateTime* Result) {
  TDateTime Day = 0;
  TDateTime Fraction = 0;
  if (!TryEncodeDate(Date->Year, Date->Month, Date->Day, &Day) ||
      !TryEncodeTime(Time->Hour, Time->Min, Time->Sec, 0, &Fraction)) {
    return false;
  }
  *Result = Day + Fraction;
  return true;
}

DecodedDateTime DecodeDateTime(TDateTime Value) {
  int64_t Day = FIRST_DAY;
  int64_t Ms = 0;
  if (Value >= static_cast<TDateTime>(LAST_DAY + 1)) {
    Day = LAST_DAY;
    Ms = MS_PER_DAY - 1;
  } else if (Value > static_cast<TDateTime>(FIRST_DAY)) {
    const double Whole = std::floor(Value);
    Day = static_cast<int64_t>(Whole);
    Ms = std::llround((Value - Whole) * MS_PER_DAY);  // [0, MS_PER_DAY]
    if (Ms == MS_PER_DAY) {
      ++Day;
      Ms = 0;
    }
    if (Day > LAST_DAY) {
      Day = LAST_DAY;
      Ms = MS_PER_DAY - 1;
    }
  }
  const Civil c = CivilFromDays(Day - UNIX_EPOCH_DAY);
  return {static_cast<int32_t>(c.y),          static_cast<int32_t>(c.m),
          static_cast<int32_t>(c.d),          static_cast<int32_t>(Ms / 3600000),
          static_cast<int32_t>(Ms / 60000 % 60), static_cast<int32_t>(Ms / 1000 % 60),
          static_cast<int32_t>(Ms % 1000)};
}

void DecodeDateTime(TDateTime Value, DateRec* Date, TimeRec* Time) {
  const DecodedDateTime d = DecodeDateTime(Value);
  *Date = {static_cast<uint8_t>(d.Day), static_cast<uint8_t>(d.Month), static_cast<uint16_t>(d.Year)};
  *Time = {static_cast<uint8_t>(d.Sec), static_cast<uint8_t>(d.Min), static_cast<uint8_t>(d.Hour)};
}
