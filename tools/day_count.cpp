#include "tools/day_count.h"

#include <cmath>

#include "core/day_number.h"

namespace {

constexpr int64_t MS_PER_DAY = 86400000;
// 1 January 1970 in the day count; the conversions below count from 1970.
constexpr int64_t UNIX_EPOCH_DAY = 25569;

// The day count is the serial day number of core/day_number.h, counted from 1899 instead of 1970.
static_assert(DaysFromGregorian(1899, 12, 30) == -UNIX_EPOCH_DAY);

constexpr int64_t FIRST_DAY = DaysFromGregorian(1, 1, 1) + UNIX_EPOCH_DAY;          // -693593
constexpr int64_t LAST_DAY = DaysFromGregorian(9999, 12, 31) + UNIX_EPOCH_DAY;      // 2958465
static_assert(FIRST_DAY == -693593 && LAST_DAY == 2958465);

// A date exists when its day number leads back to it.
bool Exists(int32_t Year, int32_t Month, int32_t Day) {
  const YearMonthDay d = GregorianFromDays(DaysFromGregorian(Year, Month, Day));
  return d.Year == Year && d.Month == Month && d.Day == Day;
}

}  // namespace

bool TryEncodeDate(int32_t Year, int32_t Month, int32_t Day, TDateTime* Result) {
  if (Year < DAY_COUNT_FIRST_YEAR || Year > DAY_COUNT_LAST_YEAR || Month < 1 || Month > 12 || Day < 1 || Day > 31 ||
      !Exists(Year, Month, Day)) {
    return false;
  }
  *Result = static_cast<TDateTime>(DaysFromGregorian(Year, Month, Day) + UNIX_EPOCH_DAY);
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
  const YearMonthDay c = GregorianFromDays(static_cast<int32_t>(Day - UNIX_EPOCH_DAY));
  return {c.Year,                                c.Month,
          c.Day,                                 static_cast<int32_t>(Ms / 3600000),
          static_cast<int32_t>(Ms / 60000 % 60), static_cast<int32_t>(Ms / 1000 % 60),
          static_cast<int32_t>(Ms % 1000)};
}

void DecodeDateTime(TDateTime Value, DateRec* Date, TimeRec* Time) {
  const DecodedDateTime d = DecodeDateTime(Value);
  *Date = {static_cast<uint8_t>(d.Day), static_cast<uint8_t>(d.Month), static_cast<uint16_t>(d.Year)};
  *Time = {static_cast<uint8_t>(d.Sec), static_cast<uint8_t>(d.Min), static_cast<uint8_t>(d.Hour)};
}
