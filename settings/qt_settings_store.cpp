/*
 * Serves the settings interface from the current user's registry through QSettings, with a fresh
 * QSettings object for every single read or write. Open checks the root and the path, and maps
 * KeyPath onto a native QSettings scope with Name as the key inside it. The value methods go
 * through Read or Write, while OpenKey only asks Open whether the path is served. Reads are judged
 * by the QVariant type the registry yields: integers must arrive as an integral type and fit 32
 * bits, and strings must arrive as QString. Writes sync at once and report the resulting status.
 */
#include "settings/qt_settings_store.h"

#include <QStringList>
#include <QVariant>
#include <limits>

#include "platform/qt/qt_text.h"

namespace {

// True only for the integer QMetaTypes, so a number that arrives as text or as a double is not
// read as an integer, even though it would convert.
bool IsIntegral(const QVariant& V) {
  switch (V.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::unique_ptr<QSettings> QtSettingsStore::Open(KeyHandleType KeyHandle, const std::u16string& KeyPath,
                                                 const std::u16string& Name, QString& Key) const {
  // Only HKEY_CURRENT_USER is served, and an empty Name addresses no key; both give nullptr, which
  // every caller treats as an unserved key.
  if (KeyHandle != HKEY_CURRENT_USER || Name.empty()) return nullptr;
  const QStringList Parts = ToQString(KeyPath).split(u'\\', Qt::SkipEmptyParts);
  // Needs at least three parts with Software first in any letter case, as in
  // Software\Maker\Program; Software\Maker alone is refused.
  if (Parts.size() < 3 || Parts[0].compare(QStringLiteral("Software"), Qt::CaseInsensitive) != 0) return nullptr;
  Key = ToQString(Name);
  // Rejoined from the parts, the path has single separators; the caller owns the QSettings object,
  // which is destroyed when its unique_ptr leaves scope.
  return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\") + Parts.join(u'\\'),
                                     QSettings::NativeFormat);
}

QVariant QtSettingsStore::Read(KeyHandleType KeyHandle, const std::u16string& KeyPath,
                               const std::u16string& Name) const {
  QString Key;
  const std::unique_ptr<QSettings> Settings = Open(KeyHandle, KeyPath, Name, Key);
  // An unserved key, or a QSettings that cannot reach the registry, reads as an invalid QVariant,
  // which means no value.
  if (!Settings || Settings->status() != QSettings::NoError) return QVariant();
  return Settings->value(Key);
}

bool QtSettingsStore::Write(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name,
                            const QVariant& Value) {
  QString Key;
  const std::unique_ptr<QSettings> Settings = Open(KeyHandle, KeyPath, Name, Key);
  if (!Settings) return false;
  Settings->setValue(Key, Value);
  // Syncing here writes at once, so the status checked next reflects this write; the object is
  // discarded right after.
  Settings->sync();
  return Settings->status() == QSettings::NoError;
}

bool QtSettingsStore::OpenKey(KeyHandleType KeyHandle, const std::u16string& KeyPath) {
  QString Key;
  // A placeholder name is passed because Open refuses an empty one; only the root and the path are
  // checked, and nothing is created or read.
  return Open(KeyHandle, KeyPath, u"-", Key) != nullptr;
}

bool QtSettingsStore::ValueExists(KeyHandleType KeyHandle, const std::u16string& KeyPath,
                                  const std::u16string& Name) {
  // A value of any type counts, including one that ReadInteger or ReadString would refuse.
  return Read(KeyHandle, KeyPath, Name).isValid();
}

bool QtSettingsStore::ReadInteger(KeyHandleType KeyHandle, const std::u16string& KeyPath,
                                  const std::u16string& Name, int32_t& Value) {
  const QVariant Stored = Read(KeyHandle, KeyPath, Name);
  if (!IsIntegral(Stored)) return false;
  bool Ok = false;
  const qlonglong Number = Stored.toLongLong(&Ok);
  // A stored unsigned 3000000000 converts but exceeds INT32_MAX, so it is refused rather than
  // wrapped.
  if (!Ok || Number < std::numeric_limits<int32_t>::min() || Number > std::numeric_limits<int32_t>::max()) {
    return false;
  }
  Value = static_cast<int32_t>(Number);
  return true;
}

bool QtSettingsStore::ReadString(KeyHandleType KeyHandle, const std::u16string& KeyPath,
                                 const std::u16string& Name, std::u16string& Value) {
  const QVariant Stored = Read(KeyHandle, KeyPath, Name);
  // Only a QString counts; a stored number is not turned into text.
  if (Stored.typeId() != QMetaType::QString) return false;
  Value = FromQString(Stored.toString());
  return true;
}

bool QtSettingsStore::WriteInteger(KeyHandleType KeyHandle, const std::u16string& KeyPath,
                                   const std::u16string& Name, int32_t Value) {
  // Stored as an int QVariant, so QSettings keeps it as a number that ReadInteger accepts back.
  return Write(KeyHandle, KeyPath, Name, QVariant(static_cast<int>(Value)));
}

bool QtSettingsStore::WriteString(KeyHandleType KeyHandle, const std::u16string& KeyPath,
                                  const std::u16string& Name, const std::u16string& Value) {
  return Write(KeyHandle, KeyPath, Name, QVariant(ToQString(Value)));
}
