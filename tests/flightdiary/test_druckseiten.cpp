// The flight diary's pages: sides and doubled days, the times and texts of a page at both sites,
// sheet numbers, backwards numbering, navigation and the record's initial values.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "tests/flightdiary/flugbuch_test_util.h"

namespace flugbuch_test {
namespace {

class DruckSeiten : public FlugbuchTest {};

// ---------------------------------------------------------------------------------------------
// Sides and doubled days

// One page as "day.month side part": side V (front) or R (back), part 1 or 2 of a doubled day, -
// for a single day.
struct P {
  int Tag, Monat;
  char Seite;
  char Teil;
};

struct FolgeFall {
  const char* Name;
  DateRec Von, Bis;
  bool Doppelt;
  bool Vorne, Hinten;
  std::vector<P> Seiten;
};

// June 2023: Thu 1, Fri 2, Sat 3, Sun 4, Mon 5, Tue 6, Wed 7, Thu 8 (Fronleichnam, a Bavarian
// holiday). November days are never doubled.
const FolgeFall kFolgen[] = {
    {"single days alternate", {1, 6, 2023}, {4, 6, 2023}, false, true, true,
     {{1, 6, 'V', '-'}, {2, 6, 'R', '-'}, {3, 6, 'V', '-'}, {4, 6, 'R', '-'}}},
    {"doubled weekend, Wednesday and holiday", {1, 6, 2023}, {8, 6, 2023}, true, true, true,
     {{1, 6, 'V', '-'}, {2, 6, 'R', '-'}, {3, 6, 'V', '1'}, {3, 6, 'R', '2'}, {4, 6, 'V', '1'}, {4, 6, 'R', '2'},
      {5, 6, 'V', '-'}, {6, 6, 'R', '-'}, {7, 6, 'V', '1'}, {7, 6, 'R', '2'}, {8, 6, 'V', '1'}, {8, 6, 'R', '2'}}},
    {"doubled days starting on a back keep starting there", {2, 6, 2023}, {5, 6, 2023}, true, true, true,
     {{2, 6, 'V', '-'}, {3, 6, 'R', '1'}, {3, 6, 'V', '2'}, {4, 6, 'R', '1'}, {4, 6, 'V', '2'}, {5, 6, 'R', '-'}}},
    {"fronts only", {1, 6, 2023}, {8, 6, 2023}, true, true, false,
     {{1, 6, 'V', '-'}, {3, 6, 'V', '1'}, {4, 6, 'V', '1'}, {5, 6, 'V', '-'}, {7, 6, 'V', '1'}, {8, 6, 'V', '1'}}},
    {"backs only", {1, 6, 2023}, {8, 6, 2023}, true, false, true,
     {{2, 6, 'R', '-'}, {3, 6, 'R', '2'}, {4, 6, 'R', '2'}, {6, 6, 'R', '-'}, {7, 6, 'R', '2'}, {8, 6, 'R', '2'}}},
    {"backs only from a Friday", {2, 6, 2023}, {5, 6, 2023}, true, false, true,
     {{3, 6, 'R', '1'}, {4, 6, 'R', '1'}, {5, 6, 'R', '-'}}},
    {"no side: an empty list", {1, 6, 2023}, {8, 6, 2023}, true, false, false, {}},
    {"November weekend single", {3, 11, 2023}, {5, 11, 2023}, true, true, true,
     {{3, 11, 'V', '-'}, {4, 11, 'R', '-'}, {5, 11, 'V', '-'}}},
    {"end of February single, 1 March (Wednesday) doubled", {28, 2, 2023}, {1, 3, 2023}, true, true, true,
     {{28, 2, 'V', '-'}, {1, 3, 'R', '1'}, {1, 3, 'V', '2'}}},
    // 15 August: a holiday of catholic Bavaria only, on a Tuesday in 2023; Easter Monday is one of all.
    {"Mariae Himmelfahrt on a Tuesday single", {14, 8, 2023}, {15, 8, 2023}, true, true, true,
     {{14, 8, 'V', '-'}, {15, 8, 'R', '-'}}},
    {"Easter Monday doubled", {10, 4, 2023}, {10, 4, 2023}, true, true, true, {{10, 4, 'V', '1'}, {10, 4, 'R', '2'}}},
};

std::string Beschreibe(const std::vector<P>& Liste) {
  std::string s;
  for (const P& p : Liste) {
    s += std::to_string(p.Tag) + "." + std::to_string(p.Monat) + p.Seite + p.Teil + " ";
  }
  return s;
}

TEST_F(DruckSeiten, SideSequenceWithDoublingAndSideFilter) {
  for (const FolgeFall& f : kFolgen) {
    SCOPED_TRACE(f.Name);
    FD->WochenendenDoppelt = f.Doppelt;
    FD->Vorderseite = f.Vorne;
    FD->Rueckseite = f.Hinten;
    Bereich(f.Von, f.Bis);
    MakeDruckSeiten(FD);
    std::vector<P> Ist;
    for (const SeiteTyp* S : Seiten()) {
      EXPECT_FALSE(S->ErsteSeiteWochenende && S->ZweiteSeiteWochenende);
      const char Teil = S->ErsteSeiteWochenende ? '1' : S->ZweiteSeiteWochenende ? '2' : '-';
      Ist.push_back({S->Datum.Day, S->Datum.Month, S->Vorderseite ? 'V' : 'R', Teil});
      EXPECT_EQ(S->Datum.Year, f.Von.Year);
    }
    EXPECT_EQ(Beschreibe(Ist), Beschreibe(f.Seiten));
    EXPECT_EQ(CountAnzahlDruckSeiten(FD), static_cast<int32_t>(f.Seiten.size()));
  }
}

// The list is built by prepending: its head is the page made last, and following next from it
// runs through the numbers downwards (forwards) or upwards (backwards).
TEST_F(DruckSeiten, ListOrderAndBackwardsNumbering) {
  FD->WochenendenDoppelt = true;
  Bereich({1, 6, 2023}, {3, 6, 2023});  // Thu, Fri, Sat doubled: made 1.6 V, 2.6 R, 3.6 V1, 3.6 R2
  for (bool Rueckwaerts : {false, true}) {
    SCOPED_TRACE(Rueckwaerts);
    FD->Rueckwaerts = Rueckwaerts;
    MakeDruckSeiten(FD);
    ASSERT_EQ(GetNrOfPrintPages(FD), 4);
    std::vector<int> Nummern;
    std::vector<std::string> Tage;
    for (const SeiteTyp* S = FD->SeiteRootPtr; S != nullptr; S = S->next) {
      Nummern.push_back(S->SeitenNr);
      Tage.push_back(std::to_string(S->Datum.Day) + (S->Vorderseite ? "V" : "R") +
                     (S->ZweiteSeiteWochenende ? "2" : S->ErsteSeiteWochenende ? "1" : ""));
    }
    EXPECT_EQ(Tage, (std::vector<std::string>{"3R2", "3V1", "2R", "1V"}));
    EXPECT_EQ(Nummern, (Rueckwaerts ? std::vector<int>{1, 2, 3, 4} : std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(GetSeitePtr(FD, Rueckwaerts ? 1 : 4), FD->SeiteRootPtr);
    EXPECT_EQ(GetSeitePtr(FD, 1)->Datum.Day, Rueckwaerts ? 3 : 1);
  }
}

TEST_F(DruckSeiten, ThreeDaysBackwards) {
  FD->Rueckwaerts = true;
  Bereich({1, 6, 2023}, {3, 6, 2023});
  MakeDruckSeiten(FD);
  const std::vector<const SeiteTyp*> S = Seiten();
  ASSERT_EQ(S.size(), 3u);
  EXPECT_TRUE(Gleich(S[0]->Datum, {3, 6, 2023}));
  EXPECT_TRUE(Gleich(S[2]->Datum, {1, 6, 2023}));
  // Sides stay as made: the first and the third day on fronts.
  EXPECT_TRUE(S[0]->Vorderseite);
  EXPECT_FALSE(S[1]->Vorderseite);
  EXPECT_TRUE(S[2]->Vorderseite);
}

// Rebuilding frees the old list and leaves the current page alone.
TEST_F(DruckSeiten, RebuildKeepsTheCurrentPage) {
  Bereich({1, 6, 2023}, {10, 6, 2023});
  MakeDruckSeiten(FD);
  ASSERT_TRUE(SetPrintPage(FD, 7));
  Bereich({1, 6, 2023}, {3, 6, 2023});
  MakeDruckSeiten(FD);
  EXPECT_EQ(GetNrOfPrintPages(FD), 3);
  EXPECT_EQ(GetPrintPage(FD), 7);
  EXPECT_EQ(GetSeitePtr(FD, 7), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Weekday texts

TEST_F(DruckSeiten, WeekdayTexts) {
  FD->WochenendenDoppelt = true;
  Bereich({5, 6, 2023}, {11, 6, 2023});  // Monday to Sunday
  MakeDruckSeiten(FD);
  std::vector<std::string> Texte;
  for (const SeiteTyp* S : Seiten()) Texte.push_back(Utf16ToUtf8(S->WochenTagString));
  EXPECT_EQ(Texte, (std::vector<std::string>{"Montag", "Dienstag", "Mittwoch", "Fortsetzung (Mittwoch)",
                                             "Donnerstag", "Fortsetzung (Donnerstag)", "Freitag", "Samstag",
                                             "Fortsetzung (Samstag)", "Sonntag", "Fortsetzung (Sonntag)"}));
}

// ---------------------------------------------------------------------------------------------
// Times of a page, against a textbook solar formula

struct SonnenFall {
  const char* Name;
  const char* Gelaende;
  double Breite, Laenge;
  DateRec Datum;
  bool Sommer;
};

const SonnenFall kSonne[] = {
    {"Pinzberg midsummer", "PINZBERG", PINZBERG_BREITE, PINZBERG_LAENGE, {21, 6, 2023}, true},
    {"Pinzberg midwinter", "pinzberg", PINZBERG_BREITE, PINZBERG_LAENGE, {21, 12, 2023}, false},
    {"Pinzberg summer time begins", "PINZBERG", PINZBERG_BREITE, PINZBERG_LAENGE, {26, 3, 2023}, true},
    {"Pinzberg the day before", "PINZBERG", PINZBERG_BREITE, PINZBERG_LAENGE, {25, 3, 2023}, false},
    {"Marloffstein summer time ends", "MARLOFFSTEIN", MARLOFFSTEIN_BREITE, MARLOFFSTEIN_LAENGE, {29, 10, 2023},
     false},
    {"Marloffstein the day before", "MARLOFFSTEIN", MARLOFFSTEIN_BREITE, MARLOFFSTEIN_LAENGE, {28, 10, 2023}, true},
    {"Marloffstein equinox", "Marloffstein", MARLOFFSTEIN_BREITE, MARLOFFSTEIN_LAENGE, {23, 9, 2024}, true},
    {"any other name takes Marloffstein's place", "", MARLOFFSTEIN_BREITE, MARLOFFSTEIN_LAENGE, {1, 5, 2024}, true},
};

// The series and the program's sun model part by up to 4 minutes near the equinoxes (the sun
// module promises 5 against the official table).
constexpr int TOLERANZ_MINUTEN = 5;

TEST_F(DruckSeiten, SunAndTwilightTimesAtBothSites) {
  for (const SonnenFall& f : kSonne) {
    SCOPED_TRACE(f.Name);
    Gelaende(f.Gelaende);
    const SeiteTyp* S = EineSeite(f.Datum);
    ASSERT_NE(S, nullptr);
    const double Sonne = -50.0 / 60.0;
    EXPECT_NEAR(Minuten(S->SonnenaufDisplay), SonnenMinuten(f.Datum, f.Breite, f.Laenge, Sonne, true),
                TOLERANZ_MINUTEN);
    EXPECT_NEAR(Minuten(S->SonnenunterDisplay), SonnenMinuten(f.Datum, f.Breite, f.Laenge, Sonne, false),
                TOLERANZ_MINUTEN);
    EXPECT_NEAR(Minuten(S->DaemmerAnfDisplay), SonnenMinuten(f.Datum, f.Breite, f.Laenge, -6.0, true),
                TOLERANZ_MINUTEN);
    EXPECT_NEAR(Minuten(S->DaemmerEndDisplay), SonnenMinuten(f.Datum, f.Breite, f.Laenge, -6.0, false),
                TOLERANZ_MINUTEN);
    // Without a lock-out the flying day is the civil twilight.
    EXPECT_EQ(HhMm(S->Sonnenauf), HhMm(S->DaemmerAnfDisplay));
    EXPECT_EQ(HhMm(S->Sonnenunter), HhMm(S->DaemmerEndDisplay));
    EXPECT_EQ(S->ZeitZoneString, f.Sommer ? U("MESZ (Sommerzeit)") : U("MEZ  (Winterzeit)"));
    EXPECT_EQ(Sommerzeit(f.Datum), f.Sommer);
    const std::string Flugzeit = HhMm(S->Sonnenauf) + "-" + HhMm(S->Sonnenunter);
    EXPECT_EQ(Utf16ToUtf8(S->FlugzeitStr), Flugzeit + std::string(Flugzeit.size() < 11 ? 11 - Flugzeit.size() : 0, ' '));
  }
}

// "PINZBERG" in any case selects Pinzberg; every other name, a longer one too, Marloffstein.
TEST_F(DruckSeiten, SitesHaveTheirOwnCoordinates) {
  struct {
    const char* Name;
    double Breite, Laenge;
  } const Faelle[] = {
      {"pinzberg", PINZBERG_BREITE, PINZBERG_LAENGE},
      {"PINZBERG", PINZBERG_BREITE, PINZBERG_LAENGE},
      {"MARLOFFSTEIN", MARLOFFSTEIN_BREITE, MARLOFFSTEIN_LAENGE},
      {"", MARLOFFSTEIN_BREITE, MARLOFFSTEIN_LAENGE},
      {"Pinzberg - Modellflugplatz", MARLOFFSTEIN_BREITE, MARLOFFSTEIN_LAENGE},
  };
  for (const auto& f : Faelle) {
    SCOPED_TRACE(f.Name);
    Gelaende(f.Name);
    EXPECT_NEAR(FD->BreitenGrad, f.Breite, 1e-9);
    EXPECT_NEAR(FD->LaengenGrad, f.Laenge, 1e-9);
  }
  EXPECT_NEAR(PINZBERG_BREITE, 49.6726166667, 1e-9);
  EXPECT_NEAR(MARLOFFSTEIN_LAENGE, 11.0794638889, 1e-9);
}

// A lock-out moves the flying day, never the twilight shown; summer or winter time is that of
// the end of the flying day.
TEST_F(DruckSeiten, LockOutMinutesMoveTheFlyingDay) {
  const DateRec Tag{18, 4, 2023};
  const SeiteTyp* Ohne = EineSeite(Tag);
  const int Auf = Minuten(Ohne->Sonnenauf), Unter = Minuten(Ohne->Sonnenunter);
  FD->SperreNachSonnAuf = 30;
  FD->SperreVorSonnUnter = 45;
  const SeiteTyp* Mit = EineSeite(Tag);
  EXPECT_EQ(Minuten(Mit->Sonnenauf), Auf + 30);
  EXPECT_EQ(Minuten(Mit->Sonnenunter), Unter - 45);
  EXPECT_EQ(Minuten(Mit->DaemmerAnfDisplay), Auf);
  EXPECT_EQ(Minuten(Mit->DaemmerEndDisplay), Unter);
  // Absurd lock-outs still give a page.
  FD->SperreNachSonnAuf = INT32_MAX;
  FD->SperreVorSonnUnter = INT32_MIN;
  ASSERT_NE(EineSeite(Tag), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Flying windows. The lock-out minutes put dawn and dusk exactly where a row wants them, so the
// limits are tried at their edges on real days.

struct FensterFall {
  const char* Name;
  const char* Gelaende;
  DateRec Datum;
  int Auf, Unter;  // wanted start and end of the flying day, minutes of the day
  const char* Kolben;
  const char* Turbo;
};

constexpr int Uhr(int h, int m) { return h * 60 + m; }

// April 2023: Sat 15, Sun 16, Tue 18. Fronleichnam 8 June, Mariae Himmelfahrt (Tuesday) 15 August,
// Easter Monday 10 April.
const FensterFall kFenster[] = {
    {"Marloffstein 7:59 raised to 8:00", "MARLOFFSTEIN", {18, 4, 2023}, Uhr(7, 59), Uhr(19, 59), "8:00-19:59",
     "8:00-19:59"},
    {"Marloffstein 8:00 and 20:00 stay", "MARLOFFSTEIN", {18, 4, 2023}, Uhr(8, 0), Uhr(20, 0), "8:00-20:00",
     "8:00-20:00"},
    {"Marloffstein 8:30 stays, 20:30 cut", "MARLOFFSTEIN", {18, 4, 2023}, Uhr(8, 30), Uhr(20, 30), "8:30-20:00",
     "8:30-20:00"},
    {"Marloffstein Sunday: 9:00 and the break", "MARLOFFSTEIN", {16, 4, 2023}, Uhr(8, 30), Uhr(20, 30),
     "9:00-13:00 15:00-20:00", "9:00-13:00 15:00-20:00"},
    {"Marloffstein Sunday: 9:01 stays", "MARLOFFSTEIN", {16, 4, 2023}, Uhr(9, 1), Uhr(19, 30),
     "9:01-13:00 15:00-19:30", "9:01-13:00 15:00-19:30"},
    {"Marloffstein Saturday: no break", "MARLOFFSTEIN", {15, 4, 2023}, Uhr(6, 0), Uhr(21, 0), "8:00-20:00",
     "8:00-20:00"},
    {"Pinzberg 5:59 raised to 6:00, piston end unlimited", "PINZBERG", {18, 4, 2023}, Uhr(5, 59), Uhr(21, 30),
     "6:00-21:30", "8:00-20:00"},
    {"Pinzberg 7:10 stays for pistons", "PINZBERG", {18, 4, 2023}, Uhr(7, 10), Uhr(20, 0), "7:10-20:00",
     "8:00-20:00"},
    {"Pinzberg 8:30 stays for both", "PINZBERG", {18, 4, 2023}, Uhr(8, 30), Uhr(19, 59), "8:30-19:59",
     "8:30-19:59"},
    {"Pinzberg Sunday", "PINZBERG", {16, 4, 2023}, Uhr(6, 30), Uhr(21, 30), "7:00-21:30",
     "9:00-13:00 15:00-20:00"},
    {"Pinzberg Saturday", "PINZBERG", {15, 4, 2023}, Uhr(6, 30), Uhr(21, 30), "6:30-21:30", "8:00-20:00"},
    {"Pinzberg Fronleichnam", "PINZBERG", {8, 6, 2023}, Uhr(5, 0), Uhr(22, 0), "7:00-22:00",
     "9:00-13:00 15:00-20:00"},
    {"Pinzberg Mariae Himmelfahrt", "PINZBERG", {15, 8, 2023}, Uhr(5, 0), Uhr(21, 0), "7:00-21:00",
     "9:00-13:00 15:00-20:00"},
    {"Pinzberg Easter Monday", "PINZBERG", {10, 4, 2023}, Uhr(9, 15), Uhr(20, 45), "9:15-20:45",
     "9:15-13:00 15:00-20:00"},
    {"any other site: Pinzberg's rules", "", {18, 4, 2023}, Uhr(5, 59), Uhr(21, 30), "6:00-21:30", "8:00-20:00"},
    {"Marloffstein winter day, dusk before 20:00", "MARLOFFSTEIN", {15, 12, 2023}, Uhr(7, 45), Uhr(16, 50),
     "8:00-16:50", "8:00-16:50"},
};

std::string Gepolstert(const char* Text, size_t Breite) {
  std::string s = Text;
  if (s.size() < Breite) s += std::string(Breite - s.size(), ' ');
  return s;
}

TEST_F(DruckSeiten, FlyingWindowsAtBothSites) {
  for (const FensterFall& f : kFenster) {
    SCOPED_TRACE(f.Name);
    Gelaende(f.Gelaende);
    FD->SperreNachSonnAuf = 0;
    FD->SperreVorSonnUnter = 0;
    const SeiteTyp* Ohne = EineSeite(f.Datum);
    FD->SperreNachSonnAuf = f.Auf - Minuten(Ohne->Sonnenauf);
    FD->SperreVorSonnUnter = Minuten(Ohne->Sonnenunter) - f.Unter;
    const SeiteTyp* S = EineSeite(f.Datum);
    ASSERT_EQ(Minuten(S->Sonnenauf), f.Auf);
    ASSERT_EQ(Minuten(S->Sonnenunter), f.Unter);
    EXPECT_EQ(Utf16ToUtf8(S->KolbenStr), Gepolstert(f.Kolben, 23));
    EXPECT_EQ(Utf16ToUtf8(S->TurboStr), Gepolstert(f.Turbo, 23));
    // The time fields hold what the texts show; the breaks are fixed.
    EXPECT_EQ(HhMm(S->ZeitKolbenStart) + "-", std::string(f.Kolben).substr(0, HhMm(S->ZeitKolbenStart).size() + 1));
    EXPECT_EQ(HhMm(S->ZeitTurboStart) + "-", std::string(f.Turbo).substr(0, HhMm(S->ZeitTurboStart).size() + 1));
    const std::string KolbenEnde = "-" + HhMm(S->ZeitKolbenEnde), TurboEnde = "-" + HhMm(S->ZeitTurboEnde);
    EXPECT_TRUE(std::string(f.Kolben).ends_with(KolbenEnde)) << KolbenEnde;
    EXPECT_TRUE(std::string(f.Turbo).ends_with(TurboEnde)) << TurboEnde;
    for (const TimeRec& t : {S->ZeitKolbenPause, S->ZeitTurboPause}) EXPECT_EQ(t.Hour * 3600 + t.Min * 60 + t.Sec, 13 * 3600);
    for (const TimeRec& t : {S->ZeitKolbenNachm, S->ZeitTurboNachm}) EXPECT_EQ(t.Hour * 3600 + t.Min * 60 + t.Sec, 15 * 3600);
    EXPECT_EQ(S->SonnFeierTag, std::string(f.Turbo).find("13:00") != std::string::npos);
  }
}

// Midsummer at Pinzberg without lock-outs: dawn long before 6:00, dusk after 22:00.
TEST_F(DruckSeiten, MidsummerWindowsAtPinzberg) {
  const DateRec Tag{21, 6, 2023};  // a Wednesday
  const SeiteTyp* S = EineSeite(Tag);
  const int Dusk = SonnenMinuten(Tag, PINZBERG_BREITE, PINZBERG_LAENGE, -6.0, false);
  EXPECT_NEAR(Minuten(S->Sonnenunter), Dusk, TOLERANZ_MINUTEN);
  EXPECT_GT(Dusk, Uhr(22, 0));
  EXPECT_EQ(Utf16ToUtf8(S->KolbenStr), Gepolstert(("6:00-" + HhMm(S->Sonnenunter)).c_str(), 23));
  EXPECT_EQ(Utf16ToUtf8(S->TurboStr), Gepolstert("8:00-20:00", 23));
  EXPECT_FALSE(S->SonnFeierTag);
}

// ---------------------------------------------------------------------------------------------
// Sheet numbers

TEST_F(DruckSeiten, SheetNumberPages) {
  FD->DatumDrucken = false;
  Bereich({7, 4, 2023}, {9, 4, 2023});
  MakeDruckSeiten(FD);
  const std::vector<const SeiteTyp*> S = Seiten();
  ASSERT_EQ(S.size(), 3u);
  // The times of every such page are those of 1 January 2010 at the site.
  const DateRec Tag2010{1, 1, 2010};
  for (size_t i = 0; i < S.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Gleich(S[i]->Datum, {static_cast<uint8_t>(7 + i), 4, 2023}));
    EXPECT_TRUE(S[i]->WochenTagString.empty());
    EXPECT_EQ(Utf16ToUtf8(S[i]->FlugzeitStr), Gepolstert("---", 11));
    EXPECT_EQ(Utf16ToUtf8(S[i]->KolbenStr), Gepolstert("---", 23));
    EXPECT_EQ(Utf16ToUtf8(S[i]->TurboStr), Gepolstert("---", 23));
    EXPECT_EQ(S[i]->ZeitZoneString, U("MEZ  (Winterzeit)"));
    EXPECT_NEAR(Minuten(S[i]->SonnenaufDisplay),
                SonnenMinuten(Tag2010, PINZBERG_BREITE, PINZBERG_LAENGE, -50.0 / 60.0, true), TOLERANZ_MINUTEN);
    EXPECT_NEAR(Minuten(S[i]->DaemmerEndDisplay),
                SonnenMinuten(Tag2010, PINZBERG_BREITE, PINZBERG_LAENGE, -6.0, false), TOLERANZ_MINUTEN);
  }
}

// ---------------------------------------------------------------------------------------------
// Navigation

TEST_F(DruckSeiten, NavigationAtBothEnds) {
  Bereich({1, 6, 2023}, {3, 6, 2023});
  MakeDruckSeiten(FD);
  ASSERT_EQ(GetNrOfPrintPages(FD), 3);
  FD->SeiteNr = 1;
  EXPECT_FALSE(SetPrintPreviousPage(FD));
  EXPECT_EQ(GetPrintPage(FD), 1);
  EXPECT_TRUE(SetPrintNextPage(FD));
  EXPECT_TRUE(SetPrintNextPage(FD));
  EXPECT_EQ(GetPrintPage(FD), 3);
  EXPECT_FALSE(SetPrintNextPage(FD));
  EXPECT_EQ(GetPrintPage(FD), 3);
  EXPECT_TRUE(SetPrintPreviousPage(FD));
  EXPECT_EQ(GetPrintPage(FD), 2);
  for (int32_t Nr : {0, 4, -1, INT32_MIN, INT32_MAX}) {
    SCOPED_TRACE(Nr);
    EXPECT_FALSE(SetPrintPage(FD, Nr));
    EXPECT_EQ(GetSeitePtr(FD, Nr), nullptr);
    EXPECT_EQ(GetPrintPage(FD), 2);
  }
  EXPECT_TRUE(SetPrintPage(FD, 3));
  EXPECT_EQ(GetPrintPage(FD), 3);
  // A current page beyond the ends of the number range steps nowhere.
  for (int32_t Nr : {INT32_MIN, INT32_MAX}) {
    FD->SeiteNr = Nr;
    EXPECT_FALSE(SetPrintNextPage(FD));
    EXPECT_FALSE(SetPrintPreviousPage(FD));
    EXPECT_EQ(GetPrintPage(FD), Nr);
  }
}

TEST_F(DruckSeiten, EmptyList) {
  EXPECT_EQ(GetNrOfPrintPages(FD), 0);
  EXPECT_EQ(GetSeitePtr(FD, 1), nullptr);
  EXPECT_FALSE(SetPrintPage(FD, 1));
  EXPECT_FALSE(SetPrintNextPage(FD));
  EXPECT_FALSE(SetPrintPreviousPage(FD));
  EXPECT_EQ(GetPrintPage(FD), 1);
  MakeDruckSeiten(FD);
  ClearDruckSeiten(FD);
  EXPECT_EQ(FD->SeiteRootPtr, nullptr);
  EXPECT_EQ(GetNrOfPrintPages(FD), 0);
}

// Stepping through a whole run of the longest list, page by page in both directions.
TEST_F(DruckSeiten, WholeRunOfTheLongestList) {
  Bereich({1, 1, 2000}, {31, 12, 2039});
  MakeDruckSeiten(FD);
  ASSERT_EQ(GetNrOfPrintPages(FD), MAX_DRUCKSEITEN);
  ASSERT_TRUE(SetPrintPage(FD, 1));
  DateRec Erwartet{1, 1, 2000};
  for (int32_t Nr = 1; Nr <= MAX_DRUCKSEITEN; ++Nr) {
    const SeiteTyp* S = GetSeitePtr(FD, GetPrintPage(FD));
    ASSERT_TRUE(S != nullptr && S->SeitenNr == Nr && Gleich(S->Datum, Erwartet)) << Nr;
    ASSERT_EQ(SetPrintNextPage(FD), Nr < MAX_DRUCKSEITEN) << Nr;
    Erwartet = PlusTage(Erwartet, 1);
  }
  for (int32_t Nr = MAX_DRUCKSEITEN; Nr > 1; --Nr) ASSERT_TRUE(SetPrintPreviousPage(FD)) << Nr;
  EXPECT_EQ(GetPrintPage(FD), 1);
}

// A page linked in by hand (as a renderer test may do) is found by its number, first in list
// order, also in front of a list the module built.
TEST_F(DruckSeiten, PagesLinkedInByHand) {
  SeitePtrTyp A = GetNewDruckSeitePtr(FD, {1, 6, 2023}, 5, false, false, true);
  SeitePtrTyp B = GetNewDruckSeitePtr(FD, {2, 6, 2023}, 6, false, false, false);
  A->next = B;
  FD->SeiteRootPtr = A;
  EXPECT_EQ(GetNrOfPrintPages(FD), 2);
  EXPECT_EQ(GetSeitePtr(FD, 6), B);
  EXPECT_TRUE(SetPrintPage(FD, 5));
  EXPECT_FALSE(SetPrintPreviousPage(FD));
  ClearDruckSeiten(FD);

  Bereich({1, 6, 2023}, {3, 6, 2023});
  MakeDruckSeiten(FD);
  SeitePtrTyp C = GetNewDruckSeitePtr(FD, {9, 6, 2023}, 2, false, false, true);
  C->next = FD->SeiteRootPtr;
  FD->SeiteRootPtr = C;
  EXPECT_EQ(GetSeitePtr(FD, 2), C);
  EXPECT_EQ(GetNrOfPrintPages(FD), 4);
  EXPECT_EQ(GetSeitePtr(FD, 3)->Datum.Day, 3);
}

// ---------------------------------------------------------------------------------------------
// The record

TEST_F(DruckSeiten, InitialValues) {
  ResetFlugbuchData();
  FlugbuchDataPtrTyp P = GetFlugbuchDataPtr();
  P->Vorderseite = true;  // left alone by the initialisation
  P->DunkelDrucken = true;
  P->SeiteNr = 99;
  InitFlugbuch(P);
  EXPECT_EQ(P, &FlugbuchData);
  EXPECT_EQ(P->SeiteRootPtr, nullptr);
  EXPECT_EQ(P->SeiteNr, 1);
  EXPECT_TRUE(P->DatumDrucken && P->DatenDrucken && P->TabelleDrucken);
  EXPECT_FALSE(P->Rueckwaerts || P->Doppelseitig || P->WochenendenDoppelt);
  EXPECT_EQ(P->GelaendeStr, U("pinzberg"));
  EXPECT_TRUE(Gleich(P->DatumVon, {1, 1, 2010}));
  EXPECT_TRUE(Gleich(P->DatumBis, {31, 3, 2010}));
  EXPECT_EQ(P->SperreNachSonnAuf, 0);
  EXPECT_EQ(P->SperreVorSonnUnter, 0);
  EXPECT_EQ(P->LinkerRand, 0.5);
  EXPECT_EQ(P->ObererRand, 0.5);
  EXPECT_NEAR(P->BreitenGrad, PINZBERG_BREITE, 1e-9);
  EXPECT_NEAR(P->LaengenGrad, PINZBERG_LAENGE, 1e-9);
  EXPECT_TRUE(P->Vorderseite);
  EXPECT_FALSE(P->Rueckseite);
  EXPECT_TRUE(P->DunkelDrucken);
}

// Initialising a record that holds pages frees them (the sanitizer build sees any leak).
TEST_F(DruckSeiten, InitAndResetFreeTheList) {
  Bereich({1, 6, 2023}, {30, 6, 2023});
  MakeDruckSeiten(FD);
  InitFlugbuch(FD);
  EXPECT_EQ(FD->SeiteRootPtr, nullptr);
  EXPECT_EQ(GetNrOfPrintPages(FD), 0);
  FD->Vorderseite = FD->Rueckseite = true;
  MakeDruckSeiten(FD);
  ResetFlugbuchData();
  EXPECT_EQ(FlugbuchData.SeiteRootPtr, nullptr);
  EXPECT_EQ(FlugbuchData.SeiteNr, 0);
  EXPECT_TRUE(FlugbuchData.GelaendeStr.empty());
}

// A record of its own works like the program's.
TEST(FlugbuchRecord, OwnRecord) {
  FlugbuchDataTyp Eigener{};
  InitFlugbuch(&Eigener);
  Eigener.Vorderseite = Eigener.Rueckseite = true;
  MakeDruckSeiten(&Eigener);
  EXPECT_EQ(GetNrOfPrintPages(&Eigener), 90);  // 1 January to 31 March 2010
  EXPECT_EQ(FlugbuchData.SeiteRootPtr, nullptr);
  DoneFlugbuch(&Eigener);
  EXPECT_EQ(Eigener.SeiteRootPtr, nullptr);
}

}  // namespace
}  // namespace flugbuch_test
