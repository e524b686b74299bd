// store_saver: saves settings the way the main window does at exit (the three view values and
// the calendar settings in one batch), for the tests that kill a save or fill the disk under it.
//
//   store_saver save DIR A|B     one exit save of record A or B below DIR; exit 0 when saved
//   store_saver loop DIR         saves B, A, B, ... (starting with the record not on disk) until
//                                killed, at most for a minute; writes "b" to standard output
//                                before each save and "e" after it
//   store_saver check DIR        exit 0 if the file holds record A or record B, complete
//   store_saver fullfs DIR       in a private mount namespace, on a tiny file system mounted at
//                                DIR: saves A, fills the disk, and checks that saving B fails
//                                and leaves A byte for byte; exit 77 where that namespace cannot
//                                be made
//   store_saver fsize DIR        the same with a file size limit instead of a full disk
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/l_str.h"
#include "platform/safe_file.h"
#include "settings/einstell.h"
#include "settings/ini_format.h"
#include "settings/ini_store.h"
#include "settings/l_regist.h"

namespace fs = std::filesystem;

namespace {

constexpr int SKIP = 77;

struct SatzTyp {
  int32_t Zoom;
  int32_t Vert;
  int32_t Horz;
  EinstellTyp E;
};

// Two records that differ in every value.
const SatzTyp SATZ_A = {950, 10, 20, {BY, 1, 1107000, 4945000, 3, 1, true, false, true, true, false, true, 2030, false, false}};
const SatzTyp SATZ_B = {1368, 120, 80, {BE, 4, 1110287, 4967234, 4, 2, false, true, false, false, true, false, 2031, false, true}};

fs::path File(const fs::path& Dir) { return Dir / "Fendrach" / "Jahrweiser.conf"; }

// The main window's exit save.
bool Save(const SatzTyp& Satz, std::u16string* Why) {
  L_REGIST_BeginBatch();
  L_REGIST_SetIntegerValue(u"VertScrollBar", HKEY_CURRENT_USER, Satz.Vert);
  L_REGIST_SetIntegerValue(u"HorzScrollBar", HKEY_CURRENT_USER, Satz.Horz);
  L_REGIST_SetIntegerValue(u"Zoom", HKEY_CURRENT_USER, Satz.Zoom);
  EinstellTyp Kopie = Satz.E;
  Einstell::StoreMask(&Kopie);
  return L_REGIST_CommitBatch(Why);
}

// Which record the file holds completely: 'A', 'B', or '?' for anything else.
char Holds(const fs::path& Dir) {
  std::string Bytes;
  std::string Why;
  if (ReadRegularFile(File(Dir), IniStore::MAX_FILE_BYTES, true, &Bytes, &Why) != ReadOutcome::Read) return '?';
  const IniDateiTyp Datei = IniParse(Bytes);
  if (Datei.FehlerZeilen != 0 || Datei.Werte.size() != 17) return '?';
  for (const auto& [Name, Satz] : {std::pair{'A', SATZ_A}, std::pair{'B', SATZ_B}}) {
    const std::pair<const char16_t*, int32_t> Soll[] = {
        {u"1.0/Zoom", Satz.Zoom},
        {u"1.0/VertScrollBar", Satz.Vert},
        {u"1.0/HorzScrollBar", Satz.Horz},
        {u"1.0/Region", Satz.E.RegionNr},
        {u"1.0/Ort", Satz.E.OrtNr},
        {u"1.0/Laenge", Satz.E.LaengenGrad},
        {u"1.0/Breite", Satz.E.BreitenGrad},
        {u"1.0/Rechenmode", Satz.E.Berechnungsmode},
        {u"1.0/Zeitzone", Satz.E.ZeitZone},
        {u"1.0/MarkFeiertage", Satz.E.MarkFeiertage},
        {u"1.0/MarkSamstage", Satz.E.MarkSamstage},
        {u"1.0/MarkSonntage", Satz.E.MarkSonntage},
        {u"1.0/SonnenAufUnterGang", Satz.E.SonnenAufUnterGang},
        {u"1.0/DuesenStartEnde", Satz.E.DuesenStartEnde},
        {u"1.0/Tagesbezeichungen", Satz.E.Tagesbezeichungen},
        {u"1.0/Jahr", Satz.E.Jahr},
        {u"1.0/GenaueAstronomie", Satz.E.GenaueAstronomie},
    };
    bool Gleich = true;
    for (const auto& [Key, Wert] : Soll) {
      const auto Eintrag = Datei.Werte.find(Key);
      Gleich = Gleich && Eintrag != Datei.Werte.end() && IniDecode(Eintrag->second).Art == IniArt::Zahl &&
               IniDecode(Eintrag->second).Zahl == Wert;
    }
    if (Gleich) return Name;
  }
  return '?';
}

bool WriteText(const char* Pfad, const std::string& Text) {
  const int Fd = open(Pfad, O_WRONLY);
  if (Fd < 0) return false;
  const bool Ok = write(Fd, Text.data(), Text.size()) == static_cast<ssize_t>(Text.size());
  return close(Fd) == 0 && Ok;
}

// A private mount namespace (as root of a user namespace) with a 64 KB file system at Dir.
bool MountTinyDisk(const fs::path& Dir) {
  const uid_t Uid = getuid();
  const gid_t Gid = getgid();
  if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
  WriteText("/proc/self/setgroups", "deny");
  if (!WriteText("/proc/self/uid_map", "0 " + std::to_string(Uid) + " 1") ||
      !WriteText("/proc/self/gid_map", "0 " + std::to_string(Gid) + " 1")) {
    return false;
  }
  if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
  return mount("tmpfs", Dir.c_str(), "tmpfs", 0, "size=64k,mode=0700") == 0;
}

// Fills the file system of Dir until no byte fits any more.
void FillDisk(const fs::path& Dir) {
  const int Fd = open((Dir / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const std::string Block(4096, 'x');
  while (write(Fd, Block.data(), Block.size()) > 0) {
  }
  while (write(Fd, Block.data(), 1) > 0) {
  }
  close(Fd);
}

// Saves A, then makes the disk fail, and checks that saving B fails, is reported and leaves
// the file as it was; after the disk has room again B is saved.
int SaveOnFailingDisk(const fs::path& Dir, bool Voll) {
  std::u16string Why;
  if (!Save(SATZ_A, &Why)) {
    std::fprintf(stderr, "first save failed: %s\n", Utf16ToUtf8(Why).c_str());
    return 1;
  }
  std::string Vorher;
  std::string Grund;
  ReadRegularFile(File(Dir), IniStore::MAX_FILE_BYTES, true, &Vorher, &Grund);
  if (Voll) {
    FillDisk(Dir);
  } else {
    signal(SIGXFSZ, SIG_IGN);
    rlimit Grenze{};
    getrlimit(RLIMIT_FSIZE, &Grenze);
    Grenze.rlim_cur = Vorher.size() / 2;  // the new record needs as much as the old one
    setrlimit(RLIMIT_FSIZE, &Grenze);
  }
  const bool Gespeichert = Save(SATZ_B, &Why);
  std::string Nachher;
  ReadRegularFile(File(Dir), IniStore::MAX_FILE_BYTES, true, &Nachher, &Grund);
  if (Gespeichert || Why.empty() || Nachher != Vorher || Holds(Dir) != 'A') {
    std::fprintf(stderr, "saving on a failing disk: saved %d, reason '%s', file %s\n", Gespeichert,
                 Utf16ToUtf8(Why).c_str(), Nachher == Vorher ? "unchanged" : "changed");
    return 1;
  }
  std::fprintf(stderr, "saving on a failing disk was refused: %s\n", Utf16ToUtf8(Why).c_str());
  for (const auto& Eintrag : fs::directory_iterator(File(Dir).parent_path())) {
    if (Eintrag.path() != File(Dir)) {
      std::fprintf(stderr, "left behind: %s\n", Eintrag.path().c_str());
      return 1;
    }
  }
  if (Voll) {
    fs::remove(Dir / "filler");
  } else {
    rlimit Grenze{};
    getrlimit(RLIMIT_FSIZE, &Grenze);
    Grenze.rlim_cur = Grenze.rlim_max;
    setrlimit(RLIMIT_FSIZE, &Grenze);
  }
  // The values of the failed save are still there and reach the disk with the next one.
  L_REGIST_BeginBatch();
  if (!L_REGIST_CommitBatch(&Why) || Holds(Dir) != 'B') {
    std::fprintf(stderr, "saving again failed: %s\n", Utf16ToUtf8(Why).c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: store_saver save|loop|check|fullfs|fsize DIR [A|B]\n");
    return 2;
  }
  const std::string Was = argv[1];
  const fs::path Dir = argv[2];
  if (Was == "check") return Holds(Dir) == '?' ? 1 : 0;
  if (Was == "fullfs" && !MountTinyDisk(Dir)) return SKIP;

  IniStore Store(Dir);
  L_REGIST_SetBackend(&Store);
  Einstell::Init();
  std::u16string Why;
  if (Was == "save") return Save(argc > 3 && argv[3][0] == 'B' ? SATZ_B : SATZ_A, &Why) ? 0 : 1;
  if (Was == "fullfs" || Was == "fsize") return SaveOnFailingDisk(Dir, Was == "fullfs");
  if (Was == "loop") {
    bool B = Holds(Dir) != 'B';
    const auto Ende = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < Ende) {
      if (write(STDOUT_FILENO, "b", 1) != 1) return 1;
      if (!Save(B ? SATZ_B : SATZ_A, &Why)) return 1;
      if (write(STDOUT_FILENO, "e", 1) != 1) return 1;
      B = !B;
    }
    return 0;
  }
  return 2;
}
