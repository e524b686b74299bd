// Qt for the command-line tools' pictures: drawn without a display, and without Qt's note on
// standard error that XDG_RUNTIME_DIR is not set (in a container, a service, after su), after
// which Qt goes on with a folder of its own. That note alone is held back; every other message
// of Qt goes its usual way.
#pragma once

#include <QString>
#include <QtGlobal>

namespace offscreen_qt {

inline QtMessageHandler& Vorheriger() {
  static QtMessageHandler Handler = nullptr;
  return Handler;
}

inline void OhneLaufzeitordner(QtMsgType Typ, const QMessageLogContext& Kontext, const QString& Text) {
  if (Typ == QtWarningMsg && Text.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
  Vorheriger()(Typ, Kontext, Text);
}

}  // namespace offscreen_qt

// Call before the application object is made.
inline void BereiteQtOhneBildschirmVor() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  offscreen_qt::Vorheriger() = qInstallMessageHandler(offscreen_qt::OhneLaufzeitordner);
}
