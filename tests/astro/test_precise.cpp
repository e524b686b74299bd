// The precise moon phases and season begins: the worked examples of the textbook the theories
// come from, the almanac's events of 2025, Delta T, local time across the summer-time switches
// and the 1582 reform, the searches a sheet makes, and bad input. The comparison with PyEphem
// over 1600-2600 is precise_accuracy_check.py; the sweep over every year, test_precise_years.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "astro/delta_t.h"
#include "astro/precise.h"

namespace {

constexpr TimeRec MITTERNACHT{0, 0, 0};

std::string Text(const DateRec& d, const TimeRec& t) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02d.%02d.%04d %02d:%02d:%02d", d.Day, d.Month, d.Year, t.Hour, t.Min, t.Sec);
  return buf;
}

// UT minute of a civil date and time (Julian calendar up to 4 October 1582).
int64_t Minute(int32_t Year, int32_t Month, int32_t Day, int32_t Hour, int32_t Min) {
  const DateRec d{uint8_t(Day), uint8_t(Month), uint16_t(Year)};
  const int64_t Tag = std::llround(L_CALEND_CnvDateToJulianDate(&d, &MITTERNACHT) + 0.5L);
  return Tag * 1440 + Hour * 60 + Min;
}

DateRec NextDay(DateRec d) {
  // Through the Julian date, so that 4 October 1582 is followed by 15 October.
  TimeRec t{};
  L_CALEND_CnvJulianDateToDate(L_CALEND_CnvDateToJulianDate(&d, &MITTERNACHT) + 1.0L, &d, &t);
  return d;
}

bool SameDay(const DateRec& a, const DateRec& b) { return a.Day == b.Day && a.Month == b.Month && a.Year == b.Year; }

// ---------------------------------------------------------------------------------------------
// The theories against the worked examples of J. Meeus, Astronomical Algorithms (2nd ed.)

TEST(PreciseTheory, WorkedExamplesOfTheTextbook) {
  // Example 49.a: the new moon of February 1977, lunation -283: 1977 February 18, 3:37:42 TT.
  EXPECT_NEAR(double(L_PRECISE_MoonPhaseJulianEphemerisDay(-283, NEW_MOON)), 2443192.65118, 1e-5);
  // Example 49.b: the first last quarter of 2044, k = 544.75: 2044 January 21, 23:48:17 TT.
  EXPECT_NEAR(double(L_PRECISE_MoonPhaseJulianEphemerisDay(544, LAST_QUARTER_MOON)), 2467636.49186, 1e-5);
  // Example 25.b: the sun's apparent longitude on 1992 October 13.0 TT, 199 deg 54' 21.8".
  EXPECT_NEAR(double(L_PRECISE_SunApparentLongitude(2448908.5L)), 199.906061, 0.5 / 3600);
  // Example 27.a: the June solstice of 1962 from the mean instant and 24 periodic terms,
  // JDE 2437837.39245, which the chapter gives as correct within about a minute.
  EXPECT_NEAR(double(L_PRECISE_SeasonJulianEphemerisDay(1962, SUMMER)), 2437837.39245, 60.0 / 86400);
}

TEST(PreciseTheory, SeasonBeginsAreWhereTheLongitudeSaysAndOnlyThere) {
  for (int32_t Year : {1, 1000, 1582, 1583, 2025, 3000, 5000, 5001, 30000, 65535}) {
    for (int32_t Season = SPRING; Season <= WINTER; ++Season) {
      const long double JDE = L_PRECISE_SeasonJulianEphemerisDay(Year, Season);
      const long double Laenge = L_PRECISE_SunApparentLongitude(JDE);
      // 0.001" of longitude is 0.02 s of time.
      const double Rest = std::remainder(double(Laenge) - 90.0 * Season, 360.0);
      EXPECT_LT(std::fabs(Rest), 0.001 / 3600) << Year << " " << Season;
      // The sun moves on: 1 degree a day, and forward.
      const double Spaeter = std::remainder(double(L_PRECISE_SunApparentLongitude(JDE + 1.0L)) - 90.0 * Season, 360.0);
      EXPECT_GT(Spaeter, 0.9) << Year << " " << Season;
      EXPECT_LT(Spaeter, 1.1) << Year << " " << Season;
    }
  }
}

TEST(PreciseTheory, BadArguments) {
  EXPECT_TRUE(std::isnan(L_PRECISE_MoonPhaseJulianDay(0, 0)));
  EXPECT_TRUE(std::isnan(L_PRECISE_MoonPhaseJulianDay(0, 5)));
  EXPECT_TRUE(std::isnan(L_PRECISE_SeasonJulianDay(2025, -1)));
  EXPECT_TRUE(std::isnan(L_PRECISE_SeasonJulianDay(2025, 4)));
  EXPECT_TRUE(std::isnan(L_PRECISE_SunApparentLongitude(NAN)));
  EXPECT_TRUE(std::isnan(L_PRECISE_SunApparentLongitude(INFINITY)));
  EXPECT_EQ(L_PRECISE_UtMinute(NAN), INT64_MIN);
  EXPECT_EQ(L_PRECISE_UtMinute(1e300L), INT64_MIN);
  EXPECT_EQ(L_PRECISE_UtMinute(2451544.5L), 2451545LL * 1440);  // 1 January 2000, 0:00
  DateRec d{7, 7, 7777};
  TimeRec t{7, 7, 7};
  for (int64_t Minute : {INT64_MIN, INT64_MAX, int64_t{-1}}) {
    EXPECT_FALSE(L_PRECISE_LocalTime(Minute, INT32_MAX, &d, &t, nullptr)) << Minute;
  }
  EXPECT_EQ(Text(d, t), "07.07.7777 07:07:07");
  EXPECT_FALSE(L_PRECISE_LocalTime(2451545LL * 1440, 1, nullptr, &t, nullptr));
}

// ---------------------------------------------------------------------------------------------
// Delta T

TEST(DeltaT, PublishedValuesAndSeams) {
  struct Row {
    const char* Name;
    long double Year;
    double Seconds, Tolerance;
  };
  // Values of the tables behind the polynomials (Morrison and Stephenson; the almanacs), and the
  // parabola's own.
  const Row Rows[] = {
      {"year 0", 0.0L, 10580.0, 15.0},     {"year 1000", 1000.0L, 1570.0, 10.0},
      {"1600", 1600.0L, 120.0, 1.0},       {"1700", 1700.0L, 9.0, 1.0},
      {"1800", 1800.0L, 14.0, 1.0},        {"1900", 1900.0L, -2.7, 0.5},
      {"1950", 1950.0L, 29.1, 0.5},        {"2000", 2000.0L, 63.8, 0.5},
      {"2150", 2150.0L, 328.48, 0.01},     {"2600", 2600.0L, 1926.88, 0.01},
      {"3000", 3000.0L, 4435.68, 0.01},
  };
  for (const Row& r : Rows) EXPECT_NEAR(double(DeltaT(r.Year)), r.Seconds, r.Tolerance) << r.Name;
  // After 3000 the rate of 3000, 7.552 s a year.
  EXPECT_NEAR(double(DeltaT(4000.0L) - DeltaT(3000.0L)), 7552.0, 0.01);
  // The pieces meet within a second (1700: 0.16 s by the published coefficients).
  for (long double Seam : {-500.0L, 500.0L, 1600.0L, 1700.0L, 1800.0L, 1860.0L, 1900.0L, 1920.0L, 1941.0L, 1961.0L,
                           1986.0L, 2005.0L, 2050.0L, 2150.0L, 3000.0L}) {
    EXPECT_NEAR(double(DeltaT(Seam - 1e-9L)), double(DeltaT(Seam)), 1.0) << double(Seam);
  }
  EXPECT_TRUE(std::isnan(DeltaT(NAN)));
  EXPECT_NEAR(double(DeltaTYear(2451544.5L)), 2000.0, 1e-12);
}

// ---------------------------------------------------------------------------------------------
// 2025 against the almanac (UT, to the minute; the same list as the export's check)

struct AlmanacEvent {
  int32_t Type;  // moon phase 1-4, or 10 + season
  int32_t Month, Day, Hour, Min;
};

const AlmanacEvent ALMANAC_2025[] = {
    {1, 1, 29, 12, 36},  {1, 2, 28, 0, 45},   {1, 3, 29, 10, 58},  {1, 4, 27, 19, 31},  {1, 5, 27, 3, 2},
    {1, 6, 25, 10, 31},  {1, 7, 24, 19, 11},  {1, 8, 23, 6, 6},    {1, 9, 21, 19, 54},  {1, 10, 21, 12, 25},
    {1, 11, 20, 6, 47},  {1, 12, 20, 1, 43},  {2, 1, 6, 23, 56},   {2, 2, 5, 8, 2},     {2, 3, 6, 16, 32},
    {2, 4, 5, 2, 15},    {2, 5, 4, 13, 52},   {2, 6, 3, 3, 41},    {2, 7, 2, 19, 30},   {2, 8, 1, 12, 41},
    {2, 8, 31, 6, 25},   {2, 9, 29, 23, 54},  {2, 10, 29, 16, 21}, {2, 11, 28, 6, 59},  {2, 12, 27, 19, 10},
    {3, 1, 13, 22, 27},  {3, 2, 12, 13, 53},  {3, 3, 14, 6, 55},   {3, 4, 13, 0, 22},   {3, 5, 12, 16, 56},
    {3, 6, 11, 7, 44},   {3, 7, 10, 20, 37},  {3, 8, 9, 7, 55},    {3, 9, 7, 18, 9},    {3, 10, 7, 3, 48},
    {3, 11, 5, 13, 19},  {3, 12, 4, 23, 14},  {4, 1, 21, 20, 31},  {4, 2, 20, 17, 33},  {4, 3, 22, 11, 29},
    {4, 4, 21, 1, 36},   {4, 5, 20, 11, 59},  {4, 6, 18, 19, 19},  {4, 7, 18, 0, 38},   {4, 8, 16, 5, 12},
    {4, 9, 14, 10, 33},  {4, 10, 13, 18, 13}, {4, 11, 12, 5, 28},  {4, 12, 11, 20, 52},
    {10, 3, 20, 9, 1},   {11, 6, 21, 2, 42},  {12, 9, 22, 18, 19}, {13, 12, 21, 15, 3},
};

TEST(Precise2025, EveryEventWithinAMinuteOfTheAlmanac) {
  L_PRECISE_ResetCache();
  int Exact = 0;
  std::vector<int64_t> Moons;
  for (const AlmanacEvent& a : ALMANAC_2025) {
    const int64_t Almanac = Minute(2025, a.Month, a.Day, a.Hour, a.Min);
    DateRec d{};
    TimeRec t{};
    int64_t Abstand = 99;
    if (a.Type < 10) {
      // Asked from one hour before, as a clock time of zone 0.
      const int64_t Von = Almanac - 60;
      DateRec VonDatum{};
      TimeRec VonZeit{};
      ASSERT_TRUE(L_PRECISE_LocalTime(Von, 0, &VonDatum, &VonZeit, &Abstand));
      ASSERT_TRUE(L_PRECISE_GetNextMoonPhase(&VonDatum, &VonZeit, &d, &t, a.Type, 0, &Abstand));
      Moons.push_back(Almanac);
    } else {
      ASSERT_TRUE(L_PRECISE_CalcSeasonBegin(2025, a.Type - 10, 0, &t, &d, &Abstand));
    }
    const int64_t Found = Minute(d.Year, d.Month, d.Day, t.Hour, t.Min) - Abstand * 60;
    EXPECT_LE(std::llabs(Found - Almanac), 1) << a.Type << " " << a.Month << "-" << a.Day;
    EXPECT_EQ(t.Sec, 0);
    Exact += Found == Almanac;
  }
  EXPECT_GE(Exact, 48);  // of 53: the minute is rounded, and a few lie near a half minute
  // The year's list holds these 49 phases and no others.
  const std::vector<PreciseMoonPhaseTyp> Jahr = L_PRECISE_MoonPhasesOfYear(2025, 0);
  ASSERT_EQ(Jahr.size(), Moons.size());
  std::sort(Moons.begin(), Moons.end());
  for (size_t i = 0; i < Jahr.size(); ++i) EXPECT_LE(std::llabs(Jahr[i].UtMinute - Moons[i]), 1) << i;
}

TEST(Precise2025, SeasonBeginsInCentralEuropeanTime) {
  // Spring 2025 at 10:01 CET (the year-step begins say 9:52), summer at 4:42 CEST.
  struct Row {
    int32_t Season;
    const char* Local;
    int64_t Abstand;
  };
  const Row Rows[] = {{SPRING, "20.03.2025 10:01:00", 1},
                      {SUMMER, "21.06.2025 04:42:00", 2},
                      {AUTUMN, "22.09.2025 20:19:00", 2},
                      {WINTER, "21.12.2025 16:03:00", 1}};
  for (const Row& r : Rows) {
    DateRec d{};
    TimeRec t{};
    int64_t Abstand = 0;
    ASSERT_TRUE(L_PRECISE_CalcSeasonBegin(2025, r.Season, 1, &t, &d, &Abstand));
    EXPECT_EQ(Text(d, t), r.Local);
    EXPECT_EQ(Abstand, r.Abstand);
  }
}

// ---------------------------------------------------------------------------------------------
// Local time

TEST(PreciseLocalTime, AcrossTheSummerTimeSwitchesAndTheReform) {
  struct Row {
    const char* Name;
    int64_t Ut;
    int32_t Zone;
    const char* Local;  // "" when there is none
    int64_t Abstand;
  };
  const Row Rows[] = {
      {"before spring forward", Minute(2025, 3, 30, 0, 59), 1, "30.03.2025 01:59:00", 1},
      {"spring forward", Minute(2025, 3, 30, 1, 0), 1, "30.03.2025 03:00:00", 2},
      {"last minute of summer time", Minute(2025, 10, 26, 0, 59), 1, "26.10.2025 02:59:00", 2},
      {"hour run twice, second run", Minute(2025, 10, 26, 1, 0), 1, "26.10.2025 02:00:00", 1},
      {"end of the second run", Minute(2025, 10, 26, 1, 59), 1, "26.10.2025 02:59:00", 1},
      {"after it", Minute(2025, 10, 26, 2, 0), 1, "26.10.2025 03:00:00", 1},
      {"New York, spring forward", Minute(2025, 3, 30, 7, 0), -5, "30.03.2025 03:00:00", -4},
      {"Tokyo, midsummer", Minute(2025, 6, 21, 2, 42), 9, "21.06.2025 12:42:00", 10},
      {"summer time of 1582 across the reform", Minute(1582, 10, 4, 22, 30), 1, "15.10.1582 00:30:00", 2},
      {"the first minute", Minute(1, 1, 1, 0, 0), 0, "01.01.0001 00:00:00", 0},
      {"before it", Minute(1, 1, 1, 0, 0) - 1, 0, "", 0},
      {"the last minute", Minute(65535, 12, 31, 23, 59), 0, "31.12.65535 23:59:00", 0},
      {"after it", Minute(65535, 12, 31, 23, 59) + 1, 0, "", 0},
      {"a zone far east", Minute(2025, 1, 1, 0, 0), 48, "03.01.2025 00:00:00", 48},
  };
  for (const Row& r : Rows) {
    DateRec d{7, 7, 7777};
    TimeRec t{7, 7, 7};
    int64_t Abstand = 77;
    const bool Ok = L_PRECISE_LocalTime(r.Ut, r.Zone, &d, &t, &Abstand);
    if (r.Local[0] == '\0') {
      EXPECT_FALSE(Ok) << r.Name;
      EXPECT_EQ(Text(d, t), "07.07.7777 07:07:07") << r.Name;
      EXPECT_EQ(Abstand, 77) << r.Name;
      continue;
    }
    ASSERT_TRUE(Ok) << r.Name;
    EXPECT_EQ(Text(d, t), r.Local) << r.Name;
    EXPECT_EQ(Abstand, r.Abstand) << r.Name;
  }
  // The offset pointer may be null.
  DateRec d{};
  TimeRec t{};
  EXPECT_TRUE(L_PRECISE_LocalTime(Minute(2025, 6, 1, 0, 0), 1, &d, &t, nullptr));
}

// ---------------------------------------------------------------------------------------------
// The searches as the sheet makes them

TEST(PreciseNextMoonPhase, AtOrAfterTheMoment) {
  L_PRECISE_ResetCache();
  const DateRec Neujahr{1, 1, 2025};
  DateRec d{};
  TimeRec t{};
  int64_t Abstand = 0;
  ASSERT_TRUE(L_PRECISE_GetNextMoonPhase(&Neujahr, &MITTERNACHT, &d, &t, NEW_MOON, 1, &Abstand));
  EXPECT_EQ(Text(d, t), "29.01.2025 13:36:00");
  EXPECT_EQ(Abstand, 1);
  // From its own minute: the same event; one second later: the next one.
  DateRec d2{};
  TimeRec t2{};
  ASSERT_TRUE(L_PRECISE_GetNextMoonPhase(&d, &t, &d2, &t2, NEW_MOON, 1, nullptr));
  EXPECT_EQ(Text(d2, t2), "29.01.2025 13:36:00");
  TimeRec Danach = t;
  Danach.Sec = 1;
  ASSERT_TRUE(L_PRECISE_GetNextMoonPhase(&d, &Danach, &d2, &t2, NEW_MOON, 1, nullptr));
  EXPECT_EQ(Text(d2, t2), "28.02.2025 01:45:00");
  // Input and output may be the same records.
  DateRec Gleich = Neujahr;
  TimeRec GleichZeit = MITTERNACHT;
  ASSERT_TRUE(L_PRECISE_GetNextMoonPhase(&Gleich, &GleichZeit, &Gleich, &GleichZeit, FULL_MOON, 1, nullptr));
  EXPECT_EQ(Text(Gleich, GleichZeit), "13.01.2025 23:27:00");
  // In summer time: two hours ahead of UT.
  const DateRec Juli{1, 7, 2025};
  ASSERT_TRUE(L_PRECISE_GetNextMoonPhase(&Juli, &MITTERNACHT, &d, &t, FULL_MOON, 1, &Abstand));
  EXPECT_EQ(Text(d, t), "10.07.2025 22:37:00");
  EXPECT_EQ(Abstand, 2);
}

TEST(PreciseNextMoonPhase, BadInputLeavesTheOutputs) {
  const DateRec Tag{1, 1, 2025};
  for (int32_t Typ : {0, 5, -1, 1000}) {
    DateRec d{7, 7, 7777};
    TimeRec t{7, 7, 7};
    int64_t Abstand = 77;
    EXPECT_FALSE(L_PRECISE_GetNextMoonPhase(&Tag, &MITTERNACHT, &d, &t, Typ, 1, &Abstand)) << Typ;
    EXPECT_EQ(Text(d, t), "07.07.7777 07:07:07");
    EXPECT_EQ(Abstand, 77);
  }
  DateRec d{};
  TimeRec t{};
  EXPECT_FALSE(L_PRECISE_GetNextMoonPhase(nullptr, &MITTERNACHT, &d, &t, NEW_MOON, 1, nullptr));
  EXPECT_FALSE(L_PRECISE_GetNextMoonPhase(&Tag, &MITTERNACHT, nullptr, &t, NEW_MOON, 1, nullptr));
  // Beyond the calendar's last day there is no event to write.
  const DateRec Ende{31, 12, 65535};
  int Gefunden = 0;
  for (int32_t Typ = NEW_MOON; Typ <= LAST_QUARTER_MOON; ++Typ) {
    DateRec e{7, 7, 7777};
    TimeRec et{};
    if (L_PRECISE_GetNextMoonPhase(&Ende, &MITTERNACHT, &e, &et, Typ, 1, nullptr)) {
      ++Gefunden;
      EXPECT_TRUE(SameDay(e, Ende));
    } else {
      EXPECT_EQ(e.Year, 7777);
    }
  }
  EXPECT_LE(Gefunden, 1);
  // Any zone: moment and result are clock times of that zone, so the next new moon comes within
  // a lunation of the moment, whatever the zone (in UT some 245000 years away for the largest).
  for (int32_t Zone : {1000, -1000, INT32_MAX, INT32_MIN}) {
    int64_t Abstand = 0;
    ASSERT_TRUE(L_PRECISE_GetNextMoonPhase(&Tag, &MITTERNACHT, &d, &t, NEW_MOON, Zone, &Abstand)) << Zone;
    const int64_t Nach = Minute(d.Year, d.Month, d.Day, t.Hour, t.Min) - Minute(2025, 1, 1, 0, 0);
    EXPECT_GE(Nach, 0) << Zone;
    EXPECT_LT(Nach, 30 * 1440) << Zone;
    EXPECT_EQ(Abstand, int64_t{Zone}) << Zone;
  }
  // Season begins: the season and the year must exist.
  EXPECT_FALSE(L_PRECISE_CalcSeasonBegin(2025, 4, 1, &t, &d, nullptr));
  EXPECT_FALSE(L_PRECISE_CalcSeasonBegin(0, SPRING, 1, &t, &d, nullptr));
  EXPECT_FALSE(L_PRECISE_CalcSeasonBegin(65536, SPRING, 1, &t, &d, nullptr));
  EXPECT_FALSE(L_PRECISE_CalcSeasonBegin(2025, SPRING, INT32_MAX, &t, &d, nullptr));
  const DateRec Monat13{1, 13, 2025};
  EXPECT_EQ(L_PRECISE_GetSeason(&MITTERNACHT, &Monat13, 1), -1);
  const DateRec Jahr0{1, 1, 0};
  EXPECT_EQ(L_PRECISE_GetSeason(&MITTERNACHT, &Jahr0, 1), -1);
  EXPECT_TRUE(L_PRECISE_MoonPhasesOfYear(0, 1).empty());
  EXPECT_TRUE(L_PRECISE_MoonPhasesOfYear(65536, 1).empty());
}

TEST(PreciseNextMoonPhase, TheNightsAfterTheSwitches) {
  // Found from either day, each event keeps its own day (the sweep over all days of 1583-2600:
  // test_precise_years). PyEphem: 1977/3/27 22:26:38 and 1928/10/28 22:43:13 UT.
  struct Row {
    const char* Name;
    DateRec Von;
    int32_t Typ;
    const char* Local;
    int64_t Abstand;
  };
  const Row Rows[] = {
      // Summer time began on Sunday, 27 March 1977; 22:27 UT is Monday, 0:27.
      {"first quarter 1977, from Sunday", {27, 3, 1977}, FIRST_QUARTER_MOON, "28.03.1977 00:27:00", 2},
      {"first quarter 1977, from Monday", {28, 3, 1977}, FIRST_QUARTER_MOON, "28.03.1977 00:27:00", 2},
      // Summer time ended on Sunday, 28 October 1928; 22:43 UT is still Sunday, 23:43.
      {"full moon 1928, from Sunday", {28, 10, 1928}, FULL_MOON, "28.10.1928 23:43:00", 1},
  };
  for (const Row& r : Rows) {
    DateRec d{};
    TimeRec t{};
    int64_t Abstand = 0;
    ASSERT_TRUE(L_PRECISE_GetNextMoonPhase(&r.Von, &MITTERNACHT, &d, &t, r.Typ, 1, &Abstand)) << r.Name;
    EXPECT_EQ(Text(d, t), r.Local) << r.Name;
    EXPECT_EQ(Abstand, r.Abstand) << r.Name;
  }
  // From the Monday after 1928's switch the next full moon, a lunation later.
  const DateRec Montag{29, 10, 1928};
  DateRec d{};
  TimeRec t{};
  ASSERT_TRUE(L_PRECISE_GetNextMoonPhase(&Montag, &MITTERNACHT, &d, &t, FULL_MOON, 1, nullptr));
  EXPECT_EQ(d.Month, 11);
}

TEST(PreciseSeason, OfEveryDayOfAYear) {
  // The season of a moment changes in the minute after its begin, whatever the zone.
  for (int32_t Zone : {1, -5, 9}) {
    for (int32_t Season = SPRING; Season <= WINTER; ++Season) {
      DateRec d{};
      TimeRec t{};
      ASSERT_TRUE(L_PRECISE_CalcSeasonBegin(2025, Season, Zone, &t, &d, nullptr));
      const int32_t Vorher = (Season + 3) % 4;
      EXPECT_EQ(L_PRECISE_GetSeason(&t, &d, Zone), Vorher) << Season << " zone " << Zone;
      TimeRec MitSekunden = t;
      MitSekunden.Sec = 59;
      EXPECT_EQ(L_PRECISE_GetSeason(&MitSekunden, &d, Zone), Vorher) << Season << " zone " << Zone;
      TimeRec Danach = t;
      L_CALEND_MinuteOffset(&d, &Danach, 1);
      EXPECT_EQ(L_PRECISE_GetSeason(&Danach, &d, Zone), Season) << Season << " zone " << Zone;
    }
  }
  // A sheet's tints over the year: winter, spring, summer, autumn, winter, each once, changing
  // on the day of the begin (taken at 23:59:59).
  const TimeRec Tagesende{59, 59, 23};
  std::vector<int32_t> Folge;
  for (DateRec Tag{1, 1, 2025}; Tag.Year == 2025; Tag = NextDay(Tag)) {
    const int32_t s = L_PRECISE_GetSeason(&Tagesende, &Tag, 1);
    if (Folge.empty() || Folge.back() != s) Folge.push_back(s);
    if (Tag.Day == 20 && Tag.Month == 3) {
      EXPECT_EQ(s, SPRING);
    }
    if (Tag.Day == 19 && Tag.Month == 3) {
      EXPECT_EQ(s, WINTER);
    }
  }
  EXPECT_EQ(Folge, (std::vector<int32_t>{WINTER, SPRING, SUMMER, AUTUMN, WINTER}));
}

}  // namespace
