// What jahrweiser-export writes, without starting it: the year's calendar file (with and without
// the daily sun events, thirty years in one file, a polar place), the table, and the sheet's picture of 2800 x 1200 pixels encoded as PNG
// and BMP. The tool runs once per file, so the documents are also measured with the caches of
// the holiday, season and moon computations emptied before each run.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <string>

#include "app/export_kalender.h"
#include "astro/l_astromoon.h"
#include "core/l_calend_holiday.h"
#include "core/l_calend_season.h"
#include "platform/bild_datei.h"
#include "platform/qt/qt_canvas.h"
#include "settings/einstell.h"
#include "yearsheet/draw_image.h"

namespace {

EinstellTyp Settings() {
  EinstellTyp E{};
  Einstell::SetDefault(&E);
  E.Jahr = 2025;
  return E;
}

void LeereCaches() {
  L_CALEND_ResetHolidayCache();
  L_CALEND_ResetSeasonCache();
  L_ASTROMOON_ResetCache();
}

template <bool Kalt>
void BM_SchreibeIcsMitSonne(benchmark::State& State) {
  const EinstellTyp E = Settings();
  size_t Bytes = 0;
  for (auto _ : State) {
    if (Kalt) LeereCaches();
    IcsAnzahlTyp Anzahl;
    const std::string Text = SchreibeIcs(E, true, 0, &Anzahl);
    Bytes = Text.size();
    benchmark::DoNotOptimize(Text.data());
  }
  State.counters["bytes"] = static_cast<double>(Bytes);
}
BENCHMARK(BM_SchreibeIcsMitSonne<false>)->Name("BM_SchreibeIcsMitSonne")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SchreibeIcsMitSonne<true>)->Name("BM_SchreibeIcsMitSonne/kalt")->Unit(benchmark::kMillisecond);

// Thirty years with the sun in one file (--jahre 2025-2054 --sun), as a subscribed calendar
// holds them; cold, as the tool runs once per file.
void BM_SchreibeIcs30Jahre(benchmark::State& State) {
  const EinstellTyp E = Settings();
  KalenderAuswahlTyp Auswahl;
  Auswahl.Teile = ALLE_TEILE;
  Auswahl.BisJahr = E.Jahr + 29;
  size_t Bytes = 0;
  for (auto _ : State) {
    LeereCaches();
    IcsAnzahlTyp Anzahl;
    const std::string Text = SchreibeIcs(E, Auswahl, 0, &Anzahl);
    Bytes = Text.size();
    benchmark::DoNotOptimize(Text.data());
  }
  State.counters["bytes"] = static_cast<double>(Bytes);
}
BENCHMARK(BM_SchreibeIcs30Jahre)->Unit(benchmark::kMillisecond);

// A place in the far north: 240 days of the year have polar day or polar night.
void BM_SchreibeIcsPolar(benchmark::State& State) {
  EinstellTyp E = Settings();
  E.OrtNr = ORT_INDIVIDUELL;
  E.BreitenGrad = 7822000;
  E.LaengenGrad = 1565000;
  KalenderAuswahlTyp Auswahl;
  Auswahl.Teile = ALLE_TEILE;
  for (auto _ : State) {
    LeereCaches();
    IcsAnzahlTyp Anzahl;
    const std::string Text = SchreibeIcs(E, Auswahl, 0, &Anzahl);
    benchmark::DoNotOptimize(Text.data());
  }
}
BENCHMARK(BM_SchreibeIcsPolar)->Unit(benchmark::kMillisecond);

void BM_SchreibeIcs(benchmark::State& State) {
  const EinstellTyp E = Settings();
  for (auto _ : State) {
    IcsAnzahlTyp Anzahl;
    const std::string Text = SchreibeIcs(E, false, 0, &Anzahl);
    benchmark::DoNotOptimize(Text.data());
  }
}
BENCHMARK(BM_SchreibeIcs)->Unit(benchmark::kMillisecond);

template <bool Kalt>
void BM_SchreibeCsv(benchmark::State& State) {
  const EinstellTyp E = Settings();
  for (auto _ : State) {
    if (Kalt) LeereCaches();
    const std::string Text = SchreibeCsv(E);
    benchmark::DoNotOptimize(Text.data());
  }
}
BENCHMARK(BM_SchreibeCsv<false>)->Name("BM_SchreibeCsv")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SchreibeCsv<true>)->Name("BM_SchreibeCsv/kalt")->Unit(benchmark::kMillisecond);

// The year sheet as the picture part draws it.
const QImage& Blatt() {
  static int argc = 1;
  static char Name[] = "bench_export";
  static char* argv[] = {Name, nullptr};
  static QGuiApplication* App = QGuiApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
  static const QImage Bild = [] {
    (void)App;
    QImage I(2800, 1200, QImage::Format_RGB32);
    I.fill(Qt::white);
    QPainter Painter(&I);
    QtCanvas Flaeche(&Painter);
    EinstellTyp E = Settings();
    DrawImage(&Flaeche, I.width(), I.height(), &E);
    return I;
  }();
  return Bild;
}

template <bool Png>
void BM_SchreibeBild(benchmark::State& State) {
  const QImage& Bild = Blatt();
  const BildZeileTyp Zeile = [&Bild](int32_t y) { return reinterpret_cast<const uint32_t*>(Bild.constScanLine(y)); };
  size_t Bytes = 0;
  for (auto _ : State) {
    std::string Datei;
    const BildSenkeTyp Senke = [&Datei](std::string_view B) {
      Datei.append(B);
      return true;
    };
    const bool Ok = Png ? SchreibePng(Bild.width(), Bild.height(), Zeile, Senke)
                        : SchreibeBmp(Bild.width(), Bild.height(), Zeile, Senke);
    if (!Ok) State.SkipWithError("encoding failed");
    Bytes = Datei.size();
    benchmark::DoNotOptimize(Datei.data());
  }
  State.counters["bytes"] = static_cast<double>(Bytes);
}
BENCHMARK(BM_SchreibeBild<true>)->Name("BM_SchreibePng/2800x1200")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SchreibeBild<false>)->Name("BM_SchreibeBmp/2800x1200")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
