// The QSettings medium on real files: the native per-user store redirected into a temporary
// directory, and the directory-based store.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QSettings>
#include <QStandardPaths>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/l_str.h"
#include "platform/qt_settings_store.h"
#include "settings/l_regist.h"
#include "tests/settings/store_test_util.h"

namespace fs = std::filesystem;

namespace {

using namespace store_test;

QString ToQ(const fs::path& Pfad) { return QString::fromStdString(Pfad.string()); }

// Every store of this process lives in a temporary directory, the user's own is never touched.
class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(Tmp.Pfad.empty());
    QStandardPaths::setTestModeEnabled(true);
    setenv("XDG_CONFIG_HOME", (Tmp.Pfad / "xdg").c_str(), 1);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ToQ(Tmp.Pfad / "native"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ToQ(Tmp.Pfad / "native"));
    L_REGIST_Done();
    L_REGIST_SetBackend(&Native);
    L_REGIST_ProgramIdentifierType Ids{u"Jahrweiser", u"Fendrach", u"1.0"};
    L_REGIST_SetProgramIdentifiers(&Ids);
    L_REGIST_SetRegistryPath(Utf8ToUtf16((Tmp.Pfad / "fallback").string()));
  }
  void TearDown() override {
    L_REGIST_Done();
    L_REGIST_SetBackend(nullptr);
  }
  fs::path NativeFile() const { return Tmp.Pfad / "native" / "Fendrach" / "Jahrweiser.conf"; }

  TempDir Tmp;
  QtSettingsStore Native;
};

TEST_F(StoreTest, NativeStoreKeepsKeyPathNamesAndTypes) {
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"Region", HKEY_CURRENT_USER), L_REGIST_INTEGER_INVALID);
  L_REGIST_SetIntegerValue(u"Zoom", HKEY_CURRENT_USER, 950);
  L_REGIST_SetStringValue(u"A\\B\\Wert", HKEY_CURRENT_USER, u"12");
  L_REGIST_SetIntegerValue(u"Laenge", HKEY_CURRENT_USER, -1107000);

  std::string Inhalt = ReadFile(NativeFile());
  EXPECT_NE(Inhalt.find("[1.0]"), std::string::npos) << Inhalt;
  EXPECT_NE(Inhalt.find("Zoom=950"), std::string::npos) << Inhalt;
  // QSettings writes the groups below the first one into the key: group 1.0/A/B, key Wert.
  EXPECT_NE(Inhalt.find("A\\B\\Wert=@ByteArray(12)"), std::string::npos) << Inhalt;
  EXPECT_FALSE(fs::exists(Tmp.Pfad / "fallback")) << "no text file is written";

  EXPECT_EQ(L_REGIST_GetIntegerValue(u"Zoom", HKEY_CURRENT_USER), 950);
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"Laenge", HKEY_CURRENT_USER), -1107000);
  EXPECT_EQ(L_REGIST_GetStringValue(u"A\\B\\Wert", HKEY_CURRENT_USER), u"12");
  // The string "12" is no integer, the integer 950 no string.
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"A\\B\\Wert", HKEY_CURRENT_USER), L_REGIST_INTEGER_INVALID);
  EXPECT_EQ(L_REGIST_GetStringValue(u"Zoom", HKEY_CURRENT_USER), u"");

  // A second store object (the next run) sees the same values.
  QtSettingsStore Spaeter;
  int32_t Zahl = 0;
  std::u16string Text;
  EXPECT_TRUE(Spaeter.ReadInteger(HKEY_CURRENT_USER, PROGRAM_KEY, u"Zoom", Zahl));
  EXPECT_EQ(Zahl, 950);
  EXPECT_TRUE(Spaeter.ReadString(HKEY_CURRENT_USER, PROGRAM_KEY + u"\\A\\B", u"Wert", Text));
  EXPECT_EQ(Text, u"12");
  EXPECT_TRUE(Spaeter.ValueExists(HKEY_CURRENT_USER, PROGRAM_KEY, u"Zoom"));
  EXPECT_FALSE(Spaeter.ValueExists(HKEY_CURRENT_USER, PROGRAM_KEY, u"Region"));
}

TEST_F(StoreTest, OnlyTheUsersOwnFileIsRead) {
  // An organisation-wide file beside the program's own must not supply values.
  WriteFile(Tmp.Pfad / "native" / "Fendrach.conf", "[1.0]\nZoom=120\n");
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"Zoom", HKEY_CURRENT_USER), L_REGIST_INTEGER_INVALID);
  WriteFile(NativeFile(), "[1.0]\nZoom=950\n");
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"Zoom", HKEY_CURRENT_USER), 950);
}

TEST_F(StoreTest, IntegersAndStringsRoundTrip) {
  const int32_t Zahlen[] = {0, 1, -1, 2147483646, -2147483647 - 1, 1582};
  for (int32_t Zahl : Zahlen) {
    L_REGIST_SetIntegerValue(u"Zahl", HKEY_CURRENT_USER, Zahl);
    EXPECT_EQ(L_REGIST_GetIntegerValue(u"Zahl", HKEY_CURRENT_USER), Zahl);
    EXPECT_EQ(L_REGIST_GetStringValue(u"Zahl", HKEY_CURRENT_USER), u"");
  }
  const std::u16string Texte[] = {
      u"Nürnberg",        u"  Slagnäs  ",    u"a=b;c#d\"e\\f",      u"@Variant(x)",
      u"@ByteArray(y)",   u"Zeile1\nZeile2", u"-2147483648",        u"99999999999",
      u"12 ",             u"Tab\tEnde",      u"[1.0]",              u"日本",
  };
  for (const std::u16string& Text : Texte) {
    L_REGIST_SetStringValue(u"Text", HKEY_CURRENT_USER, Text);
    EXPECT_EQ(L_REGIST_GetStringValue(u"Text", HKEY_CURRENT_USER), Text) << Utf16ToUtf8(Text);
    EXPECT_EQ(L_REGIST_GetIntegerValue(u"Text", HKEY_CURRENT_USER), L_REGIST_INTEGER_INVALID) << Utf16ToUtf8(Text);
  }
  // An empty string is stored but reads like a missing one.
  L_REGIST_SetStringValue(u"Text", HKEY_CURRENT_USER, u"");
  EXPECT_TRUE(Native.ValueExists(HKEY_CURRENT_USER, PROGRAM_KEY, u"Text"));
  EXPECT_EQ(L_REGIST_GetStringValue(u"Text", HKEY_CURRENT_USER), u"");
}

TEST_F(StoreTest, HandEditedPlainTextReadsAsNumberOrText) {
  WriteFile(NativeFile(), "[1.0]\nJahr=2031\nGelaende=Pinzberg\nBreit=1e5\nGross=2147483648\n");
  const struct {
    const char16_t* Name;
    int32_t Zahl;
    const char16_t* Text;
  } Faelle[] = {
      {u"Jahr", 2031, u""},
      {u"Gelaende", L_REGIST_INTEGER_INVALID, u"Pinzberg"},
      {u"Breit", L_REGIST_INTEGER_INVALID, u"1e5"},
      {u"Gross", L_REGIST_INTEGER_INVALID, u"2147483648"},
  };
  for (const auto& Fall : Faelle) {
    EXPECT_EQ(L_REGIST_GetIntegerValue(Fall.Name, HKEY_CURRENT_USER), Fall.Zahl) << Utf16ToUtf8(Fall.Name);
    EXPECT_EQ(L_REGIST_GetStringValue(Fall.Name, HKEY_CURRENT_USER), Fall.Text) << Utf16ToUtf8(Fall.Name);
  }
}

TEST_F(StoreTest, RegistryGapsAreFilledFromTheFallbackFiles) {
  WriteFile(Tmp.Pfad / "fallback/HKEY_CURRENT_USER/Software/Fendrach/Jahrweiser/10/Jahr.txt", "2031\n");
  WriteFile(Tmp.Pfad / "fallback/HKEY_CURRENT_USER/Software/Fendrach/Jahrweiser/10/Name.txt", "Datei\n");
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"Jahr", HKEY_CURRENT_USER), 2031);
  EXPECT_EQ(L_REGIST_GetStringValue(u"Name", HKEY_CURRENT_USER), u"Datei");
  L_REGIST_SetIntegerValue(u"Jahr", HKEY_CURRENT_USER, 1999);
  L_REGIST_SetStringValue(u"Name", HKEY_CURRENT_USER, u"");
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"Jahr", HKEY_CURRENT_USER), 1999);
  EXPECT_EQ(L_REGIST_GetStringValue(u"Name", HKEY_CURRENT_USER), u"Datei");
}

TEST_F(StoreTest, CorruptStoreReadsAsEmptyAndIsReplacedOnWriting) {
  const struct {
    const char* Name;
    std::string Inhalt;
  } Faelle[] = {
      {"unclosed section", "[1.0\nZoom=9\n"},
      {"binary garbage", std::string("\xFF\xFE\0[[[\x01Zoom=9\n[", 13)},
  };
  for (const auto& Fall : Faelle) {
    WriteFile(NativeFile(), Fall.Inhalt);
    // Every read, by this store object and the next, finds nothing.
    for (int Runde = 0; Runde < 3; ++Runde) {
      EXPECT_EQ(L_REGIST_GetIntegerValue(u"Zoom", HKEY_CURRENT_USER), L_REGIST_INTEGER_INVALID) << Fall.Name;
    }
    QtSettingsStore Andere;
    int32_t Zahl = 0;
    EXPECT_FALSE(Andere.ReadInteger(HKEY_CURRENT_USER, PROGRAM_KEY, u"Zoom", Zahl)) << Fall.Name;

    // The next save leaves a sound store that holds the new value.
    EXPECT_TRUE(Native.WriteInteger(HKEY_CURRENT_USER, PROGRAM_KEY, u"Region", 8)) << Fall.Name;
    EXPECT_EQ(L_REGIST_GetIntegerValue(u"Region", HKEY_CURRENT_USER), 8) << Fall.Name;
    QSettings Pruefung(ToQ(NativeFile()), QSettings::IniFormat);
    EXPECT_EQ(Pruefung.status(), QSettings::NoError) << Fall.Name;
    fs::remove(NativeFile());
    EXPECT_EQ(L_REGIST_GetIntegerValue(u"Region", HKEY_CURRENT_USER), L_REGIST_INTEGER_INVALID) << Fall.Name;
  }
}

TEST_F(StoreTest, UnreadableOrUnwritableStoreFailsQuietly) {
  // A directory where the settings file should be.
  fs::create_directories(NativeFile());
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"Zoom", HKEY_CURRENT_USER), L_REGIST_INTEGER_INVALID);
  EXPECT_FALSE(Native.WriteInteger(HKEY_CURRENT_USER, PROGRAM_KEY, u"Zoom", 950));
  L_REGIST_SetIntegerValue(u"Zoom", HKEY_CURRENT_USER, 950);
  L_REGIST_SetStringValue(u"Name", HKEY_CURRENT_USER, u"x");
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"Zoom", HKEY_CURRENT_USER), L_REGIST_INTEGER_INVALID);
  EXPECT_TRUE(fs::is_directory(NativeFile()));
  fs::remove(NativeFile());

  // A file where the maker's directory should be.
  fs::remove_all(Tmp.Pfad / "native" / "Fendrach");
  WriteFile(Tmp.Pfad / "native" / "Fendrach", "kein Verzeichnis");
  EXPECT_FALSE(Native.WriteString(HKEY_CURRENT_USER, PROGRAM_KEY, u"Name", u"x"));
  L_REGIST_SetIntegerValue(u"Zoom", HKEY_CURRENT_USER, 950);
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"Zoom", HKEY_CURRENT_USER), L_REGIST_INTEGER_INVALID);
  EXPECT_EQ(ReadFile(Tmp.Pfad / "native" / "Fendrach"), "kein Verzeichnis");
}

TEST_F(StoreTest, WritesLeaveNoTemporaryFiles) {
  for (int32_t i = 0; i < 20; ++i) L_REGIST_SetIntegerValue(u"Zoom", HKEY_CURRENT_USER, i);
  std::vector<std::string> Dateien;
  for (const auto& Eintrag : fs::directory_iterator(NativeFile().parent_path())) {
    Dateien.push_back(Eintrag.path().filename().string());
  }
  EXPECT_EQ(Dateien, std::vector<std::string>{"Jahrweiser.conf"});
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"Zoom", HKEY_CURRENT_USER), 19);
}

TEST_F(StoreTest, OnlyProgramKeysOfTheCurrentUserAreServed) {
  const struct {
    const char* Name;
    KeyHandleType Key;
    std::u16string KeyPath;
  } Faelle[] = {
      {"other root key", HKEY_LOCAL_MACHINE, PROGRAM_KEY},
      {"no identifiers", HKEY_CURRENT_USER, u"Software\\\\\\"},
      {"outside Software", HKEY_CURRENT_USER, u"Environment\\Fendrach\\Jahrweiser"},
      {"parent directory as maker", HKEY_CURRENT_USER, u"Software\\..\\Jahrweiser\\1.0"},
  };
  for (const auto& Fall : Faelle) {
    int32_t Zahl = 0;
    EXPECT_FALSE(Native.OpenKey(Fall.Key, Fall.KeyPath)) << Fall.Name;
    EXPECT_FALSE(Native.WriteInteger(Fall.Key, Fall.KeyPath, u"Zoom", 950)) << Fall.Name;
    EXPECT_FALSE(Native.ReadInteger(Fall.Key, Fall.KeyPath, u"Zoom", Zahl)) << Fall.Name;
  }
  EXPECT_FALSE(fs::exists(Tmp.Pfad / "native"));
  EXPECT_TRUE(Native.OpenKey(HKEY_CURRENT_USER, PROGRAM_KEY + u"\\A"));
}

TEST_F(StoreTest, DirectoryStoreUsesTheSameLayout) {
  QtSettingsStore Verzeichnis(ToQ(Tmp.Pfad / "portable"));
  L_REGIST_SetBackend(&Verzeichnis);
  L_REGIST_SetIntegerValue(u"Zoom", HKEY_CURRENT_USER, 950);
  L_REGIST_SetStringValue(u"Flugbuch_Gelaende", HKEY_CURRENT_USER, u"Pinzberg");
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"Zoom", HKEY_CURRENT_USER), 950);
  EXPECT_EQ(L_REGIST_GetStringValue(u"Flugbuch_Gelaende", HKEY_CURRENT_USER), u"Pinzberg");
  EXPECT_NE(ReadFile(Tmp.Pfad / "portable" / "Fendrach" / "Jahrweiser.conf").find("Zoom=950"), std::string::npos);
  EXPECT_FALSE(fs::exists(NativeFile()));
  QString Ort;
  QString Key;
  ASSERT_TRUE(Verzeichnis.Locate(HKEY_CURRENT_USER, PROGRAM_KEY + u"\\A\\B", u"Wert", Ort, Key));
  EXPECT_EQ(Ort, ToQ(Tmp.Pfad / "portable" / "Fendrach" / "Jahrweiser.conf"));
  EXPECT_EQ(Key, QStringLiteral("1.0/A/B/Wert"));
}

}  // namespace
