// Holiday and season work of the year sheet, and the season-begin cache.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/l_calend.h"
#include "core/l_calend_holiday.h"
#include "core/l_calend_season.h"
#include "core/regions.h"

namespace {

// What the year sheet asks for every day of a year: the legal holiday of the region (shading),
// any named day (the name) and the season at the end of the day (the tint).
int32_t YearSheetHolidayWork(uint16_t Year, int32_t ZeitZone = 1) {
  int32_t Summe = 0;
  const TimeRec EndeDesTages{59, 59, 23};
  for (uint8_t Monat = 1; Monat <= 12; ++Monat) {
    const DateRec Erster{1, Monat, Year};
    const int32_t Laenge = L_CALEND_GetLengthOfMonth(&Erster);
    for (int32_t Tag = 1; Tag <= Laenge; ++Tag) {
      const DateRec Datum{static_cast<uint8_t>(Tag), Monat, Year};
      Summe += L_CALEND_GetFeiertag(&Datum, BY, ZeitZone);
      Summe += L_CALEND_GetFeiertag(&Datum, 0, ZeitZone);
      Summe += L_CALEND_GetSeason(&EndeDesTages, &Datum, ZeitZone);
    }
  }
  return Summe;
}

// The same year again and again: every cache warm after the first pass.
void BM_YearSheetHolidays_SameYear(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(YearSheetHolidayWork(2025));
  }
}
BENCHMARK(BM_YearSheetHolidays_SameYear)->Unit(benchmark::kMicrosecond);

// A new year each pass, as when the sheet's year is changed: caches start cold.
void BM_YearSheetHolidays_NewYear(benchmark::State& state) {
  uint16_t Year = 1900;
  for (auto _ : state) {
    benchmark::DoNotOptimize(YearSheetHolidayWork(Year));
    Year = Year >= 2200 ? 1900 : static_cast<uint16_t>(Year + 1);
  }
}
BENCHMARK(BM_YearSheetHolidays_NewYear)->Unit(benchmark::kMicrosecond);

// The same year in another zone each pass, as when the sheet's zone is changed: the season
// begins are computed anew, the rest of the year's values stay.
void BM_YearSheetHolidays_NewZone(benchmark::State& state) {
  int32_t Zone = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(YearSheetHolidayWork(2025, Zone));
    Zone = Zone == 1 ? 12 : 1;
  }
}
BENCHMARK(BM_YearSheetHolidays_NewZone)->Unit(benchmark::kMicrosecond);

void BM_CalcSeasonBegin_Cold(benchmark::State& state) {
  int32_t Year = 0;
  TimeRec Zeit;
  DateRec Datum;
  for (auto _ : state) {
    benchmark::DoNotOptimize(L_CALEND_CalcSeasonBegin(Year, Year % 4, 1, &Zeit, &Datum));
    benchmark::DoNotOptimize(Datum);
    Year = Year >= 65535 ? 0 : Year + 1;
  }
}
BENCHMARK(BM_CalcSeasonBegin_Cold);

void BM_CalcSeasonBegin_Cached(benchmark::State& state) {
  TimeRec Zeit;
  DateRec Datum;
  L_CALEND_CalcSeasonBegin(2025, WINTER, 1, &Zeit, &Datum);
  for (auto _ : state) {
    benchmark::DoNotOptimize(L_CALEND_CalcSeasonBegin(2025, WINTER, 1, &Zeit, &Datum));
    benchmark::DoNotOptimize(Datum);
  }
}
BENCHMARK(BM_CalcSeasonBegin_Cached);

}  // namespace
