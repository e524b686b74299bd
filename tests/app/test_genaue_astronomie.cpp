// The choice "genaue Astronomie" in every product that shows moon phases and season begins:
// the year sheet, the flight diary's twilight line and the wall calendar's day cells give the
// instants of PyEphem 4.1 (python3-ephem) to the minute, the same as astro/precise.h, and
// switching the choice back and forth never shows a time of the other computation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "astro/l_astromoon.h"
#include "astro/precise.h"
#include "core/l_calend_holiday.h"
#include "core/l_calend_season.h"
#include "core/l_str.h"
#include "tests/flightdiary/druck_bild_test_util.h"
#include "tests/yearsheet/year_sheet_test_util.h"
#include "wallcalendar/monatsblatt.h"
#include "yearsheet/tages_daten.h"

namespace {

std::string U8(const std::u16string& Text) { return Utf16ToUtf8(Text); }

constexpr TimeRec MITTERNACHT_{0, 0, 0};

bool EndsWith(const std::string& Text, const std::string& End) {
  return Text.size() >= End.size() && Text.compare(Text.size() - End.size(), End.size(), End) == 0;
}

EinstellTyp Einstellungen(int32_t Jahr, bool Genau, int32_t ZeitZone = 1) {
  EinstellTyp E = DefaultSettings(Jahr);
  E.GenaueAstronomie = Genau;
  E.ZeitZone = ZeitZone;
  return E;
}

// The season begins of 2025 and some events of 2100 in local time of zone 1 (CET, CEST from
// the last Sunday of March to the last Sunday of October), from PyEphem:
//   ephem.next_vernal_equinox('2025/1/1')  2025/3/20 09:01:15 UT
//   ephem.next_summer_solstice(...)        2025/6/21 02:42:19 UT
//   ephem.next_autumnal_equinox(...)       2025/9/22 18:19:17 UT
//   ephem.next_winter_solstice(...)        2025/12/21 15:02:51 UT
//   ephem.next_vernal_equinox('2100/1/1')  2100/3/20 13:02:55 UT
//   ephem.next_new_moon('2100/1/1')        2100/1/10 12:55:11 UT
//   ephem.next_full_moon('2100/1/1')       2100/1/26 02:49:07 UT
// The seasons of 2025 lie at least 15 s from a half minute, more than the precise computation's
// distance from PyEphem at them, so their minute is certain; in 2100 the two models of Delta T
// part by some seconds more, and the moon's minute is checked to within one.
struct SeasonCase {
  const char* Name;
  int32_t Jahr;
  int32_t Monat, Tag;
  const char* Text;          // the name with its time, as the sheet writes it with the choice on
  const char* TabellenText;  // ... and with it off (the year steps)
  bool AufDemBlatt;          // the sheet names the day so (winter 2025 falls on "4. Advent")
};
const SeasonCase SEASONS[] = {
    {"spring 2025", 2025, 3, 20, "Frühlingsanfang 10:01", "Frühlingsanfang 9:52", true},
    {"summer 2025", 2025, 6, 21, "Sommeranfang 4:42", "Sommeranfang 4:43", true},
    {"autumn 2025", 2025, 9, 22, "Herbstanfang 20:19", "Herbstanfang 20:24", true},
    {"winter 2025", 2025, 12, 21, "Winteranfang 16:03", "Winteranfang 16:02", false},
    {"spring 2100", 2100, 3, 20, "Frühlingsanfang 14:03", nullptr, true},
};

struct MoonCase {
  const char* Name;
  DateRec Tag;
  int32_t Phase;
  int32_t PyEphemSekunde;  // of the UT day
};
const MoonCase MOONS[] = {
    {"new moon 10.1.2100", {10, 1, 2100}, NEW_MOON, 12 * 3600 + 55 * 60 + 11},
    {"full moon 26.1.2100", {26, 1, 2100}, FULL_MOON, 2 * 3600 + 49 * 60 + 7},
};

// The local time astro/precise.h gives for the phase of the case, zone 1, "13:55".
std::string PreciseZeit(const MoonCase& C) {
  DateRec Datum{};
  TimeRec Zeit{};
  EXPECT_TRUE(L_PRECISE_GetNextMoonPhase(&C.Tag, &MITTERNACHT_, &Datum, &Zeit, C.Phase, 1, nullptr)) << C.Name;
  EXPECT_EQ(Datum, C.Tag) << C.Name;
  return U8(L_CALEND_GetShortTimeString(&Zeit));
}

// The name the sheet writes into the line of the day (after the sun times).
std::string SheetName(const EinstellTyp& E, int32_t Monat, int32_t Tag) {
  const RecordedSheet Sheet(E, 1200, 680);
  return U8(L_STR_UnblankRight(Sheet.BandText(Monat, Tag)));
}

TEST(GenaueAstronomie, YearSheetNamesTheSeasonBeginsAtTheirMinute) {
  for (const SeasonCase& C : SEASONS) {
    SCOPED_TRACE(C.Name);
    if (!C.AufDemBlatt) continue;
    EXPECT_TRUE(EndsWith(SheetName(Einstellungen(C.Jahr, true), C.Monat, C.Tag), C.Text))
        << SheetName(Einstellungen(C.Jahr, true), C.Monat, C.Tag);
    if (C.TabellenText != nullptr) {
      EXPECT_TRUE(EndsWith(SheetName(Einstellungen(C.Jahr, false), C.Monat, C.Tag), C.TabellenText))
          << SheetName(Einstellungen(C.Jahr, false), C.Monat, C.Tag);
    }
  }
}

TEST(GenaueAstronomie, SwitchingNeverShowsTheOtherComputationsMinute) {
  // Both computations in turn, and the zone changed in between: each drawing shows its own.
  const struct {
    bool Genau;
    int32_t ZeitZone;
    const char* Text;
  } Folge[] = {
      {false, 1, "Frühlingsanfang 9:52"}, {true, 1, "Frühlingsanfang 10:01"}, {false, 1, "Frühlingsanfang 9:52"},
      {true, 1, "Frühlingsanfang 10:01"}, {true, 0, "Frühlingsanfang 9:01"},  {false, 0, "Frühlingsanfang 8:52"},
      {true, 1, "Frühlingsanfang 10:01"},
  };
  for (const auto& Schritt : Folge) {
    SCOPED_TRACE(Schritt.Text);
    const EinstellTyp E = Einstellungen(2025, Schritt.Genau, Schritt.ZeitZone);
    EXPECT_TRUE(EndsWith(SheetName(E, 3, 20), Schritt.Text)) << SheetName(E, 3, 20);
    // The name alone, as the holiday search gives it after the sheet.
    TagesDatenTyp D;
    BerechneTagesDaten(E, DateRec{20, 3, 2025}, &D);
    EXPECT_EQ(U8(D.FeiertagNameStr), Schritt.Text);
    EXPECT_EQ(U8(L_CALEND_GetFeiertagName(D.FeiertagNr)), Schritt.Text);
    DateRec Datum{};
    TimeRec Zeit{};
    int64_t Abstand = 0;
    ASSERT_TRUE(JahreszeitBeginn(2025, SPRING, Schritt.ZeitZone, Schritt.Genau, &Datum, &Zeit, &Abstand));
    EXPECT_EQ("Frühlingsanfang " + U8(L_CALEND_GetShortTimeString(&Zeit)), Schritt.Text);
    EXPECT_EQ(Abstand, Schritt.ZeitZone);
  }
  // Left on the year steps, the core answers with them again.
  TagesDatenTyp D;
  BerechneTagesDaten(Einstellungen(2025, false), DateRec{1, 1, 2025}, &D);
  EXPECT_EQ(L_CALEND_GetSeasonBeginFunc(), nullptr);
}

// Every day of a year against the year's phases of astro/precise.h: the phase, its minute and
// the hours ahead of UTC; days without a phase have none.
TEST(GenaueAstronomie, DayDataCarryThePrecisePhases) {
  for (const int32_t Jahr : {1700, 2025, 2100, 3000}) {
    SCOPED_TRACE(Jahr);
    const EinstellTyp E = Einstellungen(Jahr, true);
    const std::vector<PreciseMoonPhaseTyp> Phasen = L_PRECISE_MoonPhasesOfYear(Jahr, 1);
    ASSERT_GE(Phasen.size(), 48u);
    size_t Naechste = 0;
    int32_t Gefunden = 0;
    for (int32_t Monat = 1; Monat <= 12; ++Monat) {
      for (int32_t Tag = 1; Tag <= 31; ++Tag) {
        DateRec Datum{};
        if (!ZeilenDatum(Jahr, Monat, Tag, &Datum)) continue;
        TagesDatenTyp D;
        BerechneTagesDaten(E, Datum, &D);
        if (Naechste < Phasen.size() && Phasen[Naechste].Date == Datum) {
          const PreciseMoonPhaseTyp& P = Phasen[Naechste++];
          EXPECT_EQ(D.DisplayMondPhase, P.MoonPhaseType) << U8(L_CALEND_GetDateString(&Datum));
          EXPECT_EQ(U8(L_CALEND_GetTimeString(&D.MondPhaseZeit)), U8(L_CALEND_GetTimeString(&P.Time)))
              << U8(L_CALEND_GetDateString(&Datum));
          EXPECT_EQ(D.MondUtcAbstand, P.UtcAbstand) << U8(L_CALEND_GetDateString(&Datum));
          ++Gefunden;
        } else {
          EXPECT_EQ(D.DisplayMondPhase, 0) << U8(L_CALEND_GetDateString(&Datum));
        }
      }
    }
    EXPECT_EQ(Gefunden, int32_t(Phasen.size()));
  }
  for (const MoonCase& C : MOONS) {
    TagesDatenTyp D;
    BerechneTagesDaten(Einstellungen(C.Tag.Year, true), C.Tag, &D);
    EXPECT_EQ(D.DisplayMondPhase, C.Phase) << C.Name;
    EXPECT_EQ(U8(L_CALEND_GetShortTimeString(&D.MondPhaseZeit)), PreciseZeit(C)) << C.Name;
    const int32_t UtSekunde = (D.MondPhaseZeit.Hour * 60 + D.MondPhaseZeit.Min) * 60 - int32_t(D.MondUtcAbstand) * 3600;
    EXPECT_LE(std::abs(UtSekunde - C.PyEphemSekunde), 60) << C.Name;
    // The table's walk is hours away from it so far from its years.
    BerechneTagesDaten(Einstellungen(C.Tag.Year, false), C.Tag, &D);
    EXPECT_TRUE(D.DisplayMondPhase != C.Phase || U8(L_CALEND_GetShortTimeString(&D.MondPhaseZeit)) != PreciseZeit(C))
        << C.Name;
  }
}

TEST(GenaueAstronomie, WallCalendarCellsShowThePreciseTimes) {
  WandkalenderWahlTyp Wahl{};
  Wahl.Mondphasen = true;
  auto Zelle = [&](const EinstellTyp& E, int32_t Jahr, int32_t Monat, int32_t Tag) {
    const std::vector<TagesZelleTyp> Zellen = TagesZellen(E, Wahl, MonatsRaster(Jahr, Monat));
    for (const TagesZelleTyp& Z : Zellen) {
      if (Z.Datum.Day == Tag) return Z;
    }
    ADD_FAILURE() << "no cell " << Tag << "." << Monat << "." << Jahr;
    return TagesZelleTyp{};
  };
  auto Namen = [](const TagesZelleTyp& Z) {
    std::string Alle;
    for (const TagesNameTyp& N : Z.Namen) Alle += U8(N.Text) + "|";
    return Alle;
  };
  for (const SeasonCase& C : SEASONS) {
    const TagesZelleTyp Z = Zelle(Einstellungen(C.Jahr, true), C.Jahr, C.Monat, C.Tag);
    EXPECT_NE(Namen(Z).find(C.Text), std::string::npos) << C.Name << ": " << Namen(Z);
    if (C.TabellenText != nullptr) {
      const TagesZelleTyp T = Zelle(Einstellungen(C.Jahr, false), C.Jahr, C.Monat, C.Tag);
      EXPECT_NE(Namen(T).find(C.TabellenText), std::string::npos) << C.Name << ": " << Namen(T);
    }
  }
  for (const MoonCase& C : MOONS) {
    const TagesZelleTyp Z = Zelle(Einstellungen(C.Tag.Year, true), C.Tag.Year, C.Tag.Month, C.Tag.Day);
    EXPECT_EQ(Z.MondPhase, C.Phase) << C.Name;
    EXPECT_EQ(U8(Z.MondZeit), PreciseZeit(C)) << C.Name;
  }
}

// The diary's twilight line reads the choice from the calendar settings.
class DiaryLineTest : public druck_bild_test::DruckBildTest {
 protected:
  void TearDown() override {
    EinstellDat.GenaueAstronomie = false;
    DruckBildTest::TearDown();
  }
  std::string Zeile(DateRec Tag, bool Genau) {
    EinstellDat.GenaueAstronomie = Genau;
    EinTag(Tag);
    const RecordingCanvas C = Zeichne(1000);
    for (const RecordedOp* op : druck_bild_test::Texte(C)) {
      const std::string Text = U8(op->Text);
      if (Text.find("Bürgerliche Dämmerung") != std::string::npos) return Text;
    }
    ADD_FAILURE() << "no twilight line";
    return "";
  }
};

TEST_F(DiaryLineTest, ShowsThePreciseMoonPhaseAndSeasonBegin) {
  for (const MoonCase& C : MOONS) {
    const std::string Erwartet = std::string(" - ") + (C.Phase == NEW_MOON ? "Neumond" : "Vollmond") + ": " + PreciseZeit(C);
    EXPECT_TRUE(EndsWith(Zeile(C.Tag, true), Erwartet)) << Zeile(C.Tag, true);
    EXPECT_FALSE(EndsWith(Zeile(C.Tag, false), Erwartet)) << Zeile(C.Tag, false);
  }
  // Back and forth: the name's time follows every switch.
  for (const bool Genau : {true, false, true, false}) {
    const std::string Text = Zeile({20, 3, 2025}, Genau);
    EXPECT_EQ(Text.rfind(Genau ? "Frühlingsanfang 10:01 - " : "Frühlingsanfang 9:52 - ", 0), 0u) << Text;
  }
}

}  // namespace
