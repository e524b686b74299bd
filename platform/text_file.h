// Text files as lists of lines, without Qt. Paths are std::filesystem::path (build one from a
// UTF-8 std::string with std::filesystem::path(std::u8string(...)) or from a command line as is).
//
// Reading splits at CR LF, LF and a lone CR; a line end after the last line adds no empty line.
// A file that is valid UTF-8 (a leading byte-order mark is dropped) is read as UTF-8, any other
// as Latin-1, one character per byte, so that column positions stay those of the bytes.
// Only regular files of at most MAX_TEXT_FILE_BYTES are read: a FIFO, a device or a directory is
// refused at once, without waiting and without reading.
//
// Saving writes every line followed by CR LF, in UTF-8, and replaces the file only by a complete
// new one (platform/safe_file.h, as a file the user named): the target's folder must exist, a
// link is written through (unless another user planted it in a shared folder), and a
// write-protected file or what is no regular file is refused. A failed save leaves the target
// as it was and no temporary file behind.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

constexpr std::uintmax_t MAX_TEXT_FILE_BYTES = 8 * 1024 * 1024;

// Replaces Lines with the lines of the file. On failure Lines is unchanged, and Error (when
// given) says why, naming the file.
bool LoadLines(const std::filesystem::path& Path, std::vector<std::u16string>& Lines, std::string* Error = nullptr);

// Replaces the file with one holding Lines. On failure Error (when given) says why, naming the
// file.
bool SaveLines(const std::filesystem::path& Path, const std::vector<std::u16string>& Lines,
               std::string* Error = nullptr);
