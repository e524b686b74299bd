#include "platform/safe_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>
#include <string_view>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include "core/windows_api.h"
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

constexpr int MAX_KEPT = 100;       // <name>.bad and <name>.bad.1 ... .bad.99
constexpr int MAX_LINK_STEPS = 40;  // as the system's own limit on links in a path
constexpr const char* NO_FILE_NAME = "no file name";
constexpr const char* NOT_REGULAR = "not a regular file";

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

constexpr char TEMP_ZEICHEN[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr const char* TEMP_MARKE = ".tmp-";
constexpr size_t TEMP_STELLEN = 8;

// A name for the temporary file beside Target that nobody uses yet: <name>.tmp-XXXXXXXX.
fs::path TemporaryName(const fs::path& Target) {
  static std::minstd_rand Zufall(std::random_device{}());
  fs::path Name = Target;
  Name += TEMP_MARKE;
  std::string Endung;
  for (size_t i = 0; i < TEMP_STELLEN; ++i) Endung += TEMP_ZEICHEN[Zufall() % (sizeof TEMP_ZEICHEN - 1)];
  Name += Endung;
  return Name;
}

// Whether Name is one that TemporaryName gives for a file named ZielName, and nothing else.
bool IsTemporaryName(std::string_view Name, std::string_view ZielName) {
  const size_t Marke = std::char_traits<char>::length(TEMP_MARKE);
  if (Name.size() != ZielName.size() + Marke + TEMP_STELLEN || !Name.starts_with(ZielName) ||
      Name.substr(ZielName.size(), Marke) != TEMP_MARKE) {
    return false;
  }
  return std::all_of(Name.begin() + static_cast<std::ptrdiff_t>(ZielName.size() + Marke), Name.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

}  // namespace

#ifndef _WIN32

namespace {

std::string Text(int Fehler) { return std::strerror(Fehler); }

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

// Whether the system itself would follow the link (LinkInfo from lstat) where it stands. In a
// folder that every user may write to and that keeps each entry to its owner (sticky, like
// /tmp), anyone can plant a link to a file of this user; there a link is followed only when it
// belongs to the user or to the folder's owner. The kernel applies this rule
// (fs.protected_symlinks) only to the links it follows itself, not to those followed here by
// hand, and not on every machine: it is applied here to every link, whatever the machine says.
bool WouldBeFollowed(const fs::path& Link, const struct stat& LinkInfo) {
  if (LinkInfo.st_uid == ::geteuid()) return true;
  const fs::path Ordner = Link.has_parent_path() ? Link.parent_path() : fs::path(".");
  struct stat Info;
  if (::stat(Ordner.c_str(), &Info) != 0) return false;
  constexpr mode_t GETEILT = S_ISVTX | S_IWOTH;
  if ((Info.st_mode & GETEILT) != GETEILT) return true;
  return Info.st_uid == LinkInfo.st_uid;
}

// The file a chain of links ends at (Path itself when it is no link), as far as it can be
// followed; false, with Why naming the link, when a link of the chain is one the system would
// not follow, or when the chain is too long.
bool FollowLinks(const fs::path& Path, fs::path& Ende, std::string* Why) {
  Ende = Path;
  for (int Schritt = 0; Schritt < MAX_LINK_STEPS; ++Schritt) {
    struct stat Info;
    if (::lstat(Ende.c_str(), &Info) != 0 || !S_ISLNK(Info.st_mode)) return true;
    if (!WouldBeFollowed(Ende, Info)) {
      *Why = "the link " + Ende.string() +
             " is not followed: it belongs to another user and stands in a folder that every user may write to";
      return false;
    }
    std::error_code Ec;
    const fs::path Ziel = fs::read_symlink(Ende, Ec);
    if (Ec) return true;
    Ende = Ziel.is_absolute() ? Ziel : Ende.parent_path() / Ziel;
  }
  *Why = Text(ELOOP);
  return false;
}

// The open descriptor that keeps a temporary file locked until it has taken the file's name.
// The lock tells other saves of the same file that this one is going on; the system drops it
// with the process, so a killed save leaves its temporary file unlocked.
class TempLock {
 public:
  TempLock() = default;
  ~TempLock() { Release(); }
  TempLock(const TempLock&) = delete;
  TempLock& operator=(const TempLock&) = delete;
  // Locks the file open as Fd and keeps a descriptor of its own; false if another holds the
  // lock (errno EWOULDBLOCK), the file system has no locks or no descriptor is left.
  bool Take(int Fd) {
    Release();
    if (::flock(Fd, LOCK_EX | LOCK_NB) != 0) return false;
    fd_ = ::fcntl(Fd, F_DUPFD_CLOEXEC, 0);
    return fd_ >= 0;
  }
  void Release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
};

enum class Schritt { Getan, NichtMoeglich, Fehlgeschlagen };

// Whether the descriptor Fd is still the file named Name (a save that removed left-over
// temporary files may have taken the name away between the file's creation and its lock).
bool StillNamed(int Fd, const fs::path& Name) {
  struct stat Offen;
  struct stat Benannt;
  return ::fstat(Fd, &Offen) == 0 && ::lstat(Name.c_str(), &Benannt) == 0 && Offen.st_dev == Benannt.st_dev &&
         Offen.st_ino == Benannt.st_ino;
}

// Writes Bytes into a new file in Ordner that ends up under a temporary name beside Ziel (Temp),
// complete on the disk and locked by Lock. Namenlos: first as a file without a name, which the
// system may not offer (NichtMoeglich). A replaced file's permissions (Modus) are kept.
Schritt WriteTemporary(const fs::path& Ordner, const fs::path& Ziel, const mode_t* Modus, std::string_view Bytes,
                       bool Namenlos, fs::path& Temp, TempLock& Lock, std::string* Why) {
  int Fd = -1;
  Temp.clear();
  if (Namenlos) {
    Fd = ::open(Ordner.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (Fd < 0) return Schritt::NichtMoeglich;
    // Locked before it has a name. A file system without locks lets no save remove left-overs.
    Lock.Take(Fd);
  }
  for (int Versuch = 0; Versuch < 100 && Fd < 0; ++Versuch) {
    Temp = TemporaryName(Ziel);
    Fd = ::open(Temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (Fd < 0 && errno != EEXIST) break;
    if (Fd < 0) continue;
    const bool Gesperrt = Lock.Take(Fd) || errno != EWOULDBLOCK;
    if (Gesperrt && StillNamed(Fd, Temp)) break;
    // Another save took it for a left-over one before it was locked: a new name.
    if (StillNamed(Fd, Temp)) ::unlink(Temp.c_str());
    ::close(Fd);
    Fd = -1;
    Lock.Release();
    errno = EEXIST;
  }
  if (Fd < 0) {
    *Why = Text(errno);
    Temp.clear();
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

// Removes the temporary files that earlier saves of Ziel left in Ordner when they were killed
// between naming the new file and renaming it. Only what this writer names so (exactly
// <name>.tmp-XXXXXXXX), only regular files of this user, and none that a save going on right
// now holds locked.
void RemoveLeftovers(const fs::path& Ordner, const fs::path& Ziel) {
  const std::string ZielName = Ziel.filename().string();
  // Read with the system's own calls: a folder of thousands of files costs a save little then.
  DIR* Liste = ::opendir(Ordner.c_str());
  if (Liste == nullptr) return;
  std::vector<fs::path> Reste;
  while (const dirent* Eintrag = ::readdir(Liste)) {
    if (IsTemporaryName(Eintrag->d_name, ZielName)) Reste.push_back(Ordner / Eintrag->d_name);
  }
  ::closedir(Liste);
  for (const fs::path& Name : Reste) {
    struct stat Info;
    if (::lstat(Name.c_str(), &Info) != 0 || !S_ISREG(Info.st_mode) || Info.st_uid != ::geteuid()) continue;
    const int Fd = ::open(Name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (Fd < 0) continue;
    if (StillNamed(Fd, Name) && ::flock(Fd, LOCK_EX | LOCK_NB) == 0) ::unlink(Name.c_str());
    ::close(Fd);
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
  if (!FollowLinks(Path, Ziel, Why)) return false;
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
  RemoveLeftovers(Ordner, Ziel);

  // The new content goes into a file without a name where the system offers one (a kill before
  // it is named leaves nothing behind then), else into one with a temporary name.
  fs::path Temp;
  TempLock Lock;
  const mode_t* Modus = Vorhanden && S_ISREG(Info.st_mode) ? &Info.st_mode : nullptr;
  Schritt Ergebnis = WriteTemporary(Ordner, Ziel, Modus, Bytes, true, Temp, Lock, Why);
  if (Ergebnis == Schritt::NichtMoeglich) Ergebnis = WriteTemporary(Ordner, Ziel, Modus, Bytes, false, Temp, Lock, Why);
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
  if (KeptAs != nullptr && KeepOld) *KeptAs = Behalten;
  return true;
}

#else  // _WIN32: the same steps through the system's own calls, with names in UTF-16.

namespace {

// The system's words for an error code, in UTF-8.
std::string WinText(DWORD Fehler) {
  wchar_t* Puffer = nullptr;
  const DWORD Laenge = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, Fehler,
      0, reinterpret_cast<wchar_t*>(&Puffer), 0, nullptr);
  std::wstring Text = Laenge > 0 && Puffer != nullptr ? std::wstring(Puffer, Laenge) : std::wstring();
  if (Puffer != nullptr) ::LocalFree(Puffer);
  while (!Text.empty() && (Text.back() == L'\r' || Text.back() == L'\n' || Text.back() == L' ' || Text.back() == L'.')) {
    Text.pop_back();
  }
  if (Text.empty()) return "error " + std::to_string(Fehler);
  const fs::path Als(Text);
  const std::u8string Utf8 = Als.u8string();
  return std::string(Utf8.begin(), Utf8.end());
}

std::string Utf8Name(const fs::path& Path) {
  const std::u8string Name = Path.u8string();
  return std::string(Name.begin(), Name.end());
}

bool IsMissing(DWORD Fehler) {
  return Fehler == ERROR_FILE_NOT_FOUND || Fehler == ERROR_PATH_NOT_FOUND || Fehler == ERROR_INVALID_NAME ||
         Fehler == ERROR_BAD_NETPATH || Fehler == ERROR_INVALID_DRIVE || Fehler == ERROR_NOT_READY;
}

// A handle that closes itself.
class Handle {
 public:
  explicit Handle(HANDLE H = INVALID_HANDLE_VALUE) : h_(H) {}
  ~Handle() { Close(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  bool Valid() const { return h_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return h_; }
  // False when closing fails (a delayed write error).
  bool Close() {
    const bool Ok = h_ == INVALID_HANDLE_VALUE || ::CloseHandle(h_) != 0;
    h_ = INVALID_HANDLE_VALUE;
    return Ok;
  }

 private:
  HANDLE h_;
};

constexpr DWORD ALLE_TEILEN = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Opens what stands at Path (links followed) only to look at it.
HANDLE OpenToLook(const fs::path& Path) {
  return ::CreateFileW(Path.c_str(), FILE_READ_ATTRIBUTES, ALLE_TEILEN, nullptr, OPEN_EXISTING,
                       FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

int64_t Nanoseconds(const FILETIME& Zeit) {
  return static_cast<int64_t>((uint64_t{Zeit.dwHighDateTime} << 32) | Zeit.dwLowDateTime) * 100;
}

int64_t Nanoseconds(const LARGE_INTEGER& Zeit) { return static_cast<int64_t>(Zeit.QuadPart) * 100; }

// The file a link at Path points to, as the system resolves it; Path itself when it is no link
// or the link leads nowhere.
fs::path FollowLinks(const fs::path& Path) {
  const DWORD Attribute = ::GetFileAttributesW(Path.c_str());
  if (Attribute == INVALID_FILE_ATTRIBUTES || (Attribute & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return Path;
  Handle Datei(OpenToLook(Path));
  if (!Datei.Valid()) return Path;
  std::wstring Name(MAX_PATH, L'\0');
  for (int Versuch = 0; Versuch < 2; ++Versuch) {
    const DWORD Laenge = ::GetFinalPathNameByHandleW(Datei.Get(), Name.data(), static_cast<DWORD>(Name.size()),
                                                     FILE_NAME_NORMALIZED);
    if (Laenge == 0) return Path;
    if (Laenge < Name.size()) {
      Name.resize(Laenge);
      return fs::path(Name);
    }
    Name.resize(Laenge + 1);
  }
  return Path;
}

// Writes all of Bytes into the new file Temp (which must not exist yet), flushed to the disk;
// ERROR_SUCCESS or the system's error code. A file it created but could not complete is removed.
DWORD WriteNew(const fs::path& Temp, std::string_view Bytes) {
  // Nobody else may open it while it is written: a save that removes left-overs leaves it alone.
  Handle Datei(::CreateFileW(Temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!Datei.Valid()) return ::GetLastError();
  DWORD Fehler = ERROR_SUCCESS;
  while (!Bytes.empty() && Fehler == ERROR_SUCCESS) {
    const DWORD Stueck = static_cast<DWORD>(std::min<size_t>(Bytes.size(), 1u << 24));
    DWORD Geschrieben = 0;
    if (!::WriteFile(Datei.Get(), Bytes.data(), Stueck, &Geschrieben, nullptr)) {
      Fehler = ::GetLastError();
    } else if (Geschrieben == 0) {
      Fehler = ERROR_WRITE_FAULT;
    }
    Bytes.remove_prefix(Geschrieben);
  }
  if (Fehler == ERROR_SUCCESS && !::FlushFileBuffers(Datei.Get())) Fehler = ::GetLastError();
  if (!Datei.Close() && Fehler == ERROR_SUCCESS) Fehler = ::GetLastError();
  if (Fehler != ERROR_SUCCESS) ::DeleteFileW(Temp.c_str());
  return Fehler;
}

// Temporary files that earlier saves of Ziel left in Ordner when they were killed before the
// rename. A file that another save still writes is open without sharing, and the system does
// not let it be removed then.
void RemoveLeftovers(const fs::path& Ordner, const fs::path& Ziel) {
  const std::wstring ZielName = Ziel.filename().native();
  const fs::path Muster = Ordner / (ZielName + L".tmp-*");
  WIN32_FIND_DATAW Eintrag;
  HANDLE Suche = ::FindFirstFileW(Muster.c_str(), &Eintrag);
  if (Suche == INVALID_HANDLE_VALUE) return;
  std::vector<fs::path> Reste;
  do {
    const fs::path Name(Eintrag.cFileName);
    const bool Datei = (Eintrag.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
    if (Datei && IsTemporaryName(Utf8Name(Name), Utf8Name(Ziel.filename()))) Reste.push_back(Ordner / Name);
  } while (::FindNextFileW(Suche, &Eintrag));
  ::FindClose(Suche);
  for (const fs::path& Rest : Reste) ::DeleteFileW(Rest.c_str());
}

// Keeps the file Old beside itself under the first free name <Old>.bad...: as a second name of
// the same file where the file system allows it, else as a copy.
bool KeepAside(const fs::path& Old, fs::path& Kept, std::string* Why) {
  for (int Nr = 0; Nr < MAX_KEPT; ++Nr) {
    Kept = KeptName(Old, Nr);
    if (::GetFileAttributesW(Kept.c_str()) != INVALID_FILE_ATTRIBUTES) continue;
    if (::CreateHardLinkW(Kept.c_str(), Old.c_str(), nullptr) || ::CopyFileW(Old.c_str(), Kept.c_str(), TRUE)) {
      return true;
    }
    *Why = "cannot keep the old file as " + Utf8Name(Kept) + ": " + WinText(::GetLastError());
    return false;
  }
  *Why = "cannot keep the old file: " + Utf8Name(KeptName(Old, 0)) + " and " + std::to_string(MAX_KEPT - 1) +
         " further copies exist already";
  return false;
}

}  // namespace

FileStampType FileStamp(const fs::path& Path) {
  FileStampType Stamp;
  Handle Datei(OpenToLook(Path));
  BY_HANDLE_FILE_INFORMATION Info;
  if (!Datei.Valid() || !::GetFileInformationByHandle(Datei.Get(), &Info)) return Stamp;
  Stamp.Exists = true;
  Stamp.Device = Info.dwVolumeSerialNumber;
  Stamp.Inode = (uint64_t{Info.nFileIndexHigh} << 32) | Info.nFileIndexLow;
  Stamp.Size = static_cast<int64_t>((uint64_t{Info.nFileSizeHigh} << 32) | Info.nFileSizeLow);
  Stamp.ModifiedNs = Nanoseconds(Info.ftLastWriteTime);
  FILE_BASIC_INFO Basis;
  if (::GetFileInformationByHandleEx(Datei.Get(), FileBasicInfo, &Basis, sizeof Basis)) {
    Stamp.ChangedNs = Nanoseconds(Basis.ChangeTime);
  }
  return Stamp;
}

ReadOutcome ReadRegularFile(const fs::path& Path, size_t MaxBytes, bool Whole, std::string* Bytes,
                            std::string* Why) {
  Bytes->clear();
  const DWORD Attribute = ::GetFileAttributesW(Path.c_str());
  if (Attribute != INVALID_FILE_ATTRIBUTES && (Attribute & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return ReadOutcome::Directory;
  }
  Handle Datei(::CreateFileW(Path.c_str(), GENERIC_READ, ALLE_TEILEN, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!Datei.Valid()) {
    const DWORD Fehler = ::GetLastError();
    if (IsMissing(Fehler)) return ReadOutcome::Missing;
    if (Fehler == ERROR_PIPE_BUSY) return ReadOutcome::NotRegular;
    *Why = WinText(Fehler);
    return ReadOutcome::Failed;
  }
  // A device (NUL, CON, COM1 are names of devices in every folder) or a pipe is never read.
  if (::GetFileType(Datei.Get()) != FILE_TYPE_DISK) return ReadOutcome::NotRegular;
  LARGE_INTEGER Groesse;
  if (!::GetFileSizeEx(Datei.Get(), &Groesse)) {
    *Why = WinText(::GetLastError());
    return ReadOutcome::Failed;
  }
  if (Whole && static_cast<uint64_t>(Groesse.QuadPart) > MaxBytes) return ReadOutcome::TooLarge;
  const size_t Grenze = Whole ? MaxBytes + 1 : MaxBytes;  // one more shows a file that grew
  Bytes->resize(std::min(Grenze, static_cast<size_t>(Groesse.QuadPart) + 1));
  size_t Gelesen = 0;
  while (Gelesen < Grenze) {
    if (Gelesen == Bytes->size()) Bytes->resize(std::min(Grenze, 2 * Bytes->size()));
    const DWORD Stueck = static_cast<DWORD>(std::min<size_t>(Bytes->size() - Gelesen, 1u << 24));
    DWORD n = 0;
    if (!::ReadFile(Datei.Get(), Bytes->data() + Gelesen, Stueck, &n, nullptr)) {
      *Why = WinText(::GetLastError());
      Bytes->clear();
      return ReadOutcome::Failed;
    }
    if (n == 0) break;
    Gelesen += n;
  }
  Bytes->resize(Gelesen);
  if (Whole && Gelesen > MaxBytes) {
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
  const fs::path Ziel = FollowLinks(Path);
  const DWORD Attribute = ::GetFileAttributesW(Ziel.c_str());
  const bool Vorhanden = Attribute != INVALID_FILE_ATTRIBUTES;
  if (!Vorhanden && !IsMissing(::GetLastError())) {
    *Why = WinText(::GetLastError());
    return false;
  }
  if (Vorhanden && (Attribute & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    *Why = "it is a folder";
    return false;
  }
  if (Vorhanden) {
    // A device such as NUL or COM1, or a pipe, is neither written nor replaced.
    Handle Datei(OpenToLook(Ziel));
    if (Datei.Valid() && ::GetFileType(Datei.Get()) != FILE_TYPE_DISK) {
      *Why = NOT_REGULAR;
      return false;
    }
  }
  if (Vorhanden && (Attribute & FILE_ATTRIBUTE_READONLY) != 0) {
    *Why = "the file is write-protected (read-only)";
    return false;
  }
  KeepOld = KeepOld && Vorhanden;

  const fs::path Ordner = Ziel.has_parent_path() ? Ziel.parent_path() : fs::path(".");
  if (Place == FilePlace::Own && !CreateFolder(Ordner, Why)) return false;
  RemoveLeftovers(Ordner, Ziel);

  // Another save of the same file may take a closed temporary file for a left-over one and
  // remove it before it is renamed: then it is written once more.
  for (int Runde = 0; Runde < 3; ++Runde) {
    fs::path Temp;
    DWORD Fehler = ERROR_FILE_EXISTS;
    for (int Versuch = 0; Versuch < 100 && Fehler == ERROR_FILE_EXISTS; ++Versuch) {
      Temp = TemporaryName(Ziel);
      Fehler = WriteNew(Temp, Bytes);
    }
    if (Fehler != ERROR_SUCCESS) {
      *Why = WinText(Fehler);
      return false;
    }
    fs::path Behalten;
    if (KeepOld && !KeepAside(Ziel, Behalten, Why)) {
      ::DeleteFileW(Temp.c_str());
      return false;
    }
    if (::MoveFileExW(Temp.c_str(), Ziel.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      if (KeptAs != nullptr && KeepOld) *KeptAs = Behalten;
      return true;
    }
    Fehler = ::GetLastError();
    ::DeleteFileW(Temp.c_str());
    if (KeepOld) ::DeleteFileW(Behalten.c_str());  // the old file stays as it was
    if (Fehler != ERROR_FILE_NOT_FOUND) {
      *Why = WinText(Fehler);
      return false;
    }
  }
  *Why = "another program removed the new file before it could take the name";
  return false;
}

#endif

fs::path PathFromUtf8(std::string_view Utf8) {
#ifdef _WIN32
  std::wstring Name;
  if (!Utf8.empty()) {
    const int Laenge =
        ::MultiByteToWideChar(CP_UTF8, 0, Utf8.data(), static_cast<int>(Utf8.size()), nullptr, 0);
    Name.resize(static_cast<size_t>(std::max(Laenge, 0)));
    ::MultiByteToWideChar(CP_UTF8, 0, Utf8.data(), static_cast<int>(Utf8.size()), Name.data(), Laenge);
  }
  return fs::path(Name);
#else
  return fs::path(std::string(Utf8));
#endif
}
