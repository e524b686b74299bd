// The exit save under the faults of real machines, through the helper program store_saver (the
// main window's save without a window): killed at random moments, and on a full disk.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "tests/settings/store_test_util.h"

namespace fs = std::filesystem;

namespace {

using namespace store_test;

// Starts the helper; with Ausgabe, its standard output goes into that pipe.
pid_t StartSaver(const std::vector<std::string>& Args, int* Ausgabe = nullptr) {
  int Rohr[2] = {-1, -1};
  if (Ausgabe != nullptr && pipe(Rohr) != 0) return -1;
  const pid_t Kind = fork();
  if (Kind == 0) {
    if (Ausgabe != nullptr) {
      dup2(Rohr[1], STDOUT_FILENO);
      close(Rohr[0]);
      close(Rohr[1]);
    }
    std::vector<char*> Argv;
    std::string Programm = JW_STORE_SAVER;
    Argv.push_back(Programm.data());
    std::vector<std::string> Kopie = Args;
    for (std::string& Arg : Kopie) Argv.push_back(Arg.data());
    Argv.push_back(nullptr);
    execv(JW_STORE_SAVER, Argv.data());
    _exit(127);
  }
  if (Ausgabe != nullptr) {
    close(Rohr[1]);
    *Ausgabe = Rohr[0];
  }
  return Kind;
}

// Everything left in the pipe of a finished program.
std::string ReadAll(int Fd) {
  std::string Text;
  char Puffer[4096];
  ssize_t n;
  while ((n = read(Fd, Puffer, sizeof Puffer)) > 0) Text.append(Puffer, static_cast<size_t>(n));
  close(Fd);
  return Text;
}

int Saver(const std::vector<std::string>& Args) {
  const pid_t Kind = StartSaver(Args);
  int Status = 0;
  waitpid(Kind, &Status, 0);
  return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
}

// Waits until the helper has begun its first save (it writes "b"); false after 60 seconds.
bool WaitForFirstSave(int Ausgabe, std::string& Verlauf) {
  pollfd Warten{Ausgabe, POLLIN, 0};
  char Zeichen = 0;
  while (Zeichen != 'b') {
    if (poll(&Warten, 1, 60000) <= 0 || read(Ausgabe, &Zeichen, 1) != 1) return false;
    Verlauf += Zeichen;
  }
  return true;
}

void Sleep(long Mikrosekunden) {
  const timespec Pause{Mikrosekunden / 1000000, (Mikrosekunden % 1000000) * 1000};
  nanosleep(&Pause, nullptr);
}

TEST(StoreFaults, AKillDuringTheExitSaveLeavesTheOldRecordOrTheNewOne) {
  TempDir Tmp;
  ASSERT_FALSE(Tmp.Pfad.empty());
  const std::string Dir = Tmp.Pfad.string();
  ASSERT_EQ(Saver({"save", Dir, "A"}), 0);
  const fs::path Folder = Tmp.Pfad / "Fendrach";

  // How long a save takes here (sanitizers and a busy machine make it slower): the kills come
  // at random moments within a few saves after the first one began.
  int Ausgabe = -1;
  pid_t Kind = StartSaver({"loop", Dir}, &Ausgabe);
  ASSERT_GT(Kind, 0);
  std::string Anfang;
  ASSERT_TRUE(WaitForFirstSave(Ausgabe, Anfang));
  constexpr long MESSZEIT_US = 500000;
  Sleep(MESSZEIT_US);
  kill(Kind, SIGKILL);
  waitpid(Kind, nullptr, 0);
  const std::string Messung = ReadAll(Ausgabe);
  const long Speichern = MESSZEIT_US / std::max<long>(1, static_cast<long>(std::count(Messung.begin(), Messung.end(), 'e')));

  constexpr int KILLS = 150;
  std::random_device Quelle;
  const unsigned Saat = Quelle();
  std::mt19937 Zufall(Saat);
  std::uniform_int_distribution<long> Mikrosekunden(0, 4 * Speichern);
  int Ganz = 0;
  int ImSpeichern = 0;  // kills that came while a save was going on
  int Kaputt = 0;
  int Uebrig = 0;  // temporary files a kill left behind
  int Wechsel = 0;  // kills after which the other record was found than before
  char Vorher = ReadFile(Folder / "Jahrweiser.conf").find("Jahr=2031") != std::string::npos ? 'B' : 'A';
  for (int i = 0; i < KILLS; ++i) {
    Kind = StartSaver({"loop", Dir}, &Ausgabe);
    ASSERT_GT(Kind, 0);
    std::string Verlauf;
    ASSERT_TRUE(WaitForFirstSave(Ausgabe, Verlauf));
    const long Warten = Mikrosekunden(Zufall);
    Sleep(Warten);
    kill(Kind, SIGKILL);
    waitpid(Kind, nullptr, 0);
    Verlauf += ReadAll(Ausgabe);
    if (Verlauf.back() == 'b') ++ImSpeichern;
    const int Pruefung = Saver({"check", Dir});
    if (Pruefung == 0) {
      ++Ganz;
    } else {
      ++Kaputt;
      ADD_FAILURE() << "kill " << i << " after " << Warten << " us left a broken file:\n"
                    << ReadFile(Folder / "Jahrweiser.conf");
    }
    std::error_code Ec;
    for (const auto& Eintrag : fs::directory_iterator(Folder, Ec)) {
      if (Eintrag.path().filename() != "Jahrweiser.conf") {
        ++Uebrig;
        fs::remove(Eintrag.path(), Ec);
      }
    }
    const char Jetzt = ReadFile(Folder / "Jahrweiser.conf").find("Jahr=2031") != std::string::npos ? 'B' : 'A';
    if (Jetzt != Vorher) ++Wechsel;
    Vorher = Jetzt;
  }
  std::printf("a save takes about %ld us; ", Speichern);
  std::printf("%d kills (seed %u), %d of them during a save: %d complete records, %d broken, %d changes of record, "
              "%d temporary files left\n",
              KILLS, Saat, ImSpeichern, Ganz, Kaputt, Wechsel, Uebrig);
  RecordProperty("during_save", ImSpeichern);
  RecordProperty("complete", Ganz);
  RecordProperty("changes", Wechsel);
  RecordProperty("leftovers", Uebrig);
  EXPECT_EQ(Kaputt, 0);
  EXPECT_GT(ImSpeichern, KILLS / 4) << "too few kills came during a save to tell anything";
  EXPECT_GT(Wechsel, 0) << "the kills never came after a save";
}

TEST(StoreFaults, AFullDiskLeavesTheOldFileAndIsReported) {
  TempDir Tmp;
  ASSERT_FALSE(Tmp.Pfad.empty());
  // A file size limit is there on every machine.
  EXPECT_EQ(Saver({"fsize", (Tmp.Pfad / "limit").string()}), 0);
  // A real full file system needs a private mount namespace, which not every machine allows.
  fs::create_directories(Tmp.Pfad / "tiny");
  const int Voll = Saver({"fullfs", (Tmp.Pfad / "tiny").string()});
  if (Voll == 77) GTEST_SKIP() << "no private mount namespace here; the file size limit stood in for a full disk";
  EXPECT_EQ(Voll, 0);
}

}  // namespace
