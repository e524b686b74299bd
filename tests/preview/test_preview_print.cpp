// Printing from the windows, offscreen, into PDF files through the print service as start-up
// wires it: each product's job on its own pages whatever was printed before, the print dialog
// preset to the product's orientation, page count and file name, the chosen range, the
// progress dialog and its cancel button, failures, and the preview's PDF against the one
// jahrweiser-export writes for the same choices. The files are read back with poppler's
// pdfinfo. No printer is used: every job chooses "Print to File (PDF)" in the dialog.
#include <gtest/gtest.h>

#include <QAbstractPrintDialog>
#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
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
#include <string>

#include "app/export_druck.h"
#include "core/l_str.h"
#include "flightdiary/druck.h"
#include "settings/einstell.h"
#include "tests/app/app_test_main.h"
#include "tests/output_test_util.h"
#include "tests/poppler_util.h"
#include "tests/program_windows.h"

namespace {

// A4 and A3 in PDF points (1/72 inch): 210 x 297 mm and 297 x 420 mm.
constexpr double A4_SHORT = 210 / 25.4 * 72;
constexpr double A4_LONG = 297 / 25.4 * 72;
constexpr double A3_LONG = 420 / 25.4 * 72;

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

std::filesystem::path FsPath(const QString& File) {
  return std::filesystem::path(QFile::encodeName(File).toStdString());
}

class PreviewPrintTest : public ::testing::Test, protected ProgramWindows {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    Pdf = Dir.filePath(QStringLiteral("druck.pdf"));
    Meldefaenger = std::make_unique<EveryPass>([this] {
      if (auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        Meldungen << Box->text();
        Box->done(QMessageBox::Ok);
      }
    });
  }

  // The diary from 2 June 2025 on, one page a day, page 1 current; shown in the preview.
  void ShowDiary(int Tage) {
    FlugbuchDataPtrTyp FD = GetFlugbuchDataPtr();
    InitFlugbuch(FD);
    FD->Vorderseite = FD->Rueckseite = true;
    FD->DatumVon = {2, 6, 2025};
    FD->DatumBis = {static_cast<uint8_t>(1 + Tage), 6, 2025};
    Preview->ShowForClient(TPreviewForm::CLIENT_FLUGBUCH);
    ASSERT_EQ(GetNrOfPrintPages(FD), Tage);
  }
  void ShowWallCalendar() { Preview->ShowForClient(TPreviewForm::CLIENT_WANDKALENDER); }

  // A choice made without the dialog: pages From to To into the file Pdf.
  DruckWahlTyp PdfWahl(int32_t From, int32_t To) const {
    DruckWahlTyp Wahl;
    Wahl.Ausgabe = DruckAusgabeTyp::PdfDatei;
    Wahl.Datei = FsPath(Pdf);
    Wahl.VonSeite = From;
    Wahl.BisSeite = To;
    return Wahl;
  }

  // What the print dialog showed when it opened.
  struct DialogSeen {
    bool Seen = false;
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
    QPageSize::PageSizeId Paper = QPageSize::Custom;
    QString DocName;
    QString ProposedFile;
    int MinPage = 0, MaxPage = 0, FromPage = 0, ToPage = 0;
  };
  // Runs Command, which opens the print dialog, and there chooses "Print to File (PDF)" into
  // File and the range (From 0: all pages) and accepts, or cancels (Accept false).
  DialogSeen InTheDialog(const std::function<void()>& Command, bool Accept, const QString& File, int From = 0,
                         int To = 0) {
    DialogSeen Gesehen;
    EveryPass Handler([&] {
      auto* Dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      if (Gesehen.Seen || Dialog == nullptr) return;
      Gesehen.Seen = true;
      EXPECT_EQ(Dialog, Dienst->OffenerDialog());
      Gesehen.Orientation = Dialog->printer()->pageLayout().orientation();
      Gesehen.Paper = Dialog->printer()->pageLayout().pageSize().id();
      Gesehen.DocName = Dialog->printer()->docName();
      Gesehen.MinPage = Dialog->minPage();
      Gesehen.MaxPage = Dialog->maxPage();
      Gesehen.FromPage = Dialog->fromPage();
      Gesehen.ToPage = Dialog->toPage();
      auto* Datei = Dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
      auto* Drucker = Dialog->findChild<QComboBox*>(QStringLiteral("printers"));
      if (Datei == nullptr || Drucker == nullptr) {
        ADD_FAILURE() << "the print dialog has no printer list or file name";
        Dialog->reject();
        return;
      }
      Gesehen.ProposedFile = Datei->text();
      if (!Accept) {
        Dialog->reject();
        return;
      }
      // "Print to File (PDF)" is the list's last entry; the file as the user types it in.
      Drucker->setCurrentIndex(Drucker->count() - 1);
      Datei->setText(File);
      if (From != 0) {
        auto* Bereich = Dialog->findChild<QRadioButton*>(QStringLiteral("printRange"));
        auto* Von = Dialog->findChild<QSpinBox*>(QStringLiteral("from"));
        auto* Bis = Dialog->findChild<QSpinBox*>(QStringLiteral("to"));
        if (Bereich == nullptr || Von == nullptr || Bis == nullptr) {
          ADD_FAILURE() << "the print dialog has no page range";
          Dialog->reject();
          return;
        }
        Bereich->setChecked(true);
        Von->setValue(From);
        Bis->setValue(To);
      }
      Dialog->accept();
    });
    Command();
    EXPECT_TRUE(Gesehen.Seen);
    EXPECT_EQ(Dienst->OffenerDialog(), nullptr);
    return Gesehen;
  }
  DialogSeen PressDrucken(bool Accept, int From = 0, int To = 0) {
    return InTheDialog([this] { Preview->DruckButton->click(); }, Accept, Pdf, From, To);
  }

  // The folder a PDF is proposed in at first.
  static QString Documents() {
    const QString Folder = QDir::home().filePath(QStringLiteral("Documents"));
    return QFileInfo(Folder).isDir() ? Folder : QDir::homePath();
  }

  QString Pdf;
  // The message boxes shown, each closed at once.
  QStringList Meldungen;
  std::unique_ptr<EveryPass> Meldefaenger;
};

void ExpectPaper(const QString& File, int Pages, bool Landscape, const char* Title, double Short, double Long) {
  SCOPED_TRACE(File.toStdString());
  const PopplerPdfInfo Info = ReadPdfInfo(File);
  EXPECT_EQ(Info.Pages, Pages);
  EXPECT_EQ(Info.Title, QString::fromUtf8(Title));
  EXPECT_EQ(Info.Landscape(), Landscape);
  EXPECT_NEAR(std::min(Info.Width, Info.Height), Short, 1.0);
  EXPECT_NEAR(std::max(Info.Width, Info.Height), Long, 1.0);
}

void ExpectA4(const QString& File, int Pages, bool Landscape, const char* Title) {
  ExpectPaper(File, Pages, Landscape, Title, A4_SHORT, A4_LONG);
}

// One run of the program prints diary, sheet, diary, wall calendar (month pages on A3 landscape,
// then the blank template) and sheet, each job through its window's own command and the print
// dialog: every file has its job's orientation, paper and pages, and every dialog proposed the
// product's own file name.
TEST_F(PreviewPrintTest, EveryJobGetsItsProductsPagesWhateverRanBefore) {
  const QString Ordner = Dir.filePath(QStringLiteral("pdf"));
  ASSERT_TRUE(QDir().mkpath(Ordner));
  const auto Datei = [&](const char* Name) { return QDir(Ordner).filePath(QString::fromUtf8(Name)); };
  EinstellDat.Jahr = 2027;
  const auto DiaryFromItsDialog = [this](int TagBis) {
    Flugbuch->show();
    Flugbuch->TagVonEdit->setText(QStringLiteral("1"));
    Flugbuch->MonatVonEdit->setText(QStringLiteral("3"));
    Flugbuch->JahrVonEdit->setText(QStringLiteral("2025"));
    Flugbuch->TagBisEdit->setText(QString::number(TagBis));
    Flugbuch->MonatBisEdit->setText(QStringLiteral("3"));
    Flugbuch->JahrBisEdit->setText(QStringLiteral("2025"));
    Flugbuch->AlleDruckenRadioButton->setChecked(true);
    Flugbuch->DruckButton->click();
    ASSERT_TRUE(Preview->isVisible());
  };
  const auto Blatt = [this] { Main->MainMenuDrucken->trigger(); };

  ASSERT_NO_FATAL_FAILURE(DiaryFromItsDialog(5));
  DialogSeen D = InTheDialog([this] { Preview->DruckButton->click(); }, true, Datei("1-flugtagebuch.pdf"));
  EXPECT_EQ(D.Orientation, QPageLayout::Portrait);
  EXPECT_EQ(D.Paper, QPageSize::A4);
  EXPECT_EQ(D.DocName, QStringLiteral("Flugtagebuch"));
  EXPECT_EQ(D.MaxPage, 5);
  EXPECT_EQ(D.ProposedFile,
            QDir(Documents()).filePath(QStringLiteral("Flugtagebuch-Pinzberg-2025-03-01-2025-03-05.pdf")));
  ExpectA4(Datei("1-flugtagebuch.pdf"), 5, false, "Flugtagebuch");

  D = InTheDialog(Blatt, true, Datei("2-jahrweiser.pdf"));
  EXPECT_EQ(D.Orientation, QPageLayout::Landscape);
  EXPECT_EQ(D.Paper, QPageSize::A4);
  EXPECT_EQ(D.DocName, QStringLiteral("Jahrweiser"));
  EXPECT_EQ(D.MaxPage, 1);
  // The sheet's own name in the documents folder, not the diary's name or folder.
  EXPECT_EQ(D.ProposedFile, QDir(Documents()).filePath(QStringLiteral("Jahrweiser-2027.pdf")));
  ExpectA4(Datei("2-jahrweiser.pdf"), 1, true, "Jahrweiser");

  ASSERT_NO_FATAL_FAILURE(DiaryFromItsDialog(9));
  D = InTheDialog([this] { Preview->DruckButton->click(); }, true, Datei("3-flugtagebuch.pdf"));
  EXPECT_EQ(D.Orientation, QPageLayout::Portrait);
  EXPECT_EQ(D.MaxPage, 9);
  // The diary's folder is remembered; the name is this job's.
  EXPECT_EQ(D.ProposedFile, QDir(Ordner).filePath(QStringLiteral("Flugtagebuch-Pinzberg-2025-03-01-2025-03-09.pdf")));
  ExpectA4(Datei("3-flugtagebuch.pdf"), 9, false, "Flugtagebuch");

  Preview->OkButton->click();
  Main->FktWallpaper->trigger();
  Dialog->JahrSpinBox->setValue(2028);
  Dialog->A3RadioButton->setChecked(true);
  Dialog->QuerRadioButton->setChecked(true);
  Dialog->DruckenButton->click();
  ASSERT_TRUE(Preview->isVisible());
  D = InTheDialog([this] { Preview->DruckButton->click(); }, true, Datei("4-wandjahrweiser.pdf"));
  EXPECT_EQ(D.Orientation, QPageLayout::Landscape);
  EXPECT_EQ(D.Paper, QPageSize::A3);
  EXPECT_EQ(D.DocName, QStringLiteral("Jahrweiser"));
  EXPECT_EQ(D.MaxPage, 12);
  // Named by the year of its month pages.
  EXPECT_EQ(D.ProposedFile, QDir(Documents()).filePath(QStringLiteral("Wandjahrweiser-2028.pdf")));
  ExpectPaper(Datei("4-wandjahrweiser.pdf"), 12, true, "Jahrweiser", A4_LONG, A3_LONG);

  // The blank template after it keeps its landscape A4.
  Main->FktWallpaper->trigger();
  Dialog->VorlageRadioButton->setChecked(true);
  Dialog->DruckenButton->click();
  D = InTheDialog([this] { Preview->DruckButton->click(); }, true, Datei("4-wandvorlage.pdf"));
  EXPECT_EQ(D.Orientation, QPageLayout::Landscape);
  EXPECT_EQ(D.Paper, QPageSize::A4);
  EXPECT_EQ(D.MaxPage, 11);
  ExpectA4(Datei("4-wandvorlage.pdf"), 11, true, "Jahrweiser");

  D = InTheDialog(Blatt, true, Datei("5-jahrweiser.pdf"));
  EXPECT_EQ(D.Orientation, QPageLayout::Landscape);
  EXPECT_EQ(D.Paper, QPageSize::A4);
  EXPECT_EQ(D.MaxPage, 1);
  EXPECT_EQ(D.ProposedFile, QDir(Ordner).filePath(QStringLiteral("Jahrweiser-2027.pdf")));
  ExpectA4(Datei("5-jahrweiser.pdf"), 1, true, "Jahrweiser");

  // The two sheets are the same page.
  EXPECT_EQ(ReadWholeFile(Datei("2-jahrweiser.pdf")), ReadWholeFile(Datei("5-jahrweiser.pdf")));
  EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join(QStringLiteral("; ")).toStdString();
}

// The preview's PDF of a range holds the pages jahrweiser-export writes for the same choices,
// byte for byte.
TEST_F(PreviewPrintTest, ThePreviewsPdfIsTheExportToolsDocument) {
  FlugbuchDataPtrTyp FD = GetFlugbuchDataPtr();
  InitFlugbuch(FD);
  FD->Vorderseite = FD->Rueckseite = true;
  FD->WochenendenDoppelt = true;
  FD->DatenDrucken = FD->TabelleDrucken = false;
  FD->GelaendeStr = u"MARLOFFSTEIN";
  SetGelaendeKoordinaten(FD);  // as the export tool sets its site
  FD->DatumVon = {10, 5, 2025};
  FD->DatumBis = {20, 5, 2025};
  std::string Export;
  int32_t Seiten = 0;
  ASSERT_TRUE(SchreibeFlugtagebuchPdf(
      FD, {},
      [&](std::string_view B) {
        Export.append(B);
        return true;
      },
      &Seiten));
  ASSERT_GT(Seiten, 11);

  Preview->ShowForClient(TPreviewForm::CLIENT_FLUGBUCH);
  ASSERT_EQ(GetNrOfPrintPages(FD), Seiten);
  ASSERT_EQ(Preview->PrintPages(PdfWahl(1, Seiten)), DruckErgebnisTyp::Fertig);
  EXPECT_TRUE(ReadWholeFile(Pdf) == QByteArray::fromStdString(Export)) << "the preview's PDF differs";
  ExpectA4(Pdf, Seiten, false, "Flugtagebuch");
  // The sheet alike.
  Main->PrintSheet(PdfWahl(1, 1));
  std::string Blatt;
  ASSERT_TRUE(SchreibeJahresblattPdf(&EinstellDat, [&](std::string_view B) {
    Blatt.append(B);
    return true;
  }));
  EXPECT_TRUE(ReadWholeFile(Pdf) == QByteArray::fromStdString(Blatt)) << "the sheet's PDF differs";
  EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join(QStringLiteral("; ")).toStdString();
}

// The wall calendar's month pages alike: as its dialog chose them (A3 landscape, 2026, without
// week numbers) and as jahrweiser-export writes them for the same choices.
TEST_F(PreviewPrintTest, TheWallCalendarsPdfIsTheExportToolsDocument) {
  EinstellDat.Jahr = 2026;
  Main->FktWallpaper->trigger();
  Dialog->A3RadioButton->setChecked(true);
  Dialog->QuerRadioButton->setChecked(true);
  Dialog->KalenderwochenCheckBox->setChecked(false);
  Dialog->DruckenButton->click();
  ASSERT_TRUE(Preview->isVisible());
  ASSERT_EQ(Preview->PrintPages(PdfWahl(1, 12)), DruckErgebnisTyp::Fertig);
  ExpectPaper(Pdf, 12, true, "Jahrweiser", A4_LONG, A3_LONG);

  // The tool reads the choices the dialog stored.
  const WandkalenderWahlTyp Gewaehlt = GetJahrweiserDataPtr()->Wahl;
  EXPECT_EQ(Gewaehlt.Jahr, 2026);
  EXPECT_FALSE(Gewaehlt.Wochennummern);
  ResetJahrweiserData();
  OptionenTyp Optionen;
  std::string Meldung;
  ASSERT_TRUE(SetzeWandkalender(Optionen, EinstellDat, &Meldung)) << Meldung;
  EXPECT_EQ(GetJahrweiserDataPtr()->Wahl, Gewaehlt);
  std::string Export;
  int32_t Seiten = 0;
  ASSERT_TRUE(SchreibeWandkalenderPdf(std::nullopt, [&](std::string_view B) {
    Export.append(B);
    return true;
  }, &Seiten));
  EXPECT_EQ(Seiten, 12);
  EXPECT_TRUE(ReadWholeFile(Pdf) == QByteArray::fromStdString(Export)) << "the wall calendar's PDF differs";
  EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join(QStringLiteral("; ")).toStdString();
}

TEST_F(PreviewPrintTest, DiaryRangeTwoToFourGivesThreePortraitPages) {
  ASSERT_NO_FATAL_FAILURE(ShowDiary(6));
  const QImage Vorher = Preview->PreviewImage->Picture;
  const DialogSeen Dialog = PressDrucken(true, 2, 4);
  // Portrait before the dialog opened; pages 1 to 6 offered.
  EXPECT_EQ(Dialog.Orientation, QPageLayout::Portrait);
  EXPECT_EQ(Dialog.MinPage, 1);
  EXPECT_EQ(Dialog.MaxPage, 6);
  EXPECT_EQ(Dialog.FromPage, 1);
  EXPECT_EQ(Dialog.ToPage, 6);
  ExpectA4(Pdf, 3, false, "Flugtagebuch");

  // The last page printed is current and named; the picture is still the page shown before.
  EXPECT_EQ(GetPrintPage(GetFlugbuchDataPtr()), 4);
  EXPECT_EQ(Preview->StatusPanelText(0), QStringLiteral("Seite: 4"));
  EXPECT_EQ(Preview->PreviewImage->Picture, Vorher);
  EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join(QStringLiteral("; ")).toStdString();

  // The next job offers all pages again.
  const DialogSeen Wieder = PressDrucken(true);
  EXPECT_EQ(Wieder.FromPage, 1);
  EXPECT_EQ(Wieder.ToPage, 6);
  ExpectA4(Pdf, 6, false, "Flugtagebuch");
}

// "All pages" prints the list as preset: the wall calendar's eleven pages, landscape.
TEST_F(PreviewPrintTest, WallCalendarPrintsElevenLandscapePages) {
  ShowWallCalendar();
  bool FortschrittGezeigt = false;
  EveryPass Beobachter([&] {
    if (auto* Fortschritt = Preview->findChild<QProgressDialog*>()) FortschrittGezeigt |= Fortschritt->isVisible();
  });
  const DialogSeen Dialog = PressDrucken(true);
  EXPECT_EQ(Dialog.Orientation, QPageLayout::Landscape);
  EXPECT_EQ(Dialog.MaxPage, 11);
  EXPECT_EQ(Dialog.ToPage, 11);
  ExpectA4(Pdf, 11, true, "Jahrweiser");
  EXPECT_EQ(GetJahrweiserPrintPage(GetJahrweiserDataPtr()), 11);
  // So short a job shows no progress dialog.
  EXPECT_FALSE(FortschrittGezeigt);
}

TEST_F(PreviewPrintTest, ToPageBelowFromPagePrintsOnePage) {
  ASSERT_NO_FATAL_FAILURE(ShowDiary(6));
  EXPECT_EQ(Preview->PrintPages(PdfWahl(4, 2)), DruckErgebnisTyp::Fertig);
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
  EXPECT_TRUE(QDir(Dir.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files).isEmpty());
  EXPECT_EQ(GetJahrweiserPrintPage(GetJahrweiserDataPtr()), 3);
  EXPECT_EQ(GetJahrweiserDataPtr()->MonatRootPtr, Liste);
  EXPECT_EQ(Preview->PreviewImage->Picture, Vorher);
  EXPECT_EQ(Preview->StatusPanelText(0), QStringLiteral("Seite: 3"));
  // The orientation was set for the job before the dialog opened, and stays.
  EXPECT_EQ(Dialog.Orientation, QPageLayout::Landscape);
  EXPECT_EQ(Dienst->Drucker(DruckProduktTyp::Wandkalender)->pageLayout().orientation(), QPageLayout::Landscape);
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
  EXPECT_EQ(Preview->PrintPages(PdfWahl(1, 12)), DruckErgebnisTyp::Abgebrochen);
  EXPECT_EQ(Gedruckt, 3);
  EXPECT_EQ(Text, QStringLiteral("Drucke Seite 4 von 12 …"));
  EXPECT_EQ(Knopf, QStringLiteral("Abbrechen"));
  EXPECT_EQ(ReadWholeFile(Pdf), QByteArray("vorher"));
  EXPECT_EQ(GetPrintPage(GetFlugbuchDataPtr()), 3);
  EXPECT_EQ(Preview->StatusPanelText(0), QStringLiteral("Seite: 3"));
  EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join(QStringLiteral("; ")).toStdString();
  EXPECT_TRUE(QDir(Dir.path()).entryList(QDir::Files) == QStringList{QStringLiteral("druck.pdf")})
      << "a temporary file was left behind";

  EXPECT_EQ(Preview->PrintPages(PdfWahl(5, 6)), DruckErgebnisTyp::Fertig);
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
  ASSERT_EQ(Preview->PrintPages(PdfWahl(1, 11)), DruckErgebnisTyp::Fertig);
  ASSERT_GT(Uhr.elapsed(), TPreviewForm::FORTSCHRITT_VERZOEGERUNG_MS) << "not slow enough to tell";
  EXPECT_TRUE(Gezeigt);
  ASSERT_FALSE(Texte.isEmpty());
  EXPECT_EQ(Texte.last(), QStringLiteral("Drucke Seite 11 von 11 …"));
  EXPECT_EQ(ReadPdfInfo(Pdf).Pages, 11);
}

// A file that cannot be written: the user is told, nothing is printed, the page stays.
TEST_F(PreviewPrintTest, AJobThatCannotStartIsReported) {
  ASSERT_NO_FATAL_FAILURE(ShowDiary(3));
  Pdf = Dir.filePath(QStringLiteral("fehlt/druck.pdf"));
  EXPECT_EQ(Preview->PrintPages(PdfWahl(1, 3)), DruckErgebnisTyp::Fehler);
  ASSERT_EQ(Meldungen.size(), 1);
  EXPECT_TRUE(Meldungen[0].contains(QStringLiteral("fehlt/druck.pdf konnte nicht geschrieben werden")))
      << Meldungen[0].toStdString();
  EXPECT_EQ(GetPrintPage(GetFlugbuchDataPtr()), 1);
}

// A disk that fills up while the file is put in place: told, and the old file stays.
TEST_F(PreviewPrintTest, AFileThatFillsUpIsReportedAndKeepsTheOldOne) {
  ASSERT_NO_FATAL_FAILURE(ShowDiary(6));
  {
    QFile Alt(Pdf);
    ASSERT_TRUE(Alt.open(QIODevice::WriteOnly));
    Alt.write("vorher");
  }
  {
    const FileSizeLimit Voll(512);
    EXPECT_EQ(Preview->PrintPages(PdfWahl(1, 6)), DruckErgebnisTyp::Fehler);
  }
  EXPECT_EQ(ReadWholeFile(Pdf), QByteArray("vorher"));
  ASSERT_EQ(Meldungen.size(), 1);
  EXPECT_TRUE(Meldungen[0].contains(QStringLiteral("konnte nicht geschrieben werden"))) << Meldungen[0].toStdString();
}

}  // namespace
