// The precise moon phases and season begins: a year's events as the export lists them, and a
// year as the sheet asks for it (four phase searches and the season of every day, zone 1).
// Cold runs start from an empty cache, warm runs reuse it.
#include <benchmark/benchmark.h>

#include "astro/precise.h"

namespace {

void YearsEvents(int32_t Jahr) {
  benchmark::DoNotOptimize(L_PRECISE_MoonPhasesOfYear(Jahr, 1));
  for (int32_t Season = SPRING; Season <= WINTER; ++Season) {
    DateRec Datum;
    TimeRec Zeit;
    int64_t Abstand;
    benchmark::DoNotOptimize(L_PRECISE_CalcSeasonBegin(Jahr, Season, 1, &Zeit, &Datum, &Abstand));
  }
}

// A year's moon phases (about 50) and its four season begins, computed anew.
void BM_PreciseYearEvents(benchmark::State& state) {
  const auto Jahr = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    L_PRECISE_ResetCache();
    state.ResumeTiming();
    YearsEvents(Jahr);
  }
}

void SheetYear(int32_t Jahr) {
  const TimeRec Mitternacht{0, 0, 0};
  const TimeRec Tagesende{59, 59, 23};
  DateRec Datum{1, 1, static_cast<uint16_t>(Jahr)};
  while (Datum.Year == Jahr) {
    for (int32_t Typ = NEW_MOON; Typ <= LAST_QUARTER_MOON; ++Typ) {
      DateRec PhaseDatum;
      TimeRec PhaseZeit;
      int64_t Abstand;
      benchmark::DoNotOptimize(
          L_PRECISE_GetNextMoonPhase(&Datum, &Mitternacht, &PhaseDatum, &PhaseZeit, Typ, 1, &Abstand));
    }
    benchmark::DoNotOptimize(L_PRECISE_GetSeason(&Tagesende, &Datum, 1));
    if (Datum.Day < L_CALEND_GetLengthOfMonth(&Datum)) {
      ++Datum.Day;
    } else if (Datum.Month < 12) {
      Datum.Day = 1;
      ++Datum.Month;
    } else {
      break;
    }
  }
}

void BM_PreciseSheetYearCold(benchmark::State& state) {
  const auto Jahr = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    L_PRECISE_ResetCache();
    state.ResumeTiming();
    SheetYear(Jahr);
  }
}

void BM_PreciseSheetYearWarm(benchmark::State& state) {
  const auto Jahr = static_cast<int32_t>(state.range(0));
  L_PRECISE_ResetCache();
  SheetYear(Jahr);
  for (auto _ : state) {
    SheetYear(Jahr);
  }
}

}  // namespace

BENCHMARK(BM_PreciseYearEvents)->Arg(2025)->Arg(1500)->Arg(9999)->Arg(65535)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PreciseSheetYearCold)->Arg(2025)->Arg(65535)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PreciseSheetYearWarm)->Arg(2025)->Unit(benchmark::kMicrosecond);
