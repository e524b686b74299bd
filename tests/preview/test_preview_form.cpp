// The print preview window's frame, offscreen: its controls, the client choice, the page size
// by the panel, and a flight diary page drawn into it, with the image placed and the page text
// written, on the screen and for a print job.
#include "preview/preview_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <memory>
#include <vector>

#include "flightdiary/druck.h"
#include "platform/qt/image_control.h"
#include "platform/qt/qt_canvas.h"
#include "tests/qt_test_environment.h"

namespace {

const auto* const qtEnvironment = ::testing::AddGlobalTestEnvironment(new QtTestEnvironment<QApplication>);

class PreviewFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetFlugbuchData();
    Form = std::make_unique<TPreviewForm>();
  }
  void TearDown() override {
    Form.reset();
    ResetFlugbuchData();
  }

  // Shows the window with a preview panel PanelHeight pixels high.
  void ShowWithPanelHeight(int PanelWidth, int PanelHeight) {
    Form->show();
    const int Below = Form->height() - Form->PreviewPanel->height();
    Form->resize(PanelWidth, PanelHeight + Below);
    QApplication::processEvents();
    ASSERT_EQ(Form->PreviewPanel->height(), PanelHeight);
    ASSERT_EQ(Form->PreviewPanel->width(), PanelWidth);
  }

  // Three pages of June 2025, page SeiteNr current.
  static void DiaryPages(int32_t SeiteNr) {
    FlugbuchDataPtrTyp FD = GetFlugbuchDataPtr();
    InitFlugbuch(FD);
    FD->Vorderseite = FD->Rueckseite = true;
    FD->DatumVon = {10, 6, 2025};
    FD->DatumBis = {12, 6, 2025};
    MakeDruckSeiten(FD);
    ASSERT_TRUE(SetPrintPage(FD, SeiteNr));
  }

  std::unique_ptr<TPreviewForm> Form;
};

TEST_F(PreviewFormTest, ControlsAsLaidOut) {
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("Ausdruck von Modellspeicherdaten"));
  EXPECT_TRUE(Form->isWindow());
  EXPECT_FALSE(Form->isVisible());

  EXPECT_EQ(Form->PreviewImage->parentWidget(), Form->PreviewPanel);
  EXPECT_EQ(Form->PreviewImage->geometry(), QRect(2, 2, 3000, 1500));
  // The picture is made when the first page is drawn.
  EXPECT_TRUE(Form->PreviewImage->Picture.isNull());
  EXPECT_EQ(Form->ButtonPanel->height(), 66);

  struct Knopf {
    QPushButton* Button;
    const char* Caption;
    QRect Geometry;
  };
  const Knopf KNOEPFE[] = {
      {Form->ZurueckButton, "<", QRect(8, 4, 73, 25)},
      {Form->WeiterButton, ">", QRect(88, 4, 73, 25)},
      {Form->OkButton, "Ende", QRect(8, 36, 73, 25)},
      {Form->DruckButton, "Drucken", QRect(88, 36, 73, 25)},
  };
  for (const Knopf& K : KNOEPFE) {
    SCOPED_TRACE(K.Caption);
    EXPECT_EQ(K.Button->parentWidget(), Form->ButtonPanel);
    EXPECT_EQ(K.Button->text(), QString::fromUtf8(K.Caption));
    EXPECT_EQ(K.Button->geometry(), K.Geometry);
  }

  // The status bar below the buttons with panels of 200 and 50 pixels, and after them room for
  // the file a job wrote.
  const QList<QLabel*> Panels = Form->PreviewStatusBar->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
  ASSERT_EQ(Panels.size(), 3);
  EXPECT_EQ(Panels[0]->width(), 200);
  EXPECT_EQ(Panels[1]->width(), 50);
  EXPECT_LT(Panels[0]->x(), Panels[1]->x());
  EXPECT_LT(Panels[1]->x(), Panels[2]->x());
  Form->show();
  QApplication::processEvents();
  EXPECT_GE(Form->PreviewStatusBar->y(), Form->ButtonPanel->y() + Form->ButtonPanel->height());
  EXPECT_EQ(Form->ButtonPanel->y(), Form->PreviewPanel->y() + Form->PreviewPanel->height());

  // The client: 0 until set, then what was set.
  EXPECT_EQ(Form->GetClient(), 0);
  Form->SetClient(TPreviewForm::CLIENT_WANDKALENDER);
  EXPECT_EQ(Form->GetClient(), 2);
  Form->SetClient(TPreviewForm::CLIENT_FLUGBUCH);
  EXPECT_EQ(Form->GetClient(), 1);
}

// The page is the panel's height less 8 and 1/sqrt(2) of that wide, truncated.
TEST_F(PreviewFormTest, PageSizeFollowsThePanel) {
  struct Fall {
    int PanelHeight;
    int Height, Width;
  };
  // 92 x 0.70711 = 65.05; 600 - 8 = 592, x 0.70711 = 418.6; 1008 - 8 = 1000 -> 707.1.
  for (const Fall& F : {Fall{100, 92, 65}, Fall{600, 592, 418}, Fall{1008, 1000, 707}}) {
    SCOPED_TRACE(F.PanelHeight);
    ASSERT_NO_FATAL_FAILURE(ShowWithPanelHeight(900, F.PanelHeight));
    EXPECT_EQ(Form->GetHeight(), F.Height);
    EXPECT_EQ(Form->GetWidth(), F.Width);
  }
}

// Drawing the current diary page puts the image centred in the panel, 4 pixels down, as large as
// the page, and writes the page text; the picture holds the page's frame.
TEST_F(PreviewFormTest, DrawsTheDiaryPageIntoTheImage) {
  ASSERT_NO_FATAL_FAILURE(ShowWithPanelHeight(900, 1008));
  ASSERT_NO_FATAL_FAILURE(DiaryPages(2));
  Form->SetClient(TPreviewForm::CLIENT_FLUGBUCH);
  Form->DrawPreviewImage();
  EXPECT_EQ(Form->PreviewImage->Picture.size(), QSize(3000, 1500));
  // 707 x 1000 at (900 - 707) div 2 = 96.
  EXPECT_EQ(Form->PreviewImage->geometry(), QRect(96, 4, 707, 1000));
  EXPECT_EQ(Form->StatusPanelText(0), QStringLiteral("Seite: 2"));
  // Beside it the count of the list's pages.
  EXPECT_EQ(Form->StatusPanelText(1), QStringLiteral("von 3"));
  // Page 1000 high: the frame from (35, 79) to (672, 966) in black, the page white around it.
  const QImage& Bild = Form->PreviewImage->Picture;
  EXPECT_EQ(Bild.pixelColor(35, 500), QColor(Qt::black));
  EXPECT_EQ(Bild.pixelColor(671, 500), QColor(Qt::black));
  EXPECT_EQ(Bild.pixelColor(20, 500), QColor(Qt::white));
  EXPECT_EQ(Bild.pixelColor(690, 500), QColor(Qt::white));
  // A thin rule of the flight directors: the vertical at 35 + 637 div 4 = 194.
  EXPECT_EQ(Bild.pixelColor(194, 200), QColor(128, 128, 128));

  // Stepping to another page and drawing again shows its number.
  ASSERT_TRUE(SetPrintNextPage(GetFlugbuchDataPtr()));
  Form->DrawPreviewImage();
  EXPECT_EQ(Form->StatusPanelText(0), QStringLiteral("Seite: 3"));
  Form->ShowPageNumber(-7);
  EXPECT_EQ(Form->StatusPanelText(0), QStringLiteral("Seite: -7"));
  EXPECT_EQ(Form->StatusPanelText(1), QStringLiteral("von 3"));
}

// A print service whose documents are pages of a picture, each drawn on anew.
class BildDienst : public DruckDienstTyp {
 public:
  class Dokument : public DruckDokumentTyp {
   public:
    explicit Dokument(QImage* Bild) : painter_(Bild), surface_(&painter_), bild_(Bild) {}
    Canvas* Flaeche() override { return &surface_; }
    int32_t SeitenBreite() const override { return bild_->width(); }
    int32_t SeitenHoehe() const override { return bild_->height(); }
    bool NeueSeite() override { return true; }
    bool Beende(std::u16string*) override { return true; }

   private:
    QPainter painter_;
    QtCanvas surface_;
    QImage* bild_;
  };

  bool Waehle(const DruckAuftragTyp&, DruckWahlTyp*) override { return false; }
  std::unique_ptr<DruckDokumentTyp> Oeffne(const DruckAuftragTyp& Auftrag, const DruckWahlTyp&,
                                           std::u16string*) override {
    Auftraege.push_back(Auftrag);
    return std::make_unique<Dokument>(&Seite);
  }

  QImage Seite;
  std::vector<DruckAuftragTyp> Auftraege;
};

// A page printed places the image by the panel, not by the printer's page, and names the page.
TEST_F(PreviewFormTest, APrintedPageAlsoPlacesTheImageByThePanel) {
  ASSERT_NO_FATAL_FAILURE(ShowWithPanelHeight(500, 100));
  ASSERT_NO_FATAL_FAILURE(DiaryPages(1));
  Form->SetClient(TPreviewForm::CLIENT_FLUGBUCH);
  BildDienst Dienst;
  Dienst.Seite = QImage(1415, 2000, QImage::Format_RGB32);
  Dienst.Seite.fill(Qt::red);
  Form->SetDruckDienst(&Dienst);
  DruckWahlTyp Wahl;
  Wahl.VonSeite = Wahl.BisSeite = 2;
  EXPECT_EQ(Form->PrintPages(Wahl), DruckErgebnisTyp::Fertig);
  // The diary's job: its product, its pages and its file name.
  ASSERT_EQ(Dienst.Auftraege.size(), 1u);
  EXPECT_EQ(Dienst.Auftraege[0].Produkt, DruckProduktTyp::Flugtagebuch);
  EXPECT_EQ(Dienst.Auftraege[0].Seiten, 3);
  EXPECT_EQ(Dienst.Auftraege[0].DateiName, u"Flugtagebuch-Pinzberg-2025-06-10-2025-06-12.pdf");
  // 65 x 92 at (500 - 65) div 2 = 217.
  EXPECT_EQ(Form->PreviewImage->geometry(), QRect(217, 4, 65, 92));
  EXPECT_EQ(Form->StatusPanelText(0), QStringLiteral("Seite: 2"));
  // The printer page got the page: 1414 x 2000, white outside the form.
  EXPECT_EQ(Dienst.Seite.pixelColor(5, 5), QColor(Qt::white));
  EXPECT_EQ(Dienst.Seite.pixelColor(1413, 1999), QColor(Qt::white));
  EXPECT_EQ(Dienst.Seite.pixelColor(1414, 1999), QColor(Qt::red));
}

// No client, or an unknown one, draws nothing and reports nothing.
TEST_F(PreviewFormTest, ClientWithoutRendererDrawsNothing) {
  ASSERT_NO_FATAL_FAILURE(DiaryPages(1));
  for (const int32_t Client : {0, 3}) {
    Form->SetClient(Client);
    Form->DrawPreviewImage();
    EXPECT_EQ(Form->PreviewImage->geometry(), QRect(2, 2, 3000, 1500));
    EXPECT_EQ(Form->StatusPanelText(0), QString());
  }
}

}  // namespace
