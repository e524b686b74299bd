#include "yearsheet/main_form.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include "core/version.h"
#include "flightdiary/flugbuch_setup_form.h"
#include "platform/page_output.h"
#include "platform/printer.h"
#include "platform/qt_canvas.h"
#include "settings/einstell.h"
#include "settings/einstell_form.h"
#include "settings/l_regist.h"
#include "wallcalendar/wall_paper_config_form.h"
#include "yearsheet/draw_image.h"
#include "yearsheet/zoom.h"

TMainForm* MainForm = nullptr;

namespace {

constexpr int DESIGN_LEFT = 321;
constexpr int DESIGN_TOP = 121;
constexpr int DESIGN_CLIENT_WIDTH = 695;
constexpr int DESIGN_CLIENT_HEIGHT = 427;
constexpr int REFRESH_INTERVAL_MS = 100;
constexpr int MAXIMISE_CHECK_MS = 500;

}  // namespace

TImage::TImage(QWidget* Parent) : QWidget(Parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void TImage::SetPictureSize(int32_t Width, int32_t Height) {
  const PanelSizeTyp Size = CalcPictureSize(Width, Height);
  if (Picture.size() == QSize(Size.Width, Size.Height)) return;
  Picture = QImage();  // the old picture goes before the new one is made
  if (Size.Width > 0 && Size.Height > 0) Picture = QImage(Size.Width, Size.Height, QImage::Format_RGB32);
  if (!Picture.isNull()) Picture.fill(Qt::white);
}

void TImage::paintEvent(QPaintEvent* Event) {
  QPainter Painter(this);
  if (Picture.isNull()) {
    Painter.fillRect(Event->rect(), Qt::white);
  } else if (Picture.width() >= width() && Picture.height() >= height()) {
    // Pixel for pixel; what lies beyond the control is cut off.
    Painter.drawImage(Event->rect(), Picture, Event->rect());
  } else {
    // A picture kept smaller than a huge panel, stretched over it.
    const QRectF Target = Event->rect();
    const double Sx = double(Picture.width()) / width();
    const double Sy = double(Picture.height()) / height();
    Painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF Source(Target.x() * Sx, Target.y() * Sy, Target.width() * Sx, Target.height() * Sy);
    Painter.drawImage(Target, Picture, Source);
  }
}

TMainForm::TMainForm(QWidget* Parent)
    : QMainWindow(Parent), printer_(std::make_unique<TPrinter>()), printerOutput_(std::make_unique<TPageOutput>()) {
  CreateControls();
  CreateMenu();
  FormCreate();
}

TMainForm::~TMainForm() { FormDestroy(); }

void TMainForm::CreateControls() {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(QStringLiteral("Jahrweiser " JAHRWEISER_VERSION "  (Autor: Fendrach)"));

  MainScrollBox = new QScrollArea(this);
  MainScrollBox->setObjectName(QStringLiteral("MainScrollBox"));
  MainScrollBox->setWidgetResizable(false);
  MainScrollBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setCentralWidget(MainScrollBox);

  MainPanel = new QFrame;
  MainPanel->setObjectName(QStringLiteral("MainPanel"));
  MainPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  MainPanel->resize(DESIGN_CLIENT_WIDTH, DESIGN_CLIENT_HEIGHT);
  MainImage = new TImage(MainPanel);
  MainImage->setObjectName(QStringLiteral("MainImage"));
  MainScrollBox->setWidget(MainPanel);

  PrintDialog = new QPrintDialog(printer_->QtPrinter(), this);
  PrintDialog->setObjectName(QStringLiteral("PrintDialog"));
  PrintDialog->setOption(QAbstractPrintDialog::PrintToFile, true);

  RefreshTimer = new QTimer(this);
  RefreshTimer->setObjectName(QStringLiteral("RefreshTimer"));
  RefreshTimer->setInterval(REFRESH_INTERVAL_MS);
  connect(RefreshTimer, &QTimer::timeout, this, [this] { RefreshTimerTimer(); });
  RefreshTimer->start();

  move(DESIGN_LEFT, DESIGN_TOP);
}

QAction* TMainForm::AddMenuItem(QMenu* Menu, const QString& Caption, const char* Name,
                                const QList<QKeySequence>& Keys, void (TMainForm::*Handler)()) {
  QAction* Action = Menu->addAction(Caption);
  Action->setObjectName(QString::fromLatin1(Name));
  Action->setShortcuts(Keys);
  connect(Action, &QAction::triggered, this, [this, Handler] { (this->*Handler)(); });
  return Action;
}

// Captions as the program names its commands, '&' marking the mnemonic: each letter once per
// menu (Datei: D, x; later F for "Flugtagebuch" and W for "Wandjahrweiser" before "Drucken").
void TMainForm::CreateMenu() {
  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

  MainMenuDatei = MainMenu1->addMenu(QStringLiteral("&Datei"));
  FktFlugtagebuch = AddMenuItem(MainMenuDatei, QStringLiteral("&Flugtagebuch"), "FktFlugtagebuch", {},
                                &TMainForm::FktFlugtagebuchClick);
  FktWallpaper = AddMenuItem(MainMenuDatei, QStringLiteral("&Wandjahrweiser"), "FktWallpaper", {},
                             &TMainForm::FktWallpaperClick);
  MainMenuSichern = AddMenuItem(MainMenuDatei, QStringLiteral("Jahrweiser.bmp erzeugen"), "MainMenuSichern", {},
                                &TMainForm::MainMenuSichernClick);
  MainMenuSichern->setVisible(false);
  MainMenuDrucken = AddMenuItem(MainMenuDatei, QStringLiteral("&Drucken"), "MainMenuDrucken",
                                {QKeySequence(Qt::CTRL | Qt::Key_P)}, &TMainForm::MainMenuDruckenClick);
  MainMenuExit = AddMenuItem(MainMenuDatei, QStringLiteral("E&xit"), "MainMenuExit",
                             {QKeySequence(Qt::CTRL | Qt::Key_Q)}, &TMainForm::MainMenuExitClick);

  MainMenuEinstellungenMenu = MainMenu1->addMenu(QStringLiteral("&Einstellungen"));
  MainMenuEinstellungen =
      AddMenuItem(MainMenuEinstellungenMenu, QStringLiteral("&Einstellungen"), "MainMenuEinstellungen",
                  {QKeySequence(Qt::CTRL | Qt::Key_E), QKeySequence(Qt::CTRL | Qt::Key_Comma)},
                  &TMainForm::MainMenuEinstellungenClick);

  // Ctrl+= zooms in without Shift on keyboards that put + above =.
  MainMenuAnsicht = MainMenu1->addMenu(QStringLiteral("&Ansicht"));
  MainMenuZoomIn = AddMenuItem(MainMenuAnsicht, QStringLiteral("&Vergrößern"), "MainMenuZoomIn",
                               {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
                               &TMainForm::MainMenuZoomInClick);
  MainMenuZoomOut = AddMenuItem(MainMenuAnsicht, QStringLiteral("Ver&kleinern"), "MainMenuZoomOut",
                                {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &TMainForm::MainMenuZoomOutClick);
  MainMenuZoomNormal = AddMenuItem(MainMenuAnsicht, QStringLiteral("&Normal (100%)"), "MainMenuZoomNormal",
                                   {QKeySequence(Qt::CTRL | Qt::Key_0)}, &TMainForm::MainMenuZoomNormalClick);
  MainMenuFit = AddMenuItem(MainMenuAnsicht, QStringLiteral("&Einpassen"), "MainMenuFit", {},
                            &TMainForm::MainMenuFitClick);

  // The client area keeps its design size below the menu bar.
  resize(DESIGN_CLIENT_WIDTH, DESIGN_CLIENT_HEIGHT + MainMenu1->sizeHint().height());
}

void TMainForm::FormCreate() {
  // The settings are loaded before any other window exists (start-up has chosen the store).
  Einstell::Init();
  Einstell::SetDefault(&EinstellDat);
  Einstell::ReStoreMask(&EinstellDat);

  ZoomFaktor = ValidZoomFaktor(L_REGIST_GetIntegerValue(u"Zoom", HKEY_CURRENT_USER));

  const QScreen* Screen = QGuiApplication::primaryScreen();
  const QRect ScreenRect = Screen ? Screen->geometry() : QRect(0, 0, 1024, 768);
  SeitenFaktor1000 = CalcSeitenFaktor1000(ScreenRect.width(), ScreenRect.height());

  SetPanelSize(CalcPanelWidth(ZoomFaktor, SeitenFaktor1000), ZoomFaktor);

  const int32_t VertScroll = L_REGIST_GetIntegerValue(u"VertScrollBar", HKEY_CURRENT_USER);
  const int32_t HorzScroll = L_REGIST_GetIntegerValue(u"HorzScrollBar", HKEY_CURRENT_USER);
  // The window is not shown yet: whether it has its vertical bar follows from its design size.
  const int Frame = 2 * MainScrollBox->frameWidth();
  const bool VertBarVisible =
      VertScrollBarNeeded(MainPanel->width(), MainPanel->height(), DESIGN_CLIENT_WIDTH - Frame,
                          DESIGN_CLIENT_HEIGHT - Frame, style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  if (VertBarVisible && VertScroll != L_REGIST_INTEGER_INVALID && HorzScroll != L_REGIST_INTEGER_INVALID) {
    scrollRestorePending_ = true;
    pendingVertScroll_ = VertScroll;
    pendingHorzScroll_ = HorzScroll;
    L_REGIST_SetIntegerValue(u"VertScrollBar", HKEY_CURRENT_USER, VertScroll);
    L_REGIST_SetIntegerValue(u"HorzScrollBar", HKEY_CURRENT_USER, HorzScroll);
  }
}

void TMainForm::showEvent(QShowEvent* Event) {
  QMainWindow::showEvent(Event);
  if (!Event->spontaneous()) FormShow();
}

void TMainForm::FormShow() {
  setWindowState(windowState() | Qt::WindowMaximized);
  // Without a window manager (a bare X server) nobody maximises the window: fill the screen then.
  QTimer::singleShot(MAXIMISE_CHECK_MS, this, [this] {
    const QScreen* Screen = screen();
    if (!Screen || !isMaximized()) return;
    const QRect Available = Screen->availableGeometry();
    if (frameGeometry().width() < Available.width() * 9 / 10 || frameGeometry().height() < Available.height() * 9 / 10) {
      setGeometry(Available);
    }
  });
  RedrawSheet();
  RestoreScrollPositions();
  // Maximising may reach the window only after this event; set the positions once more then.
  QTimer::singleShot(0, this, [this] {
    RestoreScrollPositions();
    scrollRestorePending_ = false;
  });
}

void TMainForm::RestoreScrollPositions() {
  if (!scrollRestorePending_) return;
  MainScrollBox->verticalScrollBar()->setValue(pendingVertScroll_);
  MainScrollBox->horizontalScrollBar()->setValue(pendingHorzScroll_);
}

void TMainForm::resizeEvent(QResizeEvent* Event) {
  QMainWindow::resizeEvent(Event);
  FormResize();
}

// Resizing the window leaves the sheet as it is.
void TMainForm::FormResize() {}

void TMainForm::closeEvent(QCloseEvent* Event) {
  Event->accept();
  // Closing the main window ends the program, whatever other windows are open.
  QCoreApplication::quit();
}

void TMainForm::FormDestroy() {
  // View and settings go to the store in one save; a failure is told before the window goes.
  L_REGIST_BeginBatch();
  L_REGIST_SetIntegerValue(u"VertScrollBar", HKEY_CURRENT_USER, MainScrollBox->verticalScrollBar()->value());
  L_REGIST_SetIntegerValue(u"HorzScrollBar", HKEY_CURRENT_USER, MainScrollBox->horizontalScrollBar()->value());
  L_REGIST_SetIntegerValue(u"Zoom", HKEY_CURRENT_USER, ZoomFaktor);
  Einstell::StoreMask(&EinstellDat);
  std::u16string Grund;
  if (!L_REGIST_CommitBatch(&Grund)) {
    QMessageBox::warning(this, windowTitle(),
                         QStringLiteral("Die Einstellungen konnten nicht gespeichert werden.\n\n%1\n\n"
                                        "Beim nächsten Start gelten die zuletzt gespeicherten Einstellungen.")
                             .arg(QString::fromStdU16String(Grund)));
  }
}

void TMainForm::RefreshTimerTimer() {
  if (!EinstellDat.geaendert) return;
  EinstellDat.geaendert = false;
  RedrawSheet();
}

void TMainForm::RedrawSheet() {
  MainImage->SetPictureSize(MainPanel->width(), MainPanel->height());
  QImage& Picture = MainImage->Picture;
  if (!Picture.isNull()) {
    QPainter Painter(&Picture);
    Painter.fillRect(Picture.rect(), Qt::white);
    QtCanvas Surface(&Painter);
    DrawImage(&Surface, Picture.width(), Picture.height(), &EinstellDat);
  }
  MainImage->update();
}

void TMainForm::SetPanelSize(int32_t Width, int32_t Height) {
  MainPanel->resize(Width, Height);
  MainImage->setGeometry(0, 0, Width, Height);
}

void TMainForm::MainMenuZoomInClick() {
  int32_t Height = MainPanel->height();
  if (!ZoomInHeight(&Height)) return;
  SetPanelSize(CalcPanelWidth(Height, SeitenFaktor1000), Height);
  ZoomFaktor = Height;
  RedrawSheet();
}

void TMainForm::MainMenuZoomOutClick() {
  int32_t Height = MainPanel->height();
  if (!ZoomOutHeight(&Height)) return;
  SetPanelSize(CalcPanelWidth(Height, SeitenFaktor1000), Height);
  ZoomFaktor = Height;
  RedrawSheet();
}

void TMainForm::MainMenuZoomNormalClick() {
  SetPanelSize(CalcPanelWidth(ZOOM_NORMAL, SeitenFaktor1000), ZOOM_NORMAL);
  ZoomFaktor = ZOOM_NORMAL;
  RedrawSheet();
}

void TMainForm::MainMenuFitClick() {
  const QRect Window = frameGeometry();
  const PanelSizeTyp Size = CalcFitPanel(Window.width(), Window.height());
  SetPanelSize(Size.Width, Size.Height);
  ZoomFaktor = Size.Height;
  RedrawSheet();
}

bool TMainForm::OpenPrinter(const std::u16string& OutputName) {
  printerOutput_->SetPrinterTarget(printer_.get());
  if (printerOutput_->BeginDoc(OutputName, printer_->Orientation())) return true;
  ShowPrintFailure(printerOutput_->ErrorText());
  return false;
}

bool TMainForm::ClosePrinter() {
  if (printerOutput_->EndDoc()) return true;
  ShowPrintFailure(printerOutput_->ErrorText());
  return false;
}

void TMainForm::ShowPrintFailure(const QString& Text) {
  const QPrinter* Device = printer_->QtPrinter();
  if (Device->outputFormat() == QPrinter::PdfFormat) {
    QMessageBox::warning(this, windowTitle(),
                         QStringLiteral("%1 konnte nicht geschrieben werden: %2.").arg(Device->outputFileName(), Text));
  } else {
    QMessageBox::warning(this, windowTitle(), QStringLiteral("Drucken fehlgeschlagen: %1.").arg(Text));
  }
}

bool TMainForm::PrintSheet() {
  if (!OpenPrinter(u"Jahrweiser")) return false;
  DrawImageOnPage(printerOutput_->GetCanvas(), printerOutput_->PageWidth(), printerOutput_->PageHeight(),
                  &EinstellDat);
  return ClosePrinter();
}

void TMainForm::MainMenuDruckenClick() {
  printer_->SetOrientation(QPageLayout::Landscape);
  if (PrintDialog->exec() != QDialog::Accepted) return;
  PrintSheet();
}

void TMainForm::MainMenuSichernClick() {
  const QString FileName = QStringLiteral("Jahrweiser.bmp");
  QImage Bitmap(IMAGE_WIDTH, IMAGE_HEIGHT, QImage::Format_RGB32);
  Bitmap.fill(Qt::white);
  {
    QPainter Painter(&Bitmap);
    QtCanvas Surface(&Painter);
    DrawImage(&Surface, MainPanel->width(), MainPanel->height(), &EinstellDat);
  }
  QString Reason;
  if (!WritePictureFile(Bitmap, FileName, &Reason)) {
    QMessageBox::warning(this, windowTitle(), QStringLiteral("%1 konnte nicht geschrieben werden: %2.").arg(FileName, Reason));
  }
}

void TMainForm::MainMenuExitClick() { QCoreApplication::quit(); }

void TMainForm::FktWallpaperClick() {
  if (!WallPaperConfigForm) return;
  WallPaperConfigForm->show();
  WallPaperConfigForm->raise();
  WallPaperConfigForm->activateWindow();
}

void TMainForm::MainMenuEinstellungenClick() {
  if (!EinstellForm) return;
  EinstellForm->show();
  EinstellForm->raise();
  EinstellForm->activateWindow();
}

void TMainForm::FktFlugtagebuchClick() {
  if (!FlugbuchSetupForm) return;
  FlugbuchSetupForm->show();
  FlugbuchSetupForm->raise();
  FlugbuchSetupForm->activateWindow();
}
