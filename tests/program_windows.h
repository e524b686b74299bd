// The program's windows as start-up makes them, for window tests that print or hand over from
// one window to another: the main window with its settings in a temporary directory, the print
// preview and the wall-calendar dialog, each set as its global instance; the flight diary's and
// the wall calendar's records reset before and after. For test programs with the main() of
// tests/app/app_test_main.h, which keeps the user's own settings out of reach.
#pragma once

#include <QTemporaryDir>
#include <memory>

#include "flightdiary/druck.h"
#include "settings/ini_store.h"
#include "preview/preview_form.h"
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
    Main = std::make_unique<TMainForm>();
    MainForm = Main.get();
    Preview = std::make_unique<TPreviewForm>(Main.get());
    PreviewForm = Preview.get();
    Dialog = std::make_unique<TWallPaperConfigForm>(Main.get());
    WallPaperConfigForm = Dialog.get();
  }
  ~ProgramWindows() {
    Dialog.reset();
    WallPaperConfigForm = nullptr;
    Preview.reset();
    PreviewForm = nullptr;
    Main.reset();
    MainForm = nullptr;
    L_REGIST_SetBackend(nullptr);
    ResetFlugbuchData();
    ResetJahrweiserData();
  }
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  QTemporaryDir Dir;  // the settings, and room for the files a test writes
  std::unique_ptr<IniStore> Backend;
  std::unique_ptr<TMainForm> Main;
  std::unique_ptr<TPreviewForm> Preview;
  std::unique_ptr<TWallPaperConfigForm> Dialog;
};
