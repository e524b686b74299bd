// The flight diary's page list: a whole season built as the preview builds it, the range check
// of ten years, navigation on the longest list and the memory that list takes.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdint>

#include "flightdiary/druck.h"

namespace {

// The club's season: 1 March to 31 October, weekends, Wednesdays and holidays doubled, fronts
// and backs in one pass.
FlugbuchDataTyp Saison(uint16_t Jahr) {
  FlugbuchDataTyp FD{};
  InitFlugbuch(&FD);
  FD.DatumVon = DateRec{1, 3, Jahr};
  FD.DatumBis = DateRec{31, 10, Jahr};
  FD.WochenendenDoppelt = true;
  FD.Vorderseite = true;
  FD.Rueckseite = true;
  return FD;
}

void BM_MakeDruckSeiten_Saison(benchmark::State& state) {
  FlugbuchDataTyp FD = Saison(2024);
  for (auto _ : state) {
    MakeDruckSeiten(&FD);
    benchmark::DoNotOptimize(FD.SeiteRootPtr);
  }
  state.counters["pages"] = GetNrOfPrintPages(&FD);
  DoneFlugbuch(&FD);
}
BENCHMARK(BM_MakeDruckSeiten_Saison)->Unit(benchmark::kMillisecond);

void BM_PruefeDruckbereich_ZehnJahre(benchmark::State& state) {
  FlugbuchDataTyp FD = Saison(2024);
  FD.DatumVon = DateRec{1, 1, 2024};
  FD.DatumBis = DateRec{31, 12, 2033};
  FD.Rueckseite = false;  // one side: the check may append days
  int32_t Zeilen = 0;
  const DruckLogTyp Log = [&](const std::u16string&) { ++Zeilen; };
  FlugbuchDataTyp Kopie = Saison(2024);  // a record owns its pages and is not copied
  Kopie.Rueckseite = FD.Rueckseite;
  for (auto _ : state) {
    Kopie.DatumVon = FD.DatumVon;  // the check moves only the range
    Kopie.DatumBis = FD.DatumBis;
    PruefeDruckbereich(&Kopie, Log);
    benchmark::DoNotOptimize(Kopie.DatumBis);
  }
  state.counters["pages"] = CountAnzahlDruckSeiten(&FD);
}
BENCHMARK(BM_PruefeDruckbereich_ZehnJahre)->Unit(benchmark::kMicrosecond);

// The longest list: 10000 single days.
FlugbuchDataTyp VolleListe(bool Rueckwaerts) {
  FlugbuchDataTyp FD = Saison(2000);
  FD.DatumVon = DateRec{1, 1, 2000};
  FD.DatumBis = DateRec{31, 12, 2039};
  FD.WochenendenDoppelt = false;
  FD.Rueckwaerts = Rueckwaerts;
  MakeDruckSeiten(&FD);
  return FD;
}

void BM_MakeDruckSeiten_VolleListe(benchmark::State& state) {
  FlugbuchDataTyp FD = VolleListe(false);
  size_t Bytes = 0;
  for (auto _ : state) {
    ClearDruckSeiten(&FD);
    const size_t Vorher = mallinfo2().uordblks;
    MakeDruckSeiten(&FD);
    Bytes = mallinfo2().uordblks - Vorher;
  }
  state.counters["pages"] = GetNrOfPrintPages(&FD);
  state.counters["MB"] = static_cast<double>(Bytes) / (1024.0 * 1024.0);
  DoneFlugbuch(&FD);
}
BENCHMARK(BM_MakeDruckSeiten_VolleListe)->Unit(benchmark::kMillisecond);

// Single steps on the longest list, at its far end from the head.
void BM_Navigation_VolleListe(benchmark::State& state) {
  FlugbuchDataTyp FD = VolleListe(state.range(0) != 0);
  FD.SeiteNr = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(SetPrintNextPage(&FD));
    benchmark::DoNotOptimize(SetPrintPreviousPage(&FD));
    benchmark::DoNotOptimize(GetSeitePtr(&FD, FD.SeiteNr));
    benchmark::DoNotOptimize(GetNrOfPrintPages(&FD));
  }
  DoneFlugbuch(&FD);
}
BENCHMARK(BM_Navigation_VolleListe)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

// A whole print run: every page made current and fetched, as the preview prints them.
void BM_Druckdurchlauf_VolleListe(benchmark::State& state) {
  FlugbuchDataTyp FD = VolleListe(false);
  for (auto _ : state) {
    const int32_t Anzahl = GetNrOfPrintPages(&FD);
    for (int32_t Nr = 1; Nr <= Anzahl; ++Nr) {
      benchmark::DoNotOptimize(SetPrintPage(&FD, Nr));
      benchmark::DoNotOptimize(GetSeitePtr(&FD, GetPrintPage(&FD)));
    }
  }
  DoneFlugbuch(&FD);
}
BENCHMARK(BM_Druckdurchlauf_VolleListe)->Unit(benchmark::kMicrosecond);

// The worst range the check lets through: 100 to 9999, every day counted.
void BM_CountAnzahlDruckSeiten_GroessterBereich(benchmark::State& state) {
  FlugbuchDataTyp FD = Saison(100);
  FD.DatumVon = DateRec{1, 1, 100};
  FD.DatumBis = DateRec{31, 12, 9999};
  for (auto _ : state) benchmark::DoNotOptimize(CountAnzahlDruckSeiten(&FD));
}
BENCHMARK(BM_CountAnzahlDruckSeiten_GroessterBereich)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
