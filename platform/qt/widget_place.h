// Places a dialog's control where its layout puts it, under the name tests and style sheets
// find it by.
#pragma once

#include <QString>
#include <QWidget>

template <typename W>
W* Place(W* Widget, const char* Name, int Left, int Top, int Width, int Height) {
  Widget->setObjectName(QString::fromUtf8(Name));
  Widget->setGeometry(Left, Top, Width, Height);
  return Widget;
}
