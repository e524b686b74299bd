// The settings store's native medium over QSettings in its native format: on Windows the
// registry (HKEY_CURRENT_USER\Software\<maker>\<program>\<version>...), elsewhere the per-user
// settings of organisation <maker> and application <program>, with the rest of the key path
// ("1.0" and any sub-keys) as groups.
//
// Value types are kept. The registry keeps them itself. INI files (the native format on
// Linux) hold only text, so there integers are written as plain decimal numbers and strings
// as UTF-8 byte arrays ("@ByteArray(...)"); on reading, a byte array is a string and plain
// text is an integer if it is exactly a decimal 32-bit number, else a string (so that hand
// edits still read sensibly).
//
// Only HKEY_CURRENT_USER and key paths of the form Software\<maker>\<program>[\...] are served;
// any other key reads as empty and cannot be written. A store that cannot be read (missing,
// corrupt, truncated, not a file) reads as empty; writes go through QSettings' atomic save and
// report false if they did not reach the medium.
#pragma once

#include <QSettings>
#include <QString>
#include <memory>

#include "settings/l_regist.h"

class QtSettingsStore : public RegistryBackend {
 public:
  // The user's native store.
  QtSettingsStore();
  // INI files below Directory, laid out like the native store on Linux
  // (<Directory>/<maker>/<program>.conf); for tests and portable use.
  explicit QtSettingsStore(const QString& Directory);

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

  // Forgets which files were found corrupt (for tests that replace files behind the store's back).
  static void ResetCorruptFiles();

  // The file (or registry path) and the key inside it that hold a value; false for a key this
  // store does not serve.
  bool Locate(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name, QString& Location,
              QString& Key) const;

 private:
  // The settings object for a value and its key inside it, or nullptr if the key is not served.
  std::unique_ptr<QSettings> Open(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name,
                                  QString& Key) const;
  // The stored value, or an invalid QVariant if there is none or the store cannot be read.
  QVariant Read(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name) const;
  bool Write(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name,
             const QVariant& Value);

  QString directory_;  // empty: the native store
  bool typed_;         // the medium keeps value types itself (the Windows registry)
};

// Selects the user's native store for the whole run (L_REGIST_SetBackend). Call once at start-up.
void L_REGIST_UseQtSettingsStore();
