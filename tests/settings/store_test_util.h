// Helpers shared by the settings tests: temporary directories, whole-file access, counting
// the saves of a file, and running a step in a child process (with a time limit, or as a user
// without privileges).
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#ifndef _WIN32
#include <signal.h>
#include <stdlib.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#endif

#include "core/l_str.h"
#include "settings/l_regist.h"

namespace store_test {

namespace fs = std::filesystem;

inline const std::u16string PROGRAM_KEY = u"Software\\Fendrach\\Jahrweiser\\1.0";

// A fresh temporary directory without dots in its path (the fallback path loses its dots).
class TempDir {
 public:
  explicit TempDir(const std::string& Praefix = "jwstore") {
#ifdef _WIN32
    // %TEMP% below the user's profile; a new folder of a random name.
    std::random_device Zufall;
    for (int Versuch = 0; Versuch < 100 && Pfad.empty(); ++Versuch) {
      const fs::path Name = fs::temp_directory_path() / (Praefix + std::to_string(Zufall()));
      std::error_code Ec;
      if (fs::create_directory(Name, Ec)) Pfad = Name;
    }
#else
    std::string Basis = fs::temp_directory_path().string();
    if (Basis.find('.') != std::string::npos) Basis = "/tmp";
    std::string Muster = Basis + "/" + Praefix + "XXXXXX";
    char* Name = mkdtemp(Muster.data());
    if (Name != nullptr) Pfad = Name;
#endif
  }
  ~TempDir() {
    std::error_code Ec;
    fs::remove_all(Pfad, Ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  fs::path Pfad;
};

// The store as the program has it after start-up: Backend as native medium, the identifiers
// Jahrweiser, Fendrach, 1.0, and the text files below Fallback. EndStore returns it to its
// state at program start.
inline void StartStore(RegistryBackend* Backend, const fs::path& Fallback) {
  L_REGIST_Done();
  L_REGIST_SetBackend(Backend);
  const L_REGIST_ProgramIdentifierType Ids{u"Jahrweiser", u"Fendrach", u"1.0"};
  L_REGIST_SetProgramIdentifiers(&Ids);
  L_REGIST_SetRegistryPath(Utf8ToUtf16(reinterpret_cast<const char*>(Fallback.u8string().c_str())));
}

inline void EndStore() {
  L_REGIST_Done();
  L_REGIST_SetBackend(nullptr);
}

inline void WriteFile(const fs::path& Datei, const std::string& Inhalt) {
  fs::create_directories(Datei.parent_path());
  std::ofstream(Datei, std::ios::binary) << Inhalt;
}

inline std::string ReadFile(const fs::path& Datei) {
  std::ifstream In(Datei, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}

#ifndef _WIN32
// Counts how often a file of the folder is replaced (a new file renamed onto its name), which
// is what every save does.
class SaveCounter {
 public:
  SaveCounter(const fs::path& Folder, std::string Name) : name_(std::move(Name)) {
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // Watching the temporary name's move as well keeps the kernel from merging two saves into one event.
    if (fd_ >= 0) inotify_add_watch(fd_, Folder.c_str(), IN_MOVED_TO | IN_MOVED_FROM);
  }
  ~SaveCounter() {
    if (fd_ >= 0) close(fd_);
  }
  SaveCounter(const SaveCounter&) = delete;
  SaveCounter& operator=(const SaveCounter&) = delete;
  bool Works() const { return fd_ >= 0; }
  // The saves since the last call.
  int Saves() {
    int Anzahl = 0;
    alignas(inotify_event) char Puffer[8192];
    ssize_t n;
    while ((n = read(fd_, Puffer, sizeof Puffer)) > 0) {
      for (char* p = Puffer; p < Puffer + n;) {
        const auto* Ereignis = reinterpret_cast<const inotify_event*>(p);
        if ((Ereignis->mask & IN_MOVED_TO) != 0 && Ereignis->len > 0 && name_ == Ereignis->name) ++Anzahl;
        p += sizeof(inotify_event) + Ereignis->len;
      }
    }
    return Anzahl;
  }

 private:
  std::string name_;
  int fd_ = -1;
};

// Runs Step in a child process: true if it returned true within Seconds. A step that hangs is
// killed, so a test that checks "never blocks" fails instead of hanging.
inline bool RunsWithin(int Seconds, const std::function<bool()>& Step) {
  const pid_t Kind = fork();
  if (Kind == 0) _exit(Step() ? 0 : 1);
  if (Kind < 0) return false;
  for (int Runde = 0; Runde < Seconds * 100; ++Runde) {
    int Status = 0;
    if (waitpid(Kind, &Status, WNOHANG) == Kind) return WIFEXITED(Status) && WEXITSTATUS(Status) == 0;
    const timespec Pause{0, 10 * 1000 * 1000};
    nanosleep(&Pause, nullptr);
  }
  kill(Kind, SIGKILL);
  waitpid(Kind, nullptr, 0);
  return false;
}

// Runs Step in a child process as a user without privileges (when the tests run as root, whom
// no file permission stops: nobody, or the user Wer, such as one without a password entry):
// true if it returned true. Folder is handed to that user first.
inline bool RunsUnprivileged(const fs::path& Folder, const std::function<bool()>& Step, uid_t Wer = 65534) {
  if (getuid() == 0) {
    std::error_code Ec;
    for (const auto& Eintrag : fs::recursive_directory_iterator(Folder, Ec)) {
      if (lchown(Eintrag.path().c_str(), Wer, Wer) != 0) return false;
    }
    if (chown(Folder.c_str(), Wer, Wer) != 0) return false;
  }
  return RunsWithin(60, [&] {
    if (getuid() == 0 && (setgid(Wer) != 0 || setuid(Wer) != 0)) return false;
    return Step();
  });
}

#endif

}  // namespace store_test
