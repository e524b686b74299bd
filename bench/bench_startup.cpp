// Start-up as a whole process: the program from its launch until the year sheet is drawn and on
// the screen (bench/start_probe.cpp, the program jahrweiser ending itself there), run anew for
// every iteration with its settings in a temporary folder. On the display named by DISPLAY when
// there is one (e.g. Xvfb with a window manager), else offscreen; the counter "display" says
// which. Measure in a Release build on an idle machine; the time is the wall time of the process.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the probe once; false when it could not be started or did not end well.
bool RunProbe(const std::string& Home) {
  std::vector<std::string> Env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string Entry = *e;
    if (Entry.rfind("HOME=", 0) == 0 || Entry.rfind("XDG_CONFIG_HOME=", 0) == 0) continue;
    Env.push_back(Entry);
  }
  Env.push_back("HOME=" + Home);
  Env.push_back("XDG_CONFIG_HOME=" + Home + "/config");
  if (std::getenv("DISPLAY") == nullptr && std::getenv("QT_QPA_PLATFORM") == nullptr) {
    Env.push_back("QT_QPA_PLATFORM=offscreen");
  }
  std::vector<char*> EnvP;
  for (std::string& Entry : Env) EnvP.push_back(Entry.data());
  EnvP.push_back(nullptr);
  char Program[] = JW_START_PROBE;
  char* Argv[] = {Program, nullptr};
  pid_t Pid = 0;
  if (posix_spawn(&Pid, Program, nullptr, nullptr, Argv, EnvP.data()) != 0) return false;
  int Status = 0;
  if (waitpid(Pid, &Status, 0) != Pid) return false;
  return WIFEXITED(Status) && WEXITSTATUS(Status) == 0;
}

void BM_StartToDrawnSheet(benchmark::State& state) {
  char Template[] = "/tmp/jw_bench_start_XXXXXX";
  if (mkdtemp(Template) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string Home = Template;
  std::filesystem::create_directories(Home + "/config");
  for (auto _ : state) {
    if (!RunProbe(Home)) {
      state.SkipWithError("the program did not start and end as it should");
      break;
    }
  }
  state.counters["display"] = std::getenv("DISPLAY") != nullptr ? 1 : 0;
  std::error_code Fehler;
  std::filesystem::remove_all(Home, Fehler);
}
BENCHMARK(BM_StartToDrawnSheet)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace
