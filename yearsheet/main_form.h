// The main window "Jahrweiser": the year sheet in a scrollable panel that the zoom commands
// size, the print command and the bitmap export. Creating it loads the settings and the view
// from the store that start-up has chosen; destroying it saves them.
//
// The window knows no other window: start-up hands it the print service and the ways to the
// three dialogs its menu opens, and tells it when the settings dialog has changed the settings.
//
// The sheet is drawn into a picture of the panel's size, so every zoom step shows the whole
// year; the menus have mnemonics and the usual shortcuts.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <cstdint>
#include <functional>

#include "platform/druck_dienst.h"
#include "platform/qt/image_control.h"

class QAction;
class QFrame;
class QMenu;
class QScrollArea;

class TMainForm : public QMainWindow {
 public:
  explicit TMainForm(QWidget* Parent = nullptr);
  ~TMainForm() override;

  // "Jahrweiser.bmp erzeugen" writes a bitmap of this size: the sheet at the panel's size in its
  // upper left corner, white beside it and cut off beyond it.
  static constexpr int32_t IMAGE_WIDTH = 2800;
  static constexpr int32_t IMAGE_HEIGHT = 1200;

  // What the menu's dialogs are: each shows its window (start-up wires them).
  struct DialogeTyp {
    std::function<void()> Einstellungen;   // "Einstellungen"
    std::function<void()> Flugtagebuch;    // "Flugtagebuch"
    std::function<void()> Wandjahrweiser;  // "Wandjahrweiser"
  };
  void SetDialoge(DialogeTyp Dialoge);
  // The print service of "Drucken" and of the bitmap export; it must outlive the window.
  void SetDruckDienst(DruckDienstTyp* DruckDienst);

  // Redraws the sheet into MainImage at the panel's size (DrawImage, yearsheet/draw_image.h).
  void RedrawSheet();

  // The job of "Drucken": the sheet of the year shown, one page.
  static DruckAuftragTyp SheetJob();
  // The print command after the dialog: the sheet on one page as chosen, the whole year on it.
  // A failure is shown to the user and gives false.
  bool PrintSheet(const DruckWahlTyp& Wahl);

  // Events.
  void FormCreate();
  void FormShow();
  void FormResize();
  void FormDestroy();
  // The settings dialog's OK: the changed settings are drawn at once.
  void EinstellungenUebernommen();

  // Menu commands.
  void FktFlugtagebuchClick();
  void FktWallpaperClick();
  void MainMenuSichernClick();
  void MainMenuDruckenClick();
  void MainMenuExitClick();
  void MainMenuEinstellungenClick();
  void MainMenuZoomInClick();
  void MainMenuZoomOutClick();
  void MainMenuZoomNormalClick();
  void MainMenuFitClick();

  QScrollArea* MainScrollBox;  // the client area; scrolls when the panel is larger
  QFrame* MainPanel;
  TImage* MainImage;
  QMenuBar* MainMenu1;
  QMenu* MainMenuDatei;
  QAction* FktFlugtagebuch;
  QAction* FktWallpaper;
  QAction* MainMenuSichern;
  QAction* MainMenuDrucken;
  QAction* MainMenuExit;
  QMenu* MainMenuEinstellungenMenu;
  QAction* MainMenuEinstellungen;
  QMenu* MainMenuAnsicht;
  QAction* MainMenuZoomIn;
  QAction* MainMenuZoomOut;
  QAction* MainMenuZoomNormal;
  QAction* MainMenuFit;

  int32_t ZoomFaktor = 0;        // panel height in pixels, stored as "Zoom"
  int32_t SeitenFaktor1000 = 0;  // width-to-height ratio of the usable screen times 1000

 protected:
  void showEvent(QShowEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void closeEvent(QCloseEvent* Event) override;

 private:
  void CreateControls();
  void CreateMenu();
  // Appends a command to Menu: its caption with the mnemonic marked by '&', its object name,
  // its shortcuts (the menu shows the first) and its handler.
  QAction* AddMenuItem(QMenu* Menu, const QString& Caption, const char* Name, const QList<QKeySequence>& Keys,
                       void (TMainForm::*Handler)());
  void SetPanelSize(int32_t Width, int32_t Height);
  // Without a stored zoom: the start panel for a window of that outer size (CalcStartPanel);
  // true when the panel changed.
  bool StartPanelFuer(int32_t FensterBreite, int32_t FensterHoehe);
  // The start panel once more when the window manager has given the window its maximised size.
  void StartPanelNachMaximieren();
  void RestoreScrollPositions();
  // Tells the user why a document did not reach its printer or file.
  void ShowPrintFailure(const DruckWahlTyp& Wahl, const std::u16string& Grund);

  DialogeTyp dialoge_;
  DruckDienstTyp* druckDienst_ = nullptr;
  // No zoom was stored: the first showing fits the sheet into the window when it is too large,
  // until the window has its maximised size or a zoom command is given.
  bool startEinpassen_ = false;
  // Scroll positions read at creation, set once the window shows its scroll bars.
  bool scrollRestorePending_ = false;
  int32_t pendingVertScroll_ = 0;
  int32_t pendingHorzScroll_ = 0;
};

// The one main window, created first at start-up; closing it ends the program.
extern TMainForm* MainForm;
