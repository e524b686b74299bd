// jahrweiser-export's command line (app/export_args.h) from any arguments (the input split at
// zero bytes): every value that is accepted lies in its range and is the last one given, a year
// is taken as written (never a short year made 20xx), the output file is one of the arguments,
// the format is that of its name's ending or the one given, standard output only for what it
// can take, the calendar settings within their lists, options are taken only for the output and
// product they fit (the diary's and the wall calendar's to their product only), help asked for is
// always given, and a refusal says why in a message of bounded length.
#include <algorithm>
#include <charconv>
#include <cmath>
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

// The options that take a value (the next argument, whatever it looks like).
bool NimmtWert(std::string_view Arg) {
  for (std::string_view Name : {"--year", "--width", "--height", "--output", "--gelaende", "--von", "--bis",
                                "--blattnummern", "--seiten", "--kontrast", "--rand-links", "--rand-oben", "--layout",
                                "--papier", "--monat", "--format", "--region", "--ort", "--breite", "--laenge",
                                "--modus", "--zone", "--zeiten", "--hervorheben", "--jahre", "--nur"}) {
    if (Arg == Name) return true;
  }
  return false;
}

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
    } else if (NimmtWert(Arg)) {
      ++i;  // another option's value, whatever it looks like
    }
  }
  return Wert;
}

// Which of two switches came last (true: Ja); nullopt when neither is given.
std::optional<bool> LetzterSchalter(const std::vector<std::string>& Args, std::string_view Ja, std::string_view Nein) {
  std::optional<bool> Wert;
  for (size_t i = 0; i < Args.size(); ++i) {
    if (Args[i] == Ja) Wert = true;
    if (!Nein.empty() && Args[i] == Nein) Wert = false;
    if (NimmtWert(Args[i])) ++i;
  }
  return Wert;
}

bool Gegeben(const std::vector<std::string>& Args, std::string_view Schalter) {
  return LetzterSchalter(Args, Schalter, "").has_value();
}

// The format by the name's ending, lower case, after the last dot of the last path part.
std::optional<FormatTyp> Endung(const std::string& Name) {
  const size_t Punkt = Name.rfind('.');
  if (Punkt == std::string::npos || Name.find('/', Punkt) != std::string::npos) return std::nullopt;
  std::string E = Name.substr(Punkt + 1);
  for (char& c : E) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (E == "png") return FormatTyp::Png;
  if (E == "bmp") return FormatTyp::Bmp;
  if (E == "pdf") return FormatTyp::Pdf;
  if (E == "ics") return FormatTyp::Ics;
  if (E == "csv") return FormatTyp::Csv;
  return std::nullopt;
}

// "T.M.J" as three numbers of plain digits.
bool IstTag(const std::optional<std::string>& Text, const TagAngabeTyp& Tag) {
  if (!Text) return false;
  int32_t Teile[3] = {};
  size_t Start = 0;
  for (int k = 0; k < 3; ++k) {
    const size_t Ende = k < 2 ? Text->find('.', Start) : Text->size();
    if (Ende == std::string::npos || Ende == Start) return false;
    const std::string Teil = Text->substr(Start, Ende - Start);
    if (!std::all_of(Teil.begin(), Teil.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    const auto [p, e] = std::from_chars(Teil.data(), Teil.data() + Teil.size(), Teile[k]);
    if (e != std::errc() || p != Teil.data() + Teil.size()) return false;
    Start = Ende + 1;
  }
  return Teile[0] == Tag.Tag && Teile[1] == Tag.Monat && Teile[2] == Tag.Jahr;
}

// Whether an argument asks for help (and not as the value of an option).
bool HilfeGefragt(const std::vector<std::string>& Args) {
  for (size_t i = 0; i < Args.size(); ++i) {
    if (Args[i] == "-h" || Args[i] == "--help") return true;
    if (NimmtWert(Args[i])) ++i;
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
  const bool Hilfe = HilfeGefragt(Args);
  Check(!Hilfe || (Ok && Optionen.Hilfe), "asked for help, help is given whatever else is there");
  if (!Ok) {
    Check(!Meldung.empty(), "a refusal says why");
    // The longest message lists the regions.
    Check(Meldung.size() <= 1000 + Size, "the message is bounded by the arguments");
    return 0;
  }
  if (Optionen.Hilfe) {
    Check(Hilfe, "help only when asked for");
    return 0;
  }
  Check(!Hilfe, "asked for help, help is given");
  const std::optional<std::string> Ausgabe = Letzter(Args, "--output");
  Check(!Optionen.Ausgabe.empty() && Ausgabe && *Ausgabe == Optionen.Ausgabe, "the output file is the last given");
  PasstZu(Optionen.Jahr, Args, "--year", MIN_JAHR, MAX_JAHR, "the year is in range and the last given");
  Check(!Optionen.Jahr || Optionen.Format == FormatTyp::Png || Optionen.Format == FormatTyp::Bmp ||
            Optionen.Format == FormatTyp::Pdf || *Optionen.Jahr <= MAX_DATEN_JAHR,
        "calendar files and tables hold four-digit years");
  PasstZu(Optionen.Breite, Args, "--width", MIN_PIXEL, MAX_PIXEL, "the width is in range and the last given");
  PasstZu(Optionen.Hoehe, Args, "--height", MIN_PIXEL, MAX_PIXEL, "the height is in range and the last given");

  // The format is the name's or the one given, and the options fit it and the product.
  const bool Standard = Optionen.Ausgabe == "-" || Optionen.Ausgabe == "/dev/stdout";
  Check(Optionen.Standardausgabe == Standard, "standard output only for - and /dev/stdout");
  const std::optional<std::string> FormatText = Letzter(Args, "--format");
  Check(FormatText.has_value() == Optionen.FormatGegeben.has_value(), "the format as given");
  if (Optionen.FormatGegeben) {
    Check(Optionen.Format == *Optionen.FormatGegeben, "the format given counts");
    Check(Standard || !Endung(Optionen.Ausgabe) || Endung(Optionen.Ausgabe) == Optionen.Format,
          "a name's ending never contradicts the format given");
  } else {
    Check(!Standard && Endung(Optionen.Ausgabe) == Optionen.Format, "the format is that of the name's ending");
  }
  Check(!Standard || Optionen.Format == FormatTyp::Ics || Optionen.Format == FormatTyp::Csv ||
            Optionen.Format == FormatTyp::Pdf,
        "standard output takes calendar files, tables and PDF files");
  const bool Bild = Optionen.Format == FormatTyp::Png || Optionen.Format == FormatTyp::Bmp;
  Check(Optionen.Flugtagebuch == Gegeben(Args, "--flugtagebuch"), "the diary only when asked for");
  Check(!Optionen.Sonne || (Optionen.Format == FormatTyp::Ics && !Optionen.Flugtagebuch), "--sun only for .ics");
  Check(Optionen.Sonne == Gegeben(Args, "--sun"), "--sun as given");
  Check(Optionen.Genau == Gegeben(Args, "--genau"), "--genau as given");
  Check(!Optionen.Flugtagebuch || Optionen.Format == FormatTyp::Pdf, "the diary only as PDF");
  Check(!Optionen.Flugtagebuch || !(Optionen.Jahr || Optionen.Breite || Optionen.Hoehe),
        "no year or size for the diary");
  Check(!(Optionen.Breite || Optionen.Hoehe) || Bild || Optionen.Format == FormatTyp::Pdf,
        "a size only for pictures and the sheet's PDF");
  Check(!Bild || int64_t{Optionen.Breite.value_or(STANDARD_BREITE)} * Optionen.Hoehe.value_or(STANDARD_HOEHE) <=
                     MAX_PIXEL_ANZAHL,
        "a picture within the pixel limit");

  const FlugbuchOptionenTyp& F = Optionen.Flugbuch;
  Check(Optionen.Flugtagebuch || !F.Irgendeine(), "diary options only with the diary");
  Check(!F.Gelaende || *F.Gelaende == "PINZBERG" || *F.Gelaende == "MARLOFFSTEIN", "a known site");
  Check(F.Gelaende.has_value() == Letzter(Args, "--gelaende").has_value(), "the site as given");
  for (const auto& [Tag, Name] : {std::pair{F.Von, "--von"}, std::pair{F.Bis, "--bis"}}) {
    if (!Tag) {
      Check(!Letzter(Args, Name), "a day given is taken");
      continue;
    }
    Check(Tag->Tag >= 1 && Tag->Tag <= 31 && Tag->Monat >= 1 && Tag->Monat <= 12 && Tag->Jahr >= MIN_TAG_JAHR &&
              Tag->Jahr <= MAX_TAG_JAHR,
          "a day's parts in their ranges");
    Check(IstTag(Letzter(Args, Name), *Tag), "the day is the last given");
  }
  Check(F.BlattVon.has_value() == F.BlattBis.has_value(), "sheet numbers come as a range");
  if (F.BlattVon) {
    Check(*F.BlattVon >= MIN_BLATT && *F.BlattVon <= MAX_BLATT && *F.BlattBis >= MIN_BLATT && *F.BlattBis <= MAX_BLATT,
          "sheet numbers in 1 ... 199");
    Check(!F.Von && !F.Bis, "sheet numbers or days");
  } else {
    Check(!Letzter(Args, "--blattnummern"), "sheet numbers given are taken");
  }
  for (const auto& [Rand, Name] : {std::pair{F.RandLinks, "--rand-links"}, std::pair{F.RandOben, "--rand-oben"}}) {
    Check(Rand.has_value() == Letzter(Args, Name).has_value(), "a margin given is taken");
    if (!Rand) continue;
    Check(*Rand >= MIN_RAND_CM && *Rand <= MAX_RAND_CM, "a margin within -5 ... 10 cm");
    Check(std::fabs(*Rand * 1000 - std::round(*Rand * 1000)) < 1e-6, "a margin in thousandths");
  }
  Check(F.Doppelt == LetzterSchalter(Args, "--doppelt", "--einfach"), "--doppelt/--einfach: the last counts");

  const WandkalenderOptionenTyp& W = Optionen.Wand;
  Check(Optionen.Wandkalender == Gegeben(Args, "--wandkalender"), "the wall calendar only when asked for");
  Check(!(Optionen.Wandkalender && Optionen.Flugtagebuch), "the wall calendar or the diary");
  Check(Optionen.Wandkalender || !W.Irgendeine(), "wall calendar options only with the wall calendar");
  Check(!Optionen.Wandkalender || Bild || Optionen.Format == FormatTyp::Pdf, "the wall calendar as PDF or picture");
  Check(!Optionen.Wandkalender || !Bild || W.Monat.has_value(), "a picture of the wall calendar shows a month");
  Check(!W.Monat || (*W.Monat >= 1 && *W.Monat <= 12), "a month 1 ... 12");
  Check(W.Monat.has_value() == Letzter(Args, "--monat").has_value(), "the month as given");
  Check(!W.Monat || MonatDesTextes(*Letzter(Args, "--monat")) == W.Monat, "the month is the last given");
  Check(W.Quer == LetzterSchalter(Args, "--quer", "--hochkant"), "--quer/--hochkant: the last counts");
  Check(W.Sonnenzeiten == LetzterSchalter(Args, "--sonnenzeiten", "--ohne-sonnenzeiten"), "--sonnenzeiten");
  Check(W.Mondphasen == LetzterSchalter(Args, "--mondphasen", "--ohne-mondphasen"), "--mondphasen");
  Check(W.Kalenderwochen == LetzterSchalter(Args, "--kalenderwochen", "--ohne-kalenderwochen"), "--kalenderwochen");
  Check(F.Rueckwaerts == LetzterSchalter(Args, "--rueckwaerts", "--vorwaerts"), "--rueckwaerts/--vorwaerts");
  Check(F.Doppelseitig == LetzterSchalter(Args, "--doppelseitig", "--einseitig"), "--doppelseitig/--einseitig");

  // The calendar settings: each in its range, none for the diary, the sheet's display only for
  // the sheet.
  const KalenderOptionenTyp& K = Optionen.Kalender;
  const bool Daten = Optionen.Format == FormatTyp::Ics || Optionen.Format == FormatTyp::Csv;
  Check(!Optionen.Flugtagebuch || !K.Irgendeine(), "no calendar settings for the diary");
  Check(!K.Blatt() || (!Daten && !Optionen.Wandkalender && !Optionen.Flugtagebuch), "the display only for the sheet");
  Check(!K.Region || (*K.Region > 0 && (*K.Region & (*K.Region - 1)) == 0 && *K.Region <= 131072), "one region");
  Check(!K.Ort || (*K.Ort >= 1 && *K.Ort <= 10), "a place of the list");
  Check(!(K.Ort && (K.Breite || K.Laenge)), "a place or a position");
  Check(!K.Breite || (*K.Breite >= -9000000 && *K.Breite <= 9000000), "a latitude within 90 degrees");
  Check(!K.Laenge || (*K.Laenge >= -18000000 && *K.Laenge <= 18000000), "a longitude within 180 degrees");
  Check(!K.Modus || (*K.Modus >= 0 && *K.Modus <= 4), "a mode of the list");
  Check(!K.Zone || (*K.Zone >= -11 && *K.Zone <= 12), "a zone of the list");
  Check(!K.Hervorheben || *K.Hervorheben <= 7, "days to shade");
  Check(!K.Zeiten || (*K.Zeiten >= 0 && *K.Zeiten <= 2), "times of the lines");
  Check(K.Region.has_value() == Letzter(Args, "--region").has_value(), "the region as given");
  Check(K.Modus.has_value() == Letzter(Args, "--modus").has_value(), "the mode as given");
  // What calendar files and tables hold.
  Check(!(Optionen.Jahre || Optionen.Nur || Optionen.SonneGanztags) ||
            (Daten && !Optionen.Wandkalender && !Optionen.Flugtagebuch),
        "years and parts only for calendar files and tables");
  Check(!Optionen.SonneGanztags || Optionen.Format == FormatTyp::Ics, "the sun all day only in calendar files");
  Check(!(Optionen.Jahre && Optionen.Jahr), "a year or a range");
  if (Optionen.Jahre) {
    const auto [Von, Bis] = *Optionen.Jahre;
    Check(Von >= MIN_JAHR && Bis <= MAX_DATEN_JAHR && Von <= Bis && Bis - Von < MAX_JAHRE, "at most 100 years");
  }
  Check(!Optionen.Nur || (*Optionen.Nur != 0 && (*Optionen.Nur & ~ALLE_TEILE) == 0), "parts of the list");
  Check(Optionen.Nur.has_value() == Letzter(Args, "--nur").has_value(), "the parts as given");
  Check(Optionen.Teile() != 0 && (Optionen.Teile() & ~ALLE_TEILE) == 0, "something to write");
  return 0;
}
