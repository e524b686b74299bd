// Helpers of the tests that write documents: what a PDF file holds, whole-file reading, and a
// file system that runs out of room (a file size limit: writes past it fail with EFBIG).
#pragma once

#include <signal.h>
#include <sys/resource.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

struct PdfInfo {
  int Pages = -1;  // -1: no PDF
  double Width = 0;  // of the first page, in points
  double Height = 0;
  bool Landscape() const { return Width > Height; }
};

inline QByteArray ReadWholeFile(const QString& Path) {
  QFile File(Path);
  if (!File.open(QIODevice::ReadOnly)) return {};
  return File.readAll();
}

inline PdfInfo ReadPdf(const QString& Path) {
  PdfInfo Info;
  const QString Text = QString::fromLatin1(ReadWholeFile(Path));
  if (!Text.startsWith(QStringLiteral("%PDF")) || !Text.trimmed().endsWith(QStringLiteral("%%EOF"))) return Info;
  Info.Pages = int(Text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])"))));
  const QRegularExpressionMatch Box =
      QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)\\s*\\]")).match(Text);
  if (Box.hasMatch()) {
    Info.Width = Box.captured(1).toDouble();
    Info.Height = Box.captured(2).toDouble();
  }
  return Info;
}

// While it lives, no file of this process can grow beyond Bytes: a write past the limit fails
// as on a full disk (the signal that would end the process is ignored meanwhile).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t Bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit Limit = old_;
    Limit.rlim_cur = Bytes;
    setrlimit(RLIMIT_FSIZE, &Limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  sighandler_t oldHandler_ = SIG_DFL;
};

// The same limit for a program started by Process.
inline void LimitFileSizeOfChild(QProcess* Process, rlim_t Bytes) {
  Process->setChildProcessModifier([Bytes] {
    signal(SIGXFSZ, SIG_IGN);
    rlimit Limit{};
    getrlimit(RLIMIT_FSIZE, &Limit);
    Limit.rlim_cur = Bytes;
    setrlimit(RLIMIT_FSIZE, &Limit);
  });
}
