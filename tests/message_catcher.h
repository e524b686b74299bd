// Closes the message boxes that a window test makes open and keeps their texts.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

// Closes the message boxes that open while it lives and keeps their texts.
class MessageCatcher {
 public:
  MessageCatcher() {
    QObject::connect(&Timer, &QTimer::timeout, [this] {
      if (auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        Texts << Box->text();
        Box->done(QMessageBox::Ok);
      }
    });
    Timer.start(10);
  }
  QStringList Texts;

 private:
  QTimer Timer;
};
