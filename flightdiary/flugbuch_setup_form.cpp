/*
 * A non-modal setup dialog for printing the flight diary, built from widgets at fixed pixel
 * positions and tied to the shared record FlugbuchData. WriteAllEdit copies the record into the
 * widgets and ReadAllEdit copies the widgets back. The record is set up on construction
 * (FormCreate) and released on destruction (FormDestroy). Each non-spontaneous show reloads the
 * stored settings and fills the widgets. "Überprüfen" and "nächster Stapel" read the widgets, run
 * the range check into the log list and show the corrected record. "Drucken" does the same check,
 * stores the settings, hides the dialog and calls the preview callback given to SetVorschau.
 */
#include "flightdiary/flugbuch_setup_form.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <algorithm>
#include <cstdint>

#include "core/l_calend.h"
#include "core/l_str.h"
#include "flightdiary/flugbuch_store.h"
#include "platform/qt/dialog_font.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/widget_place.h"
#include "settings/l_regist.h"

TFlugbuchSetupForm* FlugbuchSetupForm = nullptr;

namespace {

// Screen position of the dialog, in pixels.
constexpr int FORM_LEFT = 67;
constexpr int FORM_TOP = 48;
// The fixed client size: the button panel takes the bottom 41 pixels and the setup panel the 289
// above it.
constexpr int CLIENT_WIDTH = 472;
constexpr int CLIENT_HEIGHT = 330;
constexpr int BUTTON_PANEL_HEIGHT = 41;
// Smallest row height of the log list; AddLogLine uses the font's line height when that is larger.
constexpr int LOG_ITEM_HEIGHT = 13;

// Given no size here; the constructor calls adjustSize on each label once the dialog font has been
// set on it.
QLabel* PlaceLabel(QWidget* Parent, const char* Name, const char* Text, int Left, int Top) {
  auto* Label = new QLabel(QString::fromUtf8(Text), Parent);
  Label->setObjectName(QString::fromUtf8(Name));
  Label->move(Left, Top);  // sized to its text once it has the dialog's font
  return Label;
}

// Every radio button is 17 pixels high; only its width varies.
QRadioButton* PlaceRadio(QWidget* Parent, const char* Name, const char* Text, int Left, int Top, int Width) {
  return Place(new QRadioButton(QString::fromUtf8(Text), Parent), Name, Left, Top, Width, 17);
}

// All date and margin edits share one size, 57 by 21 pixels.
QLineEdit* PlaceEdit(QWidget* Parent, const char* Name, int Left, int Top) {
  return Place(new QLineEdit(Parent), Name, Left, Top, 57, 21);
}

// All buttons are 25 pixels high.
QPushButton* PlaceButton(QWidget* Parent, const char* Name, const char* Text, int Left, int Top, int Width) {
  auto* Button = Place(new QPushButton(QString::fromUtf8(Text), Parent), Name, Left, Top, Width, 25);
  // Return in an edit field must not press a button: a stray Return would print.
  Button->setAutoDefault(false);
  return Button;
}

// Up to ten decimals without trailing zeros, "." as decimal point; more than twelve characters
// show as twelve "#".
QString RandText(double Rand) { return ToQString(L_STR_RealToStr(Rand, 1, 12, 0, 10)); }

int32_t EditInteger(const QLineEdit* Edit) { return L_STR_CnvStrToInteger(FromQString(Edit->text())); }

}  // namespace

// The order matters: the dialog font is set first, then the controls are built, then the font is
// pushed to each child and the labels are sized to it. Only then are the handlers connected, and
// FormCreate prepares the record last.
TFlugbuchSetupForm::TFlugbuchSetupForm(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("FlugbuchSetupForm"));
  setWindowTitle(QStringLiteral("Flugbuch drucken"));
  setModal(false);
  const QFont Font = DialogFont();
  setFont(Font);
  setFixedSize(CLIENT_WIDTH, CLIENT_HEIGHT);
  move(FORM_LEFT, FORM_TOP);
  CreateControls();
  // A style sheet stops fonts from reaching the children on their own; labels take the width
  // of their text in that font.
  for (QWidget* Child : findChildren<QWidget*>()) Child->setFont(Font);
  for (QLabel* Label : findChildren<QLabel*>()) Label->adjustSize();
  ConnectHandlers();
  FormCreate();
}

// Releases the record that FormCreate prepared with InitFlugbuch.
TFlugbuchSetupForm::~TFlugbuchSetupForm() { FormDestroy(); }

void TFlugbuchSetupForm::CreateControls() {
  // Lowered outside, raised inside.
  SetupPanel = Place(new QFrame(this), "SetupPanel", 0, 0, CLIENT_WIDTH, CLIENT_HEIGHT - BUTTON_PANEL_HEIGHT);
  SetupPanel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  SetupPanel->setLineWidth(1);
  // The groups are children of SetupPanel, so it has to exist before them; their coordinates are
  // relative to it.
  CreateChoiceGroups();
  CreateMarginGroup();
  CreateRangeGroup();
  CreateButtons();
}

void TFlugbuchSetupForm::CreateChoiceGroups() {
  // Each group box is a group of radio buttons that exclude each other.
  FluggelaendeGroupBox = Place(new QGroupBox(QStringLiteral("Fluggelände"), SetupPanel), "FluggelaendeGroupBox", 8, 8,
                               97, 57);
  // Positions inside a group box are relative to that box.
  PinzbergRadioButton = PlaceRadio(FluggelaendeGroupBox, "PinzbergRadioButton", "Pinzberg", 8, 16, 81);
  MarloffsteinRadioButton = PlaceRadio(FluggelaendeGroupBox, "MarloffsteinRadioButton", "Marloffstein", 8, 32, 81);
  // These defaults only hold until FormShow calls WriteAllEdit, which sets each group from the
  // record.
  MarloffsteinRadioButton->setChecked(true);

  DruckRichtungGroupBox = Place(new QGroupBox(QStringLiteral("Druckrichtung"), SetupPanel), "DruckRichtungGroupBox",
                                112, 8, 121, 57);
  VorwaertsRadioButton = PlaceRadio(DruckRichtungGroupBox, "VorwaertsRadioButton", "vorwaerts", 8, 16, 89);
  RueckwaertsRadioButton = PlaceRadio(DruckRichtungGroupBox, "RueckwaertsRadioButton", "rueckwaerts", 8, 32, 89);
  VorwaertsRadioButton->setChecked(true);

  StyleGroupBox = Place(new QGroupBox(QStringLiteral("Graustufen"), SetupPanel), "StyleGroupBox", 8, 64, 121, 73);
  DezentRadioButton = PlaceRadio(StyleGroupBox, "DezentRadioButton", "normaler Kontrast", 8, 16, 108);
  KraeftigRadioButton = PlaceRadio(StyleGroupBox, "KraeftigRadioButton", "erhöhter Kontrast", 8, 32, 108);
  DezentRadioButton->setChecked(true);

  FilterGroupBox =
      Place(new QGroupBox(QStringLiteral("Seiten drucken"), SetupPanel), "FilterGroupBox", 136, 64, 97, 73);
  AlleDruckenRadioButton = PlaceRadio(FilterGroupBox, "AlleDruckenRadioButton", "alle Seiten", 8, 16, 84);
  VorneDruckenRadioButton = PlaceRadio(FilterGroupBox, "VorneDruckenRadioButton", "Vorderseiten", 8, 32, 84);
  HintenDruckenRadioButton = PlaceRadio(FilterGroupBox, "HintenDruckenRadioButton", "Rückseiten", 8, 48, 84);
  AlleDruckenRadioButton->setChecked(true);

  TypGroupBox = Place(new QGroupBox(QStringLiteral("Typ"), SetupPanel), "TypGroupBox", 8, 136, 81, 73);
  DatumRadioButton = PlaceRadio(TypGroupBox, "DatumRadioButton", "Datum", 8, 16, 57);
  BalttNummerRadioButton = PlaceRadio(TypGroupBox, "BalttNummerRadioButton", "Blattnr.", 8, 32, 57);
  DatumRadioButton->setChecked(true);

  // ReadAllEdit maps "Vorlage ausfüllen" to DatenDrucken and "Vorlage erstellen" to
  // TabelleDrucken. "komplett drucken" sets neither flag, and DrawPrintImage treats that as both.
  GroupBox1 = Place(new QGroupBox(QStringLiteral("Umfang"), SetupPanel), "GroupBox1", 96, 136, 137, 73);
  KomplettRadioButton = PlaceRadio(GroupBox1, "KomplettRadioButton", "komplett drucken", 8, 16, 105);
  AusfuellenRadioButton = PlaceRadio(GroupBox1, "AusfuellenRadioButton", "Vorlage ausfüllen", 8, 32, 105);
  VorlageRadioButton = PlaceRadio(GroupBox1, "VorlageRadioButton", "Vorlage erstellen", 8, 48, 105);
  KomplettRadioButton->setChecked(true);
}

void TFlugbuchSetupForm::CreateMarginGroup() {
  DruckrandGroupBox =
      Place(new QGroupBox(QStringLiteral("Druckrand"), SetupPanel), "DruckrandGroupBox", 8, 208, 225, 73);
  // The edits stand a little further right than in the range group: "Oberer Rand:" is wider.
  RandLinksLabel = PlaceLabel(DruckrandGroupBox, "RandLinksLabel", "Linker Rand:", 8, 24);
  LinkerRandEdit = PlaceEdit(DruckrandGroupBox, "LinkerRandEdit", 78, 24);
  LinksCmLabel = PlaceLabel(DruckrandGroupBox, "LinksCmLabel", "cm", 139, 24);
  RandObenLabel = PlaceLabel(DruckrandGroupBox, "RandObenLabel", "Oberer Rand:", 8, 48);
  ObererRandEdit = PlaceEdit(DruckrandGroupBox, "ObererRandEdit", 78, 48);
  ObenCmLabel = PlaceLabel(DruckrandGroupBox, "ObenCmLabel", "cm", 139, 48);
  // "für doppelseitigen Druck verschieben": the check box and three labels below it.
  DoppelseitigCheckBox =
      Place(new QCheckBox(QStringLiteral("für"), DruckrandGroupBox), "DoppelseitigCheckBox", 160, 8, 37, 17);
  DoppelseitigLabel = PlaceLabel(DruckrandGroupBox, "DoppelseitigLabel", "doppelseit-", 160, 24);
  Doppel2Label = PlaceLabel(DruckrandGroupBox, "Doppel2Label", "igen Druck", 160, 40);
  Doppel3Label = PlaceLabel(DruckrandGroupBox, "Doppel3Label", "verschieben", 160, 56);
}

void TFlugbuchSetupForm::CreateRangeGroup() {
  // Spans the whole setup panel height, from y 8 down to 281, next to the left-hand groups.
  Zeitbereich = Place(new QGroupBox(QStringLiteral("Zeitbereich"), SetupPanel), "Zeitbereich", 240, 8, 225, 273);
  TagVonLabel = PlaceLabel(Zeitbereich, "TagVonLabel", "Tag von:", 8, 16);
  TagVonEdit = PlaceEdit(Zeitbereich, "TagVonEdit", 72, 16);
  TagBisLabel = PlaceLabel(Zeitbereich, "TagBisLabel", "bis:", 136, 16);
  TagBisEdit = PlaceEdit(Zeitbereich, "TagBisEdit", 160, 16);
  MonatVonLabel = PlaceLabel(Zeitbereich, "MonatVonLabel", "Monat von:", 8, 40);
  MonatVonEdit = PlaceEdit(Zeitbereich, "MonatVonEdit", 72, 40);
  MonatBisLabel = PlaceLabel(Zeitbereich, "MonatBisLabel", "bis:", 136, 40);
  MonatBisEdit = PlaceEdit(Zeitbereich, "MonatBisEdit", 160, 40);
  JahrLabel = PlaceLabel(Zeitbereich, "JahrLabel", "Jahr von:", 8, 64);
  JahrVonEdit = PlaceEdit(Zeitbereich, "JahrVonEdit", 72, 64);
  JahrBisLabel = PlaceLabel(Zeitbereich, "JahrBisLabel", "bis:", 136, 64);
  JahrBisEdit = PlaceEdit(Zeitbereich, "JahrBisEdit", 160, 64);
  // "verdopple die Wochenenden": the check box and the label below it.
  WochenendeDoppelCheckBox = Place(new QCheckBox(QStringLiteral("verdopple die"), Zeitbereich),
                                   "WochenendeDoppelCheckBox", 116, 88, 97, 17);
  WochenendeVerdoppelLabel = PlaceLabel(Zeitbereich, "WochenendeVerdoppelLabel", "Wochenenden", 136, 104);
  // Both buttons run the range check into LogListBox; "nächster Stapel" first moves the range on.
  CheckButton = PlaceButton(Zeitbereich, "CheckButton", "Überprüfen", 2, 90, 103);
  NextButton = PlaceButton(Zeitbereich, "NextButton", "nächster Stapel", 2, 116, 103);
  // Down to the bottom of the group box.
  LogListBox = Place(new QListWidget(Zeitbereich), "LogListBox", 2, 144, 221, 127);
}

void TFlugbuchSetupForm::CreateButtons() {
  // Sits directly below SetupPanel, at y 289.
  ButtonPanel = Place(new QFrame(this), "ButtonPanel", 0, CLIENT_HEIGHT - BUTTON_PANEL_HEIGHT, CLIENT_WIDTH,
                      BUTTON_PANEL_HEIGHT);
  ButtonPanel->setFrameStyle(QFrame::NoFrame);
  DruckButton = PlaceButton(ButtonPanel, "DruckButton", "Drucken", 107, 8, 75);
  AbbruchButton = PlaceButton(ButtonPanel, "AbbruchButton", "Abbruch", 290, 8, 75);
}

void TFlugbuchSetupForm::ConnectHandlers() {
  // The dialog is the context object of each connection, so Qt drops these lambdas together with
  // the dialog.
  connect(CheckButton, &QPushButton::clicked, this, [this] { CheckButtonClick(); });
  connect(NextButton, &QPushButton::clicked, this, [this] { NextButtonClick(); });
  connect(DruckButton, &QPushButton::clicked, this, [this] { DruckButtonClick(); });
  connect(AbbruchButton, &QPushButton::clicked, this, [this] { AbbruchButtonClick(); });
  // Escape and the window's close button only hide the dialog, as "Abbruch" does.
  connect(this, &QDialog::rejected, this, [this] { AbbruchButtonClick(); });
}

void TFlugbuchSetupForm::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  // A window restored from minimised gets a spontaneous show event; only showing the hidden
  // dialog loads the stored values, so the user's unsaved edits survive.
  if (!Event->spontaneous()) FormShow();
}

void TFlugbuchSetupForm::FormCreate() { InitFlugbuch(GetFlugbuchDataPtr()); }

// Stored until replaced; DruckButtonClick calls it only when one has been set.
void TFlugbuchSetupForm::SetVorschau(std::function<void()> ZeigeVorschau) {
  zeigeVorschau_ = std::move(ZeigeVorschau);
}

// The page number goes back to 1. The stored settings are read before SetGelaendeKoordinaten,
// which runs after every change of GelaendeStr, here and in ReadAllEdit. Only then are the widgets
// filled from the record.
void TFlugbuchSetupForm::FormShow() {
  FlugbuchDataPtrTyp FD = GetFlugbuchDataPtr();
  FD->SeiteNr = 1;
  ReadRegistry(FD);
  SetGelaendeKoordinaten(FD);
  WriteAllEdit();
}

void TFlugbuchSetupForm::FormDestroy() { DoneFlugbuch(GetFlugbuchDataPtr()); }

void TFlugbuchSetupForm::ReadRegistry(FlugbuchDataPtrTyp FlugbuchDataPtr) { FlugbuchReadRegistry(FlugbuchDataPtr); }

// On failure this returns false and puts the reason into Why, which DruckButtonClick shows in a
// warning.
bool TFlugbuchSetupForm::WriteRegistry(FlugbuchDataPtrTyp FlugbuchDataPtr, std::u16string* Why) {
  return FlugbuchWriteRegistry(FlugbuchDataPtr, Why);
}

// Writes into FlugbuchData directly; every group is read, whichever radio button the user last
// touched.
void TFlugbuchSetupForm::ReadAllEdit() {
  FlugbuchDataTyp& FD = FlugbuchData;
  FD.GelaendeStr = std::u16string(PinzbergRadioButton->isChecked() ? GELAENDE_PINZBERG : GELAENDE_MARLOFFSTEIN);
  FD.Rueckwaerts = !VorwaertsRadioButton->isChecked();
  // "alle Seiten" leaves both sides true, "Vorderseiten" clears Rueckseite only, and "Rückseiten"
  // clears Vorderseite only.
  FD.Vorderseite = !HintenDruckenRadioButton->isChecked();
  FD.Rueckseite = !VorneDruckenRadioButton->isChecked();
  FD.DunkelDrucken = KraeftigRadioButton->isChecked();
  // Years keep their low 16 bits, days and months their low 8; the range check corrects them.
  FD.DatumVon.Year = uint16_t(EditInteger(JahrVonEdit));
  FD.DatumVon.Day = uint8_t(EditInteger(TagVonEdit));
  FD.DatumVon.Month = uint8_t(EditInteger(MonatVonEdit));
  FD.DatumBis.Year = uint16_t(EditInteger(JahrBisEdit));
  FD.DatumBis.Day = uint8_t(EditInteger(TagBisEdit));
  FD.DatumBis.Month = uint8_t(EditInteger(MonatBisEdit));
  // The margins are stored as parsed. The renderer clamps them to
  // MIN_RAND_VERSATZ..MAX_RAND_VERSATZ and draws a value that is no number as the 0.5 cm initial
  // shift.
  FD.LinkerRand = L_STR_CnvStrToReal(FromQString(LinkerRandEdit->text()));
  FD.ObererRand = L_STR_CnvStrToReal(FromQString(ObererRandEdit->text()));
  FD.DatumDrucken = DatumRadioButton->isChecked();
  FD.Doppelseitig = DoppelseitigCheckBox->isChecked();
  FD.WochenendenDoppelt = WochenendeDoppelCheckBox->isChecked();
  // Both flags true is never produced here, since only one radio button of the group can be
  // checked.
  FD.DatenDrucken = AusfuellenRadioButton->isChecked();
  FD.TabelleDrucken = VorlageRadioButton->isChecked();
  SetGelaendeKoordinaten(&FD);
}

// Besides filling the widgets, this can change the record: a record with neither side selected
// gets both sides.
void TFlugbuchSetupForm::WriteAllEdit() {
  FlugbuchDataTyp& FD = FlugbuchData;
  // Case-insensitive substring match: "pinzberg-Süd" selects Pinzberg, and any other site string
  // selects Marloffstein.
  const bool Pinzberg = L_STR_Upcase(FD.GelaendeStr).find(GELAENDE_PINZBERG) != std::u16string::npos;
  (Pinzberg ? PinzbergRadioButton : MarloffsteinRadioButton)->setChecked(true);
  (FD.Rueckwaerts ? RueckwaertsRadioButton : VorwaertsRadioButton)->setChecked(true);
  (FD.DunkelDrucken ? KraeftigRadioButton : DezentRadioButton)->setChecked(true);

  // No side at all means both.
  if (!FD.Vorderseite && !FD.Rueckseite) FD.Vorderseite = FD.Rueckseite = true;
  if (FD.Vorderseite && FD.Rueckseite) {
    AlleDruckenRadioButton->setChecked(true);
  } else {
    (FD.Vorderseite ? VorneDruckenRadioButton : HintenDruckenRadioButton)->setChecked(true);
  }

  // Years go through L_CALEND_GetYearStr; days and months are written as plain integers.
  JahrVonEdit->setText(ToQString(L_CALEND_GetYearStr(&FD.DatumVon)));
  TagVonEdit->setText(ToQString(L_STR_CnvIntegerToStr(FD.DatumVon.Day)));
  MonatVonEdit->setText(ToQString(L_STR_CnvIntegerToStr(FD.DatumVon.Month)));
  JahrBisEdit->setText(ToQString(L_CALEND_GetYearStr(&FD.DatumBis)));
  TagBisEdit->setText(ToQString(L_STR_CnvIntegerToStr(FD.DatumBis.Day)));
  MonatBisEdit->setText(ToQString(L_STR_CnvIntegerToStr(FD.DatumBis.Month)));

  // The margins are shown through RandText, so a stored 0.35 shows as "0.35" and an over-long
  // value as twelve "#".
  LinkerRandEdit->setText(RandText(FD.LinkerRand));
  ObererRandEdit->setText(RandText(FD.ObererRand));

  (FD.DatumDrucken ? DatumRadioButton : BalttNummerRadioButton)->setChecked(true);
  DoppelseitigCheckBox->setChecked(FD.Doppelseitig);
  WochenendeDoppelCheckBox->setChecked(FD.WochenendenDoppelt);

  // "Vorlage erstellen" wins when both flags are set (the initial record).
  if (FD.TabelleDrucken) {
    VorlageRadioButton->setChecked(true);
  } else if (FD.DatenDrucken) {
    AusfuellenRadioButton->setChecked(true);
  } else {
    KomplettRadioButton->setChecked(true);
  }
}

// The size hint is the text's width plus 4 pixels, so the list knows the width of long log lines.
// Its height is at least LOG_ITEM_HEIGHT.
void TFlugbuchSetupForm::AddLogLine(const std::u16string& Zeile) {
  auto* Item = new QListWidgetItem(ToQString(Zeile), LogListBox);
  Item->setSizeHint(QSize(LogListBox->fontMetrics().horizontalAdvance(Item->text()) + 4,
                          std::max(LOG_ITEM_HEIGHT, LogListBox->fontMetrics().height())));
}

// Read, clear, check, write back: the check may correct the range in the record. WriteAllEdit runs
// last so the edits show the corrected dates, and the callback adds each log line of the check.
void TFlugbuchSetupForm::CheckButtonClick() {
  ReadAllEdit();
  LogListBox->clear();
  PruefeDruckbereich(GetFlugbuchDataPtr(), [this](const std::u16string& Zeile) { AddLogLine(Zeile); });
  WriteAllEdit();
}

// NaechsterDruckbereich moves the range in the record before the check. The check then logs and
// corrects the new range, and the edits show it.
void TFlugbuchSetupForm::NextButtonClick() {
  ReadAllEdit();
  LogListBox->clear();
  FlugbuchDataPtrTyp FD = GetFlugbuchDataPtr();
  NaechsterDruckbereich(FD);
  PruefeDruckbereich(FD, [this](const std::u16string& Zeile) { AddLogLine(Zeile); });
  WriteAllEdit();
}

void TFlugbuchSetupForm::DruckButtonClick() {
  // The range is checked first: what is stored, shown and printed is the corrected range, and
  // the log says what was corrected.
  CheckButtonClick();
  std::u16string Grund;
  // A failed save only warns; the dialog still hides and the preview is still refreshed with the
  // range held in memory.
  if (!WriteRegistry(GetFlugbuchDataPtr(), &Grund)) {
    QMessageBox::warning(this, windowTitle(),
                         QStringLiteral("Die Einstellungen des Flugbuchs konnten nicht gespeichert werden.\n\n%1")
                             .arg(QString::fromStdU16String(Grund)));
  }
  hide();
  // A preview that is already open is shown anew, so that it builds its pages from this range.
  if (zeigeVorschau_) zeigeVorschau_();
}

// Hiding keeps the widgets' unsaved values. The next non-spontaneous show replaces them with the
// stored settings through FormShow.
void TFlugbuchSetupForm::AbbruchButtonClick() { hide(); }
