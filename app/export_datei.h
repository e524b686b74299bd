// The files jahrweiser-export writes, plain C++ without Qt. A file is replaced only by a complete
// new one: the bytes go into a temporary file in the target's folder, every write, the flush to
// the disk and the closing are checked, and only then does it take the target's name, so a
// failed export leaves an existing file as it was. A symbolic link is followed: the file it
// points to is replaced and the link stays. A target that exists but is no regular file (a
// device such as /dev/null, a pipe) cannot be replaced and is written directly, every write
// checked. Missing folders are not created.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

class ExportDateiTyp {
 public:
  ExportDateiTyp() = default;
  // A file not closed is dropped: the target stays as it was.
  ~ExportDateiTyp();
  ExportDateiTyp(const ExportDateiTyp&) = delete;
  ExportDateiTyp& operator=(const ExportDateiTyp&) = delete;

  // Opens the target for writing. False, with the reason in words for the user, when it cannot
  // be written (a folder, a missing folder, no permission); nothing is changed then.
  bool Oeffne(const std::filesystem::path& Name, std::string* Why);
  // Passes the bytes on; false once a write has failed (the first failure is kept, later
  // bytes are dropped).
  bool Schreibe(std::string_view Bytes);
  // Puts the file in place. False, with the reason, when anything did not get through; the
  // target is then as it was before.
  bool Schliesse(std::string* Why);
  // Why a write failed; empty while all got through.
  const std::string& Schreibfehler() const { return fehler_; }

 private:
  void Verwirf();
  bool SchreibeDirekt(std::string_view Bytes);

  int fd_ = -1;
  bool direkt_ = false;             // a device or pipe, written in place
  std::filesystem::path ziel_;      // the file the name ends at, links followed
  std::filesystem::path temp_;      // the new file beside it
  std::string fehler_;              // the first failed write, empty while all got through
  std::string puffer_;              // small writes waiting to go out together
};
