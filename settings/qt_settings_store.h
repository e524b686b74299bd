// The settings store's native medium on Windows: the current user's registry through QSettings,
// HKEY_CURRENT_USER\Software\<maker>\<program>\<version>[\...], which keeps value types itself
// (integers as numbers, strings as text). Built on Windows only; elsewhere the native medium is
// the INI file of settings/ini_store.h (settings/native_store.h chooses).
//
// Only HKEY_CURRENT_USER and key paths of the form Software\<maker>\<program>[\...] are served;
// any other key reads as empty and cannot be written. The registry writes every value at once.
#pragma once

#include <QSettings>
#include <QString>
#include <memory>

#include "settings/l_regist.h"

class QtSettingsStore : public RegistryBackend {
 public:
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

 private:
  // The registry key of a value and the value's name in it, or nullptr if the key is not served.
  std::unique_ptr<QSettings> Open(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name,
                                  QString& Key) const;
  QVariant Read(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name) const;
  bool Write(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name,
             const QVariant& Value);
};
