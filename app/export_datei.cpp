/*
 * Writes an export through one file descriptor. Oeffne follows links and then does one of two
 * things: it opens a device or pipe in place, or it creates a new temporary file beside the
 * target. Schreibe gathers small pieces in puffer_ and hands larger runs to SchreibeDirekt.
 * Schliesse sends the rest, syncs, closes and renames the temporary file over the target. fehler_
 * keeps the first failed write and stops all later writes. Verwirf closes the descriptor and
 * deletes the temporary file; it runs from the destructor, at the start of Oeffne and after a
 * failed Schliesse.
 */
#include "app/export_datei.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

constexpr int MAX_LINK_DEPTH = 40;  // as the system's own limit on links in a path
// 64 KiB: a piece that would bring the buffer to this size or beyond is not buffered but written
// at once.
constexpr size_t PUFFER_GROESSE = size_t{1} << 16;

#ifdef _WIN32
// _O_EXCL makes the open fail with EEXIST when the random name is already taken, so an existing
// file is never taken over.
constexpr int OEFFNEN_NEU = _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY;
constexpr int OEFFNEN_DIREKT = _O_WRONLY | _O_BINARY;
int Oeffnen(const fs::path& Name, int Art) { return _wopen(Name.c_str(), Art, _S_IREAD | _S_IWRITE); }
long long Schreiben(int Fd, const char* Daten, size_t Laenge) {
  // _write takes an unsigned count, so one call writes at most 2^30 bytes; the loop in
  // SchreibeDirekt writes the rest.
  return _write(Fd, Daten, static_cast<unsigned>(std::min<size_t>(Laenge, 1u << 30)));
}
int Sichern(int Fd) { return _commit(Fd); }
int Schliessen(int Fd) { return _close(Fd); }
#else
// O_EXCL makes the open fail with EEXIST when the random name is taken, which Oeffne's loop
// answers with a new name.
constexpr int OEFFNEN_NEU = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
// O_NOCTTY keeps a terminal given as target from becoming the process's controlling terminal.
constexpr int OEFFNEN_DIREKT = O_WRONLY | O_CLOEXEC | O_NOCTTY;
// The umask reduces 0666; a file that replaces another gets the old mode back through fchmod in
// Oeffne.
int Oeffnen(const fs::path& Name, int Art) { return ::open(Name.c_str(), Art, 0666); }
long long Schreiben(int Fd, const char* Daten, size_t Laenge) { return ::write(Fd, Daten, Laenge); }
int Sichern(int Fd) { return ::fsync(Fd); }
int Schliessen(int Fd) { return ::close(Fd); }
#endif

std::string Text(int Fehler) { return std::strerror(Fehler); }

// A name beside Ziel that nobody uses yet.
fs::path TemporaryName(const fs::path& Ziel) {
  // Seeded once and kept across calls, so each retry in Oeffne's loop draws a new name.
  static std::minstd_rand Zufall(std::random_device{}());
  static constexpr char ZEICHEN[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  fs::path Name = Ziel;
  std::string Endung = ".tmp-";
  // Eight characters from the 36: for report.csv this gives a name such as
  // report.csv.tmp-k3x9a0qz, in the same folder, so the later rename stays on one file system.
  for (int i = 0; i < 8; ++i) Endung += ZEICHEN[Zufall() % (sizeof ZEICHEN - 1)];
  Name += Endung;
  return Name;
}

}  // namespace

ExportDateiTyp::~ExportDateiTyp() { Verwirf(); }

void ExportDateiTyp::Verwirf() {
  puffer_.clear();
  // fd_ goes back to -1, so a second Verwirf, as from the destructor after a failed Schliesse,
  // does not close it twice.
  if (fd_ >= 0) Schliessen(fd_);
  fd_ = -1;
  // temp_ is empty for a direct target and after a successful Schliesse, so this never removes the
  // target itself.
  if (!temp_.empty()) {
    std::error_code Ec;
    fs::remove(temp_, Ec);
  }
  temp_.clear();
}

bool ExportDateiTyp::Oeffne(const fs::path& Name, std::string* Why) {
  // Drops whatever an earlier Oeffne left open, so one object can be opened again.
  Verwirf();
  fehler_.clear();
  if (Name.empty()) {
    *Why = "no file name given";
    return false;
  }
  // The link's file is replaced, not the link.
  ziel_ = Name;
  std::error_code Ec;
  // symlink_status looks at the link itself. Each turn replaces ziel_ by what the link names, and
  // a relative name is taken from the link's folder: a/out.pdf pointing to ../b/x.pdf gives
  // a/../b/x.pdf.
  for (int Tiefe = 0; fs::is_symlink(fs::symlink_status(ziel_, Ec)); ++Tiefe) {
    if (Tiefe == MAX_LINK_DEPTH) {
      *Why = "too many levels of symbolic links";
      return false;
    }
    const fs::path Ziel = fs::read_symlink(ziel_, Ec);
    // If the link cannot be read, the loop stops at it and the status check below decides.
    if (Ec) break;
    ziel_ = Ziel.is_absolute() ? Ziel : ziel_.parent_path() / Ziel;
  }
  const fs::file_status Status = fs::status(ziel_, Ec);
  if (fs::is_directory(Status)) {
    *Why = "it is a folder";
    return false;
  }
  // The target exists but is not a regular file, such as a device, pipe or socket; rename could
  // not replace it, so it is written in place.
  direkt_ = fs::exists(Status) && !fs::is_regular_file(Status);
  if (direkt_) {
    fd_ = Oeffnen(ziel_, OEFFNEN_DIREKT);
    if (fd_ < 0) {
      *Why = Text(errno);
      return false;
    }
    return true;
  }
  const bool Ersetzt = fs::is_regular_file(Status);
#ifndef _WIN32
  struct stat Alt{};
  // Checks up front that the old file is writable, because rename would replace it whenever only
  // the folder is writable.
  if (Ersetzt && (::stat(ziel_.c_str(), &Alt) != 0 || ::access(ziel_.c_str(), W_OK) != 0)) {
    *Why = Text(errno);
    return false;
  }
#endif
  // Up to 100 names are tried. Only EEXIST moves on to another name; any other error stops at
  // once. fd_ is -1 here because of the Verwirf at the top.
  for (int Versuch = 0; Versuch < 100 && fd_ < 0; ++Versuch) {
    temp_ = TemporaryName(ziel_);
    fd_ = Oeffnen(temp_, OEFFNEN_NEU);
    if (fd_ < 0 && errno != EEXIST) break;
  }
  if (fd_ < 0) {
    *Why = Text(errno);
    // This object did not create the file under this name, so clearing temp_ keeps Verwirf from
    // removing a file someone else made.
    temp_.clear();
    return false;
  }
#ifndef _WIN32
  // The new file keeps the permissions of the one it replaces.
  if (Ersetzt) ::fchmod(fd_, Alt.st_mode & 07777);
#endif
  return true;
}

bool ExportDateiTyp::Schreibe(std::string_view Bytes) {
  // Small pieces wait in the buffer and go out together.
  if (puffer_.size() + Bytes.size() < PUFFER_GROESSE) {
    puffer_.append(Bytes);
    // A failure from an earlier direct write is still reported, although these bytes only went
    // into the buffer.
    return fehler_.empty();
  }
  if (!puffer_.empty()) {
    std::string Voll;
    // The buffer goes out first to keep the bytes in order. The swap leaves puffer_ empty even
    // when the write fails.
    Voll.swap(puffer_);
    SchreibeDirekt(Voll);
  }
  // With 60 KiB buffered and 10 KiB new, 60 KiB are written and then the 10 KiB, each unbuffered.
  return SchreibeDirekt(Bytes);
}

bool ExportDateiTyp::SchreibeDirekt(std::string_view Bytes) {
  if (fd_ < 0 && fehler_.empty()) fehler_ = "the file is not open";
  while (fehler_.empty() && !Bytes.empty()) {
    const long long n = Schreiben(fd_, Bytes.data(), Bytes.size());
    // A signal came before any byte was written, so the same bytes are tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A full disk first shows as a short write and then as an error.
      fehler_ = n == 0 ? "not everything could be written (is the disk full?)" : Text(errno);
      break;
    }
    // A short write: the n bytes written are dropped from the front and the loop writes the rest.
    Bytes.remove_prefix(static_cast<size_t>(n));
  }
  return fehler_.empty();
}

bool ExportDateiTyp::Schliesse(std::string* Why) {
  if (!puffer_.empty()) {
    std::string Rest;
    Rest.swap(puffer_);
    SchreibeDirekt(Rest);
  }
  if (fd_ < 0) {
    *Why = fehler_.empty() ? "the file is not open" : fehler_;
    return false;
  }
  // The sync is only for a temporary file, so its bytes are on the disk before the rename makes
  // them the target.
  if (fehler_.empty() && !direkt_ && Sichern(fd_) != 0) fehler_ = Text(errno);
  const int Fd = fd_;
  // fd_ is reset before closing, so the Verwirf below cannot close the descriptor a second time.
  fd_ = -1;
  if (Schliessen(Fd) != 0 && fehler_.empty()) fehler_ = Text(errno);
  if (fehler_.empty() && !direkt_) {
    std::error_code Ec;
    fs::rename(temp_, ziel_, Ec);
    if (Ec) fehler_ = Ec.message();
  }
  if (!fehler_.empty()) {
    *Why = fehler_;
    // Verwirf removes the temporary file; the target has not been touched.
    Verwirf();
    return false;
  }
  // Clearing temp_ keeps the destructor's Verwirf from removing the file that now bears the
  // target's name.
  temp_.clear();
  return true;
}
