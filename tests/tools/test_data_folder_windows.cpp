// The data tools' folder on Windows (run under Wine by data_folder_windows.sh, once without a
// drive D: and once with one): d:\source\Jahrweiser\, the tools' files in it with their
// umlauts and CR LF line ends, and a clear refusal when the drive is missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/safe_file.h"
#include "platform/text_file.h"
#include "tests/settings/store_test_util.h"
#include "tests/tools/tool_test_util.h"
#include "tools/data_folder.h"
#include "tools/equinox_tool.h"
#include "tools/moon_tool.h"

#include "core/windows_api.h"

namespace {

// "da" when the test runs with a drive D:, "fehlt" without.
std::string Laufwerk() {
  const char* Wert = std::getenv("JW_LAUFWERK_D");
  return Wert != nullptr ? Wert : "";
}

TEST(DataFolderWindows, WithoutDriveDThereIsNoFolderAndTheMessageSaysWhy) {
  if (Laufwerk() != "fehlt") GTEST_SKIP() << "runs without a drive D:";
  ASSERT_EQ(::GetDriveTypeW(L"d:\\"), static_cast<UINT>(DRIVE_NO_ROOT_DIR));
  EXPECT_TRUE(DatenOrdner().empty());
  EXPECT_TRUE(DatenDatei(FRUEHLINGSPUNKT_DATEI).empty());
  std::string Error;
  EXPECT_FALSE(LegeDatenOrdnerAn(&Error));
  EXPECT_EQ(Error, KEIN_DATEN_ORDNER);
  EXPECT_NE(Error.find("drive D:"), std::string::npos) << Error;
  EXPECT_NE(Error.find("d:\\source\\Jahrweiser\\"), std::string::npos) << Error;
  // Nothing was put anywhere else instead, such as on drive C:.
  EXPECT_EQ(::GetFileAttributesW(L"c:\\source\\Jahrweiser"), INVALID_FILE_ATTRIBUTES);
}

TEST(DataFolderWindows, TheToolsFilesLiveInDSourceJahrweiser) {
  if (Laufwerk() != "da") GTEST_SKIP() << "runs with a drive D:";
  EXPECT_EQ(DatenOrdner().wstring(), L"d:\\source\\Jahrweiser\\");
  EXPECT_EQ(DatenDatei(FRUEHLINGSPUNKT_DATEI).wstring(), L"d:\\source\\Jahrweiser\\Fr\u00fchlingspunkt.txt");
  std::string Error;
  ASSERT_TRUE(LegeDatenOrdnerAn(&Error)) << Error;
  EXPECT_NE(::GetFileAttributesW(L"d:\\source\\Jahrweiser") & FILE_ATTRIBUTE_DIRECTORY, 0u);
  ASSERT_TRUE(LegeDatenOrdnerAn(&Error)) << Error;  // a folder that exists is no failure

  // The equinox file by its name with the umlaut, as the system names it.
  ASSERT_TRUE(SaveLines(DatenDatei(FRUEHLINGSPUNKT_DATEI),
                        {u"Frühlingspunkte", FruehlingsZeile(2002, 20, 19, 16), FruehlingsZeile(2003, 21, 1, 0)},
                        &Error))
      << Error;
  EXPECT_NE(::GetFileAttributesW(L"d:\\source\\Jahrweiser\\Fr\u00fchlingspunkt.txt"), INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(EquinoxTool::ReadEquinoxFile(DatenDatei(FRUEHLINGSPUNKT_DATEI), &Error)) << Error;
  EquinoxTool::Clear();

  // The check report: every line ends in CR LF, as the program's text files do on every system.
  ASSERT_TRUE(MoonTool::CheckMoon(DatenDatei(MOON_DATEI), &Error)) << Error;
  const std::string Bericht = store_test::ReadFile(L"d:\\source\\Jahrweiser\\Moon.txt");
  ASSERT_FALSE(Bericht.empty());
  EXPECT_TRUE(Bericht.ends_with("\r\n"));
  size_t Zeilen = 0;
  for (size_t i = 0; i < Bericht.size(); ++i) {
    if (Bericht[i] != '\n') continue;
    ++Zeilen;
    EXPECT_TRUE(i > 0 && Bericht[i - 1] == '\r') << "a line end without CR at byte " << i;
  }
  EXPECT_GT(Zeilen, 1u);
}

}  // namespace
