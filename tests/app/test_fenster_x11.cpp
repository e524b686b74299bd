// The windows on a real X server with a window manager (fenster_x11_check.sh runs this under
// Xvfb and openbox, on screens of 1366 x 768 and 1920 x 1080): the print preview's first showing
// lies wholly on the screen, title bar included, and the preview stays in front of the main
// window while the print dialog is open, after a job and when the main window is clicked; the
// first start without a stored zoom shows the whole year. What the window manager did is read
// from the X server through xprop, not from the program's own arithmetic.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app_test_main.h"
#include "tests/program_windows.h"

#include <ostream>

void PrintTo(const QRect& R, std::ostream* Os) {
  *Os << R.x() << "," << R.y() << " " << R.width() << "x" << R.height();
}
void PrintTo(const QSize& S, std::ostream* Os) { *Os << S.width() << "x" << S.height(); }

namespace {

// Polls until the condition holds or Ms milliseconds have passed.
bool WaitFor(const std::function<bool()>& Condition, int Ms = 10000) {
  QElapsedTimer Uhr;
  Uhr.start();
  while (!Condition()) {
    if (Uhr.elapsed() > Ms) return false;
    QTest::qWait(20);
  }
  return true;
}

QString Xprop(const QStringList& Args) {
  QProcess P;
  P.start(QStringLiteral("xprop"), Args);
  if (!P.waitForFinished(5000)) return {};
  return QString::fromLocal8Bit(P.readAllStandardOutput());
}

// The managed windows from bottom to top, as the window manager stacks them.
QList<quint64> Stapel() {
  const QString Zeile = Xprop({QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
  QList<quint64> Fenster;
  const qsizetype Raute = Zeile.indexOf(u'#');
  if (Raute < 0) return Fenster;
  for (const QString& Teil : Zeile.mid(Raute + 1).split(u',', Qt::SkipEmptyParts)) {
    bool Ok = false;
    const quint64 Id = Teil.trimmed().toULongLong(&Ok, 16);
    if (Ok) Fenster << Id;
  }
  return Fenster;
}

// Whether Oben stands above Unten in the window manager's stack; both must be in it.
bool UeberDem(const QWidget* Oben, const QWidget* Unten) {
  const QList<quint64> S = Stapel();
  const qsizetype o = S.indexOf(Oben->winId()), u = S.indexOf(Unten->winId());
  return o >= 0 && u >= 0 && o > u;
}

// The outer rectangle of a window as the X server has it: the inner area's position on the
// root window and its size (xwininfo), and the frame the window manager drew round it
// (_NET_FRAME_EXTENTS: left, right, top, bottom).
QRect AussenVomServer(const QWidget* Fenster) {
  const QString Id = QString::number(Fenster->winId());
  QProcess P;
  P.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), Id});
  if (!P.waitForFinished(5000)) return {};
  const QString Info = QString::fromLocal8Bit(P.readAllStandardOutput());
  auto Wert = [&](const QString& Name) {
    const qsizetype i = Info.indexOf(Name);
    return i < 0 ? -1 : Info.mid(i + Name.size()).section(u'\n', 0, 0).trimmed().toInt();
  };
  const int x = Wert(QStringLiteral("Absolute upper-left X:")), y = Wert(QStringLiteral("Absolute upper-left Y:"));
  const int w = Wert(QStringLiteral("Width:")), h = Wert(QStringLiteral("Height:"));
  const QString Rahmen = Xprop({QStringLiteral("-id"), Id, QStringLiteral("_NET_FRAME_EXTENTS")});
  const QStringList Teile = Rahmen.section(u'=', 1).split(u',', Qt::SkipEmptyParts);
  if (Teile.size() != 4) return {};
  const int l = Teile[0].trimmed().toInt(), r = Teile[1].trimmed().toInt();
  const int t = Teile[2].trimmed().toInt(), b = Teile[3].trimmed().toInt();
  return QRect(x - l, y - t, w + l + r, h + t + b);
}

class FensterX11Test : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run by fenster_x11_check.sh";
    ASSERT_FALSE(Stapel().isEmpty() && Xprop({QStringLiteral("-root")}).isEmpty()) << "no X server";
    W = std::make_unique<ProgramWindows>();
    Bildschirm = QGuiApplication::primaryScreen()->geometry();
    Nutzbar = QGuiApplication::primaryScreen()->availableGeometry();
  }
  void TearDown() override { W.reset(); }

  // The main window shown and maximised by the window manager.
  void ZeigeHauptfenster() {
    W->Main->show();
    ASSERT_TRUE(WaitFor([this] {
      const QRect R = AussenVomServer(W->Main);
      return R.width() >= Nutzbar.width() * 9 / 10 && R.height() >= Nutzbar.height() * 9 / 10;
    })) << "the window manager did not maximise the main window: " << AussenVomServer(W->Main).width() << "x"
        << AussenVomServer(W->Main).height();
    QTest::qWait(300);
  }

  // The diary's June 2025 in the preview, shown as its dialog's "Drucken" shows it.
  void ZeigeVorschau() {
    FlugbuchDataPtrTyp FD = GetFlugbuchDataPtr();
    InitFlugbuch(FD);
    FD->Vorderseite = FD->Rueckseite = true;
    FD->DatumVon = {1, 6, 2025};
    FD->DatumBis = {30, 6, 2025};
    W->Preview->ShowForClient(TPreviewForm::CLIENT_FLUGBUCH);
    ASSERT_TRUE(WaitFor([this] { return AussenVomServer(W->Preview).isValid() && UeberDem(W->Preview, W->Main); }))
        << "the preview was not mapped";
    QTest::qWait(500);  // room for a late correction of its size
  }

  std::unique_ptr<ProgramWindows> W;
  QRect Bildschirm, Nutzbar;
};

// Opened for the first time after the start, the preview stands 2 pixels in from the top left
// of the usable screen with its title bar, the screen less 4 wide and less 40 high (never more
// than the usable area allows), so it can be moved and closed with the mouse.
TEST_F(FensterX11Test, TheFirstShowingOfThePreviewLiesWhollyOnTheScreen) {
  ASSERT_NO_FATAL_FAILURE(ZeigeHauptfenster());
  ASSERT_NO_FATAL_FAILURE(ZeigeVorschau());
  const QRect Aussen = AussenVomServer(W->Preview);
  EXPECT_TRUE(Nutzbar.contains(Aussen)) << ::testing::PrintToString(Aussen) << " on "
                                        << ::testing::PrintToString(Nutzbar);
  const int Breite = std::min(Bildschirm.width() - 4, Nutzbar.width() - 4);
  const int Hoehe = std::min(Bildschirm.height() - 40, Nutzbar.height() - 4);
  EXPECT_EQ(Aussen, QRect(Nutzbar.x() + 2, Nutzbar.y() + 2, Breite, Hoehe));

  // Shown again, it stands in the same place.
  W->Preview->OkButton->click();
  QTest::qWait(300);
  ASSERT_NO_FATAL_FAILURE(ZeigeVorschau());
  EXPECT_EQ(AussenVomServer(W->Preview), QRect(Nutzbar.x() + 2, Nutzbar.y() + 2, Breite, Hoehe));
}

// The preview belongs to the main window: the print dialog over it, a finished job and a click
// on the main window all leave it in front of the main window.
TEST_F(FensterX11Test, ThePreviewStaysInFrontOfTheMainWindow) {
  ASSERT_NO_FATAL_FAILURE(ZeigeHauptfenster());
  ASSERT_NO_FATAL_FAILURE(ZeigeVorschau());
  ASSERT_TRUE(UeberDem(W->Preview, W->Main));

  // "Drucken": while the print dialog is open, then cancelled.
  bool DialogGesehen = false, VorschauVorn = false;
  QTimer::singleShot(100, [&] {
    DialogGesehen = WaitFor([&] { return W->Dienst->OffenerDialog() != nullptr && W->Dienst->OffenerDialog()->isVisible(); });
    if (DialogGesehen) {
      const QWidget* Dialog = W->Dienst->OffenerDialog();
      WaitFor([&] { return UeberDem(Dialog, W->Preview); });
      QTest::qWait(300);
      VorschauVorn = UeberDem(W->Preview, W->Main);
      W->Dienst->OffenerDialog()->reject();
    }
  });
  W->Preview->DruckButton->click();
  EXPECT_TRUE(DialogGesehen);
  EXPECT_TRUE(VorschauVorn) << "the preview went behind the main window while the print dialog was open";

  // A short job into a file.
  DruckWahlTyp Wahl;
  Wahl.Ausgabe = DruckAusgabeTyp::PdfDatei;
  Wahl.Datei = std::filesystem::path(QFile::encodeName(W->Dir.filePath(QStringLiteral("juni.pdf"))).toStdString());
  Wahl.VonSeite = 1;
  Wahl.BisSeite = 3;
  ASSERT_EQ(W->Preview->PrintPages(Wahl), DruckErgebnisTyp::Fertig);
  QTest::qWait(500);
  EXPECT_TRUE(UeberDem(W->Preview, W->Main)) << "the preview went behind the main window after the job";

  // The main window brought forward, as a click on it does.
  W->Main->raise();
  W->Main->activateWindow();
  QTest::qWait(500);
  EXPECT_TRUE(UeberDem(W->Preview, W->Main)) << "the main window covered the preview";
  EXPECT_TRUE(W->Preview->isVisible());
}

// Without a stored zoom the first start shows the whole year: at 100 % when the sheet fits the
// maximised window, fitted ("Einpassen": the window less 10 wide and less 50 high) when not.
TEST_F(FensterX11Test, TheFirstStartShowsTheWholeYear) {
  ASSERT_NO_FATAL_FAILURE(ZeigeHauptfenster());
  QTest::qWait(700);  // past the check that the window is maximised
  const QRect Fenster = W->Main->frameGeometry();
  // 950 pixels high, as wide as the screen's proportions give: (width - 30) / (height - 87).
  const int Breite950 = static_cast<int>(950LL * ((Bildschirm.width() - 30) * 1000LL / (Bildschirm.height() - 87)) / 1000);
  const bool Passt = Breite950 <= Fenster.width() - 10 && 950 <= Fenster.height() - 50;
  const QSize Erwartet = Passt ? QSize(Breite950, 950) : QSize(Fenster.width() - 10, Fenster.height() - 50);
  EXPECT_EQ(W->Main->MainPanel->size(), Erwartet) << (Passt ? "at 100 %" : "fitted");
  EXPECT_EQ(W->Main->ZoomFaktor, Erwartet.height());
  if (Bildschirm.height() <= 800) {
    EXPECT_FALSE(Passt) << "a screen of 768 lines shows the sheet fitted";
  }
  // The sheet down to the underline of 31 December (33 line heights below the second row's top,
  // a line being a 34th of the row) and its right edge lie in the visible part of the window.
  const QWidget* Sicht = W->Main->MainScrollBox->viewport();
  const int Zeile = Erwartet.height() / 2 / 34;
  const QPoint UntenRechts =
      W->Main->MainPanel->mapTo(Sicht, QPoint(Erwartet.width() - 1, Erwartet.height() / 2 + 33 * Zeile - 1));
  EXPECT_TRUE(Sicht->rect().contains(UntenRechts)) << UntenRechts.x() << "," << UntenRechts.y() << " in "
                                                   << Sicht->width() << "x" << Sicht->height();
}

}  // namespace
