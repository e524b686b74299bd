#include "platform/text_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "core/l_str.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <random>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

std::string Quoted(const std::filesystem::path& Path) {
  const std::u8string Name = Path.u8string();
  std::string Text = "'";
  Text.append(Name.begin(), Name.end());
  Text += '\'';
  return Text;
}

bool Fail(std::string* Error, const std::string& Text) {
  if (Error != nullptr) *Error = Text;
  return false;
}

bool FailErrno(std::string* Error, const char* What, const std::filesystem::path& Path, int Code) {
  return Fail(Error, std::string(What) + " " + Quoted(Path) + ": " + std::generic_category().message(Code));
}

std::string TooLarge(const std::filesystem::path& Path) {
  return "cannot read " + Quoted(Path) + ": larger than " + std::to_string(MAX_TEXT_FILE_BYTES / (1024 * 1024)) + " MB";
}

bool IsUtf8(const std::string& Bytes) {
  size_t i = 0;
  while (i < Bytes.size()) {
    const auto b0 = static_cast<unsigned char>(Bytes[i]);
    size_t Length = 0;
    uint32_t c = 0;
    uint32_t Min = 0;
    if (b0 < 0x80) {
      ++i;
      continue;
    }
    if (b0 >= 0xC2 && b0 <= 0xDF) {
      Length = 2, c = b0 & 0x1F, Min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
      Length = 3, c = b0 & 0x0F, Min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
      Length = 4, c = b0 & 0x07, Min = 0x10000;
    } else {
      return false;
    }
    if (i + Length > Bytes.size()) return false;
    for (size_t k = 1; k < Length; ++k) {
      const auto b = static_cast<unsigned char>(Bytes[i + k]);
      if ((b & 0xC0) != 0x80) return false;
      c = (c << 6) | (b & 0x3F);
    }
    if (c < Min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i += Length;
  }
  return true;
}

std::u16string Decode(std::string Bytes) {
  if (Bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 && IsUtf8(Bytes)) Bytes.erase(0, 3);
  if (IsUtf8(Bytes)) return Utf8ToUtf16(Bytes);
  std::u16string Text(Bytes.size(), u'\0');
  for (size_t i = 0; i < Bytes.size(); ++i) Text[i] = static_cast<unsigned char>(Bytes[i]);
  return Text;
}

std::vector<std::u16string> SplitLines(const std::u16string& Text) {
  std::vector<std::u16string> Lines;
  size_t Start = 0;
  size_t i = 0;
  while (i < Text.size()) {
    const char16_t c = Text[i];
    if (c != u'\r' && c != u'\n') {
      ++i;
      continue;
    }
    Lines.push_back(Text.substr(Start, i - Start));
    i += (c == u'\r' && i + 1 < Text.size() && Text[i + 1] == u'\n') ? 2 : 1;
    Start = i;
  }
  if (Start < Text.size()) Lines.push_back(Text.substr(Start));
  return Lines;
}

std::string Encode(const std::vector<std::u16string>& Lines) {
  std::string Bytes;
  for (const std::u16string& Line : Lines) {
    Bytes += Utf16ToUtf8(Line);
    Bytes += "\r\n";
  }
  return Bytes;
}

// Refuses what is not a regular file of bounded size.
bool CheckFile(bool IsFolder, bool IsRegular, std::uintmax_t Size, const std::filesystem::path& Path,
               std::string* Error) {
  if (IsFolder) return Fail(Error, "cannot read " + Quoted(Path) + ": it is a folder");
  if (!IsRegular) return Fail(Error, "cannot read " + Quoted(Path) + ": not a regular file");
  if (Size > MAX_TEXT_FILE_BYTES) return Fail(Error, TooLarge(Path));
  return true;
}

// Reads to the end, never more than the limit: the file may grow while it is read. Read(p, n)
// returns the bytes read, 0 at the end or -1 with errno set.
template <typename ReadFn>
bool ReadToEnd(ReadFn Read, std::uintmax_t SizeHint, const std::filesystem::path& Path, std::string& Bytes,
               std::string* Error) {
  std::string Data(static_cast<size_t>(std::min<std::uintmax_t>(SizeHint, MAX_TEXT_FILE_BYTES)) + 1, '\0');
  size_t Used = 0;
  while (true) {
    if (Used == Data.size()) {
      if (Data.size() > MAX_TEXT_FILE_BYTES) return Fail(Error, TooLarge(Path));
      Data.resize(std::min<size_t>(Data.size() * 2 + 4096, MAX_TEXT_FILE_BYTES + 1));
    }
    const long long n = Read(Data.data() + Used, Data.size() - Used);
    if (n < 0) return FailErrno(Error, "cannot read", Path, errno);
    if (n == 0) break;
    Used += static_cast<size_t>(n);
  }
  if (Used > MAX_TEXT_FILE_BYTES) return Fail(Error, TooLarge(Path));
  Data.resize(Used);
  Bytes = std::move(Data);
  return true;
}

#ifndef _WIN32

// Reads the whole file, refusing anything but a regular file of bounded size. Opening without
// blocking keeps a FIFO without writer from stopping the program before fstat can refuse it.
bool ReadBytes(const std::filesystem::path& Path, std::string& Bytes, std::string* Error) {
  const int Fd = ::open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (Fd < 0) return FailErrno(Error, "cannot read", Path, errno);
  struct CloseFd {
    int Fd;
    ~CloseFd() { ::close(Fd); }
  } Closer{Fd};
  struct stat Info {};
  if (::fstat(Fd, &Info) != 0) return FailErrno(Error, "cannot read", Path, errno);
  if (!CheckFile(S_ISDIR(Info.st_mode), S_ISREG(Info.st_mode), static_cast<std::uintmax_t>(Info.st_size), Path,
                 Error)) {
    return false;
  }
  auto Read = [Fd](char* Buffer, size_t Count) -> long long {
    ssize_t n = 0;
    do {
      n = ::read(Fd, Buffer, Count);
    } while (n < 0 && errno == EINTR);
    return n;
  };
  return ReadToEnd(Read, static_cast<std::uintmax_t>(Info.st_size), Path, Bytes, Error);
}

mode_t NewFileMode() {
  const mode_t Mask = ::umask(0);
  ::umask(Mask);
  return 0666 & ~Mask;
}

// 0 or the error of the write that failed.
int WriteAll(int Fd, const std::string& Bytes) {
  size_t Done = 0;
  while (Done < Bytes.size()) {
    const ssize_t n = ::write(Fd, Bytes.data() + Done, Bytes.size() - Done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    Done += static_cast<size_t>(n);
  }
  return 0;
}

bool WriteBytes(const std::filesystem::path& Path, const std::string& Bytes, std::string* Error) {
  if (!Path.has_filename()) return Fail(Error, "cannot write " + Quoted(Path) + ": no file name");
  const std::filesystem::path Folder = Path.has_parent_path() ? Path.parent_path() : std::filesystem::path(".");
  std::filesystem::path TempName = ".";
  TempName += Path.filename();
  TempName += ".XXXXXX";
  std::string Template = (Folder / TempName).string();
  const int Fd = ::mkstemp(Template.data());
  if (Fd < 0) return FailErrno(Error, "cannot write", Path, errno);
  // The new file keeps the permissions of the one it replaces.
  struct stat Old {};
  const mode_t Mode = (::stat(Path.c_str(), &Old) == 0 && S_ISREG(Old.st_mode)) ? (Old.st_mode & 07777) : NewFileMode();
  int Code = ::fchmod(Fd, Mode) != 0 ? errno : WriteAll(Fd, Bytes);
  if (Code == 0 && ::fsync(Fd) != 0) Code = errno;
  if (::close(Fd) != 0 && Code == 0) Code = errno;
  if (Code == 0 && ::rename(Template.c_str(), Path.c_str()) != 0) Code = errno;
  if (Code != 0) {
    ::unlink(Template.c_str());
    return FailErrno(Error, "cannot write", Path, Code);
  }
  // The rename itself reaches the disk with the folder.
  const int FolderFd = ::open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (FolderFd >= 0) {
    ::fsync(FolderFd);
    ::close(FolderFd);
  }
  return true;
}

#else

bool ReadBytes(const std::filesystem::path& Path, std::string& Bytes, std::string* Error) {
  const int Fd = ::_wopen(Path.c_str(), _O_RDONLY | _O_BINARY);
  if (Fd < 0) return FailErrno(Error, "cannot read", Path, errno);
  struct CloseFd {
    int Fd;
    ~CloseFd() { ::_close(Fd); }
  } Closer{Fd};
  struct _stat64 Info {};
  if (::_fstat64(Fd, &Info) != 0) return FailErrno(Error, "cannot read", Path, errno);
  const unsigned Kind = Info.st_mode & _S_IFMT;
  if (!CheckFile(Kind == _S_IFDIR, Kind == _S_IFREG, static_cast<std::uintmax_t>(Info.st_size), Path, Error)) {
    return false;
  }
  auto Read = [Fd](char* Buffer, size_t Count) -> long long {
    return ::_read(Fd, Buffer, static_cast<unsigned>(std::min<size_t>(Count, 1 << 20)));
  };
  return ReadToEnd(Read, static_cast<std::uintmax_t>(Info.st_size), Path, Bytes, Error);
}

bool WriteBytes(const std::filesystem::path& Path, const std::string& Bytes, std::string* Error) {
  if (!Path.has_filename()) return Fail(Error, "cannot write " + Quoted(Path) + ": no file name");
  static std::minstd_rand Zufall(std::random_device{}());
  std::filesystem::path Temp = Path;
  Temp += L".tmp" + std::to_wstring(Zufall());
  const int Fd = ::_wopen(Temp.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
  if (Fd < 0) return FailErrno(Error, "cannot write", Path, errno);
  int Code = 0;
  size_t Done = 0;
  while (Code == 0 && Done < Bytes.size()) {
    const int n = ::_write(Fd, Bytes.data() + Done, static_cast<unsigned>(std::min<size_t>(Bytes.size() - Done, 1 << 20)));
    if (n <= 0) Code = n < 0 ? errno : EIO;
    else Done += static_cast<size_t>(n);
  }
  if (Code == 0 && ::_commit(Fd) != 0) Code = errno;
  if (::_close(Fd) != 0 && Code == 0) Code = errno;
  std::error_code Ec;
  if (Code == 0) std::filesystem::rename(Temp, Path, Ec);
  if (Code != 0 || Ec) {
    std::error_code Ignored;
    std::filesystem::remove(Temp, Ignored);
    return FailErrno(Error, "cannot write", Path, Code != 0 ? Code : Ec.value());
  }
  return true;
}

#endif

}  // namespace

bool LoadLines(const std::filesystem::path& Path, std::vector<std::u16string>& Lines, std::string* Error) {
  std::string Bytes;
  if (!ReadBytes(Path, Bytes, Error)) return false;
  Lines = SplitLines(Decode(std::move(Bytes)));
  return true;
}

bool SaveLines(const std::filesystem::path& Path, const std::vector<std::u16string>& Lines, std::string* Error) {
  return WriteBytes(Path, Encode(Lines), Error);
}
