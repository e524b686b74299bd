// Weekday, Julian date both ways and elapsed-time offsets over a spread of dates.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "core/l_calend.h"

namespace {

// Dates from the year 1 to 9999, one every 97 days, so every month and both calendars occur.
std::vector<DateRec> SampleDates() {
  std::vector<DateRec> Dates;
  DateRec d = {1, 1, 1};
  TimeRec t = {0, 0, 12};
  while (d.Year < 9999) {
    Dates.push_back(d);
    AddSecondsWithoutSummerTime(&d, &t, int64_t{97} * 86400);
  }
  return Dates;
}

const std::vector<DateRec>& Dates() {
  static const std::vector<DateRec> Sample = SampleDates();
  return Sample;
}

void BM_DayOfWeek(benchmark::State& State) {
  const auto& Sample = Dates();
  size_t i = 0;
  for (auto _ : State) {
    benchmark::DoNotOptimize(L_CALEND_GetDayOfWeek(&Sample[i]));
    if (++i == Sample.size()) i = 0;
  }
}
BENCHMARK(BM_DayOfWeek);

void BM_DateToJulianDate(benchmark::State& State) {
  const auto& Sample = Dates();
  const TimeRec Time = {56, 34, 12};
  size_t i = 0;
  for (auto _ : State) {
    benchmark::DoNotOptimize(L_CALEND_CnvDateToJulianDate(&Sample[i], &Time));
    if (++i == Sample.size()) i = 0;
  }
}
BENCHMARK(BM_DateToJulianDate);

void BM_JulianDateToDate(benchmark::State& State) {
  std::vector<long double> JulianDates;
  const TimeRec Time = {56, 34, 12};
  for (const DateRec& d : Dates()) JulianDates.push_back(L_CALEND_CnvDateToJulianDate(&d, &Time));
  size_t i = 0;
  DateRec d{};
  TimeRec t{};
  for (auto _ : State) {
    L_CALEND_CnvJulianDateToDate(JulianDates[i], &d, &t);
    benchmark::DoNotOptimize(d);
    benchmark::DoNotOptimize(t);
    if (++i == JulianDates.size()) i = 0;
  }
}
BENCHMARK(BM_JulianDateToDate);

// Offset in seconds as the argument: a minute, a day, a year and the largest 32-bit offset.
void BM_TimeOffset(benchmark::State& State) {
  const auto& Sample = Dates();
  const auto Offset = static_cast<int32_t>(State.range(0));
  size_t i = 0;
  for (auto _ : State) {
    DateRec d = Sample[i];
    TimeRec t = {30, 45, 1};
    L_CALEND_TimeOffset(&d, &t, Offset);
    benchmark::DoNotOptimize(d);
    benchmark::DoNotOptimize(t);
    if (++i == Sample.size()) i = 0;
  }
}
BENCHMARK(BM_TimeOffset)->Arg(60)->Arg(-86400)->Arg(366 * 86400)->Arg(-366 * 86400)->Arg(INT32_MAX);

void BM_AddSecondsWithoutSummerTime(benchmark::State& State) {
  const auto& Sample = Dates();
  size_t i = 0;
  for (auto _ : State) {
    DateRec d = Sample[i];
    TimeRec t = {30, 45, 1};
    AddSecondsWithoutSummerTime(&d, &t, int64_t{2'000'000'000'000} * (i % 2 ? 1 : -1) / 3);
    benchmark::DoNotOptimize(d);
    benchmark::DoNotOptimize(t);
    if (++i == Sample.size()) i = 0;
  }
}
BENCHMARK(BM_AddSecondsWithoutSummerTime);

}  // namespace
