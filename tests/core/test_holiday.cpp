// Holidays and Easter: the three Easter formulas and their majority, the holiday table, the
// search with its first-row-wins rule and region masks, and the names with season times.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "core/l_calend.h"
#include "core/l_calend_holiday.h"
#include "core/l_calend_season.h"
#include "core/l_str.h"

namespace {

std::string Show(const DateRec& D) {
  char Buf[24];
  std::snprintf(Buf, sizeof Buf, "%u.%u.%u", D.Day, D.Month, D.Year);
  return Buf;
}

void ClearSeasonCache() {
  L_CALEND_ResetSeasonCache();
  L_CALEND_ResetHolidayCache();
}

class HolidayTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearSeasonCache(); }
  void TearDown() override { ClearSeasonCache(); }
};

DateRec Easter(uint16_t Year, int32_t FormelNr) {
  DateRec D{9, 9, Year};
  L_CALEND_GetEasterDay(&D, FormelNr);
  return D;
}

// --- independent Gregorian arithmetic for the checks below ---

// Days since 1 March of year 0 in the proleptic Gregorian calendar (Hinnant's days_from_civil).
int64_t GregorianDays(int32_t y, int32_t m, int32_t d) {
  y -= m <= 2;
  const int64_t era = y / 400;                                           // y >= 0 here
  const int64_t yoe = y - era * 400;                                     // [0, 399]
  const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;   // [0, 365]
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;             // [0, 146096]
  return era * 146097 + doe;
}
int32_t GregorianWeekday(int32_t y, int32_t m, int32_t d) {  // 1 Monday ... 7 Sunday
  return static_cast<int32_t>((GregorianDays(y, m, d) + 2) % 7) + 1;
}

// Julian Day Number of a civil date: Julian calendar up to 4 October 1582, Gregorian from
// 15 October 1582 (the standard integer formulas); 2299160 is 4 October 1582.
int64_t Jdn(int32_t y, int32_t m, int32_t d) {
  const int64_t a = (14 - m) / 12, yy = y + 4800 - a, mm = m + 12 * a - 3;
  const int64_t Days = d + (153 * mm + 2) / 5 + 365 * yy + yy / 4;
  const bool Julian = y * 10000 + m * 100 + d <= 15821004;
  return Julian ? Days - 32083 : Days - yy / 100 + yy / 400 - 32045;
}
int32_t JdnWeekday(int64_t Jdn) { return static_cast<int32_t>(Jdn % 7) + 1; }  // 1 Monday ... 7 Sunday

// Easter Sunday by the anonymous Gregorian algorithm (Meeus, Astronomical Algorithms, ch. 8).
DateRec MeeusEaster(int32_t Y) {
  const int32_t a = Y % 19, b = Y / 100, c = Y % 100, d = b / 4, e = b % 4, f = (b + 8) / 25;
  const int32_t g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30, i = c / 4, k = c % 4;
  const int32_t l = (32 + 2 * e + 2 * i - h - k) % 7, m = (a + 11 * h + 22 * l) / 451;
  return {static_cast<uint8_t>((h + l - 7 * m + 114) % 31 + 1), static_cast<uint8_t>((h + l - 7 * m + 114) / 31),
          static_cast<uint16_t>(Y)};
}

// --- Easter ---

TEST_F(HolidayTest, EasterSunday) {
  const struct {
    uint16_t Year;
    int32_t FormelNr;
    uint8_t Day, Month;
  } Rows[] = {
      {2024, 0, 31, 3},  {2025, 0, 20, 4},  {2019, 0, 21, 4},  {2038, 0, 25, 4},  {2285, 0, 22, 3},
      {1981, 0, 19, 4},  {1954, 0, 18, 4},  {2049, 0, 18, 4},  {2024, 1, 31, 3},
      // 1583: formula 1 is off, 2 and 3 agree.
      {1583, 1, 13, 4},  {1583, 2, 10, 4},  {1583, 3, 10, 4},  {1583, 0, 10, 4},
      // 2106: all three differ, the majority falls back to formula 2.
      {2106, 1, 24, 4},  {2106, 2, 18, 4},  {2106, 3, 25, 4},  {2106, 0, 18, 4},
      // Any other formula number: 1 January.
      {2025, 4, 1, 1},   {2025, -1, 1, 1},  {2025, INT_MIN, 1, 1},
  };
  for (const auto& Row : Rows) {
    const DateRec D = Easter(Row.Year, Row.FormelNr);
    EXPECT_EQ(Show(D), Show({Row.Day, Row.Month, Row.Year})) << "formula " << Row.FormelNr;
  }
}

TEST_F(HolidayTest, MajorityIsGregorianEasterForYears1To9999) {
  for (int32_t Year = 1; Year <= 9999; ++Year) {
    ASSERT_EQ(Show(Easter(static_cast<uint16_t>(Year), 0)), Show(MeeusEaster(Year)));
  }
}

TEST_F(HolidayTest, EveryFormulaGivesADateForEveryYear) {
  for (int32_t Year = 0; Year <= 65535; ++Year) {
    for (int32_t FormelNr = 0; FormelNr <= 3; ++FormelNr) {
      const DateRec D = Easter(static_cast<uint16_t>(Year), FormelNr);
      ASSERT_EQ(D.Year, Year);
      ASSERT_TRUE((D.Month == 3 && D.Day >= 22 && D.Day <= 31) || (D.Month == 4 && D.Day >= 1 && D.Day <= 26))
          << Year << " formula " << FormelNr << ": " << Show(D);
    }
  }
}

// --- the table ---

struct RowIn2025 {
  int32_t Nr;
  DateRec Day;  // where the row falls in 2025 (zone 1 for the season begins)
};

const RowIn2025 Rows2025[] = {
    {1, {1, 1, 2025}},
    {2, {6, 1, 2025}},
    {3, {18, 4, 2025}},
    {4, {21, 4, 2025}},
    {5, {1, 5, 2025}},
    {6, {29, 5, 2025}},
    {7, {9, 6, 2025}},
    {8, {19, 6, 2025}},
    {9, {15, 8, 2025}},
    {10, {3, 10, 2025}},
    {11, {31, 10, 2025}},
    {12, {1, 11, 2025}},
    {13, {19, 11, 2025}},
    {14, {25, 12, 2025}},
    {15, {26, 12, 2025}},
    {16, {11, 11, 2025}},
    {17, {16, 11, 2025}},
    {18, {23, 11, 2025}},
    {19, {30, 11, 2025}},
    {20, {7, 12, 2025}},
    {21, {14, 12, 2025}},
    {22, {21, 12, 2025}},
    {23, {6, 12, 2025}},
    {24, {8, 12, 2025}},
    {25, {21, 12, 2025}},  // same day as 4. Advent, which comes first
    {26, {24, 12, 2025}},
    {27, {31, 12, 2025}},
    {28, {2, 1, 2025}},
    {29, {2, 2, 2025}},
    {30, {14, 2, 2025}},
    {31, {27, 2, 2025}},
    {32, {2, 3, 2025}},
    {33, {3, 3, 2025}},
    {34, {4, 3, 2025}},
    {35, {5, 3, 2025}},
    {36, {8, 3, 2025}},
    {37, {19, 3, 2025}},
    {38, {20, 3, 2025}},
    {39, {6, 4, 2025}},
    {40, {13, 4, 2025}},
    {41, {17, 4, 2025}},
    {42, {19, 4, 2025}},
    {43, {20, 4, 2025}},
    {44, {27, 4, 2025}},
    {45, {5, 5, 2025}},
    {46, {11, 5, 2025}},
    {47, {8, 6, 2025}},
    {48, {15, 6, 2025}},
    {49, {5, 6, 2025}},
    {50, {21, 6, 2025}},
    {51, {24, 6, 2025}},
    {52, {27, 6, 2025}},
    {53, {29, 6, 2025}},
    {54, {8, 9, 2025}},
    {55, {20, 9, 2025}},
    {56, {22, 9, 2025}},
    {57, {4, 10, 2025}},
    {58, {16, 10, 2025}},
    {59, {5, 10, 2025}},
    {60, {19, 10, 2025}},
    {61, {30, 3, 2025}},
    {62, {26, 10, 2025}},
    {63, {2, 11, 2025}},
    {64, {8, 5, 2025}},
};

TEST_F(HolidayTest, TableRowsFallOnTheirDays) {
  ASSERT_EQ(ANZ_FEIERTAGE, 64);
  ASSERT_EQ(std::size(Rows2025), 64u);
  std::vector<std::u16string> Names;
  for (const RowIn2025& Row : Rows2025) {
    // Each row has a name of its own that fits the sheet's column.
    const std::u16string Name = L_CALEND_GetFeiertagName(Row.Nr);
    EXPECT_FALSE(Name.empty()) << Row.Nr;
    EXPECT_LE(Name.size(), 31u) << Row.Nr;
    for (const std::u16string& Other : Names) EXPECT_NE(Name, Other) << Row.Nr;
    Names.push_back(Name);
    // Searched with all regions the row is found on its day, unless an earlier row shares it.
    int32_t Expected = Row.Nr;
    for (const RowIn2025& Earlier : Rows2025) {
      if (Earlier.Nr < Expected && Show(Earlier.Day) == Show(Row.Day)) {
        Expected = Earlier.Nr;
      }
    }
    EXPECT_EQ(L_CALEND_GetFeiertag(&Row.Day, 0, 1), Expected) << Row.Nr;
  }
  EXPECT_EQ(L_CALEND_GetFeiertag(&Rows2025[0].Day, UEBERALL, 1), 1);
  EXPECT_EQ(Holiday[0].Name, std::u16string());
}

TEST_F(HolidayTest, LegalHolidaysOfEachRegionIn2025) {
  // Every day of 2025 in every region against the holiday laws of the Länder as they stood
  // in 2025 (Reformation Day in the north since 2018, Women's Day in Berlin and
  // Mecklenburg-Vorpommern, Children's Day in Thuringia, 8 May 2025 once in Berlin; the
  // catholic parts of Bavaria and Thuringia with Assumption and Corpus Christi).
  const std::vector<std::pair<int, int>> Bund = {{1, 1}, {18, 4}, {21, 4}, {1, 5}, {29, 5}, {9, 6}, {3, 10}, {25, 12}, {26, 12}};
  const std::pair<int, int> DreiKoenige{6, 1}, Frauentag{8, 3}, Befreiung{8, 5}, Fronleichnam{19, 6},
      MariaeHimmelfahrt{15, 8}, Kindertag{20, 9}, Reformation{31, 10}, Allerheiligen{1, 11}, BussUndBettag{19, 11};
  const struct {
    int32_t Region;
    std::vector<std::pair<int, int>> Dazu;
  } Laender[] = {
      {BW, {DreiKoenige, Fronleichnam, Allerheiligen}},
      {BY, {DreiKoenige, Fronleichnam, Allerheiligen}},
      {BY_K, {DreiKoenige, Fronleichnam, MariaeHimmelfahrt, Allerheiligen}},
      {BE, {Frauentag, Befreiung}},
      {BB, {Reformation}},
      {HB, {Reformation}},
      {HH, {Reformation}},
      {HE, {Fronleichnam}},
      {MV, {Frauentag, Reformation}},
      {NI, {Reformation}},
      {NW, {Fronleichnam, Allerheiligen}},
      {RP, {Fronleichnam, Allerheiligen}},
      {SL, {Fronleichnam, MariaeHimmelfahrt, Allerheiligen}},
      {SN, {Reformation, BussUndBettag}},
      {ST, {DreiKoenige, Reformation}},
      {SH, {Reformation}},
      {TH, {Kindertag, Reformation}},
      {TH_K, {Fronleichnam, Kindertag, Reformation}},
  };
  constexpr int TAGE_2025[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int32_t Alle = 0;
  for (const auto& Land : Laender) {
    Alle |= Land.Region;
    std::vector<std::pair<int, int>> Frei = Bund;
    Frei.insert(Frei.end(), Land.Dazu.begin(), Land.Dazu.end());
    for (int Monat = 1; Monat <= 12; ++Monat) {
      for (int Tag = 1; Tag <= TAGE_2025[Monat - 1]; ++Tag) {
        const DateRec D{static_cast<uint8_t>(Tag), static_cast<uint8_t>(Monat), 2025};
        const bool Gesetzlich = std::find(Frei.begin(), Frei.end(), std::pair<int, int>{Tag, Monat}) != Frei.end();
        EXPECT_EQ(L_CALEND_GetFeiertag(&D, Land.Region, 1) != 0, Gesetzlich)
            << "region " << Land.Region << " on " << Show(D);
      }
    }
  }
  EXPECT_EQ(Alle, UEBERALL);
}

TEST_F(HolidayTest, SearchCases) {
  const struct {
    const char* Name;
    DateRec Day;
    int32_t Bundesland, Expected;
  } Rows[] = {
      {"Einheit in Bayern", {3, 10, 2025}, BY, 10},
      {"Einheit anywhere", {3, 10, 2025}, 0, 10},
      {"Drei Könige not in Berlin", {6, 1, 2025}, BE, 0},
      {"Drei Könige in BW", {6, 1, 2025}, BW, 2},
      {"Drei Könige anywhere", {6, 1, 2025}, 0, 2},
      {"Valentinstag no legal holiday", {14, 2, 2025}, BY, 0},
      {"Valentinstag named", {14, 2, 2025}, 0, 30},
      {"Easter Sunday over summer time", {31, 3, 2024}, 0, 43},
      {"summer time alone", {31, 3, 2024}, BY, 0},
      {"Maifeiertag over Himmelfahrt", {1, 5, 2008}, 0, 5},
      {"Maifeiertag over Himmelfahrt, BY", {1, 5, 2008}, BY, 5},
      {"4. Advent over Heilig Abend", {24, 12, 2023}, 0, 22},
      {"Heilig Abend on a weekday", {24, 12, 2024}, 0, 26},
      {"Erntedank behind Einheit", {3, 10, 2021}, 0, 10},
      {"Sommerzeit Ende behind Reformationstag", {31, 10, 2021}, 0, 11},
      {"Buß- und Bettag in Saxony", {19, 11, 2025}, SN, 13},
      {"Buß- und Bettag not in Bavaria", {19, 11, 2025}, BY, 0},
      {"first Advent 2023", {3, 12, 2023}, 0, 19},
      {"first Advent 2022", {27, 11, 2022}, 0, 19},
      {"a plain day", {12, 3, 2025}, 0, 0},
      {"region bit beyond the 18", {25, 12, 2025}, 1 << 20, 0},
      {"all bits set", {6, 1, 2025}, -1, 2},
      {"year 0", {1, 1, 0}, 0, 1},
      {"year 65535", {26, 12, 65535}, HH, 15},
      {"invalid day", {0, 1, 2025}, 0, 0},
      {"invalid month", {1, 13, 2025}, 0, 0},
  };
  for (const auto& Row : Rows) {
    EXPECT_EQ(L_CALEND_GetFeiertag(&Row.Day, Row.Bundesland, 1), Row.Expected) << Row.Name;
  }
}

TEST_F(HolidayTest, Names) {
  EXPECT_EQ(L_CALEND_GetFeiertagName(14), u"1. Weihnachtstag");
  EXPECT_EQ(L_CALEND_GetFeiertagName(64), u"Tag der Befreiung");
  for (const int32_t Nr : {0, 65, -1, INT_MIN, INT_MAX}) {
    EXPECT_EQ(L_CALEND_GetFeiertagName(Nr), u"") << Nr;
  }
  const DateRec Spring{20, 3, 2025};
  ASSERT_EQ(L_CALEND_GetFeiertag(&Spring, 0, 1), 38);
  EXPECT_EQ(L_CALEND_GetFeiertagName(38), u"Frühlingsanfang 9:52");
  const DateRec Summer{21, 6, 2025};
  ASSERT_EQ(L_CALEND_GetFeiertag(&Summer, 0, 1), 50);
  EXPECT_EQ(L_CALEND_GetFeiertagName(50), u"Sommeranfang 4:43");
  // The time is that of the begin on the day of the search, in the zone of that search.
  EXPECT_EQ(L_CALEND_GetFeiertag(&Spring, 0, 5), 38);
  EXPECT_EQ(L_CALEND_GetFeiertagName(38), u"Frühlingsanfang 13:52");
}

// A page writes the name after the search for its day; whatever is computed in between (another
// year and zone of the season, the season of a day, another search that finds nothing) must not
// change the minute behind the name.
TEST_F(HolidayTest, SeasonNamesKeepTheBeginOfTheDayFound) {
  const DateRec Spring{20, 3, 2025};
  ASSERT_EQ(L_CALEND_GetFeiertag(&Spring, 0, 1), 38);
  DateRec Datum{};
  TimeRec Zeit{};
  // Spring 2026 begins at 14:41 UT: 23:41 in zone 9.
  ASSERT_TRUE(L_CALEND_CalcSeasonBegin(2026, SPRING, 9, &Zeit, &Datum));
  ASSERT_EQ(L_CALEND_GetShortTimeString(&Zeit), u"23:41");
  EXPECT_EQ(L_CALEND_GetFeiertagName(38), u"Frühlingsanfang 9:52");

  const TimeRec Abend{0, 0, 22};
  const DateRec Maerz2030{20, 3, 2030};
  EXPECT_EQ(L_CALEND_GetSeason(&Abend, &Maerz2030, -3), SPRING);
  const DateRec Winter{21, 12, 2025};
  ASSERT_EQ(L_CALEND_GetFeiertag(&Winter, 0, 1), 22);  // 4. Advent comes first in the table
  EXPECT_EQ(L_CALEND_GetFeiertagName(38), u"Frühlingsanfang 9:52");

  // Every season row keeps its own begin.
  const DateRec D22{22, 12, 2025};
  ASSERT_EQ(L_CALEND_GetFeiertag(&D22, 0, 9), 25);
  EXPECT_EQ(L_CALEND_GetFeiertagName(25), u"Winteranfang 0:02");
  EXPECT_EQ(L_CALEND_GetFeiertagName(38), u"Frühlingsanfang 9:52");

  // Before any search has found a row its name carries the last begin computed for the season.
  ClearSeasonCache();
  ASSERT_TRUE(L_CALEND_CalcSeasonBegin(2026, SPRING, 9, &Zeit, &Datum));
  EXPECT_EQ(L_CALEND_GetFeiertagName(38), u"Frühlingsanfang 23:41");
}

TEST_F(HolidayTest, SeasonRowsFollowTheZoneFromCallToCall) {
  // Spring 2025 begins at 08:52 UT on 20 March, winter at 15:02 UT on 21 December. The zone
  // changes from call to call, as when the user picks another zone between two drawings.
  const DateRec M19{19, 3, 2025}, M20{20, 3, 2025}, D21{21, 12, 2025}, D22{22, 12, 2025};
  const struct {
    const char* Name;
    const DateRec* Day;
    int32_t Zone;
    int32_t Expected;
    const char16_t* Zeit;  // the time behind the name of Expected
  } Calls[] = {
      {"spring in zone 1", &M20, 1, 38, u"Frühlingsanfang 9:52"},
      {"no spring on 20 March in zone -11", &M20, -11, 0, nullptr},
      // 19 March is St. Josef, which comes first in the table.
      {"St. Josef before the spring row in zone -11", &M19, -11, 37, nullptr},
      {"spring in zone 12", &M20, 12, 38, u"Frühlingsanfang 20:52"},
      {"spring in zone 1 again", &M20, 1, 38, u"Frühlingsanfang 9:52"},
      {"no winter on 22 December in zone 1", &D22, 1, 0, nullptr},
      {"winter on 22 December in zone 9", &D22, 9, 25, u"Winteranfang 0:02"},
      {"winter on 22 December in zone 12", &D22, 12, 25, u"Winteranfang 3:02"},
      {"4. Advent before winter on 21 December in zone 1", &D21, 1, 22, nullptr},
      {"no winter on 22 December in zone 1 again", &D22, 1, 0, nullptr},
  };
  for (const auto& Call : Calls) {
    SCOPED_TRACE(Call.Name);
    EXPECT_EQ(L_CALEND_GetFeiertag(Call.Day, 0, Call.Zone), Call.Expected);
    if (Call.Zeit != nullptr) {
      EXPECT_EQ(L_CALEND_GetFeiertagName(Call.Expected), Call.Zeit);
    }
  }
}

// --- legal holidays as the law stands in each year ---

TEST_F(HolidayTest, LegalHolidaysFollowTheLawOfTheYear) {
  struct Case {
    const char* Name;
    int32_t Region;
    DateRec Day;
    int32_t Expected;  // the row found for the region, 0 when the day is no legal holiday there
  };
  const int32_t Years[] = {2016, 2017, 2018, 2019, 2022, 2023, 2025};
  std::vector<Case> Cases;
  for (const int32_t Y : Years) {
    const uint16_t Jahr = static_cast<uint16_t>(Y);
    // Reformationstag: everywhere in 2017 only; in the four northern states from 2018 on.
    for (const int32_t Region : {NI, HB, HH, SH}) {
      Cases.push_back({"Reformationstag in the north", Region, {31, 10, Jahr}, Y >= 2017 ? 11 : 0});
    }
    for (const int32_t Region : {BW, BY, BY_K, BE, HE, NW, RP, SL}) {
      Cases.push_back({"Reformationstag in the south and Berlin", Region, {31, 10, Jahr}, Y == 2017 ? 11 : 0});
    }
    for (const int32_t Region : {BB, MV, SN, ST, TH, TH_K}) {
      Cases.push_back({"Reformationstag in the east", Region, {31, 10, Jahr}, 11});
    }
    // Weltkindertag: Thüringen from 2019 on.
    for (const int32_t Region : {TH, TH_K}) {
      Cases.push_back({"Weltkindertag in Thüringen", Region, {20, 9, Jahr}, Y >= 2019 ? 55 : 0});
    }
    Cases.push_back({"Weltkindertag in Sachsen", SN, {20, 9, Jahr}, 0});
    // Weltfrauentag: Berlin from 2019 on, Mecklenburg-Vorpommern from 2023 on.
    Cases.push_back({"Weltfrauentag in Berlin", BE, {8, 3, Jahr}, Y >= 2019 ? 36 : 0});
    Cases.push_back({"Weltfrauentag in Mecklenburg-Vorpommern", MV, {8, 3, Jahr}, Y >= 2023 ? 36 : 0});
    Cases.push_back({"Weltfrauentag in Brandenburg", BB, {8, 3, Jahr}, 0});
    Cases.push_back({"Weltfrauentag named", 0, {8, 3, Jahr}, 36});
    // Tag der Befreiung: Berlin in 2020 and 2025 only, and named only then.
    Cases.push_back({"8 May in Berlin", BE, {8, 5, Jahr}, Y == 2025 ? 64 : 0});
    Cases.push_back({"8 May in Hamburg", HH, {8, 5, Jahr}, 0});
  }
  Cases.push_back({"Tag der Befreiung 2020 in Berlin", BE, {8, 5, 2020}, 64});
  Cases.push_back({"Tag der Befreiung 2020 named", 0, {8, 5, 2020}, 64});
  Cases.push_back({"Tag der Befreiung 2025 named", 0, {8, 5, 2025}, 64});
  Cases.push_back({"8 May 2021 not named", 0, {8, 5, 2021}, 0});
  Cases.push_back({"8 May 2022 is Muttertag", 0, {8, 5, 2022}, 46});
  Cases.push_back({"8 May 2030 not named", 0, {8, 5, 2030}, 0});
  Cases.push_back({"8 May 2030 in Berlin", BE, {8, 5, 2030}, 0});
  // A year asked between two others must not keep their state.
  Cases.push_back({"Reformationstag 2017 in Bayern again", BY, {31, 10, 2017}, 11});
  Cases.push_back({"Reformationstag 2016 in Niedersachsen again", NI, {31, 10, 2016}, 0});
  for (const Case& c : Cases) {
    EXPECT_EQ(L_CALEND_GetFeiertag(&c.Day, c.Region, 1), c.Expected)
        << c.Name << " " << Show(c.Day) << " region " << c.Region;
    if (c.Expected != 0 && c.Region != 0) {
      EXPECT_NE(L_CALEND_GetGesetzlich(c.Expected, c.Day.Year) & c.Region, 0) << c.Name << " " << Show(c.Day);
    }
  }
  for (const int32_t Nr : {0, 65, -1, INT_MIN}) {
    EXPECT_EQ(L_CALEND_GetGesetzlich(Nr, 2025), NIRGENDS) << Nr;
  }
}

// The flight diary asks for Bayern and Bayern (katholisch) in zone 1. Its legal holidays are
// those of 2017's law in every year, and Reformationstag once, on 31 October 2017.
TEST_F(HolidayTest, BavarianHolidaysOf2016To2026) {
  for (int32_t Y = 2016; Y <= 2026; ++Y) {
    const DateRec E = MeeusEaster(Y);
    const int64_t Easter = GregorianDays(Y, E.Month, E.Day);
    // Row, day; in table order, so the first one that falls on a day is the one expected.
    std::vector<std::pair<int32_t, int64_t>> Legal = {
        {1, GregorianDays(Y, 1, 1)},   {2, GregorianDays(Y, 1, 6)},    {3, Easter - 2},
        {4, Easter + 1},               {5, GregorianDays(Y, 5, 1)},    {6, Easter + 39},
        {7, Easter + 50},              {8, Easter + 60},               {9, GregorianDays(Y, 8, 15)},
        {10, GregorianDays(Y, 10, 3)}, {11, GregorianDays(Y, 10, 31)}, {12, GregorianDays(Y, 11, 1)},
        {14, GregorianDays(Y, 12, 25)}, {15, GregorianDays(Y, 12, 26)},
    };
    for (uint8_t M = 1; M <= 12; ++M) {
      const DateRec First{1, M, static_cast<uint16_t>(Y)};
      for (uint8_t d = 1; d <= L_CALEND_GetLengthOfMonth(&First); ++d) {
        const DateRec D{d, M, static_cast<uint16_t>(Y)};
        for (const int32_t Region : {BY, BY_K}) {
          int32_t Expected = 0;
          for (const auto& [Nr, Day] : Legal) {
            const bool InRegion = (Nr != 9 || Region == BY_K) && (Nr != 11 || Y == 2017);
            if (Expected == 0 && InRegion && Day == GregorianDays(Y, M, d)) Expected = Nr;
          }
          ASSERT_EQ(L_CALEND_GetFeiertag(&D, Region, 1), Expected) << Show(D) << " region " << Region;
        }
      }
    }
  }
}

// --- the years around the reform ---

// Every row found by stepping to a weekday falls on that weekday in 1580-1584, the ten days
// dropped in October 1582 included; every day gets the row that an independent model of the
// whole table gives, counted in Julian Day Numbers.
TEST_F(HolidayTest, WeekdayRowsAroundTheReform) {
  for (int32_t Y = 1580; Y <= 1584; ++Y) {
    const uint16_t Jahr = static_cast<uint16_t>(Y);
    // The days of the year as they passed, with their Julian Day Numbers.
    std::vector<std::pair<DateRec, int64_t>> Days;
    for (uint8_t M = 1; M <= 12; ++M) {
      const DateRec First{1, M, Jahr};
      for (uint8_t d = 1; d <= L_CALEND_GetLengthOfMonth(&First); ++d) {
        if (Y == 1582 && M == 10 && d >= 5 && d <= 14) continue;
        Days.push_back({{d, M, Jahr}, Jdn(Y, M, d)});
      }
    }
    auto SundayAtOrBefore = [](int64_t j) { return j - JdnWeekday(j) % 7; };
    auto SundayAtOrAfter = [](int64_t j) { return j + (7 - JdnWeekday(j)) % 7; };
    const int64_t Advent = SundayAtOrBefore(Jdn(Y, 12, 24)) - 21;
    const DateRec E = MeeusEaster(Y);
    const int64_t Easter = Jdn(Y, E.Month, E.Day);  // the Gregorian computus, as a civil date

    int64_t RowDay[ANZ_FEIERTAGE + 1];
    for (int32_t Nr = 1; Nr <= ANZ_FEIERTAGE; ++Nr) {
      const HolidayTyp& H = Holiday[Nr];
      switch (H.HolidayRelationMode) {
        case HOLIDAY_RELATION_FIX:
          RowDay[Nr] = Jdn(Y, H.Tag % 100, H.Tag / 100);
          break;
        case HOLIDAY_RELATION_EASTER:
          RowDay[Nr] = Easter + H.Tag;
          break;
        case HOLIDAY_RELATION_ADVENT:
          RowDay[Nr] = Advent + H.Tag;
          EXPECT_EQ(JdnWeekday(RowDay[Nr]), Nr == 13 ? 3 : 7) << Y << " row " << Nr;
          break;
        case HOLIDAY_RELATION_DS_ON:
          RowDay[Nr] = SundayAtOrBefore(Jdn(Y, 3, 31));
          break;
        case HOLIDAY_RELATION_DS_OFF:
          RowDay[Nr] = SundayAtOrBefore(Jdn(Y, 10, 31));
          break;
        case HOLIDAY_RELATION_ERNTE:
          RowDay[Nr] = SundayAtOrAfter(Jdn(Y, 10, 1));
          break;
        case HOLIDAY_RELATION_EINMALIG:
          RowDay[Nr] = -1;
          break;
        default: {
          DateRec B;
          TimeRec T;
          ASSERT_TRUE(L_CALEND_CalcSeasonBegin(Y, H.HolidayRelationMode - HOLIDAY_RELATION_SPRING, 1, &T, &B));
          RowDay[Nr] = Jdn(B.Year, B.Month, B.Day);
        }
      }
    }
    int32_t Found[ANZ_FEIERTAGE + 1] = {};
    for (const auto& [D, J] : Days) {
      int32_t Expected = 0;
      for (int32_t Nr = 1; Nr <= ANZ_FEIERTAGE && Expected == 0; ++Nr) {
        if (RowDay[Nr] == J) Expected = Nr;
      }
      const int32_t Got = L_CALEND_GetFeiertag(&D, 0, 1);
      ASSERT_EQ(Got, Expected) << Show(D);
      ++Found[Got];
    }
    // Each weekday row has its day in the year (unless an earlier row shares it).
    for (const int32_t Nr : {13, 17, 18, 19, 20, 21, 22, 46, 59, 60, 61, 62}) {
      EXPECT_LE(Found[Nr], 1) << Y << " row " << Nr;
    }
  }
  // The first Sunday of October 1582 is 17 October, after Thursday 4 October and the dropped
  // days; Kirchweihfest (the first Advent Sunday less six weeks) falls on it as well.
  const DateRec Erntedank1582{17, 10, 1582};
  EXPECT_EQ(L_CALEND_GetFeiertag(&Erntedank1582, 0, 1), 59);
  const DateRec Muttertag1582{29, 4, 1582};  // 203 days before the first Advent Sunday, 28 November
  EXPECT_EQ(L_CALEND_GetFeiertag(&Muttertag1582, 0, 1), 46);
  EXPECT_EQ(L_CALEND_GetDayOfWeek(&Muttertag1582), SONNTAG);
}

// --- the search against independent models ---

// The regions in which row Nr is a legal holiday in year Y by the state laws, and whether the row
// has a day in Y at all; written out here apart from the table of changes.
int32_t LegalByLaw(int32_t Nr, int32_t Y) {
  int32_t Regions = Holiday[Nr].gesetzlich;  // the law of 2017
  switch (Nr) {
    case 11:  // Reformationstag: everywhere in 2017, in the north from 2018
      if (Y == 2017) Regions = UEBERALL;
      if (Y >= 2018) Regions |= HB | HH | NI | SH;
      break;
    case 36:  // Weltfrauentag: Berlin from 2019, Mecklenburg-Vorpommern from 2023
      if (Y >= 2019) Regions |= BE;
      if (Y >= 2023) Regions |= MV;
      break;
    case 55:  // Weltkindertag: Thüringen from 2019
      if (Y >= 2019) Regions |= TH | TH_K;
      break;
    case 64:  // Tag der Befreiung: Berlin in 2020 and 2025 only
      Regions = Y == 2020 || Y == 2025 ? BE : NIRGENDS;
      break;
    default:
      break;
  }
  return Regions;
}
bool RowInYear(int32_t Nr, int32_t Y) { return Nr != 64 || Y == 2020 || Y == 2025; }
bool Qualifies(int32_t Nr, int32_t Y, int32_t Region) {
  return RowInYear(Nr, Y) && (Region == 0 || (LegalByLaw(Nr, Y) & Region) != 0);
}

// Where row Nr falls in the Gregorian year Y, as a day count; rules by their windows.
int64_t ExpectedDay(int32_t Nr, int32_t Y, int32_t Zone) {
  const HolidayTyp& H = Holiday[Nr];
  auto SundayIn = [Y](int32_t Month, int32_t FirstDay) {
    for (int32_t d = FirstDay;; ++d) {
      if (GregorianWeekday(Y, Month, d) == 7) return GregorianDays(Y, Month, d);
    }
  };
  switch (H.HolidayRelationMode) {
    case HOLIDAY_RELATION_FIX:
      return GregorianDays(Y, H.Tag % 100, H.Tag / 100);
    case HOLIDAY_RELATION_EASTER: {
      const DateRec E = MeeusEaster(Y);
      return GregorianDays(Y, E.Month, E.Day) + H.Tag;
    }
    case HOLIDAY_RELATION_ADVENT:  // the Sunday from 27 November to 3 December
      return SundayIn(11, 27) + H.Tag;
    case HOLIDAY_RELATION_DS_ON:
      return SundayIn(3, 25) + H.Tag;
    case HOLIDAY_RELATION_DS_OFF:
      return SundayIn(10, 25) + H.Tag;
    case HOLIDAY_RELATION_ERNTE:
      return SundayIn(10, 1) + H.Tag;
    case HOLIDAY_RELATION_EINMALIG:
      return RowInYear(Nr, Y) ? GregorianDays(Y, H.Tag % 100, H.Tag / 100) : -1;
    default: {
      DateRec D;
      TimeRec T;
      EXPECT_TRUE(L_CALEND_CalcSeasonBegin(Y, H.HolidayRelationMode - HOLIDAY_RELATION_SPRING, Zone, &T, &D));
      return GregorianDays(D.Year, D.Month, D.Day) + H.Tag;
    }
  }
}

TEST_F(HolidayTest, SearchMatchesRulesInEveryWeekdayPosition) {
  // Over these years 25 December, 31 March and 31 October fall on every weekday many times.
  const int32_t Regions[] = {0, BY, SN, BY_K | SL, NI, BE | TH, 1 << 20};
  int32_t WeekdaysSeen[8] = {};
  for (int32_t Y = 1583; Y <= 2700; Y += (Y < 2300 ? 1 : 7)) {
    ++WeekdaysSeen[GregorianWeekday(Y, 12, 25)];
    int64_t Day[ANZ_FEIERTAGE + 1];
    for (int32_t Nr = 1; Nr <= ANZ_FEIERTAGE; ++Nr) {
      Day[Nr] = ExpectedDay(Nr, Y, 1);
    }
    for (uint8_t M = 1; M <= 12; ++M) {
      const DateRec First{1, M, static_cast<uint16_t>(Y)};
      for (uint8_t d = 1; d <= L_CALEND_GetLengthOfMonth(&First); ++d) {
        const DateRec D{d, M, static_cast<uint16_t>(Y)};
        const int64_t Today = GregorianDays(Y, M, d);
        for (const int32_t Region : Regions) {
          int32_t Expected = 0;
          for (int32_t Nr = 1; Nr <= ANZ_FEIERTAGE && Expected == 0; ++Nr) {
            if (Qualifies(Nr, Y, Region) && Day[Nr] == Today) {
              Expected = Nr;
            }
          }
          ASSERT_EQ(L_CALEND_GetFeiertag(&D, Region, 1), Expected) << Show(D) << " region " << Region;
        }
      }
    }
  }
  for (int32_t w = 1; w <= 7; ++w) {
    EXPECT_GT(WeekdaysSeen[w], 100) << w;
  }
}

// The days as they passed: 4 October 1582 is followed by 15 October.
void NextDay(DateRec& D) {
  if (D.Year == 1582 && D.Month == 10 && D.Day == 4) {
    D.Day = 15;
  } else if (D.Day >= L_CALEND_GetLengthOfMonth(&D)) {
    D.Day = 1;
    D.Month = static_cast<uint8_t>(D.Month % 12 + 1);
  } else {
    ++D.Day;
  }
}
void PreviousDay(DateRec& D) {
  if (D.Year == 1582 && D.Month == 10 && D.Day == 15) {
    D.Day = 4;
  } else if (D.Day == 1) {
    D.Month = static_cast<uint8_t>(D.Month == 1 ? 12 : D.Month - 1);
    D.Day = static_cast<uint8_t>(L_CALEND_GetLengthOfMonth(&D));
  } else {
    --D.Day;
  }
}

// Days that passed from Ref to D: the day difference, less the ten dropped days where the two
// lie on either side of them (a date of 5-14 October 1582 counts as Gregorian).
int32_t PassedDays(const DateRec& Ref, const DateRec& D) {
  auto AfterReform = [](const DateRec& X) {
    return X.Year == 1582 && X.Month * 100 + X.Day > 1004;
  };
  int32_t Days = L_CALEND_GetDayDifference(&Ref, &D);
  if (Ref.Year == D.Year && AfterReform(D) != AfterReform(Ref)) Days += AfterReform(D) ? -10 : 10;
  return Days;
}

// The search step by step: reference days by stepping day by day, matches by the days passed.
int32_t StepByStepFeiertag(const DateRec* DatumPtr, int32_t Bundesland, int32_t ZeitZone) {
  const uint16_t Y = DatumPtr->Year;
  for (int32_t Nr = 1; Nr <= ANZ_FEIERTAGE; ++Nr) {
    const HolidayTyp& H = Holiday[Nr];
    if (!Qualifies(Nr, Y, Bundesland)) continue;
    DateRec Ref{1, 1, Y};
    switch (H.HolidayRelationMode) {
      case HOLIDAY_RELATION_FIX:
      case HOLIDAY_RELATION_EINMALIG:
        if (H.Tag / 100 == DatumPtr->Day && H.Tag % 100 == DatumPtr->Month) return Nr;
        continue;
      case HOLIDAY_RELATION_EASTER:
        L_CALEND_GetEasterDay(&Ref, 0);
        break;
      case HOLIDAY_RELATION_ADVENT:
        Ref = {24, 12, Y};
        while (L_CALEND_GetDayOfWeek(&Ref) != 7) PreviousDay(Ref);
        for (int32_t i = 0; i < 21; ++i) PreviousDay(Ref);
        break;
      case HOLIDAY_RELATION_DS_ON:
      case HOLIDAY_RELATION_DS_OFF:
        Ref = {31, static_cast<uint8_t>(H.HolidayRelationMode == HOLIDAY_RELATION_DS_ON ? 3 : 10), Y};
        while (L_CALEND_GetDayOfWeek(&Ref) != 7) PreviousDay(Ref);
        break;
      case HOLIDAY_RELATION_ERNTE:
        Ref = {1, 10, Y};
        while (L_CALEND_GetDayOfWeek(&Ref) != 7) NextDay(Ref);
        break;
      default: {
        TimeRec T;
        if (!L_CALEND_CalcSeasonBegin(Y, H.HolidayRelationMode - HOLIDAY_RELATION_SPRING, ZeitZone, &T, &Ref)) continue;
        if (L_CALEND_GetDayDifference(&Ref, DatumPtr) == H.Tag) return Nr;
        continue;
      }
    }
    if (PassedDays(Ref, *DatumPtr) == H.Tag) return Nr;
  }
  return 0;
}

std::string CacheState() {
  std::string S;
  for (int32_t s = 0; s < 4; ++s) {
    S += std::to_string(L_CALEND_SeasonYear[s]) + " " + Show(L_CALEND_SeasonDate[s]) + " " +
         Utf16ToUtf8(L_CALEND_GetTimeString(&L_CALEND_SeasonTime[s])) + ";";
  }
  return S;
}

TEST_F(HolidayTest, SearchMatchesStepByStepAtTheEdgesOfTheCalendar) {
  // Years around the ends of the date range and the reform, invalid dates, absurd zones; the
  // year changes on every call, and the season cache must end up in the same state.
  std::vector<uint16_t> Years;
  for (int32_t Y = 0; Y <= 12; ++Y) Years.push_back(static_cast<uint16_t>(Y));
  for (int32_t Y = 1575; Y <= 1590; ++Y) Years.push_back(static_cast<uint16_t>(Y));
  for (int32_t Y = 65525; Y <= 65535; ++Y) Years.push_back(static_cast<uint16_t>(Y));
  const uint8_t Months[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 255};
  const uint8_t Days[] = {0, 1, 2, 3, 5, 6, 8, 11, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                          25, 26, 27, 28, 29, 30, 31, 32, 255};
  for (const int32_t Zone : {1, -1000, 1000}) {
    for (const int32_t Region : {int32_t{0}, int32_t{SN}, int32_t{UEBERALL}}) {
      for (const uint8_t M : Months) {
        for (const uint8_t d : Days) {
          for (const uint16_t Y : Years) {
            const DateRec D{d, M, Y};
            ClearSeasonCache();
            const int32_t Got = L_CALEND_GetFeiertag(&D, Region, Zone);
            const std::string GotCache = CacheState();
            ClearSeasonCache();
            ASSERT_EQ(Got, StepByStepFeiertag(&D, Region, Zone)) << Show(D) << " region " << Region << " zone " << Zone;
            ASSERT_EQ(GotCache, CacheState()) << Show(D);
          }
        }
      }
    }
  }
}

}  // namespace
