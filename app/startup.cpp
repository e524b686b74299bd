#include "app/startup.h"

#include <QApplication>

#include "settings/einstell_form.h"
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
}

void DestroyForms() {
  delete EinstellForm;
  EinstellForm = nullptr;
  delete MainForm;
  MainForm = nullptr;
}

int RunJahrweiser(int argc, char** argv) {
  QApplication App(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Jahrweiser"));
  QApplication::setOrganizationName(QStringLiteral("Fendrach"));
  QApplication::setApplicationVersion(QStringLiteral("1.9"));
  ApplyVisualStyle(&App, VISUAL_STYLE_NAME);
  CreateForms();
  MainForm->show();
  const int Result = App.exec();
  DestroyForms();
  return Result;
}
