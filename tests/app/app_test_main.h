// main() for the window tests: before anything else the per-user settings location, the home
// directory and the text-file store are moved into a private temporary directory, so no test
// reads or writes the real user's settings. Windows are drawn offscreen.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <cstdlib>
#include <string>

#include "core/l_str.h"
#include "settings/l_regist.h"

inline std::string& TestHomeDir() {
  static std::string Dir;
  return Dir;
}

int main(int argc, char** argv) {
  char Template[] = "/tmp/jw_app_test_XXXXXX";
  if (!mkdtemp(Template)) return 1;
  TestHomeDir() = Template;
  const std::string Config = TestHomeDir() + "/config";
  QDir().mkpath(QString::fromStdString(Config));
  setenv("HOME", Template, 1);
  setenv("XDG_CONFIG_HOME", Config.c_str(), 1);
  setenv("XDG_CACHE_HOME", (TestHomeDir() + "/cache").c_str(), 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);

  QApplication App(argc, argv);
  L_REGIST_SetRegistryPath(Utf8ToUtf16(TestHomeDir() + "/files"));
  ::testing::InitGoogleTest(&argc, argv);
  const int Result = RUN_ALL_TESTS();
  QDir(QString::fromStdString(TestHomeDir())).removeRecursively();
  return Result;
}
