// jahrweiser-export.exe as a Windows user runs it (under Wine): the settings from the registry
// key where the program keeps them, file names in UTF-16, pictures refused with the formats that
// work. The tests use the program's own key HKEY_CURRENT_USER\Software\Fendrach\Jahrweiser and
// remove it before and after.
#include "tests/windows_registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/safe_file.h"
#include "settings/registry_store.h"
#include "tests/settings/store_test_util.h"

#ifndef JW_EXPORT_TOOL
#error "JW_EXPORT_TOOL: the tool's path relative to this test program's folder"
#endif

namespace fs = std::filesystem;

namespace {

const std::u16string PROGRAMM_KEY = u"Software\\Fendrach\\Jahrweiser\\1.0";

fs::path Werkzeug() {
  std::wstring Selbst(32768, L'\0');
  Selbst.resize(::GetModuleFileNameW(nullptr, Selbst.data(), static_cast<DWORD>(Selbst.size())));
  return (fs::path(Selbst).parent_path() / JW_EXPORT_TOOL).lexically_normal();
}

struct LaufTyp {
  DWORD Status = 0xFFFFFFFF;
  std::string Fehler;   // standard error
  std::string Ausgabe;  // standard output
};

// Runs the tool with Argumente (each quoted) in Ordner; standard output and error go to files.
LaufTyp Starte(const fs::path& Ordner, const std::vector<std::wstring>& Argumente) {
  std::wstring Zeile = L"\"" + Werkzeug().wstring() + L"\"";
  for (const std::wstring& A : Argumente) Zeile += L" \"" + A + L"\"";
  SECURITY_ATTRIBUTES Erben{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  const fs::path Fehlerdatei = Ordner / "stderr.txt";
  const fs::path Ausgabedatei = Ordner / "stdout.txt";
  HANDLE Fehler = ::CreateFileW(Fehlerdatei.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &Erben, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
  HANDLE Ausgabe = ::CreateFileW(Ausgabedatei.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &Erben, CREATE_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
  STARTUPINFOW Start{};
  Start.cb = sizeof Start;
  Start.dwFlags = STARTF_USESTDHANDLES;
  Start.hStdInput = nullptr;
  Start.hStdOutput = Ausgabe;
  Start.hStdError = Fehler;
  PROCESS_INFORMATION Prozess{};
  LaufTyp Lauf;
  if (::CreateProcessW(nullptr, Zeile.data(), nullptr, nullptr, TRUE, 0, nullptr, Ordner.c_str(), &Start, &Prozess)) {
    ::WaitForSingleObject(Prozess.hProcess, 120000);
    ::GetExitCodeProcess(Prozess.hProcess, &Lauf.Status);
    ::CloseHandle(Prozess.hThread);
    ::CloseHandle(Prozess.hProcess);
  }
  ::CloseHandle(Fehler);
  ::CloseHandle(Ausgabe);
  Lauf.Fehler = store_test::ReadFile(Fehlerdatei);
  Lauf.Ausgabe = store_test::ReadFile(Ausgabedatei);
  fs::remove(Fehlerdatei);
  fs::remove(Ausgabedatei);
  return Lauf;
}

class ExportWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(Tmp.Pfad.empty());
    ::RegDeleteTreeW(BENUTZER, L"Software\\Fendrach\\Jahrweiser");
  }
  void TearDown() override { ::RegDeleteTreeW(BENUTZER, L"Software\\Fendrach\\Jahrweiser"); }
  store_test::TempDir Tmp{"jwexport"};
  RegistryStore Registry;
};

TEST_F(ExportWindows, PicturesAreRefusedNamingTheFormatsThatWork) {
  // The year sheet and a wall calendar's month page as pictures.
  const std::vector<std::vector<std::wstring>> Laeufe = {
      {L"--year", L"2027", L"--output", L"Jahr.png"},
      {L"--year", L"2027", L"--output", L"Jahr.BMP"},
      {L"--wandkalender", L"--year", L"2027", L"--monat", L"3", L"--output", L"M\u00e4rz.png"}};
  for (const std::vector<std::wstring>& Argumente : Laeufe) {
    const LaufTyp Lauf = Starte(Tmp.Pfad, Argumente);
    EXPECT_EQ(Lauf.Status, 2u) << Lauf.Fehler;
    for (const char* Format : {".png", ".bmp", ".pdf", ".ics", ".csv"}) {
      EXPECT_NE(Lauf.Fehler.find(Format), std::string::npos) << Format << ": " << Lauf.Fehler;
    }
    EXPECT_FALSE(fs::exists(Tmp.Pfad / Argumente.back()));
  }
}

TEST_F(ExportWindows, TheSettingsComeFromTheProgramsRegistryKey) {
  // Without stored values: the defaults (Bayern, where 8 March is no legal holiday).
  ASSERT_EQ(Starte(Tmp.Pfad, {L"--year", L"2029", L"--output", L"vorher.csv"}).Status, 0u);
  const std::string Vorher = store_test::ReadFile(Tmp.Pfad / "vorher.csv");
  EXPECT_NE(Vorher.find("\r\n2029-03-08,Donnerstag,6:42,18:09,Weltfrauentag,,,\r\n"), std::string::npos);

  // As the program stores them (Qt's store: integers as REG_DWORD): Berlin and the year 2029.
  ASSERT_TRUE(Registry.WriteInteger(0x80000001u, PROGRAMM_KEY, u"Region", 8));
  ASSERT_TRUE(Registry.WriteInteger(0x80000001u, PROGRAMM_KEY, u"Jahr", 2029));
  const LaufTyp Lauf = Starte(Tmp.Pfad, {L"--output", L"nachher.csv"});
  ASSERT_EQ(Lauf.Status, 0u) << Lauf.Fehler;
  const std::string Nachher = store_test::ReadFile(Tmp.Pfad / "nachher.csv");
  EXPECT_NE(Nachher.find("\r\n2029-03-08,Donnerstag,6:42,18:09,Weltfrauentag,Weltfrauentag,,\r\n"),
            std::string::npos);
  EXPECT_EQ(Nachher.find("\r\n2028-"), std::string::npos);
  // The tool only reads: the key holds what was written, nothing more.
  DWORD Werte = 0;
  HKEY Key = nullptr;
  ASSERT_EQ(::RegOpenKeyExW(BENUTZER, L"Software\\Fendrach\\Jahrweiser\\1.0", 0, KEY_READ, &Key), ERROR_SUCCESS);
  ::RegQueryInfoKeyW(Key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &Werte, nullptr, nullptr, nullptr,
                     nullptr);
  ::RegCloseKey(Key);
  EXPECT_EQ(Werte, 2u);
}

TEST_F(ExportWindows, TheWallCalendarTakesTheChoicesItsDialogStoredInTheRegistry) {
  // As the dialog stores them: month pages of 2030 on A3 in landscape.
  for (const auto& [Name, Wert] : std::vector<std::pair<std::u16string, int32_t>>{
           {u"Wand_Layout", 1}, {u"Wand_Jahr", 2030}, {u"Wand_Papier", 1}, {u"Wand_Querformat", 1}}) {
    ASSERT_TRUE(Registry.WriteInteger(0x80000001u, PROGRAMM_KEY, Name, Wert));
  }
  const LaufTyp Lauf = Starte(Tmp.Pfad, {L"--wandkalender", L"--monat", L"mai", L"--output", L"Mai \u263E.pdf"});
  ASSERT_EQ(Lauf.Status, 0u) << Lauf.Fehler;
  EXPECT_NE(Lauf.Ausgabe.find("Mai 2030 auf A3 quer"), std::string::npos) << Lauf.Ausgabe;
  const std::string Pdf = store_test::ReadFile(Tmp.Pfad / PathFromUtf8("Mai \xE2\x98\xBE.pdf"));
  EXPECT_TRUE(Pdf.starts_with("%PDF-")) << Pdf.substr(0, 16);
  EXPECT_NE(Pdf.find("/MediaBox [0 0 1190.55 841.89]"), std::string::npos);
}

TEST_F(ExportWindows, FileNamesAreUtf16AndAFailedWriteKeepsTheOldFile) {
  const fs::path Ordner = Tmp.Pfad / PathFromUtf8("Kalender für Jörg");
  fs::create_directory(Ordner);
  const LaufTyp Lauf = Starte(Tmp.Pfad, {L"--year", L"2027", L"--output", L"Kalender f\u00fcr J\u00f6rg\\Fr\u00fchling \u263E.ics"});
  ASSERT_EQ(Lauf.Status, 0u) << Lauf.Fehler;
  const fs::path Datei = Ordner / PathFromUtf8("Frühling \xE2\x98\xBE.ics");
  EXPECT_NE(::GetFileAttributesW(Datei.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(store_test::ReadFile(Datei).starts_with("BEGIN:VCALENDAR\r\n"));

  // A write-protected (read-only) file is not replaced, and the tool says so with status 1.
  store_test::WriteFile(Tmp.Pfad / "alt.csv", "alt");
  ASSERT_TRUE(::SetFileAttributesW((Tmp.Pfad / "alt.csv").c_str(), FILE_ATTRIBUTE_READONLY));
  const LaufTyp Geschuetzt = Starte(Tmp.Pfad, {L"--year", L"2027", L"--output", L"alt.csv"});
  EXPECT_EQ(Geschuetzt.Status, 1u);
  EXPECT_NE(Geschuetzt.Fehler.find("alt.csv"), std::string::npos) << Geschuetzt.Fehler;
  ::SetFileAttributesW((Tmp.Pfad / "alt.csv").c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(store_test::ReadFile(Tmp.Pfad / "alt.csv"), "alt");
}

}  // namespace
