// The settings store's native medium on Windows without Qt: the registry through the system's
// own calls (advapi32), so that jahrweiser-export reads what the program stores there without
// loading Qt. It reads and writes the values as Qt's QSettings (settings/qt_settings_store.h,
// the program's own store) keeps them in HKEY_CURRENT_USER\Software\Fendrach\Jahrweiser\1.0:
//
// - integers as REG_DWORD; a REG_QWORD is read as well while it fits into 32 bits;
// - strings as REG_SZ, where a text that begins with "@" is stored with a second "@" in front
//   and one holding a NUL character as "@String(...)" in a REG_BINARY value;
// - a REG_SZ of the form "@Variant(...)", "@ByteArray(...)", "@DateTime(...)", "@Rect(...)",
//   "@Size(...)" or "@Point(...)" is a value of another type (Qt's own encoding), neither an
//   integer nor a string, and "@Invalid()" is no value at all; so is a value of a registry type
//   Qt does not read (REG_LINK, REG_RESOURCE_LIST, ...). A REG_MULTI_SZ is a list: no string.
//
// Reading opens keys for reading only and creates nothing. Built on Windows only.
#pragma once

#include <cstdint>
#include <string>

#include "settings/l_regist.h"

class RegistryStore : public RegistryBackend {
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
};
