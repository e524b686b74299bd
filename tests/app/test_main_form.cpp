#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app_test_main.h"
#include "tests/message_catcher.h"
#include "tests/output_test_util.h"
#include "app/startup.h"
#include "platform/qt/qt_druck_dienst.h"
#include "settings/ini_store.h"
#include "settings/einstell.h"
#include "settings/einstell_form.h"
#include "settings/l_regist.h"
#include "yearsheet/main_form.h"
#include "yearsheet/zoom.h"

namespace {

// The captions of a menu's entries, without the marks of their mnemonics.
QStringList Captions(const QMenu* Menu, bool Visible) {
  QStringList Texte;
  for (const QAction* Action : Menu->actions()) {
    if (Action->isVisible() == Visible) Texte << QString(Action->text()).remove(u'&');
  }
  return Texte;
}

// Whether the sheet's last line, the underline of 31 December, is drawn into the picture: the
// December cell is the sixth of the second row, its text column starts at 17 % of the cell, and
// the line of day 31 lies 32 line heights below the cell's top (the title takes the first).
bool DecemberEndIsDrawn(const QImage& Picture, int Breite, int Hoehe) {
  const int MonatWidth = Breite / 6;
  const int MonatHeight = Hoehe / 2;
  const int LineFeed = MonatHeight / 34;
  const int Left = 5 * MonatWidth;
  const int LineLeft = Left + MonatWidth * 17 / 100;
  const int LineRight = Left + MonatWidth;
  const int y = MonatHeight + 32 * LineFeed + LineFeed - 1;
  if (y >= Picture.height() || LineRight > Picture.width()) return false;
  for (int x = LineLeft; x < LineRight; x += 7) {
    if (qGray(Picture.pixel(x, y)) > 64) return false;
  }
  return true;
}

// Polls until the condition holds or two seconds have passed.
template <typename F>
bool WaitFor(F Condition) {
  QElapsedTimer Uhr;
  Uhr.start();
  while (!Condition()) {
    if (Uhr.elapsed() > 2000) return false;
    QTest::qWait(10);
  }
  return true;
}

class MainFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    Backend = std::make_unique<IniStore>(Dir.path().toStdString());
    L_REGIST_SetBackend(Backend.get());
    Einstell::Init();
  }
  void TearDown() override {
    DestroyWindows();
    L_REGIST_SetBackend(nullptr);
  }

  // As at start-up: the windows in their order, wired to each other and the print service.
  void CreateWindows() {
    CreateForms();
    Main = MainForm;
    Einstell = EinstellForm;
  }
  void DestroyWindows() {
    if (Main != nullptr) DestroyForms();
    Main = nullptr;
    Einstell = nullptr;
  }
  // The sheet into the file Pdf.
  DruckWahlTyp PdfWahl(const QString& Pdf) const {
    DruckWahlTyp Wahl;
    Wahl.Ausgabe = DruckAusgabeTyp::PdfDatei;
    Wahl.Datei = std::filesystem::path(QFile::encodeName(Pdf).toStdString());
    return Wahl;
  }
  void ShowMain() {
    Main->show();
    QTest::qWait(20);
  }

  static int32_t Stored(const std::u16string& Name) { return L_REGIST_GetIntegerValue(Name, HKEY_CURRENT_USER); }
  static void Store(const std::u16string& Name, int32_t Value) {
    L_REGIST_SetIntegerValue(Name, HKEY_CURRENT_USER, Value);
  }
  int32_t ScreenFactor() const {
    const QRect Screen = QGuiApplication::primaryScreen()->geometry();
    return CalcSeitenFaktor1000(Screen.width(), Screen.height());
  }

  QTemporaryDir Dir;
  std::unique_ptr<IniStore> Backend;
  TMainForm* Main = nullptr;
  TEinstellForm* Einstell = nullptr;
};

TEST_F(MainFormTest, FreshStartShowsTheDefaults) {
  CreateWindows();
  EXPECT_EQ(Main->windowTitle(), QStringLiteral("Jahrweiser 1.9  (Autor: Fendrach)"));
  EXPECT_EQ(Main->ZoomFaktor, 950);
  EXPECT_EQ(Main->SeitenFaktor1000, ScreenFactor());
  EXPECT_EQ(Main->MainPanel->height(), 950);
  EXPECT_EQ(Main->MainPanel->width(), CalcPanelWidth(950, ScreenFactor()));
  EXPECT_EQ(Main->MainImage->geometry(), QRect(QPoint(0, 0), Main->MainPanel->size()));
  // Nothing polls the settings: the settings dialog tells the window.
  for (const QTimer* Timer : Main->findChildren<QTimer*>()) EXPECT_FALSE(Timer->isActive()) << Timer->interval();
  EXPECT_FALSE(Main->isVisible());
  EXPECT_FALSE(Einstell->isVisible());

  EinstellTyp Defaults;
  Einstell::SetDefault(&Defaults);
  EXPECT_EQ(EinstellDat.RegionNr, Defaults.RegionNr);
  EXPECT_EQ(EinstellDat.Jahr, Defaults.Jahr);
  EXPECT_EQ(EinstellDat.BreitenGrad, 4945000);
  EXPECT_FALSE(EinstellDat.geaendert);
}

TEST_F(MainFormTest, StartUpNotTheWindowChoosesTheStore) {
  // A window of its own would reach for the user's real settings; only start-up does that.
  L_REGIST_SetBackend(nullptr);
  CreateWindows();
  EXPECT_EQ(L_REGIST_GetBackend(), nullptr);
}

TEST_F(MainFormTest, MenuHoldsTheCommandsOfThisVersion) {
  CreateWindows();
  QStringList Menus;
  for (const QAction* Action : Main->MainMenu1->actions()) Menus << QString(Action->text()).remove(u'&');
  EXPECT_EQ(Menus, (QStringList{"Datei", "Einstellungen", "Ansicht"}));
  EXPECT_EQ(Captions(Main->MainMenuDatei, true), (QStringList{"Flugtagebuch", "Wandjahrweiser", "Drucken", "Exit"}));
  EXPECT_EQ(Captions(Main->MainMenuDatei, false), (QStringList{"Jahrweiser.bmp erzeugen"}));
  EXPECT_EQ(Captions(Main->MainMenuEinstellungenMenu, true), (QStringList{"Einstellungen"}));
  EXPECT_EQ(Captions(Main->MainMenuAnsicht, true),
            (QStringList{"Vergrößern", "Verkleinern", "Normal (100%)", "Einpassen"}));
  QStringList Marked;
  for (const QAction* Action : Main->MainMenu1->actions()) Marked << Action->text();
  EXPECT_EQ(Marked, (QStringList{"&Datei", "&Einstellungen", "&Ansicht"}));

  Main->MainMenuEinstellungen->trigger();
  EXPECT_TRUE(Einstell->isVisible());
  EXPECT_FALSE(Einstell->isModal());
}

TEST_F(MainFormTest, MenusHaveMnemonicsAndShortcuts) {
  CreateWindows();
  struct Row {
    QAction* Action;
    const char* Caption;
    QList<QKeySequence> Keys;
  };
  const Row Rows[] = {
      {Main->FktFlugtagebuch, "&Flugtagebuch", {}},
      {Main->MainMenuDrucken, "&Drucken", {QKeySequence(QStringLiteral("Ctrl+P"))}},
      {Main->MainMenuExit, "E&xit", {QKeySequence(QStringLiteral("Ctrl+Q"))}},
      {Main->MainMenuEinstellungen,
       "&Einstellungen",
       {QKeySequence(QStringLiteral("Ctrl+E")), QKeySequence(QStringLiteral("Ctrl+,"))}},
      {Main->MainMenuZoomIn,
       "&Vergrößern",
       {QKeySequence(QStringLiteral("Ctrl++")), QKeySequence(QStringLiteral("Ctrl+="))}},
      {Main->MainMenuZoomOut, "Ver&kleinern", {QKeySequence(QStringLiteral("Ctrl+-"))}},
      {Main->MainMenuZoomNormal, "&Normal (100%)", {QKeySequence(QStringLiteral("Ctrl+0"))}},
      {Main->MainMenuFit, "&Einpassen", {}},
  };
  for (const Row& R : Rows) {
    EXPECT_EQ(R.Action->text(), QString::fromUtf8(R.Caption));
    EXPECT_EQ(R.Action->shortcuts(), R.Keys) << R.Caption;
    EXPECT_EQ(R.Action->shortcutContext(), Qt::WindowShortcut) << R.Caption;
  }
  // Within a menu, and along the menu bar, no two entries share their mnemonic.
  QList<const QWidget*> Menus = {Main->MainMenu1, Main->MainMenuDatei, Main->MainMenuEinstellungenMenu,
                                 Main->MainMenuAnsicht};
  for (const QWidget* Menu : Menus) {
    QList<QKeySequence> Seen;
    for (const QAction* Action : Menu->actions()) {
      if (!Action->isVisible()) continue;
      const QKeySequence Mnemonic = QKeySequence::mnemonic(Action->text());
      EXPECT_FALSE(Mnemonic.isEmpty()) << Action->text().toStdString();
      EXPECT_FALSE(Seen.contains(Mnemonic)) << Action->text().toStdString();
      Seen << Mnemonic;
    }
  }

  // The keys reach their commands.
  ShowMain();
  Main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Main));
  const int32_t Start = Main->ZoomFaktor;
  QTest::keyClick(Main, Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(Main->ZoomFaktor, Start * 6 / 5);
  QTest::keyClick(Main, Qt::Key_Equal, Qt::ControlModifier);
  EXPECT_EQ(Main->ZoomFaktor, Start * 6 / 5 * 6 / 5);
  QTest::keyClick(Main, Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(Main->ZoomFaktor, Start * 6 / 5 * 6 / 5 * 4 / 5);
  QTest::keyClick(Main, Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(Main->ZoomFaktor, 952);
  QTest::keyClick(Main, Qt::Key_E, Qt::ControlModifier);
  EXPECT_TRUE(Einstell->isVisible());
}

TEST_F(MainFormTest, StoredZoomIsTakenOnlyWithinItsRange) {
  struct Row {
    int32_t Stored;
    int32_t Zoom;
  };
  const Row Rows[] = {{5000, 950}, {200, 950}, {210, 210}, {4900, 4900}, {1368, 1368}};
  for (const Row& R : Rows) {
    Store(u"Zoom", R.Stored);
    CreateWindows();
    EXPECT_EQ(Main->ZoomFaktor, R.Zoom) << R.Stored;
    EXPECT_EQ(Main->MainPanel->height(), R.Zoom) << R.Stored;
    EXPECT_EQ(Main->MainPanel->width(), CalcPanelWidth(R.Zoom, ScreenFactor())) << R.Stored;
    DestroyWindows();
  }
}

// Without a stored zoom the first showing fits the sheet into the maximised window when the
// start-up height of 950 does not fit it ("Einpassen": the window less 10 wide and less 50
// high), and draws it once at that size; a stored zoom, even one too large for the window, is
// taken as it is. The fitted height is what the next start finds stored.
TEST_F(MainFormTest, WithoutAStoredZoomTheFirstShowingShowsTheWholeYear) {
  struct Fall {
    const char* Name;
    int32_t Gespeichert;  // L_REGIST_INTEGER_INVALID: none
    bool Eingepasst;
  };
  const QRect Nutzbar = QGuiApplication::primaryScreen()->availableGeometry();
  const bool Passt950 = 950 <= Nutzbar.height() - 50 && CalcPanelWidth(950, ScreenFactor()) <= Nutzbar.width() - 10;
  ASSERT_FALSE(Passt950) << "the offscreen screen is expected to be lower than 1000 lines";
  for (const Fall& F : {Fall{"none stored", L_REGIST_INTEGER_INVALID, true}, Fall{"out of range", 5000, true},
                        Fall{"950 stored", 950, false}, Fall{"1368 stored", 1368, false}}) {
    SCOPED_TRACE(F.Name);
    if (F.Gespeichert != L_REGIST_INTEGER_INVALID) Store(u"Zoom", F.Gespeichert);
    CreateWindows();
    ShowMain();
    ASSERT_TRUE(WaitFor([this] { return Main->isMaximized() && Main->frameGeometry().height() > 400; }));
    QTest::qWait(600);  // past the window's own check that it was maximised
    const QRect Fenster = Main->frameGeometry();
    const int32_t Erwartet = F.Eingepasst ? Fenster.height() - 50 : ValidZoomFaktor(F.Gespeichert);
    EXPECT_EQ(Main->ZoomFaktor, Erwartet);
    EXPECT_EQ(Main->MainPanel->height(), Erwartet);
    EXPECT_EQ(Main->MainPanel->width(),
              F.Eingepasst ? Fenster.width() - 10 : CalcPanelWidth(Erwartet, ScreenFactor()));
    EXPECT_EQ(Main->MainImage->Picture.size(), Main->MainPanel->size());
    EXPECT_TRUE(DecemberEndIsDrawn(Main->MainImage->Picture, Main->MainPanel->width(), Main->MainPanel->height()));
    // Resizing the window later leaves the fitted sheet as it is.
    const QSize Panel = Main->MainPanel->size();
    Main->showNormal();
    Main->resize(500, 400);
    QTest::qWait(20);
    EXPECT_EQ(Main->MainPanel->size(), Panel);
    DestroyWindows();
    EXPECT_EQ(Stored(u"Zoom"), Erwartet);
  }
}

// The steps themselves are in test_zoom.cpp; here the commands act on the panel and redraw.
TEST_F(MainFormTest, ZoomCommandsSizeThePanelAndRedraw) {
  Store(u"Zoom", 950);
  CreateWindows();
  ShowMain();
  const int32_t Faktor = Main->SeitenFaktor1000;
  const QImage Normal = Main->MainImage->Picture.copy();
  Main->MainMenuZoomIn->trigger();
  EXPECT_EQ(Main->MainPanel->size(), QSize(CalcPanelWidth(1140, Faktor), 1140));
  EXPECT_EQ(Main->ZoomFaktor, 1140);
  EXPECT_NE(Main->MainImage->Picture, Normal);  // drawn at once
  EXPECT_EQ(Main->MainImage->Picture.size(), Main->MainPanel->size());

  Main->MainMenuZoomNormal->trigger();
  EXPECT_EQ(Main->ZoomFaktor, 952);
  EXPECT_EQ(Main->MainPanel->size(), QSize(CalcPanelWidth(952, Faktor), 952));
  const QImage AtNormal = Main->MainImage->Picture.copy();
  Main->MainMenuZoomOut->trigger();  // from the panel's 952, not from the start-up 950
  EXPECT_EQ(Main->ZoomFaktor, 761);
  EXPECT_EQ(Main->MainPanel->size(), QSize(CalcPanelWidth(761, Faktor), 761));
  // The smaller sheet was drawn at once into a picture of its size.
  EXPECT_NE(Main->MainImage->Picture, AtNormal);
  EXPECT_EQ(Main->MainImage->Picture.size(), Main->MainPanel->size());

  Main->MainMenuFit->trigger();
  const QRect Window = Main->frameGeometry();
  EXPECT_EQ(Main->MainPanel->size(), QSize(Window.width() - 10, Window.height() - 50));
  EXPECT_EQ(Main->ZoomFaktor, Window.height() - 50);
}

TEST_F(MainFormTest, EveryZoomStepShowsTheWholeSheet) {
  // From the start-up height up to the largest step and back: the picture always has the panel's
  // size and holds the sheet's last line, whatever the size of the old 2800 x 1200 bitmap.
  Store(u"Zoom", 950);
  CreateWindows();
  ShowMain();
  const auto Check = [this](const char* Step) {
    const QSize Panel = Main->MainPanel->size();
    EXPECT_EQ(Main->MainImage->Picture.size(), Panel) << Step << " " << Main->ZoomFaktor;
    EXPECT_EQ(Main->MainImage->geometry(), QRect(QPoint(0, 0), Panel)) << Step << " " << Main->ZoomFaktor;
    EXPECT_TRUE(DecemberEndIsDrawn(Main->MainImage->Picture, Panel.width(), Panel.height()))
        << Step << " " << Main->ZoomFaktor;
  };
  Check("start");
  const std::vector<int32_t> Steps = {1140, 1368, 1641, 1969, 2362, 2834};
  for (const int32_t Height : Steps) {
    Main->MainMenuZoomIn->trigger();
    ASSERT_EQ(Main->ZoomFaktor, Height);
    Check("zoom in");
  }
  // The picture shown is the one drawn: the image control paints it whole.
  const QImage Shown = Main->MainImage->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(Shown, Main->MainImage->Picture);
  Main->MainMenuZoomOut->trigger();
  Check("zoom out");

  // A redraw at the same size keeps the picture's memory.
  const uchar* Memory = Main->MainImage->Picture.constBits();
  EinstellDat.Jahr += 1;
  EinstellDat.geaendert = true;
  Main->EinstellungenUebernommen();
  ASSERT_FALSE(EinstellDat.geaendert);
  EXPECT_EQ(Main->MainImage->Picture.constBits(), Memory);
  Check("redrawn");
}

TEST(ImageControl, StretchesAPictureKeptSmallerThanItself) {
  // A panel beyond the picture's memory limit gets a smaller picture, shown over the whole panel.
  TImage Image(nullptr);
  Image.SetPictureSize(100, 50);
  ASSERT_EQ(Image.Picture.size(), QSize(100, 50));
  EXPECT_EQ(Image.Picture.pixelColor(99, 49), QColor(Qt::white));
  Image.Picture.fill(Qt::blue);
  {
    QPainter Painter(&Image.Picture);
    Painter.fillRect(0, 0, 50, 50, Qt::red);
  }
  Image.resize(200, 100);
  const QImage Shown = Image.grab().toImage();
  EXPECT_EQ(Shown.pixelColor(20, 50), QColor(Qt::red));
  EXPECT_EQ(Shown.pixelColor(180, 90), QColor(Qt::blue));
  // The same size again keeps the picture; a new size starts white.
  Image.SetPictureSize(100, 50);
  EXPECT_EQ(Image.Picture.pixelColor(20, 20), QColor(Qt::red));
  Image.SetPictureSize(60, 40);
  EXPECT_EQ(Image.Picture.pixelColor(20, 20), QColor(Qt::white));
  Image.SetPictureSize(0, 40);
  EXPECT_TRUE(Image.Picture.isNull());
}

TEST_F(MainFormTest, ZoomCommandsStopAtTheirLimits) {
  Store(u"Zoom", 2834);
  CreateWindows();
  Main->MainMenuZoomIn->trigger();
  EXPECT_EQ(Main->ZoomFaktor, 2834);
  EXPECT_EQ(Main->MainPanel->height(), 2834);
  DestroyWindows();
  Store(u"Zoom", 388);
  CreateWindows();
  Main->MainMenuZoomOut->trigger();
  EXPECT_EQ(Main->ZoomFaktor, 388);
  EXPECT_EQ(Main->MainPanel->height(), 388);
}

// OK tells the main window, which redraws at once; the changed flag is taken back.
TEST_F(MainFormTest, ConfirmedSettingsRedrawAtOnce) {
  CreateWindows();
  ShowMain();
  const QImage Vorher = Main->MainImage->Picture.copy();

  Main->MainMenuEinstellungen->trigger();
  Einstell->JahrEdit->setText(QString::number(EinstellDat.Jahr + 1));
  Einstell->OkBitBtn->click();
  EXPECT_FALSE(EinstellDat.geaendert);
  EXPECT_NE(Main->MainImage->Picture, Vorher);
  EXPECT_FALSE(Einstell->isVisible());

  // Cancel changes nothing, so nothing is redrawn.
  const QImage Nachher = Main->MainImage->Picture.copy();
  Main->MainMenuEinstellungen->trigger();
  Einstell->JahrEdit->setText(QStringLiteral("1999"));
  Einstell->AbbruchBitBtn->click();
  QTest::qWait(250);
  EXPECT_FALSE(EinstellDat.geaendert);
  EXPECT_EQ(Main->MainImage->Picture, Nachher);
}

TEST_F(MainFormTest, SettingsAndViewSurviveARestart) {
  Store(u"Zoom", 950);
  CreateWindows();
  ShowMain();
  Main->MainMenuZoomIn->trigger();
  Main->MainMenuZoomIn->trigger();
  ASSERT_EQ(Main->ZoomFaktor, 1368);
  Main->MainScrollBox->verticalScrollBar()->setValue(120);
  Main->MainScrollBox->horizontalScrollBar()->setValue(80);
  ASSERT_EQ(Main->MainScrollBox->verticalScrollBar()->value(), 120);
  ASSERT_EQ(Main->MainScrollBox->horizontalScrollBar()->value(), 80);
  EinstellDat.Jahr = 2031;
  EinstellDat.RegionNr = BE;
  EinstellDat.MarkSamstage = true;
  DestroyWindows();

  EXPECT_EQ(Stored(u"Zoom"), 1368);
  EXPECT_EQ(Stored(u"VertScrollBar"), 120);
  EXPECT_EQ(Stored(u"HorzScrollBar"), 80);
  EXPECT_EQ(Stored(u"Jahr"), 2031);

  Einstell::SetDefault(&EinstellDat);
  CreateWindows();
  EXPECT_EQ(Main->ZoomFaktor, 1368);
  EXPECT_EQ(EinstellDat.Jahr, 2031);
  EXPECT_EQ(EinstellDat.RegionNr, BE);
  EXPECT_TRUE(EinstellDat.MarkSamstage);
  ShowMain();
  EXPECT_EQ(Main->MainScrollBox->verticalScrollBar()->value(), 120);
  EXPECT_EQ(Main->MainScrollBox->horizontalScrollBar()->value(), 80);
}

TEST_F(MainFormTest, ScrollPositionsNeedAVerticalBarAndBothValues) {
  // A panel that fits the window at creation: the stored positions are not used.
  Store(u"Zoom", 300);
  Store(u"VertScrollBar", 50);
  Store(u"HorzScrollBar", 40);
  CreateWindows();
  ShowMain();
  EXPECT_EQ(Main->MainScrollBox->verticalScrollBar()->value(), 0);
  DestroyWindows();

  // Only one of the two values stored: neither is used.
  Backend = std::make_unique<IniStore>((Dir.path() + QStringLiteral("/second")).toStdString());
  L_REGIST_SetBackend(Backend.get());
  Store(u"VertScrollBar", 50);
  CreateWindows();
  ShowMain();
  EXPECT_EQ(Main->MainScrollBox->verticalScrollBar()->value(), 0);
  EXPECT_EQ(Stored(u"HorzScrollBar"), L_REGIST_INTEGER_INVALID);
}

TEST_F(MainFormTest, PrintsOneLandscapePageToPdf) {
  CreateWindows();
  const QString Pdf = Dir.filePath(QStringLiteral("blatt.pdf"));
  MessageCatcher Messages;
  ASSERT_TRUE(Main->PrintSheet(PdfWahl(Pdf)));
  const PdfInfo Info = ReadPdf(Pdf);
  EXPECT_EQ(Info.Pages, 1);
  EXPECT_TRUE(Info.Landscape());
  EXPECT_TRUE(ReadWholeFile(Pdf).contains(QByteArray("/Title <FEFF004A006100680072007700650069007300650072>")));
  EXPECT_TRUE(Messages.Texts.isEmpty());
  // The job of the year shown.
  EXPECT_EQ(TMainForm::SheetJob().Produkt, DruckProduktTyp::Jahresblatt);
  EXPECT_EQ(TMainForm::SheetJob().Seiten, 1);
  EXPECT_EQ(TMainForm::SheetJob().DateiName, u"Jahrweiser-" + L_STR_CnvIntegerToStr(EinstellDat.Jahr) + u".pdf");

  // A file that cannot be written prints nothing and says so.
  EXPECT_FALSE(Main->PrintSheet(PdfWahl(Dir.filePath(QStringLiteral("fehlt/blatt.pdf")))));
  ASSERT_EQ(Messages.Texts.size(), 1);
  EXPECT_TRUE(Messages.Texts[0].contains(QStringLiteral("fehlt/blatt.pdf konnte nicht geschrieben werden")))
      << Messages.Texts[0].toStdString();
}

TEST_F(MainFormTest, PrintToAFileThatFillsUpIsReportedAndKeepsTheOldFile) {
  CreateWindows();
  const QString Pdf = Dir.filePath(QStringLiteral("blatt.pdf"));
  {
    QFile Old(Pdf);
    ASSERT_TRUE(Old.open(QIODevice::WriteOnly));
    Old.write("vorher");
  }
  MessageCatcher Messages;
  {
    const FileSizeLimit Full(4096);
    EXPECT_FALSE(Main->PrintSheet(PdfWahl(Pdf)));
  }
  EXPECT_EQ(ReadWholeFile(Pdf), QByteArray("vorher"));
  ASSERT_EQ(Messages.Texts.size(), 1);
  EXPECT_TRUE(Messages.Texts[0].contains(QStringLiteral("konnte nicht geschrieben werden")));
  EXPECT_EQ(QDir(Dir.path()).entryList({QStringLiteral("*blatt*")}, QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("blatt.pdf")});
}

TEST_F(MainFormTest, CancelledPrintDialogPrintsNothing) {
  CreateWindows();
  QPrinter* Printer = ProgrammDruckDienst()->Drucker(DruckProduktTyp::Jahresblatt);
  Printer->setPageOrientation(QPageLayout::Portrait);
  bool DialogSeen = false;
  QPageLayout::Orientation Orientation = QPageLayout::Portrait;
  QTimer Closer;
  QObject::connect(&Closer, &QTimer::timeout, [&] {
    if (auto* Dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
      DialogSeen = true;
      Orientation = Dialog->printer()->pageLayout().orientation();
      Dialog->reject();
    }
  });
  Closer.start(20);
  MessageCatcher Messages;
  Main->MainMenuDrucken->trigger();
  Closer.stop();
  EXPECT_TRUE(DialogSeen);
  EXPECT_EQ(Orientation, QPageLayout::Landscape);  // set before the dialog showed
  EXPECT_TRUE(QDir(Dir.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files).isEmpty());
  EXPECT_EQ(Printer->pageLayout().orientation(), QPageLayout::Landscape);
  EXPECT_TRUE(Messages.Texts.isEmpty());
}

TEST_F(MainFormTest, SavesTheWholeBitmap) {
  CreateWindows();
  ShowMain();
  const QString Alt = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(Dir.path()));
  MessageCatcher Messages;
  Main->MainMenuSichern->trigger();
  QDir::setCurrent(Alt);
  EXPECT_TRUE(Messages.Texts.isEmpty());
  const QString File = Dir.filePath(QStringLiteral("Jahrweiser.bmp"));
  EXPECT_TRUE(ReadWholeFile(File).startsWith("BM"));
  // 2800 x 1200 pixels: the sheet as the window shows it in the upper left corner, white beside.
  QImage Bild = QImage(File).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(Bild.size(), QSize(2800, 1200));
  const QImage& Picture = Main->MainImage->Picture;
  ASSERT_LT(Picture.width(), 2800);
  ASSERT_LT(Picture.height(), 1200);
  EXPECT_EQ(Bild.copy(Picture.rect()), Picture);
  // (The sheet's right and lower cell borders lie on the first column and row beyond it.)
  for (const QPoint P : {QPoint(Picture.width() + 1, 0), QPoint(2799, 1199), QPoint(0, Picture.height() + 1)}) {
    EXPECT_EQ(Bild.pixelColor(P), QColor(Qt::white)) << P.x() << "," << P.y();
  }

  // Zoomed beyond 1200 pixels, the bitmap holds the upper part of that sheet, as it always did.
  DestroyWindows();
  Store(u"Zoom", 1641);
  CreateWindows();
  ShowMain();
  ASSERT_EQ(Main->MainPanel->height(), 1641);
  ASSERT_TRUE(QDir::setCurrent(Dir.path()));
  Main->MainMenuSichern->trigger();
  QDir::setCurrent(Alt);
  EXPECT_TRUE(Messages.Texts.isEmpty());
  Bild = QImage(File).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(Bild.size(), QSize(2800, 1200));
  const QRect Upper(0, 0, std::min(Main->MainPanel->width(), 2800), 1200);
  EXPECT_EQ(Bild.copy(Upper), Main->MainImage->Picture.copy(Upper));
}

TEST_F(MainFormTest, BitmapThatCannotBeWrittenIsReported) {
  CreateWindows();
  ShowMain();
  const QString File = Dir.filePath(QStringLiteral("Jahrweiser.bmp"));
  {
    QFile Old(File);
    ASSERT_TRUE(Old.open(QIODevice::WriteOnly));
    Old.write("vorher");
  }
  const QString Alt = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(Dir.path()));
  MessageCatcher Messages;
  {
    const FileSizeLimit Full(4096);  // the bitmap needs about 10 MB
    Main->MainMenuSichern->trigger();
  }
  QDir::setCurrent(Alt);
  EXPECT_EQ(ReadWholeFile(File), QByteArray("vorher"));
  ASSERT_EQ(Messages.Texts.size(), 1);
  EXPECT_TRUE(Messages.Texts[0].startsWith(QStringLiteral("Jahrweiser.bmp konnte nicht geschrieben werden")));
}

// The exit save: one save of the view and the settings, a failure told before the window goes,
// a damaged file read around and kept aside, an impossible stored zone never reaching the dialog.
class MainFormStoreTest : public MainFormTest {
 protected:
  QString Folder() const { return Dir.filePath(QStringLiteral("Fendrach")); }
  QString File() const { return Dir.filePath(QStringLiteral("Fendrach/Jahrweiser.conf")); }
  static void WriteText(const QString& Path, const QByteArray& Text) {
    QDir().mkpath(QFileInfo(Path).path());
    QFile Datei(Path);
    ASSERT_TRUE(Datei.open(QIODevice::WriteOnly));
    Datei.write(Text);
  }
};

TEST_F(MainFormStoreTest, ExitSavesViewAndSettingsInOneSave) {
  CreateWindows();
  DestroyWindows();
  ASSERT_TRUE(QFile::exists(File()));
  CreateWindows();
  // Counts the files renamed onto the settings file, as every save does.
  const int Watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(Watch, 0);
  inotify_add_watch(Watch, Folder().toLocal8Bit().constData(), IN_MOVED_TO | IN_MOVED_FROM);
  EinstellDat.Jahr = 2031;
  Main->MainMenuZoomIn->trigger();
  MessageCatcher Messages;
  DestroyWindows();
  int Saves = 0;
  alignas(inotify_event) char Buffer[8192];
  const ssize_t n = read(Watch, Buffer, sizeof Buffer);
  for (char* p = Buffer; n > 0 && p < Buffer + n;) {
    const auto* Event = reinterpret_cast<const inotify_event*>(p);
    if ((Event->mask & IN_MOVED_TO) != 0 && QByteArray(Event->name) == "Jahrweiser.conf") ++Saves;
    p += sizeof(inotify_event) + Event->len;
  }
  close(Watch);
  EXPECT_EQ(Saves, 1);
  EXPECT_TRUE(Messages.Texts.isEmpty());
  const QByteArray Text = ReadWholeFile(File());
  for (const char* Name : {"Zoom=1140", "VertScrollBar=", "HorzScrollBar=", "Region=2", "Jahr=2031", "Zeitzone=1"}) {
    EXPECT_TRUE(Text.contains(Name)) << Name << " in\n" << Text.toStdString();
  }
}

TEST_F(MainFormStoreTest, AFailedExitSaveIsToldAndTheOldFileStays) {
  CreateWindows();
  DestroyWindows();
  struct Row {
    const char* Name;
    std::function<void()> Break;
    std::function<void()> Mend;
    const char* Reason;
  };
  const QString Weg = Dir.filePath(QStringLiteral("weg"));
  const Row Rows[] = {
      {"full disk", [] {}, [] {}, "File too large"},
      {"a file where the folder should be",
       [&] {
         QDir().rename(Folder(), Weg);
         WriteText(Folder(), "kein Ordner");
       },
       [&] {
         QFile::remove(Folder());
         QDir().rename(Weg, Folder());
       },
       "Not a directory"},
  };
  for (const Row& R : Rows) {
    CreateWindows();
    const QByteArray Vorher = ReadWholeFile(File());
    ASSERT_FALSE(Vorher.isEmpty());
    EinstellDat.Jahr = 1999;
    R.Break();
    MessageCatcher Messages;
    {
      const FileSizeLimit Full(std::string(R.Name) == "full disk" ? 64 : RLIM_INFINITY);
      DestroyWindows();
    }
    R.Mend();
    ASSERT_EQ(Messages.Texts.size(), 1) << R.Name;
    EXPECT_TRUE(Messages.Texts[0].startsWith(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden.")))
        << Messages.Texts[0].toStdString();
    EXPECT_TRUE(Messages.Texts[0].contains(QString::fromUtf8(R.Reason))) << Messages.Texts[0].toStdString();
    EXPECT_EQ(ReadWholeFile(File()), Vorher) << R.Name;
  }
  EXPECT_EQ(QDir(Folder()).entryList(QDir::Files), QStringList{QStringLiteral("Jahrweiser.conf")});
}

TEST_F(MainFormStoreTest, DamagedSettingsFileIsReadAroundAndKeptAside) {
  const QByteArray Alt = "[1.0]\nRegion=8\n[\nJahr=2040\nZoom=1368\n";
  WriteText(File(), Alt);
  testing::internal::CaptureStderr();
  CreateWindows();
  EXPECT_EQ(EinstellDat.RegionNr, BE);
  EXPECT_EQ(EinstellDat.Jahr, 2040);
  EXPECT_EQ(Main->ZoomFaktor, 1368);
  MessageCatcher Messages;
  DestroyWindows();
  const std::string Meldungen = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(Messages.Texts.isEmpty());
  EXPECT_EQ(ReadWholeFile(File() + QStringLiteral(".bad")), Alt);
  const QByteArray Neu = ReadWholeFile(File());
  EXPECT_TRUE(Neu.contains("Region=8") && Neu.contains("Jahr=2040") && Neu.contains("Zoom=1368")) << Neu.toStdString();
  EXPECT_NE(Meldungen.find("kept as"), std::string::npos) << Meldungen;
}

TEST_F(MainFormStoreTest, ImpossibleStoredZoneReachesNeitherRecordNorDialog) {
  Store(u"Zeitzone", 2147483646);
  CreateWindows();
  EXPECT_EQ(EinstellDat.ZeitZone, 1);
  Einstell->show();
  EXPECT_EQ(Einstell->ZeitZoneComboBox->currentIndex(), ZZ_MEZ);
}

}  // namespace
