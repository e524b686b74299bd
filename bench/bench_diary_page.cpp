// Flight diary pages: one page as the preview draws it (1000 pixels high, QtCanvas on a QImage),
// stepping through a season's pages; and a season of 350 pages printed on A4 by the print
// service's documents: into a PDF file as the windows write it (platform/druck_dienst.h), and on
// a printer through Qt, with Qt's own PDF device standing in for the printer. The PDF's size is
// reported as a counter; for its peak memory run the season alone under /usr/bin/time -v:
//   /usr/bin/time -v ./bench_diary_page --benchmark_filter=SeasonPdf
#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <memory>

#include "bench/diary_season.h"
#include "flightdiary/druck.h"
#include "platform/druck_dienst.h"
#include "platform/qt/page_output.h"
#include "platform/qt/qt_canvas.h"

namespace {

constexpr int32_t SEITEN = 350;

void EnsureApplication() {
  static int argc = 1;
  static char name[] = "bench_diary_page";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = QGuiApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
  (void)app;
}

void BM_DiaryPageImage(benchmark::State& state) {
  EnsureApplication();
  FlugbuchDataPtrTyp FD = DiarySeason();
  const int32_t Anzahl = GetNrOfPrintPages(FD);
  QImage Bild(707, 1000, QImage::Format_RGB32);
  int32_t Seite = 0;
  for (auto _ : state) {
    SetPrintPage(FD, Seite % Anzahl + 1);
    ++Seite;
    QPainter Painter(&Bild);
    {
      QtCanvas Surface(&Painter);
      DrawPrintImage(&Surface, 1000);
    }
    Painter.end();
    benchmark::DoNotOptimize(Bild.constBits());
  }
  ResetFlugbuchData();
}
BENCHMARK(BM_DiaryPageImage)->Unit(benchmark::kMillisecond);

// The season's pages on a document of the print service, one run; false when a step failed.
bool DruckeSaison(DruckDokumentTyp* Dokument, FlugbuchDataPtrTyp FD) {
  for (int32_t Nr = 1; Nr <= SEITEN; ++Nr) {
    if (Nr > 1 && !Dokument->NeueSeite()) return false;
    SetPrintPage(FD, Nr);
    DrawPrintImage(Dokument->Flaeche(), Dokument->SeitenHoehe(), FD);
  }
  std::u16string Grund;
  return Dokument->Beende(&Grund);
}

void BM_DiarySeasonPdf(benchmark::State& state) {
  FlugbuchDataPtrTyp FD = DiarySeason();
  if (GetNrOfPrintPages(FD) < SEITEN) {
    state.SkipWithError("the season has fewer pages than measured");
    return;
  }
  QTemporaryDir Dir;
  const QString Datei = Dir.filePath(QStringLiteral("saison.pdf"));
  for (auto _ : state) {
    std::u16string Grund;
    std::unique_ptr<DruckDokumentTyp> Dokument = OeffnePdfDatei(
        DruckProduktTyp::Flugtagebuch, std::filesystem::path(QFile::encodeName(Datei).toStdString()), &Grund);
    if (!Dokument || !DruckeSaison(Dokument.get(), FD)) {
      state.SkipWithError("the PDF file could not be written");
      break;
    }
  }
  state.counters["pages"] = SEITEN;
  state.counters["pdf_MB"] = static_cast<double>(QFileInfo(Datei).size()) / 1e6;
  ResetFlugbuchData();
}
BENCHMARK(BM_DiarySeasonPdf)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DiarySeasonQtPrinter(benchmark::State& state) {
  EnsureApplication();
  FlugbuchDataPtrTyp FD = DiarySeason();
  if (GetNrOfPrintPages(FD) < SEITEN) {
    state.SkipWithError("the season has fewer pages than measured");
    return;
  }
  QTemporaryDir Dir;
  const QString Datei = Dir.filePath(QStringLiteral("saison.pdf"));
  QPrinter Printer(QPrinter::HighResolution);
  Printer.setOutputFormat(QPrinter::PdfFormat);
  Printer.setOutputFileName(Datei);
  Printer.setPageSize(QPageSize(QPageSize::A4));
  Printer.setPageOrientation(QPageLayout::Portrait);
  for (auto _ : state) {
    std::u16string Grund;
    std::unique_ptr<DruckDokumentTyp> Dokument =
        OeffneDruckerDokument(&Printer, DruckProduktTyp::Flugtagebuch, &Grund);
    if (!Dokument || !DruckeSaison(Dokument.get(), FD)) {
      state.SkipWithError("the printer did not take the season");
      break;
    }
  }
  state.counters["pages"] = SEITEN;
  state.counters["pdf_MB"] = static_cast<double>(QFileInfo(Datei).size()) / 1e6;
  ResetFlugbuchData();
}
BENCHMARK(BM_DiarySeasonQtPrinter)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
