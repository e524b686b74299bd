// The whole year sheet as the bitmap export draws it: default settings, 2800 x 1200 image
// through QtCanvas; and at the sizes of the main window's zoom steps. Also the same sheet on a
// canvas that draws nothing (the computations alone), the same amount of text drawn alone, and
// a redraw that changes the year each time (caches of other years in the way); and the sheet
// with the precise moon phases and season begins ("genaue Astronomie"). A Jahr below 100 draws
// 19xx/20xx (the day dates are read back from text), so 100 stands for the truly early years.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "astro/l_astromoon.h"
#include "astro/precise.h"
#include "platform/qt/qt_canvas.h"
#include "settings/einstell.h"
#include "yearsheet/draw_image.h"

namespace {

constexpr int BREITE = 2800;
constexpr int HOEHE = 1200;

void EnsureApplication() {
  static int argc = 1;
  static char name[] = "bench_yearsheet";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = QGuiApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
  (void)app;
}

EinstellTyp Settings(int32_t Jahr) {
  EinstellTyp E{};
  Einstell::SetDefault(&E);
  E.Jahr = Jahr;
  return E;
}

// Draws nothing; text is 8 pixels a character.
class NullCanvas : public Canvas {
 public:
  void SetFontName(const std::u16string&) override {}
  void SetFontHeight(int) override {}
  void SetFontColor(TColor) override {}
  void SetFontStyle(unsigned) override {}
  void SetBrushColor(TColor) override {}
  void SetBrushStyle(TBrushStyle) override {}
  void SetPenColor(TColor) override {}
  void SetPenWidth(int) override {}
  TColor GetBrushColor() const override { return clWhite; }
  TColor GetPenColor() const override { return clBlack; }
  int GetPenWidth() const override { return 1; }
  void FillRect(int, int, int, int) override {}
  void Rectangle(int, int, int, int) override {}
  void TextOut(int, int, const std::u16string&) override {}
  void TextRect(int, int, int, int, int, int, const std::u16string&) override {}
  int TextWidth(const std::u16string& Text) override { return static_cast<int>(Text.size()) * 8; }
  int TextHeight(const std::u16string&) override { return 17; }
  void MoveTo(int, int) override {}
  void LineTo(int, int) override {}
  TColor GetPixel(int, int) override { return clWhite; }
  void SetPixel(int, int, TColor) override {}
};

void BM_YearSheetImage(benchmark::State& state) {
  EnsureApplication();
  EinstellTyp E = Settings(static_cast<int32_t>(state.range(0)));
  QImage image(BREITE, HOEHE, QImage::Format_RGB32);
  QPainter painter(&image);
  QtCanvas canvas(&painter);
  for (auto _ : state) DrawImage(&canvas, BREITE, HOEHE, &E);
}
BENCHMARK(BM_YearSheetImage)
    ->Arg(2025)->Arg(1)->Arg(100)->Arg(1582)->Arg(2600)->Arg(9999)->Arg(65535)
    ->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_YearSheetComputationsOnly(benchmark::State& state) {
  EinstellTyp E = Settings(static_cast<int32_t>(state.range(0)));
  NullCanvas canvas;
  for (auto _ : state) DrawImage(&canvas, BREITE, HOEHE, &E);
}
BENCHMARK(BM_YearSheetComputationsOnly)
    ->Arg(2025)->Arg(1)->Arg(100)->Arg(1582)->Arg(2600)->Arg(9999)->Arg(65535)
    ->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_YearSheetComputationsOnlyPrecise(benchmark::State& state) {
  EinstellTyp E = Settings(static_cast<int32_t>(state.range(0)));
  E.GenaueAstronomie = true;
  NullCanvas canvas;
  for (auto _ : state) DrawImage(&canvas, BREITE, HOEHE, &E);
}
BENCHMARK(BM_YearSheetComputationsOnlyPrecise)
    ->Arg(2025)->Arg(1)->Arg(100)->Arg(1582)->Arg(2600)->Arg(9999)->Arg(65535)
    ->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// Each redraw shows another year, starting from an empty moon cache every tenth time.
void BM_YearSheetImageNewYear(benchmark::State& state) {
  EnsureApplication();
  QImage image(BREITE, HOEHE, QImage::Format_RGB32);
  QPainter painter(&image);
  QtCanvas canvas(&painter);
  int32_t Jahr = 2000;
  for (auto _ : state) {
    EinstellTyp E = Settings(Jahr);
    if (Jahr % 10 == 0) L_ASTROMOON_ResetCache();
    Jahr = Jahr < 2100 ? Jahr + 1 : 2000;
    DrawImage(&canvas, BREITE, HOEHE, &E);
  }
}
BENCHMARK(BM_YearSheetImageNewYear)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The same sheet with "genaue Astronomie": the precise moon phases and season begins.
void BM_YearSheetImagePrecise(benchmark::State& state) {
  EnsureApplication();
  EinstellTyp E = Settings(static_cast<int32_t>(state.range(0)));
  E.GenaueAstronomie = true;
  QImage image(BREITE, HOEHE, QImage::Format_RGB32);
  QPainter painter(&image);
  QtCanvas canvas(&painter);
  for (auto _ : state) DrawImage(&canvas, BREITE, HOEHE, &E);
}
BENCHMARK(BM_YearSheetImagePrecise)
    ->Arg(2025)->Arg(1)->Arg(100)->Arg(1582)->Arg(2600)->Arg(9999)->Arg(65535)
    ->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// Each redraw shows another year with the precise choice, from empty caches every time.
void BM_YearSheetImagePreciseNewYear(benchmark::State& state) {
  EnsureApplication();
  QImage image(BREITE, HOEHE, QImage::Format_RGB32);
  QPainter painter(&image);
  QtCanvas canvas(&painter);
  int32_t Jahr = 1900;
  for (auto _ : state) {
    EinstellTyp E = Settings(Jahr);
    E.GenaueAstronomie = true;
    L_PRECISE_ResetCache();
    Jahr = Jahr < 2200 ? Jahr + 1 : 1900;
    DrawImage(&canvas, BREITE, HOEHE, &E);
  }
}
BENCHMARK(BM_YearSheetImagePreciseNewYear)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The sheet at the sizes the main window's zoom steps give on a 1920 x 1080 screen (ratio
// 1.903): the start-up height 950, the largest zoom step 2834 and the largest stored zoom 4900.
// The picture is made once, as the window keeps it while the size stays.
void BM_YearSheetAtZoom(benchmark::State& state) {
  EnsureApplication();
  EinstellTyp E = Settings(2025);
  const int Hoehe = static_cast<int>(state.range(0));
  const int Breite = Hoehe * 1903 / 1000;
  QImage image(Breite, Hoehe, QImage::Format_RGB32);
  QPainter painter(&image);
  QtCanvas canvas(&painter);
  for (auto _ : state) {
    painter.fillRect(image.rect(), Qt::white);
    DrawImage(&canvas, Breite, Hoehe, &E);
  }
}
BENCHMARK(BM_YearSheetAtZoom)
    ->Arg(950)->Arg(2834)->Arg(4900)
    ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The text of a sheet alone: titles, day numbers, weekdays and the bands' texts.
void BM_TextOnly(benchmark::State& state) {
  EnsureApplication();
  QImage image(BREITE, HOEHE, QImage::Format_RGB32);
  QPainter painter(&image);
  QtCanvas canvas(&painter);
  const int LineFeed = HOEHE / 2 / 34, MonatWidth = BREITE / 6;
  canvas.SetFontName(u"Arial");
  canvas.SetFontHeight(LineFeed);
  for (auto _ : state) {
    for (int m = 0; m < 12; ++m) {
      const int Left = m % 6 * MonatWidth, Top = m / 6 * (HOEHE / 2);
      canvas.SetBrushColor(clWhite);
      canvas.TextOut(Left + 150, Top + 2, u"September  2025");
      for (int d = 1; d <= 30; ++d) {
        const int y = Top + (d + 1) * LineFeed;
        canvas.SetBrushColor(clWhite);
        canvas.TextOut(Left + 4, y, u"12.");
        canvas.TextOut(Left + 42, y, u"Mi");
        canvas.SetBrushColor(0xDDFFDD);
        canvas.TextRect(Left + 79, y, Left + MonatWidth, y + LineFeed - 1, Left + 79, y, u" 7:12-17:45 Frühlingsanfang 9:52 ");
      }
    }
  }
}
BENCHMARK(BM_TextOnly)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
