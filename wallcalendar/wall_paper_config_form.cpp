#include "wallcalendar/wall_paper_config_form.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TWallPaperConfigForm* WallPaperConfigForm = nullptr;

namespace {

constexpr int DESIGN_LEFT = 420;
constexpr int DESIGN_TOP = 190;
constexpr int DESIGN_WIDTH = 740;
constexpr int DESIGN_HEIGHT = 440;
constexpr int BUTTON_PANEL_HEIGHT = 41;
constexpr int BUTTON_WIDTH = 75;
constexpr int BUTTON_HEIGHT = 25;

// A raised panel that shows its name in its middle, as panels do by default.
QFrame* CreatePanel(const QString& Name, QWidget* Parent) {
  auto* Panel = new QFrame(Parent);
  Panel->setObjectName(Name);
  Panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  auto* Caption = new QLabel(Name, Panel);
  Caption->setObjectName(Name + QStringLiteral("Caption"));
  Caption->setAlignment(Qt::AlignCenter);
  Caption->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* Layout = new QVBoxLayout(Panel);
  Layout->setContentsMargins(0, 0, 0, 0);
  Layout->addWidget(Caption);
  return Panel;
}

QPushButton* CreateButton(const QString& Name, const QString& Caption, int Left, QWidget* Parent) {
  auto* Button = new QPushButton(Caption, Parent);
  Button->setObjectName(Name);
  Button->setGeometry(Left, 8, BUTTON_WIDTH, BUTTON_HEIGHT);
  return Button;
}

}  // namespace

TWallPaperConfigForm::TWallPaperConfigForm(QWidget* Parent) : QDialog(Parent) {
  CreateControls();
  ConnectHandlers();
}

void TWallPaperConfigForm::CreateControls() {
  setObjectName(QStringLiteral("WallPaperConfigForm"));
  setWindowTitle(QStringLiteral("Wandjahrweiser konfigurieren"));
  setModal(false);
  auto* Layout = new QVBoxLayout(this);
  Layout->setContentsMargins(0, 0, 0, 0);
  Layout->setSpacing(0);

  MainPanel = CreatePanel(QStringLiteral("MainPanel"), this);
  Layout->addWidget(MainPanel, 1);
  ButtonPanel = CreatePanel(QStringLiteral("ButtonPanel"), this);
  ButtonPanel->setFixedHeight(BUTTON_PANEL_HEIGHT);
  Layout->addWidget(ButtonPanel);

  DruckenButton = CreateButton(QStringLiteral("DruckenButton"), QStringLiteral("Drucken"), 152, ButtonPanel);
  AbbruchButton = CreateButton(QStringLiteral("AbbruchButton"), QStringLiteral("Abbruch"), 432, ButtonPanel);

  resize(DESIGN_WIDTH, DESIGN_HEIGHT);
  move(DESIGN_LEFT, DESIGN_TOP);
}

void TWallPaperConfigForm::ConnectHandlers() {
  connect(DruckenButton, &QPushButton::clicked, this, [this] { DruckenButtonClick(); });
  connect(AbbruchButton, &QPushButton::clicked, this, [this] { AbbruchButtonClick(); });
}

void TWallPaperConfigForm::SetVorschau(std::function<void()> ZeigeVorschau) {
  zeigeVorschau_ = std::move(ZeigeVorschau);
}

void TWallPaperConfigForm::DruckenButtonClick() {
  hide();
  if (zeigeVorschau_) zeigeVorschau_();
}

void TWallPaperConfigForm::AbbruchButtonClick() { hide(); }
