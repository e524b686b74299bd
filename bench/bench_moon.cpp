// Moon phases as the year sheet asks for them: every day of a year from 00:00, all four types,
// zone 1. Cold runs start from an empty search cache, warm runs reuse it.
#include <benchmark/benchmark.h>

#include "astro/l_astromoon.h"

namespace {

void YearOfMoonPhases(int32_t Jahr) {
  DateRec Datum{1, 1, static_cast<uint16_t>(Jahr)};
  while (Datum.Year == Jahr) {
    const TimeRec Mitternacht{0, 0, 0};
    for (int32_t Typ = NEW_MOON; Typ <= LAST_QUARTER_MOON; ++Typ) {
      DateRec PhaseDatum;
      TimeRec PhaseZeit;
      L_ASTROMOON_GetNextMoonPhase(&Datum, &Mitternacht, &PhaseDatum, &PhaseZeit, Typ, 1);
      benchmark::DoNotOptimize(PhaseDatum);
      benchmark::DoNotOptimize(PhaseZeit);
    }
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

void BM_MoonYearCold(benchmark::State& state) {
  const auto Jahr = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    L_ASTROMOON_ResetCache();
    state.ResumeTiming();
    YearOfMoonPhases(Jahr);
  }
}

void BM_MoonYearWarm(benchmark::State& state) {
  const auto Jahr = static_cast<int32_t>(state.range(0));
  L_ASTROMOON_ResetCache();
  YearOfMoonPhases(Jahr);
  for (auto _ : state) {
    YearOfMoonPhases(Jahr);
  }
}

// A single search from an empty cache: the walk to the year itself.
void BM_MoonSingleCold(benchmark::State& state) {
  const DateRec Datum{1, 6, static_cast<uint16_t>(state.range(0))};
  const TimeRec Mitternacht{0, 0, 0};
  for (auto _ : state) {
    state.PauseTiming();
    L_ASTROMOON_ResetCache();
    state.ResumeTiming();
    DateRec PhaseDatum;
    TimeRec PhaseZeit;
    L_ASTROMOON_GetNextMoonPhase(&Datum, &Mitternacht, &PhaseDatum, &PhaseZeit, FULL_MOON, 1);
    benchmark::DoNotOptimize(PhaseDatum);
  }
}

}  // namespace

BENCHMARK(BM_MoonYearCold)->Arg(2025)->Arg(9999)->Arg(1500)->Arg(65535)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoonYearWarm)->Arg(2025)->Arg(9999)->Arg(1500)->Arg(65535)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoonSingleCold)->Arg(2025)->Arg(9999)->Arg(65535)->Unit(benchmark::kMicrosecond);
