#include "preview/preview_form.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QResizeEvent>
#include <QDir>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QWindow>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/qt/image_control.h"
#include "platform/qt/qt_canvas.h"

TPreviewForm* PreviewForm = nullptr;
bool ReDrawFunctionBlocked = false;
bool PreviewFunctionSizeable = false;

namespace {

constexpr int DESIGN_CLIENT_WIDTH = 800;
constexpr int DESIGN_CLIENT_HEIGHT = 600;
constexpr int IMAGE_LEFT = 2;
constexpr int IMAGE_TOP = 2;
constexpr int BUTTON_PANEL_HEIGHT = 66;
constexpr int BUTTON_WIDTH = 73;
constexpr int BUTTON_HEIGHT = 25;
constexpr int STATUS_PANEL_WIDTH[2] = {200, 50};
constexpr int STATUS_PANEL_ABSTAND = 8;  // before the note on the written file
// The page stands 4 pixels below the panel's top and leaves as much below.
constexpr int32_t PANEL_RAND = 8;

FensterRechteckTyp AlsRechteck(const QRect& R) { return FensterRechteckTyp{R.x(), R.y(), R.width(), R.height()}; }

// The frame a window manager has put around Fenster; all 0 while it has none.
FensterRahmenTyp RahmenVon(const QWidget* Fenster) {
  const QRect Aussen = Fenster->frameGeometry();
  const QRect Innen = Fenster->geometry();
  return FensterRahmenTyp{Innen.left() - Aussen.left(), Innen.top() - Aussen.top(), Aussen.right() - Innen.right(),
                          Aussen.bottom() - Innen.bottom()};
}

bool HatRahmen(const FensterRahmenTyp& R) { return R != FensterRahmenTyp{}; }

int ProgressValue(int64_t Wert) { return static_cast<int>(std::min<int64_t>(Wert, INT_MAX)); }

// The open print job as the print loop sees it, with the progress dialog: "Drucke Seite 12 von
// 350 …" and "Abbrechen". Between pages the window stays alive; until the dialog appears (after
// a moment) input waits, then the dialog keeps it from the other windows.
class DruckFortschritt : public DokumentZielTyp {
 public:
  DruckFortschritt(QWidget* Parent, DruckDokumentTyp* Dokument) : DokumentZielTyp(Dokument), dialog_(Parent) {
    dialog_.setWindowTitle(QStringLiteral("Drucken"));
    dialog_.setCancelButtonText(QStringLiteral("Abbrechen"));
    dialog_.setWindowModality(Qt::ApplicationModal);
    dialog_.setMinimumDuration(TPreviewForm::FORTSCHRITT_VERZOEGERUNG_MS);
    dialog_.setAutoReset(false);
    dialog_.setAutoClose(false);
  }

  bool Weiter(int64_t Nr, int64_t Anzahl) override {
    if (Nr == 1) dialog_.setRange(0, ProgressValue(Anzahl));
    dialog_.setLabelText(QStringLiteral("Drucke Seite %1 von %2 …").arg(Nr).arg(Anzahl));
    dialog_.setValue(ProgressValue(Nr - 1));
    QCoreApplication::processEvents(dialog_.isVisible() ? QEventLoop::AllEvents
                                                        : QEventLoop::ExcludeUserInputEvents);
    return !dialog_.wasCanceled();
  }

 private:
  QProgressDialog dialog_;
};

}  // namespace

// A window of its own that stays in front of the window that owns it (the main window), also
// while the print dialog is open and after a job: window managers keep a dialog-type window
// above its parent. It keeps the buttons of a normal window.
TPreviewForm::TPreviewForm(QWidget* Parent)
    : QWidget(Parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint) {
  CreateControls();
  CreateButtons();
  CreateStatusBar();
  ConnectHandlers();
  CreateShortcuts();
}

TPreviewForm::~TPreviewForm() = default;

void TPreviewForm::CreateControls() {
  setObjectName(QStringLiteral("PreviewForm"));
  setWindowTitle(QStringLiteral("Ausdruck von Modellspeicherdaten"));
  auto* Layout = new QVBoxLayout(this);
  Layout->setContentsMargins(0, 0, 0, 0);
  Layout->setSpacing(0);

  // Lowered outside, raised inside.
  PreviewPanel = new QFrame(this);
  PreviewPanel->setObjectName(QStringLiteral("PreviewPanel"));
  PreviewPanel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  PreviewPanel->setLineWidth(1);
  Layout->addWidget(PreviewPanel, 1);

  // Its 3000 x 1500 picture (18 MB) is made when the first page is drawn: most runs never show
  // the preview, and making it at start-up took a fifth of the time to the drawn sheet.
  PreviewImage = new TImage(PreviewPanel);
  PreviewImage->setObjectName(QStringLiteral("PreviewImage"));
  PreviewImage->setGeometry(IMAGE_LEFT, IMAGE_TOP, IMAGE_WIDTH, IMAGE_HEIGHT);

  ButtonPanel = new QFrame(this);
  ButtonPanel->setObjectName(QStringLiteral("ButtonPanel"));
  ButtonPanel->setFrameStyle(QFrame::NoFrame);
  ButtonPanel->setFixedHeight(BUTTON_PANEL_HEIGHT);
  Layout->addWidget(ButtonPanel);

  resize(DESIGN_CLIENT_WIDTH, DESIGN_CLIENT_HEIGHT);
}

void TPreviewForm::CreateButtons() {
  struct Knopf {
    QPushButton** Button;
    const char* Name;
    const char* Caption;
    int x, y;
  };
  const Knopf Knoepfe[] = {
      {&ZurueckButton, "ZurueckButton", "<", 8, 4},
      {&WeiterButton, "WeiterButton", ">", 88, 4},
      {&OkButton, "OkButton", "Ende", 8, 36},
      {&DruckButton, "DruckButton", "Drucken", 88, 36},
  };
  for (const Knopf& K : Knoepfe) {
    *K.Button = new QPushButton(QString::fromUtf8(K.Caption), ButtonPanel);
    (*K.Button)->setObjectName(QString::fromUtf8(K.Name));
    (*K.Button)->setGeometry(K.x, K.y, BUTTON_WIDTH, BUTTON_HEIGHT);
  }
}

// Panel 0 the page text, panel 1 the page count ("von 30"), and after them what the last job
// wrote.
void TPreviewForm::CreateStatusBar() {
  PreviewStatusBar = new QStatusBar(this);
  PreviewStatusBar->setObjectName(QStringLiteral("PreviewStatusBar"));
  for (int i = 0; i < 2; ++i) {
    statusPanels_[i] = new QLabel(PreviewStatusBar);
    // The page text as laid out; the count as wide as its text needs beyond that.
    if (i == 0) {
      statusPanels_[i]->setFixedWidth(STATUS_PANEL_WIDTH[i]);
    } else {
      statusPanels_[i]->setMinimumWidth(STATUS_PANEL_WIDTH[i]);
      statusPanels_[i]->resize(STATUS_PANEL_WIDTH[i], statusPanels_[i]->height());
    }
    PreviewStatusBar->addWidget(statusPanels_[i]);
  }
  statusPanels_[2] = new QLabel(PreviewStatusBar);
  statusPanels_[2]->setContentsMargins(STATUS_PANEL_ABSTAND, 0, 0, 0);
  statusPanels_[2]->setTextInteractionFlags(Qt::TextSelectableByMouse);
  PreviewStatusBar->addWidget(statusPanels_[2], 1);
  layout()->addWidget(PreviewStatusBar);
}

void TPreviewForm::ConnectHandlers() {
  connect(ZurueckButton, &QPushButton::clicked, this, [this] { ZurueckButtonClick(); });
  connect(WeiterButton, &QPushButton::clicked, this, [this] { WeiterButtonClick(); });
  connect(OkButton, &QPushButton::clicked, this, [this] { OkButtonClick(); });
  connect(DruckButton, &QPushButton::clicked, this, [this] { DruckButtonClick(); });
}

// The keys work wherever the focus is in the window: Escape ends, the arrow keys and page keys
// step, Home and End go to the first and last page, Ctrl+P prints.
void TPreviewForm::CreateShortcuts() {
  struct Taste {
    QKeySequence Folge;
    void (TPreviewForm::*Befehl)();
  };
  const Taste Tasten[] = {
      {QKeySequence(Qt::Key_Escape), &TPreviewForm::OkButtonClick},
      {QKeySequence(Qt::Key_Left), &TPreviewForm::ZurueckButtonClick},
      {QKeySequence(Qt::Key_PageUp), &TPreviewForm::ZurueckButtonClick},
      {QKeySequence(Qt::Key_Right), &TPreviewForm::WeiterButtonClick},
      {QKeySequence(Qt::Key_PageDown), &TPreviewForm::WeiterButtonClick},
      {QKeySequence(Qt::Key_Home), &TPreviewForm::ErsteSeiteClick},
      {QKeySequence(Qt::Key_End), &TPreviewForm::LetzteSeiteClick},
      {QKeySequence(Qt::CTRL | Qt::Key_P), &TPreviewForm::DruckButtonClick},
  };
  for (const Taste& T : Tasten) {
    auto* Kurz = new QShortcut(T.Folge, this);
    Kurz->setContext(Qt::WindowShortcut);
    connect(Kurz, &QShortcut::activated, this, [this, Befehl = T.Befehl] { (this->*Befehl)(); });
  }
}

void TPreviewForm::SetDruckDienst(DruckDienstTyp* DruckDienst) { druckDienst_ = DruckDienst; }

void TPreviewForm::SetClient(int32_t ClientNr) { AktClient = ClientNr; }

void TPreviewForm::ShowForClient(int32_t ClientNr) {
  SetClient(ClientNr);
  if (isVisible()) {
    FormShow();
  } else {
    show();
  }
  raise();
  activateWindow();
}

int32_t TPreviewForm::GetHeight() const { return PreviewPanel->height() - PANEL_RAND; }

int32_t TPreviewForm::GetWidth() const { return static_cast<int32_t>(GetHeight() * std::sqrt(2.0) / 2.0); }

int32_t TPreviewForm::GetPanelWidth() const { return PreviewPanel->width(); }

void TPreviewForm::SetImageBounds(int32_t Left, int32_t Top, int32_t Width, int32_t Height) {
  PreviewImage->setGeometry(Left, Top, std::max(0, Width), std::max(0, Height));
}

// The page count goes beside the page text, whoever writes it.
void TPreviewForm::SetPageText(const std::u16string& Text) {
  statusPanels_[0]->setText(QString::fromStdU16String(Text));
  const PreviewClientTyp* Client = GetPreviewClient(AktClient);
  statusPanels_[1]->setText(Client != nullptr ? QStringLiteral("von %1").arg(Client->AnzahlSeiten()) : QString());
}

void TPreviewForm::ShowPageNumber(int32_t SeiteNr) { PreviewShowPage(this, SeiteNr); }

QString TPreviewForm::StatusPanelText(int Index) const {
  return Index >= 0 && Index <= 2 ? statusPanels_[Index]->text() : QString();
}

void TPreviewForm::DrawPreviewImage() {
  const PreviewClientTyp* Client = GetPreviewClient(AktClient);
  if (Client == nullptr) return;
  PreviewImage->SetPictureSize(IMAGE_WIDTH, IMAGE_HEIGHT);
  if (PreviewImage->Picture.isNull()) return;  // no memory for it: the panel stays white
  QPainter Painter(&PreviewImage->Picture);
  {
    QtCanvas Surface(&Painter);
    ZeichneVorschauSeite(*Client, &Surface, GetHeight(), this);
  }
  Painter.end();
  PreviewImage->update();
}

void TPreviewForm::ShowClientPage(const PreviewClientTyp& Client) { ShowPageNumber(Client.GetSeite()); }

void TPreviewForm::ReDraw() {
  if (ReDrawFunctionBlocked) return;
  const PreviewClientTyp* Client = GetPreviewClient(AktClient);
  if (Client == nullptr) return;
  Client->MakeSeiten();
  DrawPreviewImage();
}

// The three commands block the redraw for their own changes, and there are none left.
void TPreviewForm::ReDrawUnblocked() {
  ReDrawFunctionBlocked = true;
  ReDrawFunctionBlocked = false;
  ReDraw();
}

void TPreviewForm::AlleButtonClick() { ReDrawUnblocked(); }

void TPreviewForm::KeineButtonClick() { ReDrawUnblocked(); }

void TPreviewForm::GeaenderteButtonClick() { ReDrawUnblocked(); }

void TPreviewForm::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  if (!Event->spontaneous()) FormShow();
}

void TPreviewForm::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  PruefeRahmen();
  FormResize();
}

void TPreviewForm::moveEvent(QMoveEvent* Event) {
  QWidget::moveEvent(Event);
  PruefeRahmen();
}

// The outer rectangle counts, frame and title bar included. Before the first showing the window
// manager has not framed the window yet: its frame position is asked for (the manager puts the
// frame's corner there, not the inner area's, which would push the title bar off the top of the
// screen), and its size is reckoned with the frame of the window that owns it, until its own
// frame is known (PruefeRahmen).
void TPreviewForm::PlaceOnScreen() {
  const QScreen* Screen = screen() ? screen() : QGuiApplication::primaryScreen();
  if (Screen == nullptr) return;
  FensterRahmenTyp Rahmen = RahmenVon(this);
  const bool RahmenBekannt = HatRahmen(Rahmen);
  if (!RahmenBekannt && parentWidget() != nullptr && parentWidget()->window()->isVisible()) {
    Rahmen = RahmenVon(parentWidget()->window());
  }
  const PreviewFensterLageTyp Lage =
      PreviewFensterLage(AlsRechteck(Screen->geometry()), AlsRechteck(Screen->availableGeometry()), Rahmen);
  angenommenerRahmen_ = Rahmen;
  rahmenAngenommen_ = !RahmenBekannt;
  resize(Lage.Innen.Breite, Lage.Innen.Hoehe);
  if (RahmenBekannt || windowHandle() == nullptr) {
    move(Lage.Aussen.Links, Lage.Aussen.Oben);  // before the window exists, move places the frame
  } else {
    windowHandle()->setFramePosition(QPoint(Lage.Aussen.Links, Lage.Aussen.Oben));
  }
}

// Once the window manager has framed the window, its size is set again if the frame differs
// from the one reckoned with.
void TPreviewForm::PruefeRahmen() {
  if (!rahmenAngenommen_ || !isVisible()) return;
  const FensterRahmenTyp Rahmen = RahmenVon(this);
  if (!HatRahmen(Rahmen)) return;
  rahmenAngenommen_ = false;
  if (Rahmen == angenommenerRahmen_) return;
  const QScreen* Screen = screen() ? screen() : QGuiApplication::primaryScreen();
  if (Screen == nullptr) return;
  const PreviewFensterLageTyp Lage =
      PreviewFensterLage(AlsRechteck(Screen->geometry()), AlsRechteck(Screen->availableGeometry()), Rahmen);
  setGeometry(Lage.Innen.Links, Lage.Innen.Oben, Lage.Innen.Breite, Lage.Innen.Hoehe);
}

void TPreviewForm::FormShow() {
  ReDrawFunctionBlocked = false;
  PreviewFunctionSizeable = false;
  statusPanels_[2]->clear();
  PlaceOnScreen();
  if (const PreviewClientTyp* Client = GetPreviewClient(AktClient)) ShowClientPage(*Client);
  ReDraw();
  PreviewFunctionSizeable = true;
}

void TPreviewForm::FormResize() {
  if (PreviewFunctionSizeable) DrawPreviewImage();
}

void TPreviewForm::OkButtonClick() {
  PreviewFunctionSizeable = false;
  hide();
}

void TPreviewForm::Step(const PreviewClientTyp& Client, bool (*Schritt)()) {
  if (Schritt()) DrawPreviewImage();
  ShowClientPage(Client);
}

void TPreviewForm::GeheZuSeite(int32_t SeiteNr) {
  const PreviewClientTyp* Client = GetPreviewClient(AktClient);
  if (Client == nullptr) return;
  if (Client->GetSeite() != SeiteNr && Client->SetSeite(SeiteNr)) DrawPreviewImage();
  ShowClientPage(*Client);
}

void TPreviewForm::ErsteSeiteClick() { GeheZuSeite(1); }

void TPreviewForm::LetzteSeiteClick() {
  if (const PreviewClientTyp* Client = GetPreviewClient(AktClient)) GeheZuSeite(Client->AnzahlSeiten());
}

void TPreviewForm::ZurueckButtonClick() {
  if (const PreviewClientTyp* Client = GetPreviewClient(AktClient)) Step(*Client, Client->Zurueck);
}

void TPreviewForm::WeiterButtonClick() {
  if (const PreviewClientTyp* Client = GetPreviewClient(AktClient)) Step(*Client, Client->Weiter);
}

DruckAuftragTyp TPreviewForm::ClientJob() const {
  const PreviewClientTyp* Client = GetPreviewClient(AktClient);
  if (Client == nullptr) return DruckAuftragTyp{};
  // An empty list still offers page 1, which the loop prints anyway.
  return ClientAuftrag(*Client);
}

void TPreviewForm::DruckButtonClick() {
  if (GetPreviewClient(AktClient) == nullptr || druckDienst_ == nullptr) return;
  DruckWahlTyp Wahl;
  if (!druckDienst_->Waehle(ClientJob(), &Wahl)) return;
  PrintPages(Wahl);
}

DruckErgebnisTyp TPreviewForm::PrintPages(const DruckWahlTyp& Wahl) {
  const PreviewClientTyp* Client = GetPreviewClient(AktClient);
  if (Client == nullptr || druckDienst_ == nullptr) return DruckErgebnisTyp::Fehler;
  std::u16string Grund;
  std::unique_ptr<DruckDokumentTyp> Dokument = druckDienst_->Oeffne(ClientJob(), Wahl, &Grund);
  if (!Dokument) {
    ShowPrintFailure(Wahl, Grund);
    return DruckErgebnisTyp::Fehler;
  }
  DruckErgebnisTyp Ergebnis;
  {
    DruckFortschritt Fortschritt(this, Dokument.get());
    Ergebnis = DruckeSeitenbereich(*Client, Wahl.VonSeite, Wahl.BisSeite, &Fortschritt, this);
  }
  statusPanels_[2]->clear();
  switch (Ergebnis) {
    case DruckErgebnisTyp::Fertig:
      if (Dokument->Beende(&Grund)) {
        ZeigeErgebnis(Wahl);
        return DruckErgebnisTyp::Fertig;
      }
      ShowPrintFailure(Wahl, Grund);
      return DruckErgebnisTyp::Fehler;
    case DruckErgebnisTyp::Abgebrochen:
      break;  // dropped with the document: the printer gets nothing, a file stays as it was
    case DruckErgebnisTyp::Fehler:
      ShowPrintFailure(Wahl, u"the device refused a new page");
      break;
  }
  return Ergebnis;
}

// Where a file went, in full: the folder the dialog proposed may not be the one the user expects.
void TPreviewForm::ZeigeErgebnis(const DruckWahlTyp& Wahl) {
  if (Wahl.Ausgabe == DruckAusgabeTyp::Drucker) return;
  std::error_code Fehler;
  std::filesystem::path Pfad = std::filesystem::absolute(Wahl.Datei, Fehler);
  if (Fehler) Pfad = Wahl.Datei;
  const QString Datei = QDir::toNativeSeparators(QString::fromStdU16String(Pfad.u16string()));
  statusPanels_[2]->setText(QStringLiteral("Gespeichert als %1").arg(Datei));
}

void TPreviewForm::ShowPrintFailure(const DruckWahlTyp& Wahl, const std::u16string& Grund) {
  QMessageBox::warning(this, windowTitle(), QString::fromStdU16String(DruckFehlerMeldung(Wahl, Grund)));
}
