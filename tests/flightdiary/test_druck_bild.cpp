// The flight diary's page renderer on a recording canvas: the page's margins and grid at several
// heights and shifts, where the parts of the form stand, what each print mode draws, the
// twilight line, which record is drawn, and what bad input draws.
// Every expected coordinate is worked out by hand from the layout's rules.
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <cmath>
#include <limits>

#include "astro/l_astromoon.h"
#include "tests/flightdiary/druck_bild_test_util.h"

namespace {

using namespace druck_bild_test;

constexpr DateRec DIENSTAG_10_JUNI_2025{10, 6, 2025};

// ---- Margins and grid ------------------------------------------------------------------------

struct RasterFall {
  const char* Name;
  int32_t Hoehe;
  bool Doppelseitig;
  int32_t SeiteNr;  // of the two-day range: 1 is a front, 2 a back
  double LinkerRand, ObererRand;
  int32_t Width, L, T, R, B, ZH, SB, PenWidth;
};

// Width = trunc(H x 1.41421356 / 2); top = trunc((0.5 + OR) H / 29), bottom = trunc((1.5 - OR)
// H / 29); left = trunc((0.5 + LR) Wd / 20), right = trunc((1.5 - LR) Wd / 20) (duplex front:
// 1.2 LR; back: 0.52 and 1.48); ZH = (B - T) div 67, SB = (R - L) div 79, pen = max(1, W div 400).
const RasterFall RASTER[] = {
    // 1.0 x 707 / 20 = 35.35; 1.0 x 1000 / 29 = 34.48; 932 / 67 = 13.9; 637 / 79 = 8.06.
    {"1000 initial margins", 1000, false, 1, 0.5, 0.5, 707, 35, 34, 672, 966, 13, 8, 1},
    // 7016 x 0.7071 = 4961.06; 4961 / 20 = 248.05; 7016 / 29 = 241.93; 6534 / 67 = 97.5;
    // 4465 / 79 = 56.5; 4465 / 400 = 11.2.
    {"7016 initial margins", 7016, false, 1, 0.5, 0.5, 4961, 248, 241, 4713, 6775, 97, 56, 11},
    // 1.1 x 35.35 = 38.89; 0.9 x 35.35 = 31.82.
    {"1000 duplex front", 1000, true, 1, 0.5, 0.5, 707, 38, 34, 676, 966, 13, 8, 1},
    // 0.52 x 35.35 = 18.38; 1.48 x 35.35 = 52.32.
    {"1000 duplex back", 1000, true, 2, 0.5, 0.5, 707, 18, 34, 655, 966, 13, 8, 1},
    {"1000 duplex back whatever the shift", 1000, true, 2, 3.0, 0.5, 707, 18, 34, 655, 966, 13, 8, 1},
    // 2.5 x 35.35 = 88.38; -0.5 x 35.35 = -17.68; 2.0 x 34.48 = 68.97; 0 x 34.48 = 0.
    {"1000 shifted 2 cm and 1.5 cm", 1000, false, 1, 2.0, 1.5, 707, 88, 68, 724, 1000, 13, 8, 1},
    // A stored 2147483647 / 1000 cm counts as 10: 10.5 x 35.35 = 371.18, -8.5 x 35.35 = -300.48,
    // 10.5 x 34.48 = 362.07, -8.5 x 34.48 = -293.10; 931 / 67 = 13.9; 636 / 79 = 8.05.
    {"1000 huge shifts drawn at 10 cm", 1000, false, 1, 2147483.647, 2147483.647, 707, 371, 362, 1007, 1293, 13, 8,
     1},
    // -5: -4.5 x 35.35 = -159.08, 6.5 x 35.35 = 229.78, -4.5 x 34.48 = -155.17, 6.5 x 34.48 = 224.14.
    {"1000 negative shifts drawn at -5 cm", 1000, false, 1, -2147483.648, -1e300, 707, -159, -155, 478, 776, 13, 8,
     1},
    {"1000 shifts that are no number drawn at 0.5 cm", 1000, false, 1, std::numeric_limits<double>::quiet_NaN(),
     std::numeric_limits<double>::quiet_NaN(), 707, 35, 34, 672, 966, 13, 8, 1},
};

class DruckBildRaster : public DruckBildTest, public ::testing::WithParamInterface<RasterFall> {};

TEST_P(DruckBildRaster, MarginsRowsAndColumns) {
  const RasterFall& F = GetParam();
  FD->Doppelseitig = F.Doppelseitig;
  FD->LinkerRand = F.LinkerRand;
  FD->ObererRand = F.ObererRand;
  Seiten(DIENSTAG_10_JUNI_2025, {11, 6, 2025}, F.SeiteNr);
  const RecordingCanvas C = Zeichne(F.Hoehe);

  // The white page.
  ASSERT_FALSE(C.Ops.empty());
  const RecordedOp& Seite = C.Ops.front();
  EXPECT_EQ(Seite.Kind, RecordedOp::FillRect);
  EXPECT_EQ(Seite.Brush, clWhite);
  EXPECT_EQ(Seite.x1, 0);
  EXPECT_EQ(Seite.y1, 0);
  EXPECT_EQ(Seite.x2, F.Width);
  EXPECT_EQ(Seite.y2, F.Hoehe);

  // The outer frame runs from L to R and from row 3 1/2 to B, with the pen of the form.
  const std::vector<const RecordedOp*> Rahmen = Alle(C, RecordedOp::Rectangle);
  ASSERT_FALSE(Rahmen.empty());
  EXPECT_EQ(Rahmen[0]->x1, F.L);
  EXPECT_EQ(Rahmen[0]->x2, F.R);
  EXPECT_EQ(Rahmen[0]->y1, F.T + 3 * F.ZH + F.ZH / 2);
  EXPECT_EQ(Rahmen[0]->y2, F.B);
  EXPECT_EQ(Rahmen[0]->PenWidth, F.PenWidth);

  // The title at the top-left corner, two rows high; the club on row 2; the first caption two
  // column units in.
  const RecordedOp* Titel = Text(C, "FLUGTAGEBUCH ");
  ASSERT_NE(Titel, nullptr);
  EXPECT_EQ(Titel->x, F.L);
  EXPECT_EQ(Titel->y, F.T);
  EXPECT_EQ(Titel->FontHeight, -2 * F.ZH);
  const RecordedOp* Verein = Text(C, "Flugsportverein");
  ASSERT_NE(Verein, nullptr);
  EXPECT_EQ(Verein->y, F.T + 2 * F.ZH);
  const RecordedOp* Kolben = Text(C, "Kolbenmotormodelle:");
  ASSERT_NE(Kolben, nullptr);
  EXPECT_EQ(Kolben->x, F.L + 2 * F.SB);
  EXPECT_EQ(Kolben->y, F.T + 4 * F.ZH);

  // The date ends at R; the twilight line stands on B.
  const RecordedOp* Datum = Text(C, F.SeiteNr == 1 ? "10.06.25" : "11.06.25");
  ASSERT_NE(Datum, nullptr);
  EXPECT_EQ(Datum->x2, F.R);
  const RecordedOp* Daemmerung = Text(C, "Bürgerliche Dämmerung");
  ASSERT_NE(Daemmerung, nullptr);
  EXPECT_EQ(Daemmerung->x, F.L);
  EXPECT_EQ(Daemmerung->y, F.B);

  // Thin rules are as thick as the pen.
  const std::vector<const RecordedOp*> Flaechen = Alle(C, RecordedOp::FillRect);
  ASSERT_GT(Flaechen.size(), 1u);
  EXPECT_EQ(Flaechen[1]->x2 - Flaechen[1]->x1, F.PenWidth);
}

std::string Bezeichner(const char* Name) {
  std::string s;
  for (const char* p = Name; *p != '\0'; ++p) s += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return s;
}

INSTANTIATE_TEST_SUITE_P(Seiten, DruckBildRaster, ::testing::ValuesIn(RASTER),
                         [](const ::testing::TestParamInfo<RasterFall>& Info) { return Bezeichner(Info.param.Name); });

// ---- Where the parts stand -------------------------------------------------------------------

// Hoehe 1000: L 35, T 34, R 672, B 966, W 637, ZH 13, SB 8, so row r starts at 34 + 13 r.
TEST_F(DruckBildTest, PartsOfThePageAtHeight1000) {
  EinTag(DIENSTAG_10_JUNI_2025);
  const RecordingCanvas C = Zeichne(1000);
  struct Stelle {
    const char* Text;
    int x, y, FontHeight;
  };
  const Stelle STELLEN[] = {
      // Model classes: thirds at 35, 35 + 637 div 3 = 247, 35 + 1274 div 3 = 459; rows 4 and 5.
      {"Turbinenmodelle:", 247 + 16, 86, -13},
      {"sonstige Modelle:", 459 + 16, 86, -13},
      {"durchgängig", 459 + 16, 99, -13},
      // Flight directors: d1 = 35 + 159 = 194, d2 = 35 + 318 = 353; header at 125 + 6.
      {"Flugleiter", 51, 131, -13},
      {"Unterschrift", 194 + 16, 131, -13},
      {"Beginn / Ende", 353 + 112, 131, -13},
      {"Besondere Vorkommnisse / Gastflieger:", 51, 307 + 6, -13},
      // Flight log: f1 = 35 + 36309 div 180 = 236, f2 = 35 + 42679 div 180 = 272, f5 = 353,
      // f3 = 353 - 162 div 3 = 299, f4 = 353 - 27 = 326, f7 = 353 + 638 div 4 = 512; header at 391.
      {"Pilot / Modell", 35 + 48, 391, -13},
      {"Start / Landung", 353 + 64, 391, -13},
      {"Signatur", 512 + 88, 391, -13},
      {"Kanal", 236 + 2, 391 - 1, -11},
      {" SN", 272 + 2, 391 - 1, -11},
      {"Start-", 299 + 1, 391 - 4, -8},
      {"masse", 299 + 1, 391 + 7, -8},
      {" An-", 326 + 1, 391 - 4, -8},
      {"trieb", 326 + 1, 391 + 7, -8},
      // Explanations: e1 = 35 + 7, e2 = 35 + 70; from 775 + 1 in steps of 9, 16 before the warning
      // and before the confirmation.
      {"SN:", 42, 776, -9},
      {"Deutschland) oder", 105, 785, -9},
      {"Startmasse", 42, 794, -9},
      {"\"A\" für andere", 105, 812, -9},
      {"Achtung!", 42, 828, -9},
      {"nur mit Schulungsnachweis", 105, 837, -9},
      {"Hiermit bestätigt", 105, 853, -9},
      {"aktuelle Flugordnung", 105, 862, -9},
      {"Fortsetzung auf Blatt Nummer:", 51, 879 + 6, -13},
  };
  for (const Stelle& S : STELLEN) {
    const RecordedOp* op = Text(C, S.Text);
    ASSERT_NE(op, nullptr) << S.Text;
    EXPECT_EQ(op->x, S.x) << S.Text;
    EXPECT_EQ(op->y, S.y) << S.Text;
    EXPECT_EQ(op->FontHeight, S.FontHeight) << S.Text;
    EXPECT_EQ(Utf8(op->FontName), "Courier New") << S.Text;
    EXPECT_EQ(op->FontColor, clBlack) << S.Text;
  }

  // Slashes of the flight directors' shifts: d3 = 353 + 106 = 459, d4 = 353 + 212 = 565, R = 672;
  // six rows from 151 (the seventh lies under the special events box).
  int Schraege = 0;
  for (const RecordedOp* op : Texte(C)) {
    if (op->Text == u"/" && op->y == 151 + 6) {
      EXPECT_TRUE(op->x == 353 + 53 || op->x == 459 + 53 || op->x == 565 + 53) << op->x;
      ++Schraege;
    }
  }
  EXPECT_EQ(Schraege, 3);

  // Boxes: the flight director header band starts a pen width above row 7.
  const std::vector<const RecordedOp*> Kaesten = Alle(C, RecordedOp::Rectangle);
  ASSERT_EQ(Kaesten.size(), 8u);
  const int Erwartet[8][4] = {
      {35, 79, 672, 966}, {35, 79, 672, 125}, {247, 79, 459, 125}, {35, 124, 672, 151},
      {35, 306, 672, 385}, {35, 384, 672, 411}, {35, 775, 672, 966}, {35, 879, 672, 966},
  };
  for (size_t i = 0; i < Kaesten.size(); ++i) {
    EXPECT_EQ(Kaesten[i]->x1, Erwartet[i][0]) << i;
    EXPECT_EQ(Kaesten[i]->y1, Erwartet[i][1]) << i;
    EXPECT_EQ(Kaesten[i]->x2, Erwartet[i][2]) << i;
    EXPECT_EQ(Kaesten[i]->y2, Erwartet[i][3]) << i;
    EXPECT_EQ(Kaesten[i]->Pen, clBlack) << i;
    EXPECT_EQ(Kaesten[i]->Brush, clWhite) << i;
  }

  // Thin rules: the first is the vertical at d1 from row 7 to row 23; the last the one in the
  // middle of the continuation box; all grey.
  const std::vector<const RecordedOp*> Flaechen = Alle(C, RecordedOp::FillRect);
  ASSERT_GT(Flaechen.size(), 2u);
  EXPECT_EQ(Flaechen[1]->x1, 194);
  EXPECT_EQ(Flaechen[1]->y1, 125);
  EXPECT_EQ(Flaechen[1]->x2, 195);
  EXPECT_EQ(Flaechen[1]->y2, 333);
  EXPECT_EQ(Flaechen.back()->x1, 353);
  EXPECT_EQ(Flaechen.back()->y1, 879);
  EXPECT_EQ(Flaechen.back()->x2, 354);
  EXPECT_EQ(Flaechen.back()->y2, 966);
  for (size_t i = 1; i < Flaechen.size(); ++i) EXPECT_EQ(Flaechen[i]->Brush, ThinLineColor()) << i;
  // Flight directors 4 + 6 rules, special events 2, flight log 8 + 13, continuation 1.
  EXPECT_EQ(Flaechen.size(), 1u + 10u + 2u + 21u + 1u);
}

// ---- Print modes -----------------------------------------------------------------------------

struct ModusFall {
  const char* Name;
  bool DatenDrucken, TabelleDrucken;
  bool Form, Daten;
};
const ModusFall MODI[] = {
    {"komplett drucken", false, false, true, true},
    {"Vorlage ausfüllen", true, false, false, true},
    {"Vorlage erstellen", false, true, true, false},
    {"both set, as initialised", true, true, true, true},
};

TEST_F(DruckBildTest, PrintModesChooseFormAndData) {
  for (const ModusFall& M : MODI) {
    SCOPED_TRACE(M.Name);
    FD->DatenDrucken = M.DatenDrucken;
    FD->TabelleDrucken = M.TabelleDrucken;
    EinTag({14, 6, 2025});  // a Saturday
    const RecordingCanvas C = Zeichne(1000);
    const SeiteTyp* S = GetSeitePtr(FD, 1);
    ASSERT_NE(S, nullptr);
    EXPECT_EQ(Text(C, "FLUGTAGEBUCH PINZBERG") != nullptr, M.Form);
    EXPECT_EQ(Text(C, "Flugsportverein Wendelau (Modellfluggruppe)") != nullptr, M.Form);
    EXPECT_EQ(Text(C, "Kolbenmotormodelle:") != nullptr, M.Form);
    EXPECT_EQ(Text(C, "Fortsetzung auf Blatt Nummer:") != nullptr, M.Form);
    EXPECT_EQ(Alle(C, RecordedOp::Rectangle).size(), M.Form ? 8u : 0u);
    EXPECT_EQ(Text(C, "14.06.25") != nullptr, M.Daten);
    EXPECT_EQ(Text(C, "Samstag") != nullptr, M.Daten);
    EXPECT_EQ(Text(C, Utf8(L_STR_UnblankRight(S->KolbenStr))) != nullptr, M.Daten);
    EXPECT_EQ(Text(C, "durchgängig") != nullptr, M.Daten);
    // The twilight line in every mode (the record is in date mode).
    EXPECT_NE(Text(C, "Bürgerliche Dämmerung"), nullptr);
    if (!M.Form) {
      // Only the data on a white page: date, weekday, three windows, the twilight line.
      EXPECT_EQ(Texte(C).size(), 6u);
      EXPECT_EQ(Alle(C, RecordedOp::FillRect).size(), 1u);
    }
  }
}

// Sheet numbers: three digits after "  Nr.: ", ending at R; no twilight line; "---" windows.
TEST_F(DruckBildTest, SheetNumberModeShowsTheNumberWithLeadingZeros) {
  struct Fall {
    uint8_t Blatt;
    const char* Text;
  };
  for (const Fall& F : {Fall{7, "  Nr.: 007"}, Fall{123, "  Nr.: 123"}, Fall{1, "  Nr.: 001"}}) {
    SCOPED_TRACE(F.Text);
    FD->DatumDrucken = false;
    EinTag({F.Blatt, 1, 2010});
    const RecordingCanvas C = Zeichne(1000);
    const RecordedOp* Nummer = Text(C, "  Nr.: ");
    ASSERT_NE(Nummer, nullptr);
    EXPECT_EQ(Utf8(Nummer->Text), F.Text);
    // Ten characters of 13 pixels (half of the font height 26) end at 672.
    EXPECT_EQ(Nummer->x, 672 - 130);
    EXPECT_EQ(Nummer->y, 34);
    EXPECT_EQ(Text(C, "Bürgerliche"), nullptr);
    int Striche = 0;
    for (const RecordedOp* op : Texte(C)) Striche += op->Text == u"---" && op->y == 99;
    EXPECT_EQ(Striche, 2);
  }
}

// ---- The twilight line -----------------------------------------------------------------------

TEST_F(DruckBildTest, TwilightLineNamesTheDayAndItsMoonPhase) {
  struct Fall {
    const char* Name;
    DateRec Tag;
    const char* Anfang;  // "" : the line starts with the twilight
    const char* Ende;    // after the evening twilight
  };
  const Fall FAELLE[] = {
      {"plain day", DIENSTAG_10_JUNI_2025, "", ""},
      // Full moon 11 June 2025 07:44 UT, 9:44 summer time.
      {"full moon", {11, 6, 2025}, "", " - Vollmond: 9:44"},
      // Full moon 13 January 2025 22:27 UT, 23:27 winter time.
      {"full moon in winter", {13, 1, 2025}, "", " - Vollmond: 23:27"},
      {"Valentine's day, no legal holiday", {14, 2, 2025}, "Valentinstag - ", ""},
      {"Whit Monday", {9, 6, 2025}, "Pfingstmontag - ", ""},
  };
  for (const Fall& F : FAELLE) {
    SCOPED_TRACE(F.Name);
    EinTag(F.Tag);
    const RecordingCanvas C = Zeichne(1000);
    const SeiteTyp* S = GetSeitePtr(FD, 1);
    ASSERT_NE(S, nullptr);
    const std::string Zwielicht = "Bürgerliche Dämmerung: morgens " + flugbuch_test::HhMm(S->DaemmerAnfDisplay) + " - " +
                                  flugbuch_test::HhMm(S->SonnenaufDisplay) + " ; abends " +
                                  flugbuch_test::HhMm(S->SonnenunterDisplay) + " - " +
                                  flugbuch_test::HhMm(S->DaemmerEndDisplay);
    const std::string Erwartet = std::string(F.Anfang) + Zwielicht + F.Ende;
    const RecordedOp* op = Text(C, F.Anfang[0] != '\0' ? F.Anfang : "Bürgerliche");
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(Utf8(op->Text), Erwartet);
    EXPECT_EQ(op->FontHeight, -9);
    EXPECT_EQ(op->FontStyle, 0u);
  }
}

// Each phase type has its label; the time is the moon search's own (tested with it), taken at
// the start of the day in zone 1.
TEST_F(DruckBildTest, TwilightLineLabelsEachMoonPhase) {
  struct Fall {
    int32_t Phase;
    DateRec Tag;  // a day with that phase in 2025
    const char* Label;
  };
  const Fall FAELLE[] = {{NEW_MOON, {25, 6, 2025}, " - Neumond: "},
                         {FIRST_QUARTER_MOON, {3, 6, 2025}, " - zunehmender Mond: "},
                         {FULL_MOON, {11, 6, 2025}, " - Vollmond: "},
                         {LAST_QUARTER_MOON, {18, 6, 2025}, " - abnehmender Mond: "}};
  for (const Fall& F : FAELLE) {
    SCOPED_TRACE(F.Label);
    EinTag(F.Tag);
    const RecordingCanvas C = Zeichne(1000);
    const RecordedOp* op = Text(C, "Bürgerliche");
    ASSERT_NE(op, nullptr);
    const TimeRec Mitternacht{0, 0, 0};
    DateRec Datum{};
    TimeRec Zeit{};
    L_ASTROMOON_GetNextMoonPhase(&F.Tag, &Mitternacht, &Datum, &Zeit, F.Phase, 1);
    ASSERT_TRUE(flugbuch_test::Gleich(Datum, F.Tag));
    const std::string Ende = F.Label + flugbuch_test::HhMm(Zeit);
    const std::string Zeile = Utf8(op->Text);
    ASSERT_GE(Zeile.size(), Ende.size());
    EXPECT_EQ(Zeile.substr(Zeile.size() - Ende.size()), Ende);
  }
}

// ---- Doubled days and contrast ---------------------------------------------------------------

TEST_F(DruckBildTest, OnlyTheFirstPageOfADoubledDayPointsToTheNextPage) {
  FD->WochenendenDoppelt = true;
  Seiten({14, 6, 2025}, {16, 6, 2025});  // Saturday, Sunday (both doubled), Monday
  struct Fall {
    int32_t SeiteNr;
    const char* Wochentag;
    bool NaechsteSeite;
  };
  const Fall FAELLE[] = {{1, "Samstag", true},
                         {2, "Fortsetzung (Samstag)", false},
                         {3, "Sonntag", true},
                         {4, "Fortsetzung (Sonntag)", false},
                         {5, "Montag", false}};
  for (const Fall& F : FAELLE) {
    SCOPED_TRACE(F.SeiteNr);
    ASSERT_TRUE(SetPrintPage(FD, F.SeiteNr));
    const RecordingCanvas C = Zeichne(1000);
    const RecordedOp* Tag = Text(C, F.Wochentag);
    ASSERT_NE(Tag, nullptr);
    EXPECT_EQ(Utf8(Tag->Text), F.Wochentag);
    EXPECT_EQ(Tag->x2, 672);
    EXPECT_EQ(Tag->y, 60);
    EXPECT_EQ(Tag->FontStyle, unsigned{fsBold});
    const RecordedOp* Naechste = Text(C, "\"nächste Seite\"");
    ASSERT_EQ(Naechste != nullptr, F.NaechsteSeite);
    if (Naechste != nullptr) {
      EXPECT_EQ(Naechste->x, 35 + 318 + 16);
      EXPECT_EQ(Naechste->y, 885);
    }
  }
}

// Bold: the title, the weekday, "Achtung!" and the confirmation always; every other text only
// with "erhöhter Kontrast". Thin rules stay grey in both.
TEST_F(DruckBildTest, IncreasedContrastMakesTheBodyTextBold) {
  for (const bool Dunkel : {false, true}) {
    SCOPED_TRACE(Dunkel);
    FD->DunkelDrucken = Dunkel;
    EinTag(DIENSTAG_10_JUNI_2025);
    const RecordingCanvas C = Zeichne(1000);
    for (const RecordedOp* op : Texte(C)) {
      const std::string s = Utf8(op->Text);
      const bool ImmerFett = s.rfind("FLUGTAGEBUCH", 0) == 0 || s == "10.06.25" || s == "Dienstag" ||
                             s == "Achtung!" || s.rfind("Hiermit", 0) == 0 || s.rfind("aktuelle Flugordnung", 0) == 0;
      EXPECT_EQ(op->FontStyle == fsBold, ImmerFett || Dunkel) << s;
    }
    const std::vector<const RecordedOp*> Flaechen = Alle(C, RecordedOp::FillRect);
    for (size_t i = 1; i < Flaechen.size(); ++i) EXPECT_EQ(Flaechen[i]->Brush, 0x808080u);
  }
}

// ---- The record drawn -----------------------------------------------------------------------

// The renderer draws the record it is handed, whatever the program's record holds; the
// entry point without a record draws FlugbuchData. Either way it draws on the surface alone.
TEST_F(DruckBildTest, DrawsTheRecordItIsGiven) {
  Seiten(DIENSTAG_10_JUNI_2025, {12, 6, 2025}, 3);
  FlugbuchDataTyp Eigen{};
  InitFlugbuch(&Eigen);
  Eigen.Vorderseite = Eigen.Rueckseite = true;
  Eigen.GelaendeStr = u"MARLOFFSTEIN";
  SetGelaendeKoordinaten(&Eigen);
  Eigen.DatumVon = Eigen.DatumBis = DateRec{24, 12, 2025};
  MakeDruckSeiten(&Eigen);

  RecordingCanvas C;
  C.Detailed = true;
  DrawPrintImage(&C, 1000, &Eigen);
  EXPECT_NE(Text(C, "24.12.25"), nullptr);
  EXPECT_NE(Text(C, "FLUGTAGEBUCH MARLOFFSTEIN"), nullptr);
  EXPECT_EQ(Text(C, "12.06.25"), nullptr);

  const RecordingCanvas Global = Zeichne(1000);
  EXPECT_NE(Text(Global, "12.06.25"), nullptr);
  // The site as the record holds it ("pinzberg" at first), in capitals as the dialog writes it.
  EXPECT_NE(Text(Global, "FLUGTAGEBUCH PINZBERG"), nullptr);
  RecordingCanvas Adresse;
  Adresse.Detailed = true;
  DrawPrintImage(&Adresse, 1000, GetFlugbuchDataPtr());
  EXPECT_EQ(Adresse.Dump(INT_MIN, INT_MIN, INT_MAX, INT_MAX), Global.Dump(INT_MIN, INT_MIN, INT_MAX, INT_MAX));
  // Drawing changed neither record.
  EXPECT_EQ(Eigen.SeiteNr, 1);
  EXPECT_EQ(FD->SeiteNr, 3);
  DoneFlugbuch(&Eigen);
}

// With no page of the current number a white page is drawn; a height below 1 or beyond the
// limit draws nothing.
TEST_F(DruckBildTest, NoPageOrNoHeightDrawsNoForm) {
  FD->SeiteNr = 1;  // the list is empty
  RecordingCanvas Leer = Zeichne(1000);
  ASSERT_EQ(Leer.Ops.size(), 1u);
  EXPECT_EQ(Leer.Ops[0].Kind, RecordedOp::FillRect);
  EXPECT_EQ(Leer.Ops[0].x2, 707);
  EXPECT_EQ(Leer.Ops[0].y2, 1000);
  EXPECT_EQ(Leer.Ops[0].Brush, clWhite);

  EinTag(DIENSTAG_10_JUNI_2025);
  FD->SeiteNr = 2;  // not in the list
  EXPECT_EQ(Zeichne(1000).Ops.size(), 1u);
  FD->SeiteNr = 1;
  for (const int32_t Hoehe : {0, -1, INT_MIN, MAX_DRUCK_HOEHE + 1, INT_MAX}) {
    EXPECT_TRUE(Zeichne(Hoehe).Ops.empty()) << Hoehe;
  }
  // The largest page still draws the whole form.
  EXPECT_EQ(Alle(Zeichne(MAX_DRUCK_HOEHE), RecordedOp::Rectangle).size(), 8u);
}

// ---- Thin rules ------------------------------------------------------------------------------

TEST(DruckBildLinien, ThinRulesAreGreyBarsAsThickAsThePen) {
  struct Fall {
    int PenWidth;
    int Oben, Unten;  // of the bar around 100
  };
  for (const Fall& F : {Fall{1, 100, 101}, Fall{4, 98, 102}, Fall{5, 98, 103}, Fall{11, 95, 106}}) {
    SCOPED_TRACE(F.PenWidth);
    RecordingCanvas C;
    C.SetPenWidth(F.PenWidth);
    C.SetPenColor(clRed);
    C.SetBrushColor(clBlue);
    DrawHorizontalLine(&C, 10, 50, 100);
    DrawVerticalLine(&C, 100, 10, 50);
    ASSERT_EQ(C.Ops.size(), 2u);
    const RecordedOp& H = C.Ops[0];
    EXPECT_EQ(H.Kind, RecordedOp::FillRect);
    EXPECT_EQ(H.Brush, ThinLineColor());
    EXPECT_EQ(H.Pen, ThinLineColor());
    EXPECT_EQ(H.x1, 10);
    EXPECT_EQ(H.x2, 50);
    EXPECT_EQ(H.y1, F.Oben);
    EXPECT_EQ(H.y2, F.Unten);
    const RecordedOp& V = C.Ops[1];
    EXPECT_EQ(V.x1, F.Oben);
    EXPECT_EQ(V.x2, F.Unten);
    EXPECT_EQ(V.y1, 10);
    EXPECT_EQ(V.y2, 50);
    EXPECT_EQ(C.Pen(), clRed);
    EXPECT_EQ(C.Brush(), clBlue);
  }
  EXPECT_EQ(ThinLineColor(), RGBToColor(128, 128, 128));

  // At the ends of the coordinates the bar is cut, not wrapped around.
  RecordingCanvas C;
  C.SetPenWidth(3);
  DrawHorizontalLine(&C, 0, 10, INT_MAX);
  DrawVerticalLine(&C, INT_MIN, 0, 10);
  ASSERT_EQ(C.Ops.size(), 2u);
  EXPECT_EQ(C.Ops[0].y1, INT_MAX - 1);
  EXPECT_EQ(C.Ops[0].y2, INT_MAX);
  EXPECT_EQ(C.Ops[1].x1, INT_MIN);
  EXPECT_EQ(C.Ops[1].x2, INT_MIN + 3);
}

}  // namespace
