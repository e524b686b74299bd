// Every year of the calendar, 1 to 65535, in the precise computation: its moon phases in
// order (new moon, first quarter, full moon, last quarter, new moon ...), each event once and
// in the year of its local date, joining the next year's without a gap or a repeat; and its
// four season begins in order, in their year, one tropical year after the last year's. And
// every day from 1583 to 2600 asked as the year sheet asks: each event on its own day only.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "astro/precise.h"

namespace {

constexpr int32_t ZONE = 1;
constexpr TimeRec MITTERNACHT{0, 0, 0};

std::string Text(const DateRec& d, const TimeRec& t) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02d.%02d.%04d %02d:%02d:%02d", d.Day, d.Month, d.Year, t.Hour, t.Min, t.Sec);
  return buf;
}

int64_t DayNumber(const DateRec& d) { return std::llround(L_CALEND_CnvDateToJulianDate(&d, &MITTERNACHT) + 0.5L); }

// The last Sunday of a month as a day number (day number % 7 == 6 is a Sunday).
int64_t LastSunday(int32_t Year, int32_t Month) {
  int64_t Tag = Month == 12 ? DayNumber(DateRec{1, 1, uint16_t(Year + 1)}) - 1
                            : DayNumber(DateRec{1, uint8_t(Month + 1), uint16_t(Year)}) - 1;
  while (Tag % 7 != 6) --Tag;
  return Tag;
}

// Walks every day of a year as the sheet does (four searches from 0:00) and compares with the
// year's list: each event is found on exactly the day of its local date, at the clock time of
// its UT minute, with the summer hour from 2:00 standard time on the last Sunday of March to
// 2:00 standard time on the last Sunday of October.
void SheetWalk(int32_t Year, int32_t Zone) {
  const std::vector<PreciseMoonPhaseTyp> Liste = L_PRECISE_MoonPhasesOfYear(Year, Zone);
  const int64_t SommerVon = LastSunday(Year, 3) * 1440 + (2 - Zone) * 60;
  const int64_t SommerBis = LastSunday(Year, 10) * 1440 + (2 - Zone) * 60;
  size_t Naechstes = 0;
  const int64_t Erster = DayNumber(DateRec{1, 1, uint16_t(Year)});
  const int64_t Letzter = DayNumber(DateRec{31, 12, uint16_t(Year)});
  for (int64_t Nummer = Erster; Nummer <= Letzter; ++Nummer) {
    DateRec Tag{};
    TimeRec Null{};
    L_CALEND_CnvJulianDateToDate(static_cast<long double>(Nummer) - 0.5L, &Tag, &Null);
    for (int32_t Typ = NEW_MOON; Typ <= LAST_QUARTER_MOON; ++Typ) {
      DateRec d{};
      TimeRec t{};
      int64_t Abstand = 0;
      if (!L_PRECISE_GetNextMoonPhase(&Tag, &MITTERNACHT, &d, &t, Typ, Zone, &Abstand)) {
        // Only where the next event lies beyond the calendar's last day.
        ASSERT_EQ(Year, 65535) << Text(Tag, Null);
        continue;
      }
      if (d.Day != Tag.Day || d.Month != Tag.Month || d.Year != Tag.Year) continue;
      ASSERT_LT(Naechstes, Liste.size()) << Text(d, t) << " found twice?";
      const PreciseMoonPhaseTyp& p = Liste[Naechstes++];
      ASSERT_EQ(p.MoonPhaseType, Typ) << Text(d, t);
      ASSERT_EQ(Text(p.Date, p.Time), Text(d, t));
      ASSERT_EQ(p.UtcAbstand, Abstand) << Text(d, t);
      ASSERT_EQ(Nummer * 1440 + t.Hour * 60 + t.Min - Abstand * 60, p.UtMinute) << Text(d, t);
      const bool Sommer = p.UtMinute >= SommerVon && p.UtMinute < SommerBis;
      ASSERT_EQ(Abstand, Zone + (Sommer ? 1 : 0)) << Text(d, t);
    }
  }
  ASSERT_EQ(Naechstes, Liste.size()) << Year << " zone " << Zone << ": an event on no day";
}

TEST(PreciseYears, TheSheetFindsEachEventOnItsDayOnly) {
  L_PRECISE_ResetCache();
  // Among them 1625, 1638, 2112, 2129, 2210, 2295, 2366 and 2457, with an event in the night
  // after summer time begins.
  for (int32_t Year = 1583; Year <= 2600; ++Year) {
    SheetWalk(Year, ZONE);
    if (HasFatalFailure()) return;
  }
  for (int32_t Year : {1, 500, 1582, 65535}) SheetWalk(Year, ZONE);
  for (int32_t Zone : {-11, -5, 0, 9, 12}) {
    for (int32_t Year = 2000; Year <= 2030; ++Year) SheetWalk(Year, Zone);
  }
}

TEST(PreciseYears, MoonPhasesInOrderEachOnce) {
  L_PRECISE_ResetCache();
  PreciseMoonPhaseTyp Vorige{};
  bool Erste = true;
  for (int32_t Jahr = 1; Jahr <= 65535; ++Jahr) {
    const std::vector<PreciseMoonPhaseTyp> Phasen = L_PRECISE_MoonPhasesOfYear(Jahr, ZONE);
    // 12 to 13 lunations a year: 48 to 51 events (a year of 365 or 366 days, and the Julian
    // calendar's 1582, which lost ten of them, 47).
    ASSERT_GE(Phasen.size(), Jahr == 1582 ? 47u : 48u) << Jahr;
    ASSERT_LE(Phasen.size(), 51u) << Jahr;
    for (const PreciseMoonPhaseTyp& p : Phasen) {
      ASSERT_EQ(p.Date.Year, Jahr);
      ASSERT_EQ(p.Time.Sec, 0);
      if (!Erste) {
        // Quarter after quarter: the next type, 5.5 to 9 days later (the quarters' spacing
        // varies with the moon's distance), which also rules out a repeat.
        ASSERT_EQ(p.MoonPhaseType, Vorige.MoonPhaseType % 4 + 1)
            << Jahr << "-" << int(p.Date.Month) << "-" << int(p.Date.Day);
        const int64_t Abstand = p.UtMinute - Vorige.UtMinute;
        ASSERT_GE(Abstand, 5 * 1440 + 720) << Jahr << "-" << int(p.Date.Month) << "-" << int(p.Date.Day);
        ASSERT_LE(Abstand, 9 * 1440) << Jahr << "-" << int(p.Date.Month) << "-" << int(p.Date.Day);
      }
      Vorige = p;
      Erste = false;
    }
  }
}

TEST(PreciseYears, SeasonBeginsInOrderOnceAYear) {
  L_PRECISE_ResetCache();
  int64_t Vorjahr[4] = {0, 0, 0, 0};
  for (int32_t Jahr = 1; Jahr <= 65535; ++Jahr) {
    int64_t Vorige = 0;
    for (int32_t Season = SPRING; Season <= WINTER; ++Season) {
      DateRec d{};
      TimeRec t{};
      int64_t Abstand = 0;
      ASSERT_TRUE(L_PRECISE_CalcSeasonBegin(Jahr, Season, ZONE, &t, &d, &Abstand)) << Jahr;
      ASSERT_EQ(d.Year, Jahr) << Season;
      // Spring in February or March, summer in May or June, and so on: the Julian calendar
      // runs late against the seasons, the Gregorian by the year 65535 some 20 days early.
      const int32_t Monat = 3 * Season + 3;
      ASSERT_TRUE(d.Month == Monat || d.Month == Monat - 1) << Jahr << " " << Season << " month " << int(d.Month);
      const DateRec Ut = d;
      const TimeRec Mitternacht{0, 0, 0};
      const int64_t Tag = std::llround(L_CALEND_CnvDateToJulianDate(&Ut, &Mitternacht) + 0.5L);
      const int64_t Minute = Tag * 1440 + t.Hour * 60 + t.Min - Abstand * 60;
      if (Season > SPRING) {
        // 88 to 95 days from one begin to the next.
        ASSERT_GT(Minute - Vorige, 88 * 1440) << Jahr << " " << Season;
        ASSERT_LT(Minute - Vorige, 95 * 1440) << Jahr << " " << Season;
      }
      if (Jahr > 1) {
        // A tropical year, 365.2422 days, within an hour.
        const int64_t Jahreslaenge = Minute - Vorjahr[Season];
        ASSERT_NEAR(double(Jahreslaenge), 365.2422 * 1440, 60.0) << Jahr << " " << Season;
      }
      Vorige = Minute;
      Vorjahr[Season] = Minute;
    }
  }
}

}  // namespace
