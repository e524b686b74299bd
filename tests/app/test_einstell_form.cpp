#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/startup.h"
#include "app_test_main.h"
#include "core/l_calend.h"
#include "settings/ini_store.h"
#include "settings/einstell.h"
#include "settings/einstell_form.h"
#include "settings/l_regist.h"

// Readable QString values in failure messages.
void PrintTo(const QString& Text, std::ostream* Os) { *Os << '"' << Text.toStdString() << '"'; }

namespace {

bool SameRecord(const EinstellTyp& A, const EinstellTyp& B) {
  return A.RegionNr == B.RegionNr && A.OrtNr == B.OrtNr && A.LaengenGrad == B.LaengenGrad &&
         A.BreitenGrad == B.BreitenGrad && A.Berechnungsmode == B.Berechnungsmode && A.ZeitZone == B.ZeitZone &&
         A.MarkFeiertage == B.MarkFeiertage && A.MarkSamstage == B.MarkSamstage && A.MarkSonntage == B.MarkSonntage &&
         A.SonnenAufUnterGang == B.SonnenAufUnterGang && A.DuesenStartEnde == B.DuesenStartEnde &&
         A.Tagesbezeichungen == B.Tagesbezeichungen && A.GenaueAstronomie == B.GenaueAstronomie && A.Jahr == B.Jahr &&
         A.geaendert == B.geaendert;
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

  // Hides the dialog and shows it again, as the menu does: it shows EinstellDat.
  void Reopen() {
    Form->hide();
    Form->show();
  }

  // Selects the field's text and types Text over it, key by key.
  static void Retype(QLineEdit* Edit, const QString& Text) {
    Edit->selectAll();
    if (Text.isEmpty()) QTest::keyClick(Edit, Qt::Key_Delete);
    for (const QChar Zeichen : Text) {
      QKeyEvent Key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(Zeichen));
      QApplication::sendEvent(Edit, &Key);
    }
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
  EXPECT_FALSE(Form->GenaueAstronomieCheckBox->isChecked());
  EXPECT_FALSE(Form->DuesenZeitenRadioButton->isVisible());
  EXPECT_TRUE(Form->isVisible());
  EXPECT_FALSE(Form->isModal());
}

TEST_F(EinstellFormTest, LayoutCaptionsAndLists) {
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("Einstellungen"));
  // The designed size, wider where the font needs it (see EveryValueAndBorderIsVisible).
  EXPECT_GE(Form->width(), 500);
  EXPECT_EQ(Form->height(), 273);

  // Where the controls stand to each other, as a reader goes through the dialog (that they
  // lie inside their boxes, beside each other and show their texts whole is
  // EveryValueAndBorderIsVisible's). Rows: a is above b; Beside: a is left of b on b's row.
  auto Above = [](QWidget* a, QWidget* b) {
    EXPECT_EQ(a->parentWidget(), b->parentWidget()) << a->objectName().toStdString();
    EXPECT_LE(a->geometry().bottom(), b->y()) << a->objectName().toStdString() << " above "
                                              << b->objectName().toStdString();
  };
  auto Beside = [](QWidget* a, QWidget* b) {
    EXPECT_EQ(a->parentWidget(), b->parentWidget()) << a->objectName().toStdString();
    EXPECT_LT(a->geometry().right(), b->x()) << a->objectName().toStdString() << " left of "
                                             << b->objectName().toStdString();
    EXPECT_LE(std::abs(a->geometry().center().y() - b->geometry().center().y()), 3)
        << a->objectName().toStdString() << " on the row of " << b->objectName().toStdString();
  };
  auto SameColumn = [](QWidget* a, QWidget* b) {
    EXPECT_LE(std::abs(a->x() - b->x()), 2) << a->objectName().toStdString() << " " << b->objectName().toStdString();
  };
  // Two columns of boxes, the year's kind over the display, the sun over the region.
  Above(Form->JahrweiserTypGroupBox, Form->DarstellungGroupBox);
  SameColumn(Form->JahrweiserTypGroupBox, Form->DarstellungGroupBox);
  // "genaue Astronomie" in the gap between the two left boxes.
  Above(Form->JahrweiserTypGroupBox, Form->GenaueAstronomieCheckBox);
  Above(Form->GenaueAstronomieCheckBox, Form->DarstellungGroupBox);
  Above(Form->SonnenGroupBox, Form->RegionGroupBox);
  EXPECT_EQ(Form->RegionGroupBox->x(), Form->SonnenGroupBox->x());
  EXPECT_EQ(Form->RegionGroupBox->width(), Form->SonnenGroupBox->width());
  EXPECT_LT(Form->JahrweiserTypGroupBox->geometry().right(), Form->SonnenGroupBox->x());
  // Each caption on the row of its field, before it.
  Beside(Form->JahrLabel, Form->JahrEdit);
  Beside(Form->BreiteLabel, Form->BreiteEdit);
  Beside(Form->BreiteEdit, Form->LaengeLabel);
  Beside(Form->LaengeLabel, Form->LaengeEdit);
  Above(Form->ZeitzoneLabel, Form->ZeitZoneComboBox);
  SameColumn(Form->ZeitzoneLabel, Form->ZeitZoneComboBox);
  // The choices one below the other, in the order of the design.
  const std::vector<std::vector<QWidget*>> Spalten = {
      {Form->JahrEdit, Form->KeineZeitenRadioButton, Form->SonnenAufUnterZeitenRadioButton, Form->FeiertageCheckBox,
       Form->DuesenZeitenRadioButton},
      {Form->MarkFeierCheckBox, Form->MarkSamsCheckBox, Form->MarkSonnCheckBox},
      {Form->StandOrtComboBox, Form->BreiteEdit, Form->BuergerlichRadioButton, Form->AmtlichRadioButton,
       Form->BuergDaemmRadioButton, Form->ZeitzoneLabel},
  };
  for (const auto& Spalte : Spalten) {
    for (size_t i = 1; i < Spalte.size(); ++i) Above(Spalte[i - 1], Spalte[i]);
  }
  for (size_t i = 2; i < Spalten[0].size(); ++i) SameColumn(Spalten[0][1], Spalten[0][i]);
  for (size_t i = 1; i < Spalten[1].size(); ++i) SameColumn(Spalten[1][0], Spalten[1][i]);
  // The sun's modes in two columns.
  Beside(Form->BuergerlichRadioButton, Form->AstronomischRadioButton);
  Beside(Form->AmtlichRadioButton, Form->NautischRadioButton);
  EXPECT_EQ(Form->NautischRadioButton->x(), Form->AstronomischRadioButton->x());
  // The buttons at the foot, across the whole dialog, OK first.
  Beside(Form->OkBitBtn, Form->AbbruchBitBtn);
  EXPECT_EQ(Form->EinstellButtonPanel->geometry().bottom() + 1, Form->height() - 2);
  EXPECT_EQ(Form->EinstellButtonPanel->width(), Form->width() - 4);
  EXPECT_LT(Form->DarstellungGroupBox->geometry().bottom(), Form->EinstellButtonPanel->y());
  EXPECT_LT(Form->RegionGroupBox->geometry().bottom(), Form->EinstellButtonPanel->y());

  EXPECT_EQ(Form->LaengeLabel->text(), QStringLiteral("Länge:"));
  EXPECT_EQ(Form->AmtlichRadioButton->text(), QStringLiteral("amtlich (für Nürnberg)"));
  EXPECT_EQ(Form->BuergDaemmRadioButton->text(), QStringLiteral("Beginn-Ende bürgerliche Dämmerung"));
  EXPECT_EQ(Form->GenaueAstronomieCheckBox->text(), QStringLiteral("genaue Astronomie"));
  EXPECT_EQ(Form->GenaueAstronomieCheckBox->parentWidget(), Form->EinstellPanel);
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

// Whether the field shows Text whole: moving the cursor from its start to its end does not
// scroll the text (the field scrolls only what it cannot show).
bool ShowsWhole(QLineEdit* Edit, const QString& Text) {
  Edit->setText(Text);
  Edit->setCursorPosition(0);
  Edit->repaint();
  const int Start = Edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
  Edit->setCursorPosition(int(Text.size()));
  Edit->repaint();
  const int End = Edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
  return End - Start >= Edit->fontMetrics().horizontalAdvance(Text) - 1;
}

TEST_F(EinstellFormTest, EveryValueAndBorderIsVisible) {
  // With the plain style and with the program's own: every control lies inside its parent's
  // border and beside its neighbours, and shows its caption, its widest value and every list
  // entry whole.
  auto* App = qobject_cast<QApplication*>(QCoreApplication::instance());
  ASSERT_NE(App, nullptr);
  for (const bool ProgramStyle : {false, true}) {
    if (ProgramStyle) {
      ASSERT_TRUE(ApplyVisualStyle(App, VISUAL_STYLE_NAME));
    }
    Form = std::make_unique<TEinstellForm>();
    Form->show();
    const std::string Style = ProgramStyle ? "program style: " : "plain style: ";
    QList<QWidget*> Parents = {Form->EinstellPanel, Form->JahrweiserTypGroupBox, Form->DarstellungGroupBox,
                               Form->SonnenGroupBox, Form->RegionGroupBox, Form->EinstellButtonPanel};
    EXPECT_TRUE(Form->rect().contains(Form->EinstellPanel->geometry())) << Style;
    for (QWidget* Parent : Parents) {
      QList<QWidget*> Children;
      for (QWidget* Child : Parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (Child->isVisibleTo(Form.get())) Children << Child;
      }
      // Two pixels of border (the panel's bevels, a group box's line and its shadow) stay free.
      const QRect Inside = Parent->rect().adjusted(2, 2, -2, -2);
      for (QWidget* Child : Children) {
        const std::string Name = Style + Child->metaObject()->className() + " " +
                                 Child->property("text").toString().toStdString() + Child->objectName().toStdString();
        EXPECT_TRUE(Inside.contains(Child->geometry())) << Name;
        if (qobject_cast<QAbstractButton*>(Child) || qobject_cast<QLabel*>(Child)) {
          EXPECT_LE(Child->sizeHint().width(), Child->width()) << Name;
        }
        // Neighbours may share one pixel row, as the designed rows of 16 pixels with 17 high do.
        for (QWidget* Other : Children) {
          if (Other == Child) continue;
          EXPECT_FALSE(Child->geometry().adjusted(0, 0, 0, -1).intersects(Other->geometry().adjusted(0, 0, 0, -1)))
              << Name << " overlaps " << Other->metaObject()->className() << " "
              << Other->property("text").toString().toStdString();
        }
      }
    }
    for (QGroupBox* Box : Form->findChildren<QGroupBox*>()) {
      EXPECT_LT(Box->geometry().bottom(), Form->EinstellButtonPanel->y()) << Style << Box->title().toStdString();
    }
    struct Row {
      QLineEdit* Edit;
      const char* Text;
    };
    const Row Widest[] = {{Form->JahrEdit, "65535"},
                          {Form->BreiteEdit, "52.5234055556"},  // Berlin
                          {Form->BreiteEdit, "-89.9999999999"},
                          {Form->LaengeEdit, "-179.9999999999"},
                          {Form->LaengeEdit, "140.3844083333"}};  // Tokyo
    for (const Row& R : Widest) EXPECT_TRUE(ShowsWhole(R.Edit, QString::fromUtf8(R.Text))) << Style << R.Text;
    for (QComboBox* Box : {Form->StandOrtComboBox, Form->ZeitZoneComboBox, Form->RegionComboBox}) {
      for (int i = 0; i < Box->count(); ++i) {
        EXPECT_TRUE(ShowsWhole(Box->lineEdit(), Box->itemText(i))) << Style << Box->itemText(i).toStdString();
      }
    }
  }
  App->setStyleSheet(QString());
}

TEST_F(EinstellFormTest, ShowingAgainKeepsThePlace) {
  // Centred, its inner area 40 pixels below the top of the screen, on every showing: a window
  // manager's frame, known only after the first showing, must not push it further down.
  const int ScreenWidth = QGuiApplication::primaryScreen()->geometry().width();
  const QPoint Wanted((ScreenWidth - Form->width()) / 2, 40);
  const QRect Frame = Form->frameGeometry();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Form->geometry().topLeft(), Wanted) << "showing " << i + 1;
    EXPECT_EQ(Form->frameGeometry(), Frame) << "showing " << i + 1;
    Form->AbbruchBitBtn->click();
    QTest::qWait(10);
    Form->show();
    QTest::qWait(10);
  }
}

TEST_F(EinstellFormTest, TypedPositionIsNormalisedAndTaken) {
  Form->BreiteEdit->setText(QStringLiteral("49,5"));
  ChoosePlace(0);
  EXPECT_TRUE(Form->BreiteEdit->isEnabled());
  EXPECT_TRUE(Form->LaengeEdit->isEnabled());
  EXPECT_EQ(Form->BreiteEdit->text(), QStringLiteral("49.50"));
  EXPECT_EQ(Form->LaengeEdit->text(), QStringLiteral("11.07"));
  Retype(Form->LaengeEdit, QStringLiteral("-3,25 W"));  // the letter is refused
  EXPECT_EQ(Form->LaengeEdit->text(), QStringLiteral("-3,25 "));
  Form->OkBitBtn->click();
  EXPECT_EQ(EinstellDat.OrtNr, 0);
  EXPECT_EQ(EinstellDat.BreitenGrad, 4950000);
  EXPECT_EQ(EinstellDat.LaengenGrad, -325000);
}

TEST_F(EinstellFormTest, FieldsTakeNumbersAndHoldBackWhatIsOutOfRange) {
  // Typed keys, what the field shows of them, whether it is marked (OK then waits), and what OK
  // stores; the record starts with the defaults (year of today, 49.45 N, 11.07 E) and the
  // position entry chosen.
  enum FieldTyp { JAHR, BREITE, LAENGE };
  struct Row {
    const char* Name;
    FieldTyp Field;
    const char* Typed;
    const char* Shown;  // nullptr: the field keeps the record's text
    bool Marked;
    int32_t Stored;  // kStays: the record's value stays
  };
  constexpr int32_t kStays = INT32_MIN;
  const Row Rows[] = {
      {"year of letters", JAHR, "abc", nullptr, false, kStays},
      {"year 0", JAHR, "0", "0", true, kStays},
      {"year 1", JAHR, "1", "1", false, 1},
      {"year with text behind", JAHR, "2031xyz", "2031", false, 2031},
      {"year beyond 65535", JAHR, "70000", "70000", true, kStays},
      {"largest year", JAHR, "65535", "65535", false, 65535},
      {"five-digit year", JAHR, "12000", "12000", false, 12000},
      {"negative year", JAHR, "-5", "5", false, 5},
      {"year emptied", JAHR, "", "", true, kStays},
      {"latitude 95", BREITE, "95", "95", true, kStays},
      {"latitude 90", BREITE, "90", "90", false, 9000000},
      {"latitude too many digits", BREITE, "99999999999", "99999999999", true, kStays},
      {"latitude with comma", BREITE, "-89,5", "-89,5", false, -8950000},
      {"latitude past the pole with comma", BREITE, "-90,5", "-90,5", true, kStays},
      {"latitude of letters", BREITE, "abc", nullptr, false, kStays},
      {"latitude emptied", BREITE, "", "", true, kStays},
      {"latitude lone sign", BREITE, "-", "-", true, kStays},
      {"latitude exponent", BREITE, "1e300", "1300", true, kStays},
      {"latitude eleven decimals", BREITE, "1.12345678901", "1.1234567890", false, 112345},
      {"longitude 180", LAENGE, "180", "180", false, 18000000},
      {"longitude beyond 180", LAENGE, "181", "181", true, kStays},
      {"longitude west", LAENGE, " -179.99999 ", " -179.99999 ", false, -17999999},
  };
  for (const Row& R : Rows) {
    SCOPED_TRACE(R.Name);
    Einstell::SetDefault(&EinstellDat);
    const EinstellTyp Vorher = EinstellDat;
    Reopen();
    ChoosePlace(0);
    QLineEdit* Edit = R.Field == JAHR ? Form->JahrEdit : R.Field == BREITE ? Form->BreiteEdit : Form->LaengeEdit;
    const QString Before = Edit->text();
    Retype(Edit, QString::fromUtf8(R.Typed));
    EXPECT_EQ(Edit->text(), R.Shown ? QString::fromUtf8(R.Shown) : Before);
    EXPECT_EQ(!Form->OkBitBtn->isEnabled(), R.Marked);
    EXPECT_EQ(!Edit->toolTip().isEmpty(), R.Marked);
    Form->OkBitBtn->click();
    EXPECT_EQ(Form->isVisible(), R.Marked);  // a marked field keeps the dialog open
    const int32_t Feld = R.Field == JAHR ? EinstellDat.Jahr : R.Field == BREITE ? EinstellDat.BreitenGrad
                                                                                 : EinstellDat.LaengenGrad;
    const int32_t Alt = R.Field == JAHR ? Vorher.Jahr : R.Field == BREITE ? Vorher.BreitenGrad : Vorher.LaengenGrad;
    EXPECT_EQ(Feld, R.Stored == kStays ? Alt : R.Stored);
  }
}

// Whether the field is drawn with a red frame: its left border, half-way down.
bool RedFrame(QLineEdit* Edit) {
  const QImage Bild = Edit->grab().toImage();
  const QColor Rand = Bild.pixelColor(0, Bild.height() / 2);
  return Rand.red() > 180 && Rand.green() < 90 && Rand.blue() < 90;
}

// "95" as latitude stays as typed, red-framed, with the range as tooltip; OK (also by Return)
// changes nothing until the field is mended, and then takes the mended value.
TEST_F(EinstellFormTest, AValueOutOfRangeIsMarkedUntilItIsMended) {
  const EinstellTyp Vorher = EinstellDat;
  ChoosePlace(0);
  EXPECT_FALSE(RedFrame(Form->BreiteEdit));
  EXPECT_TRUE(Form->BreiteEdit->toolTip().isEmpty());
  Retype(Form->BreiteEdit, QStringLiteral("95"));
  EXPECT_EQ(Form->BreiteEdit->text(), QStringLiteral("95"));
  EXPECT_TRUE(RedFrame(Form->BreiteEdit));
  EXPECT_EQ(Form->BreiteEdit->toolTip(), QStringLiteral("Breite: -90 bis 90 Grad, Nord positiv"));
  EXPECT_FALSE(Form->OkBitBtn->isEnabled());
  QTest::keyClick(Form->BreiteEdit, Qt::Key_Return);
  EXPECT_TRUE(Form->isVisible());
  EXPECT_TRUE(SameRecord(EinstellDat, Vorher));

  // The year marked as well: both must be mended.
  Retype(Form->JahrEdit, QStringLiteral("0"));
  EXPECT_TRUE(RedFrame(Form->JahrEdit));
  EXPECT_EQ(Form->JahrEdit->toolTip(), QStringLiteral("Jahr: 1 bis 65535"));
  Retype(Form->BreiteEdit, QStringLiteral("45"));
  EXPECT_FALSE(RedFrame(Form->BreiteEdit));
  EXPECT_TRUE(Form->BreiteEdit->toolTip().isEmpty());
  EXPECT_FALSE(Form->OkBitBtn->isEnabled());
  Retype(Form->JahrEdit, QStringLiteral("2030"));
  EXPECT_FALSE(RedFrame(Form->JahrEdit));
  ASSERT_TRUE(Form->OkBitBtn->isEnabled());
  QTest::keyClick(Form->BreiteEdit, Qt::Key_Return);
  EXPECT_FALSE(Form->isVisible());
  EXPECT_EQ(EinstellDat.BreitenGrad, 4500000);
  EXPECT_EQ(EinstellDat.Jahr, 2030);

  // A locked field is not held against the user: choosing a place replaces a wrong position.
  Reopen();
  ChoosePlace(0);
  Retype(Form->LaengeEdit, QStringLiteral("200"));
  EXPECT_FALSE(Form->OkBitBtn->isEnabled());
  ChoosePlace(2);
  EXPECT_FALSE(RedFrame(Form->LaengeEdit));
  EXPECT_TRUE(Form->OkBitBtn->isEnabled());
  // Cancel leaves the record as it was, and the next showing starts unmarked.
  Reopen();
  ChoosePlace(0);
  Retype(Form->LaengeEdit, QStringLiteral("200"));
  Form->AbbruchBitBtn->click();
  Form->show();
  EXPECT_TRUE(Form->OkBitBtn->isEnabled());
  EXPECT_FALSE(RedFrame(Form->LaengeEdit));
}

TEST_F(EinstellFormTest, OfficialModeLocksThePlaceOnNuernberg) {
  ChoosePlace(2);  // Berlin
  Form->AmtlichRadioButton->click();
  EXPECT_EQ(Form->StandOrtComboBox->currentIndex(), 1);
  EXPECT_EQ(Form->StandOrtComboBox->currentText(), QStringLiteral("Nürnberg"));
  EXPECT_FALSE(Form->StandOrtComboBox->isEnabled());
  // Nürnberg with its own coordinates, not Berlin's.
  EXPECT_EQ(Form->BreiteEdit->text(), QStringLiteral("49.4478"));
  EXPECT_EQ(Form->LaengeEdit->text(), QStringLiteral("11.0683"));
  Form->NautischRadioButton->click();
  EXPECT_TRUE(Form->StandOrtComboBox->isEnabled());
  EXPECT_EQ(Form->StandOrtComboBox->currentText(), QStringLiteral("Nürnberg"));
  EXPECT_EQ(Form->BreiteEdit->text(), QStringLiteral("49.4478"));
  Form->OkBitBtn->click();
  // The sheet is computed for the place the dialog names.
  EXPECT_EQ(EinstellDat.OrtNr, 1);
  EXPECT_EQ(EinstellDat.Berechnungsmode, MODE_NAUTISCH);
  EXPECT_EQ(EinstellDat.BreitenGrad, 4944780);
  EXPECT_EQ(EinstellDat.LaengenGrad, 1106830);

  Form->show();
  ChoosePlace(0);  // a position of one's own
  Retype(Form->BreiteEdit, QStringLiteral("10"));
  Form->AmtlichRadioButton->click();
  Form->OkBitBtn->click();
  EXPECT_EQ(EinstellDat.OrtNr, 1);
  EXPECT_EQ(EinstellDat.Berechnungsmode, MODE_AMTLICH);
  EXPECT_EQ(EinstellDat.BreitenGrad, 4944780);
  EXPECT_EQ(EinstellDat.LaengenGrad, 1106830);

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

TEST_F(EinstellFormTest, PickedOrTypedPlacesFillTheirCoordinates) {
  // Picked from the list, or typed into the place box of the default record (Nürnberg shown,
  // 49.45 N 11.07 E): the coordinate fields after it, what OK stores and what the dialog shows
  // when it opens again.
  struct Row {
    int Picked;         // the entry picked, or -1
    const char* Typed;  // else the text typed
    int32_t OrtNr;
    const char* Breite;
    const char* Laenge;
    int32_t BreitenGrad;
    int32_t LaengenGrad;
    const char* Reopened;
  };
  const Row Rows[] = {
      {2, nullptr, 2, "52.5234055556", "13.4114", 5252340, 1341140, "Berlin"},
      {1, nullptr, 1, "49.4478", "11.0683", 4944780, 1106830, "Nürnberg"},
      {10, nullptr, 10, "35.7716277778", "140.3844083333", 3577162, 14038440, "Tokyo - Narita Airport"},
      {-1, "Berlin", 2, "52.5234055556", "13.4114", 5252340, 1341140, "Berlin"},
      {-1, "  bERLIN ", 2, "52.5234055556", "13.4114", 5252340, 1341140, "Berlin"},
      {-1, "tokyo - narita airport", 10, "35.7716277778", "140.3844083333", 3577162, 14038440,
       "Tokyo - Narita Airport"},
      {-1, "Berlinx", 1, "49.45", "11.07", 4945000, 1107000, "Nürnberg"},
      {-1, "Berl", 1, "49.45", "11.07", 4945000, 1107000, "Nürnberg"},
      {-1, "x", 1, "49.45", "11.07", 4945000, 1107000, "Nürnberg"},
      {-1, "", 1, "49.45", "11.07", 4945000, 1107000, "Nürnberg"},
      {-1, "Nürnberg", 1, "49.4478", "11.0683", 4944780, 1106830, "Nürnberg"},
  };
  for (const Row& R : Rows) {
    const std::string Name = R.Typed ? std::string("typed '") + R.Typed + "'" : "picked " + std::to_string(R.Picked);
    Einstell::SetDefault(&EinstellDat);
    Reopen();
    if (R.Typed) {
      Retype(Form->StandOrtComboBox->lineEdit(), QString::fromUtf8(R.Typed));
      EXPECT_EQ(Form->StandOrtComboBox->currentText(), QString::fromUtf8(R.Typed)) << Name;
    } else {
      ChoosePlace(R.Picked);
    }
    EXPECT_EQ(Form->BreiteEdit->text(), QString::fromUtf8(R.Breite)) << Name;
    EXPECT_EQ(Form->LaengeEdit->text(), QString::fromUtf8(R.Laenge)) << Name;
    EXPECT_FALSE(Form->BreiteEdit->isEnabled()) << Name;
    Form->OkBitBtn->click();
    EXPECT_FALSE(Form->isVisible()) << Name;
    EXPECT_TRUE(EinstellDat.geaendert) << Name;
    EXPECT_EQ(EinstellDat.OrtNr, R.OrtNr) << Name;
    EXPECT_EQ(EinstellDat.BreitenGrad, R.BreitenGrad) << Name;
    EXPECT_EQ(EinstellDat.LaengenGrad, R.LaengenGrad) << Name;
    Form->show();
    EXPECT_EQ(Form->StandOrtComboBox->currentText(), QString::fromUtf8(R.Reopened)) << Name;
  }
}

TEST_F(EinstellFormTest, TypingPastAPlaceNameGoesBackToThePlaceBefore) {
  // A position of one's own, then typing through "Berlin" to "Berlinx": the position stays.
  ChoosePlace(0);
  Retype(Form->BreiteEdit, QStringLiteral("12,5"));
  Form->JahrEdit->setFocus();
  QLineEdit* Box = Form->StandOrtComboBox->lineEdit();
  Box->selectAll();
  QTest::keyClicks(Box, QStringLiteral("Berlin"));
  EXPECT_EQ(Form->BreiteEdit->text(), QStringLiteral("52.5234055556"));
  EXPECT_FALSE(Form->BreiteEdit->isEnabled());
  QTest::keyClicks(Box, QStringLiteral("x"));
  EXPECT_EQ(Form->BreiteEdit->text(), QStringLiteral("12,5"));
  EXPECT_EQ(Form->LaengeEdit->text(), QStringLiteral("11.07"));
  EXPECT_TRUE(Form->BreiteEdit->isEnabled());
  Form->OkBitBtn->click();
  EXPECT_EQ(EinstellDat.OrtNr, 0);
  EXPECT_EQ(EinstellDat.BreitenGrad, 1250000);
  EXPECT_EQ(EinstellDat.LaengenGrad, 1107000);
}

TEST_F(EinstellFormTest, TypedZonesAndRegions) {
  // The record holds zone 5 and Berlin; typed texts, and the zone and region OK stores.
  struct Row {
    const char* Name;
    QComboBox* TEinstellForm::*Box;
    const char* Typed;
    int32_t ZeitZone;
    int32_t RegionNr;
  };
  const Row Rows[] = {
      {"zone, beginning of an entry", &TEinstellForm::ZeitZoneComboBox, "UTC + 1", 5, BE},
      {"zone, one blank behind the shown entry", &TEinstellForm::ZeitZoneComboBox, nullptr, 5, BE},
      {"zone, other case and blanks", &TEinstellForm::ZeitZoneComboBox, " utc + 3    bt   bagdad time ", 3, BE},
      {"zone, entry with a blank of its own", &TEinstellForm::ZeitZoneComboBox, "UTC + 6", 6, BE},
      {"zone, nothing", &TEinstellForm::ZeitZoneComboBox, "", 5, BE},
      {"region, list entry", &TEinstellForm::RegionComboBox, "Hessen", 5, HE},
      {"region, other case", &TEinstellForm::RegionComboBox, "hessen ", 5, HE},
      {"region, entry as the list spells it", &TEinstellForm::RegionComboBox, "Baden - Würtemberg", 5, BW},
      {"region, its proper name", &TEinstellForm::RegionComboBox, "Mecklenburg-Vorpommern", 5, MV},
      {"region, part of a name", &TEinstellForm::RegionComboBox, "Hess", 5, BE},
  };
  for (const Row& R : Rows) {
    Einstell::SetDefault(&EinstellDat);
    EinstellDat.ZeitZone = 5;
    EinstellDat.RegionNr = BE;
    Reopen();
    QLineEdit* Edit = ((*Form).*R.Box)->lineEdit();
    if (R.Typed) {
      Retype(Edit, QString::fromUtf8(R.Typed));
    } else {
      Edit->end(false);
      QTest::keyClicks(Edit, QStringLiteral(" "));
    }
    Form->OkBitBtn->click();
    EXPECT_EQ(EinstellDat.ZeitZone, R.ZeitZone) << R.Name;
    EXPECT_EQ(EinstellDat.RegionNr, R.RegionNr) << R.Name;
    Form->show();
    EXPECT_EQ(Form->ZeitZoneComboBox->currentIndex(), R.ZeitZone + 11) << R.Name;
  }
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

// OK tells the one start-up named, once, after the record holds the new values; cancel and
// Escape tell nobody.
TEST_F(EinstellFormTest, OkTellsWhoeverWasNamed) {
  std::vector<int32_t> Gemeldet;
  Form->SetUebernommen([&] {
    EXPECT_FALSE(Form->isVisible());
    EXPECT_TRUE(EinstellDat.geaendert);
    Gemeldet.push_back(EinstellDat.Jahr);
  });
  Form->JahrEdit->setText(QStringLiteral("2031"));
  Form->AbbruchBitBtn->click();
  Form->show();
  QTest::keyClick(Form.get(), Qt::Key_Escape);
  EXPECT_TRUE(Gemeldet.empty());
  Form->show();
  Form->JahrEdit->setText(QStringLiteral("2031"));
  Form->OkBitBtn->click();
  EXPECT_EQ(Gemeldet, std::vector<int32_t>{2031});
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
  Retype(Form->JahrEdit, QStringLiteral("2031"));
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

TEST_F(EinstellFormTest, UnselectedBoxesAndUnreadableFieldsKeepTheRecord) {
  // Shown without a selected zone or region entry (the record's zone is none of the list's, or
  // set by other means) and with texts the fields would refuse from the keyboard.
  struct Row {
    int32_t ZeitZone;
    int32_t Stored;
  };
  const Row Rows[] = {{7, 7}, {-11, -11}, {12, 12}, {30, 1}, {-12, 1}};
  for (const Row& R : Rows) {
    Einstell::SetDefault(&EinstellDat);
    const EinstellTyp Vorher = EinstellDat;
    EinstellDat.ZeitZone = R.ZeitZone;
    Reopen();
    Form->ZeitZoneComboBox->setCurrentIndex(-1);
    Form->JahrEdit->setText(QStringLiteral("abc"));
    Form->BreiteEdit->setText(QStringLiteral("99999999999"));
    Form->LaengeEdit->setText(QString());
    EXPECT_FALSE(Form->OkBitBtn->isEnabled());
    Form->ReadMask(&EinstellDat);
    EXPECT_EQ(EinstellDat.ZeitZone, R.Stored) << R.ZeitZone;
    EXPECT_EQ(EinstellDat.RegionNr, Vorher.RegionNr) << R.ZeitZone;
    EXPECT_EQ(EinstellDat.Jahr, Vorher.Jahr) << R.ZeitZone;
    EXPECT_EQ(EinstellDat.BreitenGrad, Vorher.BreitenGrad) << R.ZeitZone;
    EXPECT_EQ(EinstellDat.LaengenGrad, Vorher.LaengenGrad) << R.ZeitZone;
  }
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
  Rows[2].GenaueAstronomie = true;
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

// The check box "genaue Astronomie": shown as the record has it, read on OK only, kept by
// cancel, and stored with the other values.
TEST_F(EinstellFormTest, PreciseAstronomyIsTakenOnOkAndStored) {
  Form->GenaueAstronomieCheckBox->click();
  Form->AbbruchBitBtn->click();
  EXPECT_FALSE(EinstellDat.GenaueAstronomie);
  Form->show();
  EXPECT_FALSE(Form->GenaueAstronomieCheckBox->isChecked());

  Form->GenaueAstronomieCheckBox->click();
  Form->OkBitBtn->click();
  EXPECT_TRUE(EinstellDat.GenaueAstronomie);
  EXPECT_TRUE(EinstellDat.geaendert);
  ASSERT_TRUE(Einstell::StoreMask(&EinstellDat));
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"GenaueAstronomie", HKEY_CURRENT_USER), 1);
  EinstellTyp Geladen;
  Einstell::SetDefault(&Geladen);
  Einstell::ReStoreMask(&Geladen);
  EXPECT_TRUE(Geladen.GenaueAstronomie);
  Form->show();
  EXPECT_TRUE(Form->GenaueAstronomieCheckBox->isChecked());

  // And off again.
  Form->GenaueAstronomieCheckBox->click();
  Form->OkBitBtn->click();
  EXPECT_FALSE(EinstellDat.GenaueAstronomie);
  ASSERT_TRUE(Einstell::StoreMask(&EinstellDat));
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"GenaueAstronomie", HKEY_CURRENT_USER), 0);
}

}  // namespace
