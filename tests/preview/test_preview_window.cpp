// The print preview's behaviour, offscreen: showing it for either client (placement, page list
// rebuilt, page drawn, page text), stepping at both ends of the list, redrawing on resize and
// the commands no control is wired to. Every drawing of a page places the image once, so a
// host that counts placements counts drawings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <memory>
#include <vector>

#include "flightdiary/druck.h"
#include "platform/druck_dienst.h"
#include "preview/preview_form.h"
#include "tests/qt_test_environment.h"
#include "wallcalendar/wandjahrweiser_druck.h"
#include "platform/qt/image_control.h"

namespace {

const auto* const qtEnvironment = ::testing::AddGlobalTestEnvironment(new QtTestEnvironment<QApplication>);

// The window that counts its page placements, i.e. its drawings.
class CountingPreview : public TPreviewForm {
 public:
  void SetImageBounds(int32_t Left, int32_t Top, int32_t Width, int32_t Height) override {
    ++Drawings;
    TPreviewForm::SetImageBounds(Left, Top, Width, Height);
  }
  int Drawings = 0;
};

// A print service whose dialog is only counted (and cancelled), and whose documents are PDF files.
class ZaehlenderDienst : public DruckDienstTyp {
 public:
  bool Waehle(const DruckAuftragTyp& Auftrag, DruckWahlTyp*) override {
    Auftraege.push_back(Auftrag);
    return false;
  }
  std::unique_ptr<DruckDokumentTyp> Oeffne(const DruckAuftragTyp& Auftrag, const DruckWahlTyp& Wahl,
                                           std::u16string* Grund) override {
    return OeffnePdfDatei(Auftrag.Produkt, Wahl.Datei, Grund);
  }
  std::vector<DruckAuftragTyp> Auftraege;
};

class PreviewWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetFlugbuchData();
    ResetJahrweiserData();
    ReDrawFunctionBlocked = false;
    PreviewFunctionSizeable = false;
    Form = std::make_unique<CountingPreview>();
    Counter = Form.get();
  }
  void TearDown() override {
    Form.reset();
    ResetFlugbuchData();
    ResetJahrweiserData();
  }

  // Days 10 to 14 June 2025, one page each; page SeiteNr current.
  static void DiaryRange(int32_t SeiteNr) {
    FlugbuchDataPtrTyp FD = GetFlugbuchDataPtr();
    InitFlugbuch(FD);
    FD->Vorderseite = FD->Rueckseite = true;
    FD->DatumVon = {10, 6, 2025};
    FD->DatumBis = {14, 6, 2025};
    FD->SeiteNr = SeiteNr;
  }

  void Show(int32_t Client) {
    Form->SetClient(Client);
    Form->show();
    QApplication::processEvents();
  }

  // Where the page stands by the panel's height, worked out here: height less 8, width by
  // 1/sqrt(2), centred, 4 pixels down.
  QRect ExpectedImage() const {
    const int Hoehe = Form->PreviewPanel->height() - 8;
    const int Breite = static_cast<int>(Hoehe * 0.7071067811865476);
    return QRect((Form->PreviewPanel->width() - Breite) / 2, 4, Breite, Hoehe);
  }

  QString PageText() const { return Form->StatusPanelText(0); }

  std::unique_ptr<CountingPreview> Form;
  CountingPreview* Counter = nullptr;
};

TEST_F(PreviewWindowTest, ShowingTheWallCalendarBuildsItsPagesAndShowsTheFirstPage) {
  const QSize Vorher = Form->size();
  Show(TPreviewForm::CLIENT_WANDKALENDER);
  // Placed at 2,2, the screen less 4 wide and less 40 high.
  const QRect Bildschirm = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(Form->frameGeometry(), QRect(2, 2, Bildschirm.width() - 4, Bildschirm.height() - 40));
  ASSERT_NE(Form->size(), Vorher);  // so the placement did resize the window

  EXPECT_EQ(GetNrOfPrintCalenderPages(GetJahrweiserDataPtr()), 11);
  EXPECT_EQ(PageText(), QStringLiteral("Seite: 1"));
  // One drawing, at the final panel height: the placement's resizes drew nothing.
  EXPECT_EQ(Counter->Drawings, 1);
  EXPECT_EQ(Form->PreviewImage->geometry(), ExpectedImage());
  EXPECT_TRUE(PreviewFunctionSizeable);

  // ">" goes from page 1 to page 2.
  Form->WeiterButton->click();
  EXPECT_EQ(PageText(), QStringLiteral("Seite: 2"));
  EXPECT_EQ(GetJahrweiserPrintPage(GetJahrweiserDataPtr()), 2);
  EXPECT_EQ(Counter->Drawings, 2);
}

TEST_F(PreviewWindowTest, ShowingTheDiaryRebuildsItsListAndDrawsTheCurrentPage) {
  DiaryRange(2);
  Show(TPreviewForm::CLIENT_FLUGBUCH);
  EXPECT_EQ(GetNrOfPrintPages(GetFlugbuchDataPtr()), 5);
  EXPECT_EQ(PageText(), QStringLiteral("Seite: 2"));
  EXPECT_EQ(Counter->Drawings, 1);
  const QRect Bild = ExpectedImage();
  EXPECT_EQ(Form->PreviewImage->geometry(), Bild);
  // The page's outer frame: its left edge at trunc(0.5 x width / 20), black.
  const int Links = static_cast<int>(Bild.width() / 20.0 * 1.0);
  EXPECT_EQ(Form->PreviewImage->Picture.pixelColor(Links, Bild.height() / 2), QColor(Qt::black));

  // Shown again after "Ende", the list is made anew from the changed range.
  Form->OkButton->click();
  EXPECT_FALSE(Form->isVisible());
  EXPECT_FALSE(PreviewFunctionSizeable);
  GetFlugbuchDataPtr()->DatumBis = {20, 6, 2025};
  Form->show();
  EXPECT_EQ(GetNrOfPrintPages(GetFlugbuchDataPtr()), 11);
  EXPECT_EQ(PageText(), QStringLiteral("Seite: 2"));
  EXPECT_EQ(Counter->Drawings, 2);
}

// At either end the page and the picture stay, and the page text is written again.
TEST_F(PreviewWindowTest, SteppingAtBothEnds) {
  struct Fall {
    int32_t Client;
    int32_t Erste, Letzte;
  };
  for (const Fall& F : {Fall{TPreviewForm::CLIENT_FLUGBUCH, 1, 5}, Fall{TPreviewForm::CLIENT_WANDKALENDER, 1, 11}}) {
    SCOPED_TRACE(F.Client);
    DiaryRange(1);
    ResetJahrweiserData();
    Show(F.Client);
    const PreviewClientTyp& Client = *GetPreviewClient(F.Client);
    if (Client.GetSeite() == 0) Form->WeiterButton->click();
    ASSERT_EQ(Client.GetSeite(), F.Erste);

    int Zeichnungen = Counter->Drawings;
    const QImage Bild = Form->PreviewImage->Picture;
    Form->SetPageText(u"");
    Form->ZurueckButton->click();
    EXPECT_EQ(Client.GetSeite(), F.Erste);
    EXPECT_EQ(PageText(), QStringLiteral("Seite: %1").arg(F.Erste));
    EXPECT_EQ(Counter->Drawings, Zeichnungen);
    EXPECT_EQ(Form->PreviewImage->Picture, Bild);

    for (int32_t Seite = F.Erste + 1; Seite <= F.Letzte; ++Seite) {
      Form->WeiterButton->click();
      EXPECT_EQ(PageText(), QStringLiteral("Seite: %1").arg(Seite));
    }
    Zeichnungen = Counter->Drawings;
    Form->SetPageText(u"");
    Form->WeiterButton->click();
    EXPECT_EQ(Client.GetSeite(), F.Letzte);
    EXPECT_EQ(PageText(), QStringLiteral("Seite: %1").arg(F.Letzte));
    EXPECT_EQ(Counter->Drawings, Zeichnungen);

    Form->ZurueckButton->click();
    EXPECT_EQ(PageText(), QStringLiteral("Seite: %1").arg(F.Letzte - 1));
    EXPECT_EQ(Counter->Drawings, Zeichnungen + 1);
    Form->OkButton->click();
  }
}

TEST_F(PreviewWindowTest, ResizingRedrawsAtTheNewPanelHeightWithoutRebuilding) {
  DiaryRange(3);
  Show(TPreviewForm::CLIENT_FLUGBUCH);
  const SeitePtrTyp ErsteSeite = GetFlugbuchDataPtr()->SeiteRootPtr;
  const int Zeichnungen = Counter->Drawings;
  const int AltesPanel = Form->PreviewPanel->height();
  Form->resize(Form->width() - 50, Form->height() - 100);
  QApplication::processEvents();
  ASSERT_EQ(Form->PreviewPanel->height(), AltesPanel - 100);
  EXPECT_EQ(Counter->Drawings, Zeichnungen + 1);
  EXPECT_EQ(Form->PreviewImage->geometry(), ExpectedImage());
  EXPECT_EQ(Form->PreviewImage->geometry().height(), AltesPanel - 100 - 8);
  EXPECT_EQ(GetFlugbuchDataPtr()->SeiteRootPtr, ErsteSeite);  // the same list
  EXPECT_EQ(PageText(), QStringLiteral("Seite: 3"));

  // After "Ende" a resize draws nothing.
  Form->OkButton->click();
  const int NachEnde = Counter->Drawings;
  Form->resize(Form->width() - 10, Form->height() - 10);
  QApplication::processEvents();
  EXPECT_EQ(Counter->Drawings, NachEnde);

  // Closed by the window's close button instead, it still redraws on resize.
  Form->show();
  Form->close();
  EXPECT_FALSE(Form->isVisible());
  EXPECT_TRUE(PreviewFunctionSizeable);
  const int NachSchliessen = Counter->Drawings;
  Form->resize(Form->width() - 10, Form->height() - 10);
  QApplication::processEvents();
  EXPECT_GT(Counter->Drawings, NachSchliessen);
}

// Before the first show nothing redraws on resize.
TEST_F(PreviewWindowTest, NoRedrawOnResizeBeforeTheFirstShow) {
  DiaryRange(1);
  Form->SetClient(TPreviewForm::CLIENT_FLUGBUCH);
  Form->resize(700, 500);
  QApplication::processEvents();
  EXPECT_EQ(Counter->Drawings, 0);
  EXPECT_EQ(GetFlugbuchDataPtr()->SeiteRootPtr, nullptr);
}

// The commands no control is wired to rebuild the list and draw, like a show without placing.
TEST_F(PreviewWindowTest, UnwiredCommandsRedraw) {
  Show(TPreviewForm::CLIENT_WANDKALENDER);
  using Befehl = void (TPreviewForm::*)();
  for (const Befehl B : {&TPreviewForm::AlleButtonClick, &TPreviewForm::KeineButtonClick,
                         &TPreviewForm::GeaenderteButtonClick}) {
    const int Zeichnungen = Counter->Drawings;
    (static_cast<TPreviewForm*>(Form.get())->*B)();
    EXPECT_EQ(Counter->Drawings, Zeichnungen + 1);
    EXPECT_FALSE(ReDrawFunctionBlocked);
    EXPECT_EQ(GetNrOfPrintCalenderPages(GetJahrweiserDataPtr()), 11);
  }
  // Blocked, ReDraw does nothing; showing unblocks it.
  Form->hide();
  ReDrawFunctionBlocked = true;
  const int Zeichnungen = Counter->Drawings;
  Form->ReDraw();
  EXPECT_EQ(Counter->Drawings, Zeichnungen);
  Form->show();
  EXPECT_FALSE(ReDrawFunctionBlocked);
  EXPECT_EQ(Counter->Drawings, Zeichnungen + 1);
}

// Switching the client switches the list the buttons step through.
TEST_F(PreviewWindowTest, TheClientChoosesTheList) {
  DiaryRange(1);
  Show(TPreviewForm::CLIENT_FLUGBUCH);
  Form->WeiterButton->click();
  EXPECT_EQ(GetPrintPage(GetFlugbuchDataPtr()), 2);
  // Handed to the wall calendar while shown, the window shows that client's page at once.
  Form->ShowForClient(TPreviewForm::CLIENT_WANDKALENDER);
  EXPECT_EQ(PageText(), QStringLiteral("Seite: 1"));
  EXPECT_EQ(GetNrOfPrintCalenderPages(GetJahrweiserDataPtr()), 11);
  Form->WeiterButton->click();
  EXPECT_EQ(GetJahrweiserPrintPage(GetJahrweiserDataPtr()), 2);
  EXPECT_EQ(GetPrintPage(GetFlugbuchDataPtr()), 2);
}

// The keys of the window, wherever the focus is in it (here on a button, which would otherwise
// take the arrow keys to move the focus): the arrows and the page keys step, Home and End go to
// the first and last page, Ctrl+P opens the print dialog, Escape ends.
TEST_F(PreviewWindowTest, KeysWorkTheWindow) {
  ZaehlenderDienst Dienst;
  Form->SetDruckDienst(&Dienst);
  DiaryRange(1);
  Show(TPreviewForm::CLIENT_FLUGBUCH);
  Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  Form->WeiterButton->setFocus();
  struct Taste {
    Qt::Key Key;
    int32_t Seite;
  };
  const Taste Tasten[] = {{Qt::Key_Right, 2},    {Qt::Key_PageDown, 3}, {Qt::Key_Right, 4}, {Qt::Key_Left, 3},
                          {Qt::Key_PageUp, 2},  {Qt::Key_End, 5},      {Qt::Key_Right, 5}, {Qt::Key_Home, 1},
                          {Qt::Key_PageUp, 1}};
  for (const Taste& T : Tasten) {
    QTest::keyClick(QApplication::focusWidget(), T.Key);
    EXPECT_EQ(GetPrintPage(GetFlugbuchDataPtr()), T.Seite) << T.Key;
    EXPECT_EQ(PageText(), QStringLiteral("Seite: %1").arg(T.Seite)) << T.Key;
    EXPECT_EQ(Form->StatusPanelText(1), QStringLiteral("von 5")) << T.Key;
    EXPECT_TRUE(Form->WeiterButton->hasFocus()) << T.Key;
  }

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
  ASSERT_EQ(Dienst.Auftraege.size(), 1u);
  EXPECT_EQ(Dienst.Auftraege[0].Produkt, DruckProduktTyp::Flugtagebuch);
  EXPECT_EQ(Dienst.Auftraege[0].Seiten, 5);

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(Form->isVisible());
  EXPECT_FALSE(PreviewFunctionSizeable);
}

// Home and End draw only when they move, and name the page either way; the wall calendar ends at
// its eleventh page.
TEST_F(PreviewWindowTest, FirstAndLastPageOfEitherClient) {
  Show(TPreviewForm::CLIENT_WANDKALENDER);
  EXPECT_EQ(Form->StatusPanelText(1), QStringLiteral("von 11"));
  int Zeichnungen = Counter->Drawings;
  Form->LetzteSeiteClick();
  EXPECT_EQ(GetJahrweiserPrintPage(GetJahrweiserDataPtr()), 11);
  EXPECT_EQ(PageText(), QStringLiteral("Seite: 11"));
  EXPECT_EQ(Counter->Drawings, ++Zeichnungen);
  Form->LetzteSeiteClick();
  EXPECT_EQ(Counter->Drawings, Zeichnungen);
  Form->ErsteSeiteClick();
  EXPECT_EQ(PageText(), QStringLiteral("Seite: 1"));
  EXPECT_EQ(Counter->Drawings, ++Zeichnungen);

  // An empty diary list: nowhere to go, and "von 0".
  FlugbuchDataPtrTyp FD = GetFlugbuchDataPtr();
  InitFlugbuch(FD);
  FD->Vorderseite = FD->Rueckseite = false;
  Form->ShowForClient(TPreviewForm::CLIENT_FLUGBUCH);
  ASSERT_EQ(GetNrOfPrintPages(FD), 0);
  Zeichnungen = Counter->Drawings;
  Form->LetzteSeiteClick();
  Form->ErsteSeiteClick();
  EXPECT_EQ(Counter->Drawings, Zeichnungen);
  EXPECT_EQ(PageText(), QStringLiteral("Seite: 1"));
  EXPECT_EQ(Form->StatusPanelText(1), QStringLiteral("von 0"));
}

// After a job into a file the status bar says which file was written, in full; showing the
// window again, or a job that failed, leaves no such note.
TEST_F(PreviewWindowTest, TheStatusBarNamesTheFileWritten) {
  QTemporaryDir Dir;
  ASSERT_TRUE(Dir.isValid());
  ZaehlenderDienst Dienst;
  Form->SetDruckDienst(&Dienst);
  DiaryRange(1);
  Show(TPreviewForm::CLIENT_FLUGBUCH);
  EXPECT_EQ(Form->StatusPanelText(2), QString());

  const QString Datei = QDir(Dir.path()).filePath(QStringLiteral("juni.pdf"));
  DruckWahlTyp Wahl;
  Wahl.Ausgabe = DruckAusgabeTyp::PdfDatei;
  Wahl.Datei = std::filesystem::path(QFile::encodeName(Datei).toStdString());
  Wahl.VonSeite = 2;
  Wahl.BisSeite = 3;
  ASSERT_EQ(Form->PrintPages(Wahl), DruckErgebnisTyp::Fertig);
  ASSERT_TRUE(QFile::exists(Datei));
  EXPECT_EQ(Form->StatusPanelText(2), QStringLiteral("Gespeichert als ") + QDir::toNativeSeparators(Datei));
  // Panel 0 stays as it was: the page text of the last page printed.
  EXPECT_EQ(PageText(), QStringLiteral("Seite: 3"));
  EXPECT_EQ(Form->StatusPanelText(1), QStringLiteral("von 5"));

  Form->OkButton->click();
  Show(TPreviewForm::CLIENT_FLUGBUCH);
  EXPECT_EQ(Form->StatusPanelText(2), QString());
}

}  // namespace
