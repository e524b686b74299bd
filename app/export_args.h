// The command line of jahrweiser-export, plain C++ without Qt (so that it can be fuzzed alone).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

constexpr int32_t MIN_JAHR = 1;
constexpr int32_t MAX_JAHR = 9999;
constexpr int32_t MIN_PIXEL = 1;
constexpr int32_t MAX_PIXEL = 10000;

struct OptionenTyp {
  bool Hilfe = false;             // -h or --help: nothing else counts
  std::optional<int32_t> Jahr;    // --year, MIN_JAHR ... MAX_JAHR
  std::optional<int32_t> Breite;  // --width, MIN_PIXEL ... MAX_PIXEL
  std::optional<int32_t> Hoehe;   // --height, MIN_PIXEL ... MAX_PIXEL
  std::string Ausgabe;            // --output, never empty after a successful parse
};

// Reads argv[1] ... argv[argc - 1] ("--name value" or "--name=value"; the last of an option
// counts). False with the message for the user in Meldung on a mistake: an unknown argument, a
// missing value, a number out of range, no output file.
bool LiesArgumente(int argc, const char* const* argv, OptionenTyp* Optionen, std::string* Meldung);
