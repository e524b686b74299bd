// The wall calendar's month pages without starting a program: the twelve pages of a year as the
// export tool and the preview's "Drucken" write them into a PDF (A4 portrait and A3 landscape),
// with the caches of the holiday, season and moon computations emptied before each run as in a
// fresh process, and one month page drawn as the preview draws it on the screen (QImage).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <string>

#include "app/export_druck.h"
#include "astro/l_astromoon.h"
#include "core/l_calend_holiday.h"
#include "core/l_calend_season.h"
#include "platform/qt/qt_canvas.h"
#include "settings/einstell.h"
#include "wallcalendar/monatsblatt.h"

namespace {

EinstellTyp Settings() {
  EinstellTyp E{};
  Einstell::SetDefault(&E);
  E.Jahr = 2026;
  return E;
}

void LeereCaches() {
  L_CALEND_ResetHolidayCache();
  L_CALEND_ResetSeasonCache();
  L_ASTROMOON_ResetCache();
}

template <bool A3Quer>
void BM_WandkalenderPdf(benchmark::State& State) {
  EinstellDat = Settings();
  OptionenTyp Optionen;
  Optionen.Jahr = 2026;
  Optionen.Wand.A3 = A3Quer;
  Optionen.Wand.Quer = A3Quer;
  std::string Meldung;
  if (!SetzeWandkalender(Optionen, EinstellDat, &Meldung)) State.SkipWithError(Meldung.c_str());
  size_t Bytes = 0;
  for (auto _ : State) {
    LeereCaches();
    std::string Pdf;
    int32_t Seiten = 0;
    const bool Ok = SchreibeWandkalenderPdf(
        std::nullopt,
        [&Pdf](std::string_view B) {
          Pdf.append(B);
          return true;
        },
        &Seiten);
    if (!Ok || Seiten != 12) State.SkipWithError("not twelve pages");
    Bytes = Pdf.size();
    benchmark::DoNotOptimize(Pdf.data());
  }
  State.counters["bytes"] = static_cast<double>(Bytes);
}
BENCHMARK(BM_WandkalenderPdf<false>)->Name("BM_WandkalenderPdf/A4_hochkant")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WandkalenderPdf<true>)->Name("BM_WandkalenderPdf/A3_quer")->Unit(benchmark::kMillisecond);

// One month page as the preview shows it on a screen 1000 pixels high.
void BM_MonatsblattVorschau(benchmark::State& State) {
  static int argc = 1;
  static char Name[] = "bench_wandkalender";
  static char* argv[] = {Name, nullptr};
  static QGuiApplication* App = QGuiApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
  (void)App;
  const EinstellTyp E = Settings();
  const WandkalenderWahlTyp Wahl = WandkalenderVorgabe(2026);
  QImage Bild(707, 1000, QImage::Format_RGB32);
  for (auto _ : State) {
    QPainter Painter(&Bild);
    QtCanvas Flaeche(&Painter);
    DrawMonatsblatt(&Flaeche, Bild.width(), Bild.height(), 2026, 3, Wahl, E);
  }
}
BENCHMARK(BM_MonatsblattVorschau)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
