#include "platform/qt_settings_store.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QVariant>
#include <limits>
#include <map>
#include <utility>

namespace {

QString ToQString(const std::u16string& Text) {
  return QString::fromUtf16(Text.data(), static_cast<qsizetype>(Text.size()));
}

std::u16string ToU16(const QString& Text) {
  return std::u16string(reinterpret_cast<const char16_t*>(Text.utf16()), static_cast<size_t>(Text.size()));
}

// Exactly an optional "-" and decimal digits within the 32-bit range, as the store writes them.
bool ParseStoredInteger(const QString& Text, int32_t& Value) {
  qsizetype i = 0;
  bool Negative = false;
  if (i < Text.size() && Text[i] == u'-') {
    Negative = true;
    ++i;
  }
  if (i >= Text.size()) return false;
  int64_t Magnitude = 0;
  for (; i < Text.size(); ++i) {
    char16_t c = Text[i].unicode();
    if (c < u'0' || c > u'9') return false;
    Magnitude = Magnitude * 10 + (c - u'0');
    if (Magnitude > int64_t{std::numeric_limits<int32_t>::max()} + 1) return false;  // [0, 2^31 + 1]
  }
  int64_t Number = Negative ? -Magnitude : Magnitude;
  if (Number < std::numeric_limits<int32_t>::min() || Number > std::numeric_limits<int32_t>::max()) return false;
  Value = static_cast<int32_t>(Number);
  return true;
}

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

// QSettings reports a parse error only to the first object that reads a file; later objects
// get the half-parsed content from its cache. So a file found corrupt is remembered, with its
// size and time, until it is rewritten or changes on disk. Module state of the user-interface
// thread, emptied by QtSettingsStore::ResetCorruptFiles.
using Fingerprint = std::pair<qint64, QDateTime>;
std::map<QString, Fingerprint> corruptFiles;

// The user's native store, selected by L_REGIST_UseQtSettingsStore.
QtSettingsStore nativeStore;

Fingerprint FingerprintOf(const QString& FileName) {
  QFileInfo Info(FileName);
  return {Info.size(), Info.lastModified()};
}

// False if the settings object cannot be trusted for reading.
bool Readable(const QSettings& Settings) {
  QString FileName = Settings.fileName();
  if (Settings.status() == QSettings::FormatError) {
    corruptFiles[FileName] = FingerprintOf(FileName);
    return false;
  }
  if (Settings.status() != QSettings::NoError) return false;
  auto Corrupt = corruptFiles.find(FileName);
  if (Corrupt == corruptFiles.end()) return true;
  if (Corrupt->second == FingerprintOf(FileName)) return false;
  corruptFiles.erase(Corrupt);  // replaced since: Qt has read it anew
  return true;
}

}  // namespace

QtSettingsStore::QtSettingsStore() : typed_(false) {
#ifdef Q_OS_WIN
  typed_ = true;
#endif
}

QtSettingsStore::QtSettingsStore(const QString& Directory) : directory_(Directory), typed_(false) {}

bool QtSettingsStore::Locate(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name,
                             QString& Location, QString& Key) const {
  if (KeyHandle != HKEY_CURRENT_USER || Name.empty()) return false;
  QStringList Parts = ToQString(KeyPath).split(u'\\', Qt::SkipEmptyParts);
  if (Parts.size() < 3 || Parts[0].compare(QStringLiteral("Software"), Qt::CaseInsensitive) != 0) return false;
  if (typed_ && directory_.isEmpty()) {
    Location = QStringLiteral("HKEY_CURRENT_USER\\") + Parts.join(u'\\');
    Key = ToQString(Name);
    return true;
  }
  const QString& Maker = Parts[1];
  const QString& Program = Parts[2];
  // The names become file names: nothing that could leave the directory.
  for (const QString& Part : {Maker, Program}) {
    if (Part == QStringLiteral(".") || Part == QStringLiteral("..") || Part.contains(u'/')) return false;
  }
  Location.clear();
  if (!directory_.isEmpty()) Location = directory_ + u'/' + Maker + u'/' + Program + QStringLiteral(".conf");
  QStringList Groups = Parts.mid(3);
  Groups.append(ToQString(Name));
  Key = Groups.join(u'/');
  return true;
}

std::unique_ptr<QSettings> QtSettingsStore::Open(KeyHandleType KeyHandle, const std::u16string& KeyPath,
                                                 const std::u16string& Name, QString& Key) const {
  QString Location;
  if (!Locate(KeyHandle, KeyPath, Name, Location, Key)) return nullptr;
  if (typed_ && directory_.isEmpty()) return std::make_unique<QSettings>(Location, QSettings::NativeFormat);
  if (!Location.isEmpty()) return std::make_unique<QSettings>(Location, QSettings::IniFormat);
  QStringList Parts = ToQString(KeyPath).split(u'\\', Qt::SkipEmptyParts);
  auto Settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, Parts[1], Parts[2]);
  // The user's own values only, as in the user's registry hive: no system-wide or
  // organisation-wide files behind them.
  Settings->setFallbacksEnabled(false);
  return Settings;
}

QVariant QtSettingsStore::Read(KeyHandleType KeyHandle, const std::u16string& KeyPath,
                               const std::u16string& Name) const {
  QString Key;
  std::unique_ptr<QSettings> Settings = Open(KeyHandle, KeyPath, Name, Key);
  // A store that cannot be read or parsed reads as empty; the callers keep their defaults.
  if (!Settings || !Readable(*Settings)) return QVariant();
  return Settings->value(Key);
}

bool QtSettingsStore::Write(KeyHandleType KeyHandle, const std::u16string& KeyPath, const std::u16string& Name,
                            const QVariant& Value) {
  QString Key;
  std::unique_ptr<QSettings> Settings = Open(KeyHandle, KeyPath, Name, Key);
  if (!Settings) return false;
  // A corrupt store is replaced by what could be read of it plus the new value.
  Settings->setValue(Key, Value);
  Settings->sync();
  if (Settings->status() == QSettings::AccessError) return false;
  corruptFiles.erase(Settings->fileName());
  return true;
}

bool QtSettingsStore::OpenKey(KeyHandleType KeyHandle, const std::u16string& KeyPath) {
  // Keys come into being with their first value; there is nothing to open ahead of a read.
  QString Location;
  QString Key;
  return Locate(KeyHandle, KeyPath, u"-", Location, Key);
}

bool QtSettingsStore::ValueExists(KeyHandleType KeyHandle, const std::u16string& KeyPath,
                                  const std::u16string& Name) {
  return Read(KeyHandle, KeyPath, Name).isValid();
}

bool QtSettingsStore::ReadInteger(KeyHandleType KeyHandle, const std::u16string& KeyPath,
                                  const std::u16string& Name, int32_t& Value) {
  QVariant Stored = Read(KeyHandle, KeyPath, Name);
  if (IsIntegral(Stored)) {
    bool Ok = false;
    qlonglong Number = Stored.toLongLong(&Ok);
    if (!Ok || Number < std::numeric_limits<int32_t>::min() || Number > std::numeric_limits<int32_t>::max()) {
      return false;
    }
    Value = static_cast<int32_t>(Number);
    return true;
  }
  if (!typed_ && Stored.typeId() == QMetaType::QString) return ParseStoredInteger(Stored.toString(), Value);
  return false;
}

bool QtSettingsStore::ReadString(KeyHandleType KeyHandle, const std::u16string& KeyPath,
                                 const std::u16string& Name, std::u16string& Value) {
  QVariant Stored = Read(KeyHandle, KeyPath, Name);
  if (Stored.typeId() == QMetaType::QString) {
    QString Text = Stored.toString();
    int32_t Number;
    if (!typed_ && ParseStoredInteger(Text, Number)) return false;  // an integer in an INI file
    Value = ToU16(Text);
    return true;
  }
  if (!typed_ && Stored.typeId() == QMetaType::QByteArray) {
    Value = ToU16(QString::fromUtf8(Stored.toByteArray()));
    return true;
  }
  return false;
}

bool QtSettingsStore::WriteInteger(KeyHandleType KeyHandle, const std::u16string& KeyPath,
                                   const std::u16string& Name, int32_t Value) {
  return Write(KeyHandle, KeyPath, Name, QVariant(static_cast<int>(Value)));
}

bool QtSettingsStore::WriteString(KeyHandleType KeyHandle, const std::u16string& KeyPath,
                                  const std::u16string& Name, const std::u16string& Value) {
  QString Text = ToQString(Value);
  if (typed_) return Write(KeyHandle, KeyPath, Name, QVariant(Text));
  return Write(KeyHandle, KeyPath, Name, QVariant(Text.toUtf8()));
}

void QtSettingsStore::ResetCorruptFiles() { corruptFiles.clear(); }

void L_REGIST_UseQtSettingsStore() { L_REGIST_SetBackend(&nativeStore); }
