// Files on Windows (run under Wine): names with umlauts in UTF-16 through the system's wide
// calls, replacement only by a complete new file, CR LF line ends, and what stands in the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/safe_file.h"
#include "platform/text_file.h"
#include "tests/settings/store_test_util.h"

#include "core/windows_api.h"

namespace fs = std::filesystem;

namespace {

using store_test::ReadFile;
using store_test::TempDir;
using store_test::WriteFile;

// Whether the system itself finds a file of that UTF-16 name (not through the C library).
bool SystemKennt(const std::wstring& Name) { return ::GetFileAttributesW(Name.c_str()) != INVALID_FILE_ATTRIBUTES; }

class FilesWindows : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(Tmp.Pfad.empty()); }
  TempDir Tmp{"jwdateien"};
};

TEST_F(FilesWindows, NamesWithUmlautsAreTheSystemsUtf16Names) {
  // Built from UTF-8 as a command line or a settings value gives it: never the ANSI code page.
  const fs::path Ordner = Tmp.Pfad / PathFromUtf8("Jahrbücher Größe");
  const fs::path Datei = Ordner / PathFromUtf8("Frühlingspunkt.txt");
  EXPECT_EQ(Datei.filename().wstring(), L"Fr\u00fchlingspunkt.txt");
  fs::create_directory(Ordner);
  std::string Why;
  ASSERT_TRUE(ReplaceFile(Datei, "2025 3 20 9 1\r\n", FilePlace::Named, false, nullptr, &Why)) << Why;
  EXPECT_TRUE(SystemKennt(Tmp.Pfad.wstring() + L"\\Jahrb\u00fccher Gr\u00f6\u00dfe\\Fr\u00fchlingspunkt.txt"));

  std::vector<std::u16string> Zeilen;
  ASSERT_TRUE(LoadLines(Datei, Zeilen, &Why)) << Why;
  EXPECT_EQ(Zeilen, std::vector<std::u16string>{u"2025 3 20 9 1"});

  // Characters beyond the Latin ones, and one outside the basic plane (a surrogate pair).
  const fs::path Weit = Tmp.Pfad / PathFromUtf8("Mond \xE2\x98\xBE \xF0\x9F\x8C\x95.txt");
  ASSERT_TRUE(SaveLines(Weit, {u"Vollmond"}, &Why)) << Why;
  EXPECT_TRUE(SystemKennt(Tmp.Pfad.wstring() + L"\\Mond \u263E \U0001F315.txt"));
  // Invalid UTF-8 gives a name all the same, with U+FFFD, rather than a lost file.
  EXPECT_EQ(PathFromUtf8("a\xFF" "b.txt").wstring(), L"a\uFFFDb.txt");
}

TEST_F(FilesWindows, SavedLinesEndInCrLfAndEveryLineEndIsRead) {
  const fs::path Datei = Tmp.Pfad / "LunationList.txt";
  std::string Why;
  ASSERT_TRUE(SaveLines(Datei, {u"erste", u"", u"dritte \u00e4"}, &Why)) << Why;
  EXPECT_EQ(ReadFile(Datei), "erste\r\n\r\ndritte \xC3\xA4\r\n");

  WriteFile(Datei, "a\r\nb\nc\rd");
  std::vector<std::u16string> Zeilen;
  ASSERT_TRUE(LoadLines(Datei, Zeilen, &Why)) << Why;
  EXPECT_EQ(Zeilen, (std::vector<std::u16string>{u"a", u"b", u"c", u"d"}));
}

TEST_F(FilesWindows, ReplacingLeavesNoTemporaryFileAndRemovesThoseOfKilledSaves) {
  const fs::path Datei = Tmp.Pfad / "Moon.txt";
  WriteFile(Datei, "alt");
  // What a killed save leaves: complete temporary files of this name, and others that look alike.
  WriteFile(Tmp.Pfad / "Moon.txt.tmp-abcd1234", "rest");
  WriteFile(Tmp.Pfad / "Moon.txt.tmp-abcd123_", "fremd");   // not a name the writer gives
  WriteFile(Tmp.Pfad / "Moon.txt.tmp-abcd12345", "fremd");  // one letter too many
  WriteFile(Tmp.Pfad / "Other.txt.tmp-abcd1234", "fremd");
  std::string Why;
  ASSERT_TRUE(ReplaceFile(Datei, "neu", FilePlace::Named, false, nullptr, &Why)) << Why;
  EXPECT_EQ(ReadFile(Datei), "neu");
  std::vector<std::string> Namen;
  for (const auto& Eintrag : fs::directory_iterator(Tmp.Pfad)) Namen.push_back(Eintrag.path().filename().string());
  std::sort(Namen.begin(), Namen.end());
  EXPECT_EQ(Namen, (std::vector<std::string>{"Moon.txt", "Moon.txt.tmp-abcd12345", "Moon.txt.tmp-abcd123_",
                                             "Other.txt.tmp-abcd1234"}));
}

TEST_F(FilesWindows, AFileHeldOpenWhileItIsWrittenIsNotTakenForALeftOver) {
  const fs::path Datei = Tmp.Pfad / "Moon.txt";
  const fs::path Laufend = Tmp.Pfad / "Moon.txt.tmp-laufend1";
  // Another save's temporary file, open without sharing as the writer keeps it.
  HANDLE Offen = ::CreateFileW(Laufend.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(Offen, INVALID_HANDLE_VALUE);
  std::string Why;
  EXPECT_TRUE(ReplaceFile(Datei, "neu", FilePlace::Named, false, nullptr, &Why)) << Why;
  EXPECT_TRUE(fs::exists(Laufend));
  ::CloseHandle(Offen);
  EXPECT_TRUE(ReplaceFile(Datei, "neuer", FilePlace::Named, false, nullptr, &Why)) << Why;
  EXPECT_FALSE(fs::exists(Laufend));
  EXPECT_EQ(ReadFile(Datei), "neuer");
}

TEST_F(FilesWindows, WhatCannotBeReplacedStaysAsItWas) {
  std::string Why;
  // A read-only file is the user's "write-protected".
  const fs::path Geschuetzt = Tmp.Pfad / PathFromUtf8("geschützt.txt");
  WriteFile(Geschuetzt, "alt");
  ASSERT_TRUE(::SetFileAttributesW(Geschuetzt.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_FALSE(ReplaceFile(Geschuetzt, "neu", FilePlace::Named, false, nullptr, &Why));
  EXPECT_NE(Why.find("write-protected"), std::string::npos) << Why;
  ::SetFileAttributesW(Geschuetzt.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(ReadFile(Geschuetzt), "alt");

  // A folder of that name, and a folder that is missing for a file the user named.
  fs::create_directory(Tmp.Pfad / "Ordner.txt");
  EXPECT_FALSE(ReplaceFile(Tmp.Pfad / "Ordner.txt", "neu", FilePlace::Named, false, nullptr, &Why));
  EXPECT_TRUE(fs::is_directory(Tmp.Pfad / "Ordner.txt"));
  EXPECT_FALSE(ReplaceFile(Tmp.Pfad / "fehlt" / "a.txt", "neu", FilePlace::Named, false, nullptr, &Why));
  EXPECT_FALSE(fs::exists(Tmp.Pfad / "fehlt"));

  // A file that another program holds open without sharing cannot be replaced: the old one stays
  // and no temporary file is left.
  const fs::path Gesperrt = Tmp.Pfad / "gesperrt.txt";
  WriteFile(Gesperrt, "alt");
  HANDLE Offen = ::CreateFileW(Gesperrt.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(Offen, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(ReplaceFile(Gesperrt, "neu", FilePlace::Named, false, nullptr, &Why));
  EXPECT_FALSE(Why.empty());
  ::CloseHandle(Offen);
  EXPECT_EQ(ReadFile(Gesperrt), "alt");
  size_t Eintraege = 0;
  for (const auto& Eintrag : fs::directory_iterator(Tmp.Pfad)) Eintraege += Eintrag.path().filename() != "" ? 1 : 0;
  EXPECT_EQ(Eintraege, 3u);  // geschützt.txt, Ordner.txt, gesperrt.txt
}

TEST_F(FilesWindows, DevicesAreNeverOpenedAsFiles) {
  // NUL and CON are names of devices in every folder of Windows.
  std::string Bytes;
  std::string Why;
  EXPECT_EQ(ReadRegularFile(Tmp.Pfad / "NUL", 100, true, &Bytes, &Why), ReadOutcome::NotRegular);
  std::vector<std::u16string> Zeilen{u"bleibt"};
  EXPECT_FALSE(LoadLines(Tmp.Pfad / "NUL", Zeilen, &Why));
  EXPECT_EQ(Zeilen, std::vector<std::u16string>{u"bleibt"});
  EXPECT_FALSE(ReplaceFile(Tmp.Pfad / "NUL", "neu", FilePlace::Named, false, nullptr, &Why));
  EXPECT_EQ(Why, "not a regular file");
  EXPECT_EQ(ReadRegularFile(Tmp.Pfad / "fehlt.txt", 100, true, &Bytes, &Why), ReadOutcome::Missing);
  EXPECT_EQ(ReadRegularFile(Tmp.Pfad, 100, true, &Bytes, &Why), ReadOutcome::Directory);
}

TEST_F(FilesWindows, SizeLimitsHoldAndTheOldFileIsKeptWhenAsked) {
  const fs::path Datei = Tmp.Pfad / "Jahrweiser.conf";
  WriteFile(Datei, std::string(1000, 'x'));
  std::string Bytes;
  std::string Why;
  EXPECT_EQ(ReadRegularFile(Datei, 999, true, &Bytes, &Why), ReadOutcome::TooLarge);
  EXPECT_TRUE(Bytes.empty());
  EXPECT_EQ(ReadRegularFile(Datei, 10, false, &Bytes, &Why), ReadOutcome::Read);
  EXPECT_EQ(Bytes, std::string(10, 'x'));

  fs::path Behalten;
  ASSERT_TRUE(ReplaceFile(Datei, "neu", FilePlace::Own, true, &Behalten, &Why)) << Why;
  EXPECT_EQ(Behalten, Tmp.Pfad / "Jahrweiser.conf.bad");
  EXPECT_EQ(ReadFile(Behalten), std::string(1000, 'x'));
  ASSERT_TRUE(ReplaceFile(Datei, "neuer", FilePlace::Own, true, &Behalten, &Why)) << Why;
  EXPECT_EQ(Behalten, Tmp.Pfad / "Jahrweiser.conf.bad.1");
  EXPECT_EQ(ReadFile(Behalten), "neu");
  EXPECT_EQ(ReadFile(Datei), "neuer");

  // The program's own file gets its missing folders.
  const fs::path Tief = Tmp.Pfad / "Fendrach" / PathFromUtf8("Ordner Ä") / "Jahrweiser.conf";
  ASSERT_TRUE(ReplaceFile(Tief, "[1.0]\r\n", FilePlace::Own, false, nullptr, &Why)) << Why;
  EXPECT_EQ(ReadFile(Tief), "[1.0]\r\n");
  const FileStampType Vorher = FileStamp(Tief);
  EXPECT_TRUE(Vorher.Exists);
  EXPECT_EQ(Vorher.Size, 7);
  ASSERT_TRUE(ReplaceFile(Tief, "[1.0]\r\nJahr=2031\r\n", FilePlace::Own, false, nullptr, &Why)) << Why;
  EXPECT_NE(FileStamp(Tief), Vorher);
  EXPECT_FALSE(FileStamp(Tmp.Pfad / "fehlt").Exists);
}

}  // namespace
