// Start-up of the program: the application's visual style, and the one place that creates the
// windows and the print service, once and in their fixed order, hands each window what it needs
// of the others and destroys them at the end.
#pragma once

#include <QString>

class QApplication;
class TQtDruckDienst;

// Name of the program's visual style.
inline const QString VISUAL_STYLE_NAME = QStringLiteral("Emerald Light Slate");

// The style sheet of "Emerald Light Slate" (app/emerald_light_slate.qss).
const char* EmeraldLightSlateStyleSheet();

// Applies the built-in visual style of that name; false (and nothing changed) for an unknown name.
bool ApplyVisualStyle(QApplication* App, const QString& StyleName);

// Creates the windows in their order: the main window (which loads the settings), the settings
// dialog, the flight diary's setup dialog, the print preview, the season form, the wall-calendar
// dialog, the moon data tool and the equinox chart; before them the print service. The main
// window gets the print service and the ways to its menu's dialogs, the settings dialog tells
// the main window of its OK, the two print dialogs show the preview, which gets the print
// service. All stay hidden until used (the season form and the two data tools are opened by no
// command); the caller shows the main window.
void CreateForms();
// CreateForms in two steps, as the program starts: the print service and the main window, then
// (once the sheet is on the screen) the seven hidden windows, which are wired then. Until then
// the menu entries of the dialogs do nothing. The second step does nothing when done already.
void CreateMainForm();
void CreateHiddenForms();
// How the program starts: CreateMainForm, and CreateHiddenForms right after the first paint of
// the sheet, so that the sheet is on the screen sooner; none of the hidden windows can be
// reached before. The caller shows the main window.
void CreateFormsAsTheProgramStarts();
// Destroys them in reverse order, the print service last; the main window saves view and
// settings on the way.
void DestroyForms();
// The print service of the windows while they exist, else nullptr.
TQtDruckDienst* ProgrammDruckDienst();

// The whole program: application object, style, windows, message loop.
int RunJahrweiser(int argc, char** argv);
