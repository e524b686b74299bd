// Every day of the years 0-65535 through the date operations, against their formulas written
// out literally: the weekday with its leap-day counts, the day difference with Gregorian leap
// days throughout, the Julian date and its inverse with their day cycles, and the offsets'
// calendar of month lengths. Dates with fields out of range are swept for a few telling years.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "core/l_calend.h"
#include "core/l_str.h"

void PrintTo(const DateRec& d, std::ostream* os) { *os << int{d.Day} << "." << int{d.Month} << "." << d.Year; }

namespace {

// ---- The formulas, literally (div truncates toward zero) ---------------------------------------

bool RefIsLeapYear(int32_t y) { return y <= 1582 ? y % 4 == 0 : y % 4 == 0 && !(y % 100 == 0 && y % 400 != 0); }

int32_t RefLengthOfMonth(int32_t Year, int32_t Month) {
  if (Month == 4 || Month == 6 || Month == 9 || Month == 11) return 30;
  if (Month == 2) return RefIsLeapYear(Year) ? 29 : 28;
  return 31;
}

int32_t RefDayOfYear(const DateRec& d) {
  if (d.Month <= 1) return d.Day;
  int32_t Days = d.Day;
  for (int32_t m = 1; m < d.Month; ++m) Days += RefLengthOfMonth(d.Year, m);
  return Days;
}

int32_t RefSchaltJahreGregor(int32_t y) { return (y - 1) / 4 - (y - 1) / 100 + (y - 1) / 400; }
int32_t RefSchaltJahreJulian(int32_t y) { return (y - 1) / 4 - 2; }
bool RefGregorian(int32_t Y, int32_t M, int32_t D) { return Y * 10000 + M * 100 + D > 15821004; }

int32_t RefDayOfWeek(const DateRec& d) {
  const int32_t S = RefGregorian(d.Year, d.Month, d.Day) ? RefSchaltJahreGregor(d.Year) : RefSchaltJahreJulian(d.Year);
  return (RefDayOfYear(d) + d.Year % 7 + S + 5) % 7 + 1;
}

// The day number of the day difference.
int32_t RefDifferenceNumber(const DateRec& d) { return 365 * d.Year + RefSchaltJahreGregor(d.Year) + RefDayOfYear(d); }

long double RefJulianDate(const DateRec& d) {
  int32_t Day = d.Day, Month = d.Month, Year = d.Year;
  if (Month <= 2) {
    Month += 12;
    Year -= 1;
  }
  const int32_t L = Year * 10000 + Month * 100 + Day <= 15821004 ? Year / 4 - 2 : Year / 4 - Year / 100 + Year / 400;
  return 365.0L * Year + 1720996.5L + L + ((Month + 1) * 306) / 10 + Day;
}

// The date part of the inverse, by its day cycles.
DateRec RefDateOfJulianDate(long double JD) {
  int64_t Year = 0, RestTage = 0;
  if (JD < 2299160.5L) {
    const int64_t D = static_cast<int64_t>(JD - 1721059.5L + 2);
    const int64_t Anzahl4Zyklen = D / 1461, Rest4Zyklen = D % 1461;
    int64_t Anzahl1Zyklen = Rest4Zyklen / 365;
    RestTage = Rest4Zyklen % 365;
    if (Anzahl1Zyklen == 4) {
      Anzahl1Zyklen = 3;
      RestTage = 365;
    }
    Year = 4 * Anzahl4Zyklen + Anzahl1Zyklen;
  } else {
    const int64_t D = static_cast<int64_t>(JD - 1721059.5L);
    const int64_t Anzahl400Zyklen = D / 146097, Rest400Zyklen = D % 146097;
    int64_t Anzahl100Zyklen = Rest400Zyklen / 36524, Rest100Zyklen = Rest400Zyklen % 36524;
    if (Anzahl100Zyklen == 4) {
      Anzahl100Zyklen = 3;
      Rest100Zyklen = 36524;
    }
    const int64_t Anzahl4Zyklen = Rest100Zyklen / 1461, Rest4Zyklen = Rest100Zyklen % 1461;
    int64_t Anzahl1Zyklen = Rest4Zyklen / 365;
    RestTage = Rest4Zyklen % 365;
    if (Anzahl1Zyklen == 4) {
      Anzahl1Zyklen = 3;
      RestTage = 365;
    }
    Year = 400 * Anzahl400Zyklen + 100 * Anzahl100Zyklen + 4 * Anzahl4Zyklen + Anzahl1Zyklen;
  }
  if (RefIsLeapYear(static_cast<int32_t>(Year))) ++RestTage;
  if (RestTage == 0) return {31, 12, static_cast<uint16_t>(Year - 1)};
  int32_t Month = 1;
  while (RestTage > RefLengthOfMonth(static_cast<int32_t>(Year), Month)) {
    RestTage -= RefLengthOfMonth(static_cast<int32_t>(Year), Month);
    ++Month;
  }
  return {static_cast<uint8_t>(RestTage), static_cast<uint8_t>(Month), static_cast<uint16_t>(Year)};
}

// The offsets' calendar: month lengths only, 4 October 1582 followed by 5 October. Fields out
// of range are carried arithmetically; false when the result leaves the years 0-65535.
bool RefNormalised(int32_t Year, int32_t Month, int32_t Day, DateRec* Result) {
  const int32_t m0 = Month - 1;
  const int32_t Shift = m0 >= 0 ? m0 / 12 : -1;
  Year += Shift;
  Month = m0 - 12 * Shift + 1;
  while (Day < 1) {
    if (--Month < 1) {
      Month = 12;
      --Year;
    }
    Day += RefLengthOfMonth(Year, Month);
  }
  while (Day > RefLengthOfMonth(Year, Month)) {
    Day -= RefLengthOfMonth(Year, Month);
    if (++Month > 12) {
      Month = 1;
      ++Year;
    }
  }
  if (Year < 0 || Year > 65535) return false;
  *Result = {static_cast<uint8_t>(Day), static_cast<uint8_t>(Month), static_cast<uint16_t>(Year)};
  return true;
}

bool SameDate(const DateRec& a, const DateRec& b) { return a.Day == b.Day && a.Month == b.Month && a.Year == b.Year; }

std::string Text(const DateRec& d) { return testing::PrintToString(d); }

// Everything one date is checked for; the empty text when all agree.
std::string Check(const DateRec& d, int32_t Base) {
  std::string Fehler;
  const TimeRec Midnight{0, 0, 0};
  const long double JD = L_CALEND_CnvDateToJulianDate(&d, &Midnight);
  if (JD != RefJulianDate(d)) Fehler += " Julian date";
  if (L_CALEND_GetDayOfWeek(&d) != RefDayOfWeek(d)) Fehler += " weekday";
  const DateRec BaseDate{1, 1, 2000};
  if (L_CALEND_GetDayDifference(&BaseDate, &d) != RefDifferenceNumber(d) - Base) Fehler += " day difference";
  // The next and the previous day by the offsets' carry.
  DateRec Next{};
  if (RefNormalised(d.Year, d.Month, d.Day + 1, &Next)) {
    DateRec Got = d;
    TimeRec Time{0, 30, 23};
    L_CALEND_HourOffset(&Got, &Time, 1);
    if (!SameDate(Got, Next) || Time.Hour != 0) Fehler += " next day " + Text(Got);
  }
  DateRec Previous{};
  if (RefNormalised(d.Year, d.Month, d.Day - 1, &Previous)) {
    DateRec Got = d;
    TimeRec Time{0, 30, 0};
    L_CALEND_MinuteOffset(&Got, &Time, -31);
    if (!SameDate(Got, Previous) || Time.Hour != 23 || Time.Min != 59) Fehler += " previous day " + Text(Got);
  }
  return Fehler;
}

constexpr int32_t MAX_FEHLER = 10;

TEST(CalendSweepTest, EveryDayOfTheYears0To65535) {
  const DateRec BaseDate{1, 1, 2000};
  const int32_t Base = RefDifferenceNumber(BaseDate);
  int32_t Fehler = 0;
  int64_t Tage = 0;
  for (int32_t Year = 0; Year <= 65535 && Fehler < MAX_FEHLER; ++Year) {
    for (int32_t Month = 1; Month <= 12; ++Month) {
      const int32_t Length = RefLengthOfMonth(Year, Month);
      for (int32_t Day = 1; Day <= Length; ++Day) {
        const DateRec d{static_cast<uint8_t>(Day), static_cast<uint8_t>(Month), static_cast<uint16_t>(Year)};
        const std::string Was = Check(d, Base);
        if (!Was.empty() && ++Fehler <= MAX_FEHLER) ADD_FAILURE() << Text(d) << ":" << Was;
        ++Tage;
      }
    }
  }
  EXPECT_GT(Tage, 65536LL * 365);
}

// The inverse for every Julian date of the days 1 January 1 to 31 December 65535, at two times
// of day that a long double holds exactly.
TEST(CalendSweepTest, EveryJulianDateBackToItsDate) {
  const long double First = 1721423.5L;
  const long double End = 25657591.5L;
  int32_t Fehler = 0;
  for (long double JD = First; JD < End && Fehler < MAX_FEHLER; JD += 1) {
    for (const long double Bruchteil : {0.0L, 0.75L}) {
      DateRec d{};
      TimeRec t{};
      L_CALEND_CnvJulianDateToDate(JD + Bruchteil, &d, &t);
      const DateRec Expected = RefDateOfJulianDate(JD + Bruchteil);
      const int32_t Sekunden = t.Hour * 3600 + t.Min * 60 + t.Sec;
      const int32_t ExpectedSekunden = Bruchteil == 0 ? 0 : 64800;
      if ((!SameDate(d, Expected) || Sekunden != ExpectedSekunden) && ++Fehler <= MAX_FEHLER) {
        ADD_FAILURE() << static_cast<double>(JD + Bruchteil) << " gives " << Text(d) << " " << Sekunden
                      << ", expected " << Text(Expected) << " " << ExpectedSekunden;
      }
    }
  }
}

// Every day and month field 0-255 in years around the reform, the leap rules and the ends.
TEST(CalendSweepTest, FieldsOutOfRange) {
  const DateRec BaseDate{1, 1, 2000};
  const int32_t Base = RefDifferenceNumber(BaseDate);
  const int32_t Years[] = {0, 1, 2, 3, 4, 5, 99, 100, 400, 1500, 1580, 1581, 1582, 1583, 1584, 1600, 1700, 1900,
                           2000, 2023, 2024, 65533, 65534, 65535};
  int32_t Fehler = 0;
  for (const int32_t Year : Years) {
    for (int32_t Month = 0; Month <= 255; ++Month) {
      for (int32_t Day = 0; Day <= 255; ++Day) {
        const DateRec d{static_cast<uint8_t>(Day), static_cast<uint8_t>(Month), static_cast<uint16_t>(Year)};
        const std::string Was = Check(d, Base);
        if (!Was.empty() && ++Fehler <= MAX_FEHLER) ADD_FAILURE() << Text(d) << ":" << Was;
      }
    }
  }
}

// The text forms for every value a field can hold, against their formulas: each field's decimal
// text after two zeros (or two blanks for the hour), cut to its last two characters.
TEST(CalendSweepTest, TextFormsOfEveryField) {
  auto LastTwo = [](const std::u16string& Prefix, int32_t Value) {
    const std::u16string Text = Prefix + L_STR_CnvIntegerToStr(Value);
    return Text.substr(Text.size() - 2);
  };
  for (int32_t Hour = 0; Hour <= 255; ++Hour) {
    for (int32_t Min = 0; Min <= 255; ++Min) {
      const TimeRec t{0, static_cast<uint8_t>(Min), static_cast<uint8_t>(Hour)};
      const std::u16string Expected = u"   " + LastTwo(u"  ", Hour) + u":" + LastTwo(u"00", Min);
      ASSERT_EQ(L_CALEND_GetTimeString(&t), Expected) << Hour << ":" << Min;
      ASSERT_EQ(L_CALEND_GetShortTimeString(&t), L_STR_Unblank(Expected)) << Hour << ":" << Min;
    }
  }
  for (int32_t Year = 0; Year <= 65535; Year += 7) {
    for (int32_t Field = 0; Field <= 255; ++Field) {
      const DateRec d{static_cast<uint8_t>(Field), static_cast<uint8_t>(255 - Field), static_cast<uint16_t>(Year)};
      ASSERT_EQ(L_CALEND_GetDateString(&d),
                LastTwo(u"00", Field) + u"." + LastTwo(u"00", 255 - Field) + u"." + LastTwo(u"00", Year))
          << Text(d);
    }
  }
}

}  // namespace
