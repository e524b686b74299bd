// The text of the settings file on Linux, read and written without Qt, in the INI dialect that
// QSettings has always used for it, so that files written by earlier versions read the same
// and files written here read the same in them:
//
//   [1.0]
//   Flugbuch_Gelaende=@ByteArray(PINZBERG)
//   Jahr=2031
//   Laenge=-1107000
//
// A key's first level is the section ("1.0"), the rest its name in the section ("A/B/Wert" is
// written A\B\Wert). Integers are plain decimal numbers, strings their UTF-8 bytes inside
// @ByteArray(...). Sections and names are written sorted; comments are not kept.
//
// Reading is lenient and never fails: a line that cannot be understood is counted and skipped,
// and the values before and after it are read. Unlike QSettings, a section header without "]"
// does not start a section: the lines after it stay in the section before it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// A value as it stands in the file after unescaping: one text, or a list when the file holds
// several texts separated by commas. What the text means (a number, @ByteArray(...), ...)
// is decided on reading it (IniDecode).
struct IniWertTyp {
  std::u16string Text;
  std::vector<std::u16string> Liste;  // two or more items: a list, Text unused
  bool operator==(const IniWertTyp&) const = default;
};

struct IniDateiTyp {
  // Full key ("1.0/Zoom": section, "/", name; no empty levels) -> value.
  std::map<std::u16string, IniWertTyp> Werte;
  int32_t FehlerZeilen = 0;     // lines that could not be understood
  int32_t ErsteFehlerZeile = 0;  // the first of them (1 = the first line), 0 without any
};

// Reads the text of a file (an optional UTF-8 byte-order mark is skipped).
IniDateiTyp IniParse(std::string_view Bytes);
// The text of a file holding Werte. Parsing it gives Werte back.
std::string IniWrite(const std::map<std::u16string, IniWertTyp>& Werte);

// What a stored value is, for the store's typed reads.
enum class IniArt {
  Keine,    // @Invalid(): as if not stored
  Zahl,     // exactly a decimal 32-bit number
  Text,     // @ByteArray(UTF-8) or any other single text
  Anderes,  // a list, @Variant(...) and the other typed values of QSettings
};
struct IniInhaltTyp {
  IniArt Art = IniArt::Keine;
  int32_t Zahl = 0;
  std::u16string Text;
  bool Getippt = false;  // written in one of the typed forms @ByteArray(...), @Variant(...), ...
};
IniInhaltTyp IniDecode(const IniWertTyp& Wert);

// The values the store writes: an integer as its decimal text, a string as @ByteArray of its
// UTF-8 bytes (an unpaired surrogate becomes U+FFFD).
IniWertTyp IniZahl(int32_t Zahl);
IniWertTyp IniText(const std::u16string& Text);
