// The command line of jahrweiser-export, plain C++ without Qt (so that it can be fuzzed alone):
// its options (app/befehlszeile.h), what fits together, its help, and the two things the tool
// takes from elsewhere and checks the same way: the stored year and SOURCE_DATE_EPOCH.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "settings/einstell_typ.h"

inline constexpr const char* EXPORT_PROGRAMM = "jahrweiser-export";

// --year takes a year as written, never a two-digit short form: 100 to the sheet's last year.
constexpr int32_t MIN_JAHR = 100;
constexpr int32_t MAX_JAHR = 65535;        // the widest year of a date
constexpr int32_t MAX_DATEN_JAHR = 9999;   // calendar files and tables write four-digit years
// A stored year is taken as the program's window takes it: 1 to 65535, one below 100 being the
// sheet of 19xx or 20xx.
constexpr int32_t MIN_GESPEICHERTES_JAHR = 1;
// The diary's days (--von, --bis): the years the diary's range check keeps as they are.
constexpr int32_t MIN_TAG_JAHR = 100;
constexpr int32_t MAX_TAG_JAHR = 9999;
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
// The last second a calendar file can name: 31 December 9999, 23:59:59 UTC.
constexpr int64_t MAX_ICS_SEKUNDEN = 253402300799;

// What --output writes, by the ending of its name (any case) or by --format.
enum class FormatTyp { Png, Bmp, Pdf, Ics, Csv };

// --output - (or /dev/stdout) writes to standard output; its format comes from --format.
inline constexpr const char* STANDARDAUSGABE = "-";

// --jahre: at most this many years in one calendar file or table.
constexpr int32_t MAX_JAHRE = 100;

// What a calendar file holds, and the columns of a table (--nur): bits of one mask.
enum : uint32_t {
  TEIL_FEIERTAGE = 1,     // the region's legal holidays
  TEIL_TAGE = 2,          // the table's other named days
  TEIL_MOND = 4,          // moon phases
  TEIL_JAHRESZEITEN = 8,  // season begins
  TEIL_SONNE = 16,        // sunrise and sunset
};
inline constexpr uint32_t ALLE_TEILE = 31;
// A calendar file without --nur and without --sun: everything but the sun.
inline constexpr uint32_t ICS_TEILE = ALLE_TEILE & ~TEIL_SONNE;

// A name as the options compare it and UIDs carry it: letters and digits only, in lower case,
// umlauts as ae, oe, ue and ß as ss ("Baden - Würtemberg " and "baden-wuertemberg" are the same).
std::string NamensSchluessel(std::string_view Text);

// The region's short name in file names and UIDs ("by", "by-k"), by its position 0-17 in the
// region list (settings/einstell.h); empty outside.
std::string RegionKuerzel(int32_t Index);

// The calendar settings given on the command line (place, zone, region, mode and what the
// sheet shows); each one replaces the stored value, the others keep it.
struct KalenderOptionenTyp {
  std::optional<int32_t> Region;          // --region: one-bit mask of the region list
  std::optional<int32_t> Ort;             // --ort: a place of the list, 1 ... ANZAHL_ORTE - 1
  std::optional<int32_t> Breite;          // --breite: 1/100000 degree, north positive
  std::optional<int32_t> Laenge;          // --laenge: 1/100000 degree, east positive
  std::optional<int32_t> Modus;           // --modus: MODE_...
  std::optional<int32_t> Zone;            // --zone: -11 ... 12
  std::optional<uint32_t> Hervorheben;    // --hervorheben: bits 1 holidays, 2 Saturdays, 4 Sundays
  std::optional<int32_t> Zeiten;          // --zeiten: 0 none, 1 sunrise and sunset, 2 jet flying
  std::optional<bool> Sondertage;         // --sondertage / --ohne-sondertage

  bool OrtGegeben() const { return Ort || Breite || Laenge; }
  bool Blatt() const { return Hervorheben || Zeiten || Sondertage; }  // only the sheet shows these
  bool Irgendeine() const { return Region || OrtGegeben() || Modus || Zone || Blatt(); }
};
enum : uint32_t { HERVORHEBEN_FEIERTAGE = 1, HERVORHEBEN_SAMSTAGE = 2, HERVORHEBEN_SONNTAGE = 4 };

enum class SeitenWahlTyp { Alle, Vorne, Hinten };              // --seiten alle|vorne|hinten
enum class UmfangTyp { Komplett, Vorlage, Ausfuellen };        // --komplett, --vorlage, --ausfuellen

// A day as given on the command line (T.M.J), each part checked against its range only; the
// diary's range check corrects a day past the end of its month.
struct TagAngabeTyp {
  int32_t Tag;    // 1-31
  int32_t Monat;  // 1-12
  int32_t Jahr;   // MIN_TAG_JAHR ... MAX_TAG_JAHR, as written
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

// The wall calendar's choices given on the command line; each one that is given replaces the
// one last stored by its dialog, the others keep it.
struct WandkalenderOptionenTyp {
  std::optional<bool> Monatsblaetter;  // --layout monatsblaetter|vorlage
  std::optional<bool> A3;              // --papier a4|a3, --a4, --a3
  std::optional<bool> Quer;            // --quer / --hochkant
  std::optional<bool> Sonnenzeiten;    // --sonnenzeiten / --ohne-sonnenzeiten
  std::optional<bool> Mondphasen;      // --mondphasen / --ohne-mondphasen
  std::optional<bool> Kalenderwochen;  // --kalenderwochen / --ohne-kalenderwochen
  std::optional<int32_t> Monat;        // --monat: one month's page, 1-12 (a picture needs it)

  bool Irgendeine() const { return Monatsblaetter || A3 || Quer || Sonnenzeiten || Mondphasen || Kalenderwochen || Monat; }
};

struct OptionenTyp {
  bool Hilfe = false;             // -h or --help: nothing else counts
  std::optional<int32_t> Jahr;    // --year, MIN_JAHR ... MAX_JAHR (MAX_DATEN_JAHR for .ics, .csv)
  std::optional<int32_t> Breite;  // --width, MIN_PIXEL ... MAX_PIXEL (pictures)
  std::optional<int32_t> Hoehe;   // --height, MIN_PIXEL ... MAX_PIXEL (pictures)
  bool Sonne = false;             // --sun: sunrise and sunset as events (.ics)
  bool Genau = false;             // --genau: the precise moon phases and season begins
  bool Flugtagebuch = false;      // --flugtagebuch: the flight diary instead of the year sheet
  FlugbuchOptionenTyp Flugbuch;   // only with Flugtagebuch
  bool Wandkalender = false;      // --wandkalender: the wall calendar instead of the year sheet
  WandkalenderOptionenTyp Wand;   // only with Wandkalender
  std::string Ausgabe;            // --output, never empty after a successful parse, valid UTF-8
  FormatTyp Format = FormatTyp::Png;  // from the ending of Ausgabe, or --format
  std::optional<FormatTyp> FormatGegeben;  // --format
  bool Standardausgabe = false;   // --output - or /dev/stdout: the document goes to standard output
  KalenderOptionenTyp Kalender;   // the calendar settings given (not for the diary)
  std::optional<std::pair<int32_t, int32_t>> Jahre;  // --jahre VON-BIS (.ics, .csv), at most MAX_JAHRE
  std::optional<uint32_t> Nur;    // --nur: TEIL_... bits, never 0
  bool SonneGanztags = false;     // --sonne-ganztags: the sun as all-day events (.ics)

  // What a calendar file or table holds: --nur, or everything (a table) or everything but the
  // sun (a calendar file), with the sun where --sun or --sonne-ganztags asks for it.
  uint32_t Teile() const {
    const uint32_t Basis = Nur.value_or(Format == FormatTyp::Csv ? ALLE_TEILE : ICS_TEILE);
    return Basis | (Sonne || SonneGanztags ? TEIL_SONNE : 0u);
  }
};

// Reads argv[1] ... argv[argc - 1] ("--name value" or "--name=value" for options with a value;
// the last of an option counts, also of two that exclude each other such as --doppelt and
// --einfach). False with the message for the user in Meldung on a mistake: an unknown argument,
// a missing or unusable value, an option that does not fit the output or the product, no output
// file, an output name that is no UTF-8 or has no known ending, a year the format cannot hold.
bool LiesArgumente(int argc, const char* const* argv, OptionenTyp* Optionen, std::string* Meldung);

// The help of jahrweiser-export, made from the same options.
std::string ExportHilfe();

// The calendar settings given into the record read from the store, as the settings dialog sets
// them: a place of the list brings its coordinates, a position typed in makes the place
// "Positionseingabe", the official mode is Nürnberg's. False with the message when they do
// not fit together (a place other than Nürnberg with the official times).
bool SetzeKalender(const KalenderOptionenTyp& Optionen, EinstellTyp* Einstell, std::string* Meldung);

// The ending of a file name as a format; nullopt for any other name.
std::optional<FormatTyp> FormatDesNamens(const std::string& Name);

// The month --monat names: its number 1-12 or its German name in any case ("märz" also as
// "maerz"); nullopt for anything else.
std::optional<int32_t> MonatDesTextes(std::string_view Text);

// The year to write into the record of the settings: the one given with --year, else the
// stored one, which the window shows as it is (below 100 as 19xx or 20xx). False with the
// message when the stored year is no year of the sheet (outside 1 ... 65535), or, for a calendar
// file or table, a year past 9999.
bool ExportJahr(const OptionenTyp& Optionen, int32_t GespeichertesJahr, int32_t* Jahr, std::string* Meldung);

// The fixed moment of SOURCE_DATE_EPOCH (seconds since 1 January 1970 UTC) for files that are
// the same on every run; Wert is the variable's value, nullptr when it is not set. nullopt when
// it is not set or empty, and, with a warning for the user in Warnung, when it is no whole
// number of seconds from 0 to MAX_ICS_SEKUNDEN: then the clock counts.
std::optional<int64_t> FesterZeitstempel(const char* Wert, std::string* Warnung);
