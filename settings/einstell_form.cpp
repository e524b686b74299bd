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
#include <QStyleOptionFrame>
#include <QValidator>
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/l_str.h"
#include "platform/qt/dialog_font.h"
#include "platform/qt/qt_text.h"
#include "settings/einstell.h"

TEinstellForm* EinstellForm = nullptr;

namespace {

// Client size and top of the dialog as designed.
constexpr int DESIGN_WIDTH = 500;
constexpr int DESIGN_HEIGHT = 273;
constexpr int DESIGN_TOP = 40;

// Coordinates in degrees as the dialog shows them: 5 to 20 characters, 2 to 10 decimals.
QString CoordText(double Grad) { return ToQString(L_STR_RealToStr(Grad, 5, 20, 2, 10)); }

// The widest texts the fields have to show whole.
const QString WIDEST_JAHR = QStringLiteral("65535");
const QString WIDEST_KOORDINATE = QStringLiteral("-179.9999999999");

constexpr int32_t MIN_JAHR = 1;  // the record's year becomes a 16-bit date year
constexpr int32_t MAX_JAHR = 65535;
constexpr double MAX_BREITE = 90.0;
constexpr double MAX_LAENGE = 180.0;
constexpr int KOORDINATEN_DEZIMALEN = 10;  // as many as the fields show

// The zone an unselected zone box gives when the record's own zone is none of the list's.
constexpr int32_t ZEITZONE_MEZ = ZZ_MEZ - ZZ_UTC;

// A number within [Min, Max], blanks around it allowed: an optional sign (a minus only where
// Min is below 0), digits, and with Decimals > 0 one decimal point or comma followed by at most
// Decimals digits. Keys that cannot belong to such a number are refused. A number out of range,
// and text that is no number yet (empty, a lone sign), is Intermediate: it stays as typed, the
// dialog marks the field and holds OK back until it is mended, and it never reaches the record.
class TNumberValidator : public QValidator {
 public:
  TNumberValidator(double Min, double Max, int Decimals, QObject* Parent)
      : QValidator(Parent), min_(Min), max_(Max), decimals_(Decimals) {}

  State validate(QString& Input, int& Pos) const override {
    (void)Pos;
    const QString Text = Input.trimmed();
    qsizetype i = 0;
    if (i < Text.size() && (Text[i] == u'+' || Text[i] == u'-')) {
      if (Text[i] == u'-' && min_ >= 0) return Invalid;
      ++i;
    }
    int IntegerDigits = 0;
    int Decimals = 0;
    bool Separator = false;
    for (; i < Text.size(); ++i) {
      const QChar Zeichen = Text[i];
      if (Zeichen >= u'0' && Zeichen <= u'9') {
        (Separator ? Decimals : IntegerDigits)++;
      } else if ((Zeichen == u'.' || Zeichen == u',') && decimals_ > 0 && !Separator) {
        Separator = true;
      } else {
        return Invalid;
      }
    }
    if (Decimals > decimals_) return Invalid;
    if (IntegerDigits == 0) return Intermediate;
    const double Value = L_STR_CnvStrToReal(FromQString(Text));
    if (Value > max_ || Value < min_) return Intermediate;
    return Acceptable;
  }

 private:
  double min_;
  double max_;
  int decimals_;
};

// Longest texts the fields take: room for any value in range with blanks around it, and for a
// value out of range to be seen as typed.
constexpr int MAX_JAHR_ZEICHEN = 12;
constexpr int MAX_KOORDINATE_ZEICHEN = 24;

// What a marked field's tooltip says.
const QString BEREICH_JAHR = QStringLiteral("Jahr: 1 bis 65535");
const QString BEREICH_BREITE = QStringLiteral("Breite: -90 bis 90 Grad, Nord positiv");
const QString BEREICH_LAENGE = QStringLiteral("Länge: -180 bis 180 Grad, Ost positiv");
// The red frame of a field whose value cannot be taken.
const QString ROTER_RAHMEN = QStringLiteral("QLineEdit { border: 2px solid #dc2626; }");

// The field's degrees in 1/100000 degree, truncated, into Feld; a field without a complete
// number in range leaves Feld alone.
void ReadCoord(const QLineEdit* Edit, int32_t* Feld) {
  if (!Edit->hasAcceptableInput()) return;
  *Feld = int32_t(std::trunc(L_STR_CnvStrToReal(FromQString(Edit->text())) * 100000.0));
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

// Selects Entry (-1: none) and keeps the text the user is typing.
void SelectKeepingText(QComboBox* Box, int Entry) {
  QLineEdit* Edit = Box->lineEdit();
  const QString Text = Edit->text();
  const int Cursor = Edit->cursorPosition();
  const bool Blocked = Box->blockSignals(true);
  Box->setCurrentIndex(Entry);
  Edit->setText(Text);
  Edit->setCursorPosition(Cursor);
  Box->blockSignals(Blocked);
}

// The entry whose text, or the name kept as its data, equals Text apart from case and
// surrounding blanks; -1 if there is none.
int EntryOfText(const QComboBox* Box, const QString& Text) {
  const QString Wanted = Text.trimmed();
  for (int i = 0; i < Box->count(); ++i) {
    if (Box->itemText(i).trimmed().compare(Wanted, Qt::CaseInsensitive) == 0) return i;
    const QString Name = Box->itemData(i).toString();
    if (!Name.isEmpty() && Name.compare(Wanted, Qt::CaseInsensitive) == 0) return i;
  }
  return -1;
}

// The width an edit needs to show Text whole, without scrolling it: the text with the font's
// overhanging glyph edges, QLineEdit's margins of 2 pixels and the cursor, inside the frame the
// style draws.
int EditWidthFor(const QLineEdit* Edit, const QString& Text) {
  constexpr int TEXT_MARGIN = 2;
  constexpr int CURSOR_WIDTH = 1;
  QStyleOptionFrame Option;
  Option.initFrom(Edit);
  Option.lineWidth = Edit->hasFrame() ? Edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &Option, Edit) : 0;
  Option.midLineWidth = 0;
  Option.state |= QStyle::State_Sunken;
  const QFontMetrics Metrics = Edit->fontMetrics();
  const int Overhang = std::max(0, -Metrics.minLeftBearing()) + std::max(0, -Metrics.minRightBearing());
  const QMargins Margins = Edit->textMargins();
  const int Inner = Metrics.horizontalAdvance(Text) + Overhang + 2 * TEXT_MARGIN + CURSOR_WIDTH + Margins.left() +
                    Margins.right();
  return Edit->style()->sizeFromContents(QStyle::CT_LineEdit, &Option, QSize(Inner, Edit->height()), Edit).width();
}

// Right edge (exclusive) of a control inside its parent.
int RightOf(const QWidget* Widget) { return Widget->x() + Widget->width(); }

// At least the designed width, and as wide as the style wants for the caption.
void FitWidth(QWidget* Widget) {
  Widget->resize(std::max(Widget->width(), Widget->sizeHint().width()), Widget->height());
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
  const QFont Font = DialogFont();
  setFont(Font);
  setFixedSize(DESIGN_WIDTH, DESIGN_HEIGHT);
  CreateControls();
  // A style sheet stops fonts from reaching the children on their own.
  for (QWidget* Child : findChildren<QWidget*>()) Child->setFont(Font);
  SizeControls();
  ConnectHandlers();
}

void TEinstellForm::CreateControls() {
  EinstellPanel = Place(new QFrame(this), 0, 0, DESIGN_WIDTH, DESIGN_HEIGHT);
  EinstellPanel->setObjectName(QStringLiteral("EinstellPanel"));
  EinstellPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  EinstellPanel->setLineWidth(2);

  JahrweiserTypGroupBox = Place(new QGroupBox(QStringLiteral("Jahrweisertyp"), EinstellPanel), 8, 8, 209, 113);
  JahrLabel = PlaceLabel(JahrweiserTypGroupBox, QStringLiteral("Jahr:"), 8, 18);
  JahrEdit = Place(new QLineEdit(JahrweiserTypGroupBox), 40, 16, 161, 21);
  JahrEdit->setValidator(new TNumberValidator(MIN_JAHR, MAX_JAHR, 0, JahrEdit));
  JahrEdit->setMaxLength(MAX_JAHR_ZEICHEN);
  KeineZeitenRadioButton =
      Place(new QRadioButton(QStringLiteral("Keine Uhrzeitangaben"), JahrweiserTypGroupBox), 8, 40, 193, 17);
  SonnenAufUnterZeitenRadioButton = Place(
      new QRadioButton(QStringLiteral("Sonnenauf- und -untergangszeiten"), JahrweiserTypGroupBox), 8, 56, 193, 17);
  FeiertageCheckBox = Place(new QCheckBox(QStringLiteral("Sondertage benennen"), JahrweiserTypGroupBox), 8, 72, 193, 17);
  DuesenZeitenRadioButton =
      Place(new QRadioButton(QStringLiteral("Zeiten für Düsenflug"), JahrweiserTypGroupBox), 8, 88, 193, 17);
  DuesenZeitenRadioButton->setVisible(false);

  // In the gap between the two left boxes: the choice concerns the moon and season times of
  // every product, not the look of the sheet.
  GenaueAstronomieCheckBox =
      Place(new QCheckBox(QStringLiteral("genaue Astronomie"), EinstellPanel), 16, 125, 193, 17);
  GenaueAstronomieCheckBox->setToolTip(
      QStringLiteral("Mondphasen und Jahreszeitenanfänge auf die Minute, für jedes Jahr (sonst aus den Tabellen, "
                     "genau von 2010 bis 2045)"));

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
  BreiteEdit->setValidator(new TNumberValidator(-MAX_BREITE, MAX_BREITE, KOORDINATEN_DEZIMALEN, BreiteEdit));
  BreiteEdit->setMaxLength(MAX_KOORDINATE_ZEICHEN);
  LaengeLabel = PlaceLabel(SonnenGroupBox, QStringLiteral("Länge:"), 152, 44);
  LaengeEdit = Place(new QLineEdit(SonnenGroupBox), 192, 40, 81, 21);
  LaengeEdit->setValidator(new TNumberValidator(-MAX_LAENGE, MAX_LAENGE, KOORDINATEN_DEZIMALEN, LaengeEdit));
  LaengeEdit->setMaxLength(MAX_KOORDINATE_ZEICHEN);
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
  // The proper name rides along as data: the box shows it for the record's region.
  for (const RegionEintragTyp& Region : RegionListe) {
    RegionComboBox->addItem(ToQString(Region.Eintrag), ToQString(Region.Name));
  }

  // Bottom-aligned inside the panel's two bevels.
  EinstellButtonPanel = Place(new QFrame(EinstellPanel), 2, DESIGN_HEIGHT - 2 - 42, DESIGN_WIDTH - 4, 42);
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

// The designed geometry holds for small fonts; with larger ones, fields, captions and group
// boxes grow to the right so that every value and border stays visible, and the dialog with them.
void TEinstellForm::SizeControls() {
  ensurePolished();
  for (QLabel* Label : findChildren<QLabel*>()) Label->adjustSize();
  constexpr int LABEL_GAP = 4;
  constexpr int MARGIN = 8;  // between a group box's border and its controls, and around the boxes

  // Left column: the captions of the buttons.
  for (QWidget* Button : std::initializer_list<QWidget*>{
           KeineZeitenRadioButton, SonnenAufUnterZeitenRadioButton, FeiertageCheckBox, DuesenZeitenRadioButton,
           MarkFeierCheckBox, MarkSamsCheckBox, MarkSonnCheckBox, GenaueAstronomieCheckBox}) {
    FitWidth(Button);
  }
  JahrEdit->resize(std::max(JahrEdit->width(), EditWidthFor(JahrEdit, WIDEST_JAHR)), JahrEdit->height());
  int LeftWidth = JahrweiserTypGroupBox->width();
  for (const QGroupBox* Box : {JahrweiserTypGroupBox, DarstellungGroupBox}) {
    for (const QWidget* Child : Box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      LeftWidth = std::max(LeftWidth, RightOf(Child) + MARGIN);
    }
  }
  // The check box between the boxes keeps their inner margin on the right, too.
  LeftWidth = std::max(LeftWidth, RightOf(GenaueAstronomieCheckBox) + MARGIN - JahrweiserTypGroupBox->x());
  JahrweiserTypGroupBox->resize(LeftWidth, JahrweiserTypGroupBox->height());
  DarstellungGroupBox->resize(LeftWidth, DarstellungGroupBox->height());

  // Right column: the coordinate row, the mode buttons and the lists.
  const int RightLeft = std::max(SonnenGroupBox->x(), RightOf(JahrweiserTypGroupBox) + MARGIN - 1);
  const int CoordWidth = std::max({BreiteEdit->width(), EditWidthFor(BreiteEdit, WIDEST_KOORDINATE),
                                   EditWidthFor(LaengeEdit, WIDEST_KOORDINATE)});
  BreiteEdit->setGeometry(std::max(BreiteEdit->x(), RightOf(BreiteLabel) + LABEL_GAP), BreiteEdit->y(), CoordWidth,
                          BreiteEdit->height());
  const int DesignedGap = LaengeLabel->x() - RightOf(BreiteEdit);
  LaengeLabel->move(std::max(LaengeLabel->x(), RightOf(BreiteEdit) + std::max(DesignedGap, 2 * MARGIN)),
                    LaengeLabel->y());
  LaengeEdit->setGeometry(std::max(LaengeEdit->x(), RightOf(LaengeLabel) + LABEL_GAP), LaengeEdit->y(), CoordWidth,
                          LaengeEdit->height());
  for (QRadioButton* Button : {BuergerlichRadioButton, AmtlichRadioButton, BuergDaemmRadioButton,
                               AstronomischRadioButton, NautischRadioButton}) {
    FitWidth(Button);
  }
  const int SecondColumn = std::max(AstronomischRadioButton->x(),
                                    std::max(RightOf(BuergerlichRadioButton), RightOf(AmtlichRadioButton)) + MARGIN);
  AstronomischRadioButton->move(SecondColumn, AstronomischRadioButton->y());
  NautischRadioButton->move(SecondColumn, NautischRadioButton->y());
  int RightWidth = SonnenGroupBox->width();
  for (const QComboBox* Box : {StandOrtComboBox, ZeitZoneComboBox, RegionComboBox}) {
    RightWidth = std::max(RightWidth, Box->sizeHint().width() + 2 * MARGIN);
  }
  for (const QWidget* Child : SonnenGroupBox->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (qobject_cast<const QComboBox*>(Child) == nullptr) RightWidth = std::max(RightWidth, RightOf(Child) + MARGIN);
  }
  SonnenGroupBox->setGeometry(RightLeft, SonnenGroupBox->y(), RightWidth, SonnenGroupBox->height());
  RegionGroupBox->setGeometry(RightLeft, RegionGroupBox->y(), RightWidth, RegionGroupBox->height());
  for (QComboBox* Box : {StandOrtComboBox, ZeitZoneComboBox, RegionComboBox}) {
    Box->resize(RightWidth - 2 * MARGIN, Box->height());
  }

  FitWidth(OkBitBtn);
  FitWidth(AbbruchBitBtn);
  AbbruchBitBtn->move(std::max(AbbruchBitBtn->x(), RightOf(OkBitBtn) + 2 * MARGIN), AbbruchBitBtn->y());

  // The dialog keeps the left margin on the right as well.
  const int Width = std::max(DESIGN_WIDTH, RightLeft + RightWidth + MARGIN);
  setFixedSize(Width, DESIGN_HEIGHT);
  EinstellPanel->resize(Width, DESIGN_HEIGHT);
  EinstellButtonPanel->resize(Width - 4, EinstellButtonPanel->height());
}

void TEinstellForm::ConnectHandlers() {
  // Only what the user does raises the change event; filling the controls does not.
  connect(StandOrtComboBox, &QComboBox::activated, this, [this] {
    placeRun_.Active = false;
    StandOrtComboBoxChange();
  });
  connect(StandOrtComboBox->lineEdit(), &QLineEdit::textEdited, this, [this] { StandOrtComboBoxTextEdited(); });
  connect(ZeitZoneComboBox->lineEdit(), &QLineEdit::textEdited, this, [this] { ZeitZoneComboBoxTextEdited(); });
  connect(RegionComboBox->lineEdit(), &QLineEdit::textEdited, this, [this] { RegionComboBoxTextEdited(); });
  // A pick from the list, or leaving the box, ends a run of typing.
  connect(ZeitZoneComboBox, &QComboBox::activated, this, [this] { zoneRun_.Active = false; });
  connect(RegionComboBox, &QComboBox::activated, this, [this] { regionRun_.Active = false; });
  connect(StandOrtComboBox->lineEdit(), &QLineEdit::editingFinished, this, [this] { placeRun_.Active = false; });
  connect(ZeitZoneComboBox->lineEdit(), &QLineEdit::editingFinished, this, [this] { zoneRun_.Active = false; });
  connect(RegionComboBox->lineEdit(), &QLineEdit::editingFinished, this, [this] { regionRun_.Active = false; });

  connect(BuergerlichRadioButton, &QRadioButton::clicked, this, [this] { BuergerlichRadioButtonClick(); });
  connect(AstronomischRadioButton, &QRadioButton::clicked, this, [this] { AstronomischRadioButtonClick(); });
  connect(AmtlichRadioButton, &QRadioButton::clicked, this, [this] { AmtlichRadioButtonClick(); });
  connect(NautischRadioButton, &QRadioButton::clicked, this, [this] { NautischRadioButtonClick(); });
  connect(BuergDaemmRadioButton, &QRadioButton::clicked, this, [this] { BuergDaemmRadioButtonClick(); });

  for (QLineEdit* Edit : {JahrEdit, BreiteEdit, LaengeEdit}) {
    connect(Edit, &QLineEdit::textChanged, this, [this] { PruefeFelder(); });
  }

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
  // The inner area is placed, not the frame: a window manager adds its frame only after the first
  // showing, and placing the frame would move the dialog down by the title bar on every later one.
  setGeometry((ScreenWidth - width()) / 2, DESIGN_TOP, width(), height());
  FillMask(&EinstellDat);
}

void TEinstellForm::FillMask(EinstellPtrTyp EinstellPtr) {
  EndTypingRuns();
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
  GenaueAstronomieCheckBox->setChecked(EinstellPtr->GenaueAstronomie);
  JahrEdit->setText(ToQString(L_STR_CnvIntegerToStr(EinstellPtr->Jahr)));
  PruefeFelder();
}

// A field that can be edited and holds no value in range is framed in red, its tooltip names
// the range, and OK waits until every such field is mended. A locked coordinate field shows a
// place's position and is not held against the user.
void TEinstellForm::PruefeFelder() {
  struct FeldTyp {
    QLineEdit* Edit;
    const QString& Bereich;
  };
  bool AllesLesbar = true;
  for (const FeldTyp& F : {FeldTyp{JahrEdit, BEREICH_JAHR}, FeldTyp{BreiteEdit, BEREICH_BREITE},
                           FeldTyp{LaengeEdit, BEREICH_LAENGE}}) {
    const bool Falsch = F.Edit->isEnabled() && !F.Edit->hasAcceptableInput();
    const QString Rahmen = Falsch ? ROTER_RAHMEN : QString();
    if (F.Edit->styleSheet() != Rahmen) F.Edit->setStyleSheet(Rahmen);
    F.Edit->setToolTip(Falsch ? F.Bereich : QString());
    AllesLesbar = AllesLesbar && !Falsch;
  }
  OkBitBtn->setEnabled(AllesLesbar);
}

bool TEinstellForm::EingabenLesbar() const { return OkBitBtn->isEnabled(); }

void TEinstellForm::ReadMask(EinstellPtrTyp EinstellPtr) {
  const int RegionEntry = RegionComboBox->currentIndex();
  if (RegionEntry >= 0 && RegionEntry < ANZAHL_REGIONEN) EinstellPtr->RegionNr = int32_t(1) << RegionEntry;
  const int PlaceEntry = StandOrtComboBox->currentIndex();
  if (PlaceEntry >= 0) EinstellPtr->OrtNr = PlaceEntry;

  ReadCoord(LaengeEdit, &EinstellPtr->LaengenGrad);
  ReadCoord(BreiteEdit, &EinstellPtr->BreitenGrad);

  EinstellPtr->Berechnungsmode = MODE_ASTRONOMISCH;
  if (AmtlichRadioButton->isChecked()) EinstellPtr->Berechnungsmode = MODE_AMTLICH;
  if (NautischRadioButton->isChecked()) EinstellPtr->Berechnungsmode = MODE_NAUTISCH;
  if (BuergerlichRadioButton->isChecked()) EinstellPtr->Berechnungsmode = MODE_BUERGERLICH;
  if (BuergDaemmRadioButton->isChecked()) EinstellPtr->Berechnungsmode = MODE_BUERGDAEMM;

  const int ZoneEntry = ZeitZoneComboBox->currentIndex();
  if (ZoneEntry >= 0 && ZoneEntry < ANZAHL_ZEITZONEN) {
    EinstellPtr->ZeitZone = ZoneEntry - ZZ_UTC;
  } else if (EinstellPtr->ZeitZone < -ZZ_UTC || EinstellPtr->ZeitZone > ANZAHL_ZEITZONEN - 1 - ZZ_UTC) {
    EinstellPtr->ZeitZone = ZEITZONE_MEZ;
  }

  EinstellPtr->MarkFeiertage = MarkFeierCheckBox->isChecked();
  EinstellPtr->MarkSamstage = MarkSamsCheckBox->isChecked();
  EinstellPtr->MarkSonntage = MarkSonnCheckBox->isChecked();

  EinstellPtr->SonnenAufUnterGang = SonnenAufUnterZeitenRadioButton->isChecked();
  EinstellPtr->DuesenStartEnde = DuesenZeitenRadioButton->isChecked();
  EinstellPtr->Tagesbezeichungen = FeiertageCheckBox->isChecked();
  EinstellPtr->GenaueAstronomie = GenaueAstronomieCheckBox->isChecked();

  if (JahrEdit->hasAcceptableInput()) EinstellPtr->Jahr = L_STR_CnvStrToInteger(FromQString(JahrEdit->text()));
  EinstellPtr->geaendert = true;
}

void TEinstellForm::ShowPosition() {
  if (AmtlichRadioButton->isChecked()) {
    // The official table holds Nürnberg only.
    placeRun_.Active = false;
    StandOrtComboBox->setCurrentIndex(ORT_NUERNBERG);
    StandOrtComboBox->setEnabled(false);
  } else {
    StandOrtComboBox->setEnabled(true);
  }
}

void TEinstellForm::StandOrtComboBoxChange() {
  const int ItemNr = StandOrtComboBox->currentIndex();
  if (ItemNr < 0 || ItemNr >= ANZAHL_ORTE) return;  // no place chosen: the coordinates stay
  BreiteEdit->setEnabled(ItemNr == ORT_INDIVIDUELL);
  LaengeEdit->setEnabled(ItemNr == ORT_INDIVIDUELL);

  if (ItemNr == ORT_INDIVIDUELL) {
    // The typed position, rewritten in the standard format; an incomplete number stays as typed.
    for (QLineEdit* Edit : {LaengeEdit, BreiteEdit}) {
      if (Edit->hasAcceptableInput()) Edit->setText(CoordText(L_STR_CnvStrToReal(FromQString(Edit->text()))));
    }
    PruefeFelder();
    return;
  }
  LaengeEdit->setText(CoordText(double(StandOrtListe[ItemNr].LaengenGrad)));
  BreiteEdit->setText(CoordText(double(StandOrtListe[ItemNr].BreitenGrad)));
  PruefeFelder();
}

void TEinstellForm::EndTypingRuns() {
  placeRun_.Active = false;
  zoneRun_.Active = false;
  regionRun_.Active = false;
}

bool TEinstellForm::FollowTypedText(QComboBox* Box, TypingRunTyp* Run) {
  if (!Run->Active) {
    Run->Active = true;
    Run->Entry = Box->currentIndex();
    Run->Breite = BreiteEdit->text();
    Run->Laenge = LaengeEdit->text();
    Run->PositionEnabled = BreiteEdit->isEnabled();
  }
  const int Entry = EntryOfText(Box, Box->lineEdit()->text());
  SelectKeepingText(Box, Entry >= 0 ? Entry : Run->Entry);
  return Box->currentIndex() != Run->Entry;
}

void TEinstellForm::StandOrtComboBoxTextEdited() {
  const bool OtherPlace = FollowTypedText(StandOrtComboBox, &placeRun_);
  // Back to the coordinates of the run's start, then those of a place the text names.
  BreiteEdit->setText(placeRun_.Breite);
  LaengeEdit->setText(placeRun_.Laenge);
  BreiteEdit->setEnabled(placeRun_.PositionEnabled);
  LaengeEdit->setEnabled(placeRun_.PositionEnabled);
  if (OtherPlace) StandOrtComboBoxChange();
  PruefeFelder();
}

void TEinstellForm::ZeitZoneComboBoxTextEdited() { FollowTypedText(ZeitZoneComboBox, &zoneRun_); }

void TEinstellForm::RegionComboBoxTextEdited() { FollowTypedText(RegionComboBox, &regionRun_); }

void TEinstellForm::BuergerlichRadioButtonClick() { ShowPosition(); }
void TEinstellForm::AstronomischRadioButtonClick() { ShowPosition(); }
// The official mode fixes the place to Nürnberg, and so its coordinates, which the other modes
// then start from.
void TEinstellForm::AmtlichRadioButtonClick() {
  ShowPosition();
  StandOrtComboBoxChange();
}
void TEinstellForm::NautischRadioButtonClick() { ShowPosition(); }
void TEinstellForm::BuergDaemmRadioButtonClick() { ShowPosition(); }

void TEinstellForm::SetUebernommen(std::function<void()> Uebernommen) { uebernommen_ = std::move(Uebernommen); }

void TEinstellForm::OkBitBtnClick() {
  if (!EingabenLesbar()) return;  // a marked field is mended first
  ReadMask(&EinstellDat);
  hide();
  if (uebernommen_) uebernommen_();
}

void TEinstellForm::AbbruchBitBtnClick() { hide(); }
