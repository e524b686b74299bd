#include "preview/preview_form.h"

#include <QAbstractPrintDialog>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/page_output.h"
#include "platform/printer.h"
#include "platform/qt_canvas.h"
#include "yearsheet/main_form.h"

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
// The page stands 4 pixels below the panel's top and leaves as much below.
constexpr int32_t PANEL_RAND = 8;
// The shown window leaves this much of the screen: 2 pixels at left, top and right, and room
// for the task bar below.
constexpr int FENSTER_LINKS = 2;
constexpr int FENSTER_OBEN = 2;
constexpr int FENSTER_RAND_BREITE = 4;
constexpr int FENSTER_RAND_HOEHE = 40;

int ProgressValue(int64_t Wert) { return static_cast<int>(std::min<int64_t>(Wert, INT_MAX)); }

// The open print job as the print loop sees it, with the progress dialog: "Drucke Seite 12 von
// 350 …" and "Abbrechen". Between pages the window stays alive; until the dialog appears (after
// a moment) input waits, then the dialog keeps it from the other windows.
class DruckFortschritt : public DruckZielTyp {
 public:
  DruckFortschritt(QWidget* Parent, TPageOutput* Output) : output_(Output), dialog_(Parent) {
    dialog_.setWindowTitle(QStringLiteral("Drucken"));
    dialog_.setCancelButtonText(QStringLiteral("Abbrechen"));
    dialog_.setWindowModality(Qt::ApplicationModal);
    dialog_.setMinimumDuration(TPreviewForm::FORTSCHRITT_VERZOEGERUNG_MS);
    dialog_.setAutoReset(false);
    dialog_.setAutoClose(false);
  }

  bool NeueSeite() override { return output_->NewPage(); }
  Canvas* Flaeche() override { return output_->GetCanvas(); }
  int32_t SeitenHoehe() override { return output_->PageHeight(); }

  bool Weiter(int64_t Nr, int64_t Anzahl) override {
    if (Nr == 1) dialog_.setRange(0, ProgressValue(Anzahl));
    dialog_.setLabelText(QStringLiteral("Drucke Seite %1 von %2 …").arg(Nr).arg(Anzahl));
    dialog_.setValue(ProgressValue(Nr - 1));
    QCoreApplication::processEvents(dialog_.isVisible() ? QEventLoop::AllEvents
                                                        : QEventLoop::ExcludeUserInputEvents);
    return !dialog_.wasCanceled();
  }

 private:
  TPageOutput* output_;
  QProgressDialog dialog_;
};

}  // namespace

TPreviewForm::TPreviewForm(QWidget* Parent) : QWidget(Parent, Qt::Window) {
  CreateControls();
  CreateButtons();
  CreateStatusBar();
  ConnectHandlers();
  SetPreviewHost(this);
}

TPreviewForm::~TPreviewForm() {
  if (GetPreviewHost() == this) SetPreviewHost(nullptr);
}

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

  PreviewImage = new TImage(PreviewPanel);
  PreviewImage->setObjectName(QStringLiteral("PreviewImage"));
  PreviewImage->SetPictureSize(IMAGE_WIDTH, IMAGE_HEIGHT);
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

void TPreviewForm::CreateStatusBar() {
  PreviewStatusBar = new QStatusBar(this);
  PreviewStatusBar->setObjectName(QStringLiteral("PreviewStatusBar"));
  for (int i = 0; i < 2; ++i) {
    statusPanels_[i] = new QLabel(PreviewStatusBar);
    statusPanels_[i]->setFixedWidth(STATUS_PANEL_WIDTH[i]);
    PreviewStatusBar->addWidget(statusPanels_[i]);
  }
  layout()->addWidget(PreviewStatusBar);
}

void TPreviewForm::ConnectHandlers() {
  connect(ZurueckButton, &QPushButton::clicked, this, [this] { ZurueckButtonClick(); });
  connect(WeiterButton, &QPushButton::clicked, this, [this] { WeiterButtonClick(); });
  connect(OkButton, &QPushButton::clicked, this, [this] { OkButtonClick(); });
  connect(DruckButton, &QPushButton::clicked, this, [this] { DruckButtonClick(); });
}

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

void TPreviewForm::SetPageText(const std::u16string& Text) {
  statusPanels_[0]->setText(QString::fromStdU16String(Text));
}

void TPreviewForm::ShowPageNumber(int32_t SeiteNr) { SetPageText(PreviewPageText(SeiteNr)); }

QString TPreviewForm::StatusPanelText(int Index) const {
  return Index == 0 || Index == 1 ? statusPanels_[Index]->text() : QString();
}

void TPreviewForm::DrawClientPage(Canvas* Canvas, int32_t Hoehe) {
  if (const PreviewClientTyp* Client = GetPreviewClient(AktClient)) Client->Zeichne(Canvas, Hoehe);
}

void TPreviewForm::DrawPreviewImage() {
  QPainter Painter(&PreviewImage->Picture);
  {
    QtCanvas Surface(&Painter);
    DrawClientPage(&Surface, GetHeight());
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
  FormResize();
}

void TPreviewForm::PlaceOnScreen() {
  const QScreen* Screen = screen() ? screen() : QGuiApplication::primaryScreen();
  if (Screen == nullptr) return;
  const QRect Bildschirm = Screen->geometry();
  // The outer size counts, frame and title bar included (none before the first showing).
  const QSize Rahmen = frameGeometry().size() - size();
  move(FENSTER_LINKS, FENSTER_OBEN);
  resize(Bildschirm.width() - FENSTER_RAND_BREITE - Rahmen.width(),
         Bildschirm.height() - FENSTER_RAND_HOEHE - Rahmen.height());
}

void TPreviewForm::FormShow() {
  ReDrawFunctionBlocked = false;
  PreviewFunctionSizeable = false;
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

void TPreviewForm::ZurueckButtonClick() {
  if (const PreviewClientTyp* Client = GetPreviewClient(AktClient)) Step(*Client, Client->Zurueck);
}

void TPreviewForm::WeiterButtonClick() {
  if (const PreviewClientTyp* Client = GetPreviewClient(AktClient)) Step(*Client, Client->Weiter);
}

void TPreviewForm::DruckButtonClick() {
  const PreviewClientTyp* Client = GetPreviewClient(AktClient);
  if (Client == nullptr || MainForm == nullptr) return;
  MainForm->Printer()->SetOrientation(Client->Querformat ? QPageLayout::Landscape : QPageLayout::Portrait);
  // An empty list still offers page 1, which the loop prints anyway.
  const int32_t NrOfPages = std::max(1, Client->AnzahlSeiten());

  // The dialog belongs to the main window and its year sheet as well: its pages are put back
  // as they were.
  QPrintDialog* Dialog = MainForm->PrintDialog;
  const int AlteMin = Dialog->minPage();
  const int AlteMax = Dialog->maxPage();
  const QAbstractPrintDialog::PrintRange AlterBereich = Dialog->printRange();
  const int AltesVon = Dialog->fromPage();
  const int AltesBis = Dialog->toPage();
  Dialog->setOption(QAbstractPrintDialog::PrintPageRange, true);
  Dialog->setMinMax(1, NrOfPages);
  Dialog->setFromTo(1, NrOfPages);
  Dialog->setPrintRange(QAbstractPrintDialog::AllPages);
  const bool Bestaetigt = Dialog->exec() == QDialog::Accepted;
  // "Alle" leaves the range as it was preset.
  int32_t FromPage = 1;
  int32_t ToPage = NrOfPages;
  if (Dialog->printRange() == QAbstractPrintDialog::PageRange && Dialog->fromPage() > 0) {
    FromPage = Dialog->fromPage();
    ToPage = Dialog->toPage();
  }
  Dialog->setMinMax(AlteMin, AlteMax);
  Dialog->setPrintRange(AlterBereich);
  Dialog->setFromTo(AltesVon, AltesBis);
  if (!Bestaetigt) return;
  PrintPages(FromPage, ToPage);
}

DruckErgebnisTyp TPreviewForm::PrintPages(int32_t FromPage, int32_t ToPage) {
  const PreviewClientTyp* Client = GetPreviewClient(AktClient);
  if (Client == nullptr || MainForm == nullptr) return DruckErgebnisTyp::Fehler;
  if (!MainForm->OpenPrinter(Client->JobTitel)) return DruckErgebnisTyp::Fehler;
  TPageOutput* Output = MainForm->PrinterOutput();
  DruckErgebnisTyp Ergebnis;
  {
    DruckFortschritt Fortschritt(this, Output);
    Ergebnis = DruckeSeitenbereich(*Client, FromPage, ToPage, &Fortschritt);
  }
  switch (Ergebnis) {
    case DruckErgebnisTyp::Fertig:
      return MainForm->ClosePrinter() ? DruckErgebnisTyp::Fertig : DruckErgebnisTyp::Fehler;
    case DruckErgebnisTyp::Abgebrochen:
      Output->AbortDoc();
      break;
    case DruckErgebnisTyp::Fehler:
      Output->AbortDoc();
      ShowPrintFailure(Output->ErrorText());
      break;
  }
  return Ergebnis;
}

void TPreviewForm::ShowPrintFailure(const QString& Text) {
  QMessageBox::warning(this, windowTitle(), QStringLiteral("Drucken fehlgeschlagen: %1.").arg(Text));
}
