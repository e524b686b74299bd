// The wall calendar's page list and page renderer, without Qt: the blank template's eleven
// pages and the twelve month pages, the current page number, and the pages drawn on a recording
// canvas. Expected coordinates are worked out by hand from the margins of a 20 x 29 sheet.
#include "wallcalendar/wandjahrweiser_druck.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "settings/einstell.h"
#include "tests/recording_canvas.h"

// Found by GoogleTest beside the type.
void PrintTo(const JahrweiserSeitenMasseTyp& m, std::ostream* os) {
  *os << m.Breite << " wide, inner " << m.Links << "," << m.Oben << " to " << m.Rechts << "," << m.Unten << ", row "
      << m.ZeilenHoehe;
}

namespace {

class WandjahrweiserTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetJahrweiserData(); }
  void TearDown() override { ResetJahrweiserData(); }

  static std::vector<int32_t> SeitenNummern() {
    std::vector<int32_t> Nummern;
    for (MonatPtrTyp Seite = JahrweiserData.MonatRootPtr; Seite != nullptr; Seite = Seite->next) {
      EXPECT_EQ(Seite->Monat, Seite->SeitenNr);
      Nummern.push_back(Seite->SeitenNr);
    }
    return Nummern;
  }
};

const std::vector<int32_t> ELF_BIS_EINS{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};

TEST_F(WandjahrweiserTest, StartsEmptyAtPageZero) {
  const JahrweiserDataPtrTyp Daten = GetJahrweiserDataPtr();
  EXPECT_EQ(Daten, &JahrweiserData);
  EXPECT_EQ(Daten->MonatRootPtr, nullptr);
  EXPECT_EQ(GetNrOfPrintCalenderPages(Daten), 0);
  EXPECT_EQ(GetJahrweiserPrintPage(Daten), 0);
  // An empty list has no page to make current.
  EXPECT_FALSE(SetPrintCalenderPage(Daten, 1));
  EXPECT_EQ(GetSeitePtr(Daten, 1), nullptr);
}

TEST_F(WandjahrweiserTest, ElevenPagesFromElevenDownToOne) {
  const JahrweiserDataPtrTyp Daten = GetJahrweiserDataPtr();
  MakeJahrweiserDruckSeiten(Daten);
  EXPECT_EQ(GetNrOfPrintCalenderPages(Daten), 11);
  EXPECT_EQ(SeitenNummern(), ELF_BIS_EINS);
  EXPECT_EQ(Daten->MonatRootPtr->SeitenNr, 11);
  EXPECT_EQ(Daten->MonatRootPtr->Monat, 11);
  EXPECT_EQ(GetSeitePtr(Daten, 4)->Monat, 4);
  EXPECT_EQ(GetSeitePtr(Daten, 1)->next, nullptr);
  EXPECT_EQ(GetSeitePtr(Daten, 12), nullptr);
  // Building leaves the current page alone.
  EXPECT_EQ(GetJahrweiserPrintPage(Daten), 0);
}

TEST_F(WandjahrweiserTest, RebuildingReplacesTheListAndKeepsTheCurrentPage) {
  const JahrweiserDataPtrTyp Daten = GetJahrweiserDataPtr();
  MakeJahrweiserDruckSeiten(Daten);
  ASSERT_TRUE(SetPrintCalenderPage(Daten, 7));
  MakeJahrweiserDruckSeiten(Daten);
  EXPECT_EQ(GetNrOfPrintCalenderPages(Daten), 11);
  EXPECT_EQ(SeitenNummern(), ELF_BIS_EINS);
  EXPECT_EQ(GetJahrweiserPrintPage(Daten), 7);

  ClearJahrweiserDruckSeiten(Daten);
  EXPECT_EQ(Daten->MonatRootPtr, nullptr);
  EXPECT_EQ(GetNrOfPrintCalenderPages(Daten), 0);
  EXPECT_EQ(GetJahrweiserPrintPage(Daten), 7);
  ClearJahrweiserDruckSeiten(Daten);  // an empty list again
  EXPECT_EQ(Daten->MonatRootPtr, nullptr);
}

TEST_F(WandjahrweiserTest, OnlyPagesOfTheListBecomeCurrent) {
  const JahrweiserDataPtrTyp Daten = GetJahrweiserDataPtr();
  MakeJahrweiserDruckSeiten(Daten);
  ASSERT_TRUE(SetPrintCalenderPage(Daten, 3));
  for (const int32_t Falsch : {0, 12, -1, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(Falsch);
    EXPECT_FALSE(SetPrintCalenderPage(Daten, Falsch));
    EXPECT_EQ(GetJahrweiserPrintPage(Daten), 3);
  }
  for (int32_t Seite = 1; Seite <= 11; ++Seite) {
    EXPECT_TRUE(SetPrintCalenderPage(Daten, Seite));
    EXPECT_EQ(GetJahrweiserPrintPage(Daten), Seite);
  }
}

TEST_F(WandjahrweiserTest, NewNodeIsNotLinked) {
  MakeJahrweiserDruckSeiten(GetJahrweiserDataPtr());
  const MonatPtrTyp Seite = GetNewDruckMonatPtr(nullptr, 42);
  EXPECT_EQ(Seite->Monat, 42);
  EXPECT_EQ(Seite->SeitenNr, 42);
  EXPECT_EQ(Seite->next, nullptr);
  EXPECT_EQ(GetNrOfPrintCalenderPages(GetJahrweiserDataPtr()), 11);
  delete Seite;
}

// ---- The page ---------------------------------------------------------------------------------

struct MasseFall {
  int32_t Hoehe;
  JahrweiserSeitenMasseTyp Masse;
};

// Width = trunc(H x 0.70710678); top = trunc(1.5 H / 29), bottom = trunc(0.5 H / 29), left =
// trunc(1.5 W / 20), right = trunc(0.5 W / 20); row = (inner height) div 67.
const MasseFall MASSE[] = {
    // 707.1; 51.7, 17.2; 53.0, 17.7; 932 / 67 = 13.9.
    {1000, {707, 53, 51, 690, 983, 13}},
    // 648.4; 47.4, 15.8; 48.6, 16.2; 855 / 67 = 12.8.
    {917, {648, 48, 47, 632, 902, 12}},
    // 7016: 4961.1; 362.9, 120.97; 372.1, 124.0; 6534 / 67 = 97.5.
    {7016, {4961, 372, 362, 4837, 6896, 97}},
    // The largest height: 1518500249.0; 111076740.4, 37025580.1; 113887518.7, 37962506.2;
    // (2110458067 - 111076740) / 67 = 29841512.3.
    {INT_MAX, {1518500249, 113887518, 111076740, 1480537743, 2110458067, 29841512}},
};

TEST_F(WandjahrweiserTest, MarginsAndRowHeight) {
  for (const MasseFall& F : MASSE) {
    SCOPED_TRACE(F.Hoehe);
    EXPECT_EQ(GetJahrweiserSeitenMasse(F.Hoehe), F.Masse);
  }
}

// The sheet in white, then the label in bold Courier New two rows high, black, ending at the
// inner right edge in the first row: "  Nr.: uar" is 10 characters of half the font height.
TEST_F(WandjahrweiserTest, DrawsTheSheetAndTheLabel) {
  struct Fall {
    int32_t Hoehe;
    int SheetWidth, FontHeight, LabelLeft, LabelTop, LabelRight;
  };
  // 1000: font -26, 10 x 13 = 130, 690 - 130 = 560. 917: font -24, 10 x 12 = 120, 632 - 120 = 512.
  for (const Fall& F : {Fall{1000, 707, -26, 560, 51, 690}, Fall{917, 648, -24, 512, 47, 632}}) {
    SCOPED_TRACE(F.Hoehe);
    MakeJahrweiserDruckSeiten(GetJahrweiserDataPtr());
    RecordingCanvas C;
    C.SetBrushColor(clRed);
    DrawJahrweiserPrintImage(&C, F.Hoehe);
    std::vector<RecordedOp> Gezeichnet;
    for (const RecordedOp& Op : C.Ops) {
      if (Op.Kind != RecordedOp::Font) Gezeichnet.push_back(Op);
    }
    ASSERT_EQ(Gezeichnet.size(), 2u);
    const RecordedOp& Blatt = Gezeichnet[0];
    EXPECT_EQ(Blatt.Kind, RecordedOp::FillRect);
    EXPECT_EQ(std::vector<int>({Blatt.x1, Blatt.y1, Blatt.x2, Blatt.y2}), std::vector<int>({0, 0, F.SheetWidth, F.Hoehe}));
    EXPECT_EQ(Blatt.Brush, clWhite);
    EXPECT_TRUE(Blatt.Solid);

    const RecordedOp& Kopf = Gezeichnet[1];
    EXPECT_EQ(Kopf.Kind, RecordedOp::TextOut);
    EXPECT_EQ(Kopf.Text, u"  Nr.: uar");
    EXPECT_EQ(Kopf.x, F.LabelLeft);
    EXPECT_EQ(Kopf.y, F.LabelTop);
    EXPECT_EQ(Kopf.x2, F.LabelRight);
    EXPECT_EQ(Kopf.FontName, u"Courier New");
    EXPECT_EQ(Kopf.FontHeight, F.FontHeight);
    EXPECT_EQ(Kopf.FontStyle, unsigned{fsBold});
    EXPECT_EQ(Kopf.FontColor, clBlack);
  }
}

// The page is the same for every page number, of the program's record or of one handed in.
TEST_F(WandjahrweiserTest, EveryPageNumberDrawsTheSamePage) {
  MakeJahrweiserDruckSeiten(GetJahrweiserDataPtr());
  RecordingCanvas Seite0;
  Seite0.Detailed = true;
  DrawJahrweiserPrintImage(&Seite0, 1000);
  ASSERT_TRUE(SetPrintCalenderPage(GetJahrweiserDataPtr(), 5));
  RecordingCanvas Seite5;
  Seite5.Detailed = true;
  DrawJahrweiserPrintImage(&Seite5, 1000, GetJahrweiserDataPtr());
  JahrweiserDataTyp Eigen{};
  MakeJahrweiserDruckSeiten(&Eigen);
  ASSERT_TRUE(SetPrintCalenderPage(&Eigen, 11));
  RecordingCanvas Seite11;
  Seite11.Detailed = true;
  DrawJahrweiserPrintImage(&Seite11, 1000, &Eigen);
  ClearJahrweiserDruckSeiten(&Eigen);

  const std::string Erwartet = Seite0.Dump(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  EXPECT_EQ(Seite5.Dump(INT_MIN, INT_MIN, INT_MAX, INT_MAX), Erwartet);
  EXPECT_EQ(Seite11.Dump(INT_MIN, INT_MIN, INT_MAX, INT_MAX), Erwartet);
  EXPECT_EQ(JahrweiserData.SeiteNr, 5);
}

TEST_F(WandjahrweiserTest, NoHeightDrawsNothing) {
  for (const int32_t Hoehe : {0, -1, INT_MIN}) {
    RecordingCanvas C;
    DrawJahrweiserPrintImage(&C, Hoehe);
    EXPECT_TRUE(C.Ops.empty()) << Hoehe;
  }
}

// ---- The month pages ------------------------------------------------------------------------

// A record of month pages of Jahr (0: the sheet's year, here 2026).
JahrweiserDataTyp Monatsblaetter(int32_t Jahr) {
  JahrweiserDataTyp Daten{};
  Daten.Wahl = WandkalenderVorgabe(Jahr);
  Einstell::SetDefault(&Daten.Einstell);
  Daten.Einstell.Jahr = 2026;
  return Daten;
}

// The first choices of the dialog; a zero-filled record is the blank template.
TEST_F(WandjahrweiserTest, TheDialogsFirstChoices) {
  EXPECT_EQ(WandkalenderVorgabe(2027), (WandkalenderWahlTyp{LAYOUT_MONATSBLAETTER, 2027, PAPIER_A4, false, true, true, true}));
  EXPECT_EQ(JahrweiserData.Wahl.Layout, LAYOUT_LEERE_VORLAGE);
}

TEST_F(WandjahrweiserTest, TwelveMonthPagesFromDecemberDownToJanuary) {
  JahrweiserDataTyp Daten = Monatsblaetter(2027);
  MakeJahrweiserDruckSeiten(&Daten);
  EXPECT_EQ(GetNrOfPrintCalenderPages(&Daten), 12);
  std::vector<int32_t> Nummern;
  for (MonatPtrTyp Seite = Daten.MonatRootPtr; Seite != nullptr; Seite = Seite->next) {
    EXPECT_EQ(Seite->Monat, Seite->SeitenNr);
    Nummern.push_back(Seite->SeitenNr);
  }
  EXPECT_EQ(Nummern, (std::vector<int32_t>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
  // No month before a page is made current; then the page's month.
  EXPECT_EQ(GetJahrweiserMonat(&Daten), 0);
  ASSERT_TRUE(SetPrintCalenderPage(&Daten, 12));
  EXPECT_EQ(GetJahrweiserMonat(&Daten), 12);
  EXPECT_FALSE(SetPrintCalenderPage(&Daten, 13));

  // Back to the blank template: eleven pages, the current number as it was, no month.
  Daten.Wahl.Layout = LAYOUT_LEERE_VORLAGE;
  MakeJahrweiserDruckSeiten(&Daten);
  EXPECT_EQ(GetNrOfPrintCalenderPages(&Daten), 11);
  EXPECT_EQ(GetJahrweiserPrintPage(&Daten), 12);
  EXPECT_EQ(GetJahrweiserMonat(&Daten), 0);
}

// The year chosen, or where none is (0) the year the settings' sheet shows.
TEST_F(WandjahrweiserTest, TheYearOfTheMonthPages) {
  JahrweiserDataTyp Daten = Monatsblaetter(2031);
  EXPECT_EQ(GetJahrweiserJahr(&Daten), 2031);
  Daten.Wahl.Jahr = 0;
  EXPECT_EQ(GetJahrweiserJahr(&Daten), 2026);
  Daten.Einstell.Jahr = 27;  // as the sheet reads it
  EXPECT_EQ(GetJahrweiserJahr(&Daten), 2027);
}

// By height alone a month page stands as an A-series sheet, or lies when chosen; for an area it
// fills it. The title names the current page's month.
TEST_F(WandjahrweiserTest, AMonthPageByItsHeightOrItsArea) {
  const auto Flaeche = [](const RecordingCanvas& C) {
    for (const RecordedOp& Op : C.Ops) {
      if (Op.Kind == RecordedOp::FillRect) return std::vector<int>{Op.x1, Op.y1, Op.x2, Op.y2};
    }
    return std::vector<int>{};
  };
  const auto Titel = [](const RecordingCanvas& C) {
    for (const RecordedOp& Op : C.Ops) {
      if (Op.Kind == RecordedOp::TextOut) return Op.Text;
    }
    return std::u16string();
  };
  JahrweiserDataTyp Daten = Monatsblaetter(2027);
  MakeJahrweiserDruckSeiten(&Daten);
  ASSERT_TRUE(SetPrintCalenderPage(&Daten, 5));
  RecordingCanvas Stehend;
  DrawJahrweiserPrintImage(&Stehend, 1000, &Daten);
  EXPECT_EQ(Flaeche(Stehend), (std::vector<int>{0, 0, 707, 1000}));
  EXPECT_EQ(Titel(Stehend), u"Mai");
  Daten.Wahl.Querformat = true;
  RecordingCanvas Liegend;
  DrawJahrweiserPrintImage(&Liegend, 1000, &Daten);
  EXPECT_EQ(Flaeche(Liegend), (std::vector<int>{0, 0, 1414, 1000}));
  RecordingCanvas Bereich;
  DrawJahrweiserSeite(&Bereich, 3300, 2300, &Daten);
  EXPECT_EQ(Flaeche(Bereich), (std::vector<int>{0, 0, 3300, 2300}));
  EXPECT_EQ(Titel(Bereich), u"Mai");

  // With no page current the area stays white.
  JahrweiserDataTyp Ohne = Monatsblaetter(2027);
  MakeJahrweiserDruckSeiten(&Ohne);
  RecordingCanvas Weiss;
  DrawJahrweiserSeite(&Weiss, 707, 1000, &Ohne);
  EXPECT_TRUE(Titel(Weiss).empty());
  EXPECT_EQ(Flaeche(Weiss), (std::vector<int>{0, 0, 707, 1000}));
}

}  // namespace
