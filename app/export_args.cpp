#include "app/export_args.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <string_view>

#include "core/l_str.h"

namespace {

// Joins the pieces of a message.
std::string Text(std::initializer_list<std::string_view> Teile) {
  std::string Ergebnis;
  for (std::string_view Teil : Teile) Ergebnis.append(Teil);
  return Ergebnis;
}

// A whole decimal number within [Min, Max], nothing else around it.
std::optional<int32_t> Zahl(std::string_view Text, int32_t Min, int32_t Max) {
  int32_t Wert = 0;
  const char* Ende = Text.data() + Text.size();
  const auto [Stelle, Fehlercode] = std::from_chars(Text.data(), Ende, Wert);
  if (Fehlercode != std::errc() || Stelle != Ende || Text.empty() || Wert < Min || Wert > Max) return std::nullopt;
  return Wert;
}

// Plain digits only (no sign): the parts of a day and of a sheet range.
std::optional<int32_t> Ziffern(std::string_view Text, int32_t Min, int32_t Max) {
  if (Text.empty() || Text.size() > 4 || !std::all_of(Text.begin(), Text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return Zahl(Text, Min, Max);
}

// "T.M.J".
std::optional<TagAngabeTyp> Tag(std::string_view Text) {
  const size_t Punkt1 = Text.find('.');
  const size_t Punkt2 = Punkt1 == std::string_view::npos ? Punkt1 : Text.find('.', Punkt1 + 1);
  if (Punkt2 == std::string_view::npos) return std::nullopt;
  const auto T = Ziffern(Text.substr(0, Punkt1), 1, 31);
  const auto M = Ziffern(Text.substr(Punkt1 + 1, Punkt2 - Punkt1 - 1), 1, 12);
  const auto J = Ziffern(Text.substr(Punkt2 + 1), MIN_JAHR, MAX_JAHR);
  if (!T || !M || !J) return std::nullopt;
  return TagAngabeTyp{*T, *M, *J};
}

// Centimetres with "." or "," as decimal point, at most three decimals (the store keeps
// thousandths), within MIN_RAND_CM ... MAX_RAND_CM.
std::optional<double> Zentimeter(std::string_view Text) {
  bool Negativ = false;
  if (!Text.empty() && (Text[0] == '-' || Text[0] == '+')) {
    Negativ = Text[0] == '-';
    Text.remove_prefix(1);
  }
  const size_t Komma = Text.find_first_of(".,");
  const std::string_view Ganz = Text.substr(0, Komma);
  const std::string_view Bruch = Komma == std::string_view::npos ? std::string_view() : Text.substr(Komma + 1);
  if (Ganz.empty() && Bruch.empty()) return std::nullopt;
  if (Komma != std::string_view::npos && Bruch.empty()) return std::nullopt;
  if (Bruch.size() > 3) return std::nullopt;
  const auto G = Ganz.empty() ? std::optional<int32_t>(0) : Ziffern(Ganz, 0, 9999);
  const auto B = Bruch.empty() ? std::optional<int32_t>(0) : Ziffern(Bruch, 0, 999);
  if (!G || !B) return std::nullopt;
  int32_t Tausendstel = *G * 1000 + *B * (Bruch.size() == 1 ? 100 : Bruch.size() == 2 ? 10 : 1);
  if (Negativ) Tausendstel = -Tausendstel;
  const double Wert = Tausendstel / 1000.0;
  if (Wert < MIN_RAND_CM || Wert > MAX_RAND_CM) return std::nullopt;
  return Wert;
}

std::string Klein(std::string_view Text) {
  std::string Ergebnis(Text);
  for (char& c : Ergebnis) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return Ergebnis;
}

enum class ArtTyp { Wert, Schalter };

struct OptionTyp {
  std::string_view Name;
  ArtTyp Art;
};

constexpr OptionTyp OPTIONEN[] = {
    {"--year", ArtTyp::Wert},           {"--width", ArtTyp::Wert},          {"--height", ArtTyp::Wert},
    {"--output", ArtTyp::Wert},         {"--sun", ArtTyp::Schalter},        {"--flugtagebuch", ArtTyp::Schalter},
    // the flight diary's
    {"--gelaende", ArtTyp::Wert},       {"--von", ArtTyp::Wert},            {"--bis", ArtTyp::Wert},
    {"--blattnummern", ArtTyp::Wert},   {"--seiten", ArtTyp::Wert},         {"--doppelt", ArtTyp::Schalter},
    {"--einfach", ArtTyp::Schalter},    {"--rueckwaerts", ArtTyp::Schalter}, {"--vorwaerts", ArtTyp::Schalter},
    {"--komplett", ArtTyp::Schalter},   {"--vorlage", ArtTyp::Schalter},    {"--ausfuellen", ArtTyp::Schalter},
    {"--kontrast", ArtTyp::Wert},       {"--doppelseitig", ArtTyp::Schalter}, {"--einseitig", ArtTyp::Schalter},
    {"--rand-links", ArtTyp::Wert},     {"--rand-oben", ArtTyp::Wert},
};

const OptionTyp* FindeOption(std::string_view Name) {
  for (const OptionTyp& Option : OPTIONEN) {
    if (Option.Name == Name) return &Option;
  }
  return nullptr;
}

// Takes the value of one option; false with the message on an unusable value.
bool Nimm(std::string_view Name, std::string_view Wert, OptionenTyp* O, std::string* Meldung) {
  FlugbuchOptionenTyp& F = O->Flugbuch;
  const std::string W = Klein(Wert);
  auto Falsch = [&](std::string_view Was) {
    *Meldung = Text({"'", Name, "' must be ", Was, ", not '", Wert, "'"});
    return false;
  };
  if (Name == "--output") {
    if (Wert.empty()) {
      *Meldung = "'--output' needs a file name";
      return false;
    }
    O->Ausgabe = std::string(Wert);
  } else if (Name == "--year") {
    O->Jahr = Zahl(Wert, MIN_JAHR, MAX_JAHR);
    if (!O->Jahr) {
      *Meldung = Text({"the year must be a whole number from 1 to 9999, not '", Wert, "'"});
      return false;
    }
  } else if (Name == "--width" || Name == "--height") {
    const auto Pixel = Zahl(Wert, MIN_PIXEL, MAX_PIXEL);
    if (!Pixel) return Falsch("a whole number from 1 to 10000");
    (Name == "--width" ? O->Breite : O->Hoehe) = Pixel;
  } else if (Name == "--gelaende") {
    if (W != "pinzberg" && W != "marloffstein") return Falsch("pinzberg or marloffstein");
    F.Gelaende = W == "pinzberg" ? "PINZBERG" : "MARLOFFSTEIN";
  } else if (Name == "--von" || Name == "--bis") {
    const auto Datum = Tag(Wert);
    if (!Datum) return Falsch("a day as DAY.MONTH.YEAR (such as 1.3.2025)");
    (Name == "--von" ? F.Von : F.Bis) = Datum;
  } else if (Name == "--blattnummern") {
    const size_t Strich = Wert.find('-');
    const auto Von = Ziffern(Wert.substr(0, Strich), MIN_BLATT, MAX_BLATT);
    const auto Bis = Strich == std::string_view::npos ? Von : Ziffern(Wert.substr(Strich + 1), MIN_BLATT, MAX_BLATT);
    if (!Von || !Bis) return Falsch("sheet numbers FROM-TO from 1 to 199 (such as 1-40)");
    F.BlattVon = Von;
    F.BlattBis = Bis;
  } else if (Name == "--seiten") {
    if (W == "alle") {
      F.Seiten = SeitenWahlTyp::Alle;
    } else if (W == "vorne") {
      F.Seiten = SeitenWahlTyp::Vorne;
    } else if (W == "hinten") {
      F.Seiten = SeitenWahlTyp::Hinten;
    } else {
      return Falsch("alle, vorne or hinten");
    }
  } else if (Name == "--kontrast") {
    if (W != "normal" && W != "erhoeht") return Falsch("normal or erhoeht");
    F.KontrastErhoeht = W == "erhoeht";
  } else if (Name == "--rand-links" || Name == "--rand-oben") {
    const auto Rand = Zentimeter(Wert);
    if (!Rand) return Falsch("centimetres from -5 to 10 with at most three decimals");
    (Name == "--rand-links" ? F.RandLinks : F.RandOben) = Rand;
  } else if (Name == "--sun") {
    O->Sonne = true;
  } else if (Name == "--flugtagebuch") {
    O->Flugtagebuch = true;
  } else if (Name == "--doppelt" || Name == "--einfach") {
    F.Doppelt = Name == "--doppelt";
  } else if (Name == "--rueckwaerts" || Name == "--vorwaerts") {
    F.Rueckwaerts = Name == "--rueckwaerts";
  } else if (Name == "--doppelseitig" || Name == "--einseitig") {
    F.Doppelseitig = Name == "--doppelseitig";
  } else if (Name == "--komplett") {
    F.Umfang = UmfangTyp::Komplett;
  } else if (Name == "--vorlage") {
    F.Umfang = UmfangTyp::Vorlage;
  } else if (Name == "--ausfuellen") {
    F.Umfang = UmfangTyp::Ausfuellen;
  }
  return true;
}

// What fits together, once every argument is read.
bool PasstZusammen(OptionenTyp* O, std::string* Meldung) {
  if (O->Ausgabe.empty()) {
    *Meldung = "no output file given (--output FILE)";
    return false;
  }
  if (!IsValidUtf8(O->Ausgabe)) {
    *Meldung = Text({"the file name '", O->Ausgabe, "' is not valid UTF-8; choose a name in UTF-8"});
    return false;
  }
  const std::optional<FormatTyp> Format = FormatDesNamens(O->Ausgabe);
  if (!Format) {
    *Meldung = Text({"cannot tell the format of '", O->Ausgabe,
                     "': the name must end in .png, .bmp, .pdf, .ics or .csv"});
    return false;
  }
  O->Format = *Format;
  const bool Bild = *Format == FormatTyp::Png || *Format == FormatTyp::Bmp;
  if (O->Flugtagebuch) {
    if (*Format != FormatTyp::Pdf) {
      *Meldung = Text({"the flight diary is written as PDF: the name '", O->Ausgabe, "' must end in .pdf"});
      return false;
    }
    const char* Fremd = O->Jahr ? "--year" : O->Breite ? "--width" : O->Hoehe ? "--height" : O->Sonne ? "--sun" : nullptr;
    if (Fremd != nullptr) {
      *Meldung = Text({"'", Fremd, "' does not apply to the flight diary"});
      return false;
    }
    const FlugbuchOptionenTyp& F = O->Flugbuch;
    if (F.BlattVon && (F.Von || F.Bis)) {
      *Meldung = "'--blattnummern' and '--von'/'--bis' exclude each other: the diary has sheet numbers or days";
      return false;
    }
    return true;
  }
  if (O->Flugbuch.Irgendeine()) {
    *Meldung = "the options of the flight diary need '--flugtagebuch'";
    return false;
  }
  if (O->Sonne && *Format != FormatTyp::Ics) {
    *Meldung = "'--sun' applies to calendar files (.ics)";
    return false;
  }
  if (!Bild && *Format != FormatTyp::Pdf && (O->Breite || O->Hoehe)) {
    *Meldung = Text({"'", O->Breite ? "--width" : "--height", "' applies to pictures (.png, .bmp)"});
    return false;
  }
  if (Bild && int64_t{O->Breite.value_or(STANDARD_BREITE)} * O->Hoehe.value_or(STANDARD_HOEHE) > MAX_PIXEL_ANZAHL) {
    *Meldung = "a picture may have at most 40 million pixels";
    return false;
  }
  return true;
}

}  // namespace

std::optional<FormatTyp> FormatDesNamens(const std::string& Name) {
  const size_t Schraeg = Name.find_last_of('/');
  const size_t Punkt = Name.find_last_of('.');
  if (Punkt == std::string::npos || (Schraeg != std::string::npos && Punkt < Schraeg)) return std::nullopt;
  const std::string Endung = Klein(std::string_view(Name).substr(Punkt + 1));
  if (Endung == "png") return FormatTyp::Png;
  if (Endung == "bmp") return FormatTyp::Bmp;
  if (Endung == "pdf") return FormatTyp::Pdf;
  if (Endung == "ics") return FormatTyp::Ics;
  if (Endung == "csv") return FormatTyp::Csv;
  return std::nullopt;
}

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
    const OptionTyp* Option = FindeOption(Name);
    if (Option == nullptr) {
      *Meldung = Text({"unknown argument '", Arg, "'"});
      return false;
    }
    if (Option->Art == ArtTyp::Schalter && Wert) {
      *Meldung = Text({"'", Name, "' takes no value"});
      return false;
    }
    if (Option->Art == ArtTyp::Wert && !Wert) {
      if (i + 1 >= argc) {
        *Meldung = Text({"'", Name, "' needs a value"});
        return false;
      }
      Wert = std::string_view(argv[++i]);
    }
    if (!Nimm(Name, Wert.value_or(std::string_view()), Optionen, Meldung)) return false;
  }
  return PasstZusammen(Optionen, Meldung);
}
