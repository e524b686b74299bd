#include "settings/l_regist.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "core/l_str.h"
#include "platform/safe_file.h"

#ifndef _WIN32
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

L_REGIST_ProgramIdentifierType L_REGIST_ProgramIdentifier;
bool L_REGIST_AllowRegistryAccess = false;
std::u16string L_REGIST_RegistryPath;
RegistryBackend* Backend = nullptr;

// The open batch: its depth and the first value that did not reach its medium.
int32_t BatchDepth = 0;
bool BatchFailed = false;
std::u16string BatchWhy;

// The fallback files hold one short value; a longer first line is cut here.
constexpr size_t MAX_LINE_BYTES = 65536;
constexpr size_t BOM_BYTES = 3;

// "\" is the separator of every path this module builds; the file system gets the native form.
std::filesystem::path ToFsPath(const std::u16string& Name) {
#ifdef _WIN32
  return std::filesystem::path(Name);
#else
  std::u16string Posix = Name;
  for (char16_t& c : Posix) {
    if (c == u'\\') c = u'/';
  }
  return std::filesystem::path(Utf16ToUtf8(Posix));
#endif
}

// Software\<maker>\<program>\<version>, made anew whenever the identifiers change.
std::u16string ProgramKey = u"Software\\\\\\";

void MakeProgramKey() {
  ProgramKey = u"Software\\" + L_REGIST_ProgramIdentifier.ManufacturerNameStr + u"\\" +
               L_REGIST_ProgramIdentifier.ProgramNameStr + u"\\" + L_REGIST_ProgramIdentifier.VersionNameStr;
}

// The base of the text files: the one set, else the user's folder of settings; empty without.
std::u16string FallbackBase() {
  if (!L_REGIST_RegistryPath.empty()) return L_REGIST_RegistryPath;
  const std::filesystem::path Folder = L_REGIST_UserConfigFolder();
#ifdef _WIN32
  return Folder.u16string();
#else
  return Utf8ToUtf16(Folder.string());
#endif
}

// The fallback file of a value whose name is already split; empty without a base.
std::u16string FileNameOf(const std::u16string& KeyPath, const std::u16string& ValueName, KeyHandleType KeyHandle) {
  const std::u16string Base = FallbackBase();
  if (Base.empty()) return std::u16string();
  const std::u16string Directory =
      L_STR_FilterChar(u'.', u"\\" + L_REGIST_CnvKeyToStr(KeyHandle) + u"\\" + KeyPath + u"\\");
  return Base + Directory + ValueName + u".txt";
}

// Whether a fallback file is the user's own: the file and every folder above it (links
// resolved) belong to the user or to the system, and no other user may write to them, except
// to a sticky folder (like /tmp), where no one can move or remove another's entry. Else someone
// else could have put the file there.
bool IsUsersOwn(const std::u16string& FileName) {
#ifdef _WIN32
  (void)FileName;  // the user's profile folder is guarded by its access rules
  return true;
#else
  char* Echt = ::realpath(ToFsPath(FileName).c_str(), nullptr);
  if (Echt == nullptr) return false;
  const std::string Pfad(Echt);
  std::free(Echt);
  std::vector<std::string> Stufen = {"/"};
  for (size_t i = 1; i <= Pfad.size(); ++i) {
    if (i == Pfad.size() || Pfad[i] == '/') Stufen.push_back(Pfad.substr(0, i));
  }
  for (const std::string& Stufe : Stufen) {
    struct stat Info;
    if (::lstat(Stufe.c_str(), &Info) != 0) return false;
    if (Info.st_uid != ::geteuid() && Info.st_uid != 0) return false;
    const bool Klebend = S_ISDIR(Info.st_mode) && (Info.st_mode & S_ISVTX) != 0;
    if ((Info.st_mode & (S_IWGRP | S_IWOTH)) != 0 && !Klebend) return false;
  }
  return true;
#endif
}

// The first line of a text file, or false if it cannot be read or has no line at all. Only a
// regular file is read, and only its beginning: a pipe or a device never stops the program.
bool LoadFirstLine(const std::u16string& FileName, std::u16string& Line) {
  std::string Bytes;
  std::string Why;
  if (ReadRegularFile(ToFsPath(FileName), MAX_LINE_BYTES + BOM_BYTES, false, &Bytes, &Why) != ReadOutcome::Read ||
      Bytes.empty()) {
    return false;
  }
  if (Bytes.compare(0, BOM_BYTES, "\xEF\xBB\xBF") == 0) Bytes.erase(0, BOM_BYTES);
  Bytes.resize(std::min(Bytes.find_first_of("\r\n"), std::min(Bytes.size(), MAX_LINE_BYTES)));
  Line = Utf8ToUtf16(Bytes);
  return true;
}

// A value that did not reach its medium inside a batch: the batch's commit reports the first.
void BatchFailure(const std::u16string& Why) {
  if (BatchDepth == 0 || BatchFailed) return;
  BatchFailed = true;
  BatchWhy = Why;
}

// The text-file write path: replace the file of the value with one holding Line. If it cannot
// be written, the old file goes all the same, as the value it holds is no longer the one wanted.
void WriteFallbackFile(const std::u16string& FileName, const std::u16string& Line) {
  if (FileName.empty()) {
    BatchFailure(u"there is no folder for the settings (no home folder)");
    return;
  }
  std::string Why = "cannot create its folder";
  bool Geschrieben = false;
  if (L_FILE_MakeDirectory(FileName.substr(0, FileName.rfind(u'\\') + 1))) {
    Geschrieben = ReplaceFile(ToFsPath(FileName), Utf16ToUtf8(Line) + "\r\n", FilePlace::Own, false, nullptr, &Why);
  }
  if (Geschrieben) return;
  L_FILE_DeleteFile(FileName);
  BatchFailure(FileName + u": " + Utf8ToUtf16(Why));
}

// The native write path.
void WriteNative(bool Geschrieben, const std::u16string& BezeichnerStr) {
  if (!Geschrieben) BatchFailure(u"the value " + BezeichnerStr + u" could not be stored");
}

}  // namespace

void L_REGIST_SetBackend(RegistryBackend* NewBackend) { Backend = NewBackend; }

RegistryBackend* L_REGIST_GetBackend() { return Backend; }

void L_REGIST_SetProgramIdentifiers(const L_REGIST_ProgramIdentifierType* ProgramIdentifierPtr) {
  if (ProgramIdentifierPtr != nullptr) L_REGIST_ProgramIdentifier = *ProgramIdentifierPtr;
  MakeProgramKey();
  L_REGIST_AllowRegistryAccess = true;
}

void L_REGIST_Done() {
  L_REGIST_ProgramIdentifier = L_REGIST_ProgramIdentifierType{};
  MakeProgramKey();
  L_REGIST_AllowRegistryAccess = false;
  L_REGIST_RegistryPath.clear();
  BatchDepth = 0;
  BatchFailed = false;
  BatchWhy.clear();
}

void L_REGIST_BeginBatch() {
  if (BatchDepth++ == 0) {
    BatchFailed = false;
    BatchWhy.clear();
    if (Backend != nullptr) Backend->BeginBatch();
  }
}

bool L_REGIST_CommitBatch(std::u16string* Why) {
  if (BatchDepth == 0 || --BatchDepth > 0) return true;
  std::u16string CommitWhy;
  const bool Gespeichert = Backend == nullptr || Backend->CommitBatch(&CommitWhy);
  if (!Gespeichert && !BatchFailed) {
    BatchFailed = true;
    BatchWhy = CommitWhy;
  }
  if (BatchFailed && Why != nullptr) *Why = BatchWhy;
  return !BatchFailed;
}

bool L_REGIST_GetAllowRegistryAccess() { return L_REGIST_AllowRegistryAccess; }

void L_REGIST_SetAllowRegistryAccess(bool Allow) { L_REGIST_AllowRegistryAccess = Allow; }

std::u16string L_REGIST_GetRegistryPath() { return L_REGIST_RegistryPath; }

void L_REGIST_SetRegistryPath(const std::u16string& Path) { L_REGIST_RegistryPath = Path; }

std::filesystem::path L_REGIST_UserConfigFolder() {
#ifdef _WIN32
  const wchar_t* AppData = ::_wgetenv(L"APPDATA");
  if (AppData == nullptr) return {};
  const std::filesystem::path Folder(AppData);
  return Folder.is_absolute() ? Folder : std::filesystem::path();
#else
  const char* Xdg = std::getenv("XDG_CONFIG_HOME");
  if (Xdg != nullptr && Xdg[0] == '/') return std::filesystem::path(std::string(Xdg));
  std::string Home;
  if (const char* Env = std::getenv("HOME"); Env != nullptr && Env[0] == '/') Home = Env;
  if (Home.empty()) {
    if (const passwd* Eintrag = ::getpwuid(::getuid()); Eintrag != nullptr && Eintrag->pw_dir != nullptr &&
                                                        Eintrag->pw_dir[0] == '/') {
      Home = Eintrag->pw_dir;
    }
  }
  if (Home.empty()) return {};
  return std::filesystem::path(Home) / ".config";
#endif
}

std::u16string L_REGIST_CnvKeyToStr(KeyHandleType KeyHandle) {
  switch (KeyHandle) {
    case HKEY_CLASSES_ROOT: return u"HKEY_CLASSES_ROOT";
    case HKEY_CURRENT_USER: return u"HKEY_CURRENT_USER";
    case HKEY_LOCAL_MACHINE: return u"HKEY_LOCAL_MACHINE";
    case HKEY_USERS: return u"HKEY_USERS";
    case HKEY_PERFORMANCE_DATA: return u"HKEY_PERFORMANCE_DATA";
    case HKEY_CURRENT_CONFIG: return u"HKEY_CURRENT_CONFIG";
    case HKEY_DYN_DATA: return u"HKEY_DYN_DATA";
    default: return u"HKEY_NONE";
  }
}

void L_REGIST_SplitName(const std::u16string& BezeichnerStr, std::u16string& KeyPath, std::u16string& ValueName) {
  std::u16string SubPath;
  std::u16string::size_type Start = 0;
  std::u16string::size_type Pos;
  while ((Pos = BezeichnerStr.find(u'\\', Start)) != std::u16string::npos) {
    SubPath += u"\\";
    SubPath.append(BezeichnerStr, Start, Pos - Start);
    Start = Pos + 1;
  }
  ValueName = BezeichnerStr.substr(Start);
  KeyPath = ProgramKey + SubPath;
}

std::u16string L_REGIST_GetFileName(const std::u16string& BezeichnerStr, KeyHandleType KeyHandle) {
  std::u16string KeyPath;
  std::u16string ValueName;
  L_REGIST_SplitName(BezeichnerStr, KeyPath, ValueName);
  return FileNameOf(KeyPath, ValueName, KeyHandle);
}

int32_t L_REGIST_GetIntegerValue(const std::u16string& BezeichnerStr, KeyHandleType KeyHandle) {
  std::u16string KeyPath;
  std::u16string ValueName;
  L_REGIST_SplitName(BezeichnerStr, KeyPath, ValueName);
  int32_t Value = L_REGIST_INTEGER_INVALID;
  if (Backend != nullptr) {
    Backend->OpenKey(KeyHandle, KeyPath);
    // A missing value, and one stored as a string, reads as not stored rather than failing.
    if (!Backend->ReadInteger(KeyHandle, KeyPath, ValueName, Value)) Value = L_REGIST_INTEGER_INVALID;
  }
  if (L_REGIST_AllowRegistryAccess && Value != L_REGIST_INTEGER_INVALID) return Value;

  std::u16string FileName = FileNameOf(KeyPath, ValueName, KeyHandle);
  if (FileName.empty() || !L_FILE_Exist(FileName) || !IsUsersOwn(FileName)) return Value;
  std::u16string Line;
  if (!LoadFirstLine(FileName, Line)) return Value;
  return L_STR_CnvStrToInteger(Line);
}

void L_REGIST_SetIntegerValue(const std::u16string& BezeichnerStr, KeyHandleType KeyHandle, int32_t Value) {
  std::u16string KeyPath;
  std::u16string ValueName;
  L_REGIST_SplitName(BezeichnerStr, KeyPath, ValueName);
  if (L_REGIST_AllowRegistryAccess) {
    // Outside a batch a store that cannot be written loses the value quietly; inside one the
    // commit reports it.
    if (Backend != nullptr) WriteNative(Backend->WriteInteger(KeyHandle, KeyPath, ValueName, Value), BezeichnerStr);
    return;
  }
  WriteFallbackFile(FileNameOf(KeyPath, ValueName, KeyHandle), L_STR_CnvIntegerToStr(Value));
}

std::u16string L_REGIST_GetStringValue(const std::u16string& BezeichnerStr, KeyHandleType KeyHandle) {
  std::u16string KeyPath;
  std::u16string ValueName;
  L_REGIST_SplitName(BezeichnerStr, KeyPath, ValueName);
  std::u16string Value;
  if (Backend != nullptr) {
    Backend->OpenKey(KeyHandle, KeyPath);
    if (!Backend->ReadString(KeyHandle, KeyPath, ValueName, Value)) Value.clear();
  }
  if (!L_REGIST_AllowRegistryAccess || Value.empty()) {
    std::u16string FileName = FileNameOf(KeyPath, ValueName, KeyHandle);
    std::u16string Line;
    if (!FileName.empty() && L_FILE_Exist(FileName) && IsUsersOwn(FileName) && LoadFirstLine(FileName, Line)) {
      Value = Line;
    }
  }
  return Value;
}

void L_REGIST_SetStringValue(const std::u16string& BezeichnerStr, KeyHandleType KeyHandle,
                             const std::u16string& ValueStr) {
  std::u16string KeyPath;
  std::u16string ValueName;
  L_REGIST_SplitName(BezeichnerStr, KeyPath, ValueName);
  if (L_REGIST_AllowRegistryAccess) {
    if (Backend != nullptr) WriteNative(Backend->WriteString(KeyHandle, KeyPath, ValueName, ValueStr), BezeichnerStr);
    return;
  }
  WriteFallbackFile(FileNameOf(KeyPath, ValueName, KeyHandle), ValueStr);
}

bool L_FILE_Exist(const std::u16string& FileName) {
  if (FileName.find(u'*') != std::u16string::npos) return false;
  std::error_code Ec;
  std::filesystem::file_status Status = std::filesystem::status(ToFsPath(FileName), Ec);
  if (Ec) return false;
  return std::filesystem::exists(Status) && !std::filesystem::is_directory(Status);
}

void L_FILE_DeleteFile(const std::u16string& filename) {
  std::error_code Ec;
  std::filesystem::path Path = ToFsPath(filename);
  // Only files: remove() would also take an empty directory of that name.
  if (std::filesystem::is_directory(std::filesystem::symlink_status(Path, Ec))) return;
  std::filesystem::remove(Path, Ec);
}

std::u16string L_FILE_GetPurePath(const std::u16string& PathName) {
  std::u16string Pure = L_STR_Unblank(PathName);
  if (Pure.size() > 3 && Pure.back() == u'\\') Pure.pop_back();
  return Pure;
}

bool L_FILE_MakeDirectory(const std::u16string& PathName) {
  std::u16string Rest = L_STR_Unblank(PathName);
  std::u16string Prefix;
  std::error_code LastError;
  while (!Rest.empty()) {
    std::u16string::size_type Pos = Rest.find(u'\\');
    if (Pos == std::u16string::npos) {
      Prefix += Rest + u"\\";
      Rest.clear();
    } else {
      Prefix += Rest.substr(0, Pos + 1);
      Rest.erase(0, Pos + 1);
    }
    bool DriveRoot = Prefix.size() < 4 && Prefix.size() >= 2 && Prefix[1] == u':';
    if (DriveRoot) continue;
    std::filesystem::path Directory = ToFsPath(L_FILE_GetPurePath(Prefix));
    LastError.clear();
    std::filesystem::create_directory(Directory, LastError);
    // "Already exists" counts as success, but only for a directory: a file of that name
    // would make every later write fail.
    if (LastError == std::errc::file_exists) {
      std::error_code Ignored;
      if (std::filesystem::is_directory(Directory, Ignored)) LastError.clear();
    }
  }
  return !LastError;
}
