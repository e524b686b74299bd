// Reading a PDF file back with poppler's tools (Debian package poppler-utils, installed by
// scripts/setup.sh): what a tool prints, and what pdfinfo says of the document.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// What a poppler tool prints for the file; fails the test when the tool is missing or fails.
inline QString Poppler(const char* Tool, const QStringList& Arguments) {
  const QString Program = QStandardPaths::findExecutable(QString::fromUtf8(Tool));
  if (Program.isEmpty()) {
    ADD_FAILURE() << Tool << " is missing (Debian package poppler-utils, installed by scripts/setup.sh)";
    return {};
  }
  QProcess Process;
  Process.start(Program, Arguments);
  if (!Process.waitForFinished(60000) || Process.exitCode() != 0) {
    ADD_FAILURE() << Tool << " failed: " << Process.readAllStandardError().toStdString();
    return {};
  }
  return QString::fromUtf8(Process.readAllStandardOutput());
}

// pdfinfo's view of a document: its title, page count and the first page's size in points
// (1/72 inch) as the page is shown, rotation included.
struct PopplerPdfInfo {
  QString Title;
  int Pages = -1;
  double Width = 0, Height = 0;
  int Rotation = 0;
  bool Landscape() const { return (Rotation % 180 == 0) ? Width > Height : Height > Width; }
};

inline PopplerPdfInfo ReadPdfInfo(const QString& Path) {
  PopplerPdfInfo Info;
  const QString Text = Poppler("pdfinfo", {Path});
  const auto Field = [&Text](const char* Name) {
    const QRegularExpression Line(QStringLiteral("^%1:\\s*(.*)$").arg(QString::fromUtf8(Name)),
                                  QRegularExpression::MultilineOption);
    return Line.match(Text).captured(1).trimmed();
  };
  Info.Title = Field("Title");
  bool Ok = false;
  const int Pages = Field("Pages").toInt(&Ok);
  if (Ok) Info.Pages = Pages;
  const QRegularExpressionMatch Size =
      QRegularExpression(QStringLiteral("^([\\d.]+) x ([\\d.]+) pts")).match(Field("Page size"));
  Info.Width = Size.captured(1).toDouble();
  Info.Height = Size.captured(2).toDouble();
  Info.Rotation = Field("Page rot").toInt();
  return Info;
}
