// Text between the plain C++ modules (UTF-16 in std::u16string) and Qt's QString.
#pragma once

#include <QString>
#include <string>
#include <string_view>

inline QString ToQString(std::u16string_view Text) {
  return QString::fromUtf16(Text.data(), static_cast<qsizetype>(Text.size()));
}

inline std::u16string FromQString(const QString& Text) { return Text.toStdU16String(); }
