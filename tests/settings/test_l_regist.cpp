// The settings store without Qt: the native medium is an in-memory fake that keeps value
// types; the text-file medium works on real files in a temporary directory.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <tuple>

#include "core/l_str.h"
#include "settings/l_regist.h"
#include "tests/settings/store_test_util.h"

namespace fs = std::filesystem;

namespace {

using namespace store_test;

// Values keyed by root, key path and name, each kept with its type, as the registry does.
class FakeRegistry : public RegistryBackend {
 public:
  struct Wert {
    bool IstZahl;
    int32_t Zahl;
    std::u16string Text;
  };
  using Schluessel = std::tuple<KeyHandleType, std::u16string, std::u16string>;

  bool OpenKey(KeyHandleType KeyHandle, const std::u16string& KeyPath) override {
    GeoeffneteKeys[{KeyHandle, KeyPath}] = true;
    return true;
  }
  bool ValueExists(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name) override {
    return Werte.count({KeyHandle, KeyPath, Name}) != 0;
  }
  bool ReadInteger(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name,
                   int32_t& Value) override {
    auto It = Werte.find({KeyHandle, KeyPath, Name});
    if (It == Werte.end() || !It->second.IstZahl) return false;
    Value = It->second.Zahl;
    return true;
  }
  bool ReadString(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name,
                  std::u16string& Value) override {
    auto It = Werte.find({KeyHandle, KeyPath, Name});
    if (It == Werte.end() || It->second.IstZahl) return false;
    Value = It->second.Text;
    return true;
  }
  bool WriteInteger(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name,
                    int32_t Value) override {
    if (Name == Verweigert) return false;
    Werte[{KeyHandle, KeyPath, Name}] = {true, Value, {}};
    return true;
  }
  bool WriteString(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name,
                   const std::u16string& Value) override {
    Werte[{KeyHandle, KeyPath, Name}] = {false, 0, Value};
    return true;
  }

  void BeginBatch() override { ++Begonnen; }
  bool CommitBatch(std::u16string* Why) override {
    ++Beendet;
    if (!CommitGrund.empty()) *Why = CommitGrund;
    return CommitGrund.empty();
  }

  std::map<Schluessel, Wert> Werte;
  std::map<std::pair<KeyHandleType, std::u16string>, bool> GeoeffneteKeys;
  std::u16string Verweigert;   // a value name the registry refuses to write
  std::u16string CommitGrund;  // non-empty: the batch's commit fails with this reason
  int Begonnen = 0;
  int Beendet = 0;
};

// The store with identifiers set, the fake as native medium and the fallback tree in a
// temporary directory.
class RegistTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(Tmp.Pfad.empty());
    StartStore(&Registry, Tmp.Pfad);
  }
  void TearDown() override { EndStore(); }
  // The fallback file of a value name in the program key.
  fs::path FallbackFile(const std::string& Name) const {
    return Tmp.Pfad / "HKEY_CURRENT_USER" / "Software" / "Fendrach" / "Jahrweiser" / "10" / (Name + ".txt");
  }

  TempDir Tmp;
  FakeRegistry Registry;
};

TEST(RegistNames, KeyNamesOfTheRootKeys) {
  const struct {
    KeyHandleType Key;
    const char16_t* Name;
  } Faelle[] = {
      {HKEY_CLASSES_ROOT, u"HKEY_CLASSES_ROOT"},   {HKEY_CURRENT_USER, u"HKEY_CURRENT_USER"},
      {HKEY_LOCAL_MACHINE, u"HKEY_LOCAL_MACHINE"}, {HKEY_USERS, u"HKEY_USERS"},
      {HKEY_PERFORMANCE_DATA, u"HKEY_PERFORMANCE_DATA"}, {HKEY_CURRENT_CONFIG, u"HKEY_CURRENT_CONFIG"},
      {HKEY_DYN_DATA, u"HKEY_DYN_DATA"},           {0x80000007u, u"HKEY_NONE"},
      {0u, u"HKEY_NONE"},                          {0xFFFFFFFFu, u"HKEY_NONE"},
  };
  for (const auto& Fall : Faelle) EXPECT_EQ(L_REGIST_CnvKeyToStr(Fall.Key), Fall.Name) << Fall.Key;
}

// Sets an environment variable for the life of the object (none: removed), and puts the old
// value back.
class Umgebung {
 public:
  Umgebung(const char* Name, const char* Wert) : name_(Name) {
    const char* Alt = getenv(Name);
    if (Alt != nullptr) alt_ = Alt;
    hatte_ = Alt != nullptr;
    if (Wert != nullptr) {
      setenv(Name, Wert, 1);
    } else {
      unsetenv(Name);
    }
  }
  ~Umgebung() {
    if (hatte_) {
      setenv(name_, alt_.c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  Umgebung(const Umgebung&) = delete;
  Umgebung& operator=(const Umgebung&) = delete;

 private:
  const char* name_;
  std::string alt_;
  bool hatte_ = false;
};

TEST(RegistNames, ValueNamesSplitIntoSubKeysAndFallbackFiles) {
  // The files lie below the user's own folder of settings, which keeps its dots.
  const Umgebung Xdg("XDG_CONFIG_HOME", "/home/nutzer/.config");
  L_REGIST_Done();
  L_REGIST_ProgramIdentifierType Ids{u"Jahrweiser", u"Fendrach", u"1.0"};
  L_REGIST_SetProgramIdentifiers(&Ids);
  const struct {
    const char16_t* Bezeichner;
    const char16_t* KeyPath;
    const char16_t* Wertname;
    const char16_t* Datei;
  } Faelle[] = {
      {u"Region", u"Software\\Fendrach\\Jahrweiser\\1.0", u"Region",
       u"/home/nutzer/.config\\HKEY_CURRENT_USER\\Software\\Fendrach\\Jahrweiser\\10\\Region.txt"},
      {u"A\\B\\Wert", u"Software\\Fendrach\\Jahrweiser\\1.0\\A\\B", u"Wert",
       u"/home/nutzer/.config\\HKEY_CURRENT_USER\\Software\\Fendrach\\Jahrweiser\\10\\A\\B\\Wert.txt"},
      // The value name keeps its dots, the directories below the base lose theirs.
      {u"v.1\\Wert.alt", u"Software\\Fendrach\\Jahrweiser\\1.0\\v.1", u"Wert.alt",
       u"/home/nutzer/.config\\HKEY_CURRENT_USER\\Software\\Fendrach\\Jahrweiser\\10\\v1\\Wert.alt.txt"},
      {u"A\\", u"Software\\Fendrach\\Jahrweiser\\1.0\\A", u"",
       u"/home/nutzer/.config\\HKEY_CURRENT_USER\\Software\\Fendrach\\Jahrweiser\\10\\A\\.txt"},
  };
  for (const auto& Fall : Faelle) {
    std::u16string KeyPath;
    std::u16string Wertname;
    L_REGIST_SplitName(Fall.Bezeichner, KeyPath, Wertname);
    EXPECT_EQ(KeyPath, Fall.KeyPath) << Utf16ToUtf8(Fall.Bezeichner);
    EXPECT_EQ(Wertname, Fall.Wertname) << Utf16ToUtf8(Fall.Bezeichner);
    EXPECT_EQ(L_REGIST_GetFileName(Fall.Bezeichner, HKEY_CURRENT_USER), Fall.Datei) << Utf16ToUtf8(Fall.Bezeichner);
  }
  EXPECT_EQ(L_REGIST_GetFileName(u"Zoom", 0x12345u),
            u"/home/nutzer/.config\\HKEY_NONE\\Software\\Fendrach\\Jahrweiser\\10\\Zoom.txt");
  L_REGIST_SetRegistryPath(u"D:\\Basis.alt");
  EXPECT_EQ(L_REGIST_GetFileName(u"Zoom", HKEY_CURRENT_USER),
            u"D:\\Basis.alt\\HKEY_CURRENT_USER\\Software\\Fendrach\\Jahrweiser\\10\\Zoom.txt");
  L_REGIST_Done();
}

TEST(RegistNames, TheFallbackFilesAreTheUsersOwn) {
  // Never at the root of the file system, where anyone may create the folder: below
  // $XDG_CONFIG_HOME, else below .config of the home folder.
  TempDir Tmp;
  const fs::path Config = Tmp.Pfad / "config";
  const Umgebung Xdg("XDG_CONFIG_HOME", Config.c_str());
  L_REGIST_Done();
  L_REGIST_SetBackend(nullptr);
  const L_REGIST_ProgramIdentifierType Ids{u"Jahrweiser", u"Fendrach", u"1.0"};
  L_REGIST_SetProgramIdentifiers(&Ids);
  ASSERT_EQ(L_REGIST_GetRegistryPath(), u"");
  const fs::path Datei = Config / "HKEY_CURRENT_USER" / "Software" / "Fendrach" / "Jahrweiser" / "10" / "Jahr.txt";
  WriteFile(Datei, "2031\n");
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"Jahr", HKEY_CURRENT_USER), 2031);
  {
    const Umgebung OhneXdg("XDG_CONFIG_HOME", nullptr);
    const Umgebung Home("HOME", Tmp.Pfad.c_str());
    EXPECT_EQ(L_REGIST_UserConfigFolder(), Tmp.Pfad / ".config");
    EXPECT_EQ(L_REGIST_GetIntegerValue(u"Jahr", HKEY_CURRENT_USER), L_REGIST_INTEGER_INVALID);
    fs::rename(Config, Tmp.Pfad / ".config");
    EXPECT_EQ(L_REGIST_GetIntegerValue(u"Jahr", HKEY_CURRENT_USER), 2031);
    fs::rename(Tmp.Pfad / ".config", Config);
    // A relative one counts as none.
    const Umgebung Relativ("XDG_CONFIG_HOME", "config");
    EXPECT_EQ(L_REGIST_UserConfigFolder(), Tmp.Pfad / ".config");
  }

  // Where another user could have put the file, it is not read: a folder on the way that
  // others may write to, a file that others may write to.
  struct Row {
    const char* Name;
    fs::path Eintrag;
    mode_t Modus;
  };
  const Row Rows[] = {
      {"folder writable by all", Datei.parent_path().parent_path(), 0777},
      {"folder writable by the group", Config, 0775},
      {"file writable by all", Datei, 0666},
  };
  for (const Row& R : Rows) {
    const auto Vorher = static_cast<mode_t>(fs::status(R.Eintrag).permissions() & fs::perms::all);
    ASSERT_EQ(chmod(R.Eintrag.c_str(), R.Modus), 0);
    EXPECT_EQ(L_REGIST_GetIntegerValue(u"Jahr", HKEY_CURRENT_USER), L_REGIST_INTEGER_INVALID) << R.Name;
    chmod(R.Eintrag.c_str(), Vorher);
  }
  // A sticky one, like /tmp, where no one moves another's entry, is no danger.
  ASSERT_EQ(chmod(Datei.parent_path().parent_path().c_str(), 01777), 0);
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"Jahr", HKEY_CURRENT_USER), 2031);
  chmod(Datei.parent_path().parent_path().c_str(), 0755);
  L_REGIST_SetAllowRegistryAccess(false);
  EXPECT_EQ(L_REGIST_GetStringValue(u"Jahr", HKEY_CURRENT_USER), u"2031");
  // Another user's folder or file.
  if (geteuid() == 0) {
    for (const fs::path& Eintrag : {Datei.parent_path(), Datei}) {
      ASSERT_EQ(lchown(Eintrag.c_str(), 12345, 12345), 0);
      EXPECT_EQ(L_REGIST_GetIntegerValue(u"Jahr", HKEY_CURRENT_USER), L_REGIST_INTEGER_INVALID) << Eintrag;
      EXPECT_EQ(L_REGIST_GetStringValue(u"Jahr", HKEY_CURRENT_USER), u"") << Eintrag;
      ASSERT_EQ(lchown(Eintrag.c_str(), 0, 0), 0);
    }
    EXPECT_EQ(L_REGIST_GetIntegerValue(u"Jahr", HKEY_CURRENT_USER), 2031);
  }
  L_REGIST_Done();
}

TEST(RegistNames, WithoutAHomeFolderThereAreNoFallbackFiles) {
  // A user without a password entry (12345) and without HOME: no folder, never the current one.
  if (geteuid() != 0) GTEST_SKIP() << "a user without a password entry needs root";
  TempDir Tmp;
  const fs::path Hier = Tmp.Pfad / "hier";
  WriteFile(Hier / ".config" / "HKEY_CURRENT_USER" / "Software" / "Fendrach" / "Jahrweiser" / "10" / "Jahr.txt",
            "1999\n");
  EXPECT_TRUE(RunsUnprivileged(Tmp.Pfad, [&] {
    unsetenv("HOME");
    unsetenv("XDG_CONFIG_HOME");
    if (chdir(Hier.c_str()) != 0) return false;
    L_REGIST_Done();
    L_REGIST_SetBackend(nullptr);
    const L_REGIST_ProgramIdentifierType Ids{u"Jahrweiser", u"Fendrach", u"1.0"};
    L_REGIST_SetProgramIdentifiers(&Ids);
    L_REGIST_SetAllowRegistryAccess(false);
    L_REGIST_BeginBatch();
    L_REGIST_SetIntegerValue(u"Zoom", HKEY_CURRENT_USER, 950);
    std::u16string Grund;
    const bool Gespeichert = L_REGIST_CommitBatch(&Grund);
    return L_REGIST_UserConfigFolder().empty() && L_REGIST_GetFileName(u"Jahr", HKEY_CURRENT_USER).empty() &&
           L_REGIST_GetIntegerValue(u"Jahr", HKEY_CURRENT_USER) == L_REGIST_INTEGER_INVALID && !Gespeichert &&
           Grund.find(u"no home folder") != std::u16string::npos;
  }, 12345));
  EXPECT_FALSE(fs::exists(Hier / ".config" / "HKEY_CURRENT_USER" / "Software" / "Fendrach" / "Jahrweiser" / "10" /
                          "Zoom.txt"));
}

TEST(RegistState, StartsWithAccessOffAndDoneRestoresThat) {
  L_REGIST_Done();
  EXPECT_FALSE(L_REGIST_GetAllowRegistryAccess());
  EXPECT_EQ(L_REGIST_GetRegistryPath(), u"");
  L_REGIST_ProgramIdentifierType Ids{u"Jahrweiser", u"Fendrach", u"1.0"};
  L_REGIST_SetProgramIdentifiers(&Ids);
  Ids.ProgramNameStr = u"Anders";  // the store keeps its own copy
  EXPECT_TRUE(L_REGIST_GetAllowRegistryAccess());
  std::u16string KeyPath;
  std::u16string Wertname;
  L_REGIST_SplitName(u"Zoom", KeyPath, Wertname);
  EXPECT_EQ(KeyPath, PROGRAM_KEY);
  L_REGIST_Done();
  EXPECT_FALSE(L_REGIST_GetAllowRegistryAccess());
  L_REGIST_SplitName(u"Zoom", KeyPath, Wertname);
  EXPECT_EQ(KeyPath, u"Software\\\\\\");
}

TEST_F(RegistTest, IntegerFromTheRegistryOpensTheKeyAndWritesNoFile) {
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"Region", HKEY_CURRENT_USER), L_REGIST_INTEGER_INVALID);
  EXPECT_TRUE(Registry.GeoeffneteKeys.count({HKEY_CURRENT_USER, PROGRAM_KEY}));

  L_REGIST_SetIntegerValue(u"Zoom", HKEY_CURRENT_USER, 950);
  auto& Wert = Registry.Werte.at({HKEY_CURRENT_USER, PROGRAM_KEY, u"Zoom"});
  EXPECT_TRUE(Wert.IstZahl);
  EXPECT_EQ(Wert.Zahl, 950);
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"Zoom", HKEY_CURRENT_USER), 950);
  EXPECT_FALSE(fs::exists(Tmp.Pfad / "HKEY_CURRENT_USER"));

  L_REGIST_SetIntegerValue(u"A\\B\\Wert", HKEY_CURRENT_USER, -7);
  EXPECT_EQ(Registry.Werte.at({HKEY_CURRENT_USER, PROGRAM_KEY + u"\\A\\B", u"Wert"}).Zahl, -7);
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"A\\B\\Wert", HKEY_CURRENT_USER), -7);
}

TEST_F(RegistTest, IntegerFallsBackToTheFirstLineOfItsFile) {
  const struct {
    const char* Name;
    const char* Inhalt;
    int32_t Erwartet;
  } Faelle[] = {
      {"plain number", "2031\n", 2031},
      {"number then letters", "2031abc\nmore", 2031},
      {"second line ignored", "12\n34\n", 12},
      {"crlf line", "-45\r\n", -45},
      {"utf-8 bom", "\xEF\xBB\xBF" "77", 77},
      {"no number", "abc\n", 0},
      {"empty first line", "\n2031\n", 0},
      {"empty file", "", L_REGIST_INTEGER_INVALID},
  };
  for (const auto& Fall : Faelle) {
    WriteFile(FallbackFile("Jahr"), Fall.Inhalt);
    EXPECT_EQ(L_REGIST_GetIntegerValue(u"Jahr", HKEY_CURRENT_USER), Fall.Erwartet) << Fall.Name;
  }
  fs::remove(FallbackFile("Jahr"));
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"Jahr", HKEY_CURRENT_USER), L_REGIST_INTEGER_INVALID);

  // A sub-key's file lies in the mirrored directory.
  WriteFile(Tmp.Pfad / "HKEY_CURRENT_USER/Software/Fendrach/Jahrweiser/10/A/B/Wert.txt", "5");
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"A\\B\\Wert", HKEY_CURRENT_USER), 5);
}

TEST_F(RegistTest, RegistryWinsOverTheFileWhileAccessIsOn) {
  WriteFile(FallbackFile("Jahr"), "2031");
  Registry.WriteInteger(HKEY_CURRENT_USER, PROGRAM_KEY, u"Jahr", 1999);
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"Jahr", HKEY_CURRENT_USER), 1999);
  // 2147483647 in the registry counts as not stored.
  Registry.WriteInteger(HKEY_CURRENT_USER, PROGRAM_KEY, u"Jahr", L_REGIST_INTEGER_INVALID);
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"Jahr", HKEY_CURRENT_USER), 2031);

  // With access off the file wins; without a file the registry's value is still returned.
  Registry.WriteInteger(HKEY_CURRENT_USER, PROGRAM_KEY, u"Jahr", 1999);
  L_REGIST_SetAllowRegistryAccess(false);
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"Jahr", HKEY_CURRENT_USER), 2031);
  fs::remove(FallbackFile("Jahr"));
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"Jahr", HKEY_CURRENT_USER), 1999);
}

TEST_F(RegistTest, ValueOfTheOtherTypeReadsAsNotStored) {
  Registry.WriteString(HKEY_CURRENT_USER, PROGRAM_KEY, u"Jahr", u"1582");
  Registry.WriteInteger(HKEY_CURRENT_USER, PROGRAM_KEY, u"Name", 12);
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"Jahr", HKEY_CURRENT_USER), L_REGIST_INTEGER_INVALID);
  EXPECT_EQ(L_REGIST_GetStringValue(u"Name", HKEY_CURRENT_USER), u"");
  // ... and so it may still come from the fallback file.
  WriteFile(FallbackFile("Jahr"), "1600");
  WriteFile(FallbackFile("Name"), "Datei");
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"Jahr", HKEY_CURRENT_USER), 1600);
  EXPECT_EQ(L_REGIST_GetStringValue(u"Name", HKEY_CURRENT_USER), u"Datei");
}

TEST_F(RegistTest, StringsFromRegistryAndFile) {
  EXPECT_EQ(L_REGIST_GetStringValue(u"Flugbuch_Gelaende", HKEY_CURRENT_USER), u"");
  L_REGIST_SetStringValue(u"Flugbuch_Gelaende", HKEY_CURRENT_USER, u"Pinzberg");
  EXPECT_EQ(L_REGIST_GetStringValue(u"Flugbuch_Gelaende", HKEY_CURRENT_USER), u"Pinzberg");
  EXPECT_FALSE(Registry.Werte.at({HKEY_CURRENT_USER, PROGRAM_KEY, u"Flugbuch_Gelaende"}).IstZahl);

  // A non-empty registry string wins over the file while access is on.
  WriteFile(FallbackFile("Flugbuch_Gelaende"), "Marloffstein\nzweite Zeile\n");
  EXPECT_EQ(L_REGIST_GetStringValue(u"Flugbuch_Gelaende", HKEY_CURRENT_USER), u"Pinzberg");
  // An empty one is replaced by the file's first line.
  L_REGIST_SetStringValue(u"Flugbuch_Gelaende", HKEY_CURRENT_USER, u"");
  EXPECT_EQ(L_REGIST_GetStringValue(u"Flugbuch_Gelaende", HKEY_CURRENT_USER), u"Marloffstein");
  // With access off the file wins over a non-empty registry string.
  L_REGIST_SetStringValue(u"Flugbuch_Gelaende", HKEY_CURRENT_USER, u"Pinzberg");
  L_REGIST_SetAllowRegistryAccess(false);
  EXPECT_EQ(L_REGIST_GetStringValue(u"Flugbuch_Gelaende", HKEY_CURRENT_USER), u"Marloffstein");
  // An empty file leaves the registry's string; an empty first line is a line and wins.
  WriteFile(FallbackFile("Flugbuch_Gelaende"), "");
  EXPECT_EQ(L_REGIST_GetStringValue(u"Flugbuch_Gelaende", HKEY_CURRENT_USER), u"Pinzberg");
  WriteFile(FallbackFile("Flugbuch_Gelaende"), "\r\nMarloffstein\r\n");
  EXPECT_EQ(L_REGIST_GetStringValue(u"Flugbuch_Gelaende", HKEY_CURRENT_USER), u"");
  // UTF-8 text comes back as it was written.
  WriteFile(FallbackFile("Flugbuch_Gelaende"), "Slagn\xC3\xA4s \r\n");
  EXPECT_EQ(L_REGIST_GetStringValue(u"Flugbuch_Gelaende", HKEY_CURRENT_USER), u"Slagnäs ");
}

TEST_F(RegistTest, WithAccessOffValuesAreWrittenAsOneLineFiles) {
  L_REGIST_SetAllowRegistryAccess(false);
  L_REGIST_SetIntegerValue(u"Zoom", HKEY_CURRENT_USER, -950);
  EXPECT_TRUE(Registry.Werte.empty());
  EXPECT_EQ(ReadFile(FallbackFile("Zoom")), "-950\r\n");
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"Zoom", HKEY_CURRENT_USER), -950);

  // An existing file is replaced, not appended to; nothing temporary stays behind.
  L_REGIST_SetIntegerValue(u"Zoom", HKEY_CURRENT_USER, 7);
  EXPECT_EQ(ReadFile(FallbackFile("Zoom")), "7\r\n");
  size_t Dateien = 0;
  for (const auto& Eintrag : fs::directory_iterator(FallbackFile("Zoom").parent_path())) {
    (void)Eintrag;
    ++Dateien;
  }
  EXPECT_EQ(Dateien, 1u);

  L_REGIST_SetStringValue(u"A\\B\\Gelände", HKEY_CURRENT_USER, u"Nürnberg");
  EXPECT_EQ(ReadFile(Tmp.Pfad / "HKEY_CURRENT_USER/Software/Fendrach/Jahrweiser/10/A/B/Gel\xC3\xA4nde.txt"),
            "N\xC3\xBCrnberg\r\n");
  EXPECT_EQ(L_REGIST_GetStringValue(u"A\\B\\Gelände", HKEY_CURRENT_USER), u"Nürnberg");
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"Zoom", HKEY_CURRENT_USER), 7);
}

TEST_F(RegistTest, UnwritableFallbackLocationLosesTheValueQuietly) {
  L_REGIST_SetAllowRegistryAccess(false);
  // A file where the directory "Software" should be.
  WriteFile(Tmp.Pfad / "HKEY_CURRENT_USER" / "Software", "kein Verzeichnis");
  L_REGIST_SetIntegerValue(u"Zoom", HKEY_CURRENT_USER, 950);
  L_REGIST_SetStringValue(u"Name", HKEY_CURRENT_USER, u"x");
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"Zoom", HKEY_CURRENT_USER), L_REGIST_INTEGER_INVALID);
  EXPECT_EQ(L_REGIST_GetStringValue(u"Name", HKEY_CURRENT_USER), u"");
  EXPECT_EQ(ReadFile(Tmp.Pfad / "HKEY_CURRENT_USER" / "Software"), "kein Verzeichnis");

  // A directory where the file should be: neither read nor replaced.
  fs::remove(Tmp.Pfad / "HKEY_CURRENT_USER" / "Software");
  fs::create_directories(FallbackFile("Zoom"));
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"Zoom", HKEY_CURRENT_USER), L_REGIST_INTEGER_INVALID);
  L_REGIST_SetIntegerValue(u"Zoom", HKEY_CURRENT_USER, 950);
  EXPECT_TRUE(fs::is_directory(FallbackFile("Zoom")));
}

TEST_F(RegistTest, WithoutBackendTheRegistryIsEmptyAndCannotBeWritten) {
  L_REGIST_SetBackend(nullptr);
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"Zoom", HKEY_CURRENT_USER), L_REGIST_INTEGER_INVALID);
  EXPECT_EQ(L_REGIST_GetStringValue(u"Name", HKEY_CURRENT_USER), u"");
  L_REGIST_SetIntegerValue(u"Zoom", HKEY_CURRENT_USER, 950);
  L_REGIST_SetStringValue(u"Name", HKEY_CURRENT_USER, u"x");
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"Zoom", HKEY_CURRENT_USER), L_REGIST_INTEGER_INVALID);
  EXPECT_FALSE(fs::exists(Tmp.Pfad / "HKEY_CURRENT_USER"));
  // The text files are still read.
  WriteFile(FallbackFile("Zoom"), "120");
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"Zoom", HKEY_CURRENT_USER), 120);
}

TEST_F(RegistTest, BatchesNestAndTheOutermostCommitReportsTheFirstFailure) {
  L_REGIST_BeginBatch();
  L_REGIST_SetIntegerValue(u"Zoom", HKEY_CURRENT_USER, 950);
  L_REGIST_BeginBatch();
  L_REGIST_SetIntegerValue(u"Jahr", HKEY_CURRENT_USER, 2031);
  EXPECT_TRUE(L_REGIST_CommitBatch());
  EXPECT_EQ(Registry.Beendet, 0) << "an inner commit saves nothing";
  EXPECT_TRUE(L_REGIST_CommitBatch());
  EXPECT_EQ(Registry.Begonnen, 1);
  EXPECT_EQ(Registry.Beendet, 1);
  EXPECT_TRUE(L_REGIST_CommitBatch()) << "a commit without a batch does nothing";
  EXPECT_EQ(Registry.Beendet, 1);

  // A value the registry refuses, then a commit that fails: the first reason is told.
  Registry.Verweigert = u"Jahr";
  Registry.CommitGrund = u"the disk is full";
  std::u16string Grund;
  L_REGIST_BeginBatch();
  L_REGIST_SetIntegerValue(u"Jahr", HKEY_CURRENT_USER, 1999);
  EXPECT_FALSE(L_REGIST_CommitBatch(&Grund));
  EXPECT_EQ(Grund, u"the value Jahr could not be stored");
  Registry.Verweigert.clear();
  L_REGIST_BeginBatch();
  L_REGIST_SetIntegerValue(u"Jahr", HKEY_CURRENT_USER, 1999);
  EXPECT_FALSE(L_REGIST_CommitBatch(&Grund));
  EXPECT_EQ(Grund, u"the disk is full");
  Registry.CommitGrund.clear();
  L_REGIST_BeginBatch();
  EXPECT_TRUE(L_REGIST_CommitBatch()) << "a failure is not carried into the next batch";

  // The text-file medium: a value that cannot be written fails the batch too.
  L_REGIST_SetAllowRegistryAccess(false);
  WriteFile(Tmp.Pfad / "HKEY_CURRENT_USER", "kein Ordner");
  L_REGIST_BeginBatch();
  L_REGIST_SetIntegerValue(u"Zoom", HKEY_CURRENT_USER, 950);
  EXPECT_FALSE(L_REGIST_CommitBatch(&Grund));
  EXPECT_NE(Grund.find(u"Zoom.txt"), std::u16string::npos);

  // Without a native store writes are dropped, which is no failure.
  L_REGIST_SetAllowRegistryAccess(true);
  L_REGIST_SetBackend(nullptr);
  L_REGIST_BeginBatch();
  L_REGIST_SetIntegerValue(u"Zoom", HKEY_CURRENT_USER, 950);
  EXPECT_TRUE(L_REGIST_CommitBatch());
}

TEST_F(RegistTest, FallbackFileThatIsNoRegularFileIsNeverRead) {
  L_REGIST_SetAllowRegistryAccess(false);
  fs::create_directories(FallbackFile("Jahr").parent_path());
  ASSERT_EQ(mkfifo(FallbackFile("Jahr").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", FallbackFile("Name"));
  Registry.WriteInteger(HKEY_CURRENT_USER, PROGRAM_KEY, u"Jahr", 1999);
  EXPECT_TRUE(RunsWithin(10, [] {
    return L_REGIST_GetIntegerValue(u"Jahr", HKEY_CURRENT_USER) == 1999 &&
           L_REGIST_GetStringValue(u"Name", HKEY_CURRENT_USER).empty();
  }));
  // A long first line is cut; the rest of a large file is never read.
  WriteFile(FallbackFile("Lang"), std::string(100000, '7') + "\n1\n");
  EXPECT_EQ(L_REGIST_GetStringValue(u"Lang", HKEY_CURRENT_USER).size(), 65536u);
}

TEST(RegistFile, ExistAndDelete) {
  TempDir Tmp;
  ASSERT_FALSE(Tmp.Pfad.empty());
  auto Name = [&](const char* Datei) { return Utf8ToUtf16((Tmp.Pfad / Datei).string()); };
  WriteFile(Tmp.Pfad / "a.txt", "1");
  WriteFile(Tmp.Pfad / "x*y.txt", "1");
  fs::create_directory(Tmp.Pfad / "dir");
  fs::create_symlink(Tmp.Pfad / "a.txt", Tmp.Pfad / "link.txt");
  fs::create_symlink(Tmp.Pfad / "fehlt.txt", Tmp.Pfad / "tot.txt");

  EXPECT_TRUE(L_FILE_Exist(Name("a.txt")));
  EXPECT_TRUE(L_FILE_Exist(Name("link.txt")));
  EXPECT_FALSE(L_FILE_Exist(Name("tot.txt")));
  EXPECT_FALSE(L_FILE_Exist(Name("x*y.txt")));  // an asterisk is never a file name
  EXPECT_FALSE(L_FILE_Exist(Name("*.txt")));
  EXPECT_FALSE(L_FILE_Exist(Name("fehlt.txt")));
  EXPECT_FALSE(L_FILE_Exist(Name("dir")));
  EXPECT_FALSE(L_FILE_Exist(u""));
  // Backslashes separate the levels.
  EXPECT_TRUE(L_FILE_Exist(Utf8ToUtf16(Tmp.Pfad.string()) + u"\\a.txt"));

  L_FILE_DeleteFile(Name("fehlt.txt"));
  L_FILE_DeleteFile(Name("dir"));
  EXPECT_TRUE(fs::is_directory(Tmp.Pfad / "dir"));
  L_FILE_DeleteFile(Name("a.txt"));
  EXPECT_FALSE(fs::exists(Tmp.Pfad / "a.txt"));
}

TEST(RegistFile, GetPurePath) {
  const struct {
    const char16_t* Pfad;
    const char16_t* Erwartet;
  } Faelle[] = {
      {u"  C:\\  ", u"C:\\"},       {u"C:\\Daten\\", u"C:\\Daten"}, {u" C:\\Daten\\ ", u"C:\\Daten"},
      {u"C:\\Daten", u"C:\\Daten"}, {u"ab\\", u"ab\\"},             {u"abc\\", u"abc"},
      {u"\\", u"\\"},               {u"", u""},                     {u"ab\\\\", u"ab\\"}, {u"a\\\\", u"a\\\\"},
  };
  for (const auto& Fall : Faelle) EXPECT_EQ(L_FILE_GetPurePath(Fall.Pfad), Fall.Erwartet) << Utf16ToUtf8(Fall.Pfad);
}

TEST(RegistFile, MakeDirectoryCreatesEveryLevel) {
  TempDir Tmp;
  ASSERT_FALSE(Tmp.Pfad.empty());
  fs::path Vorher = fs::current_path();
  fs::current_path(Tmp.Pfad);
  // A drive root is never created. On this system C: is an ordinary relative directory:
  // while it is missing the levels below it cannot be made. A path of the root alone makes
  // no attempt and so reports no error.
  EXPECT_TRUE(L_FILE_MakeDirectory(u"C:\\"));
  EXPECT_TRUE(L_FILE_MakeDirectory(u" C: "));
  EXPECT_FALSE(fs::exists(Tmp.Pfad / "C:"));
  EXPECT_FALSE(L_FILE_MakeDirectory(u"C:\\A\\B\\"));
  EXPECT_FALSE(fs::exists(Tmp.Pfad / "C:"));
  fs::create_directory(Tmp.Pfad / "C:");
  EXPECT_TRUE(L_FILE_MakeDirectory(u" C:\\A\\B\\ "));
  EXPECT_TRUE(fs::is_directory(Tmp.Pfad / "C:" / "A" / "B"));
  EXPECT_TRUE(L_FILE_MakeDirectory(u"C:\\A\\B\\"));  // already there
  EXPECT_TRUE(L_FILE_MakeDirectory(u"C:\\A\\B"));
  fs::current_path(Vorher);

  std::u16string Basis = Utf8ToUtf16(Tmp.Pfad.string());
  EXPECT_TRUE(L_FILE_MakeDirectory(Basis + u"\\x\\y\\z"));
  EXPECT_TRUE(fs::is_directory(Tmp.Pfad / "x" / "y" / "z"));
  EXPECT_TRUE(L_FILE_MakeDirectory(u""));  // nothing to do, no error

  // A file in the way of the last level is no directory.
  WriteFile(Tmp.Pfad / "x" / "datei", "1");
  EXPECT_FALSE(L_FILE_MakeDirectory(Basis + u"\\x\\datei\\"));
  EXPECT_FALSE(L_FILE_MakeDirectory(Basis + u"\\x\\datei\\unten"));
  // Only the last level counts: "\" alone (the root) is harmless.
  EXPECT_TRUE(L_FILE_MakeDirectory(u"\\" + Basis.substr(1) + u"\\w"));
  EXPECT_TRUE(fs::is_directory(Tmp.Pfad / "w"));
}

}  // namespace
