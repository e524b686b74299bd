// jahrweiser-export's command line (app/export_args.h) from any arguments (the input split at
// zero bytes): every value that is accepted lies in its range and is the last one given, the
// output file is one of the arguments, and a refusal says why in a message of bounded length.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/export_args.h"
#include "fuzz/fuzz_input.h"

namespace {

using fuzz::Check;

constexpr size_t MAX_ARGS = 64;

// The value the command line gives an option: that of its last occurrence, as
// "--name value" or "--name=value"; nullopt when it does not occur.
std::optional<std::string> Letzter(const std::vector<std::string>& Args, std::string_view Name) {
  std::optional<std::string> Wert;
  for (size_t i = 0; i < Args.size(); ++i) {
    const std::string& Arg = Args[i];
    if (Arg == "-h" || Arg == "--help") break;
    if (Arg == Name && i + 1 < Args.size()) {
      Wert = Args[++i];
    } else if (Arg.size() > Name.size() && Arg.compare(0, Name.size(), Name) == 0 && Arg[Name.size()] == '=') {
      Wert = Arg.substr(Name.size() + 1);
    } else if (Arg == "--year" || Arg == "--width" || Arg == "--height" || Arg == "--output") {
      ++i;  // another option's value, whatever it looks like
    }
  }
  return Wert;
}

// Whether an argument asks for help (and not as the value of an option).
bool HilfeGefragt(const std::vector<std::string>& Args) {
  for (size_t i = 0; i < Args.size(); ++i) {
    if (Args[i] == "-h" || Args[i] == "--help") return true;
    if (Args[i] == "--year" || Args[i] == "--width" || Args[i] == "--height" || Args[i] == "--output") ++i;
  }
  return false;
}

std::optional<int32_t> Dezimal(const std::string& Text) {
  int32_t Wert = 0;
  const auto [Ende, Fehler] = std::from_chars(Text.data(), Text.data() + Text.size(), Wert);
  if (Fehler != std::errc() || Ende != Text.data() + Text.size() || Text.empty()) return std::nullopt;
  return Wert;
}

void PasstZu(const std::optional<int32_t>& Gelesen, const std::vector<std::string>& Args, std::string_view Name,
             int32_t Min, int32_t Max, const char* Was) {
  if (!Gelesen) {
    Check(!Letzter(Args, Name), Was);
    return;
  }
  Check(*Gelesen >= Min && *Gelesen <= Max, Was);
  const std::optional<std::string> Text = Letzter(Args, Name);
  Check(Text && Dezimal(*Text) == Gelesen, Was);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  std::vector<std::string> Args;
  std::string Aktuell;
  for (size_t i = 0; i < Size && Args.size() < MAX_ARGS; ++i) {
    if (Data[i] == 0) {
      Args.push_back(Aktuell);
      Aktuell.clear();
    } else {
      Aktuell += static_cast<char>(Data[i]);
    }
  }
  if (Args.size() < MAX_ARGS && !Aktuell.empty()) Args.push_back(Aktuell);
  std::vector<const char*> Argv{"jahrweiser-export"};
  for (const std::string& Arg : Args) Argv.push_back(Arg.c_str());
  Argv.push_back(nullptr);

  OptionenTyp Optionen;
  std::string Meldung;
  const bool Ok = LiesArgumente(static_cast<int>(Argv.size() - 1), Argv.data(), &Optionen, &Meldung);
  if (!Ok) {
    Check(!Meldung.empty(), "a refusal says why");
    Check(Meldung.size() <= 100 + Size, "the message is bounded by the arguments");
    return 0;
  }
  const bool Hilfe = HilfeGefragt(Args);
  if (Optionen.Hilfe) {
    Check(Hilfe, "help only when asked for");
    return 0;
  }
  Check(!Hilfe, "asked for help, help is given");
  const std::optional<std::string> Ausgabe = Letzter(Args, "--output");
  Check(!Optionen.Ausgabe.empty() && Ausgabe && *Ausgabe == Optionen.Ausgabe, "the output file is the last given");
  PasstZu(Optionen.Jahr, Args, "--year", MIN_JAHR, MAX_JAHR, "the year is in range and the last given");
  PasstZu(Optionen.Breite, Args, "--width", MIN_PIXEL, MAX_PIXEL, "the width is in range and the last given");
  PasstZu(Optionen.Hoehe, Args, "--height", MIN_PIXEL, MAX_PIXEL, "the height is in range and the last given");
  return 0;
}
