// Reading and replacing whole files, plain C++. Paths are taken as the system has them
// (std::filesystem::path): bytes on Linux, so a name that is no valid UTF-8 is used exactly, and
// UTF-16 on Windows, where every call is one of the system's wide calls (CreateFileW, MoveFileExW).
//
// Reading never blocks and never takes more than asked for: only a regular file is opened (a
// pipe, device or socket of that name is not, a link to one neither), without blocking, and at
// most the given number of bytes is read.
//
// A file is replaced only by a complete new one: the new content goes into a temporary file in
// the same folder, every write, the flush to the disk and the closing are checked, and only then
// does it take the file's name. A failure leaves the old file as it was, byte for byte, and no
// temporary file behind; a kill at any moment leaves either the old file or the new one, and at
// most a complete temporary file <name>.tmp-XXXXXXXX beside it, which the next save of that file
// removes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// What stands at a path (links followed), to notice that it changed since it was read.
struct FileStampType {
  bool Exists = false;
  uint64_t Device = 0;
  uint64_t Inode = 0;
  int64_t Size = 0;
  int64_t ModifiedNs = 0;
  int64_t ChangedNs = 0;
  bool operator==(const FileStampType&) const = default;
};
FileStampType FileStamp(const std::filesystem::path& Path);

enum class ReadOutcome {
  Read,        // Bytes holds the file (or its first MaxBytes, see ReadRegularFile)
  Missing,     // nothing of that name (a dangling link included)
  NotRegular,  // a pipe, device or socket: not opened
  Directory,
  TooLarge,    // larger than MaxBytes and asked for the whole file: not read
  Failed,      // could not be read (no permission, read error); Why says why
};

// Reads the regular file at Path. With Whole, a file longer than MaxBytes is not read
// (TooLarge); without, its first MaxBytes are.
ReadOutcome ReadRegularFile(const std::filesystem::path& Path, size_t MaxBytes, bool Whole, std::string* Bytes,
                            std::string* Why);

// Whose file is replaced, which decides what may be done around it.
enum class FilePlace {
  // The program's own file (the settings): missing folders are created, and whatever stands
  // there that is no regular file is kept aside (see ReplaceFile).
  Own,
  // A file the user named: its folder must exist, and only a regular file (or nothing) is
  // replaced; a pipe or a device is refused, never opened.
  Named,
};

// Replaces the file at Path by one holding Bytes. A link is followed to the file it points to,
// which is replaced while the link stays; a link to nothing is followed as well, and the file
// it names is created. A link is followed only where the system itself would follow it: in a
// folder that every user may write to and that keeps entries to their owners (sticky, like
// /tmp), only a link of the user or of the folder's owner; another is refused, and Why names it.
// A file that the user cannot write (write-protected) is not replaced.
//
// Before it writes, a save removes what earlier saves of the same file left when they were
// killed: files named exactly <name>.tmp-XXXXXXXX (8 small letters or digits), regular, of this
// user, and not held by a save going on right now. Nothing else in the folder is touched.
//
// With KeepOld, the file that stands there now is first kept beside the new one, as
// <name>.bad (or <name>.bad.1 ... <name>.bad.99 when that exists), and KeptAs names it. In the
// program's own place, whatever is no regular file (a pipe, a device, a link to one) is always
// kept aside that way, as the entry it is, and a regular file takes its place. A directory is
// never replaced.
//
// False, with Why in words for the user, when the new file is not in place; then nothing has
// changed.
bool ReplaceFile(const std::filesystem::path& Path, std::string_view Bytes, FilePlace Place, bool KeepOld,
                 std::filesystem::path* KeptAs, std::string* Why);

// The path of a name given in UTF-8 (a command line, a settings value): its bytes as they are on
// Linux, converted to UTF-16 on Windows (never through the ANSI code page, which lacks most
// characters). Invalid UTF-8 becomes U+FFFD there.
std::filesystem::path PathFromUtf8(std::string_view Utf8);
