// The dialog "Wandjahrweiser konfigurieren", offscreen, with the windows as start-up makes and
// wires them and the settings in a temporary store: its layout, its first choices, the choices
// stored in one save and shown again the next time, "Abbruch" keeping nothing, the hand-over to
// the preview at the first page, and the menu entry that opens it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "flightdiary/druck.h"
#include "preview/preview_form.h"
#include "settings/einstell.h"
#include "settings/ini_store.h"
#include "settings/l_regist.h"
#include "tests/app/app_test_main.h"
#include "tests/message_catcher.h"
#include "tests/program_windows.h"
#include "wallcalendar/wall_paper_config_form.h"
#include "wallcalendar/wandjahrweiser_druck.h"
#include "yearsheet/main_form.h"

namespace {

// Counts the saves of the settings file.
class CountingStore : public IniStore {
 public:
  using IniStore::IniStore;
  bool CommitBatch(std::u16string* Why) override {
    ++Commits;
    return IniStore::CommitBatch(Why);
  }
  int Commits = 0;
};

class WallPaperConfigFormTest : public ::testing::Test, protected ProgramWindows {
 protected:
  void SetUp() override {
    Counting = std::make_unique<CountingStore>(Dir.path().toStdString());
    L_REGIST_SetBackend(Counting.get());
    EinstellDat.Jahr = 2027;
  }
  void TearDown() override { L_REGIST_SetBackend(Backend.get()); }

  static int32_t Stored(const std::u16string& Name) { return L_REGIST_GetIntegerValue(Name, HKEY_CURRENT_USER); }
  static void Store(const std::u16string& Name, int32_t Value) {
    L_REGIST_SetIntegerValue(Name, HKEY_CURRENT_USER, Value);
  }

  // The choices the controls show, as the dialog reads them.
  WandkalenderWahlTyp Shown() const { return Dialog->ReadAllEdit(); }

  std::unique_ptr<CountingStore> Counting;
};

TEST_F(WallPaperConfigFormTest, ControlsAsLaidOut) {
  EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Wandjahrweiser konfigurieren"));
  EXPECT_FALSE(Dialog->isVisible());
  EXPECT_TRUE(Dialog->isWindow());
  EXPECT_FALSE(Dialog->isModal());
  Dialog->show();
  QApplication::processEvents();
  EXPECT_EQ(Dialog->pos(), QPoint(420, 190));
  EXPECT_EQ(Dialog->size(), QSize(740, 440));

  // The button panel at the bottom, 41 high, and the main panel above it filling the rest; the
  // panels show no names of their own.
  EXPECT_EQ(Dialog->ButtonPanel->geometry(), QRect(0, 440 - 41, 740, 41));
  EXPECT_EQ(Dialog->MainPanel->geometry(), QRect(0, 0, 740, 440 - 41));
  for (const QLabel* Label : Dialog->findChildren<QLabel*>()) {
    EXPECT_NE(Label->text(), QStringLiteral("MainPanel"));
    EXPECT_NE(Label->text(), QStringLiteral("ButtonPanel"));
  }

  // Every choice on the main panel, inside it and clear of the picture at its right.
  const QRect Panel = Dialog->MainPanel->rect();
  const QRect Bild = Dialog->VorschauLabel->geometry();
  EXPECT_TRUE(Panel.contains(Bild));
  for (QWidget* Gruppe :
       std::initializer_list<QWidget*>{Dialog->JahrGroupBox, Dialog->PapierGroupBox, Dialog->AusrichtungGroupBox,
                                       Dialog->InhaltGroupBox, Dialog->HinweisLabel}) {
    SCOPED_TRACE(Gruppe->objectName().toStdString());
    EXPECT_EQ(Gruppe->parentWidget(), Dialog->MainPanel);
    EXPECT_TRUE(Panel.contains(Gruppe->geometry()));
    EXPECT_FALSE(Gruppe->geometry().intersects(Bild));
  }
  EXPECT_EQ(Dialog->JahrGroupBox->title(), QStringLiteral("Jahr und Gestaltung"));
  EXPECT_EQ(Dialog->MonatsblaetterRadioButton->text(), QStringLiteral("Monatsblätter"));
  EXPECT_EQ(Dialog->VorlageRadioButton->text(), QStringLiteral("leere Vorlage"));
  EXPECT_EQ(Dialog->PapierGroupBox->title(), QStringLiteral("Papier"));
  EXPECT_EQ(Dialog->AusrichtungGroupBox->title(), QStringLiteral("Ausrichtung"));
  EXPECT_EQ(Dialog->JahrSpinBox->minimum(), 100);
  EXPECT_EQ(Dialog->JahrSpinBox->maximum(), 65535);
  // The picture of January is drawn once the dialog is on the screen.
  ASSERT_FALSE(Dialog->VorschauLabel->pixmap().isNull());
  EXPECT_LE(Dialog->VorschauLabel->pixmap().height(), Bild.height());

  EXPECT_EQ(Dialog->DruckenButton->parentWidget(), Dialog->ButtonPanel);
  EXPECT_EQ(Dialog->DruckenButton->text(), QStringLiteral("Drucken"));
  EXPECT_EQ(Dialog->DruckenButton->geometry(), QRect(152, 8, 75, 25));
  EXPECT_EQ(Dialog->AbbruchButton->parentWidget(), Dialog->ButtonPanel);
  EXPECT_EQ(Dialog->AbbruchButton->text(), QStringLiteral("Abbruch"));
  EXPECT_EQ(Dialog->AbbruchButton->geometry(), QRect(432, 8, 75, 25));
}

// Nothing stored: month pages of the year the sheet shows (a short year as the sheet reads it),
// A4 portrait, sun times, moon phases and week numbers.
TEST_F(WallPaperConfigFormTest, FirstShowingWithNothingStored) {
  for (const auto& [Blatt, Jahr] : {std::pair{2027, 2027}, std::pair{31, 2031}, std::pair{85, 1985}}) {
    SCOPED_TRACE(Blatt);
    EinstellDat.Jahr = Blatt;
    Dialog->show();
    EXPECT_EQ(Shown(), (WandkalenderWahlTyp{LAYOUT_MONATSBLAETTER, Jahr, PAPIER_A4, false, true, true, true}));
    EXPECT_TRUE(Dialog->MonatsblaetterRadioButton->isChecked());
    EXPECT_TRUE(Dialog->A4RadioButton->isChecked());
    EXPECT_TRUE(Dialog->HochkantRadioButton->isChecked());
    Dialog->AbbruchButton->click();
  }
  EXPECT_EQ(Stored(u"Wand_Layout"), L_REGIST_INTEGER_INVALID);
}

// The blank template has nothing else to choose.
TEST_F(WallPaperConfigFormTest, TheBlankTemplateDisablesTheOtherChoices) {
  Dialog->show();
  Dialog->VorlageRadioButton->setChecked(true);
  for (QWidget* Feld : std::initializer_list<QWidget*>{Dialog->JahrSpinBox, Dialog->PapierGroupBox,
                                                       Dialog->AusrichtungGroupBox, Dialog->InhaltGroupBox}) {
    EXPECT_FALSE(Feld->isEnabled()) << Feld->objectName().toStdString();
  }
  Dialog->MonatsblaetterRadioButton->setChecked(true);
  EXPECT_TRUE(Dialog->PapierGroupBox->isEnabled());
  EXPECT_TRUE(Dialog->JahrSpinBox->isEnabled());
}

// "Drucken" stores every choice in one save; the next showing, after other choices were made
// and given up, shows the stored ones again.
TEST_F(WallPaperConfigFormTest, ChoicesAreStoredAndRestored) {
  struct Fall {
    const char* Name;
    WandkalenderWahlTyp Wahl;
  };
  const Fall FAELLE[] = {
      {"A3 landscape, 2030, nothing but the days", {LAYOUT_MONATSBLAETTER, 2030, PAPIER_A3, true, false, false, false}},
      {"A4 portrait, 1582, sun only", {LAYOUT_MONATSBLAETTER, 1582, PAPIER_A4, false, true, false, false}},
      {"the blank template, the rest as chosen before",
       {LAYOUT_LEERE_VORLAGE, 65535, PAPIER_A3, false, false, true, true}},
  };
  for (const Fall& F : FAELLE) {
    SCOPED_TRACE(F.Name);
    Dialog->show();
    Dialog->WriteAllEdit(F.Wahl);
    Counting->Commits = 0;
    Dialog->DruckenButton->click();
    EXPECT_EQ(Counting->Commits, 1);
    EXPECT_EQ(Stored(u"Wand_Layout"), F.Wahl.Layout);
    EXPECT_EQ(Stored(u"Wand_Jahr"), F.Wahl.Jahr);
    EXPECT_EQ(Stored(u"Wand_Papier"), F.Wahl.Papier);
    EXPECT_EQ(Stored(u"Wand_Querformat"), F.Wahl.Querformat ? 1 : 0);
    EXPECT_EQ(Stored(u"Wand_Sonnenzeiten"), F.Wahl.Sonnenzeiten ? 1 : 0);
    EXPECT_EQ(Stored(u"Wand_Mondphasen"), F.Wahl.Mondphasen ? 1 : 0);
    EXPECT_EQ(Stored(u"Wand_Kalenderwochen"), F.Wahl.Wochennummern ? 1 : 0);
    EXPECT_EQ(GetJahrweiserDataPtr()->Wahl, F.Wahl);

    // Other choices, given up.
    Dialog->show();
    Dialog->WriteAllEdit(WandkalenderVorgabe(2000));
    Dialog->AbbruchButton->click();
    Dialog->show();
    EXPECT_EQ(Shown(), F.Wahl);
    Dialog->AbbruchButton->click();
  }
}

// Values the dialog could not have written leave the first choices in their place.
TEST_F(WallPaperConfigFormTest, ImpossibleStoredValuesAreNotTaken) {
  Store(u"Wand_Layout", 7);
  Store(u"Wand_Jahr", 99);
  Store(u"Wand_Papier", 3);
  Store(u"Wand_Querformat", 2);
  Store(u"Wand_Sonnenzeiten", -1);
  Store(u"Wand_Mondphasen", 0);
  Dialog->show();
  // Only the one possible value counts; "Wand_Kalenderwochen" is not stored at all.
  EXPECT_EQ(Shown(), (WandkalenderWahlTyp{LAYOUT_MONATSBLAETTER, 2027, PAPIER_A4, false, true, false, true}));
}

// "Abbruch" stores nothing and leaves the preview as it is.
TEST_F(WallPaperConfigFormTest, AbbruchKeepsNothing) {
  Preview->SetClient(TPreviewForm::CLIENT_FLUGBUCH);
  Dialog->show();
  Dialog->A3RadioButton->setChecked(true);
  Counting->Commits = 0;
  Dialog->AbbruchButton->click();
  EXPECT_FALSE(Dialog->isVisible());
  EXPECT_FALSE(Preview->isVisible());
  EXPECT_EQ(Counting->Commits, 0);
  EXPECT_EQ(Stored(u"Wand_Papier"), L_REGIST_INTEGER_INVALID);
  EXPECT_EQ(Preview->GetClient(), TPreviewForm::CLIENT_FLUGBUCH);
  EXPECT_EQ(GetJahrweiserDataPtr()->MonatRootPtr, nullptr);
  Dialog->show();
  EXPECT_TRUE(Dialog->A4RadioButton->isChecked());
}

// "Wandjahrweiser" in "Datei", before "Drucken", shows the dialog without blocking the others.
TEST_F(WallPaperConfigFormTest, TheMenuEntryShowsTheDialogModeless) {
  const QList<QAction*> Datei = Main->MainMenuDatei->actions();
  ASSERT_TRUE(Datei.contains(Main->FktWallpaper));
  EXPECT_EQ(Main->FktWallpaper->text(), QStringLiteral("&Wandjahrweiser"));
  EXPECT_LT(Datei.indexOf(Main->FktWallpaper), Datei.indexOf(Main->MainMenuDrucken));
  Main->FktWallpaper->trigger();
  EXPECT_TRUE(Dialog->isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // Shown again, it is the same dialog.
  Dialog->AbbruchButton->click();
  Main->FktWallpaper->trigger();
  EXPECT_TRUE(Dialog->isVisible());
}

// "Drucken" hands the wall calendar to the preview, even when the preview last showed the
// diary or stood at another page: the preview opens at January and steps through twelve pages.
TEST_F(WallPaperConfigFormTest, DruckenOpensThePreviewAtTheFirstOfTwelvePages) {
  FlugbuchDataPtrTyp FD = GetFlugbuchDataPtr();
  InitFlugbuch(FD);
  FD->Vorderseite = FD->Rueckseite = true;
  Preview->SetClient(TPreviewForm::CLIENT_FLUGBUCH);
  Preview->show();
  ASSERT_EQ(Preview->StatusPanelText(0), QStringLiteral("Seite: 1"));

  for (const bool PreviewOffen : {true, false}) {
    SCOPED_TRACE(PreviewOffen);
    if (!PreviewOffen) {
      Preview->OkButton->click();
      Preview->SetClient(TPreviewForm::CLIENT_FLUGBUCH);
    }
    Dialog->show();
    Dialog->DruckenButton->click();
    EXPECT_EQ(Preview->GetClient(), TPreviewForm::CLIENT_WANDKALENDER);
    EXPECT_FALSE(Dialog->isVisible());
    EXPECT_TRUE(Preview->isVisible());
    EXPECT_EQ(GetNrOfPrintCalenderPages(GetJahrweiserDataPtr()), 12);
    EXPECT_EQ(Preview->StatusPanelText(0), QStringLiteral("Seite: 1"));
    EXPECT_EQ(GetJahrweiserMonat(GetJahrweiserDataPtr()), 1);
    for (int32_t Seite = 2; Seite <= 12; ++Seite) Preview->WeiterButton->click();
    EXPECT_EQ(Preview->StatusPanelText(0), QStringLiteral("Seite: 12"));
    EXPECT_EQ(GetJahrweiserMonat(GetJahrweiserDataPtr()), 12);
    Preview->WeiterButton->click();
    EXPECT_EQ(Preview->StatusPanelText(0), QStringLiteral("Seite: 12"));
  }

  // The blank template has its eleven pages, also at first.
  Dialog->show();
  Dialog->VorlageRadioButton->setChecked(true);
  Dialog->DruckenButton->click();
  EXPECT_EQ(GetNrOfPrintCalenderPages(GetJahrweiserDataPtr()), 11);
  EXPECT_EQ(Preview->StatusPanelText(0), QStringLiteral("Seite: 1"));
}

// A landscape month page lies in the preview: wider than high, centred in the panel.
TEST_F(WallPaperConfigFormTest, ALandscapePageLiesInThePreview) {
  Dialog->show();
  Dialog->QuerRadioButton->setChecked(true);
  Dialog->DruckenButton->click();
  ASSERT_TRUE(Preview->isVisible());
  const QRect Bild = Preview->PreviewImage->geometry();
  const int Hoehe = Preview->PreviewPanel->height() - 8;
  const int Breite = std::min(static_cast<int>(Hoehe * std::sqrt(2.0)), Preview->PreviewPanel->width() - 8);
  EXPECT_EQ(Bild.width(), Breite);
  EXPECT_EQ(Bild.height(), std::min(Hoehe, static_cast<int>(Breite / std::sqrt(2.0))));
  EXPECT_EQ(Bild.left(), (Preview->PreviewPanel->width() - Breite) / 2);
  EXPECT_EQ(Bild.top(), 4);
}

// A store that cannot be written is told; the calendar is shown all the same.
TEST_F(WallPaperConfigFormTest, AFailedSaveIsToldAndThePreviewStillShows) {
  const QString Ordner = Dir.filePath(QStringLiteral("Fendrach"));
  QDir(Ordner).removeRecursively();
  QFile Datei(Ordner);
  ASSERT_TRUE(Datei.open(QIODevice::WriteOnly));
  Datei.close();
  Dialog->show();
  MessageCatcher Messages;
  Dialog->DruckenButton->click();
  ASSERT_EQ(Messages.Texts.size(), 1);
  EXPECT_TRUE(Messages.Texts[0].startsWith(
      QStringLiteral("Die Einstellungen des Wandjahrweisers konnten nicht gespeichert werden.")))
      << Messages.Texts[0].toStdString();
  EXPECT_TRUE(Preview->isVisible());
  EXPECT_EQ(GetNrOfPrintCalenderPages(GetJahrweiserDataPtr()), 12);
  // The main window saves the settings as the windows end.
  ASSERT_TRUE(QFile::remove(Ordner));
}

// Return in the year's field prints nothing.
TEST_F(WallPaperConfigFormTest, ReturnInTheYearPressesNoButton) {
  Dialog->show();
  Dialog->JahrSpinBox->setFocus();
  QTest::keyClick(Dialog->JahrSpinBox, Qt::Key_Return);
  EXPECT_FALSE(Preview->isVisible());
  EXPECT_EQ(Stored(u"Wand_Layout"), L_REGIST_INTEGER_INVALID);
}

// Before start-up has wired it to a preview, "Drucken" only hides the dialog.
TEST(WallPaperConfigFormAlone, DruckenWithoutAPreviewOnlyHides) {
  QTemporaryDir Dir;
  IniStore Backend(Dir.path().toStdString());
  L_REGIST_SetBackend(&Backend);
  {
    TWallPaperConfigForm Alone;
    Alone.show();
    Alone.DruckenButton->click();
    EXPECT_FALSE(Alone.isVisible());
    int Gezeigt = 0;
    Alone.SetVorschau([&] { ++Gezeigt; });
    Alone.show();
    Alone.DruckenButton->click();
    EXPECT_FALSE(Alone.isVisible());
    EXPECT_EQ(Gezeigt, 1);
  }
  L_REGIST_SetBackend(nullptr);
  ResetJahrweiserData();
}

}  // namespace
