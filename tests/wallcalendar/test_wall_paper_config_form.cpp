// The dialog "Wandjahrweiser konfigurieren", offscreen, with the windows as start-up makes and
// wires them: its layout, the menu entry that opens it, and the hand-over to the preview.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "flightdiary/druck.h"
#include "preview/preview_form.h"
#include "tests/app/app_test_main.h"
#include "tests/program_windows.h"
#include "wallcalendar/wall_paper_config_form.h"
#include "wallcalendar/wandjahrweiser_druck.h"
#include "yearsheet/main_form.h"

namespace {

class WallPaperConfigFormTest : public ::testing::Test, protected ProgramWindows {
 protected:
  static QString Caption(const QFrame* Panel) {
    const QLabel* Label = Panel->findChild<QLabel*>();
    return Label ? Label->text() : QString();
  }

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

  // The button panel at the bottom, 41 high, and the main panel above it filling the rest.
  EXPECT_EQ(Dialog->ButtonPanel->geometry(), QRect(0, 440 - 41, 740, 41));
  EXPECT_EQ(Dialog->MainPanel->geometry(), QRect(0, 0, 740, 440 - 41));
  EXPECT_EQ(Caption(Dialog->MainPanel), QStringLiteral("MainPanel"));
  EXPECT_EQ(Caption(Dialog->ButtonPanel), QStringLiteral("ButtonPanel"));
  EXPECT_TRUE(Dialog->MainPanel->findChildren<QPushButton*>().isEmpty());

  EXPECT_EQ(Dialog->DruckenButton->parentWidget(), Dialog->ButtonPanel);
  EXPECT_EQ(Dialog->DruckenButton->text(), QStringLiteral("Drucken"));
  EXPECT_EQ(Dialog->DruckenButton->geometry(), QRect(152, 8, 75, 25));
  EXPECT_EQ(Dialog->AbbruchButton->parentWidget(), Dialog->ButtonPanel);
  EXPECT_EQ(Dialog->AbbruchButton->text(), QStringLiteral("Abbruch"));
  EXPECT_EQ(Dialog->AbbruchButton->geometry(), QRect(432, 8, 75, 25));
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

// "Drucken" hands the wall calendar to the preview, even when the preview last showed the diary.
TEST_F(WallPaperConfigFormTest, DruckenAlwaysSelectsTheWallCalendar) {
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
    EXPECT_EQ(GetNrOfPrintCalenderPages(GetJahrweiserDataPtr()), 11);
    EXPECT_EQ(Preview->StatusPanelText(0), QStringLiteral("Seite: 0"));
  }
}

// "Abbruch" only hides the dialog.
TEST_F(WallPaperConfigFormTest, AbbruchLeavesThePreviewAlone) {
  Preview->SetClient(TPreviewForm::CLIENT_FLUGBUCH);
  Dialog->show();
  Dialog->AbbruchButton->click();
  EXPECT_FALSE(Dialog->isVisible());
  EXPECT_FALSE(Preview->isVisible());
  EXPECT_EQ(Preview->GetClient(), TPreviewForm::CLIENT_FLUGBUCH);
  EXPECT_EQ(GetJahrweiserDataPtr()->MonatRootPtr, nullptr);
}

// Before start-up has wired it to a preview, "Drucken" only hides the dialog.
TEST(WallPaperConfigFormAlone, DruckenWithoutAPreviewOnlyHides) {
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

}  // namespace
