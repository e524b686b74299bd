#include "app/startup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "core/version.h"
#include "flightdiary/flugbuch_setup_form.h"
#include "platform/native_store.h"
#include "preview/preview_form.h"
#include "settings/einstell_form.h"
#include "tools/equinox_form.h"
#include "tools/moon_form.h"
#include "tools/season_form.h"
#include "wallcalendar/wall_paper_config_form.h"
#include "yearsheet/main_form.h"

bool ApplyVisualStyle(QApplication* App, const QString& StyleName) {
  if (StyleName != VISUAL_STYLE_NAME) return false;
  App->setStyle(QStringLiteral("Fusion"));
  App->setStyleSheet(QString::fromUtf8(EmeraldLightSlateStyleSheet()));
  return true;
}

void CreateForms() {
  // The main window comes first: creating it hands the program identifiers to the settings
  // store before any other window reads a setting.
  MainForm = new TMainForm;
  EinstellForm = new TEinstellForm(MainForm);
  FlugbuchSetupForm = new TFlugbuchSetupForm(MainForm);
  PreviewForm = new TPreviewForm(MainForm);
  SeasonForm = new TSeasonForm(MainForm);
  WallPaperConfigForm = new TWallPaperConfigForm(MainForm);
  MoonForm = new TMoonForm(MainForm);
  EquinoxForm = new TEquinoxForm(MainForm);
}

void DestroyForms() {
  delete EquinoxForm;
  EquinoxForm = nullptr;
  delete MoonForm;
  MoonForm = nullptr;
  delete WallPaperConfigForm;
  WallPaperConfigForm = nullptr;
  delete SeasonForm;
  SeasonForm = nullptr;
  delete PreviewForm;
  PreviewForm = nullptr;
  delete FlugbuchSetupForm;  // frees the flight diary's pages
  FlugbuchSetupForm = nullptr;
  delete EinstellForm;
  EinstellForm = nullptr;
  delete MainForm;
  MainForm = nullptr;
}

// Qt's own dialogs and buttons (print dialog, OK and Cancel) speak German like the program.
void LoadGermanQtTexts(QApplication* App) {
  auto* Translator = new QTranslator(App);
  if (Translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(Translator);
  } else {
    delete Translator;
  }
}

int RunJahrweiser(int argc, char** argv) {
  QApplication App(argc, argv);
  LoadGermanQtTexts(&App);
  QApplication::setApplicationName(QStringLiteral("Jahrweiser"));
  QApplication::setOrganizationName(QStringLiteral("Fendrach"));
  QApplication::setApplicationVersion(QStringLiteral(JAHRWEISER_VERSION));
  ApplyVisualStyle(&App, VISUAL_STYLE_NAME);
  // The settings live in the user's native store; the main window loads them when created.
  L_REGIST_UseNativeStore();
  CreateForms();
  MainForm->show();
  const int Result = App.exec();
  DestroyForms();
  return Result;
}
