#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "app/startup.h"
#include "app_test_main.h"
#include "settings/ini_store.h"
#include "settings/einstell_form.h"
#include "settings/l_regist.h"
#include "yearsheet/main_form.h"

namespace {

TEST(Startup, VisualStyleByName) {
  auto* App = qobject_cast<QApplication*>(QCoreApplication::instance());
  ASSERT_NE(App, nullptr);
  EXPECT_FALSE(ApplyVisualStyle(App, QStringLiteral("Windows Classic")));
  EXPECT_TRUE(App->styleSheet().isEmpty());
  EXPECT_TRUE(ApplyVisualStyle(App, QStringLiteral("Emerald Light Slate")));
  const QString Sheet = App->styleSheet();
  EXPECT_TRUE(Sheet.contains(QStringLiteral("QMenuBar")));
  EXPECT_TRUE(Sheet.contains(QStringLiteral("#059669")));  // emerald
  EXPECT_TRUE(Sheet.contains(QStringLiteral("#f1f5f9")));  // light slate
  App->setStyleSheet(QString());
}

TEST(Startup, WindowsAreCreatedOnceInOrderAndStayHidden) {
  QTemporaryDir Dir;
  ASSERT_TRUE(Dir.isValid());
  IniStore Store(Dir.path().toStdString());
  L_REGIST_SetBackend(&Store);

  CreateForms();
  ASSERT_NE(MainForm, nullptr);
  ASSERT_NE(EinstellForm, nullptr);
  EXPECT_FALSE(MainForm->isVisible());
  EXPECT_FALSE(EinstellForm->isVisible());
  // The dialog belongs to the main window, which stays the program's only primary window.
  EXPECT_EQ(EinstellForm->parentWidget(), MainForm);
  EXPECT_TRUE(EinstellForm->isWindow());
  // Creating the main window loaded the settings (the identifiers reached the store).
  EXPECT_TRUE(L_REGIST_GetAllowRegistryAccess());
  EXPECT_EQ(EinstellDat.OrtNr, 1);

  EinstellDat.Jahr = 1999;
  DestroyForms();
  EXPECT_EQ(MainForm, nullptr);
  EXPECT_EQ(EinstellForm, nullptr);
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"Jahr", HKEY_CURRENT_USER), 1999);
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"Zoom", HKEY_CURRENT_USER), 950);
  L_REGIST_SetBackend(nullptr);
}

}  // namespace
