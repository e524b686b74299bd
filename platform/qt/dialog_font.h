// The font of the program's dialogs: "MS Sans Serif" 8 point as they were designed with, or the
// nearest sans-serif face this system has.
#pragma once

#include <QFont>

inline QFont DialogFont() {
  QFont Font;
  Font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma"),
                    QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  Font.setPointSize(8);
  return Font;
}
