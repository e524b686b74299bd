// What a reader of the data tools made of the lines of a file: how many gave data, and how
// many with text on them gave none (headers, notes, damaged lines). A file of which no line
// gave data is not what the reader expects, and nothing is made from it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

struct LeseBerichtTyp {
  int32_t Gelesen = 0;        // lines that gave data
  int32_t Uebersprungen = 0;  // lines with text on them that gave none; blank lines are not counted
};

// "12 lines skipped" and the like.
inline std::string UebersprungeneZeilen(const LeseBerichtTyp& Bericht) {
  return std::to_string(Bericht.Uebersprungen) + (Bericht.Uebersprungen == 1 ? " line" : " lines") + " skipped";
}

// The reason for the user when no line of Datei gave data: "no line of 'x' holds <Was> (3 lines
// skipped)".
inline std::string KeineGueltigeZeile(const std::filesystem::path& Datei, const LeseBerichtTyp& Bericht,
                                      const char* Was) {
  const std::u8string Name = Datei.u8string();
  return "no line of '" + std::string(Name.begin(), Name.end()) + "' holds " + Was + " (" +
         UebersprungeneZeilen(Bericht) + ")";
}
