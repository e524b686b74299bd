// Computed sunrise and sunset: published example times, polar days, continuity over a year and
// bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "astro/sun.h"

namespace {

constexpr double NUERNBERG_LAENGE = 11.07;
constexpr double NUERNBERG_BREITE = 49.45;
constexpr double SLAGNAES_LAENGE = 18.1626027778;
constexpr double SLAGNAES_BREITE = 65.6057055556;
constexpr double NARITA_LAENGE = 140.3844083333;
constexpr double NARITA_BREITE = 35.7716277778;

constexpr double HORIZONT_NORMAL = -50.0 / 60.0;
constexpr double HORIZONT_NAUTISCH = -70.0 / 60.0;
constexpr double HORIZONT_GEOMETRISCH = 0.0;
constexpr double HORIZONT_BUERGERLICH = -6.0;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

std::string HhMm(const TimeRec& t) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d:%02d", t.Hour, t.Min);
  return buf;
}

struct Ergebnis {
  bool gefunden;
  TimeRec zeit;
};

Ergebnis Aufgang(DateRec d, double zone, double laenge, double breite, double horizont) {
  Ergebnis e{false, {77, 77, 77}};
  e.gefunden = SunRaise3(&e.zeit, &d, zone, laenge, breite, horizont);
  return e;
}

Ergebnis Untergang(DateRec d, double zone, double laenge, double breite, double horizont) {
  Ergebnis e{false, {77, 77, 77}};
  e.gefunden = SunSet3(&e.zeit, &d, zone, laenge, breite, horizont);
  return e;
}

struct SunCase {
  const char* name;
  DateRec datum;
  double zone;
  double laenge;
  double breite;
  double horizont;
  const char* aufgang;
  bool aufgangGefunden;
  const char* untergang;
  bool untergangGefunden;
};

const SunCase kFaelle[] = {
    {"Nuernberg 2024-01-01 -50'", {1, 1, 2024}, 1, NUERNBERG_LAENGE, NUERNBERG_BREITE,
     HORIZONT_NORMAL, "8:11", true, "16:25", true},
    {"Nuernberg 2024-06-21 -50' summer time", {21, 6, 2024}, 1, NUERNBERG_LAENGE,
     NUERNBERG_BREITE, HORIZONT_NORMAL, "5:08", true, "21:25", true},
    {"Nuernberg 2024-06-21 0 deg", {21, 6, 2024}, 1, NUERNBERG_LAENGE, NUERNBERG_BREITE,
     HORIZONT_GEOMETRISCH, "5:15", true, "21:18", true},
    {"Nuernberg 2024-06-21 -70'", {21, 6, 2024}, 1, NUERNBERG_LAENGE, NUERNBERG_BREITE,
     HORIZONT_NAUTISCH, "5:06", true, "21:28", true},
    {"Nuernberg 2024-06-21 -6 deg", {21, 6, 2024}, 1, NUERNBERG_LAENGE, NUERNBERG_BREITE,
     HORIZONT_BUERGERLICH, "4:25", true, "22:09", true},
    {"Nuernberg 2024-10-26 still summer time", {26, 10, 2024}, 1, NUERNBERG_LAENGE,
     NUERNBERG_BREITE, HORIZONT_NORMAL, "7:54", true, "18:03", true},
    {"Nuernberg 2024-10-27 switch day, standard time at noon", {27, 10, 2024}, 1,
     NUERNBERG_LAENGE, NUERNBERG_BREITE, HORIZONT_NORMAL, "6:56", true, "17:01", true},
    {"Slagnaes 2024-06-21 -50' sunset after midnight", {21, 6, 2024}, 1, SLAGNAES_LAENGE,
     SLAGNAES_BREITE, HORIZONT_NORMAL, "1:13", true, "0:24", true},
    {"Slagnaes 2024-06-21 -6 deg no twilight, true noon", {21, 6, 2024}, 1, SLAGNAES_LAENGE,
     SLAGNAES_BREITE, HORIZONT_BUERGERLICH, "12:48", false, "12:48", false},
    {"Tokyo Narita 2024-06-21 zone 9 with summer time", {21, 6, 2024}, 9, NARITA_LAENGE,
     NARITA_BREITE, HORIZONT_NORMAL, "5:22", true, "19:57", true},
};

TEST(SunRaiseSunSet, PublishedExampleTimes) {
  for (const SunCase& c : kFaelle) {
    SCOPED_TRACE(c.name);
    const Ergebnis a = Aufgang(c.datum, c.zone, c.laenge, c.breite, c.horizont);
    const Ergebnis u = Untergang(c.datum, c.zone, c.laenge, c.breite, c.horizont);
    EXPECT_EQ(HhMm(a.zeit), c.aufgang);
    EXPECT_EQ(a.gefunden, c.aufgangGefunden);
    EXPECT_EQ(a.zeit.Sec, 0);
    EXPECT_EQ(HhMm(u.zeit), c.untergang);
    EXPECT_EQ(u.gefunden, c.untergangGefunden);
    EXPECT_EQ(u.zeit.Sec, 0);
  }
}

TEST(SunRaiseSunSet, DirectionSignSelectsRiseOrSet) {
  const DateRec d{1, 1, 2024};
  TimeRec t{};
  struct {
    int32_t richtung;
    const char* zeit;
  } const faelle[] = {{-1, "8:11"}, {INT32_MIN, "8:11"}, {0, "16:25"}, {1, "16:25"},
                      {INT32_MAX, "16:25"}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.richtung);
    EXPECT_TRUE(CalcSunRaiseSunSet(&t, &d, 1, f.richtung, NUERNBERG_LAENGE, NUERNBERG_BREITE,
                                   HORIZONT_NORMAL));
    EXPECT_EQ(HhMm(t), f.zeit);
  }
}

struct PolarCase {
  const char* name;
  DateRec datum;
  double breite;
};

// Midnight sun and polar night: no crossing, and both calls write the same true noon.
TEST(SunRaiseSunSet, PolarDaysHaveNoCrossing) {
  const PolarCase faelle[] = {
      {"Tromsoe midsummer", {21, 6, 2024}, 69.65},
      {"Tromsoe midwinter", {21, 12, 2024}, 69.65},
      {"Antarctic circle midsummer south", {21, 12, 2024}, -70.0},
      {"North pole", {21, 6, 2024}, 90.0},
      {"South pole", {21, 6, 2024}, -90.0},
      {"Beyond the north pole", {21, 3, 2024}, 90.0000001},
  };
  for (const PolarCase& c : faelle) {
    SCOPED_TRACE(c.name);
    const Ergebnis a = Aufgang(c.datum, 1, 18.96, c.breite, HORIZONT_NORMAL);
    const Ergebnis u = Untergang(c.datum, 1, 18.96, c.breite, HORIZONT_NORMAL);
    EXPECT_FALSE(a.gefunden);
    EXPECT_FALSE(u.gefunden);
    EXPECT_EQ(HhMm(a.zeit), HhMm(u.zeit));
    EXPECT_EQ(a.zeit.Sec, 0);
  }
}

// The day on which the sun first stays up: the latitude sweep must switch from "found" to
// "not found" once, with the two crossings meeting at true noon.
TEST(SunRaiseSunSet, CrossingsMeetAtTrueNoonTowardsThePole) {
  const DateRec d{21, 6, 2024};
  const Ergebnis mittag = Aufgang(d, 1, 18.96, 90.0, HORIZONT_NORMAL);
  bool warGefunden = true;
  int wechsel = 0;
  for (double breite = 60.0; breite <= 70.0; breite += 0.01) {
    const Ergebnis a = Aufgang(d, 1, 18.96, breite, HORIZONT_NORMAL);
    const Ergebnis u = Untergang(d, 1, 18.96, breite, HORIZONT_NORMAL);
    ASSERT_EQ(a.gefunden, u.gefunden) << breite;
    if (a.gefunden != warGefunden) {
      ++wechsel;
      warGefunden = a.gefunden;
    }
    if (!a.gefunden) {
      EXPECT_EQ(HhMm(a.zeit), HhMm(mittag.zeit)) << breite;
    }
  }
  EXPECT_EQ(wechsel, 1);
}

int MinutenDesTages(const TimeRec& t) { return t.Hour * 60 + t.Min; }

// The next calendar day, with the date core's month carries.
void NaechsterTag(DateRec* d) {
  TimeRec Mitternacht{0, 0, 0};
  AddSecondsWithoutSummerTime(d, &Mitternacht, 86400);
}

// Day-to-day changes stay small over a whole year once summer time is taken out: catches a
// wrong half turn in the right ascension or a wrong declination sign.
TEST(SunRaiseSunSet, SmoothOverAYear) {
  for (int jahr : {1900, 2024, 2100}) {
    SCOPED_TRACE(jahr);
    int vorherAuf = -1;
    int vorherUnter = -1;
    DateRec d{1, 1, static_cast<uint16_t>(jahr)};
    for (int tag = 0; tag < 365; ++tag) {
      const Ergebnis a = Aufgang(d, 1, NUERNBERG_LAENGE, NUERNBERG_BREITE, HORIZONT_NORMAL);
      const Ergebnis u = Untergang(d, 1, NUERNBERG_LAENGE, NUERNBERG_BREITE, HORIZONT_NORMAL);
      ASSERT_TRUE(a.gefunden && u.gefunden);
      TimeRec mittag{0, 0, 12};
      const int sommer = L_CALEND_IsMEST(&d, &mittag) ? 60 : 0;
      const int auf = MinutenDesTages(a.zeit) - sommer;
      const int unter = MinutenDesTages(u.zeit) - sommer;
      EXPECT_GT(auf, 3 * 60 + 30);
      EXPECT_LT(unter, 20 * 60 + 30);
      EXPECT_LT(auf, unter);
      if (vorherAuf >= 0) {
        EXPECT_LE(std::abs(auf - vorherAuf), 3) << int(d.Day) << "." << int(d.Month);
        EXPECT_LE(std::abs(unter - vorherUnter), 3) << int(d.Day) << "." << int(d.Month);
      }
      vorherAuf = auf;
      vorherUnter = unter;
      NaechsterTag(&d);
    }
  }
}

// Whole days of zone shift the clock time by nothing, however many: the wrap is a full
// reduction into 0-24 h.
TEST(SunRaiseSunSet, AnyZoneStaysOnTheClock) {
  const DateRec d{1, 1, 2024};
  for (double zone : {25.0, -23.0, 1.0 + 24 * 41, 1.0 - 24 * 41, 1.0 + 24 * 1000}) {
    SCOPED_TRACE(zone);
    const Ergebnis a = Aufgang(d, zone, NUERNBERG_LAENGE, NUERNBERG_BREITE, HORIZONT_NORMAL);
    const Ergebnis u = Untergang(d, zone, NUERNBERG_LAENGE, NUERNBERG_BREITE, HORIZONT_NORMAL);
    EXPECT_TRUE(a.gefunden);
    EXPECT_EQ(HhMm(a.zeit), "8:11");
    EXPECT_EQ(HhMm(u.zeit), "16:25");
  }
  // Longitude works the same way: 360 degrees east is 24 hours.
  const Ergebnis a = Aufgang(d, 1, NUERNBERG_LAENGE + 3600, NUERNBERG_BREITE, HORIZONT_NORMAL);
  EXPECT_EQ(HhMm(a.zeit), "8:11");
}

// The solar values of the last date and place are reused by the next call; a result must not
// depend on what was asked before it.
TEST(SunRaiseSunSet, ResultsDoNotDependOnCallOrder) {
  struct Anfrage {
    DateRec datum;
    double breite;
    double horizont;
    bool aufgang;
    Ergebnis ergebnis;
  };
  std::vector<Anfrage> anfragen;
  // The date varies fastest, so that neighbouring calls share some fields of their keys.
  for (double breite : {NUERNBERG_BREITE, SLAGNAES_BREITE, -33.9, 0.0, -0.0, NaN}) {
    for (double horizont : {HORIZONT_NORMAL, HORIZONT_BUERGERLICH}) {
      for (bool aufgang : {true, false}) {
        for (DateRec d : {DateRec{1, 1, 2024}, DateRec{21, 6, 2024}, DateRec{21, 12, 2024},
                          DateRec{27, 10, 2024}, DateRec{27, 10, 1700}}) {
          anfragen.push_back({d, breite, horizont, aufgang, {}});
        }
      }
    }
  }
  auto rechne = [](const Anfrage& a) {
    return a.aufgang ? Aufgang(a.datum, 1, NUERNBERG_LAENGE, a.breite, a.horizont)
                     : Untergang(a.datum, 1, NUERNBERG_LAENGE, a.breite, a.horizont);
  };
  for (Anfrage& a : anfragen) {
    a.ergebnis = rechne(a);
  }
  for (auto it = anfragen.rbegin(); it != anfragen.rend(); ++it) {
    const Ergebnis e = rechne(*it);
    EXPECT_EQ(e.gefunden, it->ergebnis.gefunden);
    EXPECT_EQ(HhMm(e.zeit), HhMm(it->ergebnis.zeit));
  }
  // Computed afresh, with nothing kept from before.
  for (const Anfrage& a : anfragen) {
    SunResetCache();
    const Ergebnis e = rechne(a);
    EXPECT_EQ(e.gefunden, a.ergebnis.gefunden);
    EXPECT_EQ(HhMm(e.zeit), HhMm(a.ergebnis.zeit));
  }
}

TEST(SunRaiseSunSet, NonFiniteInput) {
  const DateRec d{21, 6, 2024};
  const Ergebnis mittag = Aufgang(d, 1, NUERNBERG_LAENGE, 90.0, HORIZONT_NORMAL);
  // A position without a computable crossing: not found, true noon written.
  for (double breite : {NaN, Inf, -Inf}) {
    const Ergebnis a = Aufgang(d, 1, NUERNBERG_LAENGE, breite, HORIZONT_NORMAL);
    EXPECT_FALSE(a.gefunden);
    EXPECT_EQ(HhMm(a.zeit), HhMm(mittag.zeit));
  }
  for (double horizont : {NaN, Inf, -Inf}) {
    const Ergebnis u = Untergang(d, 1, NUERNBERG_LAENGE, NUERNBERG_BREITE, horizont);
    EXPECT_FALSE(u.gefunden);
  }
  // No clock time at all: not found, 00:00.
  for (double x : {NaN, Inf, -Inf}) {
    const Ergebnis zone = Aufgang(d, x, NUERNBERG_LAENGE, NUERNBERG_BREITE, HORIZONT_NORMAL);
    EXPECT_FALSE(zone.gefunden);
    EXPECT_EQ(HhMm(zone.zeit), "0:00");
    EXPECT_EQ(zone.zeit.Sec, 0);
    const Ergebnis laenge = Untergang(d, 1, x, NUERNBERG_BREITE, HORIZONT_NORMAL);
    EXPECT_FALSE(laenge.gefunden);
    EXPECT_EQ(HhMm(laenge.zeit), "0:00");
  }
}

// Absurd but finite arguments and every year the record can hold: always a valid clock time.
TEST(SunRaiseSunSet, BadInputAlwaysGivesAClockTime) {
  const double breiten[] = {-1000, -100, -90, -89.99, 0, 45, 89.99, 90, 100, 1e6, 1e300};
  const double zonen[] = {-1000, -12, 0, 14, 1000, 1e300, -1e300};
  const double horizonte[] = {-1000, -90, -6, 0, 90, 1000};
  int anzahl = 0;
  for (double breite : breiten) {
    for (double zone : zonen) {
      for (double horizont : horizonte) {
        const DateRec d{static_cast<uint8_t>(1 + anzahl % 31), static_cast<uint8_t>(anzahl % 14),
                        static_cast<uint16_t>(anzahl * 137 % 65536)};
        TimeRec t{99, 99, 99};
        CalcSunRaiseSunSet(&t, &d, zone, anzahl % 2 ? 1 : -1, 1e10 * anzahl, breite, horizont);
        ASSERT_LT(t.Hour, 24);
        ASSERT_LT(t.Min, 60);
        ASSERT_EQ(t.Sec, 0);
        ++anzahl;
      }
    }
  }
  for (uint32_t jahr = 0; jahr <= 65535; jahr += 7) {
    for (uint8_t monat : {1, 3, 6, 10, 12}) {
      const DateRec d{28, monat, static_cast<uint16_t>(jahr)};
      const Ergebnis a = Aufgang(d, 1, NUERNBERG_LAENGE, NUERNBERG_BREITE, HORIZONT_NORMAL);
      const Ergebnis u = Untergang(d, 1, NUERNBERG_LAENGE, NUERNBERG_BREITE, HORIZONT_NORMAL);
      ASSERT_LT(a.zeit.Hour, 24) << jahr;
      ASSERT_LT(u.zeit.Hour, 24) << jahr;
      ASSERT_LT(a.zeit.Min, 60) << jahr;
      ASSERT_LT(u.zeit.Min, 60) << jahr;
    }
  }
}

}  // namespace
