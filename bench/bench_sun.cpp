// Sunrise plus sunset of one day, as the year sheet asks for them once per day line.
#include <benchmark/benchmark.h>

#include <vector>

#include "astro/sun.h"
#include "astro/sun_amt.h"

namespace {

// Lists every day of the year in calendar order, one entry per day of each month as
// L_CALEND_GetLengthOfMonth counts it, so the benchmarks can cycle through a whole year.
std::vector<DateRec> TageDesJahres(uint16_t jahr) {
  std::vector<DateRec> tage;
  for (uint8_t monat = 1; monat <= 12; ++monat) {
    DateRec d{1, monat, jahr};
    const int laenge = L_CALEND_GetLengthOfMonth(&d);
    for (int tag = 1; tag <= laenge; ++tag) {
      tage.push_back(DateRec{static_cast<uint8_t>(tag), monat, jahr});
    }
  }
  return tage;
}

// One day per iteration, moving through the 2024 list, so the mean time covers every day of the
// year rather than a single date.
void BM_SunRaiseSunSetPerDay(benchmark::State& state) {
  const std::vector<DateRec> tage = TageDesJahres(2024);
  size_t i = 0;
  for (auto _ : state) {
    TimeRec auf{};
    TimeRec unter{};
    const DateRec& d = tage[i];
    benchmark::DoNotOptimize(SunRaise3(&auf, &d, 1.0, 11.07, 49.45, -50.0 / 60.0));
    benchmark::DoNotOptimize(SunSet3(&unter, &d, 1.0, 11.07, 49.45, -50.0 / 60.0));
    benchmark::DoNotOptimize(auf);
    benchmark::DoNotOptimize(unter);
    // Wraps to index 0 after the last day, so the year repeats and tage is never read past its
    // end.
    i = (i + 1 == tage.size()) ? 0 : i + 1;
  }
}
BENCHMARK(BM_SunRaiseSunSetPerDay);

// One call with a new date and a new place each time: nothing of the previous call is reused.
void BM_SunRaiseNewDateAndPlace(benchmark::State& state) {
  const std::vector<DateRec> tage = TageDesJahres(2024);
  size_t i = 0;
  for (auto _ : state) {
    TimeRec auf{};
    // Alternates the fifth argument on odd and even i, so two calls in a row never share it.
    const double breite = (i & 1) ? 49.45 : 52.52;
    benchmark::DoNotOptimize(SunRaise3(&auf, &tage[i], 1.0, 11.07, breite, -50.0 / 60.0));
    benchmark::DoNotOptimize(auf);
    i = (i + 1 == tage.size()) ? 0 : i + 1;
  }
}
BENCHMARK(BM_SunRaiseNewDateAndPlace);

void BM_SunRaiseSunSetAmtPerDay(benchmark::State& state) {
  const std::vector<DateRec> tage = TageDesJahres(2024);
  size_t i = 0;
  for (auto _ : state) {
    TimeRec auf{};
    TimeRec unter{};
    // Passes a copy of the day rather than a pointer into the const vector.
    DateRec d = tage[i];
    SunRaiseAmt(&auf, &d);
    SunSetAmt(&unter, &d);
    benchmark::DoNotOptimize(auf);
    benchmark::DoNotOptimize(unter);
    i = (i + 1 == tage.size()) ? 0 : i + 1;
  }
}
BENCHMARK(BM_SunRaiseSunSetAmtPerDay);

}  // namespace
