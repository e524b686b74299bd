/*
 * Sets up the wall calendar dialog, where the year, month pages or blank template, paper,
 * orientation and each day's content are chosen. The constructor builds the controls once, and
 * ConnectHandlers sends every change to ChoicesChanged. ChoicesChanged reads all fields back
 * through ReadAllEdit, enables the fields only month pages use, writes the footer hint and, while
 * the dialog is on screen, redraws the January picture through SeitenBild. WriteAllEdit fills the
 * fields with schreibt_ raised, so their many signals come down to one ChoicesChanged. Each
 * showing that is not spontaneous reloads the stored choices; Drucken stores them, hands them to
 * the shared print data and calls the callback given by SetVorschau.
 */
#include "wallcalendar/wall_paper_config_form.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/l_str.h"
#include "platform/qt/dialog_font.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/widget_place.h"
#include "settings/einstell.h"
#include "wallcalendar/monatsblatt.h"
#include "wallcalendar/wand_store.h"
#include "yearsheet/tages_daten.h"

TWallPaperConfigForm* WallPaperConfigForm = nullptr;

namespace {

constexpr int DESIGN_LEFT = 420;
constexpr int DESIGN_TOP = 190;
constexpr int DESIGN_WIDTH = 740;
constexpr int DESIGN_HEIGHT = 440;
constexpr int BUTTON_PANEL_HEIGHT = 41;
constexpr int BUTTON_WIDTH = 75;
constexpr int BUTTON_HEIGHT = 25;
// The picture of January at the right of the main panel.
constexpr int VORSCHAU_LEFT = 356;
constexpr int VORSCHAU_TOP = 10;
constexpr int VORSCHAU_WIDTH = 372;
// 440 - 41 - 2 * 10 = 379: the main panel's height above the button panel, less a margin of 10
// above and below.
constexpr int VORSCHAU_HEIGHT = DESIGN_HEIGHT - BUTTON_PANEL_HEIGHT - 2 * VORSCHAU_TOP;
// It is drawn this much larger and made smaller smoothly, so that its small print stays legible.
constexpr int VORSCHAU_UEBERABTASTUNG = 3;

QRadioButton* PlaceRadio(QWidget* Parent, const char* Name, const char* Text, int Left, int Top) {
  return Place(new QRadioButton(QString::fromUtf8(Text), Parent), Name, Left, Top, 300, 20);
}

QCheckBox* PlaceCheck(QWidget* Parent, const char* Name, const char* Text, int Top) {
  return Place(new QCheckBox(QString::fromUtf8(Text), Parent), Name, 12, Top, 300, 20);
}

QPushButton* CreateButton(const char* Name, const char* Caption, int Left, QWidget* Parent) {
  // 8 pixels down in the 41-pixel panel, a 25-pixel button leaves 8 below.
  auto* Button = Place(new QPushButton(QString::fromUtf8(Caption), Parent), Name, Left, 8, BUTTON_WIDTH, BUTTON_HEIGHT);
  // Return in the year's field must not press a button: a stray Return would print.
  Button->setAutoDefault(false);
  return Button;
}

// The year the sheet shows, as the dialog offers it.
int32_t BlattJahrDerEinstellungen() { return std::clamp(BlattJahr(EinstellDat.Jahr), WAND_MIN_JAHR, WAND_MAX_JAHR); }

// The page of January (or the blank template) as a picture of at most Breite x Hoehe pixels, in
// the page's shape, with a thin frame.
QPixmap SeitenBild(const WandkalenderWahlTyp& Wahl, int Breite, int Hoehe) {
  const bool Monate = Wahl.Layout == LAYOUT_MONATSBLAETTER;
  const bool Liegend = Monate && Wahl.Querformat;
  // Both A sizes have sides in the ratio √2, so one ratio serves A4 and A3. The blank template is
  // shown upright whatever the orientation fields hold.
  const double Verhaeltnis = Liegend ? std::sqrt(2.0) : 1.0 / std::sqrt(2.0);
  int h = Hoehe;
  int w = static_cast<int>(h * Verhaeltnis);
  // Fit to the height first, then to the width if that is too wide. For 372 x 379 upright: w = 379
  // / 1.414 = 268, which fits. Landscape: w = 536 > 372, so w = 372 and h = 372 / 1.414 = 263.
  if (w > Breite) {
    w = Breite;
    h = static_cast<int>(w / Verhaeltnis);
  }
  const int Faktor = VORSCHAU_UEBERABTASTUNG;
  // Three times the final size, e.g. 804 x 1137 for a picture of 268 x 379.
  QImage Gross(w * Faktor, h * Faktor, QImage::Format_RGB32);
  Gross.fill(Qt::white);
  {
    // The painter lives in its own block so that painting has ended before Gross is scaled below.
    QPainter Painter(&Gross);
    QtCanvas Flaeche(&Painter);
    if (Monate) {
      // Always January, with the program's current settings for place, holidays and sun times.
      DrawMonatsblatt(&Flaeche, Gross.width(), Gross.height(), Wahl.Jahr, JAN, Wahl, EinstellDat);
    } else {
      // A zero-initialised record, so the template is drawn without any data of its own. Only the
      // height is passed.
      JahrweiserDataTyp Vorlage{};
      DrawJahrweiserPrintImage(&Flaeche, Gross.height(), &Vorlage);
    }
  }
  // Gross is exactly Faktor times w by h, so ignoring the aspect ratio keeps the shape.
  QImage Bild = Gross.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QPainter Rahmen(&Bild);
  Rahmen.setPen(QColor(150, 150, 150));
  // w - 1 and h - 1 keep the frame's right and bottom lines inside the picture.
  Rahmen.drawRect(0, 0, w - 1, h - 1);
  Rahmen.end();
  return QPixmap::fromImage(Bild);
}

}  // namespace

TWallPaperConfigForm::TWallPaperConfigForm(QWidget* Parent) : QDialog(Parent) {
  // WriteAllEdit, called at the end of CreateControls, runs before any handler is connected. Its
  // own ChoicesChanged draws no picture while the dialog is hidden.
  CreateControls();
  ConnectHandlers();
}

void TWallPaperConfigForm::CreateControls() {
  setObjectName(QStringLiteral("WallPaperConfigForm"));
  setWindowTitle(QStringLiteral("Wandjahrweiser konfigurieren"));
  // Modeless: the rest of the program stays usable while it is open.
  setModal(false);
  const QFont Font = DialogFont();
  setFont(Font);
  auto* Layout = new QVBoxLayout(this);
  Layout->setContentsMargins(0, 0, 0, 0);
  Layout->setSpacing(0);

  // Lowered outside, raised inside, as the other dialogs' panels.
  MainPanel = new QFrame(this);
  MainPanel->setObjectName(QStringLiteral("MainPanel"));
  MainPanel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  // Stretch 1 gives the main panel all the height the fixed 41-pixel button panel leaves.
  Layout->addWidget(MainPanel, 1);
  ButtonPanel = new QFrame(this);
  ButtonPanel->setObjectName(QStringLiteral("ButtonPanel"));
  ButtonPanel->setFrameStyle(QFrame::NoFrame);
  ButtonPanel->setFixedHeight(BUTTON_PANEL_HEIGHT);
  Layout->addWidget(ButtonPanel);

  CreateChoices();
  DruckenButton = CreateButton("DruckenButton", "Drucken", 152, ButtonPanel);
  AbbruchButton = CreateButton("AbbruchButton", "Abbruch", 432, ButtonPanel);

  // A style sheet stops fonts from reaching the children on their own.
  for (QWidget* Child : findChildren<QWidget*>()) Child->setFont(Font);
  resize(DESIGN_WIDTH, DESIGN_HEIGHT);
  move(DESIGN_LEFT, DESIGN_TOP);
  // The fields start from the defaults for the sheet's year, not from the stored choices; FormShow
  // loads those on showing.
  WriteAllEdit(WandkalenderVorgabe(BlattJahrDerEinstellungen()));
}

void TWallPaperConfigForm::CreateChoices() {
  JahrGroupBox =
      Place(new QGroupBox(QStringLiteral("Jahr und Gestaltung"), MainPanel), "JahrGroupBox", 12, 10, 330, 106);
  JahrLabel = Place(new QLabel(QStringLiteral("Jahr:"), JahrGroupBox), "JahrLabel", 12, 26, 44, 22);
  JahrSpinBox = Place(new QSpinBox(JahrGroupBox), "JahrSpinBox", 60, 24, 90, 24);
  // The same bounds as the clamps in WriteAllEdit and BlattJahrDerEinstellungen, so a value put in
  // is never changed by the box.
  JahrSpinBox->setRange(WAND_MIN_JAHR, WAND_MAX_JAHR);
  JahrSpinBox->setAccelerated(true);
  JahrLabel->setBuddy(JahrSpinBox);
  // Each group box is a group of radio buttons that exclude each other.
  MonatsblaetterRadioButton = PlaceRadio(JahrGroupBox, "MonatsblaetterRadioButton", "Monatsblätter", 12, 56);
  VorlageRadioButton = PlaceRadio(JahrGroupBox, "VorlageRadioButton", "leere Vorlage", 12, 78);

  PapierGroupBox = Place(new QGroupBox(QStringLiteral("Papier"), MainPanel), "PapierGroupBox", 12, 124, 160, 76);
  A4RadioButton = PlaceRadio(PapierGroupBox, "A4RadioButton", "A4", 12, 24);
  A3RadioButton = PlaceRadio(PapierGroupBox, "A3RadioButton", "A3", 12, 46);
  // Narrowed from 300 so the buttons fit within the 160-pixel group boxes.
  A4RadioButton->resize(140, 20);
  A3RadioButton->resize(140, 20);

  AusrichtungGroupBox =
      Place(new QGroupBox(QStringLiteral("Ausrichtung"), MainPanel), "AusrichtungGroupBox", 182, 124, 160, 76);
  HochkantRadioButton = PlaceRadio(AusrichtungGroupBox, "HochkantRadioButton", "hochkant", 12, 24);
  QuerRadioButton = PlaceRadio(AusrichtungGroupBox, "QuerRadioButton", "quer", 12, 46);
  HochkantRadioButton->resize(140, 20);
  QuerRadioButton->resize(140, 20);

  InhaltGroupBox = Place(new QGroupBox(QStringLiteral("In jedem Tag"), MainPanel), "InhaltGroupBox", 12, 208, 330, 98);
  SonnenzeitenCheckBox = PlaceCheck(InhaltGroupBox, "SonnenzeitenCheckBox", "Sonnenauf- und -untergang", 24);
  MondphasenCheckBox = PlaceCheck(InhaltGroupBox, "MondphasenCheckBox", "Mondphasen", 46);
  KalenderwochenCheckBox = PlaceCheck(InhaltGroupBox, "KalenderwochenCheckBox", "Kalenderwochen", 68);

  HinweisLabel = Place(new QLabel(MainPanel), "HinweisLabel", 14, 314, 328, 72);
  HinweisLabel->setWordWrap(true);
  HinweisLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  VorschauLabel =
      Place(new QLabel(MainPanel), "VorschauLabel", VORSCHAU_LEFT, VORSCHAU_TOP, VORSCHAU_WIDTH, VORSCHAU_HEIGHT);
  VorschauLabel->setAlignment(Qt::AlignCenter);
}

void TWallPaperConfigForm::ConnectHandlers() {
  connect(DruckenButton, &QPushButton::clicked, this, [this] { DruckenButtonClick(); });
  connect(AbbruchButton, &QPushButton::clicked, this, [this] { AbbruchButtonClick(); });
  // Fires on every step of the box, so each year passed redraws the picture.
  connect(JahrSpinBox, &QSpinBox::valueChanged, this, [this] { ChoicesChanged(); });
  for (QRadioButton* Knopf : {MonatsblaetterRadioButton, VorlageRadioButton, A4RadioButton, A3RadioButton,
                              HochkantRadioButton, QuerRadioButton}) {
    connect(Knopf, &QRadioButton::toggled, this, [this](bool An) {
      // Switching a group toggles two buttons, one off and one on; reacting only to the one
      // switched on draws once per change.
      if (An) ChoicesChanged();
    });
  }
  for (QCheckBox* Feld : {SonnenzeitenCheckBox, MondphasenCheckBox, KalenderwochenCheckBox}) {
    connect(Feld, &QCheckBox::toggled, this, [this] { ChoicesChanged(); });
  }
}

void TWallPaperConfigForm::SetVorschau(std::function<void()> ZeigeVorschau) {
  // May be empty; DruckenButtonClick then only hides the dialog.
  zeigeVorschau_ = std::move(ZeigeVorschau);
}

WandkalenderWahlTyp TWallPaperConfigForm::ReadAllEdit() const {
  WandkalenderWahlTyp Wahl{};
  // Anything but the template checked counts as month pages, so a group with no button checked
  // still reads as a valid choice.
  Wahl.Layout = VorlageRadioButton->isChecked() ? LAYOUT_LEERE_VORLAGE : LAYOUT_MONATSBLAETTER;
  Wahl.Jahr = JahrSpinBox->value();
  Wahl.Papier = A3RadioButton->isChecked() ? PAPIER_A3 : PAPIER_A4;
  Wahl.Querformat = QuerRadioButton->isChecked();
  Wahl.Sonnenzeiten = SonnenzeitenCheckBox->isChecked();
  Wahl.Mondphasen = MondphasenCheckBox->isChecked();
  Wahl.Wochennummern = KalenderwochenCheckBox->isChecked();
  return Wahl;
}

void TWallPaperConfigForm::WriteAllEdit(const WandkalenderWahlTyp& Wahl) {
  // While set, the signals from the setValue and setChecked calls below are ignored by
  // ChoicesChanged. They are followed by a single call once every field holds its new value, so no
  // half-written choice is drawn.
  schreibt_ = true;
  // A stored year outside the range is brought to its nearest bound.
  JahrSpinBox->setValue(std::clamp(Wahl.Jahr, WAND_MIN_JAHR, WAND_MAX_JAHR));
  (Wahl.Layout == LAYOUT_LEERE_VORLAGE ? VorlageRadioButton : MonatsblaetterRadioButton)->setChecked(true);
  (Wahl.Papier == PAPIER_A3 ? A3RadioButton : A4RadioButton)->setChecked(true);
  (Wahl.Querformat ? QuerRadioButton : HochkantRadioButton)->setChecked(true);
  SonnenzeitenCheckBox->setChecked(Wahl.Sonnenzeiten);
  MondphasenCheckBox->setChecked(Wahl.Mondphasen);
  KalenderwochenCheckBox->setChecked(Wahl.Wochennummern);
  schreibt_ = false;
  ChoicesChanged();
}

void TWallPaperConfigForm::ChoicesChanged() {
  // Calls fired while WriteAllEdit fills the fields come back here and stop.
  if (schreibt_) return;
  const WandkalenderWahlTyp Wahl = ReadAllEdit();
  // The blank template has no year, paper or content to choose: it is printed on A4 landscape.
  const bool Monate = Wahl.Layout == LAYOUT_MONATSBLAETTER;
  // Disabled, not hidden, so their values are kept for a return to month pages.
  for (QWidget* Feld :
       {static_cast<QWidget*>(JahrSpinBox), static_cast<QWidget*>(JahrLabel), static_cast<QWidget*>(PapierGroupBox),
        static_cast<QWidget*>(AusrichtungGroupBox), static_cast<QWidget*>(InhaltGroupBox)}) {
    Feld->setEnabled(Monate);
  }
  const std::u16string Text =
      Monate ? u"Ort, Feiertage und Sonnenzeiten wie in den Einstellungen:\n" + FussText(EinstellDat, Wahl)
             : std::u16string(u"Elf leere Seiten mit Rand und Kopfzeile, auf A4 quer gedruckt.");
  HinweisLabel->setText(QString::fromStdU16String(Text));
  // Drawn only for a dialog on the screen: it is made at start-up, hidden, and each showing
  // draws it anew.
  if (isVisible()) VorschauLabel->setPixmap(SeitenBild(Wahl, VorschauLabel->width(), VorschauLabel->height()));
}

void TWallPaperConfigForm::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  // Spontaneous shows come from the window system, for instance when a minimised window is
  // restored. They do not reload, so edits made so far stay.
  if (!Event->spontaneous()) FormShow();
}

void TWallPaperConfigForm::FormShow() {
  // Defaults first, so a field absent from the stored choices keeps its default.
  WandkalenderWahlTyp Wahl = WandkalenderVorgabe(BlattJahrDerEinstellungen());
  WandReadRegistry(&Wahl);
  WriteAllEdit(Wahl);
}

void TWallPaperConfigForm::DruckenButtonClick() {
  const WandkalenderWahlTyp Wahl = ReadAllEdit();
  const JahrweiserDataPtrTyp Daten = GetJahrweiserDataPtr();
  // The choices go to the shared print data before the stored copy is written, so printing uses
  // them even if storing fails.
  Daten->Wahl = Wahl;
  // The preview opens at the first page (January).
  Daten->SeiteNr = 1;
  std::u16string Grund;
  // A failure to store is only reported; the dialog still closes and the preview still opens.
  if (!WandWriteRegistry(Wahl, &Grund)) {
    QMessageBox::warning(this, windowTitle(),
                         QStringLiteral("Die Einstellungen des Wandjahrweisers konnten nicht gespeichert werden.\n\n%1")
                             .arg(QString::fromStdU16String(Grund)));
  }
  // Hidden before the preview is called, so it is no longer on screen when the preview opens.
  hide();
  // A preview that is already open is shown anew, so that it builds its pages from these choices.
  if (zeigeVorschau_) zeigeVorschau_();
}

// Nothing is stored; the next showing reloads the stored choices and drops what was edited.
void TWallPaperConfigForm::AbbruchButtonClick() { hide(); }
