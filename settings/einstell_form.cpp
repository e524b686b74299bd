#include "settings/einstell_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <cmath>
#include <limits>

#include "core/l_str.h"
#include "settings/einstell.h"

TEinstellForm* EinstellForm = nullptr;

namespace {

QString ToQString(std::u16string_view Text) {
  return QString::fromUtf16(Text.data(), qsizetype(Text.size()));
}

std::u16string FromQString(const QString& Text) { return Text.toStdU16String(); }

// Coordinates in degrees as the dialog shows them: 5 to 20 characters, 2 to 10 decimals.
QString CoordText(double Grad) { return ToQString(L_STR_RealToStr(Grad, 5, 20, 2, 10)); }

// Degrees typed into an edit field to 1/100000 degree, truncated; a number beyond the 32-bit
// range saturates instead of overflowing.
int32_t CoordFromText(const QString& Text) {
  const double Value = std::trunc(L_STR_CnvStrToReal(FromQString(Text)) * 100000.0);
  if (std::isnan(Value)) return 0;
  if (Value >= double(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (Value <= double(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return int32_t(Value);
}

// A radio button set or cleared without touching its siblings when cleared.
void SetRadio(QRadioButton* Button, bool Checked) {
  if (Checked) {
    Button->setChecked(true);
    return;
  }
  const bool Exclusive = Button->autoExclusive();
  Button->setAutoExclusive(false);
  Button->setChecked(false);
  Button->setAutoExclusive(Exclusive);
}

// The box shows Text with no entry selected.
void SetComboText(QComboBox* Box, const QString& Text) {
  Box->setCurrentIndex(-1);
  Box->setEditText(Text);
}

// Typing into a box leaves it without a selected entry, whatever the text says.
void DetachTypedText(QComboBox* Box) {
  QLineEdit* Edit = Box->lineEdit();
  const QString Text = Edit->text();
  const int Cursor = Edit->cursorPosition();
  const bool Blocked = Box->blockSignals(true);
  Box->setCurrentIndex(-1);
  Edit->setText(Text);
  Edit->setCursorPosition(Cursor);
  Box->blockSignals(Blocked);
}

template <typename W>
W* Place(W* Widget, int Left, int Top, int Width, int Height) {
  Widget->setGeometry(Left, Top, Width, Height);
  return Widget;
}

QLabel* PlaceLabel(QWidget* Parent, const QString& Text, int Left, int Top) {
  auto* Label = new QLabel(Text, Parent);
  Label->move(Left, Top);
  Label->adjustSize();
  return Label;
}

QComboBox* MakeComboBox(QWidget* Parent) {
  auto* Box = new QComboBox(Parent);
  Box->setEditable(true);
  // The box would select the entry that matches its text whenever its edit loses the focus or
  // gets Return; only what the user picks or types counts, so leaving the box changes nothing.
  QObject::disconnect(Box->lineEdit(), &QLineEdit::editingFinished, Box, nullptr);
  QObject::disconnect(Box->lineEdit(), &QLineEdit::returnPressed, Box, nullptr);
  Box->setInsertPolicy(QComboBox::NoInsert);
  Box->setCompleter(nullptr);
  Box->setMaxVisibleItems(24);
  return Box;
}

}  // namespace

TEinstellForm::TEinstellForm(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("EinstellForm"));
  setWindowTitle(QStringLiteral("Einstellungen"));
  setModal(false);
  QFont Font;
  Font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma"),
                    QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  Font.setPointSize(8);
  setFont(Font);
  setFixedSize(500, 273);
  CreateControls();
  // A style sheet stops fonts from reaching the children on their own.
  for (QWidget* Child : findChildren<QWidget*>()) Child->setFont(Font);
  ConnectHandlers();
}

void TEinstellForm::CreateControls() {
  EinstellPanel = Place(new QFrame(this), 0, 0, 500, 273);
  EinstellPanel->setObjectName(QStringLiteral("EinstellPanel"));
  EinstellPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  EinstellPanel->setLineWidth(2);

  JahrweiserTypGroupBox = Place(new QGroupBox(QStringLiteral("Jahrweisertyp"), EinstellPanel), 8, 8, 209, 113);
  JahrLabel = PlaceLabel(JahrweiserTypGroupBox, QStringLiteral("Jahr:"), 8, 18);
  JahrEdit = Place(new QLineEdit(JahrweiserTypGroupBox), 40, 16, 161, 21);
  KeineZeitenRadioButton =
      Place(new QRadioButton(QStringLiteral("Keine Uhrzeitangaben"), JahrweiserTypGroupBox), 8, 40, 193, 17);
  SonnenAufUnterZeitenRadioButton = Place(
      new QRadioButton(QStringLiteral("Sonnenauf- und -untergangszeiten"), JahrweiserTypGroupBox), 8, 56, 193, 17);
  FeiertageCheckBox = Place(new QCheckBox(QStringLiteral("Sondertage benennen"), JahrweiserTypGroupBox), 8, 72, 193, 17);
  DuesenZeitenRadioButton =
      Place(new QRadioButton(QStringLiteral("Zeiten für Düsenflug"), JahrweiserTypGroupBox), 8, 88, 193, 17);
  DuesenZeitenRadioButton->setVisible(false);

  DarstellungGroupBox = Place(new QGroupBox(QStringLiteral("Darstellung"), EinstellPanel), 9, 146, 209, 81);
  MarkFeierCheckBox = Place(new QCheckBox(QStringLiteral("Feiertage hervorheben"), DarstellungGroupBox), 8, 16, 193, 17);
  MarkSamsCheckBox = Place(new QCheckBox(QStringLiteral("Samstage hervorheben"), DarstellungGroupBox), 8, 32, 193, 17);
  MarkSonnCheckBox = Place(new QCheckBox(QStringLiteral("Sonntage hervorheben"), DarstellungGroupBox), 8, 48, 193, 17);

  SonnenGroupBox =
      Place(new QGroupBox(QStringLiteral("Sonnenauf- und -untergang"), EinstellPanel), 224, 8, 281, 164);
  StandOrtComboBox = Place(MakeComboBox(SonnenGroupBox), 8, 16, 265, 21);
  for (const StandOrtTyp& Ort : StandOrtListe) StandOrtComboBox->addItem(ToQString(Ort.Name));
  BreiteLabel = PlaceLabel(SonnenGroupBox, QStringLiteral("Breite:"), 8, 44);
  BreiteEdit = Place(new QLineEdit(SonnenGroupBox), 48, 40, 81, 21);
  LaengeLabel = PlaceLabel(SonnenGroupBox, QStringLiteral("Länge:"), 152, 44);
  LaengeEdit = Place(new QLineEdit(SonnenGroupBox), 192, 40, 81, 21);
  BuergerlichRadioButton =
      Place(new QRadioButton(ToQString(ModusListe[MODE_BUERGERLICH]), SonnenGroupBox), 8, 64, 89, 17);
  AstronomischRadioButton =
      Place(new QRadioButton(ToQString(ModusListe[MODE_ASTRONOMISCH]), SonnenGroupBox), 184, 64, 89, 17);
  AmtlichRadioButton = Place(new QRadioButton(ToQString(ModusListe[MODE_AMTLICH]), SonnenGroupBox), 8, 80, 129, 17);
  NautischRadioButton = Place(new QRadioButton(ToQString(ModusListe[MODE_NAUTISCH]), SonnenGroupBox), 184, 80, 89, 17);
  BuergDaemmRadioButton =
      Place(new QRadioButton(ToQString(ModusListe[MODE_BUERGDAEMM]), SonnenGroupBox), 8, 96, 220, 17);
  ZeitzoneLabel = PlaceLabel(SonnenGroupBox, QStringLiteral("Zeitzone:"), 8, 116);
  ZeitZoneComboBox = Place(MakeComboBox(SonnenGroupBox), 8, 132, 265, 21);
  for (std::u16string_view Zone : ZeitZonenListe) ZeitZoneComboBox->addItem(ToQString(Zone));

  RegionGroupBox = Place(new QGroupBox(QStringLiteral("Feiertagsregion"), EinstellPanel), 224, 178, 281, 49);
  RegionComboBox = Place(MakeComboBox(RegionGroupBox), 8, 16, 265, 21);
  for (const RegionEintragTyp& Region : RegionListe) RegionComboBox->addItem(ToQString(Region.Eintrag));

  // Bottom-aligned inside the panel's two bevels.
  EinstellButtonPanel = Place(new QFrame(EinstellPanel), 2, 273 - 2 - 42, 500 - 4, 42);
  EinstellButtonPanel->setObjectName(QStringLiteral("EinstellButtonPanel"));
  EinstellButtonPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  OkBitBtn = Place(new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"),
                                   EinstellButtonPanel),
                   8, 8, 89, 25);
  OkBitBtn->setDefault(true);
  AbbruchBitBtn = Place(new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                                        QStringLiteral("Abbrechen"), EinstellButtonPanel),
                        112, 8, 89, 25);
}

void TEinstellForm::ConnectHandlers() {
  // Only what the user does raises the change event; filling the controls does not.
  connect(StandOrtComboBox, &QComboBox::activated, this, [this] { StandOrtComboBoxChange(); });
  connect(StandOrtComboBox->lineEdit(), &QLineEdit::textEdited, this, [this] {
    DetachTypedText(StandOrtComboBox);
    StandOrtComboBoxChange();
  });
  connect(RegionComboBox->lineEdit(), &QLineEdit::textEdited, this, [this] { DetachTypedText(RegionComboBox); });
  connect(ZeitZoneComboBox->lineEdit(), &QLineEdit::textEdited, this, [this] { DetachTypedText(ZeitZoneComboBox); });

  connect(BuergerlichRadioButton, &QRadioButton::clicked, this, [this] { BuergerlichRadioButtonClick(); });
  connect(AstronomischRadioButton, &QRadioButton::clicked, this, [this] { AstronomischRadioButtonClick(); });
  connect(AmtlichRadioButton, &QRadioButton::clicked, this, [this] { AmtlichRadioButtonClick(); });
  connect(NautischRadioButton, &QRadioButton::clicked, this, [this] { NautischRadioButtonClick(); });
  connect(BuergDaemmRadioButton, &QRadioButton::clicked, this, [this] { BuergDaemmRadioButtonClick(); });

  connect(OkBitBtn, &QPushButton::clicked, this, [this] { OkBitBtnClick(); });
  connect(AbbruchBitBtn, &QPushButton::clicked, this, [this] { AbbruchBitBtnClick(); });
  // Escape and the window's close button act as Cancel: the dialog only hides.
  connect(this, &QDialog::rejected, this, [this] { AbbruchBitBtnClick(); });
}

void TEinstellForm::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  // A window restored from minimised gets a spontaneous show event; only showing the hidden
  // dialog refills it, so the user's unconfirmed edits survive.
  if (!Event->spontaneous()) FormShow();
}

void TEinstellForm::FormShow() {
  const QScreen* Screen = screen() ? screen() : QGuiApplication::primaryScreen();
  const int ScreenWidth = Screen ? Screen->geometry().width() : 0;
  move((ScreenWidth - width()) / 2, 40);
  FillMask(&EinstellDat);
}

void TEinstellForm::FillMask(EinstellPtrTyp EinstellPtr) {
  SetComboText(RegionComboBox, ToQString(Einstell::CnvRegionNummerToName(EinstellPtr->RegionNr)));
  SetComboText(StandOrtComboBox, ToQString(Einstell::CnvStandOrtNummerToName(EinstellPtr->OrtNr)));
  LaengeEdit->setText(CoordText(EinstellPtr->LaengenGrad / 100000.0));
  BreiteEdit->setText(CoordText(EinstellPtr->BreitenGrad / 100000.0));

  SetRadio(AstronomischRadioButton, false);
  SetRadio(AmtlichRadioButton, false);
  SetRadio(NautischRadioButton, false);
  SetRadio(BuergerlichRadioButton, false);

  BreiteEdit->setEnabled(EinstellPtr->OrtNr == ORT_INDIVIDUELL);
  LaengeEdit->setEnabled(EinstellPtr->OrtNr == ORT_INDIVIDUELL);

  switch (EinstellPtr->Berechnungsmode) {
    case MODE_ASTRONOMISCH: SetRadio(AstronomischRadioButton, true); break;
    case MODE_AMTLICH: SetRadio(AmtlichRadioButton, true); break;
    case MODE_NAUTISCH: SetRadio(NautischRadioButton, true); break;
    case MODE_BUERGERLICH: SetRadio(BuergerlichRadioButton, true); break;
    case MODE_BUERGDAEMM: SetRadio(BuergDaemmRadioButton, true); break;
    default: break;
  }
  ShowPosition();

  const int32_t ZoneEntry = EinstellPtr->ZeitZone + ZZ_UTC;
  if (EinstellPtr->ZeitZone >= -11 && EinstellPtr->ZeitZone <= 12) {
    ZeitZoneComboBox->setCurrentIndex(ZoneEntry);
  } else {
    ZeitZoneComboBox->setCurrentIndex(-1);
  }

  MarkFeierCheckBox->setChecked(EinstellPtr->MarkFeiertage);
  MarkSamsCheckBox->setChecked(EinstellPtr->MarkSamstage);
  MarkSonnCheckBox->setChecked(EinstellPtr->MarkSonntage);

  if (!EinstellPtr->SonnenAufUnterGang && !EinstellPtr->DuesenStartEnde) SetRadio(KeineZeitenRadioButton, true);
  SetRadio(SonnenAufUnterZeitenRadioButton, EinstellPtr->SonnenAufUnterGang);
  SetRadio(DuesenZeitenRadioButton, EinstellPtr->DuesenStartEnde);

  FeiertageCheckBox->setChecked(EinstellPtr->Tagesbezeichungen);
  JahrEdit->setText(ToQString(L_STR_CnvIntegerToStr(EinstellPtr->Jahr)));
}

void TEinstellForm::ReadMask(EinstellPtrTyp EinstellPtr) {
  const int RegionEntry = RegionComboBox->currentIndex();
  if (RegionEntry >= 0 && RegionEntry < ANZAHL_REGIONEN) EinstellPtr->RegionNr = int32_t(1) << RegionEntry;
  const int PlaceEntry = StandOrtComboBox->currentIndex();
  if (PlaceEntry >= 0) EinstellPtr->OrtNr = PlaceEntry;

  EinstellPtr->LaengenGrad = CoordFromText(LaengeEdit->text());
  EinstellPtr->BreitenGrad = CoordFromText(BreiteEdit->text());

  EinstellPtr->Berechnungsmode = MODE_ASTRONOMISCH;
  if (AmtlichRadioButton->isChecked()) EinstellPtr->Berechnungsmode = MODE_AMTLICH;
  if (NautischRadioButton->isChecked()) EinstellPtr->Berechnungsmode = MODE_NAUTISCH;
  if (BuergerlichRadioButton->isChecked()) EinstellPtr->Berechnungsmode = MODE_BUERGERLICH;
  if (BuergDaemmRadioButton->isChecked()) EinstellPtr->Berechnungsmode = MODE_BUERGDAEMM;

  EinstellPtr->ZeitZone = ZeitZoneComboBox->currentIndex() - ZZ_UTC;

  EinstellPtr->MarkFeiertage = MarkFeierCheckBox->isChecked();
  EinstellPtr->MarkSamstage = MarkSamsCheckBox->isChecked();
  EinstellPtr->MarkSonntage = MarkSonnCheckBox->isChecked();

  EinstellPtr->SonnenAufUnterGang = SonnenAufUnterZeitenRadioButton->isChecked();
  EinstellPtr->DuesenStartEnde = DuesenZeitenRadioButton->isChecked();
  EinstellPtr->Tagesbezeichungen = FeiertageCheckBox->isChecked();

  EinstellPtr->Jahr = L_STR_CnvStrToInteger(FromQString(JahrEdit->text()));
  EinstellPtr->geaendert = true;
}

void TEinstellForm::ShowPosition() {
  if (AmtlichRadioButton->isChecked()) {
    // The official table holds Nürnberg only; the coordinate fields keep what they show.
    StandOrtComboBox->setCurrentIndex(ORT_NUERNBERG);
    StandOrtComboBox->setEnabled(false);
  } else {
    StandOrtComboBox->setEnabled(true);
  }
}

void TEinstellForm::StandOrtComboBoxChange() {
  const int ItemNr = StandOrtComboBox->currentIndex();
  BreiteEdit->setEnabled(ItemNr == ORT_INDIVIDUELL);
  LaengeEdit->setEnabled(ItemNr == ORT_INDIVIDUELL);

  double Laenge = 0;
  double Breite = 0;
  if (ItemNr == ORT_INDIVIDUELL) {
    Laenge = L_STR_CnvStrToReal(FromQString(LaengeEdit->text()));
    Breite = L_STR_CnvStrToReal(FromQString(BreiteEdit->text()));
  } else if (ItemNr > ORT_INDIVIDUELL && ItemNr < ANZAHL_ORTE) {
    Laenge = double(StandOrtListe[ItemNr].LaengenGrad);
    Breite = double(StandOrtListe[ItemNr].BreitenGrad);
  }
  LaengeEdit->setText(CoordText(Laenge));
  BreiteEdit->setText(CoordText(Breite));
}

void TEinstellForm::BuergerlichRadioButtonClick() { ShowPosition(); }
void TEinstellForm::AstronomischRadioButtonClick() { ShowPosition(); }
void TEinstellForm::AmtlichRadioButtonClick() { ShowPosition(); }
void TEinstellForm::NautischRadioButtonClick() { ShowPosition(); }
void TEinstellForm::BuergDaemmRadioButtonClick() { ShowPosition(); }

void TEinstellForm::OkBitBtnClick() {
  ReadMask(&EinstellDat);
  hide();
}

void TEinstellForm::AbbruchBitBtnClick() { hide(); }
