/*
 * Reads and writes registry values through the Win32 registry calls, placing and decoding them as
 * QSettings does, so that both stores see the same data. Each value access resolves its location
 * with QtPlace and opens a fresh Key on a predefined root, which closes when it leaves scope. Lies
 * sorts what it finds into a GelesenTyp of number, text, other or none, and ValueExists,
 * ReadInteger and ReadString then filter that. Schreibe creates the key if needed, sets the value
 * and flushes it. Nothing is kept between calls.
 */
#include "settings/registry_store.h"

#include <cstring>
#include <limits>
#include <vector>

// After the store's own headers: windows.h defines HKEY_CURRENT_USER and its siblings as macros.
#include "core/windows_api.h"

namespace {

// The system's handle of a predefined root key; nullptr for any other number.
HKEY RootKey(KeyHandleType KeyHandle) {
  // Any other number gives nullptr, which Key::Open turns into failure before any system call is
  // made.
  switch (KeyHandle) {
    case 0x80000000u: return HKEY_CLASSES_ROOT;
    case 0x80000001u: return HKEY_CURRENT_USER;
    case 0x80000002u: return HKEY_LOCAL_MACHINE;
    case 0x80000003u: return HKEY_USERS;
    case 0x80000004u: return HKEY_PERFORMANCE_DATA;
    case 0x80000005u: return HKEY_CURRENT_CONFIG;
    default: return nullptr;
  }
}

// Reinterprets the UTF-16 buffer as wchar_t, which matches where wchar_t is 16 bits, as on
// Windows; the string must outlive the pointer.
const wchar_t* Wide(const std::u16string& Text) { return reinterpret_cast<const wchar_t*>(Text.c_str()); }

// Where QSettings puts a value of that name: a "/" in the name leads into sub-keys, and the
// names "Default" and "." mean the key's unnamed value.
void QtPlace(const std::u16string& KeyPath, const std::u16string& Name, std::u16string& Key, std::u16string& Value) {
  Key = KeyPath;
  Value = Name;
  // Only the last slash splits: the name a/b/c gives the key KeyPath\a\b and the value name c.
  const size_t Strich = Name.rfind(u'/');
  if (Strich != std::u16string::npos) {
    std::u16string Stufen = Name.substr(0, Strich);
    for (char16_t& c : Stufen) {
      if (c == u'/') c = u'\\';
    }
    Key += u"\\" + Stufen;
    Value = Name.substr(Strich + 1);
  }
  // An empty value name addresses the key's unnamed value; after a split, x/Default does the same
  // inside sub-key x.
  if (Value == u"Default" || Value == u".") Value.clear();
}

// An open key that closes itself.
class Key {
 public:
  Key() = default;
  // Closes only a handle that Open actually obtained.
  ~Key() {
    if (h_ != nullptr) ::RegCloseKey(h_);
  }
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;
  bool Open(KeyHandleType KeyHandle, const std::u16string& Path, bool Create) {
    const HKEY Root = RootKey(KeyHandle);
    if (Root == nullptr) return false;
    // Creating opens for reading and writing and makes any missing keys along the path; plain
    // opening only reads and never creates.
    const LSTATUS Ergebnis =
        Create ? ::RegCreateKeyExW(Root, Wide(Path), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE,
                                   nullptr, &h_, nullptr)
               : ::RegOpenKeyExW(Root, Wide(Path), 0, KEY_READ, &h_);
    // On failure the handle is reset, so the destructor closes nothing and Get returns nullptr.
    if (Ergebnis != ERROR_SUCCESS) h_ = nullptr;
    return h_ != nullptr;
  }
  HKEY Get() const { return h_; }

 private:
  HKEY h_ = nullptr;
};

// What a stored value is, as QSettings reads it.
struct GelesenTyp {
  // Keiner means no usable value and Anderes a value that is neither integer nor string; Zahl
  // holds 64 bits so that a REG_QWORD fits before the 32-bit range check.
  enum class Art { Keiner, Zahl, Text, Anderes } Was = Art::Keiner;
  int64_t Zahl = 0;
  std::u16string Text;
};

// A text as QSettings decodes it from the registry (QSettingsPrivate::stringToVariant).
GelesenTyp AusText(const std::u16string& s) {
  GelesenTyp G;
  G.Was = GelesenTyp::Art::Text;
  G.Text = s;
  // Only a text starting with @ can carry an encoding; anything else, the empty text included,
  // stays plain text.
  if (s.empty() || s.front() != u'@') return G;
  if (s.back() == u')') {
    if (s.starts_with(u"@String(")) {
      // Drops the 8 characters of @String( and the closing parenthesis: @String(a) yields a.
      G.Text = s.substr(8, s.size() - 9);
      return G;
    }
    // These prefixes mark other encoded types, reported as Anderes so that neither reader accepts
    // them.
    for (const char16_t* Fremd : {u"@ByteArray(", u"@Variant(", u"@DateTime(", u"@Rect(", u"@Size(", u"@Point("}) {
      if (s.starts_with(Fremd)) {
        G.Was = GelesenTyp::Art::Anderes;
        return G;
      }
    }
    if (s == u"@Invalid()") {
      G.Was = GelesenTyp::Art::Keiner;
      return G;
    }
  }
  // A leading @@ is an escaped @, so @@x reads as @x; any other @-text without a known form stays
  // as it is.
  if (s.starts_with(u"@@")) G.Text = s.substr(1);
  return G;
}

GelesenTyp Lies(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name) {
  std::u16string Pfad;
  std::u16string Wert;
  QtPlace(KeyPath, Name, Pfad, Wert);
  Key K;
  // A missing key reads as no value: the default GelesenTyp, whose Was is Keiner.
  if (!K.Open(KeyHandle, Pfad, false)) return {};
  DWORD Typ = REG_NONE;
  // Starts with 256 bytes; on ERROR_MORE_DATA the call leaves the needed size in Groesse.
  std::vector<BYTE> Daten(256);
  DWORD Groesse = static_cast<DWORD>(Daten.size());
  LSTATUS Ergebnis = ::RegQueryValueExW(K.Get(), Wide(Wert), nullptr, &Typ, Daten.data(), &Groesse);
  // At most four more tries; if the value keeps outgrowing the buffer, the read ends as no value.
  for (int Versuch = 0; Ergebnis == ERROR_MORE_DATA && Versuch < 4; ++Versuch) {
    Daten.resize(Groesse + 2);  // the value may have grown in between
    Groesse = static_cast<DWORD>(Daten.size());
    Ergebnis = ::RegQueryValueExW(K.Get(), Wide(Wert), nullptr, &Typ, Daten.data(), &Groesse);
  }
  if (Ergebnis != ERROR_SUCCESS) return {};
  // Shrinks the buffer to the bytes actually returned, which the size checks below rely on.
  Daten.resize(Groesse);

  GelesenTyp G;
  switch (Typ) {
    case REG_DWORD:
    case REG_DWORD_BIG_ENDIAN: {  // QSettings takes both in the machine's order
      int32_t Zahl = 0;
      // A DWORD value of any other length is treated as no value.
      if (Daten.size() != sizeof Zahl) return {};
      std::memcpy(&Zahl, Daten.data(), sizeof Zahl);
      G.Was = GelesenTyp::Art::Zahl;
      G.Zahl = Zahl;
      return G;
    }
    case REG_QWORD: {
      int64_t Zahl = 0;
      if (Daten.size() != sizeof Zahl) return {};
      std::memcpy(&Zahl, Daten.data(), sizeof Zahl);
      G.Was = GelesenTyp::Art::Zahl;
      G.Zahl = Zahl;
      return G;
    }
    case REG_SZ:
    case REG_EXPAND_SZ:
    case REG_NONE:
    case REG_BINARY: {
      // Two bytes per UTF-16 unit; an odd last byte is dropped.
      std::u16string Text(Daten.size() / 2, u'\0');
      std::memcpy(Text.data(), Daten.data(), Text.size() * 2);
      // A string value ends at its first NUL; binary data is taken whole.
      if (Typ == REG_SZ || Typ == REG_EXPAND_SZ) Text.resize(std::min(Text.size(), Text.find(u'\0')));
      // REG_BINARY and REG_NONE go through the same decoding, so an @String(...) that WriteString
      // stored as binary reads back as text.
      return AusText(Text);
    }
    case REG_MULTI_SZ:
      // A string list counts as another type, so ReadString refuses it.
      G.Was = GelesenTyp::Art::Anderes;
      return G;
    default:
      // Any other registry type is no value at all.
      return {};
  }
}

bool Schreibe(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name, DWORD Typ,
              const void* Daten, size_t Groesse) {
  std::u16string Pfad;
  std::u16string Wert;
  QtPlace(KeyPath, Name, Pfad, Wert);
  Key K;
  if (!K.Open(KeyHandle, Pfad, true)) return false;
  // Groesse is a byte count; after a successful set the key is flushed, so the value reaches the
  // disk before the call returns.
  if (::RegSetValueExW(K.Get(), Wide(Wert), 0, Typ, static_cast<const BYTE*>(Daten), static_cast<DWORD>(Groesse)) !=
      ERROR_SUCCESS) {
    return false;
  }
  ::RegFlushKey(K.Get());
  return true;
}

}  // namespace

bool RegistryStore::OpenKey(KeyHandleType KeyHandle, const std::u16string& KeyPath) {
  Key K;
  // Only checks that the key can be opened for reading; nothing is created.
  return K.Open(KeyHandle, KeyPath, false);
}

bool RegistryStore::ValueExists(KeyHandleType KeyHandle, const std::u16string& KeyPath,
                                const std::u16string& Name) {
  // Every result other than Keiner counts, including types that neither reader returns.
  return Lies(KeyHandle, KeyPath, Name).Was != GelesenTyp::Art::Keiner;
}

bool RegistryStore::ReadInteger(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name,
                                int32_t& Value) {
  const GelesenTyp G = Lies(KeyHandle, KeyPath, Name);
  // A REG_QWORD holding 5 is accepted, while one holding 2^32 is refused.
  if (G.Was != GelesenTyp::Art::Zahl || G.Zahl < std::numeric_limits<int32_t>::min() ||
      G.Zahl > std::numeric_limits<int32_t>::max()) {
    return false;
  }
  Value = static_cast<int32_t>(G.Zahl);
  return true;
}

bool RegistryStore::ReadString(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name,
                               std::u16string& Value) {
  const GelesenTyp G = Lies(KeyHandle, KeyPath, Name);
  if (G.Was != GelesenTyp::Art::Text) return false;
  Value = G.Text;
  return true;
}

bool RegistryStore::WriteInteger(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name,
                                 int32_t Value) {
  // Stored as REG_DWORD, four bytes in the machine's byte order.
  return Schreibe(KeyHandle, KeyPath, Name, REG_DWORD, &Value, sizeof Value);
}

bool RegistryStore::WriteString(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name,
                                const std::u16string& Value) {
  // As QSettings encodes a string (QSettingsPrivate::variantToString) and stores it.
  if (Value.find(u'\0') != std::u16string::npos) {
    // A text holding a NUL cannot live in a REG_SZ, so it goes whole into REG_BINARY inside
    // @String(...), with no terminator.
    const std::u16string Text = u"@String(" + Value + u")";
    return Schreibe(KeyHandle, KeyPath, Name, REG_BINARY, Text.data(), Text.size() * 2);
  }
  // Doubles a leading @ so that AusText does not take it for an encoding: @x is stored as @@x.
  const std::u16string Text = Value.starts_with(u'@') ? u"@" + Value : Value;
  // The size includes the terminating NUL, which c_str provides.
  return Schreibe(KeyHandle, KeyPath, Name, REG_SZ, Text.c_str(), (Text.size() + 1) * 2);
}
