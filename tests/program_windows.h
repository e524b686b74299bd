// The program's windows as start-up makes and wires them (app/startup.h), for window tests that
// print or hand over from one window to another: all eight windows and the print service, with
// the settings in a temporary directory; the flight diary's and the wall calendar's records
// reset before and after. For test programs with the main() of tests/app/app_test_main.h, which
// keeps the user's own settings and documents out of reach.
#pragma once

#include <QTemporaryDir>
#include <memory>

#include "app/startup.h"
#include "flightdiary/druck.h"
#include "flightdiary/flugbuch_setup_form.h"
#include "platform/qt/qt_druck_dienst.h"
#include "preview/preview_form.h"
#include "settings/einstell_form.h"
#include "settings/ini_store.h"
#include "settings/l_regist.h"
#include "wallcalendar/wall_paper_config_form.h"
#include "wallcalendar/wandjahrweiser_druck.h"
#include "yearsheet/main_form.h"

class ProgramWindows {
 public:
  ProgramWindows() : Backend(std::make_unique<IniStore>(Dir.path().toStdString())) {
    L_REGIST_SetBackend(Backend.get());
    ResetFlugbuchData();
    ResetJahrweiserData();
    CreateForms();
    Main = MainForm;
    Einstell = EinstellForm;
    Flugbuch = FlugbuchSetupForm;
    Preview = PreviewForm;
    Dialog = WallPaperConfigForm;
    Dienst = ProgrammDruckDienst();
  }
  ~ProgramWindows() {
    DestroyForms();
    L_REGIST_SetBackend(nullptr);
    ResetFlugbuchData();
    ResetJahrweiserData();
  }
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  QTemporaryDir Dir;  // the settings, and room for the files a test writes
  std::unique_ptr<IniStore> Backend;
  TMainForm* Main = nullptr;
  TEinstellForm* Einstell = nullptr;
  TFlugbuchSetupForm* Flugbuch = nullptr;
  TPreviewForm* Preview = nullptr;
  TWallPaperConfigForm* Dialog = nullptr;
  TQtDruckDienst* Dienst = nullptr;
};
