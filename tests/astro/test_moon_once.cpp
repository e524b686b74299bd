// Moon phases asked for as the year sheet, the diary and the export ask: from 0:00 of every
// day, each phase type on its own. Every event must be found on exactly one day, the day on
// which it falls in local time, also where summer time begins or ends on that day or the next.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "astro/l_astromoon.h"

namespace {

constexpr TimeRec MITTERNACHT{0, 0, 0};

std::string Text(const DateRec& d, const TimeRec& t) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02d.%02d.%04d %02d:%02d", d.Day, d.Month, d.Year, t.Hour, t.Min);
  return buf;
}

bool SameDay(const DateRec& a, const DateRec& b) { return a.Day == b.Day && a.Month == b.Month && a.Year == b.Year; }

long double MidnightJulianDay(int32_t Year, int32_t Month, int32_t Day) {
  const DateRec d{uint8_t(Day), uint8_t(Month), uint16_t(Year)};
  return L_CALEND_CnvDateToJulianDate(&d, &MITTERNACHT);
}

// The last Sunday of a month, as a Julian date of its 0:00 (Julian day numbers: day % 7 == 6
// is a Sunday).
long double LastSunday(int32_t Year, int32_t Month) {
  const long double Next = Month == 12 ? MidnightJulianDay(Year + 1, 1, 1) : MidnightJulianDay(Year, Month + 1, 1);
  long double jd = Next - 1.0L;
  while (static_cast<int64_t>(jd + 0.5L) % 7 != 6) jd -= 1.0L;
  return jd;
}

struct Shown {
  DateRec Day;
  TimeRec Time;
};

// Walks every day of Year0 ... Year1 in zone Zone. For each event the walk finds, the days that
// show it; the events are identified by their instant in UT.
void SweepYears(int32_t Year0, int32_t Year1, int32_t Zone) {
  const long double First = MidnightJulianDay(Year0, 1, 1);
  const long double End = MidnightJulianDay(Year1 + 1, 1, 1);
  for (int32_t Type = NEW_MOON; Type <= LAST_QUARTER_MOON; ++Type) {
    std::map<long double, std::vector<Shown>> Events;
    for (long double jd = First; jd < End; jd += 1.0L) {
      DateRec Day{};
      TimeRec Zero{};
      L_CALEND_CnvJulianDateToDate(jd, &Day, &Zero);
      DateRec PhaseDay{};
      TimeRec PhaseTime{};
      L_ASTROMOON_GetNextMoonPhase(&Day, &MITTERNACHT, &PhaseDay, &PhaseTime, Type, Zone);
      // The same search in UT: the start of the day is summer time or not by the calendar's rule.
      const int32_t Offset = Zone + (L_CALEND_IsMEST(&Day, &MITTERNACHT) ? 1 : 0);
      std::vector<Shown>& Days = Events[L_ASTROMOON_GetMoonPhaseJulianDay(jd - Offset / 24.0L, Type)];
      if (SameDay(PhaseDay, Day)) Days.push_back({Day, PhaseTime});
    }
    for (const auto& [Ut, Days] : Events) {
      if (Ut > End - 2.0L) continue;  // found from the last days, beyond the sweep
      DateRec UtDay{};
      TimeRec UtTime{};
      L_CALEND_CnvJulianDateToDate(Ut, &UtDay, &UtTime);
      const std::string Where = "type " + std::to_string(Type) + ", zone " + std::to_string(Zone) + ", event at " +
                                Text(UtDay, UtTime) + " UT";
      ASSERT_EQ(Days.size(), 1u) << Where << (Days.empty() ? ", shown on no day" : ", shown on " +
                                               Text(Days[0].Day, Days[0].Time) + " and " + Text(Days[1].Day, Days[1].Time));
      // The day and time shown are the event's local clock time: the zone, plus one hour from
      // 2:00 standard time on the last Sunday of March to 2:00 standard time on the last Sunday
      // of October. In the hour that October's clocks run twice the hour shown is not told.
      const int32_t Year = UtDay.Year;
      const long double SummerFrom = LastSunday(Year, 3) + (2.0L - Zone) / 24;
      const long double SummerTo = LastSunday(Year, 10) + (2.0L - Zone) / 24;
      if (Ut >= SummerTo - 1.0L / 24 && Ut < SummerTo + 1.0L / 24) continue;
      const bool Summer = Ut >= SummerFrom && Ut < SummerTo;
      DateRec Local{};
      TimeRec LocalTime{};
      L_CALEND_CnvJulianDateToDate(Ut + (Zone + (Summer ? 1 : 0)) / 24.0L, &Local, &LocalTime);
      EXPECT_EQ(Text(Days[0].Day, Days[0].Time), Text(Local, LocalTime)) << Where;
    }
  }
}

TEST(MoonPhaseOnOneDay, EveryYearFrom1583To2600) {
  // Among them 2112: the new moon of 22:01 UT on 27 March, the night after summer time began.
  SweepYears(1583, 2600, 1);
}

TEST(MoonPhaseOnOneDay, OtherZonesAndJulianYears) {
  SweepYears(500, 500, 1);  // the full moon of 26/27 March 500
  SweepYears(1500, 1582, 1);  // Julian years, and the reform
  SweepYears(1900, 2100, 0);
  SweepYears(2000, 2100, -11);
  SweepYears(2000, 2100, 12);
}

TEST(MoonPhaseOnOneDay, TheNightAfterSummerTimeBegins) {
  // 2112: summer time begins on Sunday, 27 March; the new moon of 22:01 UT falls on Monday,
  // 0:01 local time, and only there.
  const DateRec Sunday{27, 3, 2112};
  const DateRec Monday{28, 3, 2112};
  DateRec d{};
  TimeRec t{};
  L_ASTROMOON_GetNextMoonPhase(&Sunday, &MITTERNACHT, &d, &t, NEW_MOON, 1);
  EXPECT_EQ(Text(d, t), "28.03.2112 00:01");
  L_ASTROMOON_GetNextMoonPhase(&Monday, &MITTERNACHT, &d, &t, NEW_MOON, 1);
  EXPECT_EQ(Text(d, t), "28.03.2112 00:01");
}

}  // namespace
