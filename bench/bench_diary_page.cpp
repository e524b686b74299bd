// Flight diary pages: one page as the preview draws it (1000 pixels high, QtCanvas on a QImage),
// stepping through a season's pages; and a season of 350 pages printed into one PDF file on A4
// through TPageOutput, the path of the print command. The PDF's size is reported as a counter;
// for its peak memory run the season alone under /usr/bin/time -v:
//   /usr/bin/time -v ./bench_diary_page --benchmark_filter=Season
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "bench/diary_season.h"
#include "flightdiary/druck.h"
#include "platform/page_output.h"
#include "platform/qt_canvas.h"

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

void BM_DiarySeasonPdf(benchmark::State& state) {
  EnsureApplication();
  FlugbuchDataPtrTyp FD = DiarySeason();
  if (GetNrOfPrintPages(FD) < SEITEN) {
    state.SkipWithError("the season has fewer pages than measured");
    return;
  }
  QTemporaryDir Dir;
  const QString Datei = Dir.filePath(QStringLiteral("saison.pdf"));
  for (auto _ : state) {
    TPageOutput Output;
    Output.SetFileTarget(Datei);
    if (!Output.BeginDoc(u"Flugtagebuch", QPageLayout::Portrait)) {
      state.SkipWithError("the PDF file could not be started");
      break;
    }
    for (int32_t Nr = 1; Nr <= SEITEN; ++Nr) {
      if (Nr > 1) Output.NewPage();
      SetPrintPage(FD, Nr);
      DrawPrintImage(Output.GetCanvas(), Output.PageHeight());
    }
    if (!Output.EndDoc()) {
      state.SkipWithError("the PDF file could not be written");
      break;
    }
  }
  state.counters["pages"] = SEITEN;
  state.counters["pdf_MB"] = static_cast<double>(QFileInfo(Datei).size()) / 1e6;
  ResetFlugbuchData();
}
BENCHMARK(BM_DiarySeasonPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
