// The preview's two clients and its print loop, without Qt: which page list each client
// steps through, the page frame around every page drawn for the preview, and which pages a
// range prints, read from the page texts written for every page drawn.
#include "preview/preview_client.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "flightdiary/druck.h"
#include "settings/einstell.h"
#include "tests/recording_canvas.h"
#include "tests/recording_preview_host.h"
#include "wallcalendar/wandjahrweiser_druck.h"

namespace {

// A print job that records its pages; it refuses a new page or ends the run where told.
class RecordingJob : public DruckZielTyp {
 public:
  bool NeueSeite() override {
    ++NeueSeiten;
    return NeueSeiten != RefuseNewPage;
  }
  Canvas* Flaeche() override { return &C; }
  int32_t SeitenHoehe() override { return 1000; }
  int32_t SeitenBreite() override { return Breite != 0 ? Breite : DruckZielTyp::SeitenBreite(); }
  int32_t Breite = 0;  // 0: a standing sheet's
  bool Weiter(int64_t Nr, int64_t Anzahl) override {
    Gemeldet.push_back(std::to_string(Nr) + "/" + std::to_string(Anzahl));
    return Nr != StopBefore;
  }

  RecordingCanvas C;
  int NeueSeiten = 0;
  int RefuseNewPage = -1;  // the NeueSeite call (1-based) that fails
  int64_t StopBefore = -1;
  std::vector<std::string> Gemeldet;
};

class PreviewClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetJahrweiserData();
    ResetFlugbuchData();
  }
  void TearDown() override {
    ResetJahrweiserData();
    ResetFlugbuchData();
  }

  // The wall calendar's pages, page Aktuell current (0: the page the list opens at).
  static const PreviewClientTyp& Wandkalender(int32_t Aktuell) {
    const PreviewClientTyp* Client = GetPreviewClient(2);
    Client->MakeSeiten();
    if (Aktuell != 0) {
      EXPECT_TRUE(Client->SetSeite(Aktuell));
    }
    return *Client;
  }

  // Every page drawn writes its number: the printed pages in order.
  std::vector<std::u16string> Printed() const { return Host.PageTexts; }

  RecordingPreviewHost Host{900, 1008, 707};
};

std::vector<std::u16string> Seiten(std::initializer_list<int> Nummern) {
  std::vector<std::u16string> Texte;
  for (const int Nr : Nummern) {
    const std::string Zahl = std::to_string(Nr);
    Texte.push_back(u"Seite: " + std::u16string(Zahl.begin(), Zahl.end()));
  }
  return Texte;
}

TEST_F(PreviewClientTest, ClientsByNumber) {
  const PreviewClientTyp* Flugbuch = GetPreviewClient(1);
  ASSERT_NE(Flugbuch, nullptr);
  EXPECT_EQ(Flugbuch->Produkt, DruckProduktTyp::Flugtagebuch);
  const PreviewClientTyp* Wand = GetPreviewClient(2);
  ASSERT_NE(Wand, nullptr);
  EXPECT_EQ(Wand->Produkt, DruckProduktTyp::Wandkalender);
  for (const int32_t Nr : {0, 3, -1, INT_MAX}) EXPECT_EQ(GetPreviewClient(Nr), nullptr) << Nr;
}

// The PDF file each client proposes: the diary by its site and range, the wall calendar by the
// year the sheet shows.
TEST_F(PreviewClientTest, EachClientProposesItsOwnFileName) {
  FlugbuchDataPtrTyp FD = GetFlugbuchDataPtr();
  InitFlugbuch(FD);
  FD->GelaendeStr = u"PINZBERG";
  FD->DatumVon = {1, 3, 2025};
  FD->DatumBis = {31, 10, 2025};
  EXPECT_EQ(GetPreviewClient(1)->DateiName(), u"Flugtagebuch-Pinzberg-2025-03-01-2025-10-31.pdf");
  const EinstellTyp Vorher = EinstellDat;
  EinstellDat.Jahr = 2027;
  EXPECT_EQ(GetPreviewClient(2)->DateiName(), u"Wandjahrweiser-2027.pdf");
  EinstellDat = Vorher;
}

// Asking for the diary's record changes nothing in it; the coordinates follow the site when
// the preview builds the pages, whoever set the site.
TEST_F(PreviewClientTest, TheDiaryRecordIsLeftAsItIsUntilItsPagesAreBuilt) {
  FlugbuchDataPtrTyp FD = GetFlugbuchDataPtr();
  InitFlugbuch(FD);
  FD->Vorderseite = FD->Rueckseite = true;
  const double PinzbergBreite = FD->BreitenGrad;
  const double PinzbergLaenge = FD->LaengenGrad;
  FD->GelaendeStr = u"MARLOFFSTEIN";
  FD->DatumVon = FD->DatumBis = {21, 6, 2025};
  EXPECT_EQ(GetFlugbuchDataPtr(), &FlugbuchData);
  EXPECT_EQ(FD->BreitenGrad, PinzbergBreite);
  EXPECT_EQ(FD->LaengenGrad, PinzbergLaenge);

  GetPreviewClient(1)->MakeSeiten();
  // Marloffstein lies south of Pinzberg: 49 deg 37' 26.53" north, 11 deg 4' 46.07" east.
  EXPECT_NEAR(FD->BreitenGrad, 49.0 + 37.0 / 60 + 26.53 / 3600, 1e-9);
  EXPECT_NEAR(FD->LaengenGrad, 11.0 + 4.0 / 60 + 46.07 / 3600, 1e-9);
  FlugbuchDataTyp Vergleich{};
  InitFlugbuch(&Vergleich);
  Vergleich.Vorderseite = Vergleich.Rueckseite = true;
  Vergleich.GelaendeStr = u"MARLOFFSTEIN";
  SetGelaendeKoordinaten(&Vergleich);
  Vergleich.DatumVon = Vergleich.DatumBis = {21, 6, 2025};
  MakeDruckSeiten(&Vergleich);
  const SeiteTyp* Seite = GetSeitePtr(FD, 1);
  const SeiteTyp* Erwartet = GetSeitePtr(&Vergleich, 1);
  ASSERT_NE(Seite, nullptr);
  ASSERT_NE(Erwartet, nullptr);
  EXPECT_EQ(L_CALEND_GetTimeString(&Seite->SonnenaufDisplay), L_CALEND_GetTimeString(&Erwartet->SonnenaufDisplay));
  EXPECT_EQ(L_CALEND_GetTimeString(&Seite->SonnenunterDisplay),
            L_CALEND_GetTimeString(&Erwartet->SonnenunterDisplay));
  DoneFlugbuch(&Vergleich);
}

// Around every page drawn for the preview its image is placed by the panel (not by the page
// drawn) and the page text names the current page; the page itself is what the renderer draws,
// with or without the preview.
TEST_F(PreviewClientTest, EveryPageDrawnPlacesTheImageAndNamesThePage) {
  // Panel 900 x 1008: page 1000 high, 707 wide, at (900 - 707) div 2 = 96.
  const PreviewClientTyp& Wand = Wandkalender(5);
  for (const int32_t Hoehe : {1000, 4961, 0, -1}) {  // the screen, a printer page, no height
    SCOPED_TRACE(Hoehe);
    Host.Placements.clear();
    Host.PageTexts.clear();
    RecordingCanvas MitVorschau;
    MitVorschau.Detailed = true;
    ZeichneVorschauSeite(Wand, &MitVorschau, Hoehe, &Host);
    EXPECT_EQ(Host.Placements, (std::vector<RecordingPreviewHost::Bounds>{{96, 4, 707, 1000}}));
    EXPECT_EQ(Printed(), Seiten({5}));
    RecordingCanvas Allein;
    Allein.Detailed = true;
    DrawJahrweiserPrintImage(&Allein, Hoehe);
    EXPECT_EQ(MitVorschau.Dump(INT_MIN, INT_MIN, INT_MAX, INT_MAX), Allein.Dump(INT_MIN, INT_MIN, INT_MAX, INT_MAX));
  }

  // A panel narrower than the page puts it left of the panel's edge; the diary's empty list
  // still names its page.
  RecordingPreviewHost Schmal(100, 600, 418);
  ResetFlugbuchData();
  InitFlugbuch(GetFlugbuchDataPtr());
  RecordingCanvas C;
  ZeichneVorschauSeite(*GetPreviewClient(1), &C, 592, &Schmal);
  EXPECT_EQ(Schmal.Placements, (std::vector<RecordingPreviewHost::Bounds>{{-159, 4, 418, 592}}));
  EXPECT_EQ(Schmal.PageTexts, Seiten({1}));
  ZeichneVorschauSeite(*GetPreviewClient(1), &C, 592, nullptr);  // without a preview: only drawn
  EXPECT_EQ(Schmal.PageTexts.size(), 1u);
}

// Each client works on its own record: the diary's list of days, the wall calendar's eleven.
TEST_F(PreviewClientTest, EachClientStepsThroughItsOwnList) {
  FlugbuchDataPtrTyp FD = GetFlugbuchDataPtr();
  InitFlugbuch(FD);
  FD->Vorderseite = FD->Rueckseite = true;
  FD->DatumVon = {10, 6, 2025};
  FD->DatumBis = {12, 6, 2025};
  const PreviewClientTyp& Flugbuch = *GetPreviewClient(1);
  Flugbuch.MakeSeiten();
  EXPECT_EQ(Flugbuch.AnzahlSeiten(), 3);
  EXPECT_EQ(Flugbuch.GetSeite(), 1);  // the diary starts at page 1
  EXPECT_FALSE(Flugbuch.Zurueck());
  EXPECT_TRUE(Flugbuch.Weiter());
  EXPECT_TRUE(Flugbuch.Weiter());
  EXPECT_FALSE(Flugbuch.Weiter());
  EXPECT_EQ(FD->SeiteNr, 3);

  // The wall calendar's list opens at its first page.
  const PreviewClientTyp& Wand = Wandkalender(0);
  EXPECT_EQ(Wand.AnzahlSeiten(), 11);
  EXPECT_EQ(Wand.GetSeite(), 1);
  EXPECT_FALSE(Wand.Zurueck());  // no page 0
  EXPECT_EQ(Wand.GetSeite(), 1);
  EXPECT_TRUE(Wand.Weiter());
  EXPECT_EQ(Wand.GetSeite(), 2);
  EXPECT_TRUE(Wand.Zurueck());
  EXPECT_FALSE(Wand.Zurueck());
  ASSERT_TRUE(Wand.SetSeite(11));
  EXPECT_FALSE(Wand.Weiter());
  EXPECT_TRUE(Wand.Zurueck());
  EXPECT_EQ(JahrweiserData.SeiteNr, 10);
  EXPECT_EQ(FD->SeiteNr, 3);  // the diary's page stayed
}

TEST_F(PreviewClientTest, PrintsTheRangeOnePagePerNumber) {
  struct Fall {
    const char* Name;
    int32_t Aktuell, FromPage, ToPage;
    std::vector<std::u16string> Gedruckt;
    int32_t Danach;  // current page afterwards
  };
  const Fall FAELLE[] = {
      {"all pages", 0, 1, 11, Seiten({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), 11},
      {"two to four", 0, 2, 4, Seiten({2, 3, 4}), 4},
      {"one page", 5, 7, 7, Seiten({7}), 7},
      {"ToPage below FromPage prints FromPage alone", 0, 5, 3, Seiten({5}), 5},
      {"numbers beyond the list print the last page again", 0, 10, 13, Seiten({10, 11, 11, 11}), 11},
      {"a number before the list prints the page current before it", 7, 0, 2, Seiten({7, 1, 2}), 2},
      {"a list opens at page 1, which numbers before the list print", 0, -1, 1, Seiten({1, 1, 1}), 1},
      {"the largest number ends the loop", 4, INT_MAX, INT_MAX, Seiten({4}), 4},
      {"the smallest number prints once", 4, INT_MIN, INT_MIN, Seiten({4}), 4},
  };
  for (const Fall& F : FAELLE) {
    SCOPED_TRACE(F.Name);
    Host.PageTexts.clear();
    const PreviewClientTyp& Wand = Wandkalender(F.Aktuell);
    RecordingJob Job;
    EXPECT_EQ(DruckeSeitenbereich(Wand, F.FromPage, F.ToPage, &Job, &Host), DruckErgebnisTyp::Fertig);
    EXPECT_EQ(Printed(), F.Gedruckt);
    // A new page before every page but the first.
    EXPECT_EQ(Job.NeueSeiten, static_cast<int>(F.Gedruckt.size()) - 1);
    EXPECT_EQ(Wand.GetSeite(), F.Danach);
    ResetJahrweiserData();
  }
}

TEST_F(PreviewClientTest, ReportsEachPageBeforeItAndStopsWhereTold) {
  const PreviewClientTyp& Wand = Wandkalender(0);
  RecordingJob Job;
  Job.StopBefore = 3;
  EXPECT_EQ(DruckeSeitenbereich(Wand, 4, 8, &Job, &Host), DruckErgebnisTyp::Abgebrochen);
  EXPECT_EQ(Job.Gemeldet, (std::vector<std::string>{"1/5", "2/5", "3/5"}));
  EXPECT_EQ(Printed(), Seiten({4, 5}));
  EXPECT_EQ(Job.NeueSeiten, 1);  // no page begun for the one not printed
  EXPECT_EQ(Wand.GetSeite(), 5);

  // Told to stop before the first page: nothing printed.
  Host.PageTexts.clear();
  RecordingJob Gleich;
  Gleich.StopBefore = 1;
  EXPECT_EQ(DruckeSeitenbereich(Wand, 1, 11, &Gleich, &Host), DruckErgebnisTyp::Abgebrochen);
  EXPECT_TRUE(Printed().empty());
  EXPECT_EQ(Wand.GetSeite(), 5);
}

TEST_F(PreviewClientTest, ADeviceThatRefusesANewPageEndsTheRun) {
  const PreviewClientTyp& Wand = Wandkalender(0);
  RecordingJob Job;
  Job.RefuseNewPage = 2;
  EXPECT_EQ(DruckeSeitenbereich(Wand, 1, 11, &Job, &Host), DruckErgebnisTyp::Fehler);
  EXPECT_EQ(Printed(), Seiten({1, 2}));
  EXPECT_EQ(Job.NeueSeiten, 2);
}

// The first FillRect drawn: the page's white area.
std::vector<int> Blatt(const RecordingCanvas& C) {
  for (const RecordedOp& Op : C.Ops) {
    if (Op.Kind == RecordedOp::FillRect) return {Op.x1, Op.y1, Op.x2, Op.y2};
  }
  return {};
}

// Month pages: twelve, opening at January; a lying page lies in the preview as wide as the
// panel allows, and on a print job's page it fills the page.
TEST_F(PreviewClientTest, TheWallCalendarsMonthPagesStandOrLie) {
  JahrweiserData.Wahl = WandkalenderVorgabe(2026);
  const PreviewClientTyp& Wand = Wandkalender(0);
  EXPECT_EQ(Wand.AnzahlSeiten(), 12);
  EXPECT_EQ(Wand.GetSeite(), 1);
  EXPECT_FALSE(Wand.Querformat());

  // Standing: placed and drawn as every standing page.
  RecordingCanvas Stehend;
  ZeichneVorschauSeite(Wand, &Stehend, 1000, &Host);
  EXPECT_EQ(Host.Placements.back(), (RecordingPreviewHost::Bounds{96, 4, 707, 1000}));
  EXPECT_EQ(Blatt(Stehend), (std::vector<int>{0, 0, 707, 1000}));

  // Lying, in the 900 pixels wide panel: 892 wide (the panel less 8) and 892 / sqrt(2) high.
  JahrweiserData.Wahl.Querformat = true;
  EXPECT_TRUE(Wand.Querformat());
  RecordingCanvas Liegend;
  ZeichneVorschauSeite(Wand, &Liegend, 1000, &Host);
  EXPECT_EQ(Host.Placements.back(), (RecordingPreviewHost::Bounds{4, 4, 892, 630}));
  EXPECT_EQ(Blatt(Liegend), (std::vector<int>{0, 0, 892, 630}));
  // In a wide panel, as high as the panel allows; without a preview by the height alone.
  RecordingPreviewHost Breit(2000, 808, 565);
  RecordingCanvas Hoch;
  ZeichneVorschauSeite(Wand, &Hoch, 800, &Breit);
  EXPECT_EQ(Breit.Placements.back(), (RecordingPreviewHost::Bounds{434, 4, 1131, 800}));
  EXPECT_EQ(Blatt(Hoch), (std::vector<int>{0, 0, 1131, 800}));
  RecordingCanvas Allein;
  ZeichneVorschauSeite(Wand, &Allein, 1000, nullptr);
  EXPECT_EQ(Blatt(Allein), (std::vector<int>{0, 0, 1414, 1000}));

  // Printed: the job's page whole, the image still placed by the panel.
  RecordingJob Job;
  Job.Breite = 1414;
  Host.Placements.clear();
  Host.PageTexts.clear();
  ASSERT_EQ(DruckeSeitenbereich(Wand, 3, 3, &Job, &Host), DruckErgebnisTyp::Fertig);
  EXPECT_EQ(Blatt(Job.C), (std::vector<int>{0, 0, 1414, 1000}));
  EXPECT_EQ(Host.Placements, (std::vector<RecordingPreviewHost::Bounds>{{4, 4, 892, 630}}));
  EXPECT_EQ(Printed(), Seiten({3}));
}

// Each client's print job: the diary on its product's page setup, the wall calendar's month
// pages on the paper and in the orientation chosen, its blank template on landscape A4.
TEST_F(PreviewClientTest, EachClientsJobHasItsPageSetup) {
  const EinstellTyp Vorher = EinstellDat;
  EinstellDat.Jahr = 2026;
  FlugbuchDataPtrTyp FD = GetFlugbuchDataPtr();
  InitFlugbuch(FD);
  FD->Vorderseite = FD->Rueckseite = true;
  GetPreviewClient(1)->MakeSeiten();
  const DruckAuftragTyp Flugbuch = ClientAuftrag(*GetPreviewClient(1));
  EXPECT_EQ(Flugbuch.Produkt, DruckProduktTyp::Flugtagebuch);
  EXPECT_FALSE(Flugbuch.Einrichtung.has_value());
  EXPECT_EQ(Flugbuch.Seiten, GetNrOfPrintPages(FD));

  const PreviewClientTyp& Wand = Wandkalender(0);
  DruckAuftragTyp Vorlage = ClientAuftrag(Wand);
  EXPECT_EQ(Vorlage.Seiten, 11);
  EXPECT_EQ(Vorlage.DateiName, u"Wandjahrweiser-2026.pdf");
  ASSERT_TRUE(Vorlage.Einrichtung.has_value());
  EXPECT_TRUE(Vorlage.Einrichtung->Querformat);
  EXPECT_EQ(Vorlage.Einrichtung->Papier, PapierTyp::A4);

  JahrweiserData.Wahl = WandkalenderVorgabe(2031);
  JahrweiserData.Wahl.Papier = PAPIER_A3;
  Wand.MakeSeiten();
  const DruckAuftragTyp Monate = ClientAuftrag(Wand);
  EXPECT_EQ(Monate.Produkt, DruckProduktTyp::Wandkalender);
  EXPECT_EQ(Monate.Seiten, 12);
  EXPECT_EQ(Monate.DateiName, u"Wandjahrweiser-2031.pdf");
  ASSERT_TRUE(Monate.Einrichtung.has_value());
  EXPECT_FALSE(Monate.Einrichtung->Querformat);
  EXPECT_EQ(Monate.Einrichtung->Papier, PapierTyp::A3);
  EXPECT_EQ(std::u16string(Monate.Einrichtung->Titel), u"Jahrweiser");
  EinstellDat = Vorher;
}

// A current page the list no longer holds (the twelfth month after a change to the blank
// template) gives way to the first page when the list is built; one it holds stays.
TEST_F(PreviewClientTest, TheWallCalendarOpensAtAPageItHolds) {
  JahrweiserData.Wahl = WandkalenderVorgabe(2026);
  const PreviewClientTyp& Wand = Wandkalender(12);
  JahrweiserData.Wahl.Layout = LAYOUT_LEERE_VORLAGE;
  Wand.MakeSeiten();
  EXPECT_EQ(Wand.GetSeite(), 1);
  ASSERT_TRUE(Wand.SetSeite(9));
  Wand.MakeSeiten();
  EXPECT_EQ(Wand.GetSeite(), 9);
}

TEST(DruckSeitenAnzahl, PagesOfARun) {
  EXPECT_EQ(AnzahlDruckSeiten(1, 350), 350);
  EXPECT_EQ(AnzahlDruckSeiten(2, 4), 3);
  EXPECT_EQ(AnzahlDruckSeiten(4, 4), 1);
  EXPECT_EQ(AnzahlDruckSeiten(5, 3), 1);
  EXPECT_EQ(AnzahlDruckSeiten(INT_MIN, INT_MAX), 4294967296LL);
}

}  // namespace
