// Official sun table: the compiled table against its CSV and the known rows, the lookups in
// local time, and the table against the computed model.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "astro/sun.h"
#include "astro/sun_amt.h"

namespace {

std::string HhMm(const TimeRec& t) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d:%02d", t.Hour, t.Min);
  return buf;
}

int Minuten(uint16_t packed) { return packed / 100 * 60 + packed % 100; }

struct Zeile {
  int row;
  uint16_t label;
  uint16_t sunrise;
  uint16_t sunset;
};

// Sample line after the header "row,label,sunrise,sunset":  1,101,727,1523
std::vector<Zeile> LeseCsv(const std::string& pfad) {
  std::vector<Zeile> zeilen;
  std::ifstream in(pfad);
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    Zeile z{};
    unsigned label = 0, rise = 0, set = 0;
    if (std::sscanf(line.c_str(), "%d,%u,%u,%u", &z.row, &label, &rise, &set) == 4) {
      z.label = static_cast<uint16_t>(label);
      z.sunrise = static_cast<uint16_t>(rise);
      z.sunset = static_cast<uint16_t>(set);
      zeilen.push_back(z);
    }
  }
  return zeilen;
}

TEST(SunTable, CompiledTableMatchesItsCsv) {
  const std::vector<Zeile> csv = LeseCsv(JW_ASTRO_DATA_DIR "/sun_official_table.csv");
  ASSERT_EQ(csv.size(), 366u);
  for (int i = 0; i < ANZAHL_TABELLENZEILEN; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(csv[i].row, i + 1);
    EXPECT_EQ(RaiseSetTimes[i][0], csv[i].label);
    EXPECT_EQ(RaiseSetTimes[i][SONNENAUFGANG - 1], csv[i].sunrise);
    EXPECT_EQ(RaiseSetTimes[i][SONNENUNTERGANG - 1], csv[i].sunset);
  }
}

TEST(SunTable, KnownRowsAndBounds) {
  const Zeile bekannt[] = {
      {1, 101, 727, 1523},    {59, 2802, 612, 1657},  {60, 2902, 610, 1659},
      {61, 103, 608, 1701},   {81, 2103, 524, 1735},  {172, 2006, 305, 1942},
      {173, 2106, 305, 1942}, {267, 2309, 509, 1721}, {356, 2112, 724, 1516},
      {366, 3112, 727, 1523},
  };
  for (const Zeile& z : bekannt) {
    SCOPED_TRACE(z.row);
    EXPECT_EQ(RaiseSetTimes[z.row - 1][0], z.label);
    EXPECT_EQ(RaiseSetTimes[z.row - 1][1], z.sunrise);
    EXPECT_EQ(RaiseSetTimes[z.row - 1][2], z.sunset);
  }
  int minAuf = 9999, maxAuf = 0, minUnter = 9999, maxUnter = 0;
  for (const auto& z : RaiseSetTimes) {
    minAuf = std::min<int>(minAuf, z[1]);
    maxAuf = std::max<int>(maxAuf, z[1]);
    minUnter = std::min<int>(minUnter, z[2]);
    maxUnter = std::max<int>(maxUnter, z[2]);
  }
  EXPECT_EQ(minAuf, 305);
  EXPECT_EQ(maxAuf, 727);
  EXPECT_EQ(minUnter, 1514);
  EXPECT_EQ(maxUnter, 1942);
}

struct AmtCase {
  const char* name;
  DateRec datum;
  uint16_t zeitPackAuf;
  const char* aufgang;
  uint16_t zeitPackUnter;
  const char* untergang;
};

TEST(SunTable, LookupInLocalTime) {
  const AmtCase faelle[] = {
      {"1 January", {1, 1, 2024}, 727, "8:21", 1523, "16:17"},
      {"21 June, summer time", {21, 6, 2024}, 305, "4:59", 1942, "21:36"},
      {"28 February of a common year reads row 59", {28, 2, 2025}, 612, "7:06", 1657, "17:51"},
      {"1 March of a common year reads row 61", {1, 3, 2025}, 608, "7:02", 1701, "17:55"},
      {"29 February of a leap year reads row 60", {29, 2, 2024}, 610, "7:04", 1659, "17:53"},
      {"1 March of a leap year reads row 61", {1, 3, 2024}, 608, "7:02", 1701, "17:55"},
      {"31 December of a common year", {31, 12, 2025}, 727, "8:21", 1523, "16:17"},
      {"31 December of a leap year", {31, 12, 2024}, 727, "8:21", 1523, "16:17"},
      {"Summer time begins (31 March 2024), two hours", {31, 3, 2024}, 0, "", 0, ""},
      {"Summer time ends (27 October 2024), one hour", {27, 10, 2024}, 0, "", 0, ""},
  };
  for (const AmtCase& c : faelle) {
    SCOPED_TRACE(c.name);
    DateRec d = c.datum;
    TimeRec t{42, 42, 42};
    SunRaiseAmt(&t, &d);
    const uint16_t packAuf = ZeitPack;
    const TimeRec auf = t;
    SunSetAmt(&t, &d);
    const uint16_t packUnter = ZeitPack;
    const TimeRec unter = t;
    EXPECT_EQ(auf.Sec, 0);
    EXPECT_EQ(unter.Sec, 0);
    EXPECT_EQ(d.Day, c.datum.Day);
    EXPECT_EQ(d.Month, c.datum.Month);
    EXPECT_EQ(d.Year, c.datum.Year);
    if (c.aufgang[0] != '\0') {
      EXPECT_EQ(packAuf, c.zeitPackAuf);
      EXPECT_EQ(HhMm(auf), c.aufgang);
      EXPECT_EQ(packUnter, c.zeitPackUnter);
      EXPECT_EQ(HhMm(unter), c.untergang);
    } else {
      // Switch days: the offset follows from the summer-time state at the table's time.
      const int stunden = c.datum.Month == 3 ? 2 : 1;
      EXPECT_EQ(Minuten(packAuf) + stunden * 60 - 6, auf.Hour * 60 + auf.Min);
      EXPECT_EQ(Minuten(packUnter) + stunden * 60 - 6, unter.Hour * 60 + unter.Min);
    }
  }
}

// The next calendar day, with the date core's month carries.
void NaechsterTag(DateRec* d) {
  TimeRec Mitternacht{0, 0, 0};
  AddSecondsWithoutSummerTime(d, &Mitternacht, 86400);
}

// Every date of a common and a leap year reads the row labelled with that date, by the leap
// rule of the year's own calendar (1500 is a Julian leap year, 1900 a Gregorian common year).
TEST(SunTable, EveryDateReadsItsOwnRow) {
  for (uint16_t jahr : {2023, 2024, 1900, 2000, 1500, 1582}) {
    SCOPED_TRACE(jahr);
    for (DateRec d{1, 1, jahr}; d.Year == jahr; NaechsterTag(&d)) {
      const int label = d.Day * 100 + d.Month;
      int zeile = 0;
      while (RaiseSetTimes[zeile][0] != label) {
        ++zeile;
      }
      DateRec kopie = d;
      TimeRec t{};
      SunRaiseAmt(&t, &kopie);
      ASSERT_EQ(ZeitPack, RaiseSetTimes[zeile][1]) << label;
      SunSetAmt(&t, &kopie);
      ASSERT_EQ(ZeitPack, RaiseSetTimes[zeile][2]) << label;
      ASSERT_EQ(kopie.Day, d.Day);
    }
  }
}

TEST(SunTable, InvalidDatesReadARowOfTheTable) {
  const DateRec faelle[] = {{0, 1, 2024},  {255, 1, 2024},   {31, 2, 2023}, {1, 0, 2024},
                            {1, 13, 2024}, {255, 255, 2024}, {1, 1, 0},     {31, 12, 65535}};
  for (const DateRec& datum : faelle) {
    DateRec d = datum;
    TimeRec t{};
    SunRaiseAmt(&t, &d);
    EXPECT_GE(ZeitPack, 305);
    EXPECT_LE(ZeitPack, 727);
    EXPECT_LT(t.Hour, 24);
    EXPECT_LT(t.Min, 60);
    SunSetAmt(&t, &d);
    EXPECT_GE(ZeitPack, 1514);
    EXPECT_LE(ZeitPack, 1942);
    EXPECT_LT(t.Hour, 24);
    EXPECT_LT(t.Min, 60);
  }
}

// The table is the official counterpart of the computed model at the reference place.
constexpr double MODELL_LAENGE = 9.2;
constexpr double MODELL_BREITE = 51.3;
constexpr double MODELL_HORIZONT = -50.0 / 60.0;
constexpr int TOLERANZ_MINUTEN = 5;

TEST(SunTable, WithinToleranceOfTheComputedModel) {
  for (uint16_t jahr : {1908, 2024}) {
    int groessterFehler = 0;
    long summeFehler = 0;
    int anzahl = 0;
    for (int zeile = 0; zeile < ANZAHL_TABELLENZEILEN; ++zeile) {
      const DateRec d{static_cast<uint8_t>(RaiseSetTimes[zeile][0] / 100),
                      static_cast<uint8_t>(RaiseSetTimes[zeile][0] % 100), jahr};
      TimeRec mittag{0, 0, 12};
      // The model adds summer time by rule; the table is in Universal Time.
      const int sommer = L_CALEND_IsMEST(&d, &mittag) ? 60 : 0;
      TimeRec t{};
      for (int spalte : {SONNENAUFGANG, SONNENUNTERGANG}) {
        const bool gefunden =
            spalte == SONNENAUFGANG
                ? SunRaise3(&t, &d, 0.0, MODELL_LAENGE, MODELL_BREITE, MODELL_HORIZONT)
                : SunSet3(&t, &d, 0.0, MODELL_LAENGE, MODELL_BREITE, MODELL_HORIZONT);
        ASSERT_TRUE(gefunden);
        const int modell = t.Hour * 60 + t.Min - sommer;
        const int fehler = std::abs(modell - Minuten(RaiseSetTimes[zeile][spalte - 1]));
        EXPECT_LE(fehler, TOLERANZ_MINUTEN)
            << "row " << zeile + 1 << " column " << spalte << " year " << jahr;
        groessterFehler = std::max(groessterFehler, fehler);
        summeFehler += fehler;
        ++anzahl;
      }
    }
    std::printf(
        "official table against the model for %d: largest error %d min, mean %.2f min "
        "over %d times\n",
        jahr, groessterFehler, static_cast<double>(summeFehler) / anzahl, anzahl);
  }
}

}  // namespace
