#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <memory>

#include "app_test_main.h"
#include "core/l_calend.h"
#include "settings/ini_store.h"
#include "settings/einstell.h"
#include "settings/einstell_form.h"
#include "settings/l_regist.h"

namespace {

bool SameRecord(const EinstellTyp& A, const EinstellTyp& B) {
  return A.RegionNr == B.RegionNr && A.OrtNr == B.OrtNr && A.LaengenGrad == B.LaengenGrad &&
         A.BreitenGrad == B.BreitenGrad && A.Berechnungsmode == B.Berechnungsmode && A.ZeitZone == B.ZeitZone &&
         A.MarkFeiertage == B.MarkFeiertage && A.MarkSamstage == B.MarkSamstage && A.MarkSonntage == B.MarkSonntage &&
         A.SonnenAufUnterGang == B.SonnenAufUnterGang && A.DuesenStartEnde == B.DuesenStartEnde &&
         A.Tagesbezeichungen == B.Tagesbezeichungen && A.Jahr == B.Jahr && A.geaendert == B.geaendert;
}

class EinstellFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    Store = std::make_unique<IniStore>(Dir.path().toStdString());
    L_REGIST_SetBackend(Store.get());
    Einstell::Init();
    Einstell::SetDefault(&EinstellDat);
    Form = std::make_unique<TEinstellForm>();
    Form->show();  // FormShow fills the controls from EinstellDat
  }
  void TearDown() override {
    Form.reset();
    L_REGIST_SetBackend(nullptr);
  }

  // What the user does when picking an entry from the place list.
  void ChoosePlace(int Entry) {
    Form->StandOrtComboBox->setCurrentIndex(Entry);
    emit Form->StandOrtComboBox->activated(Entry);
  }

  QTemporaryDir Dir;
  std::unique_ptr<IniStore> Store;
  std::unique_ptr<TEinstellForm> Form;
};

TEST_F(EinstellFormTest, ShowsTheDefaultRecord) {
  DateRec Heute;
  L_CALEND_GetDate(&Heute);
  EXPECT_EQ(Form->RegionComboBox->currentText(), QStringLiteral("Bayern"));
  EXPECT_EQ(Form->RegionComboBox->currentIndex(), -1);
  EXPECT_EQ(Form->StandOrtComboBox->currentText(), QStringLiteral("Nürnberg"));
  EXPECT_EQ(Form->StandOrtComboBox->currentIndex(), -1);
  EXPECT_TRUE(Form->StandOrtComboBox->isEnabled());
  EXPECT_EQ(Form->BreiteEdit->text(), QStringLiteral("49.45"));
  EXPECT_EQ(Form->LaengeEdit->text(), QStringLiteral("11.07"));
  EXPECT_FALSE(Form->BreiteEdit->isEnabled());
  EXPECT_FALSE(Form->LaengeEdit->isEnabled());
  EXPECT_TRUE(Form->BuergerlichRadioButton->isChecked());
  EXPECT_FALSE(Form->AmtlichRadioButton->isChecked());
  EXPECT_EQ(Form->ZeitZoneComboBox->currentText(), QStringLiteral("UTC + 1    MEZ Mitteleuropäische Zeit"));
  EXPECT_EQ(Form->JahrEdit->text(), QString::number(Heute.Year));
  EXPECT_TRUE(Form->SonnenAufUnterZeitenRadioButton->isChecked());
  EXPECT_FALSE(Form->KeineZeitenRadioButton->isChecked());
  EXPECT_TRUE(Form->FeiertageCheckBox->isChecked());
  EXPECT_TRUE(Form->MarkFeierCheckBox->isChecked());
  EXPECT_FALSE(Form->MarkSamsCheckBox->isChecked());
  EXPECT_TRUE(Form->MarkSonnCheckBox->isChecked());
  EXPECT_FALSE(Form->DuesenZeitenRadioButton->isVisible());
  EXPECT_TRUE(Form->isVisible());
  EXPECT_FALSE(Form->isModal());
}

TEST_F(EinstellFormTest, LayoutCaptionsAndLists) {
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("Einstellungen"));
  EXPECT_EQ(Form->size(), QSize(500, 273));
  const int ScreenWidth = QGuiApplication::primaryScreen()->geometry().width();
  EXPECT_EQ(Form->pos(), QPoint((ScreenWidth - 500) / 2, 40));

  struct Row {
    const char* Name;
    QWidget* Control;
    QRect Geometry;
  };
  const Row Rows[] = {
      {"JahrweiserTypGroupBox", Form->JahrweiserTypGroupBox, {8, 8, 209, 113}},
      {"JahrEdit", Form->JahrEdit, {40, 16, 161, 21}},
      {"KeineZeitenRadioButton", Form->KeineZeitenRadioButton, {8, 40, 193, 17}},
      {"SonnenAufUnterZeitenRadioButton", Form->SonnenAufUnterZeitenRadioButton, {8, 56, 193, 17}},
      {"FeiertageCheckBox", Form->FeiertageCheckBox, {8, 72, 193, 17}},
      {"DuesenZeitenRadioButton", Form->DuesenZeitenRadioButton, {8, 88, 193, 17}},
      {"DarstellungGroupBox", Form->DarstellungGroupBox, {9, 146, 209, 81}},
      {"MarkFeierCheckBox", Form->MarkFeierCheckBox, {8, 16, 193, 17}},
      {"MarkSamsCheckBox", Form->MarkSamsCheckBox, {8, 32, 193, 17}},
      {"MarkSonnCheckBox", Form->MarkSonnCheckBox, {8, 48, 193, 17}},
      {"SonnenGroupBox", Form->SonnenGroupBox, {224, 8, 281, 164}},
      {"StandOrtComboBox", Form->StandOrtComboBox, {8, 16, 265, 21}},
      {"BreiteEdit", Form->BreiteEdit, {48, 40, 81, 21}},
      {"LaengeEdit", Form->LaengeEdit, {192, 40, 81, 21}},
      {"BuergerlichRadioButton", Form->BuergerlichRadioButton, {8, 64, 89, 17}},
      {"AstronomischRadioButton", Form->AstronomischRadioButton, {184, 64, 89, 17}},
      {"AmtlichRadioButton", Form->AmtlichRadioButton, {8, 80, 129, 17}},
      {"NautischRadioButton", Form->NautischRadioButton, {184, 80, 89, 17}},
      {"BuergDaemmRadioButton", Form->BuergDaemmRadioButton, {8, 96, 220, 17}},
      {"ZeitZoneComboBox", Form->ZeitZoneComboBox, {8, 132, 265, 21}},
      {"RegionGroupBox", Form->RegionGroupBox, {224, 178, 281, 49}},
      {"RegionComboBox", Form->RegionComboBox, {8, 16, 265, 21}},
      {"OkBitBtn", Form->OkBitBtn, {8, 8, 89, 25}},
      {"AbbruchBitBtn", Form->AbbruchBitBtn, {112, 8, 89, 25}},
  };
  for (const Row& R : Rows) EXPECT_EQ(R.Control->geometry(), R.Geometry) << R.Name;
  EXPECT_EQ(Form->JahrLabel->pos(), QPoint(8, 18));
  EXPECT_EQ(Form->BreiteLabel->pos(), QPoint(8, 44));
  EXPECT_EQ(Form->LaengeLabel->pos(), QPoint(152, 44));
  EXPECT_EQ(Form->ZeitzoneLabel->pos(), QPoint(8, 116));
  EXPECT_EQ(Form->EinstellButtonPanel->height(), 42);
  EXPECT_EQ(Form->EinstellButtonPanel->geometry().bottom() + 1, 273 - 2);

  EXPECT_EQ(Form->LaengeLabel->text(), QStringLiteral("Länge:"));
  EXPECT_EQ(Form->AmtlichRadioButton->text(), QStringLiteral("amtlich (für Nürnberg)"));
  EXPECT_EQ(Form->BuergDaemmRadioButton->text(), QStringLiteral("Beginn-Ende bürgerliche Dämmerung"));
  EXPECT_EQ(Form->OkBitBtn->text(), QStringLiteral("OK"));
  EXPECT_EQ(Form->AbbruchBitBtn->text(), QStringLiteral("Abbrechen"));
  ASSERT_EQ(Form->StandOrtComboBox->count(), 11);
  EXPECT_EQ(Form->StandOrtComboBox->itemText(10), QStringLiteral("Tokyo - Narita Airport"));
  ASSERT_EQ(Form->ZeitZoneComboBox->count(), 24);
  EXPECT_EQ(Form->ZeitZoneComboBox->itemText(17), QStringLiteral("UTC + 6 "));
  ASSERT_EQ(Form->RegionComboBox->count(), 18);
  EXPECT_EQ(Form->RegionComboBox->itemText(0), QStringLiteral("Baden - Würtemberg "));
  for (QComboBox* Box : {Form->StandOrtComboBox, Form->ZeitZoneComboBox, Form->RegionComboBox}) {
    EXPECT_TRUE(Box->isEditable());
  }
}

TEST_F(EinstellFormTest, ChoosingAPlaceFillsItsCoordinates) {
  struct Row {
    const char* Name;
    int Entry;
    const char* Breite;
    const char* Laenge;
    int32_t BreitenGrad;
    int32_t LaengenGrad;
  };
  const Row Rows[] = {
      {"Berlin", 2, "52.5234055556", "13.4114", 5252340, 1341140},
      {"Nürnberg", 1, "49.4478", "11.0683", 4944780, 1106830},
      {"Tokyo", 10, "35.7716277778", "140.3844083333", 3577162, 14038440},
  };
  for (const Row& R : Rows) {
    Einstell::SetDefault(&EinstellDat);
    Form->show();
    ChoosePlace(R.Entry);
    EXPECT_EQ(Form->BreiteEdit->text(), QString::fromUtf8(R.Breite)) << R.Name;
    EXPECT_EQ(Form->LaengeEdit->text(), QString::fromUtf8(R.Laenge)) << R.Name;
    EXPECT_FALSE(Form->BreiteEdit->isEnabled()) << R.Name;
    Form->OkBitBtn->click();
    EXPECT_FALSE(Form->isVisible()) << R.Name;
    EXPECT_EQ(EinstellDat.OrtNr, R.Entry) << R.Name;
    EXPECT_EQ(EinstellDat.BreitenGrad, R.BreitenGrad) << R.Name;
    EXPECT_EQ(EinstellDat.LaengenGrad, R.LaengenGrad) << R.Name;
    EXPECT_TRUE(EinstellDat.geaendert) << R.Name;
  }
}

TEST_F(EinstellFormTest, TypedPositionIsNormalisedAndTaken) {
  Form->BreiteEdit->setText(QStringLiteral("49,5"));
  ChoosePlace(0);
  EXPECT_TRUE(Form->BreiteEdit->isEnabled());
  EXPECT_TRUE(Form->LaengeEdit->isEnabled());
  EXPECT_EQ(Form->BreiteEdit->text(), QStringLiteral("49.50"));
  EXPECT_EQ(Form->LaengeEdit->text(), QStringLiteral("11.07"));
  Form->LaengeEdit->setText(QStringLiteral("-3,25 W"));
  Form->OkBitBtn->click();
  EXPECT_EQ(EinstellDat.OrtNr, 0);
  EXPECT_EQ(EinstellDat.BreitenGrad, 4950000);
  EXPECT_EQ(EinstellDat.LaengenGrad, -325000);
}

TEST_F(EinstellFormTest, CoordinatesBeyondThe32BitRangeSaturate) {
  ChoosePlace(0);
  Form->BreiteEdit->setText(QStringLiteral("1e300"));
  Form->LaengeEdit->setText(QStringLiteral("-99999999999"));
  Form->OkBitBtn->click();
  EXPECT_EQ(EinstellDat.BreitenGrad, INT32_MAX);
  EXPECT_EQ(EinstellDat.LaengenGrad, INT32_MIN);
}

TEST_F(EinstellFormTest, OfficialModeLocksThePlaceOnNuernberg) {
  ChoosePlace(2);  // Berlin
  Form->AmtlichRadioButton->click();
  EXPECT_EQ(Form->StandOrtComboBox->currentIndex(), 1);
  EXPECT_EQ(Form->StandOrtComboBox->currentText(), QStringLiteral("Nürnberg"));
  EXPECT_FALSE(Form->StandOrtComboBox->isEnabled());
  // The coordinate fields keep what they showed.
  EXPECT_EQ(Form->BreiteEdit->text(), QStringLiteral("52.5234055556"));
  Form->NautischRadioButton->click();
  EXPECT_TRUE(Form->StandOrtComboBox->isEnabled());
  Form->AmtlichRadioButton->click();
  Form->OkBitBtn->click();
  EXPECT_EQ(EinstellDat.OrtNr, 1);
  EXPECT_EQ(EinstellDat.Berechnungsmode, MODE_AMTLICH);
  EXPECT_EQ(EinstellDat.BreitenGrad, 5252340);
  EXPECT_EQ(EinstellDat.LaengenGrad, 1341140);

  // Showing a record in the official mode locks the box as well.
  Form->show();
  EXPECT_TRUE(Form->AmtlichRadioButton->isChecked());
  EXPECT_FALSE(Form->StandOrtComboBox->isEnabled());
  EXPECT_EQ(Form->StandOrtComboBox->currentIndex(), 1);
}

TEST_F(EinstellFormTest, ModeButtonsGiveTheirModes) {
  struct Row {
    QRadioButton* Button;
    int32_t Mode;
  };
  const Row Rows[] = {{Form->AstronomischRadioButton, MODE_ASTRONOMISCH},
                      {Form->AmtlichRadioButton, MODE_AMTLICH},
                      {Form->NautischRadioButton, MODE_NAUTISCH},
                      {Form->BuergerlichRadioButton, MODE_BUERGERLICH},
                      {Form->BuergDaemmRadioButton, MODE_BUERGDAEMM}};
  for (const Row& R : Rows) {
    Form->show();
    R.Button->click();
    Form->OkBitBtn->click();
    EXPECT_EQ(EinstellDat.Berechnungsmode, R.Mode) << R.Button->text().toStdString();
    Form->show();
    EXPECT_TRUE(R.Button->isChecked()) << R.Button->text().toStdString();
  }
}

TEST_F(EinstellFormTest, TypingIntoThePlaceBoxClearsTheCoordinates) {
  QTest::keyClicks(Form->StandOrtComboBox->lineEdit(), QStringLiteral("x"));
  EXPECT_EQ(Form->StandOrtComboBox->currentIndex(), -1);
  EXPECT_EQ(Form->StandOrtComboBox->currentText(), QStringLiteral("Nürnbergx"));
  EXPECT_EQ(Form->BreiteEdit->text(), QStringLiteral(" 0.00"));
  EXPECT_EQ(Form->LaengeEdit->text(), QStringLiteral(" 0.00"));
  EXPECT_FALSE(Form->BreiteEdit->isEnabled());
  EXPECT_FALSE(Form->LaengeEdit->isEnabled());
  Form->OkBitBtn->click();
  EXPECT_EQ(EinstellDat.OrtNr, 1);  // no entry selected: kept
  EXPECT_EQ(EinstellDat.BreitenGrad, 0);
  EXPECT_EQ(EinstellDat.LaengenGrad, 0);
}

TEST_F(EinstellFormTest, PassingThroughThePlaceBoxChangesNothing) {
  // The box shows "Nürnberg" without a selected entry and the record's own coordinates; moving
  // the focus through it, or pressing Return in it, must not pick the entry.
  Form->activateWindow();
  Form->StandOrtComboBox->setFocus();
  QTest::qWait(20);
  Form->JahrEdit->setFocus();
  QTest::qWait(20);
  EXPECT_EQ(Form->StandOrtComboBox->currentIndex(), -1);
  EXPECT_EQ(Form->BreiteEdit->text(), QStringLiteral("49.45"));
  EXPECT_EQ(Form->RegionComboBox->currentIndex(), -1);
  QTest::keyClick(Form->StandOrtComboBox->lineEdit(), Qt::Key_Return);  // the default button
  EXPECT_FALSE(Form->isVisible());
  EXPECT_TRUE(EinstellDat.geaendert);
  EXPECT_EQ(EinstellDat.BreitenGrad, 4945000);
  EXPECT_EQ(EinstellDat.LaengenGrad, 1107000);
  EXPECT_EQ(EinstellDat.OrtNr, 1);
}

TEST_F(EinstellFormTest, CancelKeepsTheRecord) {
  const EinstellTyp Vorher = EinstellDat;
  Form->JahrEdit->setText(QStringLiteral("1999"));
  ChoosePlace(2);
  Form->MarkSamsCheckBox->setChecked(true);
  Form->RegionComboBox->setCurrentIndex(5);
  Form->AbbruchBitBtn->click();
  EXPECT_FALSE(Form->isVisible());
  EXPECT_TRUE(SameRecord(EinstellDat, Vorher));
  // Reopening shows the record again.
  Form->show();
  EXPECT_EQ(Form->JahrEdit->text(), QString::number(Vorher.Jahr));
  EXPECT_EQ(Form->BreiteEdit->text(), QStringLiteral("49.45"));
  EXPECT_FALSE(Form->MarkSamsCheckBox->isChecked());
  EXPECT_EQ(Form->RegionComboBox->currentText(), QStringLiteral("Bayern"));
  // Escape cancels as well.
  Form->JahrEdit->setText(QStringLiteral("1999"));
  QTest::keyClick(Form.get(), Qt::Key_Escape);
  EXPECT_FALSE(Form->isVisible());
  EXPECT_TRUE(SameRecord(EinstellDat, Vorher));
}

TEST_F(EinstellFormTest, RestoringTheMinimisedDialogKeepsTheEdits) {
  // Only showing the hidden dialog fills it; coming back from the task bar does not.
  Form->JahrEdit->setText(QStringLiteral("1999"));
  Form->MarkSamsCheckBox->setChecked(true);
  Form->setWindowState(Qt::WindowMinimized);
  Form->setWindowState(Qt::WindowNoState);
  EXPECT_EQ(Form->JahrEdit->text(), QStringLiteral("1999"));
  EXPECT_TRUE(Form->MarkSamsCheckBox->isChecked());
  Form->OkBitBtn->click();
  EXPECT_EQ(EinstellDat.Jahr, 1999);
  EXPECT_TRUE(EinstellDat.MarkSamstage);
}

TEST_F(EinstellFormTest, ReadMaskTakesRegionZoneYearAndFlags) {
  Form->RegionComboBox->setCurrentIndex(17);
  Form->ZeitZoneComboBox->setCurrentIndex(0);
  Form->JahrEdit->setText(QStringLiteral("2031xyz"));
  Form->KeineZeitenRadioButton->click();
  Form->FeiertageCheckBox->setChecked(false);
  Form->MarkFeierCheckBox->setChecked(false);
  Form->MarkSamsCheckBox->setChecked(true);
  Form->MarkSonnCheckBox->setChecked(false);
  Form->OkBitBtn->click();
  EXPECT_EQ(EinstellDat.RegionNr, 131072);
  EXPECT_EQ(EinstellDat.ZeitZone, -11);
  EXPECT_EQ(EinstellDat.Jahr, 2031);
  EXPECT_FALSE(EinstellDat.SonnenAufUnterGang);
  EXPECT_FALSE(EinstellDat.DuesenStartEnde);
  EXPECT_FALSE(EinstellDat.Tagesbezeichungen);
  EXPECT_FALSE(EinstellDat.MarkFeiertage);
  EXPECT_TRUE(EinstellDat.MarkSamstage);
  EXPECT_FALSE(EinstellDat.MarkSonntage);
}

TEST_F(EinstellFormTest, BoxesWithoutSelectionAndTextsWithoutNumbers) {
  EinstellDat.RegionNr = BE;
  Form->show();
  QTest::keyClicks(Form->RegionComboBox->lineEdit(), QStringLiteral("Hessen"));
  QTest::keyClicks(Form->ZeitZoneComboBox->lineEdit(), QStringLiteral("MEZ"));
  Form->JahrEdit->setText(QStringLiteral("abc"));
  Form->OkBitBtn->click();
  EXPECT_EQ(EinstellDat.RegionNr, BE);  // typed text selects nothing: kept
  EXPECT_EQ(EinstellDat.ZeitZone, -12);
  EXPECT_EQ(EinstellDat.Jahr, 0);
}

TEST_F(EinstellFormTest, FillMaskOfUnusualRecords) {
  EinstellTyp E = EinstellDat;
  E.RegionNr = BW | SH;  // the highest bit names the region
  E.OrtNr = 0;
  E.Berechnungsmode = 7;
  E.ZeitZone = 30;
  E.SonnenAufUnterGang = false;
  E.DuesenStartEnde = true;
  Form->FillMask(&E);
  EXPECT_EQ(Form->RegionComboBox->currentText(), QStringLiteral("Schleswig-Holstein"));
  EXPECT_EQ(Form->StandOrtComboBox->currentText(), QStringLiteral("Positionseingabe"));
  EXPECT_TRUE(Form->BreiteEdit->isEnabled());
  for (QRadioButton* B : {Form->AstronomischRadioButton, Form->AmtlichRadioButton, Form->NautischRadioButton,
                          Form->BuergerlichRadioButton}) {
    EXPECT_FALSE(B->isChecked()) << B->text().toStdString();
  }
  EXPECT_EQ(Form->ZeitZoneComboBox->currentIndex(), -1);
  EXPECT_TRUE(Form->DuesenZeitenRadioButton->isChecked());
  EXPECT_FALSE(Form->SonnenAufUnterZeitenRadioButton->isChecked());
  EXPECT_FALSE(Form->KeineZeitenRadioButton->isChecked());

  E.RegionNr = BW;
  E.SonnenAufUnterGang = false;
  E.DuesenStartEnde = false;
  E.OrtNr = 42;  // no such place: the box stays empty
  Form->FillMask(&E);
  EXPECT_EQ(Form->RegionComboBox->currentText(), QStringLiteral("Baden-Württemberg"));
  EXPECT_EQ(Form->StandOrtComboBox->currentText(), QString());
  EXPECT_TRUE(Form->KeineZeitenRadioButton->isChecked());
  EXPECT_FALSE(Form->DuesenZeitenRadioButton->isChecked());
}

TEST_F(EinstellFormTest, RecordSurvivesFillAndRead) {
  EinstellTyp Rows[3];
  Einstell::SetDefault(&Rows[0]);
  Rows[1] = Rows[0];
  Rows[1].OrtNr = 2;
  Rows[1].BreitenGrad = 5252340;
  Rows[1].LaengenGrad = 1341140;
  Rows[1].Berechnungsmode = MODE_BUERGDAEMM;
  Rows[1].ZeitZone = 12;
  Rows[1].Jahr = 1582;
  Rows[1].MarkSamstage = true;
  Rows[2] = Rows[0];
  Rows[2].ZeitZone = -11;
  Rows[2].Berechnungsmode = MODE_ASTRONOMISCH;
  Rows[2].SonnenAufUnterGang = false;
  Rows[2].Tagesbezeichungen = false;
  Rows[2].RegionNr = TH_K;
  for (EinstellTyp& E : Rows) {
    E.geaendert = true;
    Form->FillMask(&E);
    EinstellTyp Gelesen = E;
    Gelesen.geaendert = false;
    Form->ReadMask(&Gelesen);
    EXPECT_TRUE(SameRecord(Gelesen, E)) << "Jahr " << E.Jahr << " Zone " << E.ZeitZone;
  }
}

TEST_F(EinstellFormTest, ChosenEntriesReachTheRecordAndTheStore) {
  // Items as the lists show them (odd spellings and trailing blanks included), what OK makes
  // of them, what is stored, and what the dialog shows when it opens again.
  struct Row {
    QComboBox* TEinstellForm::*Box;
    int Entry;
    const char* Item;
    int32_t EinstellTyp::*Field;
    const char16_t* ValueName;
    int32_t Value;
    const char* Shown;
  };
  const Row Rows[] = {
      {&TEinstellForm::RegionComboBox, 0, "Baden - Würtemberg ", &EinstellTyp::RegionNr, u"Region", 1,
       "Baden-Württemberg"},
      {&TEinstellForm::RegionComboBox, 1, "Bayern", &EinstellTyp::RegionNr, u"Region", 2, "Bayern"},
      {&TEinstellForm::RegionComboBox, 8, "Mecklenburg - Vorpommern", &EinstellTyp::RegionNr, u"Region", 256,
       "Mecklenburg-Vorpommern"},
      {&TEinstellForm::RegionComboBox, 14, "Sachsen - Anhalt", &EinstellTyp::RegionNr, u"Region", 16384,
       "Sachsen-Anhalt"},
      {&TEinstellForm::RegionComboBox, 17, "Thüringen (katholisch)", &EinstellTyp::RegionNr, u"Region", 131072,
       "Thüringen (katholisch)"},
      {&TEinstellForm::ZeitZoneComboBox, 0, "UTC - 11   NT   Nome Time", &EinstellTyp::ZeitZone, u"Zeitzone", -11,
       "UTC - 11   NT   Nome Time"},
      {&TEinstellForm::ZeitZoneComboBox, 11, "UTC + 0    UTC Universal Coordinated Time", &EinstellTyp::ZeitZone,
       u"Zeitzone", 0, "UTC + 0    UTC Universal Coordinated Time"},
      {&TEinstellForm::ZeitZoneComboBox, 17, "UTC + 6 ", &EinstellTyp::ZeitZone, u"Zeitzone", 6, "UTC + 6 "},
      {&TEinstellForm::ZeitZoneComboBox, 23, "UTC + 12  NST New Zealand Standard Time", &EinstellTyp::ZeitZone,
       u"Zeitzone", 12, "UTC + 12  NST New Zealand Standard Time"},
  };
  for (const Row& R : Rows) {
    QComboBox* Box = (*Form).*R.Box;
    const std::string Where = R.Item;
    Form->show();
    EXPECT_EQ(Box->itemText(R.Entry), QString::fromUtf8(R.Item)) << Where;
    Box->setCurrentIndex(R.Entry);
    Form->OkBitBtn->click();
    EXPECT_EQ(EinstellDat.*R.Field, R.Value) << Where;
    Einstell::StoreMask(&EinstellDat);
    EXPECT_EQ(L_REGIST_GetIntegerValue(R.ValueName, HKEY_CURRENT_USER), R.Value) << Where;
    Form->show();
    EXPECT_EQ(Box->currentText(), QString::fromUtf8(R.Shown)) << Where;
  }
}

}  // namespace
