/*
 * Stores registry-style values (a key handle, a backslash path and a name) as entries of INI files
 * under one settings folder. A path Software\X\Y\rest under HKEY_CURRENT_USER goes to the file
 * X/Y.conf, and the rest of its levels plus the name form the key. Each file's parsed values are
 * cached in files_ together with its file stamp, and the file is read again when the stamp
 * changes. Writes first go into the file's Unsaved map, which reads consult before the file's
 * values; outside a batch each write is saved at once, while BeginBatch holds saving back until
 * CommitBatch. Problems met while reading a file or a value are printed to stderr and passed to
 * the next save through Problem.
 */
#include "settings/ini_store.h"

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/l_str.h"


namespace fs = std::filesystem;

namespace {

// Splits on backslashes and drops empty levels, so "\Software\\X\" gives {"Software", "X"};
// stepping Anfang past the end stops the loop.
std::vector<std::u16string> Levels(const std::u16string& KeyPath) {
  std::vector<std::u16string> Teile;
  size_t Anfang = 0;
  while (Anfang <= KeyPath.size()) {
    size_t Ende = KeyPath.find(u'\\', Anfang);
    if (Ende == std::u16string::npos) Ende = KeyPath.size();
    if (Ende > Anfang) Teile.push_back(KeyPath.substr(Anfang, Ende - Anfang));
    Anfang = Ende + 1;
  }
  return Teile;
}

// Folds only ASCII A to Z, which is enough for the fixed word "Software".
bool EqualsNoCase(const std::u16string& A, std::u16string_view B) {
  if (A.size() != B.size()) return false;
  for (size_t i = 0; i < A.size(); ++i) {
    char16_t a = A[i];
    char16_t b = B[i];
    if (a >= u'A' && a <= u'Z') a = static_cast<char16_t>(a - u'A' + u'a');
    if (b >= u'A' && b <= u'Z') b = static_cast<char16_t>(b - u'A' + u'a');
    if (a != b) return false;
  }
  return true;
}

// The maker's and the program's names become a folder and a file name: nothing that could leave
// the folder or cut the name short.
bool UsableAsFileName(const std::u16string& Name) {
  return Name != u"." && Name != u".." && Name.find(u'/') == std::u16string::npos &&
         Name.find(u'\0') == std::u16string::npos;
}

// "a//b/" as a key is "a/b", as QSettings reads it.
std::u16string WithoutEmptyLevels(const std::u16string& Key) {
  std::u16string Ergebnis;
  // The min turns npos into the end of the key. For example, "a//b/" takes i through 0, 2, 3 and
  // 5: it appends "a", skips the empty level and appends "b".
  for (size_t i = 0; i < Key.size();) {
    const size_t Ende = std::min(Key.find(u'/', i), Key.size());
    if (Ende > i) {
      if (!Ergebnis.empty()) Ergebnis += u'/';
      Ergebnis.append(Key, i, Ende - i);
    }
    i = Ende + 1;
  }
  return Ergebnis;
}

std::string Describe(ReadOutcome Ergebnis, const IniDateiTyp& Datei, const std::string& Why) {
  switch (Ergebnis) {
    case ReadOutcome::Read:
      if (Datei.FehlerZeilen == 0) return {};
      if (Datei.FehlerZeilen == 1) return "line " + std::to_string(Datei.ErsteFehlerZeile) + " cannot be read";
      return "line " + std::to_string(Datei.ErsteFehlerZeile) + " and " + std::to_string(Datei.FehlerZeilen - 1) +
             " more cannot be read";
    case ReadOutcome::Missing: return {};
    case ReadOutcome::NotRegular: return "it is no regular file";
    case ReadOutcome::Directory: return "it is a folder";
    case ReadOutcome::TooLarge:
      return "it is larger than " + std::to_string(IniStore::MAX_FILE_BYTES / 1024 / 1024) + " MB";
    case ReadOutcome::Failed: return Why;
  }
  return Why;
}

}  // namespace

// An empty home_ makes Locate refuse every key, so no read or write touches the disk.
IniStore::IniStore(fs::path ConfigHome) : home_(std::move(ConfigHome)) {
  // A folder relative to the current one would be a different one in every folder started from.
  if (!home_.is_absolute()) {
    home_.clear();
    std::fprintf(stderr,
                 "There is no folder for the settings (no home folder: HOME is not set and the user has no entry "
                 "in the password database); settings are neither read nor stored.\n");
  }
}

fs::path IniStore::UserConfigHome() { return L_REGIST_UserConfigFolder(); }

bool IniStore::Locate(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name,
                      fs::path& File, std::u16string& Key) const {
  // The place is worked out again when the handle or path changes. An empty KeyPath never comes
  // from the cache, so a default-built last_ cannot pass for a located place.
  if (last_.KeyHandle != KeyHandle || last_.KeyPath != KeyPath || last_.KeyPath.empty()) {
    last_ = Place{KeyHandle, KeyPath, false, {}, {}};
    const std::vector<std::u16string> Teile = Levels(KeyPath);
    // For example, "Software\X\Y\Fenster" is served by home_/X/Y.conf with group "Fenster/"; fewer
    // than three levels or another handle are not served.
    last_.Served = !home_.empty() && KeyHandle == HKEY_CURRENT_USER && Teile.size() >= 3 &&
                   EqualsNoCase(Teile[0], u"Software") && UsableAsFileName(Teile[1]) && UsableAsFileName(Teile[2]);
    if (last_.Served) {
      for (size_t i = 3; i < Teile.size(); ++i) last_.Group += Teile[i] + u'/';
      last_.File = home_ / Utf16ToUtf8(Teile[1]) / (Utf16ToUtf8(Teile[2]) + ".conf");
    }
  }
  if (!last_.Served || Name.empty()) return false;
  // The key can still come out empty, for example for the name "/" with no group, and is then
  // refused.
  Key = WithoutEmptyLevels(last_.Group + Name);
  if (Key.empty()) return false;
  File = last_.File;
  return true;
}

// The entry is created on first use. A failed or refused read still counts as loaded with empty
// values, so the file is not read again until its stamp changes. Unsaved survives a reload, so
// pending values win over what is on disk.
IniStore::FileState& IniStore::Load(const fs::path& File) {
  FileState& Zustand = files_[File.native()];
  const FileStampType Jetzt = FileStamp(File);
  if (Zustand.Loaded && Jetzt == Zustand.Stamp) return Zustand;
  std::string Bytes;
  std::string Why;
  const ReadOutcome Ergebnis = ReadRegularFile(File, MAX_FILE_BYTES, true, &Bytes, &Why);
  const IniDateiTyp Datei = Ergebnis == ReadOutcome::Read ? IniParse(Bytes) : IniDateiTyp{};
  Zustand.Loaded = true;
  Zustand.Stamp = Jetzt;
  Zustand.Values = Datei.Werte;
  Zustand.Problem = Describe(Ergebnis, Datei, Why);
  // Damage is noted once per reading, so a reloaded file reports its bad values again.
  Zustand.Damaged.clear();
  if (!Zustand.Problem.empty()) {
    std::fprintf(stderr, "%s: %s; %s.\n", File.string().c_str(), Zustand.Problem.c_str(),
                 Datei.Werte.empty() ? "its settings are not used"
                                     : "the settings before and after it are used");
  }
  return Zustand;
}

IniInhaltTyp IniStore::Find(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name,
                            bool* FromFile, fs::path* File, std::u16string* Key) {
  fs::path Datei;
  std::u16string Schluessel;
  if (FromFile != nullptr) *FromFile = false;
  if (!Locate(KeyHandle, KeyPath, Name, Datei, Schluessel)) return IniInhaltTyp{};
  if (File != nullptr) *File = Datei;
  if (Key != nullptr) *Key = Schluessel;
  const FileState& Zustand = Load(Datei);
  // A pending value hides the file's value, and FromFile stays false for it.
  if (auto Neu = Zustand.Unsaved.find(Schluessel); Neu != Zustand.Unsaved.end()) return IniDecode(Neu->second);
  if (auto Alt = Zustand.Values.find(Schluessel); Alt != Zustand.Values.end()) {
    if (FromFile != nullptr) *FromFile = true;
    return IniDecode(Alt->second);
  }
  return IniInhaltTyp{};
}

void IniStore::NoteDamage(const fs::path& File, const std::u16string& Key, const char* What) {
  FileState& Zustand = files_[File.native()];
  // A key already noted since the last load or save is not reported again.
  if (!Zustand.Damaged.insert(Key).second) return;
  const std::string Text = "the value " + Utf16ToUtf8(Key) + " " + What;
  // Only the first problem is kept; a non-empty Problem makes the next save ask ReplaceFile to
  // keep the old file.
  if (Zustand.Problem.empty()) Zustand.Problem = Text;
  std::fprintf(stderr, "%s: %s; its default is used.\n", File.string().c_str(), Text.c_str());
}

bool IniStore::Write(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name,
                     IniWertTyp Value) {
  fs::path File;
  std::u16string Key;
  if (!Locate(KeyHandle, KeyPath, Name, File, Key)) return false;
  // The file is read (or read anew) when it is saved; until then the value waits beside it.
  files_[File.native()].Unsaved[Key] = std::move(Value);
  // In a batch the value waits in Unsaved until CommitBatch.
  if (batch_) return true;
  std::string Why;
  return Save(File, &Why);
}

bool IniStore::Save(const fs::path& File, std::string* Why) {
  FileState& Zustand = Load(File);  // takes in what changed on disk since it was read
  if (Zustand.Unsaved.empty()) return true;
  // Pending values override the file's values key by key; keys that are only on disk are kept.
  std::map<std::u16string, IniWertTyp> Werte = Zustand.Values;
  for (const auto& [Key, Wert] : Zustand.Unsaved) Werte[Key] = Wert;
  const std::string Text = IniWrite(Werte);
  // What the next read would refuse is not written: the file would be lost to the next start.
  if (Text.size() > MAX_FILE_BYTES) {
    *Why = File.string() + ": the settings would make the file larger than " +
           std::to_string(MAX_FILE_BYTES / 1024 / 1024) + " MB, which is not read";
    return false;
  }
  // Writing and reading back must agree; keys beyond the parser's size bound would be lost, so
  // nothing is written then.
  if (IniParse(Text).FehlerZeilen != 0) {
    *Why = File.string() + ": the settings would not read back whole (keys too long)";
    return false;
  }
  fs::path Behalten;
  if (!ReplaceFile(File, Text, FilePlace::Own, !Zustand.Problem.empty(), &Behalten, Why)) {
    *Why = File.string() + ": " + *Why;
    return false;
  }
  if (!Behalten.empty()) {
    std::fprintf(stderr, "%s could not be read completely (%s); it is kept as %s.\n", File.string().c_str(),
                 Zustand.Problem.c_str(), Behalten.string().c_str());
  }
  // The new stamp is taken so the next Load does not read our own write again.
  Zustand.Values = std::move(Werte);
  Zustand.Unsaved.clear();
  Zustand.Problem.clear();
  Zustand.Damaged.clear();
  Zustand.Stamp = FileStamp(File);
  return true;
}

bool IniStore::OpenKey(KeyHandleType KeyHandle, const std::u16string& KeyPath) {
  // Keys come into being with their first value; there is nothing to open ahead of a read.
  fs::path File;
  std::u16string Key;
  // The name "-" only stands in for a non-empty name, so the result tells whether the path is
  // served.
  return Locate(KeyHandle, KeyPath, u"-", File, Key);
}

bool IniStore::ValueExists(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name) {
  // Keine covers a path that is not served, a missing key and a stored @Invalid().
  return Find(KeyHandle, KeyPath, Name).Art != IniArt::Keine;
}

bool IniStore::ReadInteger(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name,
                           int32_t& Value) {
  bool AusDatei = false;
  fs::path File;
  std::u16string Key;
  const IniInhaltTyp Inhalt = Find(KeyHandle, KeyPath, Name, &AusDatei, &File, &Key);
  if (Inhalt.Art == IniArt::Zahl) {
    Value = Inhalt.Zahl;
    return true;
  }
  // Plain text where a number belongs is a number damaged by hand or by the disk.
  if (AusDatei && Inhalt.Art != IniArt::Keine && !Inhalt.Getippt) NoteDamage(File, Key, "is no whole number");
  // Typed forms such as @ByteArray(...) and pending values fail silently here.
  return false;
}

bool IniStore::ReadString(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name,
                          std::u16string& Value) {
  IniInhaltTyp Inhalt = Find(KeyHandle, KeyPath, Name);
  // A text of exact digits decodes as Zahl, so a string value stored as plain "2031" is refused
  // here; IniText always writes @ByteArray(...).
  if (Inhalt.Art != IniArt::Text) return false;
  Value = std::move(Inhalt.Text);
  return true;
}

bool IniStore::WriteInteger(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name,
                            int32_t Value) {
  return Write(KeyHandle, KeyPath, Name, IniZahl(Value));
}

bool IniStore::WriteString(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name,
                           const std::u16string& Value) {
  return Write(KeyHandle, KeyPath, Name, IniText(Value));
}

void IniStore::BeginBatch() { batch_ = true; }

bool IniStore::CommitBatch(std::u16string* Why) {
  // The flag is cleared first so that each Save below writes rather than defers.
  batch_ = false;
  bool Alle = true;
  for (auto& [File, Zustand] : files_) {
    if (Zustand.Unsaved.empty()) continue;
    std::string Grund;
    // A failure does not stop the loop: the other files are still saved, and Why keeps the first
    // reason.
    if (!Save(fs::path(File), &Grund)) {
      if (Alle && Why != nullptr) *Why = Utf8ToUtf16(Grund);
      Alle = false;
    }
  }
  return Alle;
}
