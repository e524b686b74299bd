// Month pages recorded call by call and compared with committed golden files, each page as the
// wall calendar's record draws its current page; a changed golden file in a diff shows exactly
// what a change did to the page. And the blank template, unchanged call for call.
// To rewrite the files after an intended change: JW_UPDATE_GOLDEN=1 ./test_monatsblatt_golden
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/l_calend.h"
#include "core/regions.h"
#include "platform/pdf_canvas.h"
#include "settings/einstell.h"
#include "tests/golden_file.h"
#include "tests/recording_canvas.h"
#include "wallcalendar/wandjahrweiser_druck.h"

namespace {

// A standing page as the preview shows it on a screen 1008 pixels high.
constexpr int32_t BREITE = 707;
constexpr int32_t HOEHE = 1000;

EinstellTyp Nuernberg(int32_t Jahr) {
  EinstellTyp E{};
  Einstell::SetDefault(&E);
  E.Jahr = Jahr;
  return E;
}

// The page of Monat as the record draws it, every call with its font and pen.
std::string Seite(const WandkalenderWahlTyp& Wahl, const EinstellTyp& E, int32_t Monat, int32_t Breite = BREITE,
                  int32_t Hoehe = HOEHE) {
  JahrweiserDataTyp Daten{};
  Daten.Wahl = Wahl;
  Daten.Einstell = E;
  MakeJahrweiserDruckSeiten(&Daten);
  EXPECT_TRUE(SetPrintCalenderPage(&Daten, Monat));
  RecordingCanvas C;
  C.Detailed = true;
  DrawJahrweiserSeite(&C, Breite, Hoehe, &Daten);
  return C.Dump(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
}

void Vergleiche(const std::string& Name, const std::string& Gezeichnet) {
  golden_file::Compare(std::string(JW_GOLDEN_DIR) + "/" + Name + ".txt", Gezeichnet);
}

// Saturday 3 October 2026, a legal holiday, shaded for it; summer time ends on the 25th.
TEST(MonatsblattGolden, AHolidayOnASaturdayOctober2026) {
  Vergleiche("oktober_2026", Seite(WandkalenderVorgabe(2026), Nuernberg(2026), OKT));
}

// 29 days, from Thursday; Saturdays shaded as well.
TEST(MonatsblattGolden, FebruaryOfALeapYear2024) {
  EinstellTyp E = Nuernberg(2024);
  E.MarkSamstage = true;
  Vergleiche("februar_2024", Seite(WandkalenderVorgabe(2024), E, FEB));
}

// 1 March 2026 is a Sunday: six week rows; summer time begins on the 29th.
TEST(MonatsblattGolden, SixWeekRowsMarch2026) {
  Vergleiche("maerz_2026", Seite(WandkalenderVorgabe(2026), Nuernberg(2026), MAR));
}

// 1-4 and 15-31 October in three rows, and the reform named below the grid.
TEST(MonatsblattGolden, TheReformOctober1582) {
  Vergleiche("oktober_1582", Seite(WandkalenderVorgabe(1582), Nuernberg(1582), OKT));
}

// A typed-in position at 69.65 N: no sunrise in December; Berlin's holidays, no week numbers.
TEST(MonatsblattGolden, APolarPlaceWithoutSunriseDecember2025) {
  EinstellTyp E = Nuernberg(2025);
  E.OrtNr = ORT_INDIVIDUELL;
  E.BreitenGrad = 6965000;
  E.LaengenGrad = 1895600;
  E.Berechnungsmode = MODE_ASTRONOMISCH;
  E.RegionNr = BE;
  WandkalenderWahlTyp W = WandkalenderVorgabe(2025);
  W.Wochennummern = false;
  Vergleiche("dezember_2025_polar", Seite(W, E, DEZ));
}

// The drawing area of an A3 landscape PDF page, without moon phases.
TEST(MonatsblattGolden, A3LandscapeJune2026) {
  PdfCanvas A3([](std::string_view) { return true; }, u"Jahrweiser", true, PapierTyp::A3);
  ASSERT_GT(A3.SeitenBreite(), A3.SeitenHoehe());
  WandkalenderWahlTyp W = WandkalenderVorgabe(2026);
  W.Papier = PAPIER_A3;
  W.Querformat = true;
  W.Mondphasen = false;
  Vergleiche("juni_2026_a3_quer", Seite(W, Nuernberg(2026), JUN, A3.SeitenBreite(), A3.SeitenHoehe()));
}

// The blank template of a zero-filled record, page 0 as at start, 1000 high: the eleven pages'
// one page, as it has always been drawn. Any other choices of a blank-template record, and the
// page of any number, draw it the same.
TEST(MonatsblattGolden, TheBlankTemplateIsUnchanged) {
  JahrweiserDataTyp Leer{};
  MakeJahrweiserDruckSeiten(&Leer);
  RecordingCanvas C;
  C.Detailed = true;
  DrawJahrweiserPrintImage(&C, HOEHE, &Leer);
  const std::string Vorlage = C.Dump(INT_MIN, INT_MIN, INT_MAX, INT_MAX);

  JahrweiserDataTyp Anders{};
  Anders.Wahl = WandkalenderVorgabe(2031);
  Anders.Wahl.Layout = LAYOUT_LEERE_VORLAGE;
  Anders.Wahl.Papier = PAPIER_A3;
  Anders.Wahl.Querformat = true;
  Anders.Einstell = Nuernberg(2031);
  MakeJahrweiserDruckSeiten(&Anders);
  ASSERT_TRUE(SetPrintCalenderPage(&Anders, 7));
  RecordingCanvas D;
  D.Detailed = true;
  DrawJahrweiserPrintImage(&D, HOEHE, &Anders);
  EXPECT_EQ(D.Dump(INT_MIN, INT_MIN, INT_MAX, INT_MAX), Vorlage);
  // For an area it stands at the left edge, by its height alone.
  RecordingCanvas E;
  E.Detailed = true;
  DrawJahrweiserSeite(&E, 1414, HOEHE, &Anders);
  EXPECT_EQ(E.Dump(INT_MIN, INT_MIN, INT_MAX, INT_MAX), Vorlage);

  Vergleiche("leere_vorlage_1000", Vorlage);
}

}  // namespace
