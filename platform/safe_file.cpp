#include "platform/safe_file.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <cstdio>
#include <fstream>
#include <io.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

constexpr int MAX_KEPT = 100;       // <name>.bad and <name>.bad.1 ... .bad.99
constexpr int MAX_LINK_STEPS = 40;  // as the system's own limit on links in a path
constexpr const char* NO_FILE_NAME = "no file name";
constexpr const char* NOT_REGULAR = "not a regular file";

std::string Text(int Fehler) { return std::strerror(Fehler); }

bool CreateFolder(const fs::path& Ordner, std::string* Why) {
  if (Ordner.empty()) return true;
  std::error_code Ec;
  fs::create_directories(Ordner, Ec);
  if (!Ec) return true;
  *Why = "cannot create the folder " + Ordner.string() + ": " + Ec.message();
  return false;
}

fs::path KeptName(const fs::path& Path, int Nr) {
  fs::path Name = Path;
  Name += Nr == 0 ? std::string(".bad") : ".bad." + std::to_string(Nr);
  return Name;
}

// A name for the temporary file beside Target that nobody uses yet.
fs::path TemporaryName(const fs::path& Target) {
  static std::minstd_rand Zufall(std::random_device{}());
  static constexpr char ZEICHEN[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  fs::path Name = Target;
  Name += ".tmp-";
  std::string Endung;
  for (int i = 0; i < 8; ++i) Endung += ZEICHEN[Zufall() % (sizeof ZEICHEN - 1)];
  Name += Endung;
  return Name;
}

}  // namespace

#ifndef _WIN32

namespace {

FileStampType StampOf(const struct stat& Info) {
  FileStampType Stamp;
  Stamp.Exists = true;
  Stamp.Device = Info.st_dev;
  Stamp.Inode = Info.st_ino;
  Stamp.Size = Info.st_size;
  Stamp.ModifiedNs = int64_t{Info.st_mtim.tv_sec} * 1000000000 + Info.st_mtim.tv_nsec;
  Stamp.ChangedNs = int64_t{Info.st_ctim.tv_sec} * 1000000000 + Info.st_ctim.tv_nsec;
  return Stamp;
}

// Writes all of Bytes, going on after a partial write; false with errno set on a failure.
bool WriteAll(int Fd, std::string_view Bytes) {
  while (!Bytes.empty()) {
    const ssize_t n = ::write(Fd, Bytes.data(), Bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    Bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// The file a chain of links ends at (Path itself when it is no link), as far as it can be
// followed; false when the chain is too long.
bool FollowLinks(const fs::path& Path, fs::path& Ende) {
  Ende = Path;
  for (int Schritt = 0; Schritt < MAX_LINK_STEPS; ++Schritt) {
    std::error_code Ec;
    if (!fs::is_symlink(fs::symlink_status(Ende, Ec))) return true;
    const fs::path Ziel = fs::read_symlink(Ende, Ec);
    if (Ec) return true;
    Ende = Ziel.is_absolute() ? Ziel : Ende.parent_path() / Ziel;
  }
  return false;
}

enum class Schritt { Getan, NichtMoeglich, Fehlgeschlagen };

// Writes Bytes into a new file in Ordner that ends up under a temporary name beside Ziel (Temp),
// complete on the disk. Namenlos: first as a file without a name, which the system may not
// offer (NichtMoeglich). A replaced file's permissions (Modus) are kept.
Schritt WriteTemporary(const fs::path& Ordner, const fs::path& Ziel, const mode_t* Modus, std::string_view Bytes,
                       bool Namenlos, fs::path& Temp, std::string* Why) {
  int Fd = -1;
  Temp.clear();
  if (Namenlos) {
    Fd = ::open(Ordner.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (Fd < 0) return Schritt::NichtMoeglich;
  }
  for (int Versuch = 0; Versuch < 100 && Fd < 0; ++Versuch) {
    Temp = TemporaryName(Ziel);
    Fd = ::open(Temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (Fd < 0 && errno != EEXIST) break;
  }
  if (Fd < 0) {
    *Why = Text(errno);
    return Schritt::Fehlgeschlagen;
  }
  bool Ok = (Modus == nullptr || ::fchmod(Fd, *Modus & 07777) == 0) && WriteAll(Fd, Bytes) && ::fsync(Fd) == 0;
  int Fehler = Ok ? 0 : errno;
  bool Moeglich = true;
  if (Ok && Namenlos) {
    const std::string Selbst = "/proc/self/fd/" + std::to_string(Fd);
    for (int Versuch = 0; Versuch < 100; ++Versuch) {
      Temp = TemporaryName(Ziel);
      if (::linkat(AT_FDCWD, Selbst.c_str(), AT_FDCWD, Temp.c_str(), AT_SYMLINK_FOLLOW) == 0) break;
      Temp.clear();
      if (errno != EEXIST) break;
    }
    Moeglich = !Temp.empty();
  }
  if (::close(Fd) != 0 && Ok && Moeglich) {
    Ok = false;
    Fehler = errno;
  }
  if (Ok && Moeglich) return Schritt::Getan;
  if (!Temp.empty()) ::unlink(Temp.c_str());
  if (!Moeglich) return Schritt::NichtMoeglich;
  *Why = Text(Fehler);
  return Schritt::Fehlgeschlagen;
}

// Keeps the entry Old beside itself under the first free name <Old>.bad...: as a second name
// of the same file where the file system allows it (so the old name stays in place until the
// new file replaces it), else by moving it there. Moved tells which.
bool KeepAside(const fs::path& Old, fs::path& Kept, bool& Moved, std::string* Why) {
  for (int Nr = 0; Nr < MAX_KEPT; ++Nr) {
    Kept = KeptName(Old, Nr);
    if (::link(Old.c_str(), Kept.c_str()) == 0) {
      Moved = false;
      return true;
    }
    if (errno == EEXIST) continue;
    struct stat Info;
    if (::lstat(Kept.c_str(), &Info) == 0) continue;
    if (::rename(Old.c_str(), Kept.c_str()) == 0) {
      Moved = true;
      return true;
    }
    *Why = "cannot keep the old file as " + Kept.string() + ": " + Text(errno);
    return false;
  }
  *Why = "cannot keep the old file: " + KeptName(Old, 0).string() + " and " + std::to_string(MAX_KEPT - 1) +
         " further copies exist already";
  return false;
}

// Temporary files of saves that were killed between naming the new file and renaming it; an
// hour is far longer than any save takes, so none of them belongs to a save still going on.
void RemoveStaleTemporaries(const fs::path& Ziel) {
  constexpr auto ALTER = std::chrono::hours(1);
  const std::string Anfang = Ziel.filename().string() + ".tmp-";
  std::error_code Ec;
  const auto Jetzt = fs::file_time_type::clock::now();
  for (const auto& Eintrag : fs::directory_iterator(Ziel.parent_path(), Ec)) {
    const std::string Name = Eintrag.path().filename().string();
    if (Name.compare(0, Anfang.size(), Anfang) != 0 || !Eintrag.is_regular_file(Ec)) continue;
    const auto Zeit = Eintrag.last_write_time(Ec);
    if (!Ec && Jetzt - Zeit > ALTER) fs::remove(Eintrag.path(), Ec);
  }
}

void SyncFolder(const fs::path& Folder) {
  // Makes the new name durable; a file system that cannot do it for folders is no failure.
  const int Fd = ::open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (Fd < 0) return;
  ::fsync(Fd);
  ::close(Fd);
}

}  // namespace

FileStampType FileStamp(const fs::path& Path) {
  struct stat Info;
  if (::stat(Path.c_str(), &Info) != 0) return FileStampType{};
  return StampOf(Info);
}

ReadOutcome ReadRegularFile(const fs::path& Path, size_t MaxBytes, bool Whole, std::string* Bytes,
                            std::string* Why) {
  Bytes->clear();
  struct stat Info;
  if (::stat(Path.c_str(), &Info) != 0) {
    if (errno == ENOENT) return ReadOutcome::Missing;
    *Why = Text(errno);
    return ReadOutcome::Failed;
  }
  if (S_ISDIR(Info.st_mode)) return ReadOutcome::Directory;
  if (!S_ISREG(Info.st_mode)) return ReadOutcome::NotRegular;
  if (Whole && static_cast<uint64_t>(Info.st_size) > MaxBytes) return ReadOutcome::TooLarge;

  const int Fd = ::open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (Fd < 0) {
    if (errno == ENOENT) return ReadOutcome::Missing;
    *Why = Text(errno);
    return ReadOutcome::Failed;
  }
  // The name may have been given to something else since it was looked at.
  if (::fstat(Fd, &Info) != 0 || !S_ISREG(Info.st_mode)) {
    ::close(Fd);
    return ReadOutcome::NotRegular;
  }
  const size_t Grenze = Whole ? MaxBytes + 1 : MaxBytes;  // one more shows a file that grew
  // Room for the file as it is now and one byte more; a file that grows gets more, up to Grenze.
  Bytes->resize(std::min(Grenze, static_cast<size_t>(Info.st_size) + 1));
  size_t Gelesen = 0;
  ReadOutcome Ergebnis = ReadOutcome::Read;
  while (Gelesen < Grenze) {
    if (Gelesen == Bytes->size()) Bytes->resize(std::min(Grenze, 2 * Bytes->size()));
    const ssize_t n = ::read(Fd, Bytes->data() + Gelesen, Bytes->size() - Gelesen);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      *Why = Text(errno);
      Ergebnis = ReadOutcome::Failed;
      break;
    }
    if (n == 0) break;
    Gelesen += static_cast<size_t>(n);
  }
  ::close(Fd);
  Bytes->resize(Ergebnis == ReadOutcome::Read ? Gelesen : 0);
  if (Ergebnis == ReadOutcome::Read && Whole && Gelesen > MaxBytes) {
    Bytes->clear();
    return ReadOutcome::TooLarge;
  }
  return Ergebnis;
}

bool ReplaceFile(const fs::path& Path, std::string_view Bytes, FilePlace Place, bool KeepOld, fs::path* KeptAs,
                 std::string* Why) {
  if (KeptAs != nullptr) KeptAs->clear();
  if (!Path.has_filename()) {
    *Why = NO_FILE_NAME;
    return false;
  }
  fs::path Ziel;
  if (!FollowLinks(Path, Ziel)) {
    *Why = Text(ELOOP);
    return false;
  }
  struct stat Info;
  bool Vorhanden = ::stat(Ziel.c_str(), &Info) == 0;
  if (!Vorhanden && errno != ENOENT) {
    *Why = Text(errno);
    return false;
  }
  if (Vorhanden && S_ISDIR(Info.st_mode)) {
    *Why = Text(EISDIR);
    return false;
  }
  if (Vorhanden && !S_ISREG(Info.st_mode)) {
    if (Place == FilePlace::Named) {
      *Why = NOT_REGULAR;
      return false;
    }
    // Not a file of ours: the entry itself (the pipe, or the link to the device) goes aside.
    Ziel = Path;
    KeepOld = true;
  }
  if (Vorhanden && S_ISREG(Info.st_mode) && ::faccessat(AT_FDCWD, Ziel.c_str(), W_OK, AT_EACCESS) != 0) {
    *Why = "the file is write-protected (" + Text(errno) + ")";
    return false;
  }
  KeepOld = KeepOld && Vorhanden;

  const fs::path Ordner = Ziel.has_parent_path() ? Ziel.parent_path() : fs::path(".");
  if (Place == FilePlace::Own && !CreateFolder(Ordner, Why)) return false;

  // The new content goes into a file without a name where the system offers one (a kill leaves
  // nothing behind then), else into one with a temporary name.
  fs::path Temp;
  const mode_t* Modus = Vorhanden && S_ISREG(Info.st_mode) ? &Info.st_mode : nullptr;
  Schritt Ergebnis = WriteTemporary(Ordner, Ziel, Modus, Bytes, true, Temp, Why);
  if (Ergebnis == Schritt::NichtMoeglich) Ergebnis = WriteTemporary(Ordner, Ziel, Modus, Bytes, false, Temp, Why);
  if (Ergebnis != Schritt::Getan) return false;

  fs::path Behalten;
  bool Verschoben = false;
  if (KeepOld && !KeepAside(Ziel, Behalten, Verschoben, Why)) {
    ::unlink(Temp.c_str());
    return false;
  }
  if (::rename(Temp.c_str(), Ziel.c_str()) != 0) {
    *Why = Text(errno);
    ::unlink(Temp.c_str());
    if (KeepOld) {
      // Undo the keeping aside: the old file stays as it was.
      if (Verschoben) {
        ::rename(Behalten.c_str(), Ziel.c_str());
      } else {
        ::unlink(Behalten.c_str());
      }
    }
    return false;
  }
  SyncFolder(Ordner);
  if (Place == FilePlace::Own) RemoveStaleTemporaries(Ziel);
  if (KeptAs != nullptr && KeepOld) *KeptAs = Behalten;
  return true;
}

#else  // _WIN32: the same steps with what the C and C++ libraries offer there.

FileStampType FileStamp(const fs::path& Path) {
  std::error_code Ec;
  FileStampType Stamp;
  if (!fs::exists(Path, Ec)) return Stamp;
  Stamp.Exists = true;
  Stamp.Size = static_cast<int64_t>(fs::is_regular_file(Path, Ec) ? fs::file_size(Path, Ec) : 0);
  Stamp.ModifiedNs = fs::last_write_time(Path, Ec).time_since_epoch().count();
  return Stamp;
}

ReadOutcome ReadRegularFile(const fs::path& Path, size_t MaxBytes, bool Whole, std::string* Bytes,
                            std::string* Why) {
  Bytes->clear();
  std::error_code Ec;
  const fs::file_status Status = fs::status(Path, Ec);
  if (!fs::exists(Status)) return ReadOutcome::Missing;
  if (fs::is_directory(Status)) return ReadOutcome::Directory;
  if (!fs::is_regular_file(Status)) return ReadOutcome::NotRegular;
  if (Whole && fs::file_size(Path, Ec) > MaxBytes) return ReadOutcome::TooLarge;
  std::ifstream In(Path, std::ios::binary);
  if (!In) {
    *Why = "cannot be opened";
    return ReadOutcome::Failed;
  }
  const size_t Grenze = Whole ? MaxBytes + 1 : MaxBytes;
  Bytes->resize(Grenze);
  In.read(Bytes->data(), static_cast<std::streamsize>(Grenze));
  Bytes->resize(static_cast<size_t>(In.gcount()));
  if (In.bad()) {
    *Why = "read error";
    Bytes->clear();
    return ReadOutcome::Failed;
  }
  if (Whole && Bytes->size() > MaxBytes) {
    Bytes->clear();
    return ReadOutcome::TooLarge;
  }
  return ReadOutcome::Read;
}

bool ReplaceFile(const fs::path& Path, std::string_view Bytes, FilePlace Place, bool KeepOld, fs::path* KeptAs,
                 std::string* Why) {
  if (KeptAs != nullptr) KeptAs->clear();
  if (!Path.has_filename()) {
    *Why = NO_FILE_NAME;
    return false;
  }
  std::error_code Ec;
  const fs::file_status Status = fs::status(Path, Ec);
  if (fs::is_directory(Status)) {
    *Why = Text(EISDIR);
    return false;
  }
  const bool Vorhanden = fs::exists(Status);
  if (Vorhanden && !fs::is_regular_file(Status) && Place == FilePlace::Named) {
    *Why = NOT_REGULAR;
    return false;
  }
  if (fs::is_regular_file(Status) && (Status.permissions() & fs::perms::owner_write) == fs::perms::none) {
    *Why = "the file is write-protected";
    return false;
  }
  KeepOld = Vorhanden && (KeepOld || !fs::is_regular_file(Status));
  if (Place == FilePlace::Own && !CreateFolder(Path.parent_path(), Why)) return false;
  const fs::path Temp = TemporaryName(Path);
  FILE* Datei = _wfopen(Temp.c_str(), L"wbx");
  if (Datei == nullptr) {
    *Why = Text(errno);
    return false;
  }
  bool Ok = std::fwrite(Bytes.data(), 1, Bytes.size(), Datei) == Bytes.size() && std::fflush(Datei) == 0 &&
            _commit(_fileno(Datei)) == 0;
  Ok = std::fclose(Datei) == 0 && Ok;
  if (Ok && KeepOld) {
    for (int Nr = 0; Nr < MAX_KEPT; ++Nr) {
      const fs::path Kept = KeptName(Path, Nr);
      if (fs::exists(Kept, Ec)) continue;
      Ok = fs::copy_file(Path, Kept, Ec);
      if (Ok && KeptAs != nullptr) *KeptAs = Kept;
      break;
    }
  }
  if (Ok) fs::rename(Temp, Path, Ec);
  if (!Ok || Ec) {
    *Why = Ec ? Ec.message() : Text(errno);
    fs::remove(Temp, Ec);
    return false;
  }
  return true;
}

#endif
