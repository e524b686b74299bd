#include "app/export_args.h"

#include <charconv>
#include <string_view>

namespace {

// A whole decimal number within [Min, Max], nothing else around it.
std::optional<int32_t> Zahl(std::string_view Text, int32_t Min, int32_t Max) {
  int32_t Wert = 0;
  const char* Ende = Text.data() + Text.size();
  const auto [Stelle, Fehlercode] = std::from_chars(Text.data(), Ende, Wert);
  if (Fehlercode != std::errc() || Stelle != Ende || Text.empty() || Wert < Min || Wert > Max) return std::nullopt;
  return Wert;
}

}  // namespace

bool LiesArgumente(int argc, const char* const* argv, OptionenTyp* Optionen, std::string* Meldung) {
  for (int i = 1; i < argc; ++i) {
    std::string_view Arg = argv[i];
    if (Arg == "-h" || Arg == "--help") {
      Optionen->Hilfe = true;
      return true;
    }
    std::string_view Name = Arg;
    std::optional<std::string_view> Wert;
    if (const size_t Gleich = Arg.find('='); Arg.starts_with("--") && Gleich != std::string_view::npos) {
      Name = Arg.substr(0, Gleich);
      Wert = Arg.substr(Gleich + 1);
    }
    if (Name != "--year" && Name != "--width" && Name != "--height" && Name != "--output") {
      *Meldung = "unknown argument '" + std::string(Arg) + "'";
      return false;
    }
    if (!Wert) {
      if (i + 1 >= argc) {
        *Meldung = "'" + std::string(Name) + "' needs a value";
        return false;
      }
      Wert = std::string_view(argv[++i]);
    }
    if (Name == "--output") {
      if (Wert->empty()) {
        *Meldung = "'--output' needs a file name";
        return false;
      }
      Optionen->Ausgabe = std::string(*Wert);
      continue;
    }
    const bool IstJahr = Name == "--year";
    const auto Ergebnis = IstJahr ? Zahl(*Wert, MIN_JAHR, MAX_JAHR) : Zahl(*Wert, MIN_PIXEL, MAX_PIXEL);
    if (!Ergebnis) {
      *Meldung = IstJahr ? "the year must be a whole number from 1 to 9999, not '" + std::string(*Wert) + "'"
                         : "'" + std::string(Name) + "' must be a whole number from 1 to 10000, not '" +
                               std::string(*Wert) + "'";
      return false;
    }
    if (IstJahr) Optionen->Jahr = Ergebnis;
    if (Name == "--width") Optionen->Breite = Ergebnis;
    if (Name == "--height") Optionen->Hoehe = Ergebnis;
  }
  if (Optionen->Ausgabe.empty()) {
    *Meldung = "no output file given (--output FILE)";
    return false;
  }
  return true;
}
