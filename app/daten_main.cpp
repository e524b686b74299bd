// jahrweiser-daten: the astronomical data tools on the command line, for those who maintain the
// built-in tables. Reads moon-phase tables and writes the lunation table text, checks the
// built-in table, and draws the lunation and equinox charts as PNG. The text commands need no
// display and no Qt at all; the charts are drawn offscreen.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/befehlszeile.h"
#include "app/offscreen_qt.h"
#include "platform/bild_datei.h"
#include "platform/qt/qt_canvas.h"
#include "platform/text_file.h"
#include "tools/data_folder.h"
#include "tools/equinox_tool.h"
#include "tools/moon_tool.h"

namespace {

constexpr const char* PROGRAMM = "jahrweiser-daten";
// Zahl checks each side alone against MIN_PIXEL and MAX_PIXEL. The product is checked against
// MAX_PIXEL_ANZAHL in LiesArgumente, since 10000 × 10000 passes both sides.
constexpr int32_t MIN_PIXEL = 1;
constexpr int32_t MAX_PIXEL = 10000;
constexpr int64_t MAX_PIXEL_ANZAHL = 40000000;  // keeps a picture below about 160 MB
constexpr int32_t STANDARD_BREITE = 1164;        // of a chart without --width
constexpr int32_t STANDARD_HOEHE = 887;

// The commands, as given on the command line.
constexpr const char* TABELLE = "lunation-table";
// These strings are both the words registered with Befehl and the values LiesArgumente compares
// against.
constexpr const char* ALTE_TABELLE = "lunation-table-old";
constexpr const char* PRUEFUNG = "check";
constexpr const char* LUNATIONS_BILD = "lunation-chart";
constexpr const char* FRUEHLINGS_BILD = "equinox-chart";

enum class BefehlTyp { Tabelle, AlteTabelle, Pruefung, LunationsBild, FruehlingsBild };

// Filled by the option callbacks. An optional field left empty means the option was absent, and
// the default is chosen at use: a data-folder file, STANDARD_BREITE or STANDARD_HOEHE, or the
// clock seed.
struct OptionenTyp {
  bool Hilfe = false;
  BefehlTyp Befehl = BefehlTyp::Tabelle;
  std::optional<std::filesystem::path> Eingabe;
  std::optional<std::filesystem::path> Ausgabe;
  std::optional<std::filesystem::path> Mond;
  std::optional<uint32_t> Seed;
  std::optional<int32_t> Breite;
  std::optional<int32_t> Hoehe;
};

// Messages show paths through path::string(), the platform's narrow form, while LegeDateiAb names
// its file as UTF-8.
std::string Name(const std::filesystem::path& Datei) { return Datei.string(); }

// Always returns EXIT_NICHT_GESCHRIEBEN, so a command can end with return DateiFehler(...).
int DateiFehler(const std::string& Text) {
  Fehler(PROGRAMM, Text);
  return EXIT_NICHT_GESCHRIEBEN;
}

bool IstBild(BefehlTyp Befehl) { return Befehl == BefehlTyp::LunationsBild || Befehl == BefehlTyp::FruehlingsBild; }

std::string Ordnertext() {
  const std::filesystem::path Ordner = DatenOrdner();
  // An empty DatenOrdner() path is shown as the note in parentheses instead of a blank.
  return Ordner.empty() ? std::string("(keiner: es gibt keinen Home-Ordner)") : Name(Ordner);
}

// Every command and option, in the order of the help, writing into O.
BefehlszeileTyp Befehlszeile(OptionenTyp* O) {
  // The callbacks hold O, so the returned table writes into *O when its Lies runs. main builds a
  // second table with a throwaway OptionenTyp only to print the help.
  BefehlszeileTyp B(PROGRAMM);
  B.Aufruf({std::string(PROGRAMM) + " BEFEHL [OPTIONEN]"});
  // The "\n" before Ordnertext puts the folder on a line of its own in the help.
  B.Beschreibung(
      "Die astronomischen Datenwerkzeuge von Jahrweiser, für alle, die seine eingebauten Tabellen der Mondphasen "
      "und der Frühlingspunkte pflegen. Dateien, die nicht auf der Befehlszeile stehen, sind die des Datenordners\n" +
      Ordnertext());
  B.Befehl(TABELLE,
           "liest eine Mondphasentabelle und schreibt die Längen ihrer Lunationen als Quelltext der eingebauten "
           "Lunationstabelle (bis zu 500 Zeilen ab 2010)");
  B.Befehl(ALTE_TABELLE,
           "dasselbe im älteren Zeilenformat: eine Zeile je Neumond, gezählt vom ersten Neumond im März 2006 (1030), "
           "bis zu 501 Zeilen ab 2010");
  B.Befehl(PRUEFUNG,
           "vergleicht die Neumonde, die aus der eingebauten Tabelle folgen, 2007 bis 2099, mit den Phasen einer "
           "Mondphasentabelle und schreibt den Bericht; eine Zeile, die mehr als eine Minute abweicht, ist mit "
           "„ACHTUNG FEHLER“ markiert");
  B.Befehl(LUNATIONS_BILD, "zeichnet die Lunationslängen einer Mondphasentabelle, 2010 bis 2050, als PNG");
  B.Befehl(FRUEHLINGS_BILD,
           "zeichnet die Frühlingspunkte einer Frühlingspunktdatei gegen die berechneten Frühlingsanfänge, 2002 bis "
           "2080, als PNG");

  B.Abschnitt("Optionen");
  B.Text("--input", "DATEI",
         "die Mondphasentabelle (Vorgabe Neumond_UTC.txt); bei equinox-chart die Frühlingspunktdatei (Vorgabe "
         "Frühlingspunkt.txt)",
         [O](std::string_view W) { O->Eingabe = std::filesystem::path(W); });
  B.Text("--output", "DATEI",
         "wohin geschrieben wird: lunation-table und lunation-table-old nach LunationList.txt, check nach Moon.txt; "
         "die Diagramme brauchen einen Namen auf .png",
         [O](std::string_view W) { O->Ausgabe = std::filesystem::path(W); });
  // Limits --moon to equinox-chart. Each later NurFuer replaces the list, and the empty list at
  // the end lets any further option apply to every command.
  B.NurFuer({FRUEHLINGS_BILD});
  B.Text("--moon", "DATEI",
         "nur equinox-chart: die Mondphasentabelle für die Mondkurven (Vorgabe Neumond_UTC.txt, wenn es sie gibt; "
         "ohne sie bleiben die Mondkurven flach)",
         [O](std::string_view W) { O->Mond = std::filesystem::path(W); });
  B.NurFuer({TABELLE});
  B.Zahl("--seed", "N",
         "nur lunation-table: Startwert der Zufallssekunden, die jeder Phase zugeschlagen werden, " +
             Bereich(0, UINT32_MAX) + " (Vorgabe: die Uhr, sodass zwei Läufe in den letzten Stellen verschieden sind)",
         0, UINT32_MAX, [O](int64_t N) { O->Seed = uint32_t(N); });
  B.NurFuer({LUNATIONS_BILD, FRUEHLINGS_BILD});
  B.Zahl("--width", "PIXEL",
         "Breite der Diagramme, " + Bereich(MIN_PIXEL, MAX_PIXEL) + " (Vorgabe " + std::to_string(STANDARD_BREITE) + ")",
         MIN_PIXEL, MAX_PIXEL, [O](int64_t W) { O->Breite = int32_t(W); });
  // MAX_PIXEL_ANZAHL / 1000000 gives 40, the "40 Millionen" named in the help and the error
  // message.
  B.Zahl("--height", "PIXEL",
         "Höhe der Diagramme, " + Bereich(MIN_PIXEL, MAX_PIXEL) + " (Vorgabe " + std::to_string(STANDARD_HOEHE) +
             "); höchstens " + std::to_string(MAX_PIXEL_ANZAHL / 1000000) + " Millionen Pixel",
         MIN_PIXEL, MAX_PIXEL, [O](int64_t H) { O->Hoehe = int32_t(H); });
  B.NurFuer({});

  B.Schluss(
      "Mondphasentabelle: eine Lunation je Zeile, in UTC; das Jahr in den Spalten 2-7 (leer: das Jahr davor), dann "
      "Neumond, erstes Viertel, Vollmond und letztes Viertel, 18 Spalten voneinander, ab Spalte 9, jeweils wie "
      "\"Jan 15  07:11\" und wahlweise mit dem Zeichen einer Finsternis dahinter. Frühlingspunktdatei: das Jahr in "
      "den Spalten 1-6, der Tag im März in 9-10, die Stunde in 12-13, die Minute in 15-16 (\"  2002  20 19:16\").\n"
      "\n"
      "Eine Datei, von der keine Zeile enthält, was der Befehl liest, wird abgewiesen, und nichts wird geschrieben; "
      "sonst zählt der Befehl die übersprungenen Zeilen in seiner Meldung.");
  B.Rueckgabe("fertig", "eine Datei konnte nicht gelesen oder geschrieben werden oder enthielt keine Daten");
  return B;
}

// Parses the arguments; on a mistake the message and false.
bool LiesArgumente(int argc, char** argv, OptionenTyp* Optionen, std::string* Meldung) {
  // B's callbacks write straight into *Optionen while Lies reads argv.
  BefehlszeileTyp B = Befehlszeile(Optionen);
  if (!B.Lies(argc, argv, Meldung)) return false;
  // A help request leaves the command and every option unset, so nothing below applies.
  if (B.HilfeGefragt()) {
    Optionen->Hilfe = true;
    return true;
  }
  const std::string& Befehl = B.GewaehlterBefehl();
  // Lies has already refused an unknown or missing command word, so anything not matched by the
  // first four is equinox-chart.
  Optionen->Befehl = Befehl == TABELLE        ? BefehlTyp::Tabelle
                     : Befehl == ALTE_TABELLE ? BefehlTyp::AlteTabelle
                     : Befehl == PRUEFUNG     ? BefehlTyp::Pruefung
                     : Befehl == LUNATIONS_BILD ? BefehlTyp::LunationsBild
                                              : BefehlTyp::FruehlingsBild;
  // These picture checks run before any file is read, so a bad --output ends with
  // EXIT_FALSCHE_ARGUMENTE and nothing touched.
  if (IstBild(Optionen->Befehl)) {
    if (!Optionen->Ausgabe) {
      *Meldung = "keine Ausgabedatei angegeben (--output DATEI.png)";
      return false;
    }
    std::string Endung = Optionen->Ausgabe->extension().string();
    // ASCII-only lowering lets ".PNG" and ".Png" pass.
    for (char& c : Endung) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    if (Endung != ".png") {
      *Meldung = "das Diagramm wird als PNG geschrieben: der Name muss auf .png enden, nicht '" +
                 Name(*Optionen->Ausgabe) + "'";
      return false;
    }
    // Missing sides take their defaults. --width 10000 alone gives 10000 × 887 = 8870000, which is
    // allowed; 10000 × 5000 = 50000000 exceeds MAX_PIXEL_ANZAHL.
    if (int64_t{Optionen->Breite.value_or(STANDARD_BREITE)} * Optionen->Hoehe.value_or(STANDARD_HOEHE) >
        MAX_PIXEL_ANZAHL) {
      *Meldung = "ein Diagramm darf höchstens " + std::to_string(MAX_PIXEL_ANZAHL / 1000000) + " Millionen Pixel haben";
      return false;
    }
  }
  return true;
}

// A file named on the command line, else the file of that name in the data folder; false with
// the reason when there is no data folder.
bool Datei(const std::optional<std::filesystem::path>& Angabe, const char8_t* Vorgabe, std::filesystem::path* Pfad,
           std::string* Meldung) {
  *Pfad = Angabe ? *Angabe : DatenDatei(Vorgabe);
  // An explicit path is never empty, because Text refuses "". So an empty result can only come
  // from DatenDatei, meaning there is no data folder.
  if (!Pfad->empty()) return true;
  *Meldung = "es gibt keinen Datenordner (keinen Home-Ordner: HOME ist nicht gesetzt, und der Benutzer hat keinen "
             "Eintrag in der Passwortdatenbank); bitte die Dateien mit --input und --output angeben";
  return false;
}

// The output: a file of the data folder, created when missing, unless the command line names
// another.
bool Ziel(const std::optional<std::filesystem::path>& Angabe, const char8_t* Vorgabe, std::filesystem::path* Pfad,
          std::string* Meldung) {
  if (!Datei(Angabe, Vorgabe, Pfad, Meldung)) return false;
  // The data folder is created only for the default location; an explicit --output is used as
  // given and nothing is created for it here.
  return Angabe || LegeDatenOrdnerAn(Meldung);
}

bool Lies(const std::filesystem::path& Datei, std::vector<std::u16string>* Zeilen, std::string* Meldung) {
  // Reads the file into its lines; on failure, LoadLines fills the message.
  return LoadLines(Datei, *Zeilen, Meldung);
}

// "3 Zeilen übersprungen".
std::string Uebersprungen(const LeseBerichtTyp& Bericht) {
  // "Zeile" only for exactly 1; zero gives "0 Zeilen übersprungen".
  return std::to_string(Bericht.Uebersprungen) + (Bericht.Uebersprungen == 1 ? " Zeile" : " Zeilen") + " übersprungen";
}

// "(600 Zeilen gelesen, 3 Zeilen übersprungen)".
std::string Gelesen(const LeseBerichtTyp& Bericht) {
  return "(" + std::to_string(Bericht.Gelesen) + (Bericht.Gelesen == 1 ? " Zeile" : " Zeilen") + " gelesen, " +
         Uebersprungen(Bericht) + ")";
}

// Refuses an input of which no line gave data: whatever would be made of it would replace a
// good file by an empty one.
bool HatDaten(const std::filesystem::path& Datei, const LeseBerichtTyp& Bericht, const char* Was,
              std::string* Meldung) {
  // Only Gelesen decides: any number of skipped lines is fine as long as at least one line gave
  // data.
  if (Bericht.Gelesen > 0) return true;
  *Meldung = "keine Zeile von '" + Name(Datei) + "' enthält " + Was + " (" + Uebersprungen(Bericht) +
             "); es wird nichts geschrieben";
  return false;
}

// Serves both table commands. Input is read and checked before Ziel runs, so the data folder is
// created only when there is a table to write.
int Tabelle(const OptionenTyp& Optionen) {
  std::string Meldung;
  std::filesystem::path Eingabe;
  if (!Datei(Optionen.Eingabe, NEUMOND_DATEI, &Eingabe, &Meldung)) return DateiFehler(Meldung);
  std::vector<std::u16string> Zeilen;
  if (!Lies(Eingabe, &Zeilen, &Meldung)) return DateiFehler(Meldung);
  std::vector<std::u16string> Text;
  LeseBerichtTyp Bericht;
  if (Optionen.Befehl == BefehlTyp::Tabelle) {
    // Without --seed, the generator starts from the clock. std::ref passes this generator as a
    // reference, so the reader draws from it and not from a copy.
    ZufallsGenerator Zufall = Optionen.Seed ? ZufallsGenerator(*Optionen.Seed) : ZufallsGenerator::AusUhr();
    Text = MoonTool::ReadMoonDataLines(Zeilen, std::ref(Zufall), &Bericht);
  } else {
    // The older format reads only the new moons and takes no random seconds.
    Text = MoonTool::ReadNewMoonLines(Zeilen, &Bericht);
  }
  if (!HatDaten(Eingabe, Bericht, "eine Mondphase", &Meldung)) return DateiFehler(Meldung);
  const size_t Zeilenzahl = MoonTool::TabellenZeilen(Text);
  // Lines were read, but none gave a table row; writing would replace a good table with an empty
  // one.
  if (Zeilenzahl == 0) {
    return DateiFehler("'" + Name(Eingabe) + "' hat keinen Neumond ab 2010: die Tabelle wäre leer; es wird nichts "
                       "geschrieben");
  }
  std::filesystem::path Ausgabe;
  if (!Ziel(Optionen.Ausgabe, LUNATION_LIST_DATEI, &Ausgabe, &Meldung)) return DateiFehler(Meldung);
  if (!SaveLines(Ausgabe, Text, &Meldung)) return DateiFehler(Meldung);
  Geschrieben(Name(Ausgabe), std::to_string(Zeilenzahl) + " Zeilen der Lunationstabelle aus " + Name(Eingabe) + " " +
                                 Gelesen(Bericht));
  return EXIT_FERTIG;
}

int Pruefung(const OptionenTyp& Optionen) {
  std::string Meldung;
  std::filesystem::path Eingabe;
  if (!Datei(Optionen.Eingabe, NEUMOND_DATEI, &Eingabe, &Meldung)) return DateiFehler(Meldung);
  std::vector<std::u16string> Zeilen;
  if (!Lies(Eingabe, &Zeilen, &Meldung)) return DateiFehler(Meldung);
  // The check compares with the phase list; the seconds it draws do not enter whole minutes.
  ZufallsGenerator Zufall(0);
  LeseBerichtTyp Bericht;
  // The returned text is dropped. The call is made for what MoonTool keeps from the lines, which
  // CheckMoonLines, taking no arguments, then compares. MoonTool::Clear in main ends that state.
  MoonTool::ReadMoonDataLines(Zeilen, std::ref(Zufall), &Bericht);
  if (!HatDaten(Eingabe, Bericht, "eine Mondphase", &Meldung)) return DateiFehler(Meldung);
  std::filesystem::path Ausgabe;
  if (!Ziel(Optionen.Ausgabe, MOON_DATEI, &Ausgabe, &Meldung)) return DateiFehler(Meldung);
  // The output folder is made ready before the report is built.
  const std::vector<std::u16string> Ergebnis = MoonTool::CheckMoonLines();
  if (!SaveLines(Ausgabe, Ergebnis, &Meldung)) return DateiFehler(Meldung);
  size_t Fehlerzeilen = 0;
  for (const std::u16string& Zeile : Ergebnis) {
    // Errors are counted by searching for the marker text, which must match what CheckMoonLines
    // writes.
    if (Zeile.find(u"ACHTUNG FEHLER") != std::u16string::npos) ++Fehlerzeilen;
  }
  Geschrieben(Name(Ausgabe), std::to_string(Ergebnis.size()) + " Neumonde von 2007 bis 2099, davon " +
                                 std::to_string(Fehlerzeilen) + " mehr als eine Minute neben der nächsten Phase von " +
                                 Name(Eingabe) + " " + Gelesen(Bericht));
  return EXIT_FERTIG;
}

int Diagramm(const OptionenTyp& Optionen) {
  std::string Meldung;
  std::vector<std::u16string> Zeilen;
  const bool Fruehling = Optionen.Befehl == BefehlTyp::FruehlingsBild;
  std::filesystem::path Eingabe;
  if (!Datei(Optionen.Eingabe, Fruehling ? FRUEHLINGSPUNKT_DATEI : NEUMOND_DATEI, &Eingabe, &Meldung)) {
    return DateiFehler(Meldung);
  }
  if (!Lies(Eingabe, &Zeilen, &Meldung)) return DateiFehler(Meldung);
  LeseBerichtTyp Bericht;
  if (Fruehling) {
    EquinoxTool::ReadEquinoxLines(Zeilen, &Bericht);
    if (!HatDaten(Eingabe, Bericht, "einen Frühlingspunkt", &Meldung)) return DateiFehler(Meldung);
    // An explicit --moon must be readable and hold a new moon, or the run fails. The default file
    // is read only when it exists, and an error from exists counts as absent, without throwing.
    const std::filesystem::path Mond = Optionen.Mond.value_or(DatenDatei(NEUMOND_DATEI));
    std::vector<std::u16string> MondZeilen;
    std::error_code Ec;
    if (Optionen.Mond || (!Mond.empty() && std::filesystem::exists(Mond, Ec))) {
      if (!Lies(Mond, &MondZeilen, &Meldung)) return DateiFehler(Meldung);
      LeseBerichtTyp MondBericht;
      MoonTool::ReadNewMoonLines(MondZeilen, &MondBericht);
      if (!HatDaten(Mond, MondBericht, "einen Neumond", &Meldung)) return DateiFehler(Meldung);
    } else {
      // Only a note on standard error; the chart is still drawn and the exit status stays
      // EXIT_FERTIG.
      Hinweis(PROGRAMM, Mond.empty() ? std::string("keine Mondphasentabelle (kein Datenordner): die Mondkurven bleiben flach")
                                     : "keine Mondphasentabelle '" + Name(Mond) + "': die Mondkurven bleiben flach");
    }
  } else {
    MoonTool::ReadNewMoonLines(Zeilen, &Bericht);
    if (!HatDaten(Eingabe, Bericht, "einen Neumond", &Meldung)) return DateiFehler(Meldung);
  }

  const int32_t Breite = Optionen.Breite.value_or(STANDARD_BREITE);
  const int32_t Hoehe = Optionen.Hoehe.value_or(STANDARD_HOEHE);
  // Qt is set up only after all input has been read and checked, so the text commands and failed
  // reads never start it.
  BereiteQtOhneBildschirmVor();
  int QtArgc = 1;
  char Programm[] = "jahrweiser-daten";
  // QGuiApplication keeps referring to argc and argv, so both are locals that live until Diagramm
  // returns. The tool's own arguments are not passed on to Qt.
  char* QtArgv[] = {Programm, nullptr};
  QGuiApplication App(QtArgc, QtArgv);
  QImage Bild(Breite, Hoehe, QImage::Format_RGB32);
  // Qt gives a null image when it cannot allocate the pixels. With the 40 million pixel limit, at
  // four bytes per RGB32 pixel, that stays below the size noted at MAX_PIXEL_ANZAHL.
  if (Bild.isNull()) {
    return DateiFehler("zu wenig Speicher für ein Bild von " + std::to_string(Breite) + " × " + std::to_string(Hoehe) +
                       " Pixeln");
  }
  Bild.fill(Qt::white);
  {
    QPainter Painter(&Bild);
    QtCanvas Surface(&Painter);
    if (Fruehling) {
      EquinoxTool::DrawImage(&Surface, Breite, Hoehe);
    } else {
      MoonTool::DrawImage(&Surface, Breite, Hoehe);
    }
  }
  // Encoded whole by the one PNG writer, then put in place by the one file writer.
  std::string Inhalt;
  // Collects the whole PNG in memory and never refuses, so a failure can only come from inside
  // SchreibePng.
  const BildSenkeTyp Senke = [&Inhalt](std::string_view Bytes) {
    Inhalt.append(Bytes);
    return true;
  };
  // Each scan line is read as 32-bit pixels, the layout of Format_RGB32.
  const BildZeileTyp Zeile = [&Bild](int32_t y) { return reinterpret_cast<const uint32_t*>(Bild.constScanLine(y)); };
  if (!SchreibePng(Breite, Hoehe, Zeile, Senke)) {
    // *Optionen.Ausgabe is set, because LiesArgumente refuses a picture command without --output.
    return DateiFehler("'" + Name(*Optionen.Ausgabe) + "' konnte nicht geschrieben werden: das Bild ließ sich nicht "
                       "kodieren");
  }
  // LegeDateiAb has already printed the reason, so only the exit status is left.
  if (!LegeDateiAb(PROGRAMM, *Optionen.Ausgabe, Inhalt)) return EXIT_NICHT_GESCHRIEBEN;
  Geschrieben(Name(*Optionen.Ausgabe), std::string(Fruehling ? "das Frühlingspunkt-Diagramm" : "das Lunationsdiagramm") +
                                           " von " + Name(Eingabe) + " " + Gelesen(Bericht) + ", " +
                                           std::to_string(Breite) + " × " + std::to_string(Hoehe) + " Pixel");
  return EXIT_FERTIG;
}

}  // namespace

int main(int argc, char** argv) {
  OptionenTyp Optionen;
  std::string Meldung;
  // Argument errors end here with EXIT_FALSCHE_ARGUMENTE, before any file is read.
  if (!LiesArgumente(argc, argv, &Optionen, &Meldung)) return FalscheArgumente(PROGRAMM, Meldung);
  if (Optionen.Hilfe) {
    OptionenTyp Leer;
    // The help comes from a fresh table whose callbacks write into the unused Leer; the text does
    // not depend on the options given.
    std::fputs(Befehlszeile(&Leer).HilfeText().c_str(), stdout);
    return EXIT_FERTIG;
  }
  int Ergebnis = EXIT_FERTIG;
  switch (Optionen.Befehl) {
    case BefehlTyp::Tabelle:
    case BefehlTyp::AlteTabelle:
      Ergebnis = Tabelle(Optionen);
      break;
    case BefehlTyp::Pruefung:
      Ergebnis = Pruefung(Optionen);
      break;
    case BefehlTyp::LunationsBild:
    case BefehlTyp::FruehlingsBild:
      Ergebnis = Diagramm(Optionen);
      break;
  }
  // Both tools' states are cleared whichever command ran and whether it succeeded.
  MoonTool::Clear();
  EquinoxTool::Clear();
  return Ergebnis;
}
