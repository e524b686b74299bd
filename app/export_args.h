// The command line of jahrweiser-export, plain C++ without Qt (so that it can be fuzzed alone).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

constexpr int32_t MIN_JAHR = 1;
constexpr int32_t MAX_JAHR = 9999;
constexpr int32_t MIN_PIXEL = 1;
constexpr int32_t MAX_PIXEL = 10000;
constexpr int64_t MAX_PIXEL_ANZAHL = 40000000;  // keeps a picture below about 160 MB
constexpr int32_t STANDARD_BREITE = 2800;      // of a picture without --width
constexpr int32_t STANDARD_HOEHE = 1200;
constexpr int32_t MIN_BLATT = 1;    // sheet numbers of the flight diary
constexpr int32_t MAX_BLATT = 199;
// Shifts of the diary's printed area in cm, as far as the page renderer draws them.
constexpr double MIN_RAND_CM = -5.0;
constexpr double MAX_RAND_CM = 10.0;

// What --output writes, by the ending of its name (any case).
enum class FormatTyp { Png, Bmp, Pdf, Ics, Csv };

enum class SeitenWahlTyp { Alle, Vorne, Hinten };              // --seiten alle|vorne|hinten
enum class UmfangTyp { Komplett, Vorlage, Ausfuellen };        // --komplett, --vorlage, --ausfuellen

// A day as given on the command line (T.M.J), each part checked against its range only; the
// diary's range check corrects a day past the end of its month.
struct TagAngabeTyp {
  int32_t Tag;    // 1-31
  int32_t Monat;  // 1-12
  int32_t Jahr;   // 1-9999; below 100 the range check makes it 20xx
};

// The flight diary's choices given on the command line; each one that is given replaces the
// stored value, the others keep it.
struct FlugbuchOptionenTyp {
  std::optional<std::string> Gelaende;   // --gelaende: "PINZBERG" or "MARLOFFSTEIN"
  std::optional<TagAngabeTyp> Von;        // --von: first day (date pages)
  std::optional<TagAngabeTyp> Bis;        // --bis: last day
  std::optional<int32_t> BlattVon;        // --blattnummern N[-M]: sheet-number pages
  std::optional<int32_t> BlattBis;
  std::optional<SeitenWahlTyp> Seiten;    // --seiten
  std::optional<bool> Doppelt;            // --doppelt / --einfach
  std::optional<bool> Rueckwaerts;        // --rueckwaerts / --vorwaerts
  std::optional<UmfangTyp> Umfang;        // --komplett / --vorlage / --ausfuellen
  std::optional<bool> KontrastErhoeht;    // --kontrast normal|erhoeht
  std::optional<bool> Doppelseitig;       // --doppelseitig / --einseitig
  std::optional<double> RandLinks;        // --rand-links CM, MIN_RAND_CM ... MAX_RAND_CM
  std::optional<double> RandOben;         // --rand-oben CM

  bool Irgendeine() const {
    return Gelaende || Von || Bis || BlattVon || Seiten || Doppelt || Rueckwaerts || Umfang || KontrastErhoeht ||
           Doppelseitig || RandLinks || RandOben;
  }
};

struct OptionenTyp {
  bool Hilfe = false;             // -h or --help: nothing else counts
  std::optional<int32_t> Jahr;    // --year, MIN_JAHR ... MAX_JAHR
  std::optional<int32_t> Breite;  // --width, MIN_PIXEL ... MAX_PIXEL (pictures)
  std::optional<int32_t> Hoehe;   // --height, MIN_PIXEL ... MAX_PIXEL (pictures)
  bool Sonne = false;             // --sun: sunrise and sunset as events (.ics)
  bool Flugtagebuch = false;      // --flugtagebuch: the flight diary instead of the year sheet
  FlugbuchOptionenTyp Flugbuch;   // only with Flugtagebuch
  std::string Ausgabe;            // --output, never empty after a successful parse, valid UTF-8
  FormatTyp Format = FormatTyp::Png;  // from the ending of Ausgabe
};

// Reads argv[1] ... argv[argc - 1] ("--name value" or "--name=value" for options with a value;
// the last of an option counts, also of two that exclude each other such as --doppelt and
// --einfach). False with the message for the user in Meldung on a mistake: an unknown argument,
// a missing or unusable value, an option that does not fit the output or the product, no output
// file, an output name that is no UTF-8 or has no known ending.
bool LiesArgumente(int argc, const char* const* argv, OptionenTyp* Optionen, std::string* Meldung);

// The ending of a file name as a format; nullopt for any other name.
std::optional<FormatTyp> FormatDesNamens(const std::string& Name);
