// Moon phases: the lunation table against its CSV, published phase times, the cached search
// against the plain walk from the reference events, summer time and bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "astro/l_astromoon.h"

namespace {

std::string Text(const DateRec& d, const TimeRec& t) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02d.%02d.%04d %02d:%02d:%02d", d.Day, d.Month, d.Year, t.Hour, t.Min, t.Sec);
  return buf;
}

std::string Minute(const DateRec& d, const TimeRec& t) { return Text(d, t).substr(0, 16); }

struct Phase {
  DateRec datum;
  TimeRec zeit;
};

Phase Next(DateRec von, TimeRec um, int32_t typ, int32_t zone) {
  Phase p{{77, 77, 7777}, {77, 77, 77}};
  L_ASTROMOON_GetNextMoonPhase(&von, &um, &p.datum, &p.zeit, typ, zone);
  return p;
}

Phase Next(DateRec von, int32_t typ, int32_t zone) { return Next(von, TimeRec{0, 0, 0}, typ, zone); }

bool BitEqual(long double a, long double b) {
  // Only the 80 significant bits: the padding of a long double is undefined.
  return std::memcmp(&a, &b, 10) == 0;
}

long double ReferenceJulianDay(int32_t typ) {
  DateRec d{1, 1, 2000};
  TimeRec t{0, 0, 0};
  auto set = [&](int32_t y, int32_t mo, int32_t da, int32_t h, int32_t mi) {
    d = DateRec{uint8_t(da), uint8_t(mo), uint16_t(y)};
    t = TimeRec{0, uint8_t(mi), uint8_t(h)};
  };
  if (typ == NEW_MOON) set(NEWMOON_REF_YEAR, NEWMOON_REF_MONTH, NEWMOON_REF_DAY, NEWMOON_REF_HOUR, NEWMOON_REF_MIN);
  if (typ == FIRST_QUARTER_MOON)
    set(FIRSTQUARTERMOON_REF_YEAR, FIRSTQUARTERMOON_REF_MONTH, FIRSTQUARTERMOON_REF_DAY, FIRSTQUARTERMOON_REF_HOUR,
        FIRSTQUARTERMOON_REF_MIN);
  if (typ == FULL_MOON) set(FULLMOON_REF_YEAR, FULLMOON_REF_MONTH, FULLMOON_REF_DAY, FULLMOON_REF_HOUR, FULLMOON_REF_MIN);
  if (typ == LAST_QUARTER_MOON)
    set(LASTQUARTERMOON_REF_YEAR, LASTQUARTERMOON_REF_MONTH, LASTQUARTERMOON_REF_DAY, LASTQUARTERMOON_REF_HOUR,
        LASTQUARTERMOON_REF_MIN);
  return L_CALEND_CnvDateToJulianDate(&d, &t);
}

// The search written out plainly, lunation by lunation from the reference event.
long double PlainWalk(long double ActualJulianDay, int32_t MoonPhaseType) {
  long double ReferenceJulianDay_ = ReferenceJulianDay(MoonPhaseType);
  if (ReferenceJulianDay_ < ActualJulianDay) {
    int32_t SuchIndex = 0;
    int32_t LunationPeriodCount = 0;
    while (ReferenceJulianDay_ < ActualJulianDay) {
      ReferenceJulianDay_ += L_ASTROMOON_GetLunation(SuchIndex, LunationPeriodCount, MoonPhaseType);
      if (++SuchIndex == 2 * LUNATION_COUNT) {
        SuchIndex = 0;
        ++LunationPeriodCount;
      }
    }
  } else if (ReferenceJulianDay_ > ActualJulianDay) {
    int32_t SuchIndex = 2 * LUNATION_COUNT - 1;
    long double Lunation = L_ASTROMOON_GetLunation(SuchIndex, 1, MoonPhaseType);
    while (ReferenceJulianDay_ > ActualJulianDay) {
      Lunation = L_ASTROMOON_GetLunation(SuchIndex, 1, MoonPhaseType);
      ReferenceJulianDay_ -= Lunation;
      if (--SuchIndex < 0) SuchIndex = 2 * LUNATION_COUNT - 1;
    }
    ReferenceJulianDay_ += Lunation;
  }
  return ReferenceJulianDay_;
}

// ---------------------------------------------------------------------------------------------
// The table

// One line of astro/data/lunation_table.csv:
//   0,29.819270833333333,true,29.575150462962963,29.430659722222222,false,29.661886574074074
struct CsvRow {
  long double New, FirstQuarter, Full, LastQuarter;
  bool SolarEclipse, LunarEclipse;
};

std::vector<CsvRow> ReadCsv() {
  std::ifstream in(std::string(JW_ASTRO_DATA_DIR) + "/lunation_table.csv");
  std::vector<CsvRow> rows;
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    std::vector<std::string> f;
    std::stringstream ss(line);
    for (std::string cell; std::getline(ss, cell, ',');) f.push_back(cell);
    if (f.size() != 7) break;
    rows.push_back({std::strtold(f[1].c_str(), nullptr), std::strtold(f[3].c_str(), nullptr),
                    std::strtold(f[4].c_str(), nullptr), std::strtold(f[6].c_str(), nullptr), f[2] == "true",
                    f[5] == "true"});
  }
  return rows;
}

TEST(LunationTable, MatchesItsCsvToTheLastBit) {
  const std::vector<CsvRow> csv = ReadCsv();
  ASSERT_EQ(csv.size(), size_t(LUNATION_TABLE_SIZE));
  for (int32_t k = 0; k < LUNATION_TABLE_SIZE; ++k) {
    SCOPED_TRACE(k);
    const LunationTableType& r = LunationTable[k];
    EXPECT_TRUE(BitEqual(r.New, csv[k].New));
    EXPECT_TRUE(BitEqual(r.FirstQuarter, csv[k].FirstQuarter));
    EXPECT_TRUE(BitEqual(r.Full, csv[k].Full));
    EXPECT_TRUE(BitEqual(r.LastQuarter, csv[k].LastQuarter));
    EXPECT_EQ(r.SolarEclipse, csv[k].SolarEclipse);
    EXPECT_EQ(r.LunarEclipse, csv[k].LunarEclipse);
    EXPECT_TRUE(BitEqual(GetLunationNewMoon(k), r.New));
    for (long double v : {r.New, r.FirstQuarter, r.Full, r.LastQuarter}) {
      EXPECT_GT(v, 29.15L);
      EXPECT_LT(v, 29.95L);
    }
  }
}

TEST(LunationTable, DocumentedRows) {
  struct Row {
    int32_t k;
    double New;
    bool SolarEclipse;
    double FirstQuarter, Full;
    bool LunarEclipse;
    double LastQuarter;
  };
  const Row rows[] = {
      {0, 29.819271, true, 29.575150, 29.430660, false, 29.661887},
      {1, 29.757037, false, 29.429317, 29.407859, false, 29.746771},
      {5, 29.350417, false, 29.236806, 29.588102, true, 29.599792},
      {6, 29.311458, true, 29.335590, 29.644606, false, 29.515648},
      {222, 29.791632, false, 29.729444, 29.458947, true, 29.528796},
      {223, 29.808785, true, 29.577766, 29.418507, false, 29.635336},
      {445, 29.782407, false, 29.734583, 29.453287, true, 29.508507},
      {499, 29.480150, true, 29.717685, 29.375012, false, 29.213414},
  };
  for (const Row& w : rows) {
    SCOPED_TRACE(w.k);
    const LunationTableType& r = LunationTable[w.k];
    EXPECT_NEAR(double(r.New), w.New, 5e-7);
    EXPECT_NEAR(double(r.FirstQuarter), w.FirstQuarter, 5e-7);
    EXPECT_NEAR(double(r.Full), w.Full, 5e-7);
    EXPECT_NEAR(double(r.LastQuarter), w.LastQuarter, 5e-7);
    EXPECT_EQ(r.SolarEclipse, w.SolarEclipse);
    EXPECT_EQ(r.LunarEclipse, w.LunarEclipse);
  }
}

TEST(LunationTable, MeanOfTheSearchedRowsIsTheSynodicMonth) {
  long double sum[4] = {};
  for (int32_t k = 0; k < LUNATION_SEARCH_ROWS; ++k) {
    sum[0] += LunationTable[k].New;
    sum[1] += LunationTable[k].FirstQuarter;
    sum[2] += LunationTable[k].Full;
    sum[3] += LunationTable[k].LastQuarter;
  }
  for (long double s : sum) EXPECT_NEAR(double(s / LUNATION_SEARCH_ROWS), 29.5307, 1e-4);
}

TEST(LunationTable, OneCycleIsASaros) {
  // The table's cycle is one saros: its lunations add up to 6585.32 days, 18 years and 11 days,
  // for every phase type.
  long double sum[4] = {};
  for (int32_t k = 0; k < LUNATION_COUNT; ++k) {
    sum[0] += LunationTable[k].New;
    sum[1] += LunationTable[k].FirstQuarter;
    sum[2] += LunationTable[k].Full;
    sum[3] += LunationTable[k].LastQuarter;
  }
  for (long double s : sum) EXPECT_NEAR(double(s), 6585.32, 0.05);
}

TEST(NextMoonPhase, ReferenceEventsAreTheLunationOfJanuary2010) {
  // The walk starts from the four events of the lunation of the annular eclipse of
  // 15 January 2010; searched in UT from the start of their days they are the published times,
  // and a search from the minute after each finds the next lunation's.
  const struct {
    int32_t typ;
    DateRec tag;
    TimeRec zeit;
  } veroeffentlicht[] = {
      {NEW_MOON, {15, 1, 2010}, {0, 11, 7}},
      {FIRST_QUARTER_MOON, {23, 1, 2010}, {0, 53, 10}},
      {FULL_MOON, {30, 1, 2010}, {0, 18, 6}},
      {LAST_QUARTER_MOON, {5, 2, 2010}, {0, 48, 23}},
  };
  for (const auto& v : veroeffentlicht) {
    const Phase p = Next(v.tag, v.typ, 0);
    const long double gefunden = L_CALEND_CnvDateToJulianDate(&p.datum, &p.zeit);
    const long double erwartet = L_CALEND_CnvDateToJulianDate(&v.tag, &v.zeit);
    EXPECT_LE(std::fabs(double(gefunden - erwartet)) * 1440, 1.5) << v.typ << ": " << Text(p.datum, p.zeit);
    TimeRec danach = p.zeit;
    DateRec tag = p.datum;
    L_CALEND_MinuteOffset(&tag, &danach, 1);
    const Phase n = Next(tag, danach, v.typ, 0);
    const long double abstand = L_CALEND_CnvDateToJulianDate(&n.datum, &n.zeit) - gefunden;
    EXPECT_GT(double(abstand), 29.2) << v.typ;
    EXPECT_LT(double(abstand), 29.9) << v.typ;
  }
}

TEST(Lunation, PlainInTheFirstCycleAveragedLater) {
  EXPECT_NEAR(double(L_ASTROMOON_GetLunation(0, 0, NEW_MOON)), 29.819270833, 1e-9);
  EXPECT_NEAR(double(L_ASTROMOON_GetLunation(0, 1, NEW_MOON)), 29.814027777, 1e-9);
  EXPECT_TRUE(BitEqual(L_ASTROMOON_GetLunation(0, 1, NEW_MOON), (LunationTable[0].New + LunationTable[223].New) / 2));
  // The partner row lies one eclipse cycle away, in either direction, for every type.
  EXPECT_TRUE(BitEqual(L_ASTROMOON_GetLunation(300, 7, FULL_MOON), (LunationTable[300].Full + LunationTable[77].Full) / 2));
  EXPECT_TRUE(BitEqual(L_ASTROMOON_GetLunation(222, 1, FIRST_QUARTER_MOON),
                       (LunationTable[222].FirstQuarter + LunationTable[445].FirstQuarter) / 2));
  EXPECT_TRUE(BitEqual(L_ASTROMOON_GetLunation(223, 1, LAST_QUARTER_MOON),
                       (LunationTable[223].LastQuarter + LunationTable[0].LastQuarter) / 2));
  EXPECT_TRUE(BitEqual(L_ASTROMOON_GetLunation(499, 1, NEW_MOON), (LunationTable[499].New + LunationTable[276].New) / 2));
  EXPECT_TRUE(BitEqual(L_ASTROMOON_GetLunation(5, -3, FULL_MOON), LunationTable[5].Full));
}

TEST(Lunation, UnknownTypeOrRowGivesTheMeanLunation) {
  for (int32_t typ : {0, 5, -1, INT32_MIN, INT32_MAX})
    EXPECT_TRUE(BitEqual(L_ASTROMOON_GetLunation(0, 0, typ), 29.530589L)) << typ;
  for (int32_t row : {-1, 500, INT32_MIN, INT32_MAX}) {
    EXPECT_TRUE(BitEqual(L_ASTROMOON_GetLunation(row, 1, NEW_MOON), 29.530589L)) << row;
    EXPECT_TRUE(BitEqual(GetLunationNewMoon(row), 29.530589L)) << row;
  }
}

// ---------------------------------------------------------------------------------------------
// Published phases, local time of zone 1 from 00:00

struct PhaseCase {
  const char* name;
  DateRec von;
  int32_t typ;
  int32_t zone;
  const char* erwartet;  // DD.MM.YYYY HH:MM
};

TEST(NextMoonPhase, PublishedPhases) {
  const PhaseCase cases[] = {
      {"new moon from 01.01.2024", {1, 1, 2024}, NEW_MOON, 1, "11.01.2024 12:56"},
      {"first quarter from 01.01.2024", {1, 1, 2024}, FIRST_QUARTER_MOON, 1, "18.01.2024 04:52"},
      {"full moon from 01.01.2024", {1, 1, 2024}, FULL_MOON, 1, "25.01.2024 18:53"},
      {"last quarter from 01.01.2024", {1, 1, 2024}, LAST_QUARTER_MOON, 1, "04.01.2024 04:30"},
      {"full moon in summer time", {1, 7, 2024}, FULL_MOON, 1, "21.07.2024 12:17"},
      {"backward search", {1, 1, 2000}, NEW_MOON, 1, "06.01.2000 19:16"},
      {"backward beyond one cycle", {1, 1, 1970}, NEW_MOON, 1, "08.01.1970 00:19"},
      {"second cycle, averaged", {1, 1, 2050}, NEW_MOON, 1, "23.01.2050 04:39"},
      {"end of the searched cycle, UT", {5, 2, 2046}, NEW_MOON, 0, "05.02.2046 23:10"},
      // In the evening of the day summer time began: 18:48 UT is 20:48 summer time.
      {"Paschal full moon 2021, zone 1", {1, 3, 2021}, FULL_MOON, 1, "28.03.2021 20:48"},
  };
  for (const PhaseCase& c : cases) {
    const Phase p = Next(c.von, c.typ, c.zone);
    EXPECT_EQ(Minute(p.datum, p.zeit), c.erwartet) << c.name;
  }
}

TEST(NextMoonPhase, SummerTimeIsThatOfTheEvent) {
  // 28.03.2021 is the last Sunday of March: from 00:00 it is still winter time, but the full
  // moon of that evening (18:48 UT) falls in summer time: two hours.
  const Phase mitternacht = Next({28, 3, 2021}, FULL_MOON, 1);
  EXPECT_EQ(Minute(mitternacht.datum, mitternacht.zeit), "28.03.2021 20:48");
  // The same day from 12:00 (summer time): the same.
  const Phase mittag = Next({28, 3, 2021}, TimeRec{0, 0, 12}, FULL_MOON, 1);
  EXPECT_EQ(Minute(mittag.datum, mittag.zeit), "28.03.2021 20:48");
  // Over a whole year, each result is the UT event (searched from the moment in UT) plus the
  // zone plus the summer hour of the event's standard time.
  DateRec d{1, 1, 2021};
  for (int i = 0; i < 365; ++i) {
    TimeRec mitternacht{0, 0, 0};
    const bool sommer = L_CALEND_IsMEST(&d, &mitternacht);
    for (int32_t typ = NEW_MOON; typ <= LAST_QUARTER_MOON; ++typ) {
      const long double ut = L_ASTROMOON_GetMoonPhaseJulianDay(L_CALEND_CnvDateToJulianDate(&d, &mitternacht) -
                                                                   (sommer ? 2.0L : 1.0L) / 24, typ);
      DateRec ed;
      TimeRec et;
      L_CALEND_CnvJulianDateToDate(ut + 1.0L / 24, &ed, &et);
      if (L_CALEND_IsMEST(&ed, &et)) L_CALEND_CnvJulianDateToDate(ut + 2.0L / 24, &ed, &et);
      const Phase p = Next(d, typ, 1);
      ASSERT_EQ(Text(p.datum, p.zeit), Text(ed, et)) << Text(d, mitternacht) << " type " << typ;
    }
    TimeRec t{0, 0, 0};
    L_CALEND_HourOffset(&d, &t, 24);
  }
}

TEST(NextMoonPhase, EventsFollowEachOtherByOneLunation) {
  // Walking from each event one second on finds the next one, 29.15 to 29.95 days later, for
  // every type across the end of the table's cycle in 2046 and the start of the walk in 2010.
  for (int32_t typ = NEW_MOON; typ <= LAST_QUARTER_MOON; ++typ) {
    for (long double start : {2451545.0L, 2455200.0L, 2467000.0L}) {
      long double jd = L_ASTROMOON_GetMoonPhaseJulianDay(start, typ);
      for (int n = 0; n < 80; ++n) {
        const long double next = L_ASTROMOON_GetMoonPhaseJulianDay(jd + 1.0L / 86400, typ);
        ASSERT_GT(next - jd, 29.15L) << typ << " " << double(jd);
        ASSERT_LT(next - jd, 29.95L) << typ << " " << double(jd);
        jd = next;
      }
    }
  }
}

TEST(NextMoonPhase, AroundTheReferenceEvents) {
  // One second before and at a reference event (zone 0) find that event; one second after it the
  // next one, one row-0 lunation later.
  struct Ref {
    int32_t typ;
    DateRec datum;
    TimeRec zeit;
    long double LunationTableType::*spalte;
  };
  const Ref refs[] = {
      {NEW_MOON, {15, 1, 2010}, {0, 11, 7}, &LunationTableType::New},
      {FIRST_QUARTER_MOON, {23, 1, 2010}, {0, 53, 10}, &LunationTableType::FirstQuarter},
      {FULL_MOON, {30, 1, 2010}, {0, 18, 6}, &LunationTableType::Full},
      {LAST_QUARTER_MOON, {5, 2, 2010}, {0, 49, 23}, &LunationTableType::LastQuarter},
  };
  for (const Ref& r : refs) {
    SCOPED_TRACE(r.typ);
    const long double ref = L_CALEND_CnvDateToJulianDate(&r.datum, &r.zeit);
    EXPECT_TRUE(BitEqual(ReferenceJulianDay(r.typ), ref));
    EXPECT_TRUE(BitEqual(L_ASTROMOON_GetMoonPhaseJulianDay(ref, r.typ), ref));
    EXPECT_TRUE(BitEqual(L_ASTROMOON_GetMoonPhaseJulianDay(ref + 1.0L / 86400, r.typ), ref + LunationTable[0].*r.spalte));
    const long double davor = L_ASTROMOON_GetMoonPhaseJulianDay(ref - 1.0L / 86400, r.typ);
    EXPECT_NEAR(double(davor - ref), 0.0, 1e-9);
    // Through the local interface: the event, whose clock time the conversion truncates.
    for (int32_t sekunde : {-1, 0}) {
      DateRec d = r.datum;
      TimeRec t = r.zeit;
      L_CALEND_TimeOffset(&d, &t, sekunde);
      const Phase p = Next(d, t, r.typ, 0);
      EXPECT_NEAR(double(L_CALEND_CnvDateToJulianDate(&p.datum, &p.zeit) - ref), 0.0, 1.01 / 86400) << sekunde;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The cached search is the plain walk

TEST(MoonPhaseCache, SameBitsAsThePlainWalk) {
  const int32_t jahre[] = {0,    1,    400,  1000, 1582, 1583, 1700, 1899, 1970, 1999, 2000, 2009, 2010,
                           2011, 2024, 2025, 2045, 2046, 2047, 2050, 2300, 3000, 5000, 9999, 10000, 20000,
                           33333, 50000, 65000, 65535};
  const long double bruch[] = {0.0L, 0.123456789L, 0.5L, 0.987654321L};
  for (int durchgang = 0; durchgang < 2; ++durchgang) {
    L_ASTROMOON_ResetCache();
    // Once far years first (checkpoints grown in one go), once near years first (grown stepwise).
    for (int ii = 0; ii < int(std::size(jahre)); ++ii) {
      const int32_t jahr = jahre[durchgang == 0 ? int(std::size(jahre)) - 1 - ii : ii];
      for (int32_t typ : {NEW_MOON, FIRST_QUARTER_MOON, FULL_MOON, LAST_QUARTER_MOON, 0, 7}) {
        for (int m = 1; m <= 12; m += 5) {
          DateRec d{uint8_t(1 + 9 * (m % 3)), uint8_t(m), uint16_t(jahr)};
          TimeRec t{0, 0, 0};
          const long double jd = L_CALEND_CnvDateToJulianDate(&d, &t) + bruch[(m + typ) % 4];
          const long double plain = PlainWalk(jd, typ);
          ASSERT_TRUE(BitEqual(L_ASTROMOON_GetMoonPhaseJulianDay(jd, typ), plain))
              << jahr << " type " << typ << " jd " << double(jd);
          // And through the local interface, in a zone of +5 hours in winter.
          if (m == 1 && plain + 5.0L / 24 < 25657591.5L) {
            DateRec ed;
            TimeRec et;
            L_CALEND_CnvJulianDateToDate(PlainWalk(L_CALEND_CnvDateToJulianDate(&d, &t) - 5.0L / 24, typ) + 5.0L / 24,
                                         &ed, &et);
            const Phase p = Next(d, typ, 5);
            ASSERT_EQ(Text(p.datum, p.zeit), Text(ed, et)) << jahr << " type " << typ;
          }
        }
      }
    }
  }
}

TEST(MoonPhaseCache, DayByDayAroundTheReferencesAndTheCycleEnd) {
  // Every six hours over the stretches where the walk changes its rules: both directions of the
  // references, and the change to averaged lengths in 2046.
  L_ASTROMOON_ResetCache();
  for (long double from : {2454800.0L, 2467000.0L, 2451500.0L}) {
    for (int q = 0; q < 4 * 500; ++q) {
      const long double jd = from + q * 0.25L;
      for (int32_t typ = NEW_MOON; typ <= LAST_QUARTER_MOON; ++typ)
        ASSERT_TRUE(BitEqual(L_ASTROMOON_GetMoonPhaseJulianDay(jd, typ), PlainWalk(jd, typ)))
            << double(jd) << " type " << typ;
    }
  }
}

TEST(MoonPhaseCache, ResetGivesTheSameResults) {
  std::vector<std::string> vorher;
  for (int32_t jahr : {1200, 2024, 9999}) {
    for (int32_t typ = NEW_MOON; typ <= LAST_QUARTER_MOON; ++typ) {
      const Phase p = Next({1, 6, uint16_t(jahr)}, typ, 1);
      vorher.push_back(Text(p.datum, p.zeit));
    }
  }
  L_ASTROMOON_ResetCache();
  size_t i = 0;
  for (int32_t jahr : {1200, 2024, 9999}) {
    for (int32_t typ = NEW_MOON; typ <= LAST_QUARTER_MOON; ++typ) {
      const Phase p = Next({1, 6, uint16_t(jahr)}, typ, 1);
      EXPECT_EQ(Text(p.datum, p.zeit), vorher[i++]);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Bad input

bool Valid(const Phase& p) {
  return p.datum.Day >= 1 && p.datum.Day <= 31 && p.datum.Month >= 1 && p.datum.Month <= 12 && p.zeit.Hour < 24 &&
         p.zeit.Min < 60 && p.zeit.Sec < 60;
}

TEST(NextMoonPhaseBadInput, AnyZoneYearAndTypeGivesADateAtOrAfterTheStart) {
  for (int32_t zone : {-1000, -12, 0, 1, 14, 1000, 1000000, INT32_MIN, INT32_MAX}) {
    for (int32_t jahr : {0, 1, 1582, 2010, 9999, 40000, 65534}) {
      for (int32_t typ : {-5, 0, 1, 2, 3, 4, 5, INT32_MAX}) {
        const DateRec von{1, 1, uint16_t(jahr)};
        const Phase p = Next(von, typ, zone);
        ASSERT_TRUE(Valid(p)) << zone << " " << jahr << " " << typ << " " << Text(p.datum, p.zeit);
        if (jahr == 0) {
          // The calendar has no year 0: every event found there is written as its first moment.
          EXPECT_EQ(Text(p.datum, p.zeit), "01.01.0001 00:00:00") << zone << " " << typ;
          continue;
        }
        // Within one lunation after the start (plus the drift of a zone beyond a day).
        const TimeRec mitternacht{0, 0, 0};
        const long double a = L_CALEND_CnvDateToJulianDate(&von, &mitternacht);
        const long double e = L_CALEND_CnvDateToJulianDate(&p.datum, &p.zeit);
        EXPECT_GE(e - a, 0.0L) << zone << " " << jahr << " " << typ;
        EXPECT_LT(e - a, 30.0L) << zone << " " << jahr << " " << typ;
      }
    }
  }
}

TEST(NextMoonPhaseBadInput, ResultsBeyondTheLastDateAreClamped) {
  // The events after 31.12.65535 would lie in the year 65536, which a date cannot hold.
  int beyond = 0;
  for (int32_t typ = NEW_MOON; typ <= LAST_QUARTER_MOON; ++typ) {
    const Phase p = Next({31, 12, 65535}, TimeRec{0, 0, 12}, typ, 1);
    ASSERT_TRUE(Valid(p));
    EXPECT_EQ(p.datum.Year, 65535);
    EXPECT_EQ(p.datum.Month, 12);
    EXPECT_EQ(p.datum.Day, 31);
    if (Text(p.datum, p.zeit) == "31.12.65535 23:59:59") ++beyond;
  }
  EXPECT_GE(beyond, 3);  // at most one of four types can fall on that half day
  const Phase fern = Next({31, 12, 65535}, TimeRec{0, 0, 0}, FULL_MOON, -1000);
  EXPECT_EQ(Text(fern.datum, fern.zeit), "31.12.65535 23:59:59");
}

TEST(NextMoonPhaseBadInput, MalformedDatesAndTimesStayDefined) {
  const DateRec daten[] = {{0, 0, 0}, {255, 255, 65535}, {31, 2, 2023}, {0, 13, 2024}, {255, 3, 2024}};
  const TimeRec zeiten[] = {{0, 0, 0}, {255, 255, 255}, {59, 59, 23}};
  for (const DateRec& d : daten)
    for (const TimeRec& t : zeiten)
      for (int32_t typ = 0; typ <= 5; ++typ) {
        const Phase p = Next(d, t, typ, 1);
        ASSERT_TRUE(Valid(p)) << int(d.Day) << "." << int(d.Month) << "." << d.Year << " type " << typ;
      }
}

TEST(NextMoonPhaseBadInput, InputUntouchedAndOutputMayAliasIt) {
  DateRec d{1, 1, 2024};
  TimeRec t{0, 0, 0};
  DateRec ed;
  TimeRec et;
  L_ASTROMOON_GetNextMoonPhase(&d, &t, &ed, &et, NEW_MOON, 1);
  EXPECT_EQ(Text(d, t), "01.01.2024 00:00:00");
  L_ASTROMOON_GetNextMoonPhase(&d, &t, &d, &t, NEW_MOON, 1);
  EXPECT_EQ(Text(d, t), Text(ed, et));
  L_ASTROMOON_GetNextMoonPhase(nullptr, &t, &d, &t, NEW_MOON, 1);  // nothing written, no crash
  EXPECT_EQ(Text(d, t), Text(ed, et));
}

TEST(MoonPhaseSearchBadInput, MomentsFarOutsideTheDatesAreLimited) {
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  const long double inf = std::numeric_limits<long double>::infinity();
  for (int32_t typ : {0, 1, 4}) {
    const long double low = L_ASTROMOON_GetMoonPhaseJulianDay(1721423.5L - 60000, typ);
    const long double high = L_ASTROMOON_GetMoonPhaseJulianDay(25657591.5L + 60000, typ);
    EXPECT_TRUE(BitEqual(L_ASTROMOON_GetMoonPhaseJulianDay(nan, typ), low));
    EXPECT_TRUE(BitEqual(L_ASTROMOON_GetMoonPhaseJulianDay(-inf, typ), low));
    EXPECT_TRUE(BitEqual(L_ASTROMOON_GetMoonPhaseJulianDay(-1e30L, typ), low));
    EXPECT_TRUE(BitEqual(L_ASTROMOON_GetMoonPhaseJulianDay(inf, typ), high));
    EXPECT_TRUE(BitEqual(L_ASTROMOON_GetMoonPhaseJulianDay(1e30L, typ), high));
    EXPECT_TRUE(std::isfinite(double(high)));
  }
}

}  // namespace
