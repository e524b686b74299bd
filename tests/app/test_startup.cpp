#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/startup.h"
#include "app_test_main.h"
#include "flightdiary/druck.h"
#include "flightdiary/flugbuch_setup_form.h"
#include "platform/qt/qt_druck_dienst.h"
#include "preview/preview_form.h"
#include "settings/ini_store.h"
#include "settings/einstell_form.h"
#include "settings/l_regist.h"
#include "tools/equinox_form.h"
#include "tools/moon_form.h"
#include "tools/season_form.h"
#include "wallcalendar/wall_paper_config_form.h"
#include "yearsheet/main_form.h"

namespace {

// The contrast ratio of two colours by their relative luminance (WCAG 2), 1 to 21.
double Kontrast(QRgb a, QRgb b) {
  auto Luminanz = [](QRgb c) {
    auto Linear = [](int v) {
      const double s = v / 255.0;
      return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * Linear(qRed(c)) + 0.7152 * Linear(qGreen(c)) + 0.0722 * Linear(qBlue(c));
  };
  const double la = Luminanz(a), lb = Luminanz(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A widget drawn on a window: its background (the commonest colour inside its border) and the
// contrast of its text (the pixel that stands out most from that background).
struct Gezeichnet {
  QRgb Grund = 0;
  double TextKontrast = 0;
};

Gezeichnet Zeichne(QWidget* W) {
  // On a window of its own, as labels have no background of theirs.
  QWidget Fenster;
  W->setParent(&Fenster);
  W->ensurePolished();
  W->setGeometry(QRect(QPoint(4, 4), W->sizeHint().expandedTo(QSize(120, 24))));
  Fenster.resize(W->width() + 8, W->height() + 8);
  const QImage Bild = Fenster.grab(W->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
  W->setParent(nullptr);
  const QRect Innen = Bild.rect().adjusted(4, 4, -4, -4);
  std::map<QRgb, int> Anzahl;
  for (int y = Innen.top(); y <= Innen.bottom(); ++y)
    for (int x = Innen.left(); x <= Innen.right(); ++x) ++Anzahl[Bild.pixel(x, y) | 0xFF000000u];
  Gezeichnet G;
  int Meiste = 0;
  for (const auto& [Farbe, n] : Anzahl) {
    if (n > Meiste) {
      Meiste = n;
      G.Grund = Farbe;
    }
  }
  for (const auto& [Farbe, n] : Anzahl) G.TextKontrast = std::max(G.TextKontrast, Kontrast(Farbe, G.Grund));
  return G;
}

TEST(Startup, VisualStyleByName) {
  auto* App = qobject_cast<QApplication*>(QCoreApplication::instance());
  ASSERT_NE(App, nullptr);
  EXPECT_FALSE(ApplyVisualStyle(App, QStringLiteral("Windows Classic")));
  EXPECT_TRUE(App->styleSheet().isEmpty());

  // The widgets the windows are made of, plain and in the program's style: the style takes
  // effect, and its texts stay readable on its backgrounds (contrast of at least 4.5, the
  // usual minimum for body text).
  const auto Widgets = [] {
    std::vector<std::unique_ptr<QWidget>> W;
    W.push_back(std::make_unique<QPushButton>(QStringLiteral("Abbrechen")));
    W.push_back(std::make_unique<QLabel>(QStringLiteral("Länge:")));
    W.push_back(std::make_unique<QLineEdit>(QStringLiteral("52.5234055556")));
    auto Menue = std::make_unique<QMenuBar>();
    Menue->addMenu(QStringLiteral("Datei"));
    Menue->addMenu(QStringLiteral("Einstellungen"));
    W.push_back(std::move(Menue));
    return W;
  };
  std::vector<Gezeichnet> Schlicht;
  for (const auto& W : Widgets()) Schlicht.push_back(Zeichne(W.get()));

  ASSERT_TRUE(ApplyVisualStyle(App, QStringLiteral("Emerald Light Slate")));
  EXPECT_FALSE(App->styleSheet().isEmpty());
  const auto Gestylt = Widgets();
  int Anders = 0;
  for (size_t i = 0; i < Gestylt.size(); ++i) {
    const Gezeichnet G = Zeichne(Gestylt[i].get());
    const std::string Name = Gestylt[i]->metaObject()->className();
    EXPECT_GE(G.TextKontrast, 4.5) << Name;
    if (G.Grund != Schlicht[i].Grund) ++Anders;
  }
  // The style's own backgrounds: the buttons and the menu bar at least.
  EXPECT_GE(Anders, 2);
  App->setStyleSheet(QString());
}

TEST(Startup, WindowsAreCreatedOnceInOrderAndStayHidden) {
  QTemporaryDir Dir;
  ASSERT_TRUE(Dir.isValid());
  IniStore Store(Dir.path().toStdString());
  L_REGIST_SetBackend(&Store);

  CreateForms();
  ASSERT_NE(MainForm, nullptr);
  ASSERT_NE(EinstellForm, nullptr);
  EXPECT_FALSE(MainForm->isVisible());
  EXPECT_FALSE(EinstellForm->isVisible());
  // The dialog belongs to the main window, which stays the program's only primary window.
  EXPECT_EQ(EinstellForm->parentWidget(), MainForm);
  EXPECT_TRUE(EinstellForm->isWindow());
  // The flight diary's setup dialog, hidden, with the diary's initial record.
  ASSERT_NE(FlugbuchSetupForm, nullptr);
  EXPECT_FALSE(FlugbuchSetupForm->isVisible());
  EXPECT_EQ(FlugbuchSetupForm->parentWidget(), MainForm);
  EXPECT_TRUE(FlugbuchSetupForm->isWindow());
  EXPECT_EQ(FlugbuchData.GelaendeStr, u"pinzberg");
  // The print preview after the dialogs, hidden; the print service beside the windows.
  ASSERT_NE(PreviewForm, nullptr);
  EXPECT_FALSE(PreviewForm->isVisible());
  EXPECT_EQ(PreviewForm->parentWidget(), MainForm);
  EXPECT_TRUE(PreviewForm->isWindow());
  EXPECT_NE(ProgrammDruckDienst(), nullptr);
  // The data tools' windows exist hidden; no command opens them. The wall-calendar dialog
  // waits hidden for its menu entry.
  for (QWidget* Fenster : std::initializer_list<QWidget*>{SeasonForm, WallPaperConfigForm, MoonForm, EquinoxForm}) {
    ASSERT_NE(Fenster, nullptr);
    EXPECT_FALSE(Fenster->isVisible()) << Fenster->objectName().toStdString();
    EXPECT_TRUE(Fenster->isWindow());
    EXPECT_EQ(Fenster->parentWidget(), MainForm);
  }
  // Created in their order, after the settings dialog.
  const QObjectList Kinder = MainForm->children();
  EXPECT_LT(Kinder.indexOf(EinstellForm), Kinder.indexOf(FlugbuchSetupForm));
  EXPECT_LT(Kinder.indexOf(FlugbuchSetupForm), Kinder.indexOf(PreviewForm));
  EXPECT_LT(Kinder.indexOf(PreviewForm), Kinder.indexOf(SeasonForm));
  EXPECT_LT(Kinder.indexOf(SeasonForm), Kinder.indexOf(WallPaperConfigForm));
  EXPECT_LT(Kinder.indexOf(WallPaperConfigForm), Kinder.indexOf(MoonForm));
  EXPECT_LT(Kinder.indexOf(MoonForm), Kinder.indexOf(EquinoxForm));
  // Creating the main window loaded the settings (the identifiers reached the store).
  EXPECT_TRUE(L_REGIST_GetAllowRegistryAccess());
  EXPECT_EQ(EinstellDat.OrtNr, 1);

  EinstellDat.Jahr = 1999;
  FlugbuchData.Vorderseite = FlugbuchData.Rueckseite = true;
  MakeDruckSeiten(GetFlugbuchDataPtr());
  EXPECT_NE(FlugbuchData.SeiteRootPtr, nullptr);
  DestroyForms();
  EXPECT_EQ(FlugbuchSetupForm, nullptr);
  EXPECT_EQ(FlugbuchData.SeiteRootPtr, nullptr);  // the dialog freed the diary's pages
  EXPECT_EQ(MainForm, nullptr);
  EXPECT_EQ(EinstellForm, nullptr);
  EXPECT_EQ(SeasonForm, nullptr);
  EXPECT_EQ(WallPaperConfigForm, nullptr);
  EXPECT_EQ(MoonForm, nullptr);
  EXPECT_EQ(EquinoxForm, nullptr);
  EXPECT_EQ(PreviewForm, nullptr);
  EXPECT_EQ(ProgrammDruckDienst(), nullptr);
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"Jahr", HKEY_CURRENT_USER), 1999);
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"Zoom", HKEY_CURRENT_USER), 950);
  L_REGIST_SetBackend(nullptr);
}

// The windows reach each other only through what start-up handed them: the main menu opens the
// three dialogs, the settings dialog's OK redraws the sheet at once, and the two print dialogs
// show the preview for their client.
TEST(Startup, EachWindowReachesTheOthersThroughStartUp) {
  QTemporaryDir Dir;
  ASSERT_TRUE(Dir.isValid());
  IniStore Store(Dir.path().toStdString());
  L_REGIST_SetBackend(&Store);
  CreateForms();
  MainForm->show();

  MainForm->MainMenuEinstellungen->trigger();
  EXPECT_TRUE(EinstellForm->isVisible());
  const QImage Vorher = MainForm->MainImage->Picture.copy();
  EinstellForm->JahrEdit->setText(QString::number(EinstellDat.Jahr + 1));
  EinstellForm->OkBitBtn->click();
  EXPECT_FALSE(EinstellForm->isVisible());
  EXPECT_FALSE(EinstellDat.geaendert);
  EXPECT_NE(MainForm->MainImage->Picture, Vorher);

  MainForm->FktFlugtagebuch->trigger();
  EXPECT_TRUE(FlugbuchSetupForm->isVisible());
  FlugbuchSetupForm->DruckButton->click();
  EXPECT_FALSE(FlugbuchSetupForm->isVisible());
  EXPECT_TRUE(PreviewForm->isVisible());
  EXPECT_EQ(PreviewForm->GetClient(), TPreviewForm::CLIENT_FLUGBUCH);
  EXPECT_NE(FlugbuchData.SeiteRootPtr, nullptr);

  MainForm->FktWallpaper->trigger();
  EXPECT_TRUE(WallPaperConfigForm->isVisible());
  WallPaperConfigForm->DruckenButton->click();
  EXPECT_FALSE(WallPaperConfigForm->isVisible());
  EXPECT_EQ(PreviewForm->GetClient(), TPreviewForm::CLIENT_WANDKALENDER);
  EXPECT_EQ(PreviewForm->StatusPanelText(0), QStringLiteral("Seite: 1"));

  DestroyForms();
  L_REGIST_SetBackend(nullptr);
}

// As the program starts: the main window first and alone; the hidden windows follow, in their
// order, once the sheet has been painted; until then the menu's dialogs are not there to open.
TEST(Startup, TheHiddenWindowsFollowTheDrawnSheet) {
  QTemporaryDir Dir;
  ASSERT_TRUE(Dir.isValid());
  IniStore Store(Dir.path().toStdString());
  L_REGIST_SetBackend(&Store);
  CreateFormsAsTheProgramStarts();
  ASSERT_NE(MainForm, nullptr);
  EXPECT_NE(ProgrammDruckDienst(), nullptr);
  for (QWidget* Fenster : std::initializer_list<QWidget*>{EinstellForm, FlugbuchSetupForm, PreviewForm, SeasonForm,
                                                          WallPaperConfigForm, MoonForm, EquinoxForm}) {
    EXPECT_EQ(Fenster, nullptr);
  }
  MainForm->MainMenuEinstellungen->trigger();  // nothing to show yet
  MainForm->show();
  for (int i = 0; i < 200 && EquinoxForm == nullptr; ++i) QTest::qWait(10);
  ASSERT_NE(EquinoxForm, nullptr);
  const QObjectList Kinder = MainForm->children();
  const QWidget* Reihe[] = {EinstellForm, FlugbuchSetupForm, PreviewForm, SeasonForm, WallPaperConfigForm, MoonForm,
                            EquinoxForm};
  for (size_t i = 1; i < std::size(Reihe); ++i) EXPECT_LT(Kinder.indexOf(Reihe[i - 1]), Kinder.indexOf(Reihe[i])) << i;
  for (const QWidget* Fenster : Reihe) EXPECT_FALSE(Fenster->isVisible());
  // Wired as at once: the menu opens the settings dialog.
  MainForm->MainMenuEinstellungen->trigger();
  EXPECT_TRUE(EinstellForm->isVisible());
  CreateHiddenForms();  // a second time: nothing new
  EXPECT_EQ(MainForm->children().size(), Kinder.size());
  DestroyForms();
  L_REGIST_SetBackend(nullptr);
}

}  // namespace
