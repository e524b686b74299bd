/*
 * Parses and checks the export tool's command line. Befehlszeile builds the option table, in help
 * order, and each option's callback writes into an OptionenTyp and its calendar, flight-log and
 * wall-calendar parts. Nimm joins a text parser such as Tag, Zentimeter or RegionDesTextes to a
 * setter, so a bad value yields a message and leaves the field unset. LiesArgumente builds the
 * table, reads argv, stops early for help and then runs PasstZusammen, which tests option
 * combinations only once every argument is read. ExportJahr, SetzeKalender, FesterZeitstempel and
 * RegionKuerzel serve callers that then turn the checked options into settings and files.
 */
#include "app/export_args.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "app/befehlszeile.h"
#include "core/l_calend.h"
#include "core/l_str.h"
#include "settings/einstell.h"

namespace {

// "T.M.J", each part plain digits.
std::optional<TagAngabeTyp> Tag(std::string_view Text) {
  // Splits at the first two dots. The day is only checked against 1 to 31 here, not against the
  // length of its month, so 31.2.2026 passes this parser.
  const size_t Punkt1 = Text.find('.');
  // When the first dot is missing, Punkt2 stays npos, so the single test below rejects both "no
  // dot" and "one dot".
  const size_t Punkt2 = Punkt1 == std::string_view::npos ? Punkt1 : Text.find('.', Punkt1 + 1);
  if (Punkt2 == std::string_view::npos) return std::nullopt;
  const auto T = Ziffern(Text.substr(0, Punkt1), 4, 1, 31);
  const auto M = Ziffern(Text.substr(Punkt1 + 1, Punkt2 - Punkt1 - 1), 4, 1, 12);
  // Everything after the second dot goes to the year, so a third dot ends up inside the year's
  // text and is left to Ziffern.
  const auto J = Ziffern(Text.substr(Punkt2 + 1), 4, MIN_TAG_JAHR, MAX_TAG_JAHR);
  if (!T || !M || !J) return std::nullopt;
  return TagAngabeTyp{int32_t(*T), int32_t(*M), int32_t(*J)};
}

// A decimal number's parts: an optional sign, the digits before "." or "," and those after it
// (not yet checked).
struct DezimalTyp {
  bool Negativ = false;
  std::string_view Ganz, Bruch;
  bool MitKomma = false;
};

// Only splits the text and checks no digits; callers decide whether an empty part or a stray
// separator is allowed. For example, "-1,25" gives Negativ, Ganz "1", Bruch "25", MitKomma;
// "1.2.3" gives Bruch "2.3", which the callers' digit checks then reject.
DezimalTyp Dezimal(std::string_view Text) {
  DezimalTyp D;
  // A leading '+' is dropped like '-' but leaves Negativ false; only one sign is taken.
  if (!Text.empty() && (Text[0] == '-' || Text[0] == '+')) {
    D.Negativ = Text[0] == '-';
    Text.remove_prefix(1);
  }
  // The first "." or "," is the decimal point, whichever of the two it is.
  const size_t Komma = Text.find_first_of(".,");
  D.MitKomma = Komma != std::string_view::npos;
  D.Ganz = Text.substr(0, Komma);
  if (D.MitKomma) D.Bruch = Text.substr(Komma + 1);
  return D;
}

// Centimetres with "." or "," as decimal point, at most three decimals (the store keeps
// thousandths), within MIN_RAND_CM ... MAX_RAND_CM.
std::optional<double> Zentimeter(std::string_view Text) {
  const auto [Negativ, Ganz, Bruch, MitKomma] = Dezimal(Text);
  // Rejects "", "-" and "+", which leave no digits on either side.
  if (Ganz.empty() && Bruch.empty()) return std::nullopt;
  // A trailing point with nothing after it ("5.") is refused, but a missing whole part (".5") is
  // allowed and counts as 0 below.
  if (MitKomma && Bruch.empty()) return std::nullopt;
  if (Bruch.size() > 3) return std::nullopt;
  const auto G = Ganz.empty() ? std::optional<int64_t>(0) : Ziffern(Ganz, 4, 0, 9999);
  const auto B = Bruch.empty() ? std::optional<int64_t>(0) : Ziffern(Bruch, 3, 0, 999);
  if (!G || !B) return std::nullopt;
  // Scales the fraction to thousandths by its length: "1,25" gives 1*1000 + 25*10 = 1250, "0.5"
  // gives 500, "2.125" gives 2125. Working in integers keeps the value exact up to the final
  // division.
  int64_t Tausendstel = *G * 1000 + *B * (Bruch.size() == 1 ? 100 : Bruch.size() == 2 ? 10 : 1);
  if (Negativ) Tausendstel = -Tausendstel;
  // "-0.5" becomes -500 thousandths and then -0.5; the range test below works on this signed
  // centimetre value.
  const double Wert = static_cast<double>(Tausendstel) / 1000.0;
  if (Wert < MIN_RAND_CM || Wert > MAX_RAND_CM) return std::nullopt;
  return Wert;
}

// A value check as an option of the table: Lies gives the value or nullopt, Was names what is
// expected in the message.
template <typename T, typename L, typename S>
NimmWertTyp Nimm(const char* Name, std::string Was, L Lies, S Setze) {
  // Name, Was, Lies and Setze are captured by value, so the returned check can still run after
  // this call has returned. Setze runs only after Lies succeeds, so a rejected value never touches
  // the options.
  return [Name, Was = std::move(Was), Lies, Setze](std::string_view Wert, std::string* Meldung) {
    const std::optional<T> Gelesen = Lies(Wert);
    if (!Gelesen) {
      *Meldung = MussSein(Name, Was, Wert);
      return false;
    }
    Setze(*Gelesen);
    return true;
  };
}

// Texts for the error messages, built once at start-up from the same limits the parsers use.
const std::string JAHR_WAS = "ein ausgeschriebenes Jahr von " + Bereich(MIN_JAHR, MAX_JAHR) + " (wie 2026)";
const std::string TAG_WAS = "ein Tag als TAG.MONAT.JAHR mit ausgeschriebenem Jahr von " +
                            Bereich(MIN_TAG_JAHR, MAX_TAG_JAHR) + " (wie 1.3.2026)";
const std::string BLATT_WAS = "Blattnummern VON-BIS von " + Bereich(MIN_BLATT, MAX_BLATT) + " (etwa 1-40)";
const std::string RAND_WAS = "eine Angabe in Zentimetern von -5 bis 10 mit höchstens drei Nachkommastellen";
const std::string MONAT_WAS = "ein Monat von 1 bis 12 oder sein Name (wie 3 oder märz)";

// The short names of the regions, in the order of the region list (the names of their masks).
constexpr const char* REGION_KUERZEL[ANZAHL_REGIONEN] = {"BW", "BY", "BY_K", "BE", "BB", "HB", "HH", "HE", "MV",
                                                        "NI", "NW", "RP", "SL", "SN", "ST", "SH", "TH", "TH_K"};

// Copies the view into a std::u16string, because Utf16ToUtf8 is called with one.
std::string U8(std::u16string_view Text) { return Utf16ToUtf8(std::u16string(Text)); }

// "1 Baden-Württemberg (BW), 2 Bayern (BY), ...": the regions as --region takes them.
std::string RegionenText() {
  std::string Text;
  for (int32_t i = 0; i < ANZAHL_REGIONEN; ++i) {
    if (i > 0) Text += ", ";
    // Numbers the regions from 1, which RegionDesTextes undoes with *Nr - 1.
    Text += std::to_string(i + 1) + " " + U8(RegionListe[i].Name) + " (" + REGION_KUERZEL[i] + ")";
  }
  return Text;
}

// A region by its number in the list (1-18), its name, its item in the settings dialog or its
// short name; its mask.
std::optional<int32_t> RegionDesTextes(std::string_view Text) {
  // A number is tried first. It returns the region's mask, not its list index; "3" gives
  // RegionListe[2].Maske.
  if (const auto Nr = Ziffern(Text, 2, 1, ANZAHL_REGIONEN)) return RegionListe[*Nr - 1].Maske;
  // The key ignores case, spaces and hyphens and writes umlauts out, so "baden wuerttemberg" and
  // "Baden-Württemberg" both give "badenwuerttemberg".
  const std::string S = NamensSchluessel(Text);
  // Text with no usable characters ("-", "") gives an empty key, which is refused here so that it
  // cannot match any list entry.
  if (S.empty()) return std::nullopt;
  // Full names and dialog items are compared before short names. "by_k" becomes "byk", which only
  // the short name "BY_K" matches in the loop below.
  for (const RegionEintragTyp& R : RegionListe) {
    if (S == NamensSchluessel(U8(R.Name)) || S == NamensSchluessel(U8(R.Eintrag))) return R.Maske;
  }
  for (int32_t i = 0; i < ANZAHL_REGIONEN; ++i) {
    if (S == NamensSchluessel(REGION_KUERZEL[i])) return RegionListe[i].Maske;
  }
  return std::nullopt;
}

// "1 Nürnberg, 2 Berlin, ...": the places of the list (not the position typed in).
std::string OrteText() {
  std::string Text;
  // Starts at ORT_NUERNBERG, so list entries before it (such as the typed-in position) are not
  // offered. The number shown is the list index itself, which is what OrtDesTextes accepts.
  for (int32_t i = ORT_NUERNBERG; i < ANZAHL_ORTE; ++i) {
    if (i > ORT_NUERNBERG) Text += ", ";
    Text += std::to_string(i) + " " + U8(StandOrtListe[i].Name);
  }
  return Text;
}

// A place of the list by its number (1-10), its name, or the part of its name before " - "
// ("Pinzberg", "Tokyo").
std::optional<int32_t> OrtDesTextes(std::string_view Text) {
  // The number is returned unchanged as the index into StandOrtListe, within ORT_NUERNBERG ...
  // ANZAHL_ORTE - 1.
  if (const auto Nr = Ziffern(Text, 2, ORT_NUERNBERG, ANZAHL_ORTE - 1)) return int32_t(*Nr);
  const std::string S = NamensSchluessel(Text);
  if (S.empty()) return std::nullopt;
  for (int32_t i = ORT_NUERNBERG; i < ANZAHL_ORTE; ++i) {
    const std::string Name = U8(StandOrtListe[i].Name);
    // When a name has no " - ", find returns npos and substr keeps the whole name, so both tests
    // then compare the same key.
    if (S == NamensSchluessel(Name) || S == NamensSchluessel(Name.substr(0, Name.find(" - ")))) return i;
  }
  return std::nullopt;
}

// Degrees with "." or "," as decimal point and an optional sign, within [-Max, Max], in
// 1/100000 degree cut off as the settings dialog cuts its fields (49.123456 is 4912345).
std::optional<int32_t> GradDesTextes(std::string_view Text, int32_t Max) {
  const auto [Negativ, Ganz, Bruch, MitKomma] = Dezimal(Text);
  // Unlike Zentimeter, the whole part is required (".5" is refused). At most ten fraction digits
  // are read.
  if (Ganz.empty() || (MitKomma && Bruch.empty()) || Bruch.size() > 10) return std::nullopt;
  const auto G = Ziffern(Ganz, 3, 0, Max);
  const auto B = Bruch.empty() ? std::optional<int64_t>(0) : Ziffern(Bruch, 10, 0, 9999999999);
  if (!G || !B) return std::nullopt;
  // At the limit only a zero fraction is allowed: "90.0" passes, "90.1" and "-180.5" fail.
  if (*G == Max && *B != 0) return std::nullopt;
  // Pads the fraction with zeros and cuts it to five digits, which truncates rather than rounds.
  // "49.5" gives "50000"; "49.123456" gives "12345".
  const std::string Fuenf = (std::string(Bruch) + "00000").substr(0, 5);
  const int64_t Wert = *G * 100000 + *Ziffern(Fuenf, 5, 0, 99999);
  // The sign is applied after truncation, so negative values are also cut toward zero: "-0.000019"
  // gives 0.
  return static_cast<int32_t>(Negativ ? -Wert : Wert);
}

// The words of --modus, index = Berechnungsmode.
const std::vector<std::string> MODUS_WOERTER = {"astronomisch", "amtlich", "nautisch", "buergerlich", "daemmerung"};

std::optional<int32_t> ModusDesTextes(std::string_view Text) {
  // A single digit from 0 to ANZAHL_MODI - 1 is taken as the mode's index before any word is
  // tried.
  if (const auto Nr = Ziffern(Text, 1, 0, ANZAHL_MODI - 1)) return int32_t(*Nr);
  const std::string S = NamensSchluessel(Text);
  for (int32_t i = 0; i < ANZAHL_MODI; ++i) {
    // A match is either the fixed word of that index or the key of the dialog's own name for the
    // mode.
    if (!S.empty() && (S == MODUS_WOERTER[size_t(i)] || S == NamensSchluessel(U8(ModusListe[i])))) return i;
  }
  return std::nullopt;
}

// A zone as hours from UTC (1, +1, -5, UTC+1) or by the short name of the settings dialog's
// list (MEZ, EST, JST).
std::optional<int32_t> ZoneDesTextes(std::string_view Text) {
  std::string_view Zahl = Text;
  // A case-insensitive "UTC" prefix is dropped; "UTC" alone means zone 0.
  if (Zahl.size() >= 3 && NamensSchluessel(Zahl.substr(0, 3)) == "utc") {
    Zahl.remove_prefix(3);
    if (Zahl.empty()) return 0;
  }
  // Drops one '+' so that "+1" and "UTC+1" read as 1. "+-1" keeps its '+', and the text is then
  // left to GanzeZahl.
  if (Zahl.size() > 1 && Zahl[0] == '+' && Zahl[1] != '-') Zahl.remove_prefix(1);
  if (const auto Stunden = GanzeZahl(Zahl, -11, 12)) return int32_t(*Stunden);
  // The name match uses the whole input, not the stripped number, so "MEZ" is compared as typed.
  const std::string S = NamensSchluessel(Text);
  for (int32_t i = 0; i < ANZAHL_ZEITZONEN && !S.empty(); ++i) {
    // "UTC + 1    MEZ Mitteleuropäische Zeit": the short name follows the hours.
    const std::string Eintrag = U8(ZeitZonenListe[i]);
    // Finds the hours in the entry, then the first character after them that is not a digit or
    // space: the start of the short name.
    const size_t Ziffer = Eintrag.find_first_of("0123456789");
    const size_t Wort = Eintrag.find_first_not_of(" 0123456789", Ziffer);
    // Entries without digits give npos for Ziffer, and find_first_not_of from npos gives npos too,
    // so they are skipped.
    if (Wort == std::string::npos) continue;
    // The word runs up to the next space, or to the end when there is none. The result is the list
    // index less ZZ_UTC, which puts the index on the same scale as the numbers the hour path
    // returns.
    if (S == NamensSchluessel(Eintrag.substr(Wort, Eintrag.find(' ', Wort) - Wort))) return i - ZZ_UTC;
  }
  return std::nullopt;
}

// Words of a comma-separated list, each one of Woerter (in any case, umlauts also written out):
// the mask of their bits (bit i for word i). Keine, when not empty, is the word for no bit.
std::optional<uint32_t> ListeDesTextes(std::string_view Text, const std::vector<std::string>& Woerter,
                                       std::string_view Keine) {
  // Bit i stands for Woerter[i], so a word list must stay below 32 entries for 1u << i to be
  // defined.
  uint32_t Maske = 0;
  bool KeineGesagt = false;
  while (true) {
    const size_t Komma = Text.find(',');
    // Each piece between commas is keyed on its own. An empty piece ("a,,b" or a trailing comma)
    // gives "" and is refused, because no word and no non-empty Keine equal "".
    const std::string S = NamensSchluessel(Text.substr(0, Komma));
    bool Gefunden = false;
    for (size_t i = 0; i < Woerter.size() && !Gefunden; ++i) {
      if (S == Woerter[i]) {
        // A repeated word sets the same bit again and is not an error.
        Maske |= 1u << i;
        Gefunden = true;
      }
    }
    // Keine is only tested when no word matched. It adds no bit, so "keine" alone yields mask 0.
    if (!Gefunden && !Keine.empty() && S == Keine) Gefunden = KeineGesagt = true;
    if (!Gefunden) return std::nullopt;
    if (Komma == std::string_view::npos) break;
    Text.remove_prefix(Komma + 1);
  }
  // "keine,feiertage" is refused: a list either names nothing or names days.
  if (KeineGesagt && Maske != 0) return std::nullopt;  // "keine" and something
  if (!KeineGesagt && Maske == 0) return std::nullopt;
  return Maske;
}

// The position of each word is its bit in the masks that ListeDesTextes returns and that later
// code tests, so reordering these lists changes what each bit means.
const std::vector<std::string> NUR_WOERTER = {"feiertage", "tage", "mond", "jahreszeiten", "sonne"};
const std::vector<std::string> HERVORHEBEN_WOERTER = {"feiertage", "samstage", "sonntage"};

// "2025-2030" or "2025": years of a calendar file or table, at most MAX_JAHRE of them.
std::optional<std::pair<int32_t, int32_t>> JahreDesTextes(std::string_view Text) {
  // Without '-', the one year is both ends of the range: "2025" gives (2025, 2025).
  const size_t Strich = Text.find('-');
  const auto Von = Ziffern(Text.substr(0, Strich), 4, MIN_JAHR, MAX_DATEN_JAHR);
  const auto Bis = Strich == std::string_view::npos ? Von : Ziffern(Text.substr(Strich + 1), 4, MIN_JAHR, MAX_DATEN_JAHR);
  // Bis - Von is one less than the count of years, so "2025-2030" (six years) passes only when
  // MAX_JAHRE is above 5. A reversed range is refused.
  if (!Von || !Bis || *Bis < *Von || *Bis - *Von >= MAX_JAHRE) return std::nullopt;
  return std::pair{int32_t(*Von), int32_t(*Bis)};
}

// Built from the same lists the parsers use, so the message names every region and place that is
// accepted.
const std::string REGION_WAS = "eine Region der Liste, ihre Nummer oder ihr Kürzel (" + RegionenText() + ")";
const std::string ORT_WAS = "ein Ort der Liste oder seine Nummer (" + OrteText() +
                            "); eine andere Position geben --breite und --laenge";
const std::string MODUS_WAS = "astronomisch, amtlich, nautisch, buergerlich oder daemmerung";
const std::string ZONE_WAS = "eine Zeitzone von -11 bis 12 Stunden (wie 1, +1, UTC-5) oder ihr Kürzel (wie MEZ, EST)";
const std::string NUR_WAS = "eine Liste aus feiertage, tage, mond, jahreszeiten und sonne (wie feiertage,mond)";
const std::string HERVORHEBEN_WAS = "eine Liste aus feiertage, samstage und sonntage, oder keine";
const std::string JAHRE_WAS = "Jahre VON-BIS von " + Bereich(MIN_JAHR, MAX_DATEN_JAHR) + ", höchstens " +
                              std::to_string(MAX_JAHRE) + " (wie 2025-2030)";

// Every option of the tool, in the order of the help, writing into O.
BefehlszeileTyp Befehlszeile(OptionenTyp* O) {
  // Every callback keeps a pointer into *O, so O must stay alive for as long as the returned table
  // is read.
  FlugbuchOptionenTyp* F = &O->Flugbuch;
  WandkalenderOptionenTyp* W = &O->Wand;
  BefehlszeileTyp B(EXPORT_PROGRAMM);
  const std::string P = EXPORT_PROGRAMM;
  KalenderOptionenTyp* K = &O->Kalender;
  // Usage lines shown at the top of the help.
  B.Aufruf({P + " [--year JAHR] [ORT, REGION, ANZEIGE] [--width PIXEL] [--height PIXEL] --output DATEI.png|.bmp|.pdf",
            P + " [--year JAHR | --jahre VON-BIS] [ORT, REGION] [--nur LISTE] [--sun | --sonne-ganztags] "
                "--output DATEI.ics",
            P + " [--year JAHR | --jahre VON-BIS] [ORT, REGION] [--nur LISTE] --output DATEI.csv",
            P + " --format ics|csv|pdf [...] --output -",
            P + " --flugtagebuch [OPTIONEN DES FLUGTAGEBUCHS] --output DATEI.pdf",
            P + " --wandkalender [--year JAHR] [--a3] [--quer] [OPTIONEN DES WANDKALENDERS] --output DATEI.pdf",
            P + " --wandkalender --monat MONAT [--width PIXEL] [--height PIXEL] [...] --output DATEI.png|.bmp"});
  B.Beschreibung(
      "Schreibt, was Jahrweiser zeigt, mit den Einstellungen, die das Programm gespeichert hat (Ort, Zeitzone, "
      "Region der Feiertage, Art der Sonnenzeiten, Anzeige, Jahr); jede Option unter „Ort, Region und Anzeige“ "
      "ersetzt eine davon. Die Einstellungen werden nur gelesen, nie geschrieben.");

  B.Abschnitt("Optionen");
  B.Text("--output", "DATEI",
         "wohin geschrieben wird; die Endung des Namens wählt, was:\n"
         "  .png, .bmp  das Jahresblatt als Bild von BREITE × HÖHE Pixeln (mit --wandkalender ein Monatsblatt)\n"
         "  .pdf        das Jahresblatt auf einer A4-Seite quer, wie es gedruckt wird (mit --flugtagebuch das "
         "Flugtagebuch, mit --wandkalender den Wandkalender)\n"
         "  .ics        das Jahr für Kalenderprogramme (iCalendar): die gesetzlichen Feiertage der Region und die "
         "übrigen benannten Tage als ganztägige Termine, die Jahreszeitenanfänge und die Mondphasen zu ihrer "
         "Minute, alle Zeiten in UTC; ein neuer Import derselben Datei ändert die Termine, statt sie zu verdoppeln\n"
         "  .csv        das Jahr als Tabelle, eine Zeile je Tag: Datum, Wochentag, Sonnenaufgang, Sonnenuntergang, "
         "der Name des Tages, der gesetzliche Feiertag der Region, die Mondphase und ihre Zeit (UTF-8 mit "
         "Byte-Order-Mark)",
         [O](std::string_view W) { O->Ausgabe = std::string(W); });
  // The index of the chosen word is cast straight to FormatTyp, so this list must keep the
  // enumerators' order: png, bmp, pdf, ics, csv.
  B.Auswahl("--format", "ics|csv|pdf|png|bmp",
            "was geschrieben wird, statt der Endung des Namens; nötig für die Standardausgabe (--output -, nur ics, "
            "csv und pdf)",
            {"png", "bmp", "pdf", "ics", "csv"}, [O](size_t i) { O->FormatGegeben = static_cast<FormatTyp>(i); });
  // Only the range is checked here. The stricter limit for .ics and .csv is tested in
  // PasstZusammen, once the format is known.
  B.Wert("--year", "JAHR",
         "das Jahr, ausgeschrieben (2026, nicht 26): " + Bereich(MIN_JAHR, MAX_JAHR) + ", für .ics und .csv bis " +
             std::to_string(MAX_DATEN_JAHR) + " (Vorgabe: das gespeicherte Jahr, wie das Programm es zeigt; für den " +
             "Wandkalender das zuletzt in seinem Dialog gewählte)",
         Nimm<int64_t>("--year", JAHR_WAS, [](std::string_view W) { return GanzeZahl(W, MIN_JAHR, MAX_JAHR); },
                       [O](int64_t J) { O->Jahr = int32_t(J); }));
  B.Schalter("--sun",
             "nur .ics: dazu jeden Tag von Sonnenaufgang bis Sonnenuntergang (bei der Dämmerung als Art der "
             "Sonnenzeiten vom Beginn bis zum Ende der bürgerlichen Dämmerung) als einen Termin",
             [O] { O->Sonne = true; });
  B.Schalter("--genau",
             "Mondphasen und Jahreszeitenanfänge genau berechnen, wie mit „genaue Astronomie“ in den Einstellungen "
             "(für jedes Jahr auf die Minute; ohne die Option gilt, was gespeichert ist)",
             [O] { O->Genau = true; });
  B.Zahl("--width", "PIXEL",
         "Breite eines Bildes, " + Bereich(MIN_PIXEL, MAX_PIXEL) + " (Vorgabe " + std::to_string(STANDARD_BREITE) +
             "; ein Monatsblatt wie sein Papier bei 150 dpi, A4 hochkant 1240 × 1754)",
         MIN_PIXEL, MAX_PIXEL, [O](int64_t W) { O->Breite = int32_t(W); });
  B.Zahl("--height", "PIXEL",
         "Höhe eines Bildes, " + Bereich(MIN_PIXEL, MAX_PIXEL) + " (Vorgabe " + std::to_string(STANDARD_HOEHE) +
             "); höchstens " + std::to_string(MAX_PIXEL_ANZAHL / 1000000) + " Millionen Pixel insgesamt",
         MIN_PIXEL, MAX_PIXEL, [O](int64_t H) { O->Hoehe = int32_t(H); });
  B.Schalter("--flugtagebuch", "das Flugtagebuch statt des Jahresblatts (nur .pdf)", [O] { O->Flugtagebuch = true; });
  B.Schalter("--wandkalender", "der Wandkalender statt des Jahresblatts (.pdf, oder ein Monatsblatt als Bild)",
             [O] { O->Wandkalender = true; });

  B.Abschnitt("Ort, Region und Anzeige",
              "Wie im Dialog „Einstellungen“; was nicht angegeben ist, kommt aus den gespeicherten Einstellungen. "
              "Sie gelten für das Jahresblatt, die Kalenderdatei, die Tabelle und den Wandkalender, nicht für das "
              "Flugtagebuch; die Anzeige (--zeiten, --sondertage, --hervorheben) nur für das Jahresblatt.");
  // The help text and the error text both list the regions, with the same numbers that
  // RegionDesTextes accepts.
  B.Wert("--region", "REGION",
         "die Region der gesetzlichen Feiertage: ihr Name, wie der Dialog sie nennt (Groß- und Kleinschreibung, "
         "Leerzeichen und Bindestriche gleich, ä auch als ae), ihre Nummer oder ihr Kürzel: " + RegionenText(),
         Nimm<int32_t>("--region", REGION_WAS, RegionDesTextes, [K](int32_t M) { K->Region = M; }));
  B.Wert("--ort", "ORT",
         "der Ort der Sonnenzeiten aus der Liste des Dialogs, sein Name (der Teil vor „ - “ genügt) oder seine "
         "Nummer: " + OrteText(),
         Nimm<int32_t>("--ort", ORT_WAS, OrtDesTextes, [K](int32_t Nr) { K->Ort = Nr; }));
  B.Wert("--breite", "GRAD",
         "statt eines Ortes: die geographische Breite in Grad, nördlich positiv, -90 bis 90 (Komma oder Punkt, "
         "wie 78,22); der Ort wird „Positionseingabe“, die nicht angegebene Länge bleibt die gespeicherte",
         Nimm<int32_t>("--breite", "eine Breite in Grad von -90 bis 90 (wie 49.45)",
                       [](std::string_view W) { return GradDesTextes(W, 90); }, [K](int32_t G) { K->Breite = G; }));
  B.Wert("--laenge", "GRAD", "die geographische Länge in Grad, östlich positiv, -180 bis 180",
         Nimm<int32_t>("--laenge", "eine Länge in Grad von -180 bis 180 (wie 11.07)",
                       [](std::string_view W) { return GradDesTextes(W, 180); }, [K](int32_t G) { K->Laenge = G; }));
  B.Wert("--modus", "MODUS",
         "die Art der Sonnenzeiten: astronomisch, amtlich (die amtliche Tafel für Nürnberg), nautisch, buergerlich "
         "oder daemmerung (Beginn und Ende der bürgerlichen Dämmerung)",
         Nimm<int32_t>("--modus", MODUS_WAS, ModusDesTextes, [K](int32_t M) { K->Modus = M; }));
  B.Wert("--zone", "ZONE",
         "die Zeitzone in Stunden von UTC ohne Sommerzeit, -11 bis 12 (1, +1, UTC-5), oder ihr Kürzel aus der Liste "
         "des Dialogs (MEZ, EET, EST, JST ...); die Sommerzeit kommt nach der einen Regel des Programms dazu",
         Nimm<int32_t>("--zone", ZONE_WAS, ZoneDesTextes, [K](int32_t Z) { K->Zone = Z; }));
  // Index 0, 1 or 2 is stored; SetzeKalender turns 1 into sun times and 2 into jet-flight times.
  B.Auswahl("--zeiten", "keine|sonne|duesenflug",
            "nur Jahresblatt: die Zeiten in den Tageszeilen, keine, Sonnenauf- und -untergang, oder die Zeiten für "
            "Düsenflug",
            {"keine", "sonne", "duesenflug"}, [K](size_t i) { K->Zeiten = int32_t(i); });
  // The paired switches here and below write the same field, so whichever callback runs last
  // decides.
  B.Schalter("--sondertage", "nur Jahresblatt: Sondertage benennen", [K] { K->Sondertage = true; });
  B.Schalter("--ohne-sondertage", "nur Jahresblatt: Sondertage nicht benennen", [K] { K->Sondertage = false; });
  B.Wert("--hervorheben", "LISTE",
         "nur Jahresblatt: welche Tage schattiert werden, eine Liste aus feiertage, samstage und sonntage (wie "
         "feiertage,sonntage), oder keine",
         Nimm<uint32_t>("--hervorheben", HERVORHEBEN_WAS,
                        [](std::string_view W) { return ListeDesTextes(W, HERVORHEBEN_WOERTER, "keine"); },
                        [K](uint32_t M) { K->Hervorheben = M; }));

  B.Abschnitt("Kalenderdateien und Tabellen (.ics, .csv)");
  B.Wert("--jahre", "VON-BIS",
         "mehrere Jahre in einer Datei statt eines Jahres, " + Bereich(MIN_JAHR, MAX_DATEN_JAHR) + ", höchstens " +
             std::to_string(MAX_JAHRE) + " (wie 2025-2030)",
         Nimm<std::pair<int32_t, int32_t>>("--jahre", JAHRE_WAS, JahreDesTextes,
                                           [O](const std::pair<int32_t, int32_t>& J) { O->Jahre = J; }));
  B.Wert("--nur", "LISTE",
         "nur diese Teile, eine Liste aus feiertage (die gesetzlichen Feiertage der Region), tage (die übrigen "
         "benannten Tage), mond, jahreszeiten und sonne; in der Tabelle die Spalten dazu (Vorgabe: alles, in der "
         "Kalenderdatei die Sonne nur mit --sun)",
         Nimm<uint32_t>("--nur", NUR_WAS, [](std::string_view W) { return ListeDesTextes(W, NUR_WOERTER, {}); },
                        [O](uint32_t M) { O->Nur = M; }));
  B.Schalter("--sonne-ganztags",
             "nur .ics: die Sonne als ganztägiger Termin je Tag mit den Zeiten im Titel („Sonne 7:58-16:21“) statt "
             "als Termin von Sonnenaufgang bis Sonnenuntergang",
             [O] { O->SonneGanztags = true; });

  B.Abschnitt("Das Flugtagebuch (--flugtagebuch)",
              "Es gelten die Angaben, die der Dialog „Flugbuch drucken“ zuletzt gespeichert hat (oder seine ersten "
              "Werte); jede Option ersetzt eine davon. Wie „Überprüfen“ im Dialog wird zuerst der Bereich geprüft, "
              "und was die Prüfung sagt, steht auf der Standardfehlerausgabe; dann kommen die Seiten auf A4 "
              "hochkant in der Reihenfolge, in der sie gedruckt werden, Seite 1 zuerst.");
  // The two sites are stored as fixed upper-case names, not as the index.
  B.Auswahl("--gelaende", "pinzberg|marloffstein", "das Fluggelände", {"pinzberg", "marloffstein"},
            [F](size_t i) { F->Gelaende = i == 0 ? "PINZBERG" : "MARLOFFSTEIN"; });
  B.Wert("--von", "TAG.MONAT.JAHR",
         "der erste Tag (etwa 1.3.2026; das Jahr ausgeschrieben, " + Bereich(MIN_TAG_JAHR, MAX_TAG_JAHR) + ")",
         Nimm<TagAngabeTyp>("--von", TAG_WAS, Tag, [F](const TagAngabeTyp& T) { F->Von = T; }));
  B.Wert("--bis", "TAG.MONAT.JAHR", "der letzte Tag",
         Nimm<TagAngabeTyp>("--bis", TAG_WAS, Tag, [F](const TagAngabeTyp& T) { F->Bis = T; }));
  B.Wert("--blattnummern", "VON[-BIS]", "Blattnummern " + Bereich(MIN_BLATT, MAX_BLATT) + " statt Tagen",
         Nimm<std::pair<int32_t, int32_t>>(
             "--blattnummern", BLATT_WAS,
             [](std::string_view W) -> std::optional<std::pair<int32_t, int32_t>> {
               // "5" gives sheets 5 to 5. No order between the two numbers is checked here.
               const size_t Strich = W.find('-');
               const auto Von = Ziffern(W.substr(0, Strich), 4, MIN_BLATT, MAX_BLATT);
               const auto Bis = Strich == std::string_view::npos ? Von : Ziffern(W.substr(Strich + 1), 4, MIN_BLATT, MAX_BLATT);
               if (!Von || !Bis) return std::nullopt;
               return std::pair{int32_t(*Von), int32_t(*Bis)};
             },
             [F](const std::pair<int32_t, int32_t>& Blaetter) {
               F->BlattVon = Blaetter.first;
               F->BlattBis = Blaetter.second;
             }));
  B.Auswahl("--seiten", "alle|vorne|hinten", "alle Seiten, nur die Vorderseiten oder nur die Rückseiten",
            {"alle", "vorne", "hinten"}, [F](size_t i) {
              // Maps the index of alle, vorne, hinten onto the enum in that order.
              F->Seiten = i == 0 ? SeitenWahlTyp::Alle : i == 1 ? SeitenWahlTyp::Vorne : SeitenWahlTyp::Hinten;
            });
  B.Schalter("--doppelt", "zwei Seiten für Samstage, Sonntage, Mittwoche und bayerische Feiertage von März bis Oktober",
             [F] { F->Doppelt = true; });
  B.Schalter("--einfach", "eine Seite für jeden Tag", [F] { F->Doppelt = false; });
  B.Schalter("--vorwaerts", "Seite 1 ist der erste Tag", [F] { F->Rueckwaerts = false; });
  B.Schalter("--rueckwaerts", "Seite 1 ist der letzte Tag", [F] { F->Rueckwaerts = true; });
  B.Schalter("--komplett", "das Formular mit den Daten des Tages", [F] { F->Umfang = UmfangTyp::Komplett; });
  B.Schalter("--vorlage", "nur das leere Formular", [F] { F->Umfang = UmfangTyp::Vorlage; });
  B.Schalter("--ausfuellen", "nur die Daten des Tages, für vorgedruckte Formulare",
             [F] { F->Umfang = UmfangTyp::Ausfuellen; });
  B.Auswahl("--kontrast", "normal|erhoeht", "mit erhoeht wird der Text fett gedruckt", {"normal", "erhoeht"},
            [F](size_t i) { F->KontrastErhoeht = i == 1; });
  B.Schalter("--doppelseitig", "Vorder- und Rückseiten für den beidseitigen Druck gegeneinander verschieben",
             [F] { F->Doppelseitig = true; });
  B.Schalter("--einseitig", "Vorder- und Rückseiten gleich drucken", [F] { F->Doppelseitig = false; });
  B.Wert("--rand-links", "CM",
         "den Druckbereich nach rechts verschieben, -5 bis 10 cm mit höchstens drei Nachkommastellen (Komma oder "
         "Punkt); negativ nach links",
         Nimm<double>("--rand-links", RAND_WAS, Zentimeter, [F](double Cm) { F->RandLinks = Cm; }));
  B.Wert("--rand-oben", "CM", "den Druckbereich ebenso nach unten verschieben",
         Nimm<double>("--rand-oben", RAND_WAS, Zentimeter, [F](double Cm) { F->RandOben = Cm; }));

  B.Abschnitt("Der Wandkalender (--wandkalender)",
              "Es gelten die Angaben, die der Dialog „Wandjahrweiser konfigurieren“ zuletzt gespeichert hat (oder "
              "seine ersten Werte: die Monatsblätter des Jahres, das das Jahresblatt zeigt, auf A4 hochkant, mit "
              "Sonnenzeiten, Mondphasen und Kalenderwochen); jede Option ersetzt eine davon. Ort, Region der "
              "Feiertage, Art der Sonnenzeiten und Zeitzone kommen aus den Einstellungen oder den Optionen unter "
              "„Ort, Region und Anzeige“. Die zwölf Monatsblätter "
              "kommen auf je eine Seite, Januar zuerst; die leere Vorlage hat elf Seiten A4 quer.");
  B.Auswahl("--layout", "monatsblaetter|vorlage", "ein Blatt je Monat oder die leere Vorlage",
            {"monatsblaetter", "vorlage"}, [W](size_t i) { W->Monatsblaetter = i == 0; });
  // --papier, --a4 and --a3 all write W->A3.
  B.Auswahl("--papier", "a4|a3", "das Papier der Monatsblätter", {"a4", "a3"}, [W](size_t i) { W->A3 = i == 1; });
  B.Schalter("--a4", "kurz für --papier a4", [W] { W->A3 = false; });
  B.Schalter("--a3", "kurz für --papier a3", [W] { W->A3 = true; });
  B.Schalter("--hochkant", "die Monatsblätter hochkant", [W] { W->Quer = false; });
  B.Schalter("--quer", "die Monatsblätter quer", [W] { W->Quer = true; });
  B.Schalter("--sonnenzeiten", "in jedem Tag Sonnenaufgang und -untergang für den Ort der Einstellungen",
             [W] { W->Sonnenzeiten = true; });
  B.Schalter("--ohne-sonnenzeiten", "ohne Sonnenzeiten", [W] { W->Sonnenzeiten = false; });
  B.Schalter("--mondphasen", "die Mondphasen mit ihrer Zeit und ihrem Bild", [W] { W->Mondphasen = true; });
  B.Schalter("--ohne-mondphasen", "ohne Mondphasen", [W] { W->Mondphasen = false; });
  B.Schalter("--kalenderwochen", "die Kalenderwoche (ISO 8601) an jeder Woche", [W] { W->Kalenderwochen = true; });
  B.Schalter("--ohne-kalenderwochen", "ohne Kalenderwochen", [W] { W->Kalenderwochen = false; });
  B.Wert("--monat", "MONAT",
         "nur das Blatt dieses Monats, 1 bis 12 oder sein Name (märz oder maerz); für ein Bild nötig",
         Nimm<int32_t>("--monat", MONAT_WAS, MonatDesTextes, [W](int32_t M) { W->Monat = M; }));

  B.Schluss("Umgebung:\n"
            "  SOURCE_DATE_EPOCH  ein fester Zeitpunkt in Sekunden seit dem 1.1.1970 UTC für den Zeitstempel "
            "(DTSTAMP) der Kalenderdateien, damit jeder Lauf dieselbe Datei schreibt; ein Wert, der kein "
            "Zeitpunkt von 1970 bis 9999 ist, wird mit einer Warnung übergangen\n"
            "\n"
            "Beispiele:\n"
            "  " + P + " --year 2026 --output jahrweiser-2026.pdf\n"
            "  " + P + " --sun --output jahrweiser.ics\n"
            "  " + P + " --flugtagebuch --gelaende pinzberg --von 1.3.2026 --bis 31.10.2026 \\\n"
            "                    --doppelt --output flugtagebuch.pdf\n"
            "  " + P + " --wandkalender --year 2027 --a3 --output wandkalender-2027.pdf\n"
            "  " + P + " --wandkalender --year 2027 --monat 3 --output maerz-2027.png");
  B.Rueckgabe("die Datei ist geschrieben", "die Datei konnte nicht geschrieben werden",
              "falsche Argumente oder ein gespeichertes Jahr, das die Datei nicht fassen kann");
  return B;
}

// What fits together, once every argument is read.
bool PasstZusammen(OptionenTyp* O, std::string* Meldung) {
  // Checks run in a fixed order and stop at the first failure; later checks rely on Format, Bild
  // and Daten computed by the earlier ones.
  if (O->Ausgabe.empty()) {
    *Meldung = "keine Ausgabedatei angegeben (--output DATEI)";
    return false;
  }
  if (!IsValidUtf8(O->Ausgabe)) {
    *Meldung = "der Dateiname '" + O->Ausgabe + "' ist kein gültiges UTF-8; bitte einen Namen in UTF-8 wählen";
    return false;
  }
  // "-" (if that is STANDARDAUSGABE) and "/dev/stdout" both count as standard output, and no
  // extension is looked for then.
  O->Standardausgabe = O->Ausgabe == STANDARDAUSGABE || O->Ausgabe == "/dev/stdout";
  const std::optional<FormatTyp> Endung = O->Standardausgabe ? std::nullopt : FormatDesNamens(O->Ausgabe);
  if (O->Standardausgabe && !O->FormatGegeben) {
    *Meldung = "für die Standardausgabe bitte mit '--format' angeben, was geschrieben wird (ics, csv oder pdf)";
    return false;
  }
  // A given --format may only differ from a missing extension: "--format pdf --output datei"
  // passes, "--format csv --output x.ics" fails.
  if (O->FormatGegeben && Endung && *Endung != *O->FormatGegeben) {
    *Meldung = "'--format' und die Endung des Namens '" + O->Ausgabe + "' sagen Verschiedenes";
    return false;
  }
  // A given --format wins; otherwise the extension decides.
  const std::optional<FormatTyp> Format = O->FormatGegeben ? O->FormatGegeben : Endung;
  if (!Format) {
    *Meldung = "die Art der Datei '" + O->Ausgabe + "' ist nicht zu erkennen: der Name muss auf .png, .bmp, .pdf, "
               ".ics oder .csv enden (oder --format sagt es)";
    return false;
  }
  O->Format = *Format;
  const bool Bild = *Format == FormatTyp::Png || *Format == FormatTyp::Bmp;
  // Images can't go to standard output, even with --format.
  if (Bild && O->Standardausgabe) {
    *Meldung = "Bilder werden in eine Datei geschrieben, nicht auf die Standardausgabe";
    return false;
  }
  const bool Daten = *Format == FormatTyp::Ics || *Format == FormatTyp::Csv;
  // Options of calendar files and tables only.
  const char* NurDaten = O->Jahre ? "--jahre" : O->Nur ? "--nur" : O->SonneGanztags ? "--sonne-ganztags" : nullptr;
  if (NurDaten != nullptr && (!Daten || O->Flugtagebuch || O->Wandkalender)) {
    *Meldung = "'" + std::string(NurDaten) + "' gilt nur für Kalenderdateien und Tabellen (.ics, .csv)";
    return false;
  }
  if (O->SonneGanztags && *Format != FormatTyp::Ics) {
    *Meldung = "'--sonne-ganztags' gilt nur für Kalenderdateien (.ics)";
    return false;
  }
  // Jahr is only set by --year, so a saved year does not conflict with --jahre here.
  if (O->Jahre && O->Jahr) {
    *Meldung = "'--year' und '--jahre' schließen einander aus: bitte ein Jahr oder einen Bereich angeben";
    return false;
  }
  const KalenderOptionenTyp& K = O->Kalender;
  // Irgendeine is true when any calendar option was given; Blatt covers only the display options
  // that apply to the year sheet.
  if (O->Flugtagebuch && K.Irgendeine()) {
    *Meldung = "Ort, Region und Anzeige ('--region', '--ort', '--breite', '--laenge', '--modus', '--zone', "
               "'--zeiten', '--sondertage', '--hervorheben') gelten nicht für das Flugtagebuch: es hat seine "
               "eigenen Fluggelände";
    return false;
  }
  if (K.Blatt() && (Daten || O->Wandkalender)) {
    *Meldung = "'--zeiten', '--sondertage' und '--hervorheben' gelten nur für das Jahresblatt (.pdf, .png, .bmp)";
    return false;
  }
  if (K.Ort && (K.Breite || K.Laenge)) {
    *Meldung = "'--ort' und '--breite'/'--laenge' schließen einander aus: ein Ort der Liste oder eine Position";
    return false;
  }
  if (O->Flugtagebuch && O->Wandkalender) {
    *Meldung = "'--flugtagebuch' und '--wandkalender' schließen einander aus: eine Datei hat eines von beiden";
    return false;
  }
  // The wall calendar has its own checks and returns early, so the later checks for --sun, pixel
  // size and data years do not run for it.
  if (O->Wandkalender) {
    if (O->Flugbuch.Irgendeine()) {
      *Meldung = "die Optionen des Flugtagebuchs brauchen '--flugtagebuch'";
      return false;
    }
    if (!Bild && *Format != FormatTyp::Pdf) {
      *Meldung = "der Wandkalender wird als PDF oder als Bild geschrieben: der Name '" + O->Ausgabe +
                 "' muss auf .pdf, .png oder .bmp enden";
      return false;
    }
    if (O->Sonne) {
      *Meldung = "'--sun' gilt nicht für den Wandkalender";
      return false;
    }
    if (!Bild && (O->Breite || O->Hoehe)) {
      *Meldung = std::string("'") + (O->Breite ? "--width" : "--height") + "' gilt nur für Bilder (.png, .bmp)";
      return false;
    }
    if (Bild && !O->Wand.Monat) {
      *Meldung = "ein Bild zeigt ein Monatsblatt: bitte den Monat mit '--monat' angeben (etwa --monat 3)";
      return false;
    }
    // A missing side counts as 1, so the pixel limit only bites once both --width and --height are
    // given.
    if (Bild && int64_t{O->Breite.value_or(1)} * O->Hoehe.value_or(1) > MAX_PIXEL_ANZAHL) {
      *Meldung = "ein Bild darf höchstens " + std::to_string(MAX_PIXEL_ANZAHL / 1000000) + " Millionen Pixel haben";
      return false;
    }
    return true;
  }
  // Only reached without --wandkalender, so wall-calendar options alone are an error.
  if (O->Wand.Irgendeine()) {
    *Meldung = "die Optionen des Wandkalenders brauchen '--wandkalender'";
    return false;
  }
  // The flight log also returns early; --jahre and --nur were already refused above for any
  // non-data format.
  if (O->Flugtagebuch) {
    if (*Format != FormatTyp::Pdf) {
      *Meldung = "das Flugtagebuch wird als PDF geschrieben: der Name '" + O->Ausgabe + "' muss auf .pdf enden";
      return false;
    }
    // Reports the first of these that was given.
    const char* Fremd = O->Jahr ? "--year" : O->Breite ? "--width" : O->Hoehe ? "--height" : O->Sonne ? "--sun" : nullptr;
    if (Fremd != nullptr) {
      *Meldung = "'" + std::string(Fremd) + "' gilt nicht für das Flugtagebuch";
      return false;
    }
    const FlugbuchOptionenTyp& F = O->Flugbuch;
    if (F.BlattVon && (F.Von || F.Bis)) {
      *Meldung = "'--blattnummern' und '--von'/'--bis' schließen einander aus: das Flugtagebuch hat Blattnummern "
                 "oder Tage";
      return false;
    }
    return true;
  }
  if (O->Flugbuch.Irgendeine()) {
    *Meldung = "die Optionen des Flugtagebuchs brauchen '--flugtagebuch'";
    return false;
  }
  if (O->Sonne && *Format != FormatTyp::Ics) {
    *Meldung = "'--sun' gilt nur für Kalenderdateien (.ics)";
    return false;
  }
  // The year sheet as PDF accepts --width and --height without error; only .ics and .csv refuse
  // them.
  if (!Bild && *Format != FormatTyp::Pdf && (O->Breite || O->Hoehe)) {
    *Meldung = std::string("'") + (O->Breite ? "--width" : "--height") + "' gilt nur für Bilder (.png, .bmp)";
    return false;
  }
  // Missing sides fall back to the standard size here, unlike the wall-calendar check above.
  if (Bild && int64_t{O->Breite.value_or(STANDARD_BREITE)} * O->Hoehe.value_or(STANDARD_HOEHE) > MAX_PIXEL_ANZAHL) {
    *Meldung = "ein Bild darf höchstens " + std::to_string(MAX_PIXEL_ANZAHL / 1000000) + " Millionen Pixel haben";
    return false;
  }
  // Only an explicit --year is checked; a saved year is checked later in ExportJahr.
  if (Daten && O->Jahr && *O->Jahr > MAX_DATEN_JAHR) {
    *Meldung = "das Jahr " + std::to_string(*O->Jahr) + " passt nicht in eine Kalenderdatei oder Tabelle: sie " +
               "fassen die Jahre bis " + std::to_string(MAX_DATEN_JAHR);
    return false;
  }
  return true;
}

}  // namespace

std::optional<int32_t> MonatDesTextes(std::string_view Text) {
  // A number from 1 to 12 is tried first.
  if (const std::optional<int64_t> Zahl = GanzeZahl(Text, 1, 12)) return static_cast<int32_t>(*Zahl);
  // Only ASCII letters are lower-cased, so "MÄRZ" becomes "mÄrz" and keeps its capital umlaut.
  std::string Klein(Text);
  for (char& c : Klein) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  for (int32_t Monat = 1; Monat <= 12; ++Monat) {
    // L_CALEND_MonatsNamen is indexed from 1 here. Each name is lower-cased the same ASCII-only
    // way, so "März" gives "märz".
    std::string Name = Utf16ToUtf8(L_CALEND_MonatsNamen[Monat]);
    for (char& c : Name) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    if (Klein == Name) return Monat;
    // "märz" also as "maerz", "März" as "MÄRZ".
    for (const auto& [Umlaut, Ersatz] : {std::pair{"ä", "ae"}, std::pair{"ä", "Ä"}}) {
      // Tries the name with the first "ä" replaced: "märz" becomes "maerz", or "mÄrz" to match the
      // lower-cased "MÄRZ". Names without "ä" are skipped.
      std::string Anders = Name;
      const size_t Stelle = Anders.find(Umlaut);
      if (Stelle == std::string::npos) continue;
      Anders.replace(Stelle, std::string_view(Umlaut).size(), Ersatz);
      if (Klein == Anders) return Monat;
    }
  }
  return std::nullopt;
}

std::optional<FormatTyp> FormatDesNamens(const std::string& Name) {
  const size_t Schraeg = Name.find_last_of('/');
  const size_t Punkt = Name.find_last_of('.');
  // The dot must come after the last '/', so "ordner.d/datei" has no extension. A bare ".png"
  // still counts as png.
  if (Punkt == std::string::npos || (Schraeg != std::string::npos && Punkt < Schraeg)) return std::nullopt;
  // "datei." gives an empty extension, which matches nothing; the extension is compared
  // case-insensitively, so "Datei.PDF" is pdf.
  std::string Endung = Name.substr(Punkt + 1);
  for (char& c : Endung) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (Endung == "png") return FormatTyp::Png;
  if (Endung == "bmp") return FormatTyp::Bmp;
  if (Endung == "pdf") return FormatTyp::Pdf;
  if (Endung == "ics") return FormatTyp::Ics;
  if (Endung == "csv") return FormatTyp::Csv;
  return std::nullopt;
}

bool LiesArgumente(int argc, const char* const* argv, OptionenTyp* Optionen, std::string* Meldung) {
  // The table writes straight into *Optionen while argv is read.
  BefehlszeileTyp B = Befehlszeile(Optionen);
  if (!B.Lies(argc, argv, Meldung)) return false;
  // A help request succeeds without the combination checks, so --help works without --output.
  if (B.HilfeGefragt()) {
    Optionen->Hilfe = true;
    return true;
  }
  // Meldung is filled only on failure, by Lies or by PasstZusammen.
  return PasstZusammen(Optionen, Meldung);
}

std::string ExportHilfe() {
  // The callbacks never run when only the help text is built, so a throwaway OptionenTyp is
  // enough.
  OptionenTyp Leer;
  return Befehlszeile(&Leer).HilfeText();
}

bool ExportJahr(const OptionenTyp& Optionen, int32_t GespeichertesJahr, int32_t* Jahr, std::string* Meldung) {
  // An explicit year wins; for a range, its first year is returned. Both were range-checked while
  // parsing.
  if (Optionen.Jahr || Optionen.Jahre) {
    *Jahr = Optionen.Jahr ? *Optionen.Jahr : Optionen.Jahre->first;
    return true;
  }
  const bool Daten = Optionen.Format == FormatTyp::Ics || Optionen.Format == FormatTyp::Csv;
  // The saved year's upper limit depends on the format: MAX_DATEN_JAHR for .ics and .csv, MAX_JAHR
  // otherwise.
  const int32_t Hoechstes = Daten ? MAX_DATEN_JAHR : MAX_JAHR;
  if (GespeichertesJahr >= MIN_GESPEICHERTES_JAHR && GespeichertesJahr <= Hoechstes) {
    *Jahr = GespeichertesJahr;
    return true;
  }
  *Meldung = "das gespeicherte Jahr " + std::to_string(GespeichertesJahr) +
             (Daten ? " passt nicht in eine Kalenderdatei oder Tabelle (Jahre " : " hat kein Jahresblatt (Jahre ") +
             Bereich(MIN_GESPEICHERTES_JAHR, Hoechstes) + "); bitte ein Jahr mit --year angeben";
  return false;
}

std::optional<int64_t> FesterZeitstempel(const char* Wert, std::string* Warnung) {
  // A missing or empty variable means no fixed time and no warning.
  if (Wert == nullptr || *Wert == '\0') return std::nullopt;
  // Seconds from 0 to MAX_ICS_SEKUNDEN are accepted; anything else gives a warning and nullopt, so
  // the caller uses the clock.
  if (const std::optional<int64_t> Sekunden = GanzeZahl(Wert, 0, MAX_ICS_SEKUNDEN)) return Sekunden;
  *Warnung = "SOURCE_DATE_EPOCH='" + std::string(Wert) +
             "' ist kein Zeitpunkt von 1970 bis 9999 in Sekunden seit dem 1.1.1970 UTC; es gilt die Uhr";
  return std::nullopt;
}

std::string RegionKuerzel(int32_t Index) {
  // An out-of-range index gives an empty string.
  if (Index < 0 || Index >= ANZAHL_REGIONEN) return {};
  std::string Kuerzel = REGION_KUERZEL[Index];
  // REGION_KUERZEL holds only capitals and '_', so each character is either lower-cased or turned
  // into '-': "BY_K" becomes "by-k".
  for (char& c : Kuerzel) c = c == '_' ? '-' : static_cast<char>(c - 'A' + 'a');
  return Kuerzel;
}

bool SetzeKalender(const KalenderOptionenTyp& K, EinstellTyp* E, std::string* Meldung) {
  // Only options that were given overwrite E; everything else keeps the stored setting.
  if (K.Region) E->RegionNr = *K.Region;
  // The mode is set before the check below, so that check sees the new mode or, without --modus,
  // the stored one.
  if (K.Modus) {
    E->Berechnungsmode = *K.Modus;
    // As the dialog does: the official times are Nürnberg's, and the coordinates stay.
    if (*K.Modus == MODE_AMTLICH) E->OrtNr = ORT_NUERNBERG;
  }
  // With official times, whether stored or given, a latitude, a longitude or any place but
  // Nürnberg is refused.
  if (E->Berechnungsmode == MODE_AMTLICH && (K.Breite || K.Laenge || (K.Ort && *K.Ort != ORT_NUERNBERG))) {
    *Meldung = "die amtlichen Sonnenzeiten gibt es nur für Nürnberg: für einen anderen Ort bitte mit '--modus' eine "
               "andere Art wählen (etwa --modus buergerlich)";
    return false;
  }
  if (K.Ort) {
    // The place's coordinates as the dialog writes them into its fields and reads them back.
    auto Feld = [](long double Grad) {
      // Formats the degrees with L_STR_RealToStr and reads them back with L_STR_CnvStrToReal, then
      // truncates to 1/100000 degree. The stored value is then the one the dialog's fields would
      // hold for this place.
      return static_cast<int32_t>(std::trunc(L_STR_CnvStrToReal(L_STR_RealToStr(double(Grad), 5, 20, 2, 10)) * 100000.0));
    };
    E->OrtNr = *K.Ort;
    E->BreitenGrad = Feld(StandOrtListe[*K.Ort].BreitenGrad);
    E->LaengenGrad = Feld(StandOrtListe[*K.Ort].LaengenGrad);
  }
  // PasstZusammen already refused --ort together with --breite/--laenge, so this only follows a
  // position typed in. A side that was not given keeps its stored value.
  if (K.Breite || K.Laenge) {
    E->OrtNr = ORT_INDIVIDUELL;
    if (K.Breite) E->BreitenGrad = *K.Breite;
    if (K.Laenge) E->LaengenGrad = *K.Laenge;
  }
  if (K.Zone) E->ZeitZone = *K.Zone;
  if (K.Zeiten) {
    // Zeiten 0 clears both flags, 1 sets the sun times and 2 the jet-flight times.
    E->SonnenAufUnterGang = *K.Zeiten == 1;
    E->DuesenStartEnde = *K.Zeiten == 2;
  }
  if (K.Sondertage) E->Tagesbezeichungen = *K.Sondertage;
  // Each flag follows its own bit, so "keine" (mask 0) clears all three.
  if (K.Hervorheben) {
    E->MarkFeiertage = (*K.Hervorheben & HERVORHEBEN_FEIERTAGE) != 0;
    E->MarkSamstage = (*K.Hervorheben & HERVORHEBEN_SAMSTAGE) != 0;
    E->MarkSonntage = (*K.Hervorheben & HERVORHEBEN_SONNTAGE) != 0;
  }
  return true;
}

std::string NamensSchluessel(std::string_view Text) {
  std::string Ergebnis;
  // Keeps only ASCII letters (lower-cased) and digits. Spaces, hyphens, underscores and other
  // ASCII marks are dropped, so "BY_K" gives "byk" and "Baden-Württemberg" gives
  // "badenwuerttemberg".
  for (size_t i = 0; i < Text.size(); ++i) {
    const char c = Text[i];
    if (c >= 'A' && c <= 'Z') {
      Ergebnis += static_cast<char>(c - 'A' + 'a');
    } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      Ergebnis += c;
    } else if (c == '\xC3' && i + 1 < Text.size()) {
      switch (Text[i + 1]) {
        case '\xA4': case '\x84': Ergebnis += "ae"; break;  // ä Ä
        case '\xB6': case '\x96': Ergebnis += "oe"; break;  // ö Ö
        case '\xBC': case '\x9C': Ergebnis += "ue"; break;  // ü Ü
        case '\x9F': Ergebnis += "ss"; break;               // ß
        default: Ergebnis += '?'; break;                    // another letter never matches
      }
      // Skips the second byte of the sequence just handled.
      ++i;
    } else if (static_cast<unsigned char>(c) >= 0x80) {
      Ergebnis += '?';
    }
  }
  return Ergebnis;
}

