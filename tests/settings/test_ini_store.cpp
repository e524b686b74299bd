// The settings file medium on real files in a temporary directory: the layout of the files
// users have, values that survive anything the disk or the user's hands do to the file, and
// saves that replace the file only whole.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/l_str.h"
#include "settings/einstell.h"
#include "settings/ini_store.h"
#include "settings/l_regist.h"
#include "tests/settings/store_test_util.h"

namespace fs = std::filesystem;

namespace {

using namespace store_test;

std::vector<std::string> Entries(const fs::path& Folder) {
  std::vector<std::string> Namen;
  std::error_code Ec;
  for (const auto& Eintrag : fs::directory_iterator(Folder, Ec)) Namen.push_back(Eintrag.path().filename().string());
  std::sort(Namen.begin(), Namen.end());
  return Namen;
}

int32_t Zahl(const char16_t* Name) { return L_REGIST_GetIntegerValue(Name, HKEY_CURRENT_USER); }
void Setze(const char16_t* Name, int32_t Wert) { L_REGIST_SetIntegerValue(Name, HKEY_CURRENT_USER, Wert); }

// The store of a user whose config folder is a temporary directory.
class IniStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(Tmp.Pfad.empty());
    StartStore(&Store, Tmp.Pfad / "fallback");
  }
  void TearDown() override { EndStore(); }
  fs::path Folder() const { return Tmp.Pfad / "config" / "Fendrach"; }
  fs::path File() const { return Folder() / "Jahrweiser.conf"; }
  // A store object of a later run.
  IniStore Later() const { return IniStore(Tmp.Pfad / "config"); }

  TempDir Tmp;
  IniStore Store{Tmp.Pfad / "config"};
};

TEST_F(IniStoreTest, KeepsTheLayoutNamesAndTypesOfTheFilesUsersHave) {
  EXPECT_EQ(Zahl(u"Region"), L_REGIST_INTEGER_INVALID);
  EXPECT_FALSE(fs::exists(Tmp.Pfad / "config")) << "reading creates nothing";
  Setze(u"Zoom", 950);
  L_REGIST_SetStringValue(u"A\\B\\Wert", HKEY_CURRENT_USER, u"12");
  Setze(u"Laenge", -1107000);
  L_REGIST_SetStringValue(u"Flugbuch_Gelaende", HKEY_CURRENT_USER, u"Nürnberg");
  EXPECT_EQ(ReadFile(File()),
            "[1.0]\nA\\B\\Wert=@ByteArray(12)\nFlugbuch_Gelaende=@ByteArray(N\\xc3\\xbcrnberg)\nLaenge=-1107000\n"
            "Zoom=950\n");
  EXPECT_FALSE(fs::exists(Tmp.Pfad / "fallback")) << "no text file is written";
  EXPECT_EQ(Entries(Folder()), std::vector<std::string>{"Jahrweiser.conf"}) << "no temporary file stays";

  // The string "12" is no integer, the integer 950 no string; the next run reads the same.
  IniStore Spaeter = Later();
  L_REGIST_SetBackend(&Spaeter);
  EXPECT_EQ(Zahl(u"Zoom"), 950);
  EXPECT_EQ(Zahl(u"Laenge"), -1107000);
  EXPECT_EQ(L_REGIST_GetStringValue(u"A\\B\\Wert", HKEY_CURRENT_USER), u"12");
  EXPECT_EQ(L_REGIST_GetStringValue(u"Flugbuch_Gelaende", HKEY_CURRENT_USER), u"Nürnberg");
  EXPECT_EQ(Zahl(u"A\\B\\Wert"), L_REGIST_INTEGER_INVALID);
  EXPECT_EQ(L_REGIST_GetStringValue(u"Zoom", HKEY_CURRENT_USER), u"");
  EXPECT_TRUE(Spaeter.ValueExists(HKEY_CURRENT_USER, PROGRAM_KEY, u"Zoom"));
  EXPECT_FALSE(Spaeter.ValueExists(HKEY_CURRENT_USER, PROGRAM_KEY, u"Region"));
}

TEST_F(IniStoreTest, IntegersAndStringsRoundTrip) {
  for (const int32_t Wert : {0, 1, -1, 2147483646, -2147483647 - 1, 1582}) {
    Setze(u"Zahl", Wert);
    EXPECT_EQ(Zahl(u"Zahl"), Wert);
    EXPECT_EQ(L_REGIST_GetStringValue(u"Zahl", HKEY_CURRENT_USER), u"");
  }
  const std::u16string Texte[] = {
      u"Nürnberg",      u"  Slagnäs  ",    u"a=b;c#d\"e\\f", u"@Variant(x)", u"@ByteArray(y)", u"Zeile1\nZeile2",
      u"-2147483648",   u"99999999999",    u"12 ",           u"Tab\tEnde",   u"[1.0]",         u"日本 \U0001F600",
  };
  for (const std::u16string& Text : Texte) {
    L_REGIST_SetStringValue(u"Text", HKEY_CURRENT_USER, Text);
    EXPECT_EQ(L_REGIST_GetStringValue(u"Text", HKEY_CURRENT_USER), Text) << Utf16ToUtf8(Text);
    EXPECT_EQ(Zahl(u"Text"), L_REGIST_INTEGER_INVALID) << Utf16ToUtf8(Text);
    IniStore Spaeter = Later();
    std::u16string Gelesen;
    EXPECT_TRUE(Spaeter.ReadString(HKEY_CURRENT_USER, PROGRAM_KEY, u"Text", Gelesen));
    EXPECT_EQ(Gelesen, Text) << Utf16ToUtf8(Text);
  }
  // An empty string is stored but reads like a missing one.
  L_REGIST_SetStringValue(u"Text", HKEY_CURRENT_USER, u"");
  EXPECT_TRUE(Store.ValueExists(HKEY_CURRENT_USER, PROGRAM_KEY, u"Text"));
  EXPECT_EQ(L_REGIST_GetStringValue(u"Text", HKEY_CURRENT_USER), u"");
}

TEST_F(IniStoreTest, HandEditedPlainTextReadsAsNumberOrText) {
  WriteFile(File(), "[1.0]\nJahr=2031\nGelaende=Pinzberg\nBreit=1e5\nGross=2147483648\n");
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
    EXPECT_EQ(Zahl(Fall.Name), Fall.Zahl) << Utf16ToUtf8(Fall.Name);
    EXPECT_EQ(L_REGIST_GetStringValue(Fall.Name, HKEY_CURRENT_USER), Fall.Text) << Utf16ToUtf8(Fall.Name);
  }
  // A change on disk is read at the next access.
  WriteFile(File(), "[1.0]\nJahr=1999\n");
  EXPECT_EQ(Zahl(u"Jahr"), 1999);
}

TEST_F(IniStoreTest, ALineThatCannotBeReadCostsNoOtherValueAndTheFileIsKeptAside) {
  for (const char* Falsch : {"[", "[broken", "junk"}) {
    fs::remove_all(Folder());
    const std::string Alt = std::string("[1.0]\nRegion=8\n") + Falsch + "\nJahr=2040\nOrt=3\n";
    WriteFile(File(), Alt);
    IniStore Neu = Later();
    L_REGIST_SetBackend(&Neu);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Zahl(u"Region"), 8) << Falsch;
    EXPECT_EQ(Zahl(u"Jahr"), 2040) << Falsch;
    EXPECT_EQ(ReadFile(File()), Alt) << "reading changes nothing";

    // The exit save: the old file is kept beside the new one, once, and that is said once.
    L_REGIST_BeginBatch();
    Setze(u"Jahr", 2041);
    Setze(u"Zoom", 950);
    EXPECT_TRUE(L_REGIST_CommitBatch());
    Setze(u"Zoom", 951);
    const std::string Meldungen = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ReadFile(File().string() + ".bad"), Alt) << Falsch;
    EXPECT_EQ(ReadFile(File()), "[1.0]\nJahr=2041\nOrt=3\nRegion=8\nZoom=951\n") << Falsch;
    EXPECT_EQ(Entries(Folder()), (std::vector<std::string>{"Jahrweiser.conf", "Jahrweiser.conf.bad"})) << Falsch;
    const std::string Gesagt = "kept as " + File().string() + ".bad";
    EXPECT_NE(Meldungen.find(Gesagt), std::string::npos) << Meldungen;
    EXPECT_EQ(Meldungen.find(Gesagt), Meldungen.rfind(Gesagt)) << Meldungen;
    EXPECT_NE(Meldungen.find("line 3"), std::string::npos) << Meldungen;
  }

  // An earlier kept file is never replaced.
  WriteFile(File(), "[1.0]\n[\nJahr=1\n");
  IniStore Dritter = Later();
  L_REGIST_SetBackend(&Dritter);
  testing::internal::CaptureStderr();
  Setze(u"Jahr", 2);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(ReadFile(File().string() + ".bad.1"), "[1.0]\n[\nJahr=1\n");
  EXPECT_EQ(Zahl(u"Jahr"), 2);
}

TEST_F(IniStoreTest, WhatIsNoSettingsFileIsNeverOpenedAndIsKeptAsideOnSaving) {
  struct Fall {
    const char* Name;
    std::function<void(const fs::path&)> Anlegen;
    std::function<bool(const fs::path&)> Erkennen;  // the kept entry is still what it was
  };
  const Fall Faelle[] = {
      {"a pipe", [](const fs::path& P) { mkfifo(P.c_str(), 0600); },
       [](const fs::path& P) { return fs::is_fifo(fs::symlink_status(P)); }},
      {"a link to /dev/zero", [](const fs::path& P) { fs::create_symlink("/dev/zero", P); },
       [](const fs::path& P) { return fs::read_symlink(P) == "/dev/zero"; }},
      {"a link to a pipe",
       [](const fs::path& P) {
         mkfifo((P.string() + ".fifo").c_str(), 0600);
         fs::create_symlink(P.string() + ".fifo", P);
       },
       [](const fs::path& P) { return fs::is_symlink(fs::symlink_status(P)); }},
      {"more than 1 MB",
       [](const fs::path& P) { WriteFile(P, "[1.0]\nJahr=1999\n" + std::string(IniStore::MAX_FILE_BYTES, ';')); },
       [](const fs::path& P) { return fs::file_size(P) > IniStore::MAX_FILE_BYTES; }},
  };
  for (const Fall& F : Faelle) {
    fs::remove_all(Folder());
    fs::create_directories(Folder());
    F.Anlegen(File());
    IniStore Neu = Later();
    L_REGIST_SetBackend(&Neu);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(RunsWithin(10, [] { return Zahl(u"Jahr") == L_REGIST_INTEGER_INVALID; })) << F.Name;
    Setze(u"Jahr", 2031);
    const std::string Meldungen = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(F.Erkennen(File().string() + ".bad")) << F.Name;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File()))) << F.Name;
    EXPECT_EQ(ReadFile(File()), "[1.0]\nJahr=2031\n") << F.Name;
    EXPECT_NE(Meldungen.find("kept as"), std::string::npos) << F.Name << ": " << Meldungen;
  }
}

TEST_F(IniStoreTest, AFailedSaveLeavesTheOldFileAndIsReported) {
  Setze(u"Jahr", 2030);
  const std::string Alt = ReadFile(File());
  struct Fall {
    const char* Name;
    std::function<void()> Vorher;
    std::function<void()> Nachher;
    const char* Grund;
  };
  const Fall Faelle[] = {
      {"a folder where the file should be",
       [&] {
         fs::rename(File(), Tmp.Pfad / "weg");
         fs::create_directories(File());
       },
       [&] {
         fs::remove(File());
         fs::rename(Tmp.Pfad / "weg", File());
       },
       "Is a directory"},
      {"a file where the folder should be",
       [&] {
         fs::rename(Folder(), Tmp.Pfad / "weg");
         WriteFile(Folder(), "kein Ordner");
       },
       [&] {
         fs::remove(Folder());
         fs::rename(Tmp.Pfad / "weg", Folder());
       },
       "Not a directory"},
  };
  for (const Fall& F : Faelle) {
    F.Vorher();
    testing::internal::CaptureStderr();
    L_REGIST_BeginBatch();
    Setze(u"Jahr", 2031);
    std::u16string Grund;
    EXPECT_FALSE(L_REGIST_CommitBatch(&Grund)) << F.Name;
    testing::internal::GetCapturedStderr();
    EXPECT_NE(Utf16ToUtf8(Grund).find(F.Grund), std::string::npos) << F.Name << ": " << Utf16ToUtf8(Grund);
    EXPECT_NE(Utf16ToUtf8(Grund).find("Jahrweiser.conf"), std::string::npos) << Utf16ToUtf8(Grund);
    // The run goes on with the value; a later save that succeeds stores it.
    EXPECT_EQ(Zahl(u"Jahr"), 2031) << F.Name;
    F.Nachher();
    EXPECT_EQ(ReadFile(File()), Alt) << F.Name;
    L_REGIST_BeginBatch();
    EXPECT_TRUE(L_REGIST_CommitBatch()) << F.Name;
    EXPECT_EQ(ReadFile(File()), "[1.0]\nJahr=2031\n") << F.Name;
    Setze(u"Jahr", 2030);
  }
  EXPECT_EQ(Entries(Folder()), std::vector<std::string>{"Jahrweiser.conf"}) << "no temporary file stays";
}

TEST_F(IniStoreTest, WriteProtectedFileOrFolderIsNotReplaced) {
  Setze(u"Jahr", 2030);
  const std::string Alt = ReadFile(File());
  const fs::path Datei = File();
  const fs::path Ordner = Folder();
  const fs::path Config = Tmp.Pfad / "config";
  EXPECT_TRUE(RunsUnprivileged(Tmp.Pfad, [&] {
    IniStore Eigener(Config);
    L_REGIST_SetBackend(&Eigener);
    bool Ok = true;
    for (const bool OrdnerSchreibgeschuetzt : {false, true}) {
      chmod(Datei.c_str(), OrdnerSchreibgeschuetzt ? 0644 : 0444);
      chmod(Ordner.c_str(), OrdnerSchreibgeschuetzt ? 0555 : 0755);
      L_REGIST_BeginBatch();
      Setze(u"Jahr", 2031);
      std::u16string Grund;
      Ok = Ok && !L_REGIST_CommitBatch(&Grund) && !Grund.empty() && ReadFile(Datei) == Alt;
      Ok = Ok && Zahl(u"Jahr") == 2031;
    }
    chmod(Ordner.c_str(), 0755);
    return Ok && Entries(Ordner) == std::vector<std::string>{"Jahrweiser.conf"};
  }));
}

TEST_F(IniStoreTest, ABatchIsOneSaveAndTakesInWhatAnotherProgramSaved) {
  Setze(u"Zoom", 950);
  SaveCounter Zaehler(Folder(), "Jahrweiser.conf");
  ASSERT_TRUE(Zaehler.Works());

  // Another program (a second window, the flight-diary dialog of another run) saves meanwhile.
  IniStore Anderer = Later();
  EXPECT_TRUE(Anderer.WriteString(HKEY_CURRENT_USER, PROGRAM_KEY, u"Flugbuch_Gelaende", u"PINZBERG"));
  EXPECT_TRUE(Anderer.WriteInteger(HKEY_CURRENT_USER, PROGRAM_KEY, u"Zoom", 1));
  EXPECT_EQ(Zaehler.Saves(), 2);

  L_REGIST_BeginBatch();
  for (int32_t i = 0; i < 19; ++i) Setze((u"Wert" + Utf8ToUtf16(std::to_string(i))).c_str(), i);
  Setze(u"Zoom", 1140);
  EXPECT_EQ(Zahl(u"Wert7"), 7) << "written values are read back before the commit";
  EXPECT_EQ(Zaehler.Saves(), 0) << "nothing is saved before the commit";
  EXPECT_TRUE(L_REGIST_CommitBatch());
  EXPECT_EQ(Zaehler.Saves(), 1);

  IniStore Spaeter = Later();
  int32_t Wert = 0;
  std::u16string Text;
  EXPECT_TRUE(Spaeter.ReadInteger(HKEY_CURRENT_USER, PROGRAM_KEY, u"Wert18", Wert));
  EXPECT_EQ(Wert, 18);
  EXPECT_TRUE(Spaeter.ReadInteger(HKEY_CURRENT_USER, PROGRAM_KEY, u"Zoom", Wert));
  EXPECT_EQ(Wert, 1140) << "this run's value wins";
  EXPECT_TRUE(Spaeter.ReadString(HKEY_CURRENT_USER, PROGRAM_KEY, u"Flugbuch_Gelaende", Text));
  EXPECT_EQ(Text, u"PINZBERG") << "the other program's value stays";

  // Outside a batch every write is a save of its own.
  Setze(u"Zoom", 950);
  Setze(u"Jahr", 2031);
  EXPECT_EQ(Zaehler.Saves(), 2);
}

TEST_F(IniStoreTest, TemporaryFilesOfKilledSavesAreRemoved) {
  Setze(u"Jahr", 2030);
  WriteFile(Folder() / "Jahrweiser.conf.tmp-k1ll3d00", "[1.0]\nJahr=1\n");
  WriteFile(Folder() / "Jahrweiser.conf.tmp-laeuft00", "[1.0]\nJahr=2\n");
  WriteFile(Folder() / "Notizen.tmp-k1ll3d00", "not ours");
  // A save going on right now in another program holds its temporary file locked.
  const int Laufend = open((Folder() / "Jahrweiser.conf.tmp-laeuft00").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(Laufend, 0);
  ASSERT_EQ(flock(Laufend, LOCK_EX), 0);
  Setze(u"Jahr", 2031);
  close(Laufend);
  // That one stays, as does what is not the store's.
  EXPECT_EQ(Entries(Folder()),
            (std::vector<std::string>{"Jahrweiser.conf", "Jahrweiser.conf.tmp-laeuft00", "Notizen.tmp-k1ll3d00"}));
}

TEST_F(IniStoreTest, AValueThatIsNoNumberCountsAsDamage) {
  // Typed by hand or broken on the disk: a letter O for a zero, a sign, a hexadecimal number, a
  // decimal comma, a NUL, a backslash at the end of a line (which takes the next line into the
  // value). The program writes none of them. The values around stay in use, the file is kept
  // aside before the exit save replaces it, and both are said on standard error.
  struct Row {
    const char* Name;
    std::string Zeile;
    const char* Key;
  };
  const Row Rows[] = {
      {"letter O", "Jahr=2O31", "Jahr"},
      {"letters O", "Breite=4945OOO", "Breite"},
      {"plus sign", "Region=+4", "Region"},
      {"hexadecimal", "Breite=0x10", "Breite"},
      {"decimal comma", "Breite=49,45", "Breite"},
      {"NUL inside", std::string("Jahr=20\0" "31", 10), "Jahr"},
      {"empty", "Jahr=", "Jahr"},
      {"backslash at the end", "Jahr=2031\\\nZoom=950", "Jahr"},
  };
  for (const Row& R : Rows) {
    fs::remove_all(Folder());
    const std::string Alt = "[1.0]\nLaenge=1234567\n" + R.Zeile + "\nOrt=3\n";
    WriteFile(File(), Alt);
    IniStore Neu = Later();
    L_REGIST_SetBackend(&Neu);
    testing::internal::CaptureStderr();
    EinstellTyp Satz;
    Einstell::SetDefault(&Satz);
    EinstellTyp Vorgabe = Satz;
    Einstell::ReStoreMask(&Satz);
    EXPECT_EQ(Satz.LaengenGrad, 1234567) << R.Name;
    EXPECT_EQ(Satz.OrtNr, 3) << R.Name;
    EXPECT_EQ(Satz.Jahr, Vorgabe.Jahr) << R.Name;
    EXPECT_EQ(Satz.BreitenGrad, Vorgabe.BreitenGrad) << R.Name;
    EXPECT_EQ(Satz.RegionNr, Vorgabe.RegionNr) << R.Name;
    EXPECT_EQ(ReadFile(File()), Alt) << "reading changes nothing";
    EXPECT_TRUE(Einstell::StoreMask(&Satz)) << R.Name;
    const std::string Meldungen = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ReadFile(File().string() + ".bad"), Alt) << R.Name;
    EXPECT_NE(Meldungen.find("1.0/" + std::string(R.Key) + " is no whole number"), std::string::npos)
        << R.Name << ": " << Meldungen;
    EXPECT_NE(Meldungen.find("kept as " + File().string() + ".bad"), std::string::npos) << R.Name << ": " << Meldungen;
    IniStore Danach = Later();
    int32_t Wert = 0;
    EXPECT_TRUE(Danach.ReadInteger(HKEY_CURRENT_USER, PROGRAM_KEY, u"Laenge", Wert));
    EXPECT_EQ(Wert, 1234567) << R.Name;
  }

  // A value the program wrote, or one of another type in its typed form, is no damage.
  for (const char* Zeile : {"Jahr=2031", "Jahr=-7", "Jahr=@ByteArray(2031)", "Jahr=@Variant(\\0\\0\\0\\x2)",
                            "Jahr=@Invalid()"}) {
    fs::remove_all(Folder());
    WriteFile(File(), std::string("[1.0]\n") + Zeile + "\n");
    IniStore Neu = Later();
    L_REGIST_SetBackend(&Neu);
    testing::internal::CaptureStderr();
    Zahl(u"Jahr");
    Setze(u"Zoom", 950);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << Zeile;
    EXPECT_EQ(Entries(Folder()), std::vector<std::string>{"Jahrweiser.conf"}) << Zeile;
  }
}

TEST_F(IniStoreTest, AFileTheNextStartWouldRefuseIsNeverWritten) {
  // A sound file of exactly 1 MB: one more value would make it larger than the reader takes.
  std::map<std::u16string, IniWertTyp> Werte = {{u"1.0/Jahr", IniZahl(2030)}, {u"1.0/Notiz", IniText(u"")}};
  const size_t Rahmen = IniWrite(Werte).size();
  Werte[u"1.0/Notiz"] = IniText(std::u16string(IniStore::MAX_FILE_BYTES - Rahmen, u'x'));
  const std::string Voll = IniWrite(Werte);
  ASSERT_EQ(Voll.size(), IniStore::MAX_FILE_BYTES);
  WriteFile(File(), Voll);
  IniStore Neu = Later();
  L_REGIST_SetBackend(&Neu);
  EXPECT_EQ(Zahl(u"Jahr"), 2030);
  L_REGIST_BeginBatch();
  Setze(u"Zoom", 950);
  std::u16string Grund;
  EXPECT_FALSE(L_REGIST_CommitBatch(&Grund));
  EXPECT_NE(Grund.find(u"larger than 1 MB"), std::u16string::npos) << Utf16ToUtf8(Grund);
  EXPECT_EQ(ReadFile(File()), Voll);
  EXPECT_EQ(Entries(Folder()), std::vector<std::string>{"Jahrweiser.conf"});

  // In another run, a value that keeps the size is saved, and the next start reads the file.
  IniStore Zweiter = Later();
  L_REGIST_SetBackend(&Zweiter);
  Setze(u"Jahr", 2031);
  IniStore Spaeter = Later();
  int32_t Jahr = 0;
  EXPECT_TRUE(Spaeter.ReadInteger(HKEY_CURRENT_USER, PROGRAM_KEY, u"Jahr", Jahr));
  EXPECT_EQ(Jahr, 2031);
  std::u16string Notiz;
  EXPECT_TRUE(Spaeter.ReadString(HKEY_CURRENT_USER, PROGRAM_KEY, u"Notiz", Notiz));
  EXPECT_EQ(Notiz.size(), IniStore::MAX_FILE_BYTES - Rahmen);
}

TEST(IniStoreHome, WithoutAHomeFolderNothingIsReadOrStored) {
  // A user without a password entry (12345), HOME not set or relative: the settings are not
  // those of ./.config of whatever folder the program was started in.
  if (geteuid() != 0) GTEST_SKIP() << "a user without a password entry needs root";
  TempDir Tmp;
  const fs::path Hier = Tmp.Pfad / "hier";
  const fs::path Fremd = Hier / ".config" / "Fendrach" / "Jahrweiser.conf";
  WriteFile(Fremd, "[1.0]\nJahr=1999\n");
  const fs::path Meldungen = Tmp.Pfad / "stderr.txt";
  for (const char* Home : {static_cast<const char*>(nullptr), "hier", ""}) {
    EXPECT_TRUE(RunsUnprivileged(Tmp.Pfad, [&] {
      if (Home == nullptr) {
        unsetenv("HOME");
      } else {
        setenv("HOME", Home, 1);
      }
      unsetenv("XDG_CONFIG_HOME");
      if (chdir(Tmp.Pfad.c_str()) != 0 || std::freopen(Meldungen.c_str(), "w", stderr) == nullptr) return false;
      IniStore Store(IniStore::UserConfigHome());
      StartStore(&Store, Tmp.Pfad / "fallback");
      L_REGIST_BeginBatch();
      Setze(u"Jahr", 2031);
      std::u16string Grund;
      const bool Gespeichert = L_REGIST_CommitBatch(&Grund);
      std::fflush(stderr);
      return IniStore::UserConfigHome().empty() && Zahl(u"Jahr") == L_REGIST_INTEGER_INVALID && !Gespeichert;
    }, 12345)) << (Home ? Home : "no HOME");
    EXPECT_NE(ReadFile(Meldungen).find("no folder for the settings"), std::string::npos) << ReadFile(Meldungen);
  }
  EXPECT_EQ(ReadFile(Fremd), "[1.0]\nJahr=1999\n");
  EXPECT_EQ(Entries(Fremd.parent_path()), std::vector<std::string>{"Jahrweiser.conf"});
  EXPECT_FALSE(fs::exists(Tmp.Pfad / ".config"));
}

TEST_F(IniStoreTest, ReplacedFileKeepsItsPermissionsAndLinksStay) {
  Setze(u"Jahr", 2030);
  fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write);
  Setze(u"Jahr", 2031);
  EXPECT_EQ(fs::status(File()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

  // A settings file kept elsewhere and linked: the link stays, the file it names is replaced.
  const fs::path Ziel = Tmp.Pfad / "dotfiles" / "jahrweiser.conf";
  WriteFile(Ziel, "[1.0]\nOrt=4\n");
  fs::remove(File());
  fs::create_symlink(Ziel, File());
  Setze(u"Jahr", 2032);
  EXPECT_TRUE(fs::is_symlink(File()));
  EXPECT_EQ(ReadFile(Ziel), "[1.0]\nJahr=2032\nOrt=4\n");
}

TEST_F(IniStoreTest, TheConfigFolderIsTakenByteForByte) {
  const char* Xdg = getenv("XDG_CONFIG_HOME");
  const std::string AltXdg = Xdg ? Xdg : "";
  const char* Home = getenv("HOME");
  const std::string AltHome = Home ? Home : "";
  const fs::path Seltsam = Tmp.Pfad / "bad\xFF\xFE name";

  setenv("XDG_CONFIG_HOME", Seltsam.c_str(), 1);
  EXPECT_EQ(IniStore::UserConfigHome(), Seltsam);
  IniStore Benutzer(IniStore::UserConfigHome());
  L_REGIST_SetBackend(&Benutzer);
  Setze(u"Jahr", 2031);
  EXPECT_EQ(ReadFile(Seltsam / "Fendrach" / "Jahrweiser.conf"), "[1.0]\nJahr=2031\n");

  // Without it, or with a relative one, .config in the home folder.
  setenv("HOME", Seltsam.c_str(), 1);
  setenv("XDG_CONFIG_HOME", "relative/config", 1);
  EXPECT_EQ(IniStore::UserConfigHome(), Seltsam / ".config");
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(IniStore::UserConfigHome(), Seltsam / ".config");

  if (Xdg) setenv("XDG_CONFIG_HOME", AltXdg.c_str(), 1);
  if (Home) setenv("HOME", AltHome.c_str(), 1);
}

TEST_F(IniStoreTest, OnlyProgramKeysOfTheCurrentUserAreServed) {
  const struct {
    const char* Name;
    KeyHandleType Key;
    std::u16string KeyPath;
  } Faelle[] = {
      {"other root key", HKEY_LOCAL_MACHINE, PROGRAM_KEY},
      {"no identifiers", HKEY_CURRENT_USER, u"Software\\\\\\"},
      {"outside Software", HKEY_CURRENT_USER, u"Environment\\Fendrach\\Jahrweiser"},
      {"parent folder as maker", HKEY_CURRENT_USER, u"Software\\..\\Jahrweiser\\1.0"},
      {"zero in the program name", HKEY_CURRENT_USER, std::u16string(u"Software\\Fendrach\\Jahr\0x\\1.0", 28)},
  };
  for (const auto& Fall : Faelle) {
    int32_t Wert = 0;
    EXPECT_FALSE(Store.OpenKey(Fall.Key, Fall.KeyPath)) << Fall.Name;
    EXPECT_FALSE(Store.WriteInteger(Fall.Key, Fall.KeyPath, u"Zoom", 950)) << Fall.Name;
    EXPECT_FALSE(Store.ReadInteger(Fall.Key, Fall.KeyPath, u"Zoom", Wert)) << Fall.Name;
  }
  EXPECT_FALSE(fs::exists(Tmp.Pfad / "config"));
  EXPECT_TRUE(Store.OpenKey(HKEY_CURRENT_USER, PROGRAM_KEY + u"\\A"));
}

}  // namespace
