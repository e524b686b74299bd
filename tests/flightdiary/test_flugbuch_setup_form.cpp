// The setup dialog "Flugbuch drucken", offscreen, with its settings in a temporary store: what it
// shows, loads and stores, the range check and the next batch from its buttons, the hand-over to
// the print preview, the main menu's entry, and captions that fit their controls.
#include "flightdiary/flugbuch_setup_form.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/startup.h"
#include "core/l_str.h"
#include "flightdiary/druck.h"
#include "settings/ini_store.h"
#include "tests/message_catcher.h"
#include "preview/preview_form.h"
#include "settings/einstell.h"
#include "settings/l_regist.h"
#include "tests/app/app_test_main.h"
#include "yearsheet/main_form.h"

namespace {

// The user's native store, as the program has it, with the names of the values written to it in
// their order.
class RecordingStore : public IniStore {
 public:
  using IniStore::IniStore;
  bool WriteInteger(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name,
                    int32_t Value) override {
    Written.push_back(QString::fromStdU16String(Name));
    return IniStore::WriteInteger(KeyHandle, KeyPath, Name, Value);
  }
  bool WriteString(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name,
                   const std::u16string& Value) override {
    Written.push_back(QString::fromStdU16String(Name));
    return IniStore::WriteString(KeyHandle, KeyPath, Name, Value);
  }
  bool CommitBatch(std::u16string* Why) override {
    ++Commits;
    return IniStore::CommitBatch(Why);
  }
  QStringList Written;
  int Commits = 0;
};

class FlugbuchSetupFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    Backend = std::make_unique<RecordingStore>(Dir.path().toStdString());
    L_REGIST_SetBackend(Backend.get());
    Einstell::Init();
    ResetFlugbuchData();
    // As at start-up: the dialog before the preview, "Drucken" wired to show it.
    Form = std::make_unique<TFlugbuchSetupForm>();
    FlugbuchSetupForm = Form.get();
    Preview = std::make_unique<TPreviewForm>();
    PreviewForm = Preview.get();
    Form->SetVorschau([this] { Preview->ShowForClient(TPreviewForm::CLIENT_FLUGBUCH); });
  }
  void TearDown() override {
    Preview.reset();
    PreviewForm = nullptr;
    Form.reset();
    FlugbuchSetupForm = nullptr;
    ResetFlugbuchData();
    L_REGIST_SetBackend(nullptr);
  }

  static int32_t Stored(const std::u16string& Name) { return L_REGIST_GetIntegerValue(Name, HKEY_CURRENT_USER); }
  static QString StoredText(const std::u16string& Name) {
    return QString::fromStdU16String(L_REGIST_GetStringValue(Name, HKEY_CURRENT_USER));
  }
  static void Store(const std::u16string& Name, int32_t Value) {
    L_REGIST_SetIntegerValue(Name, HKEY_CURRENT_USER, Value);
  }

  QStringList LogLines() const {
    QStringList Lines;
    for (int i = 0; i < Form->LogListBox->count(); ++i) Lines << Form->LogListBox->item(i)->text();
    return Lines;
  }

  // The range as the user types it.
  void EnterRange(const char* TagVon, const char* MonatVon, const char* JahrVon, const char* TagBis,
                  const char* MonatBis, const char* JahrBis) {
    Form->TagVonEdit->setText(QString::fromUtf8(TagVon));
    Form->MonatVonEdit->setText(QString::fromUtf8(MonatVon));
    Form->JahrVonEdit->setText(QString::fromUtf8(JahrVon));
    Form->TagBisEdit->setText(QString::fromUtf8(TagBis));
    Form->MonatBisEdit->setText(QString::fromUtf8(MonatBis));
    Form->JahrBisEdit->setText(QString::fromUtf8(JahrBis));
  }

  // The radio buttons and check boxes that are selected, in the dialog's order.
  QStringList Selected() const {
    QStringList Names;
    for (QAbstractButton* Button : std::initializer_list<QAbstractButton*>{
             Form->PinzbergRadioButton, Form->MarloffsteinRadioButton, Form->VorwaertsRadioButton,
             Form->RueckwaertsRadioButton, Form->DezentRadioButton, Form->KraeftigRadioButton,
             Form->AlleDruckenRadioButton, Form->VorneDruckenRadioButton, Form->HintenDruckenRadioButton,
             Form->DatumRadioButton, Form->BalttNummerRadioButton, Form->KomplettRadioButton,
             Form->AusfuellenRadioButton, Form->VorlageRadioButton, Form->DoppelseitigCheckBox,
             Form->WochenendeDoppelCheckBox}) {
      if (Button->isChecked()) Names << Button->objectName();
    }
    return Names;
  }

  QStringList Range() const {
    return {Form->TagVonEdit->text(),  Form->MonatVonEdit->text(), Form->JahrVonEdit->text(),
            Form->TagBisEdit->text(), Form->MonatBisEdit->text(), Form->JahrBisEdit->text()};
  }

  static void Click(QPushButton* Button) { QTest::mouseClick(Button, Qt::LeftButton); }

  QTemporaryDir Dir;
  std::unique_ptr<RecordingStore> Backend;
  std::unique_ptr<TFlugbuchSetupForm> Form;
  std::unique_ptr<TPreviewForm> Preview;
};

TEST_F(FlugbuchSetupFormTest, FirstShowingWithNothingStored) {
  EXPECT_FALSE(Form->isVisible());
  FlugbuchData.SeiteNr = 7;
  Form->show();
  EXPECT_TRUE(Form->isVisible());
  EXPECT_FALSE(Form->isModal());
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("Flugbuch drucken"));
  EXPECT_EQ(FlugbuchData.SeiteNr, 1);

  // One choice in each group, both check boxes clear.
  EXPECT_EQ(Selected(), (QStringList{"PinzbergRadioButton", "VorwaertsRadioButton", "DezentRadioButton",
                                     "AlleDruckenRadioButton", "DatumRadioButton", "VorlageRadioButton"}));
  EXPECT_EQ(Range(), (QStringList{"1", "1", "2010", "31", "3", "2010"}));
  EXPECT_EQ(Form->LinkerRandEdit->text(), QStringLiteral("0.5"));
  EXPECT_EQ(Form->ObererRandEdit->text(), QStringLiteral("0.5"));
  // Showing reads, never writes.
  EXPECT_TRUE(Backend->Written.isEmpty());
  EXPECT_EQ(Form->LogListBox->count(), 0);
}

TEST_F(FlugbuchSetupFormTest, LoadsTheStoredValues) {
  Store(u"Flugbuch_DatumDrucken", 0);
  Store(u"Flugbuch_DatenDrucken", 1);
  Store(u"Flugbuch_TabelleDrucken", 0);
  L_REGIST_SetStringValue(u"Flugbuch_Gelaende", HKEY_CURRENT_USER, u"MARLOFFSTEIN");
  Store(u"Flugbuch_DatumVon_Tag", 5);
  Store(u"Flugbuch_DatumVon_Monat", 6);
  Store(u"Flugbuch_Datum_Jahr", 2025);
  Store(u"Flugbuch_DatumBis_Tag", 20);
  Store(u"Flugbuch_DatumBis_Monat", 7);
  Store(u"Flugbuch_DatumBis_Jahr", 2026);
  Store(u"Flugbuch_Rueckwaerts", 1);
  Store(u"Flugbuch_LinkerRand", 750);
  Store(u"Flugbuch_ObererRand", -1250);
  Store(u"Flugbuch_Doppelseitig", 1);
  Store(u"Flugbuch_DoppelWochenende", 1);
  Store(u"Flugbuch_Vorderseiten", 1);
  Store(u"Flugbuch_Rueckseiten", 0);
  Store(u"Flugbuch_DunkelDrucken", 2);  // only 1 is True
  Form->show();

  EXPECT_EQ(Selected(), (QStringList{"MarloffsteinRadioButton", "RueckwaertsRadioButton", "DezentRadioButton",
                                     "VorneDruckenRadioButton", "BalttNummerRadioButton", "AusfuellenRadioButton",
                                     "DoppelseitigCheckBox", "WochenendeDoppelCheckBox"}));
  EXPECT_EQ(Range(), (QStringList{"5", "6", "2025", "20", "7", "2026"}));
  EXPECT_EQ(Form->LinkerRandEdit->text(), QStringLiteral("0.75"));
  EXPECT_EQ(Form->ObererRandEdit->text(), QStringLiteral("-1.25"));

  EXPECT_EQ(FlugbuchData.LinkerRand, 0.75);
  EXPECT_EQ(FlugbuchData.ObererRand, -1.25);
  EXPECT_TRUE(FlugbuchData.Vorderseite);
  EXPECT_FALSE(FlugbuchData.Rueckseite);
  EXPECT_FALSE(FlugbuchData.DunkelDrucken);
  EXPECT_FALSE(FlugbuchData.DatumDrucken);
}

TEST_F(FlugbuchSetupFormTest, WithoutTheDateModeNothingStoredIsLoaded) {
  L_REGIST_SetStringValue(u"Flugbuch_Gelaende", HKEY_CURRENT_USER, u"MARLOFFSTEIN");
  Store(u"Flugbuch_DatumVon_Tag", 5);
  Store(u"Flugbuch_Datum_Jahr", 2025);
  Store(u"Flugbuch_LinkerRand", 750);
  Store(u"Flugbuch_Rueckwaerts", 1);
  Store(u"Flugbuch_DunkelDrucken", 1);
  Form->show();
  EXPECT_EQ(Selected(), (QStringList{"PinzbergRadioButton", "VorwaertsRadioButton", "DezentRadioButton",
                                     "AlleDruckenRadioButton", "DatumRadioButton", "VorlageRadioButton"}));
  EXPECT_EQ(Range(), (QStringList{"1", "1", "2010", "31", "3", "2010"}));
  EXPECT_EQ(Form->LinkerRandEdit->text(), QStringLiteral("0.5"));
}

TEST_F(FlugbuchSetupFormTest, SiteFromTheStoredText) {
  struct Fall {
    const char* Gespeichert;
    bool Pinzberg;
  };
  const Fall Faelle[] = {
      {"MARLOFFSTEIN", false}, {"PINZBERG", true},   {"pinzberg", true},      {"Flugplatz Pinzberg-Nord", true},
      {"xpInZbErGx", true},    {"", false},          {"Pinz berg", false},    {"Erlangen", false},
  };
  Store(u"Flugbuch_DatumDrucken", 1);
  for (const Fall& F : Faelle) {
    L_REGIST_SetStringValue(u"Flugbuch_Gelaende", HKEY_CURRENT_USER, Utf8ToUtf16(F.Gespeichert));
    Form->show();
    EXPECT_EQ(Form->PinzbergRadioButton->isChecked(), F.Pinzberg) << F.Gespeichert;
    EXPECT_EQ(Form->MarloffsteinRadioButton->isChecked(), !F.Pinzberg) << F.Gespeichert;
    Form->hide();
  }
}

TEST_F(FlugbuchSetupFormTest, ChoicesInOneGroupExcludeEachOther) {
  Form->show();
  const std::vector<std::vector<QRadioButton*>> Gruppen = {
      {Form->PinzbergRadioButton, Form->MarloffsteinRadioButton},
      {Form->VorwaertsRadioButton, Form->RueckwaertsRadioButton},
      {Form->DezentRadioButton, Form->KraeftigRadioButton},
      {Form->AlleDruckenRadioButton, Form->VorneDruckenRadioButton, Form->HintenDruckenRadioButton},
      {Form->DatumRadioButton, Form->BalttNummerRadioButton},
      {Form->KomplettRadioButton, Form->AusfuellenRadioButton, Form->VorlageRadioButton},
  };
  for (const auto& Gruppe : Gruppen) {
    for (QRadioButton* Gewaehlt : Gruppe) {
      QTest::mouseClick(Gewaehlt, Qt::LeftButton);
      for (QRadioButton* Button : Gruppe) {
        EXPECT_EQ(Button->isChecked(), Button == Gewaehlt)
            << Gewaehlt->objectName().toStdString() << " / " << Button->objectName().toStdString();
      }
    }
  }
}

TEST_F(FlugbuchSetupFormTest, CheckCorrectsTheEndDayAndLogsIt) {
  Form->show();
  EnterRange("1", "4", "2025", "31", "4", "2025");
  Form->LogListBox->addItem(QStringLiteral("vom letzten Mal"));
  Click(Form->CheckButton);
  EXPECT_EQ(Range(), (QStringList{"1", "4", "2025", "30", "4", "2025"}));
  // Thirty single days, both sides.
  EXPECT_EQ(LogLines(), (QStringList{"Ende des Drucks auf 30.04.25 gesetzt", "Es sind 30 Seiten zu drucken"}));
  EXPECT_TRUE(Form->isVisible());
  EXPECT_TRUE(Backend->Written.isEmpty());
}

TEST_F(FlugbuchSetupFormTest, ImpossibleStoredValuesAreCorrected) {
  // Only the date mode and a far too wide left margin are stored: every other day reads as 255,
  // every year as 65535 and the top margin as 2147483647 thousandths of a centimetre.
  Store(u"Flugbuch_DatumDrucken", 1);
  Store(u"Flugbuch_LinkerRand", 50000);
  Form->show();
  EXPECT_EQ(Range(), (QStringList{"255", "255", "65535", "255", "255", "65535"}));
  EXPECT_EQ(Form->LinkerRandEdit->text(), QStringLiteral("50"));
  // 2147483.647 is more than twelve characters with its ten decimals.
  EXPECT_EQ(Form->ObererRandEdit->text(), QStringLiteral("############"));
  // No side stored means both; neither form nor data means the complete page.
  EXPECT_EQ(Selected(), (QStringList{"MarloffsteinRadioButton", "VorwaertsRadioButton", "DezentRadioButton",
                                     "AlleDruckenRadioButton", "DatumRadioButton", "KomplettRadioButton"}));

  // Day 255 of month 255 (31 days) becomes 31, the month 12, the year 9999.
  Click(Form->CheckButton);
  EXPECT_EQ(Range(), (QStringList{"31", "12", "9999", "31", "12", "9999"}));
  EXPECT_EQ(LogLines(), (QStringList{"Beginn des Drucks auf 31.12.99 gesetzt", "Ende des Drucks auf 31.12.99 gesetzt",
                                     "Es sind 1 Seiten zu drucken"}));

  // The preview gets one page. The wide margin is kept as shown (the page is drawn with 10 cm);
  // the "#" margin reads as 0.
  Click(Form->DruckButton);
  FlugbuchDataPtrTyp FD = GetFlugbuchDataPtr();
  EXPECT_EQ(FD->LinkerRand, 50.0);
  EXPECT_EQ(FD->ObererRand, 0.0);
  EXPECT_EQ(Stored(u"Flugbuch_LinkerRand"), 50000);
  EXPECT_EQ(Stored(u"Flugbuch_ObererRand"), 0);
  MakeDruckSeiten(FD);
  EXPECT_EQ(GetNrOfPrintPages(FD), 1);
}

TEST_F(FlugbuchSetupFormTest, MarginsAreReadShownAndStored) {
  struct Fall {
    const char* Eingabe;
    double Wert;
    const char* Anzeige;
    int32_t Gespeichert;
  };
  const Fall Faelle[] = {
      {"0,75", 0.75, "0.75", 750},
      {"2", 2.0, "2", 2000},
      {"-0,5", -0.5, "-0.5", -500},  // half a thousandth rounds away from zero
      {"0.0004", 0.0004, "0.0004", 0},
      {"0.0005", 0.0005, "0.0005", 1},
      {"1,5 cm", 1.5, "1.5", 1500},
      {"Rand", 0.0, "0", 0},
      // Beyond the stored range: kept at the largest value.
      {"1e12", 1e12, "############", 2147483647},
      {"-1e12", -1e12, "############", -2147483648},
  };
  Form->show();
  for (const Fall& F : Faelle) {
    Form->LinkerRandEdit->setText(QString::fromUtf8(F.Eingabe));
    Click(Form->CheckButton);
    EXPECT_EQ(FlugbuchData.LinkerRand, F.Wert) << F.Eingabe;
    EXPECT_EQ(Form->LinkerRandEdit->text(), QString::fromUtf8(F.Anzeige)) << F.Eingabe;
    Form->LinkerRandEdit->setText(QString::fromUtf8(F.Eingabe));
    Click(Form->DruckButton);
    EXPECT_EQ(Stored(u"Flugbuch_LinkerRand"), F.Gespeichert) << F.Eingabe;
    Form->show();
  }
}

TEST_F(FlugbuchSetupFormTest, NextBatchFollowsTenSingleDays) {
  Form->show();
  EnterRange("1", "6", "2025", "10", "6", "2025");
  Click(Form->CheckButton);
  ASSERT_EQ(LogLines(), (QStringList{"Es sind 10 Seiten zu drucken"}));
  Click(Form->NextButton);
  EXPECT_EQ(Range(), (QStringList{"11", "6", "2025", "20", "6", "2025"}));
  EXPECT_EQ(LogLines(), (QStringList{"Es sind 10 Seiten zu drucken"}));
  Click(Form->NextButton);
  EXPECT_EQ(Range(), (QStringList{"21", "6", "2025", "30", "6", "2025"}));
  EXPECT_TRUE(Backend->Written.isEmpty());
}

TEST_F(FlugbuchSetupFormTest, NextBatchOfFrontSidesLogsTheAppendedDay) {
  Form->show();
  QTest::mouseClick(Form->VorneDruckenRadioButton, Qt::LeftButton);
  // 2.-4. June: fronts on the 2nd and 4th, so the sheet of the 4th is complete only with the 5th.
  EnterRange("2", "6", "2025", "4", "6", "2025");
  Click(Form->CheckButton);
  EXPECT_EQ(Range(), (QStringList{"2", "6", "2025", "5", "6", "2025"}));
  EXPECT_EQ(LogLines(), (QStringList{"Es wurde 1 Tag angehängt.", "Es sind 2 Seiten zu drucken"}));
  // The next batch starts on the 6th (a front) and ends the day after the day that brought the
  // count of two pages down to one: the 7th, a back, which needs no further day.
  Click(Form->NextButton);
  EXPECT_EQ(Range(), (QStringList{"6", "6", "2025", "7", "6", "2025"}));
  EXPECT_EQ(LogLines(), (QStringList{"Es sind 1 Seiten zu drucken"}));
}

TEST_F(FlugbuchSetupFormTest, AbbruchKeepsNothing) {
  // Printed once before: Marloffstein, May 2025.
  Form->show();
  QTest::mouseClick(Form->MarloffsteinRadioButton, Qt::LeftButton);
  EnterRange("1", "5", "2025", "31", "5", "2025");
  Click(Form->DruckButton);
  Preview->hide();
  Backend->Written.clear();

  Form->show();
  QTest::mouseClick(Form->PinzbergRadioButton, Qt::LeftButton);
  EnterRange("1", "7", "2026", "31", "7", "2026");
  Click(Form->CheckButton);
  Click(Form->AbbruchButton);
  EXPECT_FALSE(Form->isVisible());
  EXPECT_FALSE(Preview->isVisible());
  EXPECT_TRUE(Backend->Written.isEmpty());

  // The next showing shows the stored values again; the log keeps the last check's lines.
  Form->show();
  EXPECT_TRUE(Form->MarloffsteinRadioButton->isChecked());
  EXPECT_EQ(Range(), (QStringList{"1", "5", "2025", "31", "5", "2025"}));
  EXPECT_EQ(LogLines(), (QStringList{"Es sind 31 Seiten zu drucken"}));

  // The close box and Escape do the same.
  QTest::mouseClick(Form->PinzbergRadioButton, Qt::LeftButton);
  Form->close();
  EXPECT_FALSE(Form->isVisible());
  Form->show();
  QTest::keyClick(Form.get(), Qt::Key_Escape);
  EXPECT_FALSE(Form->isVisible());
  EXPECT_TRUE(Backend->Written.isEmpty());
}

TEST_F(FlugbuchSetupFormTest, ReturnInAnEditPressesNoButton) {
  Form->show();
  Form->TagBisEdit->setFocus();
  QTest::keyClick(Form->TagBisEdit, Qt::Key_Return);
  EXPECT_TRUE(Form->isVisible());
  EXPECT_FALSE(Preview->isVisible());
  EXPECT_TRUE(Backend->Written.isEmpty());
}

TEST_F(FlugbuchSetupFormTest, SidesAreStoredAsOneAndZero) {
  const std::vector<std::pair<QRadioButton*, std::pair<int32_t, int32_t>>> Faelle = {
      {Form->AlleDruckenRadioButton, {1, 1}},
      {Form->VorneDruckenRadioButton, {1, 0}},
      {Form->HintenDruckenRadioButton, {0, 1}},
  };
  for (const auto& [Button, Seiten] : Faelle) {
    Form->show();
    QTest::mouseClick(Button, Qt::LeftButton);
    Click(Form->DruckButton);
    EXPECT_EQ(Stored(u"Flugbuch_Vorderseiten"), Seiten.first) << Button->objectName().toStdString();
    EXPECT_EQ(Stored(u"Flugbuch_Rueckseiten"), Seiten.second) << Button->objectName().toStdString();
    // And shown so again.
    Form->show();
    EXPECT_TRUE(Button->isChecked()) << Button->objectName().toStdString();
  }
}

TEST_F(FlugbuchSetupFormTest, DruckenStoresTheCheckedRangeAndShowsThePreview) {
  Form->show();
  QTest::mouseClick(Form->MarloffsteinRadioButton, Qt::LeftButton);
  QTest::mouseClick(Form->RueckwaertsRadioButton, Qt::LeftButton);
  QTest::mouseClick(Form->KraeftigRadioButton, Qt::LeftButton);
  QTest::mouseClick(Form->VorneDruckenRadioButton, Qt::LeftButton);
  QTest::mouseClick(Form->AusfuellenRadioButton, Qt::LeftButton);
  Form->DoppelseitigCheckBox->setChecked(true);
  Form->WochenendeDoppelCheckBox->setChecked(true);
  Form->LinkerRandEdit->setText(QStringLiteral("1,25"));
  Form->ObererRandEdit->setText(QStringLiteral("-0.5"));
  // 3.-28. February: 26 single days (no doubling in winter); fronts on every other day, 13
  // pages; the 28th is a back, so the last sheet is complete.
  EnterRange("3", "2", "2025", "31", "2", "2025");
  Backend->Written.clear();
  Backend->Commits = 0;
  Click(Form->DruckButton);

  EXPECT_FALSE(Form->isVisible());
  EXPECT_TRUE(Preview->isVisible());
  EXPECT_EQ(Preview->GetClient(), TPreviewForm::CLIENT_FLUGBUCH);
  EXPECT_EQ(LogLines(), (QStringList{"Ende des Drucks auf 28.02.25 gesetzt", "Es sind 13 Seiten zu drucken"}));
  EXPECT_EQ(FlugbuchData.DatumBis.Day, 28);

  // All eighteen values, in their order.
  EXPECT_EQ(Backend->Written,
            (QStringList{"Flugbuch_DoppelWochenende", "Flugbuch_Doppelseitig", "Flugbuch_DatumDrucken",
                         "Flugbuch_DatenDrucken", "Flugbuch_TabelleDrucken", "Flugbuch_Gelaende",
                         "Flugbuch_DatumVon_Tag", "Flugbuch_DatumVon_Monat", "Flugbuch_Datum_Jahr",
                         "Flugbuch_DatumBis_Tag", "Flugbuch_DatumBis_Monat", "Flugbuch_DatumBis_Jahr",
                         "Flugbuch_Rueckwaerts", "Flugbuch_LinkerRand", "Flugbuch_ObererRand",
                         "Flugbuch_Vorderseiten", "Flugbuch_Rueckseiten", "Flugbuch_DunkelDrucken"}));
  EXPECT_EQ(Backend->Commits, 1);  // one save of the settings file
  struct Wert {
    const char16_t* Name;
    int32_t Zahl;
  };
  const Wert Werte[] = {
      {u"Flugbuch_DoppelWochenende", 1}, {u"Flugbuch_Doppelseitig", 1},    {u"Flugbuch_DatumDrucken", 1},
      {u"Flugbuch_DatenDrucken", 1},     {u"Flugbuch_TabelleDrucken", 0},  {u"Flugbuch_DatumVon_Tag", 3},
      {u"Flugbuch_DatumVon_Monat", 2},   {u"Flugbuch_Datum_Jahr", 2025},   {u"Flugbuch_DatumBis_Tag", 28},
      {u"Flugbuch_DatumBis_Monat", 2},   {u"Flugbuch_DatumBis_Jahr", 2025}, {u"Flugbuch_Rueckwaerts", 1},
      {u"Flugbuch_LinkerRand", 1250},    {u"Flugbuch_ObererRand", -500},   {u"Flugbuch_Vorderseiten", 1},
      {u"Flugbuch_Rueckseiten", 0},      {u"Flugbuch_DunkelDrucken", 1},
  };
  for (const Wert& W : Werte) EXPECT_EQ(Stored(W.Name), W.Zahl) << Utf16ToUtf8(W.Name);
  EXPECT_EQ(StoredText(u"Flugbuch_Gelaende"), QStringLiteral("MARLOFFSTEIN"));

  // What the preview builds from the record.
  FlugbuchDataPtrTyp FD = GetFlugbuchDataPtr();
  MakeDruckSeiten(FD);
  EXPECT_EQ(GetNrOfPrintPages(FD), 13);
  EXPECT_EQ(GetPrintPage(FD), 1);
}

TEST_F(FlugbuchSetupFormTest, AFailedSaveIsToldAndThePreviewStillShows) {
  // A file stands where the settings folder should be.
  const QString Ordner = Dir.filePath(QStringLiteral("Fendrach"));
  QDir(Ordner).removeRecursively();
  QFile Datei(Ordner);
  ASSERT_TRUE(Datei.open(QIODevice::WriteOnly));
  Datei.close();
  Form->show();
  MessageCatcher Messages;
  Click(Form->DruckButton);
  ASSERT_EQ(Messages.Texts.size(), 1);
  EXPECT_TRUE(Messages.Texts[0].startsWith(
      QStringLiteral("Die Einstellungen des Flugbuchs konnten nicht gespeichert werden.")))
      << Messages.Texts[0].toStdString();
  EXPECT_TRUE(Preview->isVisible());
}

TEST_F(FlugbuchSetupFormTest, DruckenShowsAnOpenPreviewAnew) {
  Form->show();
  Click(Form->DruckButton);
  ASSERT_TRUE(Preview->isVisible());
  // The preview stays open while the dialog is used again: its pages must follow the new range.
  Form->show();
  EnterRange("1", "6", "2025", "3", "6", "2025");
  Click(Form->DruckButton);
  EXPECT_TRUE(Preview->isVisible());
  EXPECT_EQ(GetNrOfPrintPages(GetFlugbuchDataPtr()), 3);
  EXPECT_EQ(GetSeitePtr(GetFlugbuchDataPtr(), 3)->Datum.Day, 3);
}

TEST_F(FlugbuchSetupFormTest, CreatingInitialisesAndDestroyingFreesTheDiary) {
  EXPECT_EQ(FlugbuchData.SeiteNr, 1);
  EXPECT_TRUE(FlugbuchData.DatumDrucken);
  EXPECT_EQ(FlugbuchData.GelaendeStr, u"pinzberg");
  EXPECT_EQ(FlugbuchData.DatumVon.Day, 1);
  EXPECT_EQ(FlugbuchData.DatumBis.Day, 31);
  FlugbuchData.Vorderseite = FlugbuchData.Rueckseite = true;
  MakeDruckSeiten(GetFlugbuchDataPtr());
  ASSERT_NE(FlugbuchData.SeiteRootPtr, nullptr);
  Form.reset();
  FlugbuchSetupForm = nullptr;
  EXPECT_EQ(FlugbuchData.SeiteRootPtr, nullptr);
}

// The menu entry shows what start-up hands the main window as the diary's dialog.
TEST_F(FlugbuchSetupFormTest, MenuEntryShowsTheDialog) {
  TMainForm Main;
  Main.SetDialoge({{}, [this] { Form->show(); }, {}});
  const QList<QAction*> Eintraege = Main.MainMenuDatei->actions();
  ASSERT_FALSE(Eintraege.isEmpty());
  EXPECT_EQ(Eintraege.first(), Main.FktFlugtagebuch);
  EXPECT_EQ(Main.FktFlugtagebuch->text(), QStringLiteral("&Flugtagebuch"));
  Main.FktFlugtagebuch->trigger();
  EXPECT_TRUE(Form->isVisible());
  EXPECT_FALSE(Form->isModal());
  EXPECT_TRUE(Form->PinzbergRadioButton->isChecked());
}

// As a user does it in the program: the menu, a season checked and batched, "Drucken", and the
// preview with as many pages as the log announced.
TEST(FlugbuchVomMenue, SeasonToThePreview) {
  QTemporaryDir Dir;
  ASSERT_TRUE(Dir.isValid());
  IniStore Backend(Dir.path().toStdString());
  L_REGIST_SetBackend(&Backend);
  CreateForms();
  ASSERT_NE(FlugbuchSetupForm, nullptr);
  ASSERT_NE(PreviewForm, nullptr);
  MainForm->FktFlugtagebuch->trigger();
  TFlugbuchSetupForm* Form = FlugbuchSetupForm;
  ASSERT_TRUE(Form->isVisible());

  QTest::mouseClick(Form->VorneDruckenRadioButton, Qt::LeftButton);
  QTest::mouseClick(Form->AusfuellenRadioButton, Qt::LeftButton);
  Form->WochenendeDoppelCheckBox->setChecked(true);
  for (auto [Edit, Text] : {std::pair{Form->TagVonEdit, "1"}, {Form->MonatVonEdit, "4"}, {Form->JahrVonEdit, "2025"},
                            {Form->TagBisEdit, "31"}, {Form->MonatBisEdit, "10"}, {Form->JahrBisEdit, "2025"}}) {
    Edit->setText(QString::fromUtf8(Text));
  }
  QTest::mouseClick(Form->CheckButton, Qt::LeftButton);
  QTest::mouseClick(Form->NextButton, Qt::LeftButton);
  // The next batch starts after the season (on 1 or 2 November, as the check completed the last
  // sheet or not).
  EXPECT_EQ(Form->MonatVonEdit->text(), QStringLiteral("11"));
  QTest::mouseClick(Form->DruckButton, Qt::LeftButton);
  const QString Angekuendigt = Form->LogListBox->item(Form->LogListBox->count() - 1)->text();

  EXPECT_FALSE(Form->isVisible());
  EXPECT_TRUE(PreviewForm->isVisible());
  EXPECT_EQ(PreviewForm->GetClient(), TPreviewForm::CLIENT_FLUGBUCH);
  FlugbuchDataPtrTyp FD = GetFlugbuchDataPtr();
  MakeDruckSeiten(FD);
  EXPECT_EQ(Angekuendigt, QStringLiteral("Es sind %1 Seiten zu drucken").arg(GetNrOfPrintPages(FD)));
  EXPECT_GT(GetNrOfPrintPages(FD), 0);
  PreviewForm->DrawPreviewImage();
  EXPECT_EQ(PreviewForm->StatusPanelText(0), QStringLiteral("Seite: 1"));
  // Only the fronts, the day's data: the choices are kept for the next time.
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"Flugbuch_Rueckseiten", HKEY_CURRENT_USER), 0);
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"Flugbuch_DatenDrucken", HKEY_CURRENT_USER), 1);
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"Flugbuch_DatumVon_Monat", HKEY_CURRENT_USER), 11);

  DestroyForms();
  EXPECT_EQ(FlugbuchData.SeiteRootPtr, nullptr);
  L_REGIST_SetBackend(nullptr);
}

// ---- Captions -------------------------------------------------------------------------------

// The width that a control leaves for its caption.
int CaptionRoom(QWidget* W) {
  QStyle* Style = W->style();
  if (auto* Box = qobject_cast<QGroupBox*>(W)) {
    QStyleOptionGroupBox Option;
    Option.initFrom(Box);
    Option.text = Box->title();
    Option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect Label = Style->subControlRect(QStyle::CC_GroupBox, &Option, QStyle::SC_GroupBoxLabel, Box);
    return std::min(Label.width(), Box->width() - Label.left());
  }
  if (auto* Button = qobject_cast<QAbstractButton*>(W)) {
    QStyleOptionButton Option;
    Option.initFrom(Button);
    Option.text = Button->text();
    const QStyle::SubElement Element = qobject_cast<QRadioButton*>(W)  ? QStyle::SE_RadioButtonContents
                                       : qobject_cast<QCheckBox*>(W)    ? QStyle::SE_CheckBoxContents
                                                                        : QStyle::SE_PushButtonContents;
    return Style->subElementRect(Element, &Option, Button).width();
  }
  return W->contentsRect().width();
}

QString Caption(QWidget* W) {
  if (auto* Box = qobject_cast<QGroupBox*>(W)) return Box->title();
  if (auto* Button = qobject_cast<QAbstractButton*>(W)) return Button->text();
  if (auto* Label = qobject_cast<QLabel*>(W)) return Label->text();
  return {};
}

TEST_F(FlugbuchSetupFormTest, CaptionsFitTheirControls) {
  auto* App = qobject_cast<QApplication*>(QCoreApplication::instance());
  ASSERT_NE(App, nullptr);
  for (const bool MitStil : {false, true}) {
    // With the program's visual style and without it.
    if (MitStil) {
      ASSERT_TRUE(ApplyVisualStyle(App, VISUAL_STYLE_NAME));
    }
    TFlugbuchSetupForm Dialog;
    Dialog.show();
    EXPECT_EQ(QFontInfo(Dialog.font()).family(), QStringLiteral("Liberation Sans"));
    int Geprueft = 0;
    for (QWidget* W : Dialog.findChildren<QWidget*>()) {
      const QString Text = Caption(W);
      if (Text.isEmpty()) continue;
      ++Geprueft;
      const std::string Name = W->objectName().toStdString() + (MitStil ? " (styled)" : "");
      EXPECT_EQ(W->font(), Dialog.font()) << Name;
      EXPECT_LE(W->fontMetrics().horizontalAdvance(Text), CaptionRoom(W)) << Name;
      // Nothing is cut off by its parent, and no control covers another of the same parent.
      EXPECT_TRUE(W->parentWidget()->rect().contains(W->geometry())) << Name;
      if (qobject_cast<QGroupBox*>(W)) continue;
      // A label set right below its check box may share the box's last, empty pixel row.
      for (QWidget* Nachbar : W->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (Nachbar == W || qobject_cast<QGroupBox*>(Nachbar)) continue;
        const QRect Gemeinsam = W->geometry().intersected(Nachbar->geometry());
        EXPECT_FALSE(Gemeinsam.width() > 1 && Gemeinsam.height() > 1)
            << Name << " covers " << Nachbar->objectName().toStdString();
      }
    }
    EXPECT_EQ(Geprueft, 42);
    // The dialog holds all of its controls.
    EXPECT_TRUE(Dialog.rect().contains(Dialog.ButtonPanel->geometry()));
    EXPECT_TRUE(Dialog.rect().contains(Dialog.SetupPanel->geometry()));
  }
  App->setStyleSheet(QString());
}

}  // namespace
