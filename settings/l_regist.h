// The per-user settings store: named integer and string values below the program's own key
// (Software\<maker>\<program>\<version> of a root key). The primary medium is the native
// per-user store, reached through a RegistryBackend; the secondary medium keeps one value per
// small text file in a directory tree that mirrors the key. Plain C++, no Qt.
//
// The text files are the user's own: they live below the user's folder of settings, and a file
// is read only when it and every folder above it belong to the user (or to the system) and no
// other user may write to them (a sticky folder like /tmp aside, where each entry stays its
// owner's). Else anyone could set another user's values.
//
// Paths of the text-file medium are written with "\" as separator, as on Windows; on other
// systems every "\" becomes "/" only at the file-system call, and a leading drive such as "C:"
// keeps its drive-root rules in L_FILE_GetPurePath and L_FILE_MakeDirectory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

struct L_REGIST_ProgramIdentifierType {
  std::u16string ProgramNameStr;       // "Jahrweiser"
  std::u16string ManufacturerNameStr;  // "Fendrach"
  std::u16string VersionNameStr;       // "1.0"
};
using L_REGIST_ProgramIdentifierPtrType = L_REGIST_ProgramIdentifierType*;

// The integer read for a value that is not stored (also for one stored as a string).
constexpr int32_t L_REGIST_INTEGER_INVALID = 2147483647;

// Predefined root keys. Every caller of this system passes HKEY_CURRENT_USER.
using KeyHandleType = uint32_t;
constexpr KeyHandleType HKEY_CLASSES_ROOT = 0x80000000u;
constexpr KeyHandleType HKEY_CURRENT_USER = 0x80000001u;
constexpr KeyHandleType HKEY_LOCAL_MACHINE = 0x80000002u;
constexpr KeyHandleType HKEY_USERS = 0x80000003u;
constexpr KeyHandleType HKEY_PERFORMANCE_DATA = 0x80000004u;
constexpr KeyHandleType HKEY_CURRENT_CONFIG = 0x80000005u;
constexpr KeyHandleType HKEY_DYN_DATA = 0x80000006u;

// The native per-user store as the settings store needs it. KeyPath is relative to the root
// key, its levels separated by "\" (e.g. Software\Fendrach\Jahrweiser\1.0\A\B); Name is a value
// name without backslash. Every call stands alone: an implementation opens and closes whatever
// it needs inside the call. A value keeps the type it was written with; asking for the other
// type finds nothing. No call throws; failures are reported by the result.
//
// A medium that saves whole files groups the writes between BeginBatch and CommitBatch into one
// save; the registry writes every value at once and needs neither.
class RegistryBackend {
 public:
  virtual ~RegistryBackend() = default;
  // Opens the key path, creating missing levels; false if it cannot be opened.
  virtual bool OpenKey(KeyHandleType KeyHandle, const std::u16string& KeyPath) = 0;
  // True if a value of that name exists in the key, whatever its type.
  virtual bool ValueExists(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name) = 0;
  // True and Value set only if the value exists and is stored as an integer.
  virtual bool ReadInteger(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name,
                           int32_t& Value) = 0;
  // True and Value set only if the value exists and is stored as a string.
  virtual bool ReadString(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name,
                          std::u16string& Value) = 0;
  // Writes the value with integer or string type, creating the key; true once it is stored.
  virtual bool WriteInteger(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name,
                            int32_t Value) = 0;
  virtual bool WriteString(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name,
                           const std::u16string& Value) = 0;
  // From here on, writes may wait in memory until CommitBatch.
  virtual void BeginBatch() {}
  // Saves what waits; false, with the reason for the user in Why, when it did not reach the medium.
  virtual bool CommitBatch(std::u16string* Why) {
    (void)Why;
    return true;
  }
};

// Selects the native store (not owned; it must outlive its use). With none set (nullptr, the
// state at program start) the native medium is an empty store that cannot be written: reads
// find nothing and fall back to the text files, writes are dropped.
void L_REGIST_SetBackend(RegistryBackend* Backend);
RegistryBackend* L_REGIST_GetBackend();

// Copies the identifiers and switches registry access on: from then on every write goes to the
// native store, and the text files are read only where the native store has nothing.
void L_REGIST_SetProgramIdentifiers(const L_REGIST_ProgramIdentifierType* ProgramIdentifierPtr);
// Returns the store to its state at program start: no identifiers, access off, empty base path,
// no batch open. The backend stays selected.
void L_REGIST_Done();

// Groups the writes that follow into one save of the store, until L_REGIST_CommitBatch: the
// main window's writes at exit, a dialog's values. Outside a batch every write is saved on its
// own. Batches may nest; the outermost commit saves.
void L_REGIST_BeginBatch();
// Ends a batch. At the outermost level saves what was written since L_REGIST_BeginBatch and
// returns false, with the reason for the user in Why (may be null), when a value did not reach
// its medium; inner levels return true. Without a native store (none selected) writes are
// dropped as always, which is no failure.
bool L_REGIST_CommitBatch(std::u16string* Why = nullptr);

// The registry-access switch (off at program start; L_REGIST_SetProgramIdentifiers turns it on).
// The setter exists for tools and tests that need the text-file medium for writing.
bool L_REGIST_GetAllowRegistryAccess();
void L_REGIST_SetAllowRegistryAccess(bool Allow);

// Base directory of the text-file medium, empty at program start: then the files live below the
// user's own folder of settings (L_REGIST_UserConfigFolder), never in a folder that other users
// can write to, such as the root of a drive. The program never changes it; tests point it at a
// temporary directory. The base is taken as it is; the key path below it loses its dots.
std::u16string L_REGIST_GetRegistryPath();
void L_REGIST_SetRegistryPath(const std::u16string& Path);

// The user's own folder of settings: on Windows %APPDATA%, elsewhere $XDG_CONFIG_HOME when it is
// an absolute path, else .config in the home folder ($HOME when it is an absolute path, else the
// user's entry in the password database). The variables' bytes are taken as they are. Empty
// when there is none: never a folder relative to the current one.
std::filesystem::path L_REGIST_UserConfigFolder();

std::u16string L_REGIST_CnvKeyToStr(KeyHandleType KeyHandle);

// The key path of a value name below the program key, and the value name proper:
// "A\B\Wert" gives Software\<maker>\<program>\<version>\A\B and "Wert".
void L_REGIST_SplitName(const std::u16string& BezeichnerStr, std::u16string& KeyPath, std::u16string& ValueName);
// The fallback text file of a value name, e.g. <base>\HKEY_CURRENT_USER\Software\Fendrach\Jahrweiser\10\Region.txt;
// empty when there is no base (no user folder of settings).
std::u16string L_REGIST_GetFileName(const std::u16string& BezeichnerStr, KeyHandleType KeyHandle);

int32_t L_REGIST_GetIntegerValue(const std::u16string& BezeichnerStr, KeyHandleType KeyHandle);
void L_REGIST_SetIntegerValue(const std::u16string& BezeichnerStr, KeyHandleType KeyHandle, int32_t Value);
std::u16string L_REGIST_GetStringValue(const std::u16string& BezeichnerStr, KeyHandleType KeyHandle);
void L_REGIST_SetStringValue(const std::u16string& BezeichnerStr, KeyHandleType KeyHandle,
                             const std::u16string& ValueStr);

// True if the file exists (following symbolic links); a directory, a name with "*" or any
// error while asking count as missing.
bool L_FILE_Exist(const std::u16string& FileName);
// Deletes the file; every error (missing, access denied, a directory of that name) is ignored.
void L_FILE_DeleteFile(const std::u16string& filename);
// The name without surrounding blanks and without one trailing "\" unless it is a drive root.
std::u16string L_FILE_GetPurePath(const std::u16string& PathName);
// Creates every level of the path; true if the last level exists as a directory afterwards.
bool L_FILE_MakeDirectory(const std::u16string& PathName);
