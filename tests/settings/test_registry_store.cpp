// The registry without Qt (run under Wine): values in the types and encodings Qt's QSettings
// writes on Windows, read through the settings store; what the store writes itself; the text
// files below %APPDATA%. Every test works in a key of its own, Software\Fendrach\<name>\1.0,
// removed again at its end.
#include "tests/windows_registry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "core/l_str.h"
#include "platform/safe_file.h"
#include "settings/l_regist.h"
#include "settings/registry_store.h"
#include "tests/settings/store_test_util.h"

namespace fs = std::filesystem;

namespace {

std::wstring W(const std::u16string& Text) { return std::wstring(Text.begin(), Text.end()); }

// A raw registry value, as another program (Qt's store, regedit, reg add) leaves it.
struct RohTyp {
  DWORD Typ;
  std::vector<BYTE> Daten;
};

RohTyp Dword(uint32_t Zahl) {
  RohTyp R{REG_DWORD, std::vector<BYTE>(4)};
  std::memcpy(R.Daten.data(), &Zahl, 4);
  return R;
}

RohTyp Qword(int64_t Zahl) {
  RohTyp R{REG_QWORD, std::vector<BYTE>(8)};
  std::memcpy(R.Daten.data(), &Zahl, 8);
  return R;
}

// UTF-16 text; with Ende, the terminating NUL that a REG_SZ carries.
RohTyp Text(DWORD Typ, const std::u16string& Inhalt, bool Ende = true) {
  const size_t Bytes = (Inhalt.size() + (Ende ? 1 : 0)) * 2;
  RohTyp R{Typ, std::vector<BYTE>(Bytes)};
  std::memcpy(R.Daten.data(), Inhalt.c_str(), Bytes);
  return R;
}

class RegistryStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Programm = u"JahrweiserTest" + Utf8ToUtf16(std::to_string(::GetCurrentProcessId()));
    Schluessel = u"Software\\Fendrach\\" + Programm + u"\\1.0";
    ASSERT_FALSE(Tmp.Pfad.empty());
    L_REGIST_Done();
    L_REGIST_SetBackend(&Store);
    const L_REGIST_ProgramIdentifierType Ids{Programm, u"Fendrach", u"1.0"};
    L_REGIST_SetProgramIdentifiers(&Ids);
    L_REGIST_SetRegistryPath(Tmp.Pfad.u16string());
  }
  void TearDown() override {
    store_test::EndStore();
    ::RegDeleteTreeW(BENUTZER, W(u"Software\\Fendrach\\" + Programm).c_str());
  }

  void Setze(const std::u16string& Name, const RohTyp& Wert, const std::u16string& Unter = u"") {
    HKEY Key = nullptr;
    ASSERT_EQ(::RegCreateKeyExW(BENUTZER, W(Schluessel + Unter).c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &Key,
                                nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(::RegSetValueExW(Key, W(Name).c_str(), 0, Wert.Typ, Wert.Daten.data(),
                               static_cast<DWORD>(Wert.Daten.size())),
              ERROR_SUCCESS);
    ::RegCloseKey(Key);
  }

  // The value as it stands in the registry; Typ REG_NONE with no data when there is none.
  RohTyp Lies(const std::u16string& Name, const std::u16string& Unter = u"") {
    RohTyp R{REG_NONE, std::vector<BYTE>(4096)};
    DWORD Groesse = static_cast<DWORD>(R.Daten.size());
    if (::RegGetValueW(BENUTZER, W(Schluessel + Unter).c_str(), W(Name).c_str(), RRF_RT_ANY | RRF_NOEXPAND, &R.Typ,
                       R.Daten.data(), &Groesse) != ERROR_SUCCESS) {
      return RohTyp{REG_NONE, {}};
    }
    R.Daten.resize(Groesse);
    return R;
  }

  bool KeyDa(const std::u16string& Pfad) {
    HKEY Key = nullptr;
    if (::RegOpenKeyExW(BENUTZER, W(Pfad).c_str(), 0, KEY_READ, &Key) != ERROR_SUCCESS) return false;
    ::RegCloseKey(Key);
    return true;
  }

  std::u16string Programm;
  std::u16string Schluessel;
  RegistryStore Store;
  store_test::TempDir Tmp{"jwregistry"};
};

TEST_F(RegistryStoreTest, ValuesAsQtsStoreWritesThem) {
  const struct {
    const char16_t* Name;
    RohTyp Wert;
    int32_t Zahl;          // as the store reads an integer of that name
    std::optional<std::u16string> Text;  // as it reads a string; none: no string
    bool Vorhanden;
  } Faelle[] = {
      // Integers: Qt writes an int as REG_DWORD, a qlonglong as REG_QWORD.
      {u"Jahr", Dword(2031), 2031, std::nullopt, true},
      {u"ZeitZone", Dword(static_cast<uint32_t>(-5)), -5, std::nullopt, true},
      {u"Region", Qword(8), 8, std::nullopt, true},
      {u"Riesig", Qword(int64_t{1} << 40), L_REGIST_INTEGER_INVALID, std::nullopt, true},
      {u"Kurz", RohTyp{REG_DWORD, {1, 2}}, L_REGIST_INTEGER_INVALID, std::nullopt, false},
      // Strings: REG_SZ, a leading "@" doubled, a NUL inside as @String(...) in REG_BINARY.
      {u"Ort", Text(REG_SZ, u"Nürnberg"), L_REGIST_INTEGER_INVALID, u"Nürnberg", true},
      {u"Zahltext", Text(REG_SZ, u"2031"), L_REGIST_INTEGER_INVALID, u"2031", true},
      {u"Klammeraffe", Text(REG_SZ, u"@@Mond"), L_REGIST_INTEGER_INVALID, u"@Mond", true},
      {u"Ohne", Text(REG_SZ, u"@Mond"), L_REGIST_INTEGER_INVALID, u"@Mond", true},
      {u"MitNul", Text(REG_BINARY, std::u16string(u"@String(a\0b)", 12), false), L_REGIST_INTEGER_INVALID,
       std::u16string(u"a\0b", 3), true},
      {u"Umgebung", Text(REG_EXPAND_SZ, u"%TEMP%\\x"), L_REGIST_INTEGER_INVALID, u"%TEMP%\\x", true},
      {u"Binaer", Text(REG_BINARY, u"abc", false), L_REGIST_INTEGER_INVALID, u"abc", true},
      // Qt's encodings of other types are neither integers nor strings; @Invalid() is nothing.
      // (Qt stores @Variant's bytes, which hold NULs, as REG_BINARY.)
      {u"Variante", Text(REG_BINARY, std::u16string(u"@Variant(\0\0\0\x02\0\0\0\x05)", 18), false),
       L_REGIST_INTEGER_INVALID,
       std::nullopt, true},
      {u"Bytes", Text(REG_SZ, u"@ByteArray(xyz)"), L_REGIST_INTEGER_INVALID, std::nullopt, true},
      {u"Rechteck", Text(REG_SZ, u"@Rect(1 2 3 4)"), L_REGIST_INTEGER_INVALID, std::nullopt, true},
      {u"Nichts", Text(REG_SZ, u"@Invalid()"), L_REGIST_INTEGER_INVALID, std::nullopt, false},
      {u"Liste", Text(REG_MULTI_SZ, std::u16string(u"a\0b\0", 4)), L_REGIST_INTEGER_INVALID, std::nullopt, true},
  };
  for (const auto& Fall : Faelle) Setze(Fall.Name, Fall.Wert);
  for (const auto& Fall : Faelle) {
    SCOPED_TRACE(Utf16ToUtf8(Fall.Name));
    EXPECT_EQ(L_REGIST_GetIntegerValue(Fall.Name, HKEY_CURRENT_USER), Fall.Zahl);
    std::u16string Text;
    EXPECT_EQ(Store.ReadString(HKEY_CURRENT_USER, Schluessel, Fall.Name, Text), Fall.Text.has_value());
    if (Fall.Text) {
      EXPECT_EQ(Text, *Fall.Text);
    }
    EXPECT_EQ(Store.ValueExists(HKEY_CURRENT_USER, Schluessel, Fall.Name), Fall.Vorhanden);
  }
  EXPECT_EQ(L_REGIST_GetStringValue(u"Ort", HKEY_CURRENT_USER), u"Nürnberg");
  EXPECT_EQ(L_REGIST_GetStringValue(u"Variante", HKEY_CURRENT_USER), u"");
}

TEST_F(RegistryStoreTest, WritesTheTypesQtsStoreReads) {
  L_REGIST_SetIntegerValue(u"Zoom", HKEY_CURRENT_USER, 950);
  L_REGIST_SetIntegerValue(u"ZeitZone", HKEY_CURRENT_USER, -11);
  L_REGIST_SetStringValue(u"Flugbuch_Gelaende", HKEY_CURRENT_USER, u"MARLOFFSTEIN");
  L_REGIST_SetStringValue(u"Notiz", HKEY_CURRENT_USER, u"@home");
  L_REGIST_SetStringValue(u"Nul", HKEY_CURRENT_USER, std::u16string(u"a\0b", 3));
  L_REGIST_SetIntegerValue(u"A\\B\\Wert", HKEY_CURRENT_USER, 7);

  const RohTyp Zoom = Lies(u"Zoom");
  EXPECT_EQ(Zoom.Typ, static_cast<DWORD>(REG_DWORD));
  EXPECT_EQ(Zoom.Daten, Dword(950).Daten);
  EXPECT_EQ(Lies(u"ZeitZone").Daten, Dword(static_cast<uint32_t>(-11)).Daten);
  const RohTyp Gelaende = Lies(u"Flugbuch_Gelaende");
  EXPECT_EQ(Gelaende.Typ, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(Gelaende.Daten, Text(REG_SZ, u"MARLOFFSTEIN").Daten);
  EXPECT_EQ(Lies(u"Notiz").Daten, Text(REG_SZ, u"@@home").Daten);
  const RohTyp Nul = Lies(u"Nul");
  EXPECT_EQ(Nul.Typ, static_cast<DWORD>(REG_BINARY));
  EXPECT_EQ(Nul.Daten, Text(REG_BINARY, std::u16string(u"@String(a\0b)", 12), false).Daten);
  EXPECT_EQ(Lies(u"Wert", u"\\A\\B").Daten, Dword(7).Daten);

  // And each reads back as written.
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"Zoom", HKEY_CURRENT_USER), 950);
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"ZeitZone", HKEY_CURRENT_USER), -11);
  EXPECT_EQ(L_REGIST_GetStringValue(u"Flugbuch_Gelaende", HKEY_CURRENT_USER), u"MARLOFFSTEIN");
  EXPECT_EQ(L_REGIST_GetStringValue(u"Notiz", HKEY_CURRENT_USER), u"@home");
  EXPECT_EQ(L_REGIST_GetStringValue(u"Nul", HKEY_CURRENT_USER), std::u16string(u"a\0b", 3));
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"A\\B\\Wert", HKEY_CURRENT_USER), 7);
  // Nothing went to the text files.
  EXPECT_TRUE(fs::is_empty(Tmp.Pfad));
}

TEST_F(RegistryStoreTest, QtsPlacesForSlashesAndTheNameDefault) {
  // QSettings takes "/" in a name as a sub-key and "Default" as the key's unnamed value.
  ASSERT_TRUE(Store.WriteInteger(HKEY_CURRENT_USER, Schluessel, u"Gruppe/Wert", 3));
  EXPECT_EQ(Lies(u"Wert", u"\\Gruppe").Daten, Dword(3).Daten);
  ASSERT_TRUE(Store.WriteString(HKEY_CURRENT_USER, Schluessel, u"Default", u"ohne Namen"));
  EXPECT_EQ(Lies(u"").Daten, Text(REG_SZ, u"ohne Namen").Daten);
}

TEST_F(RegistryStoreTest, ReadingCreatesNoKeyAndOtherRootsAreTheirOwn) {
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"Jahr", HKEY_CURRENT_USER), L_REGIST_INTEGER_INVALID);
  EXPECT_EQ(L_REGIST_GetStringValue(u"Ort", HKEY_CURRENT_USER), u"");
  EXPECT_FALSE(KeyDa(Schluessel));
  EXPECT_FALSE(KeyDa(u"Software\\Fendrach\\" + Programm));
  // A number that names no root key reads nothing and writes nothing.
  int32_t Zahl = 0;
  EXPECT_FALSE(Store.WriteInteger(0x80000007u, Schluessel, u"Jahr", 1));
  EXPECT_FALSE(Store.ReadInteger(0x80000007u, Schluessel, u"Jahr", Zahl));
  Setze(u"Jahr", Dword(2031));
  EXPECT_FALSE(Store.ReadInteger(HKEY_LOCAL_MACHINE, Schluessel, u"Jahr", Zahl));
  EXPECT_TRUE(Store.ReadInteger(HKEY_CURRENT_USER, Schluessel, u"Jahr", Zahl));
  EXPECT_EQ(Zahl, 2031);
}

// With the registry lacking a value, the text file of its name below %APPDATA% (a profile
// folder with umlauts here) is read.
TEST_F(RegistryStoreTest, TextFilesBelowAppData) {
  const fs::path AppData = Tmp.Pfad / PathFromUtf8("Jörg Müller") / "AppData";
  const fs::path Ordner = AppData / "HKEY_CURRENT_USER" / "Software" / "Fendrach" / std::u16string(Programm) / "10";
  store_test::WriteFile(Ordner / "Jahr.txt", "2031\r\n");
  store_test::WriteFile(Ordner / PathFromUtf8("Ort.txt"), "\xEF\xBB\xBFM\xC3\xBCnchen\r\nmehr\r\n");
  const std::wstring Alt = _wgetenv(L"APPDATA") != nullptr ? _wgetenv(L"APPDATA") : L"";
  ASSERT_EQ(_wputenv_s(L"APPDATA", AppData.c_str()), 0);
  L_REGIST_SetRegistryPath(u"");
  EXPECT_EQ(L_REGIST_UserConfigFolder(), AppData);
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"Jahr", HKEY_CURRENT_USER), 2031);
  EXPECT_EQ(L_REGIST_GetStringValue(u"Ort", HKEY_CURRENT_USER), u"München");
  // The registry wins while it holds the value.
  Setze(u"Jahr", Dword(1999));
  EXPECT_EQ(L_REGIST_GetIntegerValue(u"Jahr", HKEY_CURRENT_USER), 1999);
  // A relative %APPDATA% is no folder: nothing relative to the current one is read.
  ASSERT_EQ(_wputenv_s(L"APPDATA", L"relativ\\AppData"), 0);
  EXPECT_TRUE(L_REGIST_UserConfigFolder().empty());
  EXPECT_EQ(L_REGIST_GetStringValue(u"Ort", HKEY_CURRENT_USER), u"");
  _wputenv_s(L"APPDATA", Alt.c_str());
}

}  // namespace
