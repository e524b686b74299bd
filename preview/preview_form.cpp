#include "preview/preview_form.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "flightdiary/druck.h"
#include "platform/qt_canvas.h"
#include "yearsheet/main_form.h"

TPreviewForm* PreviewForm = nullptr;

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

}  // namespace

TPreviewForm::TPreviewForm(QWidget* Parent) : QWidget(Parent, Qt::Window) {
  CreateControls();
  CreateButtons();
  CreateStatusBar();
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

void TPreviewForm::SetClient(int32_t ClientNr) { AktClient = ClientNr; }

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
  switch (AktClient) {
    case CLIENT_FLUGBUCH:
      DrawPrintImage(Canvas, Hoehe);
      break;
    default:  // the wall calendar has no renderer in this version
      break;
  }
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
