#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/text_file.h"
#include "tests/settings/store_test_util.h"
#include "tool_test_util.h"
#include "tools/moon_tool.h"

namespace {

namespace fs = std::filesystem;

PhaseTyp P(int32_t Jahr, int32_t Monat, int32_t Tag, int32_t Stunde, int32_t Minute, std::u16string Marke = u"") {
  return {{static_cast<uint8_t>(Tag), static_cast<uint8_t>(Monat), static_cast<uint16_t>(Jahr)},
          {0, static_cast<uint8_t>(Minute), static_cast<uint8_t>(Stunde)},
          std::move(Marke)};
}

std::u16string Ersetze(std::u16string Text, const std::u16string& Alt, const std::u16string& Neu) {
  Text.replace(Text.find(Alt), Alt.size(), Neu);
  return Text;
}

double Tage(int32_t Minuten) { return Minuten / 1440.0; }

ZufallsQuelle Fest(double Wert) {
  return [Wert] { return Wert; };
}

std::vector<const MoonEventType*> Phasen() {
  std::vector<const MoonEventType*> Liste;
  for (const MoonEventType* p = MoonEventRootPtr; p != nullptr; p = p->next) Liste.push_back(p);
  return Liste;
}

std::vector<const NewMoonType*> Neumonde() {
  std::vector<const NewMoonType*> Liste;
  for (const NewMoonType* p = NewMoonNextRootPtr; p != nullptr; p = p->next) Liste.push_back(p);
  return Liste;
}

class MoonReadTest : public ::testing::Test {
 protected:
  void SetUp() override { MoonTool::Clear(); }
  void TearDown() override { MoonTool::Clear(); }
};

TEST_F(MoonReadTest, ParseDateAndTime) {
  struct Row {
    const char16_t* Feld;
    int32_t Jahr;
    bool Ok;
    DateRec Datum;
    TimeRec Zeit;
  };
  const Row Rows[] = {
      {u"Jan 15  07:11", 2010, true, {15, 1, 2010}, {0, 11, 7}},
      {u"  jAN 15  07:11  ", 2010, true, {15, 1, 2010}, {0, 11, 7}},
      {u"dec  5  23:05", 2024, true, {5, 12, 2024}, {0, 5, 23}},
      {u"Feb 29  00:00", 2024, true, {29, 2, 2024}, {0, 0, 0}},
      {u"Jan 15  7", 2010, true, {15, 1, 2010}, {0, 0, 7}},
      {u"Jan 15", 2010, true, {15, 1, 2010}, {0, 0, 0}},
      // Minute 60 is the next full hour, across the turn of a year too.
      {u"Feb 28  12:60", 2010, true, {28, 2, 2010}, {0, 0, 13}},
      {u"Dec 31  23:60", 2009, true, {1, 1, 2010}, {0, 0, 0}},
      {u"Jan 15  24:00", 2010, false, {}, {}},
      {u"Jan 15  -1:00", 2010, false, {}, {}},
      {u"Jan 15  07:61", 2010, false, {}, {}},
      {u"Jan  0  07:11", 2010, false, {}, {}},
      {u"Jan 32  07:11", 2010, false, {}, {}},
      {u"Feb 29  07:11", 2023, false, {}, {}},
      {u"Apr 31  07:11", 2023, false, {}, {}},
      {u"Jun 15  07:11", 0, false, {}, {}},
      {u"Jun 15  07:11", 10000, false, {}, {}},
      {u"Mai 15  07:11", 2010, false, {}, {}},
      {u"Ja", 2010, false, {}, {}},
      {u"", 2010, false, {}, {}},
  };
  for (const Row& R : Rows) {
    DateRec Datum = {9, 9, 1999};
    TimeRec Zeit = {9, 9, 9};
    EXPECT_EQ(MoonTool::ParseDateAndTime(R.Feld, R.Jahr, &Datum, &Zeit), R.Ok) << Utf16ToUtf8(R.Feld);
    const DateRec Datum1 = R.Ok ? R.Datum : DateRec{9, 9, 1999};
    const TimeRec Zeit1 = R.Ok ? R.Zeit : TimeRec{9, 9, 9};
    EXPECT_EQ(L_CALEND_GetDateString(&Datum) + L_CALEND_GetYearStr(&Datum),
              L_CALEND_GetDateString(&Datum1) + L_CALEND_GetYearStr(&Datum1))
        << Utf16ToUtf8(R.Feld);
    EXPECT_EQ(Zeit.Hour * 10000 + Zeit.Min * 100 + Zeit.Sec, Zeit1.Hour * 10000 + Zeit1.Min * 100 + Zeit1.Sec)
        << Utf16ToUtf8(R.Feld);
  }
}

// The calendar reform dropped 5-14 October 1582: no field falls on those days, and the minute
// after 4 October 23:59 is 15 October 00:00, one minute later by the Julian dates too (a day of
// the gap would be taken as Gregorian, ten days before the 4th).
TEST_F(MoonReadTest, TheDaysDroppedIn1582) {
  struct Row {
    const char16_t* Feld;
    bool Ok;
    uint8_t Tag;
  };
  const Row Rows[] = {{u"Oct  4  23:59", true, 4},  {u"Oct  4  23:60", true, 15}, {u"Oct  5  00:00", false, 0},
                      {u"Oct 10  12:00", false, 0}, {u"Oct 14  23:59", false, 0}, {u"Oct 15  00:00", true, 15}};
  for (const Row& R : Rows) {
    DateRec Datum = {9, 9, 1999};
    TimeRec Zeit = {9, 9, 9};
    EXPECT_EQ(MoonTool::ParseDateAndTime(R.Feld, 1582, &Datum, &Zeit), R.Ok) << Utf16ToUtf8(R.Feld);
    EXPECT_EQ(Datum.Day, R.Ok ? R.Tag : 9) << Utf16ToUtf8(R.Feld);
  }

  MoonTool::ReadMoonDataLines({u" 1582   Oct  4  23:59", u"        Oct  4  23:60", u"        Oct 10  12:00"}, Fest(0));
  const std::vector<const MoonEventType*> Liste = Phasen();
  ASSERT_EQ(Liste.size(), 2u);
  EXPECT_EQ(L_CALEND_GetDateString(&Liste[1]->Date), u"15.10.82");
  EXPECT_EQ(static_cast<double>(Liste[1]->JulianDate), 2299160.5);  // 15 October 1582, 00:00
  EXPECT_NEAR(static_cast<double>(Liste[0]->Lunation) * 1440, 1.0, 1e-6);
}

// A table in the layout of the published lists: header, a line before any year, a year line
// without a new moon, blank year fields, months in any case, an eclipse mark, an hour 24 and a
// line containing "Year".
std::vector<std::u16string> Beispiel() {
  const PhaseTyp N09 = P(2009, 12, 16, 12, 2), F09 = P(2009, 12, 24, 17, 36), U09 = P(2009, 12, 31, 19, 13, u"p");
  const PhaseTyp N1 = P(2010, 1, 15, 7, 11, u"A"), F1 = P(2010, 1, 23, 10, 53), U1 = P(2010, 1, 30, 6, 18),
                 L1 = P(2010, 2, 5, 23, 49);
  const PhaseTyp N2 = P(2010, 2, 14, 2, 51), F2 = P(2010, 2, 22, 0, 41), U2 = P(2010, 2, 28, 16, 38),
                 L2 = P(2010, 3, 7, 15, 42);
  const PhaseTyp N3 = P(2010, 3, 15, 21, 1), F3 = P(2010, 3, 23, 24, 0), U3 = P(2010, 3, 30, 2, 25),
                 L3 = P(2010, 4, 6, 9, 37);
  const PhaseTyp N4 = P(2010, 4, 14, 12, 29);
  return {
      u" Year      New Moon       First Quarter       Full Moon       Last Quarter",
      MondZeile(0, {&N09}),
      MondZeile(2009, {&N09, &F09, &U09}),
      u"   2009 Dec 16  12:02     Year",
      u"   2010 Jan 15  07:11A    Jan 23  10:53     Jan 30  06:18     Feb  5  23:49",
      Ersetze(Ersetze(MondZeile(0, {&N2, &F2, &U2, &L2}), u"Feb 22", u"feb 22"), u"Feb 28", u"FEB 28"),
      MondZeile(0, {&N3, &F3, &U3, &L3}),
      MondZeile(0, {&N4}),
  };
}

TEST_F(MoonReadTest, TheLayoutHelperWritesTheColumnsOfThePublishedLists) {
  const PhaseTyp N1 = P(2010, 1, 15, 7, 11, u"A"), F1 = P(2010, 1, 23, 10, 53), U1 = P(2010, 1, 30, 6, 18),
                 L1 = P(2010, 2, 5, 23, 49);
  EXPECT_EQ(MondZeile(2010, {&N1, &F1, &U1, &L1}), Beispiel()[4]);
}

TEST_F(MoonReadTest, PhaseListFromTheLayout) {
  MoonTool::ReadMoonDataLines(Beispiel(), Fest(0.5));
  struct Erwartet {
    const char16_t* Datum;
    int32_t Stunde, Minute, Art;
    const char16_t* Marke;
    int32_t LaengeMinuten;  // beyond 29 days; -1 for the last of its kind
  };
  const Erwartet Liste[] = {
      {u"16.12.09", 12, 2, 1, u"", 1149},  {u"24.12.09", 17, 36, 2, u"", 1037}, {u"31.12.09", 19, 13, 3, u"p", 665},
      {u"15.01.10", 7, 11, 1, u"A", 1180}, {u"23.01.10", 10, 53, 2, u"", 828},  {u"30.01.10", 6, 18, 3, u"", 620},
      {u"05.02.10", 23, 49, 4, u"", 953},  {u"14.02.10", 2, 51, 1, u"", 1090},  {u"22.02.10", 0, 41, 2, u"", -1},
      {u"28.02.10", 16, 38, 3, u"", 587},  {u"07.03.10", 15, 42, 4, u"", 1075}, {u"15.03.10", 21, 1, 1, u"", 928},
      {u"30.03.10", 2, 25, 3, u"", -1},    {u"06.04.10", 9, 37, 4, u"", -1},    {u"14.04.10", 12, 29, 1, u"", -1},
  };
  const std::vector<const MoonEventType*> Ist = Phasen();
  ASSERT_EQ(Ist.size(), std::size(Liste));
  for (size_t i = 0; i < Ist.size(); ++i) {
    const MoonEventType& p = *Ist[i];
    const Erwartet& e = Liste[i];
    EXPECT_EQ(L_CALEND_GetDateString(&p.Date), e.Datum) << i;
    EXPECT_EQ(p.Time.Hour * 100 + p.Time.Min, e.Stunde * 100 + e.Minute) << i;
    EXPECT_EQ(p.Time.Sec, 29) << i;  // the integer part of 0.5 x 59.9
    EXPECT_EQ(p.Attribut, e.Art) << i;
    EXPECT_EQ(p.eclipse, e.Marke) << i;
    // Equal seconds cancel out of the lengths.
    EXPECT_NEAR(static_cast<double>(p.Lunation), e.LaengeMinuten < 0 ? 0 : 29 + Tage(e.LaengeMinuten), 1e-9) << i;
  }
  // 15.01.2010 is Julian day 2455211.5 at 00:00.
  EXPECT_NEAR(static_cast<double>(Ist[3]->JulianDate), 2455211.5 + Tage(7 * 60 + 11) + 29.0 / 86400, 1e-9);
}

TEST_F(MoonReadTest, TableRowsInTheBuiltInTablesFormat) {
  const std::vector<std::u16string> Text = MoonTool::ReadMoonDataLines(Beispiel(), Fest(0));
  ASSERT_EQ(Text.size(), 6u);
  EXPECT_EQ(Text[0], u"const LunationTable : array [0 .. (LUNATION_COUNT-1)] of LunationTableType =");
  EXPECT_EQ(Text[1], u"    (");
  EXPECT_EQ(Text[5], u"    );");
  struct Erwartet {
    const char* Skelett;
    std::vector<int32_t> Laengen;  // minutes beyond 29 days; -1 for 0
  };
  // Rows start at the new moons after 2009 and take the next three phases, whatever their kind.
  const Erwartet Zeilen[] = {
      {"      ( New: #; SolarEclipse: true   { 15.01.10 }; FirstQuarter: # { 23.01.10 }; Full: #; LunarEclipse: "
       "false  { 30.01.10 }; LastQuarter: # { 05.02.10 }),",
       {1180, 828, 620, 953}},
      {"      ( New: #; SolarEclipse: false  { 14.02.10 }; FirstQuarter: # { 22.02.10 }; Full: #; LunarEclipse: "
       "false  { 28.02.10 }; LastQuarter: # { 07.03.10 }),",
       {1090, -1, 587, 1075}},
      {"      ( New: #; SolarEclipse: false  { 15.03.10 }; FirstQuarter: # { 30.03.10 }; Full: #; LunarEclipse: "
       "false  { 06.04.10 }; LastQuarter: # { 14.04.10 }),",
       {928, -1, -1, -1}},
  };
  for (size_t i = 0; i < std::size(Zeilen); ++i) {
    const SkelettTyp s = Skelett(Text[2 + i]);
    EXPECT_EQ(s.Text, Zeilen[i].Skelett) << i;
    ASSERT_EQ(s.Laengen.size(), 4u) << i;
    for (size_t k = 0; k < 4; ++k) {
      const int32_t m = Zeilen[i].Laengen[k];
      EXPECT_NEAR(s.Laengen[k], m < 0 ? 0 : 29 + Tage(m), 1e-9) << i << " " << k;
    }
  }
  // A length of 0 keeps its 18 characters: one blank in front.
  EXPECT_NE(Text[3].find(u"FirstQuarter:  0.000000000000000 {"), std::u16string::npos);
}

TEST_F(MoonReadTest, ARowCutShortByTheEndOfTheList) {
  const PhaseTyp N = P(2010, 1, 15, 7, 11), F = P(2010, 1, 23, 10, 53);
  const std::vector<std::u16string> Text = MoonTool::ReadMoonDataLines({MondZeile(2010, {&N, &F})}, Fest(0));
  ASSERT_EQ(Text.size(), 4u);
  EXPECT_EQ(Skelett(Text[2]).Text, "      ( New: #; SolarEclipse: false  { 15.01.10 }; FirstQuarter: # { 23.01.10 };),");
}

TEST_F(MoonReadTest, SecondsFromTheGenerator) {
  const std::vector<std::u16string> Zeilen = Beispiel();
  for (const auto& [Wert, Sekunde] : {std::pair{0.0, 0}, std::pair{0.999999999, 59}, std::pair{0.1, 5}}) {
    MoonTool::ReadMoonDataLines(Zeilen, Fest(Wert));
    for (const MoonEventType* p : Phasen()) EXPECT_EQ(p->Time.Sec, Sekunde) << Wert;
  }
  // A seeded generator gives the same table every time, another seed another one.
  auto Tabelle = [&](uint32_t Seed) {
    ZufallsGenerator Zufall(Seed);
    return MoonTool::ReadMoonDataLines(Zeilen, std::ref(Zufall));
  };
  EXPECT_EQ(Tabelle(7), Tabelle(7));
  EXPECT_NE(Tabelle(7), Tabelle(8));
  std::vector<int32_t> Sekunden;
  ZufallsGenerator Zufall(7);
  MoonTool::ReadMoonDataLines(MondTabelle(2455211.799305L, 100, 29.530589L), std::ref(Zufall));
  for (const MoonEventType* p : Phasen()) Sekunden.push_back(p->Time.Sec);
  EXPECT_EQ(*std::max_element(Sekunden.begin(), Sekunden.end()), 59);
  EXPECT_EQ(*std::min_element(Sekunden.begin(), Sekunden.end()), 0);
}

TEST_F(MoonReadTest, SixHundredLunationsGive500And501Rows) {
  // 15.01.2010 07:11 UT and 600 mean lunations.
  const std::vector<std::u16string> Zeilen = MondTabelle(2455211.5L + 431.0L / 1440, 600, 29.530589L);
  const std::vector<std::u16string> Neu = MoonTool::ReadMoonDataLines(Zeilen, Fest(0.3));
  ASSERT_EQ(Neu.size(), 503u);
  EXPECT_EQ(Neu[500].back(), u',');
  EXPECT_EQ(Neu[501].back(), u')');
  EXPECT_EQ(Neu[502], u"    );");
  for (size_t i = 2; i < 501; ++i) ASSERT_EQ(Neu[i].substr(Neu[i].size() - 2), u"),") << i;

  const std::vector<std::u16string> Alt = MoonTool::ReadNewMoonLines(Zeilen);
  ASSERT_EQ(Alt.size(), 504u);
  for (size_t i = 2; i < 502; ++i) ASSERT_NE(Alt[i].find(u"), { "), std::u16string::npos) << i;
  EXPECT_NE(Alt[502].find(u")  { "), std::u16string::npos);
  EXPECT_EQ(Alt[503], u"    );");
  // Reading the new moons emptied the phase list; reading the phases left the new moons alone.
  EXPECT_EQ(MoonEventRootPtr, nullptr);
  MoonTool::ReadMoonDataLines(Zeilen, Fest(0.3));
  EXPECT_EQ(Neumonde().size(), 600u);
  EXPECT_EQ(Phasen().size(), 2400u);
}

TEST_F(MoonReadTest, NewMoonListFromTheLayout) {
  const PhaseTyp Dez = P(2005, 12, 1, 15, 1), Jan = P(2006, 1, 29, 14, 15), Feb = P(2006, 2, 28, 0, 31),
                 Mar1 = P(2006, 3, 1, 10, 0), Mar2 = P(2006, 3, 29, 10, 15), Apr = P(2006, 4, 27, 19, 44),
                 Stunde24 = P(2006, 5, 27, 24, 0), Mai = P(2006, 5, 27, 5, 25), Feb30 = P(2006, 2, 30, 1, 0),
                 Minute60 = P(2006, 6, 25, 16, 60), Silvester = P(2009, 12, 31, 23, 60);
  const std::vector<std::u16string> Zeilen = {
      u" Year      New Moon       First Quarter       Full Moon       Last Quarter",
      MondZeile(0, {&Dez}),  // before any year
      MondZeile(2005, {&Dez}),
      MondZeile(2006, {&Jan}),
      Ersetze(MondZeile(0, {&Feb}), u"Feb", u"fEB"),
      MondZeile(0, {&Feb30}),
      MondZeile(0, {&Mar1}),
      MondZeile(0, {&Mar2}) + u"T",  // an eclipse mark right behind the minutes
      MondZeile(0, {&Apr}),
      MondZeile(0, {&Stunde24}),
      MondZeile(0, {&Mai}),
      MondZeile(0, {nullptr, &Mai}),  // no new moon in this line
      MondZeile(0, {&Minute60}),
      MondZeile(2009, {&Silvester}),
  };
  const std::vector<std::u16string> Text = MoonTool::ReadNewMoonLines(Zeilen);
  const std::vector<const NewMoonType*> Liste = Neumonde();
  struct Erwartet {
    const char16_t* Datum;
    int32_t Zeit;  // hour x 100 + minute
  };
  // Skipped: the line before any year, 30 February, hour 24, the line without a new moon.
  const Erwartet Soll[] = {{u"01.12.05", 1501}, {u"29.01.06", 1415}, {u"28.02.06", 31},
                           {u"01.03.06", 1000}, {u"29.03.06", 1015}, {u"27.04.06", 1944},
                           {u"27.05.06", 525},  {u"25.06.06", 1700}, {u"01.01.10", 0}};
  ASSERT_EQ(Liste.size(), std::size(Soll));
  for (size_t i = 0; i < Liste.size(); ++i) {
    EXPECT_EQ(L_CALEND_GetDateString(&Liste[i]->Date), Soll[i].Datum) << i;
    EXPECT_EQ(Liste[i]->Time.Hour * 100 + Liste[i]->Time.Min, Soll[i].Zeit) << i;
    EXPECT_EQ(Liste[i]->Time.Sec, 0);
    // The first new moon of March 2006 (the fourth node) carries 1030.
    EXPECT_EQ(Liste[i]->Lunation.Nr, 1027 + static_cast<int32_t>(i)) << i;
  }
  for (size_t i = 0; i + 1 < Liste.size(); ++i) {
    const int32_t Minuten = L_CALEND_GetMinuteDifferenceLong(&Liste[i]->Date, &Liste[i + 1]->Date, &Liste[i]->Time,
                                                             &Liste[i + 1]->Time);
    EXPECT_NEAR(Liste[i]->Lunation.Duration, Tage(Minuten), 1e-9) << i;
  }
  // 23:60 on 31 December 2009 is the first new moon of 2010, the last of the list.
  const NewMoonType* Letzter = Liste.back();
  EXPECT_EQ(L_CALEND_GetDateString(&Letzter->Date), u"01.01.10");
  EXPECT_EQ(Letzter->Time.Hour * 100 + Letzter->Time.Min, 0);
  EXPECT_EQ(Letzter->Lunation.Duration, 0);
  // 1.1.2010 is day 40179 of the platform's count.
  EXPECT_EQ(Letzter->DateTime, 40179);
  EXPECT_NEAR(Liste[0]->DateTime, 38687 + Tage(15 * 60 + 1), 1e-9);  // 1.12.2005 15:01

  // Linked both ways: prev from the last node read back to the first.
  EXPECT_EQ(NewMoonPrevRootPtr, Letzter);
  size_t Rueckwaerts = 0;
  for (const NewMoonType* p = NewMoonPrevRootPtr; p != nullptr; p = p->prev) ++Rueckwaerts;
  EXPECT_EQ(Rueckwaerts, Liste.size());

  // Only new moons from 2010 get a row; one row here, the last of the list.
  ASSERT_EQ(Text.size(), 4u);
  const SkelettTyp s = Skelett(Text[2]);
  EXPECT_EQ(s.Text,
            "        (LunationNr: 1035; LunationNewMoon: #; LunationFirstMoon: #; LunationFullMoon: #; "
            "LunationLastMoon: #), { 01.01.10 }");
  EXPECT_EQ(s.Laengen, std::vector<double>(4, 0.0));
}

TEST_F(MoonReadTest, WithoutMarch2006TheFirstNewMoonIs1031) {
  const PhaseTyp N = P(2010, 1, 15, 7, 11), N2 = P(2010, 2, 14, 2, 51);
  const std::vector<std::u16string> Text = MoonTool::ReadNewMoonLines({MondZeile(2010, {&N}), MondZeile(0, {&N2})});
  ASSERT_EQ(Text.size(), 5u);
  const SkelettTyp s = Skelett(Text[2]);
  EXPECT_EQ(s.Text,
            "        (LunationNr: 1031; LunationNewMoon: #; LunationFirstMoon: #; LunationFullMoon: #; "
            "LunationLastMoon: #), { 15.01.10 }");
  ASSERT_EQ(s.Laengen.size(), 4u);
  for (double Laenge : s.Laengen) EXPECT_NEAR(Laenge, 29 + Tage(1180), 1e-9);
  EXPECT_NE(Text[3].find(u"(LunationNr: 1032;"), std::u16string::npos);
}

TEST_F(MoonReadTest, FilesThatCannotBeReadOrWritten) {
  store_test::TempDir Dir;
  const fs::path Eingabe = Dir.Pfad / "Neumond_UTC.txt";
  const fs::path Ausgabe = Dir.Pfad / "LunationList.txt";
  ASSERT_TRUE(SaveLines(Eingabe, Beispiel()));
  std::string Error;
  ASSERT_TRUE(MoonTool::ReadMoonDataFile(Eingabe, Ausgabe, &Error)) << Error;
  ASSERT_TRUE(MoonTool::ReadNewMoonFile(Eingabe, Ausgabe, &Error)) << Error;
  std::vector<std::u16string> Geschrieben;
  ASSERT_TRUE(LoadLines(Ausgabe, Geschrieben));
  EXPECT_EQ(Geschrieben, MoonTool::ReadNewMoonLines(Beispiel()));
  const size_t Knoten = Neumonde().size();

  // A missing input changes nothing; an unwritable output keeps what was read.
  EXPECT_FALSE(MoonTool::ReadNewMoonFile(Dir.Pfad / "fehlt.txt", Ausgabe, &Error));
  EXPECT_NE(Error.find("fehlt.txt"), std::string::npos) << Error;
  EXPECT_EQ(Neumonde().size(), Knoten);
  EXPECT_FALSE(MoonTool::ReadMoonDataFile(Dir.Pfad / "fehlt.txt", Ausgabe, &Error));
  EXPECT_FALSE(MoonTool::CheckMoon(Dir.Pfad / "fehlt" / "Moon.txt", &Error));
  EXPECT_NE(Error.find("cannot write"), std::string::npos) << Error;
  fs::create_directory(Dir.Pfad / "ordner");
  EXPECT_FALSE(MoonTool::ReadMoonDataFile(Eingabe, Dir.Pfad / "ordner", &Error));
  EXPECT_FALSE(Phasen().empty());
  std::vector<std::u16string> Danach;
  ASSERT_TRUE(LoadLines(Ausgabe, Danach));
  EXPECT_EQ(Danach, Geschrieben);

  // An input without a phase, or with none from 2010 on, leaves the old table.
  const fs::path Anderes = Dir.Pfad / "Frühlingspunkt.txt";
  ASSERT_TRUE(SaveLines(Anderes, {u"  2002  20 19:16", u"  2003  21 01:00", u""}));
  const fs::path Frueh = Dir.Pfad / "frueh.txt";
  ASSERT_TRUE(SaveLines(Frueh, {u" 2009   Dec 16  12:02     Dec 24  17:36     Dec 31  19:13     Jan  7  10:40"}));
  struct Row {
    const char* Name;
    fs::path Eingabe;
    bool Alt;
    const char* Grund;
  };
  const Row Rows[] = {
      {"equinoxes, phase list", Anderes, false, "holds a moon phase (2 lines skipped)"},
      {"equinoxes, new-moon list", Anderes, true, "holds a new moon (2 lines skipped)"},
      {"before 2010, phase list", Frueh, false, "no new moon from 2010 on"},
      {"before 2010, new-moon list", Frueh, true, "no new moon from 2010 on"},
  };
  for (const Row& R : Rows) {
    const bool Ok = R.Alt ? MoonTool::ReadNewMoonFile(R.Eingabe, Ausgabe, &Error)
                          : MoonTool::ReadMoonDataFile(R.Eingabe, Ausgabe, &Error);
    EXPECT_FALSE(Ok) << R.Name;
    EXPECT_NE(Error.find(R.Grund), std::string::npos) << R.Name << ": " << Error;
    EXPECT_NE(Error.find("nothing is written"), std::string::npos) << R.Name << ": " << Error;
    ASSERT_TRUE(LoadLines(Ausgabe, Danach));
    EXPECT_EQ(Danach, Geschrieben) << R.Name;
  }
}

}  // namespace
