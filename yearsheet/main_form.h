// The main window "Jahrweiser": the year sheet in a scrollable panel that the zoom commands
// size, a 100 ms timer that redraws when the settings dialog has changed the settings, the
// print command and the bitmap export. Creating it loads the settings and the view from the
// store that start-up has chosen; destroying it saves them.
//
// The sheet is drawn into a picture of the panel's size, so every zoom step shows the whole
// year; the menus have mnemonics and the usual shortcuts.
#pragma once

#include <QImage>
#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <cstdint>
#include <memory>
#include <string>

class QAction;
class QFrame;
class QMenu;
class QPrintDialog;
class QScrollArea;
class QTimer;
class TPageOutput;
class TPrinter;

// An image control: shows its picture pixel for pixel from its top-left corner, cut off at its
// edges; a picture kept smaller than the control (a huge zoom) is stretched over it.
class TImage : public QWidget {
 public:
  explicit TImage(QWidget* Parent);
  // Gives the picture Width x Height pixels, at most MAX_PICTURE_PIXELS in all (zoom.h), keeping
  // the picture it has when the size is the same; a new picture is white.
  void SetPictureSize(int32_t Width, int32_t Height);
  QImage Picture;

 protected:
  void paintEvent(QPaintEvent* Event) override;
};

class TMainForm : public QMainWindow {
 public:
  explicit TMainForm(QWidget* Parent = nullptr);
  ~TMainForm() override;

  // "Jahrweiser.bmp erzeugen" writes a bitmap of this size: the sheet at the panel's size in its
  // upper left corner, white beside it and cut off beyond it.
  static constexpr int32_t IMAGE_WIDTH = 2800;
  static constexpr int32_t IMAGE_HEIGHT = 1200;

  // Redraws the sheet into MainImage at the panel's size (DrawImage, yearsheet/draw_image.h).
  void RedrawSheet();

  // The printer, set up by PrintDialog; the preview prints through it as well.
  TPrinter* Printer() { return printer_.get(); }
  // Begins a document titled OutputName on the printer chosen in PrintDialog (or in the file
  // it prints to), in the printer's orientation. Pages are drawn through PrinterOutput().
  // A failure is shown to the user and gives false.
  bool OpenPrinter(const std::u16string& OutputName);
  // Ends the document; false, after telling the user, if it did not reach the printer or file.
  bool ClosePrinter();
  TPageOutput* PrinterOutput() { return printerOutput_.get(); }
  // The print command after the dialog: the sheet on one page of the chosen printer.
  bool PrintSheet();

  // Events.
  void FormCreate();
  void FormShow();
  void FormResize();
  void FormDestroy();
  void RefreshTimerTimer();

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
  QPrintDialog* PrintDialog;
  QTimer* RefreshTimer;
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
  void RestoreScrollPositions();
  void ShowPrintFailure(const QString& Text);

  std::unique_ptr<TPrinter> printer_;
  std::unique_ptr<TPageOutput> printerOutput_;
  // Scroll positions read at creation, set once the window shows its scroll bars.
  bool scrollRestorePending_ = false;
  int32_t pendingVertScroll_ = 0;
  int32_t pendingHorzScroll_ = 0;
};

// The one main window, created first at start-up; closing it ends the program.
extern TMainForm* MainForm;
