/*
 * Turns a text file into a list of UTF-16 lines and back. LoadLines reads at most
 * MAX_TEXT_FILE_BYTES through ReadRegularFile, maps each refusal to a message, then decodes the
 * bytes and splits them into lines. SaveLines joins the lines as UTF-8 with CR LF and hands them
 * to ReplaceFile as a user-named file. Both report failures through Fail, which names the file.
 */
#include "platform/text_file.h"

#include <cerrno>
#include <system_error>

#include "core/l_str.h"
#include "platform/safe_file.h"

namespace {

// The path's UTF-8 bytes go into the message unchanged.
std::string Quoted(const std::filesystem::path& Path) {
  const std::u8string Name = Path.u8string();
  std::string Text = "'";
  Text.append(Name.begin(), Name.end());
  Text += '\'';
  return Text;
}

// What went wrong, as "cannot read 'name': why".
bool Fail(std::string* Error, const char* What, const std::filesystem::path& Path, const std::string& Why) {
  if (Error != nullptr) *Error = std::string(What) + " " + Quoted(Path) + ": " + Why;
  return false;
}

std::u16string Decode(std::string Bytes) {
  // The mark is dropped only when the whole file is valid UTF-8; otherwise its three bytes stay as
  // three Latin-1 characters.
  if (Bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 && IsValidUtf8(Bytes)) Bytes.erase(0, 3);
  if (IsValidUtf8(Bytes)) return Utf8ToUtf16(Bytes);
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
    // CR LF counts as one line end, so "a\r\n\rb" gives "a", "", "b"; an empty text gives no
    // lines.
    i += (c == u'\r' && i + 1 < Text.size() && Text[i + 1] == u'\n') ? 2 : 1;
    Start = i;
  }
  if (Start < Text.size()) Lines.push_back(Text.substr(Start));
  return Lines;
}

// Every line gets CR LF, the last one too, so an empty list writes an empty file.
std::string Encode(const std::vector<std::u16string>& Lines) {
  std::string Bytes;
  for (const std::u16string& Line : Lines) {
    Bytes += Utf16ToUtf8(Line);
    Bytes += "\r\n";
  }
  return Bytes;
}

}  // namespace

bool LoadLines(const std::filesystem::path& Path, std::vector<std::u16string>& Lines, std::string* Error) {
  std::string Bytes;
  std::string Why;
  // Whole is true, so a longer file is refused instead of being cut off.
  switch (ReadRegularFile(Path, MAX_TEXT_FILE_BYTES, true, &Bytes, &Why)) {
    case ReadOutcome::Read: break;
    case ReadOutcome::Missing: return Fail(Error, "cannot read", Path, std::generic_category().message(ENOENT));
    case ReadOutcome::NotRegular: return Fail(Error, "cannot read", Path, "not a regular file");
    case ReadOutcome::Directory: return Fail(Error, "cannot read", Path, "it is a folder");
    case ReadOutcome::TooLarge:
      return Fail(Error, "cannot read", Path,
                  "larger than " + std::to_string(MAX_TEXT_FILE_BYTES / (1024 * 1024)) + " MB");
    case ReadOutcome::Failed: return Fail(Error, "cannot read", Path, Why);
  }
  // Lines is assigned only here, so every failure above leaves it unchanged.
  Lines = SplitLines(Decode(std::move(Bytes)));
  return true;
}

bool SaveLines(const std::filesystem::path& Path, const std::vector<std::u16string>& Lines, std::string* Error) {
  std::string Why;
  // Named place and no kept copy: the folder must exist, and a file that is not regular is
  // refused.
  if (ReplaceFile(Path, Encode(Lines), FilePlace::Named, false, nullptr, &Why)) return true;
  return Fail(Error, "cannot write", Path, Why);
}
