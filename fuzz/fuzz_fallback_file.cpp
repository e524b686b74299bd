// The store's one-value text files (the medium below HKEY_CURRENT_USER\...) from any bytes: the
// value is the first line, at most 65536 bytes, without its line break; the integer is that
// line's leading number; a value written reads back.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/l_str.h"
#include "fuzz/fuzz_input.h"
#include "settings/l_regist.h"

namespace fs = std::filesystem;

namespace {

using fuzz::Check;


}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  static const fs::path Ordner = fuzz::TempFolder("jwfuzzfallback");
  L_REGIST_Done();
  L_REGIST_SetBackend(nullptr);
  const L_REGIST_ProgramIdentifierType Ids{u"Jahrweiser", u"Fendrach", u"1.0"};
  L_REGIST_SetProgramIdentifiers(&Ids);
  L_REGIST_SetAllowRegistryAccess(false);
  L_REGIST_SetRegistryPath(Utf8ToUtf16(Ordner.string()));
  const fs::path Datei = Ordner / "HKEY_CURRENT_USER/Software/Fendrach/Jahrweiser/10/Wert.txt";
  fs::create_directories(Datei.parent_path());
  const std::string Eingabe(reinterpret_cast<const char*>(Data), Size);
  std::ofstream(Datei, std::ios::binary) << Eingabe;

  const std::u16string Text = L_REGIST_GetStringValue(u"Wert", HKEY_CURRENT_USER);
  const int32_t Zahl = L_REGIST_GetIntegerValue(u"Wert", HKEY_CURRENT_USER);
  Check(Text.find_first_of(u"\r\n") == std::u16string::npos, "the value holds no line break");
  Check(Text.size() <= 65536, "the value is at most one cut line");
  std::string Zeile = Eingabe.compare(0, 3, "\xEF\xBB\xBF") == 0 ? Eingabe.substr(3) : Eingabe;
  Zeile = Zeile.substr(0, std::min(Zeile.find_first_of("\r\n"), size_t{65536}));
  Check(Text == Utf8ToUtf16(Zeile), "the value is the first line");
  Check(Zahl == (Eingabe.empty() ? L_REGIST_INTEGER_INVALID : L_STR_CnvStrToInteger(Text)),
        "the integer is the first line's leading number");

  // What is written reads back (a string as its UTF-8 text gives it back).
  const std::u16string Neu = fuzz::Text(Data, Size).substr(0, 100);
  std::u16string Erwartet = Utf8ToUtf16(Utf16ToUtf8(Neu));
  Erwartet = Erwartet.substr(0, Erwartet.find_first_of(u"\r\n"));
  if (!Erwartet.empty() && Erwartet[0] == 0xFEFF) Erwartet.erase(0, 1);  // read as a byte-order mark
  L_REGIST_SetStringValue(u"Wert", HKEY_CURRENT_USER, Neu);
  Check(L_REGIST_GetStringValue(u"Wert", HKEY_CURRENT_USER) == Erwartet, "a written string reads back to its line break");
  const int32_t Ganz = fuzz::Tail<int32_t>(Data, Size);
  L_REGIST_SetIntegerValue(u"Wert", HKEY_CURRENT_USER, Ganz);
  Check(L_REGIST_GetIntegerValue(u"Wert", HKEY_CURRENT_USER) == Ganz, "a written integer reads back");
  return 0;
}
