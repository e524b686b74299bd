// Printing from the preview, offscreen, into PDF files by the main window's printer ("print to
// file"): the print dialog preset to the page count, the job's title and orientation by client,
// the chosen range, the progress dialog and its cancel button, and failures. The files are read
// back with poppler's pdfinfo.
#include <gtest/gtest.h>

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QThread>
#include <QTimer>
#include <functional>
#include <memory>

#include "flightdiary/druck.h"
#include "platform/page_output.h"
#include "platform/printer.h"
#include "preview/preview_form.h"
#include "tests/app/app_test_main.h"
#include "tests/output_test_util.h"
#include "tests/poppler_util.h"
#include "tests/program_windows.h"
#include "wallcalendar/wandjahrweiser_druck.h"
#include "yearsheet/main_form.h"

namespace {

// A4 in PDF points (1/72 inch): 210 x 297 mm.
constexpr double A4_SHORT = 210 / 25.4 * 72;
constexpr double A4_LONG = 297 / 25.4 * 72;

// Runs Handler on every pass of the event loop while it lives (also inside modal dialogs and
// between printed pages).
class EveryPass {
 public:
  explicit EveryPass(std::function<void()> Handler) {
    QObject::connect(&timer_, &QTimer::timeout, std::move(Handler));
    timer_.start(0);
  }

 private:
  QTimer timer_;
};

class PreviewPrintTest : public ::testing::Test, protected ProgramWindows {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    QPrinter* Printer = Main->Printer()->QtPrinter();
    Printer->setOutputFormat(QPrinter::PdfFormat);
    Printer->setPageSize(QPageSize(QPageSize::A4));
    PrintTo(QStringLiteral("druck.pdf"));
    Meldefaenger = std::make_unique<EveryPass>([this] {
      if (auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        Meldungen << Box->text();
        Box->done(QMessageBox::Ok);
      }
    });
  }

  void PrintTo(const QString& Name) {
    Pdf = Dir.filePath(Name);
    Main->Printer()->QtPrinter()->setOutputFileName(Pdf);
  }

  // The diary from 2 June 2025 on, one page a day, page 1 current; shown in the preview.
  void ShowDiary(int Tage) {
    FlugbuchDataPtrTyp FD = GetFlugbuchDataPtr();
    InitFlugbuch(FD);
    FD->Vorderseite = FD->Rueckseite = true;
    FD->DatumVon = {2, 6, 2025};
    FD->DatumBis = {static_cast<uint8_t>(1 + Tage), 6, 2025};
    Preview->SetClient(TPreviewForm::CLIENT_FLUGBUCH);
    Preview->show();
    ASSERT_EQ(GetNrOfPrintPages(FD), Tage);
  }
  void ShowWallCalendar() {
    Preview->SetClient(TPreviewForm::CLIENT_WANDKALENDER);
    Preview->show();
  }

  // Presses "Drucken" and, in the print dialog, Choice: checks what the dialog shows, picks the
  // range (0: all pages) and accepts, or cancels (Accept false).
  struct DialogSeen {
    bool Seen = false;
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
    int MinPage = 0, MaxPage = 0, FromPage = 0, ToPage = 0;
  };
  DialogSeen PressDrucken(bool Accept, int FromPage = 0, int ToPage = 0) {
    DialogSeen Gesehen;
    EveryPass Handler([&] {
      QPrintDialog* Dialog = Main->PrintDialog;
      if (Gesehen.Seen || QApplication::activeModalWidget() != Dialog) return;
      Gesehen.Seen = true;
      Gesehen.Orientation = Main->Printer()->Orientation();
      Gesehen.MinPage = Dialog->minPage();
      Gesehen.MaxPage = Dialog->maxPage();
      Gesehen.FromPage = Dialog->fromPage();
      Gesehen.ToPage = Dialog->toPage();
      if (!Accept) {
        Dialog->reject();
        return;
      }
      // The file, as the user types it in ("print to file" is chosen already).
      if (auto* Datei = Dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) Datei->setText(Pdf);
      if (FromPage != 0) {
        auto* Bereich = Dialog->findChild<QRadioButton*>(QStringLiteral("printRange"));
        auto* Von = Dialog->findChild<QSpinBox*>(QStringLiteral("from"));
        auto* Bis = Dialog->findChild<QSpinBox*>(QStringLiteral("to"));
        if (Bereich == nullptr || Von == nullptr || Bis == nullptr) {
          ADD_FAILURE() << "the print dialog has no page range";
          Dialog->reject();
          return;
        }
        Bereich->setChecked(true);
        Von->setValue(FromPage);
        Bis->setValue(ToPage);
      }
      Dialog->accept();
    });
    Preview->DruckButton->click();
    EXPECT_TRUE(Gesehen.Seen);
    return Gesehen;
  }

  QString Pdf;
  // The message boxes shown, each closed at once.
  QStringList Meldungen;
  std::unique_ptr<EveryPass> Meldefaenger;
};

TEST_F(PreviewPrintTest, DiaryRangeTwoToFourGivesThreePortraitPages) {
  ASSERT_NO_FATAL_FAILURE(ShowDiary(6));
  const QImage Vorher = Preview->PreviewImage->Picture;
  Main->Printer()->SetOrientation(QPageLayout::Landscape);
  const QAbstractPrintDialog::PrintRange AlterBereich = Main->PrintDialog->printRange();
  const int AltesVon = Main->PrintDialog->fromPage();
  const int AltesBis = Main->PrintDialog->toPage();
  const DialogSeen Dialog = PressDrucken(true, 2, 4);
  // Portrait before the dialog opened; pages 1 to 6 offered.
  EXPECT_EQ(Dialog.Orientation, QPageLayout::Portrait);
  EXPECT_EQ(Dialog.MinPage, 1);
  EXPECT_EQ(Dialog.MaxPage, 6);
  EXPECT_EQ(Dialog.FromPage, 1);
  EXPECT_EQ(Dialog.ToPage, 6);
  // The main window's dialog is left with the pages it had, for the year sheet.
  EXPECT_EQ(Main->PrintDialog->printRange(), AlterBereich);
  EXPECT_EQ(Main->PrintDialog->fromPage(), AltesVon);
  EXPECT_EQ(Main->PrintDialog->toPage(), AltesBis);

  const PopplerPdfInfo Info = ReadPdfInfo(Pdf);
  EXPECT_EQ(Info.Pages, 3);
  EXPECT_EQ(Info.Title, QStringLiteral("Flugtagebuch"));
  EXPECT_NEAR(Info.Width, A4_SHORT, 1.0);
  EXPECT_NEAR(Info.Height, A4_LONG, 1.0);
  EXPECT_FALSE(Info.Landscape());

  // The last page printed is current and named; the picture is still the page shown before.
  EXPECT_EQ(GetPrintPage(GetFlugbuchDataPtr()), 4);
  EXPECT_EQ(Preview->StatusPanelText(0), QStringLiteral("Seite: 4"));
  EXPECT_EQ(Preview->PreviewImage->Picture, Vorher);
  EXPECT_FALSE(Main->PrinterOutput()->Printing());
  EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join(QStringLiteral("; ")).toStdString();
}

// "All pages" prints the list as preset: the wall calendar's eleven pages, landscape.
TEST_F(PreviewPrintTest, WallCalendarPrintsElevenLandscapePages) {
  ShowWallCalendar();
  Main->Printer()->SetOrientation(QPageLayout::Portrait);
  const int AltesMin = Main->PrintDialog->minPage();
  const int AltesMax = Main->PrintDialog->maxPage();
  bool FortschrittGezeigt = false;
  EveryPass Beobachter([&] {
    if (auto* Fortschritt = Preview->findChild<QProgressDialog*>()) FortschrittGezeigt |= Fortschritt->isVisible();
  });
  const DialogSeen Dialog = PressDrucken(true);
  EXPECT_EQ(Dialog.Orientation, QPageLayout::Landscape);
  EXPECT_EQ(Dialog.MaxPage, 11);
  EXPECT_EQ(Dialog.ToPage, 11);

  const PopplerPdfInfo Info = ReadPdfInfo(Pdf);
  EXPECT_EQ(Info.Pages, 11);
  EXPECT_EQ(Info.Title, QStringLiteral("Jahrweiser"));
  EXPECT_TRUE(Info.Landscape());
  EXPECT_NEAR(std::max(Info.Width, Info.Height), A4_LONG, 1.0);
  EXPECT_EQ(GetJahrweiserPrintPage(GetJahrweiserDataPtr()), 11);
  // So short a job shows no progress dialog.
  EXPECT_FALSE(FortschrittGezeigt);

  // The main window's dialog is left with the limits it had, for the year sheet.
  EXPECT_EQ(Main->PrintDialog->minPage(), AltesMin);
  EXPECT_EQ(Main->PrintDialog->maxPage(), AltesMax);
}

TEST_F(PreviewPrintTest, ToPageBelowFromPagePrintsOnePage) {
  ASSERT_NO_FATAL_FAILURE(ShowDiary(6));
  EXPECT_EQ(Preview->PrintPages(4, 2), DruckErgebnisTyp::Fertig);
  EXPECT_EQ(ReadPdfInfo(Pdf).Pages, 1);
  EXPECT_EQ(GetPrintPage(GetFlugbuchDataPtr()), 4);
}

TEST_F(PreviewPrintTest, CancelledPrintDialogPrintsNothing) {
  ShowWallCalendar();
  Preview->WeiterButton->click();
  Preview->WeiterButton->click();
  const MonatPtrTyp Liste = GetJahrweiserDataPtr()->MonatRootPtr;
  const QImage Vorher = Preview->PreviewImage->Picture;
  const DialogSeen Dialog = PressDrucken(false);
  EXPECT_FALSE(QFile::exists(Pdf));
  EXPECT_EQ(GetJahrweiserPrintPage(GetJahrweiserDataPtr()), 2);
  EXPECT_EQ(GetJahrweiserDataPtr()->MonatRootPtr, Liste);
  EXPECT_EQ(Preview->PreviewImage->Picture, Vorher);
  EXPECT_EQ(Preview->StatusPanelText(0), QStringLiteral("Seite: 2"));
  // The orientation stays as set for the job.
  EXPECT_EQ(Main->Printer()->Orientation(), QPageLayout::Landscape);
  EXPECT_EQ(Dialog.Orientation, QPageLayout::Landscape);
}

// "Abbrechen" in the progress dialog after page 3 ends the job there and drops it: the file
// keeps what it held, nothing is left open, and the next job prints as usual.
TEST_F(PreviewPrintTest, CancelDuringPrintingDropsTheJob) {
  ASSERT_NO_FATAL_FAILURE(ShowDiary(12));
  {
    QFile Alt(Pdf);
    ASSERT_TRUE(Alt.open(QIODevice::WriteOnly));
    Alt.write("vorher");
  }
  QString Text, Knopf;
  int Gedruckt = -1;
  EveryPass Abbrecher([&] {
    auto* Fortschritt = Preview->findChild<QProgressDialog*>();
    if (Fortschritt == nullptr || Fortschritt->value() < 3 || Fortschritt->wasCanceled()) return;
    Gedruckt = Fortschritt->value();
    Text = Fortschritt->labelText();
    if (auto* Button = Fortschritt->findChild<QPushButton*>()) Knopf = Button->text();
    Fortschritt->cancel();
  });
  EXPECT_EQ(Preview->PrintPages(1, 12), DruckErgebnisTyp::Abgebrochen);
  EXPECT_EQ(Gedruckt, 3);
  EXPECT_EQ(Text, QStringLiteral("Drucke Seite 4 von 12 …"));
  EXPECT_EQ(Knopf, QStringLiteral("Abbrechen"));
  EXPECT_EQ(ReadWholeFile(Pdf), QByteArray("vorher"));
  EXPECT_EQ(GetPrintPage(GetFlugbuchDataPtr()), 3);
  EXPECT_EQ(Preview->StatusPanelText(0), QStringLiteral("Seite: 3"));
  EXPECT_FALSE(Main->PrinterOutput()->Printing());
  EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join(QStringLiteral("; ")).toStdString();
  EXPECT_TRUE(QDir(Dir.path()).entryList(QDir::Files) == QStringList{QStringLiteral("druck.pdf")})
      << "a temporary file was left behind";

  EXPECT_EQ(Preview->PrintPages(5, 6), DruckErgebnisTyp::Fertig);
  EXPECT_EQ(ReadPdfInfo(Pdf).Pages, 2);
}

// A job that takes its time shows the progress dialog, page by page.
TEST_F(PreviewPrintTest, ASlowJobShowsItsProgress) {
  ShowWallCalendar();
  QStringList Texte;
  bool Gezeigt = false;
  EveryPass LangsamerDrucker([&] {
    auto* Fortschritt = Preview->findChild<QProgressDialog*>();
    if (Fortschritt == nullptr) return;
    if (Fortschritt->isVisible()) {
      Gezeigt = true;
      if (Texte.isEmpty() || Texte.last() != Fortschritt->labelText()) Texte << Fortschritt->labelText();
    }
    QThread::msleep(100);  // between two pages
  });
  QElapsedTimer Uhr;
  Uhr.start();
  ASSERT_EQ(Preview->PrintPages(1, 11), DruckErgebnisTyp::Fertig);
  ASSERT_GT(Uhr.elapsed(), TPreviewForm::FORTSCHRITT_VERZOEGERUNG_MS) << "not slow enough to tell";
  EXPECT_TRUE(Gezeigt);
  ASSERT_FALSE(Texte.isEmpty());
  EXPECT_EQ(Texte.last(), QStringLiteral("Drucke Seite 11 von 11 …"));
  EXPECT_EQ(ReadPdfInfo(Pdf).Pages, 11);
}

// A file that cannot be written: the user is told, nothing is printed, the page stays.
TEST_F(PreviewPrintTest, AJobThatCannotStartIsReported) {
  ASSERT_NO_FATAL_FAILURE(ShowDiary(3));
  PrintTo(QStringLiteral("fehlt/druck.pdf"));
  EXPECT_EQ(Preview->PrintPages(1, 3), DruckErgebnisTyp::Fehler);
  ASSERT_EQ(Meldungen.size(), 1);
  EXPECT_TRUE(Meldungen[0].contains(QStringLiteral("konnte nicht geschrieben werden"))) << Meldungen[0].toStdString();
  EXPECT_EQ(GetPrintPage(GetFlugbuchDataPtr()), 1);
  EXPECT_FALSE(Main->PrinterOutput()->Printing());
}

}  // namespace
