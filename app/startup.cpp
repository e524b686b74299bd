#include "app/startup.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <memory>

#include "core/version.h"
#include "flightdiary/flugbuch_setup_form.h"
#include "platform/qt/qt_druck_dienst.h"
#include "preview/preview_form.h"
#include "settings/einstell_form.h"
#include "settings/native_store.h"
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

namespace {

std::unique_ptr<TQtDruckDienst> druckDienst;

// A modeless window in front, shown if hidden.
void Zeige(QWidget* Fenster) {
  Fenster->show();
  Fenster->raise();
  Fenster->activateWindow();
}

// Each window is handed what it needs of the others; none names another.
void VerbindeFenster(TMainForm* Main, TEinstellForm* Einstell, TFlugbuchSetupForm* Flugbuch, TPreviewForm* Preview,
                     TWallPaperConfigForm* Wand, DruckDienstTyp* Dienst) {
  Main->SetDialoge({[Einstell] { Zeige(Einstell); }, [Flugbuch] { Zeige(Flugbuch); }, [Wand] { Zeige(Wand); }});
  Einstell->SetUebernommen([Main] { Main->EinstellungenUebernommen(); });
  Flugbuch->SetVorschau([Preview] { Preview->ShowForClient(TPreviewForm::CLIENT_FLUGBUCH); });
  Wand->SetVorschau([Preview] { Preview->ShowForClient(TPreviewForm::CLIENT_WANDKALENDER); });
  Preview->SetDruckDienst(Dienst);
}

// Runs Weiter once, right after the first paint of Bild has reached the screen.
class NachDemErstenBild : public QObject {
 public:
  NachDemErstenBild(QWidget* Bild, void (*Weiter)()) : QObject(Bild), weiter_(Weiter) {
    Bild->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* Objekt, QEvent* Ereignis) override {
    if (Ereignis->type() == QEvent::Paint) {
      Objekt->removeEventFilter(this);
      QTimer::singleShot(0, weiter_);
      deleteLater();
    }
    return false;
  }

 private:
  void (*weiter_)();
};

}  // namespace

TQtDruckDienst* ProgrammDruckDienst() { return druckDienst.get(); }

void CreateMainForm() {
  druckDienst = std::make_unique<TQtDruckDienst>();
  // The main window comes first: creating it hands the program identifiers to the settings
  // store before any other window reads a setting.
  MainForm = new TMainForm;
  MainForm->SetDruckDienst(druckDienst.get());
}

void CreateHiddenForms() {
  if (MainForm == nullptr || EinstellForm != nullptr) return;
  EinstellForm = new TEinstellForm(MainForm);
  FlugbuchSetupForm = new TFlugbuchSetupForm(MainForm);
  PreviewForm = new TPreviewForm(MainForm);
  SeasonForm = new TSeasonForm(MainForm);
  WallPaperConfigForm = new TWallPaperConfigForm(MainForm);
  MoonForm = new TMoonForm(MainForm);
  EquinoxForm = new TEquinoxForm(MainForm);
  VerbindeFenster(MainForm, EinstellForm, FlugbuchSetupForm, PreviewForm, WallPaperConfigForm, druckDienst.get());
}

void CreateForms() {
  CreateMainForm();
  CreateHiddenForms();
}

void CreateFormsAsTheProgramStarts() {
  CreateMainForm();
  new NachDemErstenBild(MainForm->MainImage, CreateHiddenForms);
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
  druckDienst.reset();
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
  CreateFormsAsTheProgramStarts();
  MainForm->show();
  const int Result = App.exec();
  DestroyForms();
  return Result;
}
