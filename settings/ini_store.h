// The settings store's native medium where there is no registry (Linux): one INI file per
// program, <config>/<maker>/<program>.conf (~/.config/Fendrach/Jahrweiser.conf), in the layout
// QSettings has always written it (settings/ini_format.h). Plain C++, no Qt.
//
// The file is read once and kept in memory; it is read anew when it changed on disk. Outside a
// batch every write saves the whole file at once; inside one (RegistryBackend::BeginBatch) the
// writes stay in memory until CommitBatch saves them together. A save replaces the file only by
// a complete new one (platform/safe_file.h) and takes in what another program wrote to the file
// since it was read. A failed save keeps the written values in memory for the next one.
//
// A file that could not be read completely (a line that cannot be understood, more than 1 MB,
// no regular file, no permission to read) is never written over: what could be read of it is
// used, it is noted once on standard error, and the next save first keeps it beside the new
// file as <file>.bad (platform/safe_file.h) and says so on standard error. A value that cannot
// be read as what is asked for counts the same: plain text where a whole number is asked for
// ("2O31", "+4", "0x10", "49,45"), which the program never writes. (A value in a typed form of
// the other type, such as a string where a number is asked for, is only not found, as in the
// registry.)
//
// A save never writes a file that a later read would refuse: settings that would make the file
// larger than 1 MB are not saved, and the save fails with the reason.
//
// Without a folder of settings (no home folder: HOME is not set and the user has no entry in
// the password database), nothing is read or stored, which is said once on standard error;
// never a folder relative to the current one.
//
// Only HKEY_CURRENT_USER and key paths Software\<maker>\<program>[\...] are served: the levels
// after the program are the groups of the key (1.0\A\B\Wert is the key 1.0/A/B/Wert). Any other
// key reads as empty and cannot be written.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "platform/safe_file.h"
#include "settings/ini_format.h"
#include "settings/l_regist.h"

class IniStore : public RegistryBackend {
 public:
  // The files below ConfigHome (the user's: UserConfigHome()).
  explicit IniStore(std::filesystem::path ConfigHome);

  // The user's folder of settings files: $XDG_CONFIG_HOME when it is an absolute path, else
  // .config in the home folder ($HOME when it is an absolute path, else the user's entry in the
  // password database); empty without one (L_REGIST_UserConfigFolder). The variables' bytes are
  // taken as they are, whatever their encoding.
  static std::filesystem::path UserConfigHome();

  // The largest settings file that is read; a larger one is not this program's.
  static constexpr size_t MAX_FILE_BYTES = size_t{1} << 20;

  bool OpenKey(KeyHandleType KeyHandle, const std::u16string& KeyPath) override;
  bool ValueExists(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name) override;
  bool ReadInteger(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name,
                   int32_t& Value) override;
  bool ReadString(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name,
                  std::u16string& Value) override;
  bool WriteInteger(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name,
                    int32_t Value) override;
  bool WriteString(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name,
                   const std::u16string& Value) override;
  void BeginBatch() override;
  bool CommitBatch(std::u16string* Why) override;

  // The file that holds a value and the value's key in it; false for a key this store does not serve.
  bool Locate(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name,
              std::filesystem::path& File, std::u16string& Key) const;

 private:
  struct FileState {
    bool Loaded = false;
    FileStampType Stamp;                          // of the file as it was read
    std::map<std::u16string, IniWertTyp> Values;  // as read, and as saved since
    std::map<std::u16string, IniWertTyp> Unsaved;
    std::string Problem;  // why the file could not be read completely; empty when it could
    std::set<std::u16string> Damaged;  // keys of values that could not be read, each told once
  };

  // The state of File, read anew if the file changed since.
  FileState& Load(const std::filesystem::path& File);
  // What is stored for a key: the value written in this run, else the file's. FromFile tells
  // which (false when there is none).
  IniInhaltTyp Find(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name,
                    bool* FromFile = nullptr, std::filesystem::path* File = nullptr, std::u16string* Key = nullptr);
  // A value of the file that cannot be read as what is asked for: the file counts as damaged.
  void NoteDamage(const std::filesystem::path& File, const std::u16string& Key, const char* What);
  bool Write(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name, IniWertTyp Value);
  // Saves the unsaved values of File together with what the file holds now.
  bool Save(const std::filesystem::path& File, std::string* Why);

  // Where the last key path asked for lies (every value of the program shares one).
  struct Place {
    KeyHandleType KeyHandle = 0;
    std::u16string KeyPath;
    bool Served = false;
    std::filesystem::path File;
    std::u16string Group;  // the levels after the program, each followed by "/"
  };

  std::filesystem::path home_;
  bool batch_ = false;
  mutable Place last_;
  std::map<std::filesystem::path::string_type, FileState> files_;  // by the file's path as the system has it
};
