// The moon data tool on a table of 600 lunations (2400 phases, 2010-2058): reading the file,
// reading it and writing the table text, and the check of the built-in table from 2007 to 2099
// (1172 searches, each against every phase); and the numerical March equinox.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "astro/l_astromoon.h"
#include "platform/text_file.h"
#include "tests/tools/tool_test_util.h"
#include "tools/equinox_tool.h"
#include "tools/moon_tool.h"

namespace {

namespace fs = std::filesystem;

const fs::path& MondDatei() {
  static const fs::path Datei = [] {
    const fs::path Pfad = fs::temp_directory_path() / "jw_bench_Neumond_UTC.txt";
    // From 15.01.2010 07:11 UT in mean lunations.
    SaveLines(Pfad, MondTabelle(2455211.5L + 431.0L / 1440, 600, 29.530589L));
    return Pfad;
  }();
  return Datei;
}

void BM_ReadMoonDataFile(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<std::u16string> Zeilen;
    LoadLines(MondDatei(), Zeilen);
    ZufallsGenerator Zufall(1);
    benchmark::DoNotOptimize(MoonTool::ReadMoonDataLines(Zeilen, std::ref(Zufall)));
  }
  MoonTool::Clear();
}
BENCHMARK(BM_ReadMoonDataFile)->Unit(benchmark::kMillisecond);

void BM_ReadNewMoonFile(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<std::u16string> Zeilen;
    LoadLines(MondDatei(), Zeilen);
    benchmark::DoNotOptimize(MoonTool::ReadNewMoonLines(Zeilen));
  }
  MoonTool::Clear();
}
BENCHMARK(BM_ReadNewMoonFile)->Unit(benchmark::kMillisecond);

// The whole operation, the table text saved through a temporary file (flushed to the disk).
void BM_ReadMoonDataFileAndSave(benchmark::State& state) {
  const fs::path Ausgabe = fs::temp_directory_path() / "jw_bench_LunationList.txt";
  for (auto _ : state) {
    std::string Fehler;
    if (!MoonTool::ReadMoonDataFile(MondDatei(), Ausgabe, &Fehler)) state.SkipWithError(Fehler.c_str());
  }
  MoonTool::Clear();
  fs::remove(Ausgabe);
}
BENCHMARK(BM_ReadMoonDataFileAndSave)->Unit(benchmark::kMillisecond);

void BM_CheckMoon(benchmark::State& state) {
  std::vector<std::u16string> Zeilen;
  LoadLines(MondDatei(), Zeilen);
  MoonTool::ReadMoonDataLines(Zeilen, [] { return 0.5; });
  const bool Kalt = state.range(0) != 0;
  for (auto _ : state) {
    if (Kalt) {
      state.PauseTiming();
      L_ASTROMOON_ResetCache();
      state.ResumeTiming();
    }
    benchmark::DoNotOptimize(MoonTool::CheckMoonLines());
  }
  MoonTool::Clear();
}
BENCHMARK(BM_CheckMoon)->Arg(1)->Arg(0)->ArgName("cold")->Unit(benchmark::kMillisecond);

// The numerical March equinox of the equinox chart, a year of 1900-2100 at a time.
void BM_CalcSeasonBegin2(benchmark::State& state) {
  int32_t Year = 1900;
  TimeRec Zeit;
  DateRec Datum;
  for (auto _ : state) {
    benchmark::DoNotOptimize(L_CALEND_CalcSeasonBegin2(Year, 1, 0, &Zeit, &Datum));
    benchmark::DoNotOptimize(Datum);
    Year = Year >= 2100 ? 1900 : Year + 1;
  }
}
BENCHMARK(BM_CalcSeasonBegin2);

}  // namespace
