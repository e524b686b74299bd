#include "yearsheet/main_form.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include "platform/printer.h"
#include "platform/qt_canvas.h"
#include "settings/einstell_form.h"
#include "settings/l_regist.h"
#include "astro/l_astromoon.h"
#include "yearsheet/draw_image.h"
#include "yearsheet/moon_pictures.h"
#include "yearsheet/zoom.h"

TMainForm* MainForm = nullptr;

namespace {

constexpr int DESIGN_LEFT = 321;
constexpr int DESIGN_TOP = 121;
constexpr int DESIGN_CLIENT_WIDTH = 695;
constexpr int DESIGN_CLIENT_HEIGHT = 427;
constexpr int REFRESH_INTERVAL_MS = 100;
constexpr int MAXIMISE_CHECK_MS = 500;

TImage* MakeMoonImage(int32_t Phase, QWidget* Parent) {
  const MoonPictureTyp& Bild = GetMoonPicture(Phase);
  auto* Image = new TImage(Bild.Width, Bild.Height, Parent);
  for (int32_t y = 0; y < Bild.Height; ++y) {
    for (int32_t x = 0; x < Bild.Width; ++x) {
      const TColor Farbe = Bild.Pixel(x, y);
      Image->Picture.setPixel(x, y, qRgb(ColorRed(Farbe), ColorGreen(Farbe), ColorBlue(Farbe)));
    }
  }
  Image->hide();
  return Image;
}

}  // namespace

TImage::TImage(int Width, int Height, QWidget* Parent)
    : QWidget(Parent), Picture(Width, Height, QImage::Format_RGB32) {
  Picture.fill(Qt::white);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setGeometry(0, 0, Width, Height);
}

void TImage::paintEvent(QPaintEvent* Event) {
  (void)Event;
  QPainter Painter(this);
  Painter.drawImage(0, 0, Picture);
}

TMainForm::TMainForm(QWidget* Parent) : QMainWindow(Parent), Printer_(std::make_unique<TPrinter>()) {
  CreateControls();
  CreateMenu();
  FormCreate();
}

TMainForm::~TMainForm() { FormDestroy(); }

void TMainForm::CreateControls() {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(QStringLiteral("Jahrweiser 1.9  (Autor: Fendrach)"));

  MainScrollBox = new QScrollArea(this);
  MainScrollBox->setObjectName(QStringLiteral("MainScrollBox"));
  MainScrollBox->setWidgetResizable(false);
  MainScrollBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setCentralWidget(MainScrollBox);

  MainPanel = new QFrame;
  MainPanel->setObjectName(QStringLiteral("MainPanel"));
  MainPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  MainPanel->resize(DESIGN_CLIENT_WIDTH, DESIGN_CLIENT_HEIGHT);
  MainImage = new TImage(IMAGE_WIDTH, IMAGE_HEIGHT, MainPanel);
  MainImage->setObjectName(QStringLiteral("MainImage"));
  FirstQuarterMoonImage = MakeMoonImage(FIRST_QUARTER_MOON, MainPanel);
  FullMoonImage = MakeMoonImage(FULL_MOON, MainPanel);
  LastQuarterMoonImage = MakeMoonImage(LAST_QUARTER_MOON, MainPanel);
  NewMoonImage = MakeMoonImage(NEW_MOON, MainPanel);
  MainScrollBox->setWidget(MainPanel);

  PrintDialog = new QPrintDialog(Printer_->QtPrinter(), this);
  PrintDialog->setObjectName(QStringLiteral("PrintDialog"));
  PrintDialog->setOption(QAbstractPrintDialog::PrintToFile, true);

  RefreshTimer = new QTimer(this);
  RefreshTimer->setObjectName(QStringLiteral("RefreshTimer"));
  RefreshTimer->setInterval(REFRESH_INTERVAL_MS);
  connect(RefreshTimer, &QTimer::timeout, this, [this] { RefreshTimerTimer(); });
  RefreshTimer->start();

  move(DESIGN_LEFT, DESIGN_TOP);
}

void TMainForm::CreateMenu() {
  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

  MainMenuDatei = MainMenu1->addMenu(QStringLiteral("Datei"));
  MainMenuSichern = MainMenuDatei->addAction(QStringLiteral("Jahrweiser.bmp erzeugen"));
  MainMenuSichern->setObjectName(QStringLiteral("MainMenuSichern"));
  MainMenuSichern->setVisible(false);
  connect(MainMenuSichern, &QAction::triggered, this, [this] { MainMenuSichernClick(); });
  MainMenuDrucken = MainMenuDatei->addAction(QStringLiteral("Drucken"));
  MainMenuDrucken->setObjectName(QStringLiteral("MainMenuDrucken"));
  connect(MainMenuDrucken, &QAction::triggered, this, [this] { MainMenuDruckenClick(); });
  MainMenuExit = MainMenuDatei->addAction(QStringLiteral("Exit"));
  MainMenuExit->setObjectName(QStringLiteral("MainMenuExit"));
  connect(MainMenuExit, &QAction::triggered, this, [this] { MainMenuExitClick(); });

  MainMenuEinstellungenMenu = MainMenu1->addMenu(QStringLiteral("Einstellungen"));
  MainMenuEinstellungen = MainMenuEinstellungenMenu->addAction(QStringLiteral("Einstellungen"));
  MainMenuEinstellungen->setObjectName(QStringLiteral("MainMenuEinstellungen"));
  connect(MainMenuEinstellungen, &QAction::triggered, this, [this] { MainMenuEinstellungenClick(); });

  MainMenuAnsicht = MainMenu1->addMenu(QStringLiteral("Ansicht"));
  MainMenuZoomIn = MainMenuAnsicht->addAction(QStringLiteral("Vergrößern"));
  MainMenuZoomIn->setObjectName(QStringLiteral("MainMenuZoomIn"));
  connect(MainMenuZoomIn, &QAction::triggered, this, [this] { MainMenuZoomInClick(); });
  MainMenuZoomOut = MainMenuAnsicht->addAction(QStringLiteral("Verkleinern"));
  MainMenuZoomOut->setObjectName(QStringLiteral("MainMenuZoomOut"));
  connect(MainMenuZoomOut, &QAction::triggered, this, [this] { MainMenuZoomOutClick(); });
  MainMenuZoomNormal = MainMenuAnsicht->addAction(QStringLiteral("Normal (100%)"));
  MainMenuZoomNormal->setObjectName(QStringLiteral("MainMenuZoomNormal"));
  connect(MainMenuZoomNormal, &QAction::triggered, this, [this] { MainMenuZoomNormalClick(); });
  MainMenuFit = MainMenuAnsicht->addAction(QStringLiteral("Einpassen"));
  MainMenuFit->setObjectName(QStringLiteral("MainMenuFit"));
  connect(MainMenuFit, &QAction::triggered, this, [this] { MainMenuFitClick(); });

  // The client area keeps its design size below the menu bar.
  resize(DESIGN_CLIENT_WIDTH, DESIGN_CLIENT_HEIGHT + MainMenu1->sizeHint().height());
}

void TMainForm::FormCreate() {
  // The settings are loaded before any other window exists (start-up has chosen the store).
  TEinstellForm::Init();
  TEinstellForm::SetDefault(&EinstellDat);
  TEinstellForm::ReStoreMask(&EinstellDat);

  MainImage->setGeometry(0, 0, IMAGE_WIDTH, IMAGE_HEIGHT);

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
    ScrollRestorePending_ = true;
    PendingVertScroll_ = VertScroll;
    PendingHorzScroll_ = HorzScroll;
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
  ZeichneBlatt();
  RestoreScrollPositions();
  // Maximising may reach the window only after this event; set the positions once more then.
  QTimer::singleShot(0, this, [this] {
    RestoreScrollPositions();
    ScrollRestorePending_ = false;
  });
}

void TMainForm::RestoreScrollPositions() {
  if (!ScrollRestorePending_) return;
  MainScrollBox->verticalScrollBar()->setValue(PendingVertScroll_);
  MainScrollBox->horizontalScrollBar()->setValue(PendingHorzScroll_);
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
  L_REGIST_SetIntegerValue(u"VertScrollBar", HKEY_CURRENT_USER, MainScrollBox->verticalScrollBar()->value());
  L_REGIST_SetIntegerValue(u"HorzScrollBar", HKEY_CURRENT_USER, MainScrollBox->horizontalScrollBar()->value());
  L_REGIST_SetIntegerValue(u"Zoom", HKEY_CURRENT_USER, ZoomFaktor);
  TEinstellForm::StoreMask(&EinstellDat);
}

void TMainForm::RefreshTimerTimer() {
  if (!EinstellDat.geaendert) return;
  EinstellDat.geaendert = false;
  ZeichneBlatt();
}

void TMainForm::DrawImage(Canvas* Canvas, int32_t Breite, int32_t Hoehe, EinstellPtrTyp EinstellPtr) {
  ::DrawImage(Canvas, Breite, Hoehe, EinstellPtr);
}

void TMainForm::ZeichneBlatt() {
  QPainter Painter(&MainImage->Picture);
  // The bitmap is larger than most panels: nothing of an earlier, larger sheet may stay behind.
  Painter.fillRect(MainImage->Picture.rect(), Qt::white);
  {
    QtCanvas Surface(&Painter);
    DrawImage(&Surface, MainPanel->width(), MainPanel->height(), &EinstellDat);
  }
  Painter.end();
  MainImage->update();
}

void TMainForm::SetPanelSize(int32_t Width, int32_t Height) { MainPanel->resize(Width, Height); }

void TMainForm::MainMenuZoomInClick() {
  int32_t Height = MainPanel->height();
  if (!ZoomInHeight(&Height)) return;
  SetPanelSize(CalcPanelWidth(Height, SeitenFaktor1000), Height);
  ZoomFaktor = Height;
  ZeichneBlatt();
}

void TMainForm::MainMenuZoomOutClick() {
  int32_t Height = MainPanel->height();
  if (!ZoomOutHeight(&Height)) return;
  SetPanelSize(CalcPanelWidth(Height, SeitenFaktor1000), Height);
  ZoomFaktor = Height;
  ZeichneBlatt();
}

void TMainForm::MainMenuZoomNormalClick() {
  SetPanelSize(CalcPanelWidth(ZOOM_NORMAL, SeitenFaktor1000), ZOOM_NORMAL);
  ZoomFaktor = ZOOM_NORMAL;
  ZeichneBlatt();
}

void TMainForm::MainMenuFitClick() {
  const QRect Window = frameGeometry();
  const PanelSizeTyp Size = CalcFitPanel(Window.width(), Window.height());
  SetPanelSize(Size.Width, Size.Height);
  ZoomFaktor = Size.Height;
  ZeichneBlatt();
}

bool TMainForm::OpenPrinter(const std::u16string& OutputName) {
  // The surface writes text left-aligned at its point, as the renderers expect.
  return Printer_->BeginDoc(OutputName);
}

void TMainForm::ClosePrinter() { Printer_->EndDoc(); }

bool TMainForm::DruckeBlatt() {
  if (!OpenPrinter(u"Jahrweiser")) return false;
  DrawImage(Printer_->GetCanvas(), Printer_->PageWidth() - 40, Printer_->PageHeight() - 10, &EinstellDat);
  ClosePrinter();
  return true;
}

void TMainForm::MainMenuDruckenClick() {
  Printer_->SetOrientation(QPageLayout::Landscape);
  if (PrintDialog->exec() != QDialog::Accepted) return;
  if (!DruckeBlatt()) {
    QMessageBox::warning(this, windowTitle(), QStringLiteral("Der Drucker konnte nicht geöffnet werden."));
  }
}

void TMainForm::MainMenuSichernClick() {
  if (!MainImage->Picture.save(QStringLiteral("Jahrweiser.bmp"), "BMP")) {
    QMessageBox::warning(this, windowTitle(), QStringLiteral("Jahrweiser.bmp konnte nicht geschrieben werden."));
  }
}

void TMainForm::MainMenuExitClick() { QCoreApplication::quit(); }

void TMainForm::MainMenuEinstellungenClick() {
  if (!EinstellForm) return;
  EinstellForm->show();
  EinstellForm->raise();
  EinstellForm->activateWindow();
}
