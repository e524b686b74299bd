// The platform's day count of date and time: days since 30 December 1899, 00:00, with the time
// of day as the fraction (1 January 1900 is 2, 1 January 2000 12:00 is 36526.5). Dates are
// proleptic Gregorian, years 1 to 9999, as the platform encodes them; the program's own
// calendar (Julian before 15 October 1582) plays no part here.
//
// The count runs on linearly before 1899 too: -0.25 is 29 December 1899, 18:00. A date is
// encoded plus a time, so encoded date + encoded time is the moment for every date.
#pragma once

#include <cstdint>

#include "core/l_calend.h"

using TDateTime = double;

constexpr int32_t DAY_COUNT_FIRST_YEAR = 1;
constexpr int32_t DAY_COUNT_LAST_YEAR = 9999;

// The day count of 00:00 of the date; false (Result untouched) for a date that does not exist:
// a year outside 1-9999, a month outside 1-12 or a day outside the month.
bool TryEncodeDate(int32_t Year, int32_t Month, int32_t Day, TDateTime* Result);
// The fraction of a day; false (Result untouched) unless hour 0-23, minute and second 0-59 and
// millisecond 0-999.
bool TryEncodeTime(int32_t Hour, int32_t Min, int32_t Sec, int32_t MSec, TDateTime* Result);
// Encoded date plus encoded time (seconds included) of the two records.
bool TryEncodeDateTime(const DateRec* Date, const TimeRec* Time, TDateTime* Result);

struct DecodedDateTime {
  int32_t Year, Month, Day, Hour, Min, Sec, MSec;
};
// The moment of a day count, to the nearest millisecond. Values before 1 January 1 or after
// 31 December 9999 23:59:59.999 (and NaN) give the nearer end of that span.
DecodedDateTime DecodeDateTime(TDateTime Value);
// The same into the records, milliseconds dropped.
void DecodeDateTime(TDateTime Value, DateRec* Date, TimeRec* Time);
