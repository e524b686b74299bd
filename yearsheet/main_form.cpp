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
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <memory>

#include "core/version.h"
#include "platform/qt/qt_canvas.h"
#include "settings/einstell.h"
#include "settings/l_regist.h"
#include "yearsheet/draw_image.h"
#include "yearsheet/zoom.h"

TMainForm* MainForm = nullptr;

namespace {

constexpr int DESIGN_LEFT = 321;
constexpr int DESIGN_TOP = 121;
constexpr int DESIGN_CLIENT_WIDTH = 695;
constexpr int DESIGN_CLIENT_HEIGHT = 427;
constexpr int MAXIMISE_CHECK_MS = 500;
// The bitmap export, in the current folder.
constexpr char16_t BITMAP_NAME[] = u"Jahrweiser.bmp";

void Show(const std::function<void()>& Dialog) {
  if (Dialog) Dialog();
}

}  // namespace

TMainForm::TMainForm(QWidget* Parent) : QMainWindow(Parent) {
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

  const int32_t GespeicherterZoom = L_REGIST_GetIntegerValue(u"Zoom", HKEY_CURRENT_USER);
  ZoomFaktor = ValidZoomFaktor(GespeicherterZoom);
  startEinpassen_ = ZoomFaktor != GespeicherterZoom;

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
    StartPanelNachMaximieren();
  });
  // The maximised window will fill the usable screen; the sheet is drawn once at the size for it.
  if (startEinpassen_) {
    if (const QScreen* Screen = screen() ? screen() : QGuiApplication::primaryScreen()) {
      const QRect Available = Screen->availableGeometry();
      StartPanelFuer(Available.width(), Available.height());
    }
  }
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
  // Until the window manager has told its frame, the outer size is not known yet; the check
  // after showing takes it then.
  if (!startEinpassen_ || !isVisible() || !isMaximized() || frameGeometry() == geometry()) return;
  const QScreen* Screen = screen();
  if (Screen == nullptr) return;
  const QRect Available = Screen->availableGeometry();
  const QRect Window = frameGeometry();
  if (Window.width() >= Available.width() * 9 / 10 && Window.height() >= Available.height() * 9 / 10) {
    StartPanelNachMaximieren();
  }
}

bool TMainForm::StartPanelFuer(int32_t FensterBreite, int32_t FensterHoehe) {
  const PanelSizeTyp Size = CalcStartPanel(SeitenFaktor1000, FensterBreite, FensterHoehe);
  if (Size.Width == MainPanel->width() && Size.Height == MainPanel->height()) return false;
  SetPanelSize(Size.Width, Size.Height);
  ZoomFaktor = Size.Height;
  return true;
}

// The window as the window manager has maximised it: the one redraw the start may still need.
void TMainForm::StartPanelNachMaximieren() {
  if (!startEinpassen_) return;
  startEinpassen_ = false;
  const QRect Window = frameGeometry();
  if (StartPanelFuer(Window.width(), Window.height())) RedrawSheet();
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

void TMainForm::SetDialoge(DialogeTyp Dialoge) { dialoge_ = std::move(Dialoge); }

void TMainForm::SetDruckDienst(DruckDienstTyp* DruckDienst) { druckDienst_ = DruckDienst; }

void TMainForm::EinstellungenUebernommen() {
  if (!EinstellDat.geaendert) return;
  EinstellDat.geaendert = false;
  RedrawSheet();
}

void TMainForm::RedrawSheet() {
  // The picture follows the panel as far as memory allows (yearsheet/zoom.h).
  const PanelSizeTyp Size = CalcPictureSize(MainPanel->width(), MainPanel->height());
  MainImage->SetPictureSize(Size.Width, Size.Height);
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
  startEinpassen_ = false;
  int32_t Height = MainPanel->height();
  if (!ZoomInHeight(&Height)) return;
  SetPanelSize(CalcPanelWidth(Height, SeitenFaktor1000), Height);
  ZoomFaktor = Height;
  RedrawSheet();
}

void TMainForm::MainMenuZoomOutClick() {
  startEinpassen_ = false;
  int32_t Height = MainPanel->height();
  if (!ZoomOutHeight(&Height)) return;
  SetPanelSize(CalcPanelWidth(Height, SeitenFaktor1000), Height);
  ZoomFaktor = Height;
  RedrawSheet();
}

void TMainForm::MainMenuZoomNormalClick() {
  startEinpassen_ = false;
  SetPanelSize(CalcPanelWidth(ZOOM_NORMAL, SeitenFaktor1000), ZOOM_NORMAL);
  ZoomFaktor = ZOOM_NORMAL;
  RedrawSheet();
}

void TMainForm::MainMenuFitClick() {
  startEinpassen_ = false;
  const QRect Window = frameGeometry();
  const PanelSizeTyp Size = CalcFitPanel(Window.width(), Window.height());
  SetPanelSize(Size.Width, Size.Height);
  ZoomFaktor = Size.Height;
  RedrawSheet();
}

DruckAuftragTyp TMainForm::SheetJob() {
  return DruckAuftragTyp{DruckProduktTyp::Jahresblatt, JahresblattDateiName(EinstellDat.Jahr), 1};
}

bool TMainForm::PrintSheet(const DruckWahlTyp& Wahl) {
  if (druckDienst_ == nullptr) return false;
  std::u16string Grund;
  const std::unique_ptr<DruckDokumentTyp> Dokument = druckDienst_->Oeffne(SheetJob(), Wahl, &Grund);
  if (Dokument) {
    DrawImageOnPage(Dokument->Flaeche(), Dokument->SeitenBreite(), Dokument->SeitenHoehe(), &EinstellDat);
    if (Dokument->Beende(&Grund)) return true;
  }
  ShowPrintFailure(Wahl, Grund);
  return false;
}

void TMainForm::ShowPrintFailure(const DruckWahlTyp& Wahl, const std::u16string& Grund) {
  QMessageBox::warning(this, windowTitle(), QString::fromStdU16String(DruckFehlerMeldung(Wahl, Grund)));
}

void TMainForm::MainMenuDruckenClick() {
  if (druckDienst_ == nullptr) return;
  DruckWahlTyp Wahl;
  if (!druckDienst_->Waehle(SheetJob(), &Wahl)) return;
  PrintSheet(Wahl);
}

// The whole bitmap, with the sheet at the panel's size in its upper left corner.
void TMainForm::MainMenuSichernClick() {
  if (druckDienst_ == nullptr) return;
  DruckWahlTyp Wahl;
  Wahl.Ausgabe = DruckAusgabeTyp::Bild;
  Wahl.Datei = std::filesystem::path(BITMAP_NAME);
  Wahl.BildBreite = IMAGE_WIDTH;
  Wahl.BildHoehe = IMAGE_HEIGHT;
  const DruckAuftragTyp Auftrag{DruckProduktTyp::Jahresblatt, BITMAP_NAME, 1};
  std::u16string Grund;
  const std::unique_ptr<DruckDokumentTyp> Dokument = druckDienst_->Oeffne(Auftrag, Wahl, &Grund);
  if (Dokument) {
    DrawImage(Dokument->Flaeche(), MainPanel->width(), MainPanel->height(), &EinstellDat);
    if (Dokument->Beende(&Grund)) return;
  }
  ShowPrintFailure(Wahl, Grund);
}

void TMainForm::MainMenuExitClick() { QCoreApplication::quit(); }

void TMainForm::FktWallpaperClick() { Show(dialoge_.Wandjahrweiser); }

void TMainForm::MainMenuEinstellungenClick() { Show(dialoge_.Einstellungen); }

void TMainForm::FktFlugtagebuchClick() { Show(dialoge_.Flugtagebuch); }
