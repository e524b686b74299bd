// jahrweiser-daten: the astronomical data tools on the command line, for those who maintain the
// built-in tables. Reads moon-phase tables and writes the lunation table text, checks the
// built-in table, and draws the lunation and equinox charts as PNG. The text commands need no
// display and no Qt at all; the charts are drawn offscreen.
#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/qt_canvas.h"
#include "platform/safe_file.h"
#include "platform/text_file.h"
#include "tools/data_folder.h"
#include "tools/equinox_tool.h"
#include "tools/moon_tool.h"

namespace {

constexpr const char* PROGRAMM = "jahrweiser-daten";
constexpr int EXIT_DATEIFEHLER = 1;
constexpr int EXIT_FALSCHE_ARGUMENTE = 2;
constexpr int32_t MIN_PIXEL = 1;
constexpr int32_t MAX_PIXEL = 10000;
constexpr int64_t MAX_PIXEL_COUNT = 40000000;  // keeps a picture below about 160 MB

const char* const HILFE =
    "Usage: jahrweiser-daten COMMAND [OPTIONS]\n"
    "\n"
    "The astronomical data tools of Jahrweiser, for those who maintain its built-in moon and\n"
    "equinox tables. Files not named on the command line are those of the data folder\n"
    "%s\n"
    "\n"
    "Commands:\n"
    "  lunation-table      read a moon-phase table and write the lengths of its lunations as the\n"
    "                      source text of the built-in lunation table (up to 500 rows from 2010 on)\n"
    "  lunation-table-old  the same in the older row format: one row per new moon, numbered from\n"
    "                      the first new moon of March 2006 (1030), up to 501 rows from 2010 on\n"
    "  check               compare the new moons computed from the built-in table, 2007 to 2099,\n"
    "                      with the phases of a moon-phase table and write the report; a line\n"
    "                      more than a minute off is marked \"ACHTUNG FEHLER\"\n"
    "  lunation-chart      draw the lunation lengths of a moon-phase table, 2010 to 2050, as PNG\n"
    "  equinox-chart       draw the vernal equinoxes of an equinox file against the computed\n"
    "                      spring begins, 2002 to 2080, as PNG\n"
    "\n"
    "Options:\n"
    "  --input FILE     the moon-phase table (default Neumond_UTC.txt); for equinox-chart the\n"
    "                   equinox file (default Frühlingspunkt.txt)\n"
    "  --output FILE    where to write: lunation-table and lunation-table-old default to\n"
    "                   LunationList.txt, check to Moon.txt; the charts need a name ending in .png\n"
    "  --moon FILE      equinox-chart: the moon-phase table for the moon curves (default\n"
    "                   Neumond_UTC.txt when it exists; without one the moon curves stay flat)\n"
    "  --seed N         lunation-table: seed of the pseudo-random seconds added to each phase,\n"
    "                   0 to 4294967295 (default: the clock, so two runs differ in the last digits)\n"
    "  --width PIXELS   the charts' width, 1 to 10000 (default 1164)\n"
    "  --height PIXELS  the charts' height, 1 to 10000 (default 887); at most 40 million pixels\n"
    "  -h, --help       show this help and stop\n"
    "\n"
    "Moon-phase table: one lunation a line, UTC; year in columns 2-7 (blank: the year before),\n"
    "then new moon, first quarter, full moon and last quarter 18 columns apart from column 9,\n"
    "each as \"Jan 15  07:11\" with an optional eclipse mark behind it. Equinox file: year in\n"
    "columns 1-6, day of March in 9-10, hour in 12-13, minute in 15-16 (\"  2002  20 19:16\").\n"
    "\n"
    "A file of which no line holds what the command reads is refused, and nothing is written;\n"
    "otherwise the lines skipped are counted in what the command says.\n"
    "\n"
    "Exit status: 0 done, 1 a file could not be read or written or held no data, 2 bad arguments.\n";

enum class BefehlTyp { Tabelle, AlteTabelle, Pruefung, LunationsBild, FruehlingsBild };

struct OptionenTyp {
  bool Hilfe = false;
  std::optional<BefehlTyp> Befehl;
  std::string BefehlName;
  std::optional<std::filesystem::path> Eingabe;
  std::optional<std::filesystem::path> Ausgabe;
  std::optional<std::filesystem::path> Mond;
  std::optional<uint32_t> Seed;
  std::optional<int32_t> Breite;
  std::optional<int32_t> Hoehe;
};

std::string Name(const std::filesystem::path& Datei) { return Datei.string(); }

void Fehler(const std::string& Text) { std::fprintf(stderr, "%s: %s\n", PROGRAMM, Text.c_str()); }

int Falsch(const std::string& Text) {
  Fehler(Text);
  std::fprintf(stderr, "Try '%s --help' for more information.\n", PROGRAMM);
  return EXIT_FALSCHE_ARGUMENTE;
}

int DateiFehler(const std::string& Text) {
  Fehler(Text);
  return EXIT_DATEIFEHLER;
}

template <typename T>
std::optional<T> Zahl(std::string_view Text, T Min, T Max) {
  T Wert = 0;
  const char* Ende = Text.data() + Text.size();
  const auto [Stelle, Fehlercode] = std::from_chars(Text.data(), Ende, Wert);
  if (Text.empty() || Fehlercode != std::errc() || Stelle != Ende || Wert < Min || Wert > Max) return std::nullopt;
  return Wert;
}

std::optional<BefehlTyp> BefehlAusName(std::string_view Name) {
  if (Name == "lunation-table") return BefehlTyp::Tabelle;
  if (Name == "lunation-table-old") return BefehlTyp::AlteTabelle;
  if (Name == "check") return BefehlTyp::Pruefung;
  if (Name == "lunation-chart") return BefehlTyp::LunationsBild;
  if (Name == "equinox-chart") return BefehlTyp::FruehlingsBild;
  return std::nullopt;
}

bool IstBild(BefehlTyp Befehl) { return Befehl == BefehlTyp::LunationsBild || Befehl == BefehlTyp::FruehlingsBild; }

// Whether an option belongs to the command.
bool Passt(std::string_view Option, BefehlTyp Befehl) {
  if (Option == "--input" || Option == "--output") return true;
  if (Option == "--moon") return Befehl == BefehlTyp::FruehlingsBild;
  if (Option == "--seed") return Befehl == BefehlTyp::Tabelle;
  return IstBild(Befehl);  // --width, --height
}

// Parses the arguments; on a mistake writes the message and returns false.
bool LiesArgumente(int argc, char** argv, OptionenTyp* Optionen, std::string* Meldung) {
  std::vector<std::pair<std::string, std::string>> Werte;
  for (int i = 1; i < argc; ++i) {
    const std::string_view Arg = argv[i];
    if (Arg == "-h" || Arg == "--help") {
      Optionen->Hilfe = true;
      return true;
    }
    if (!Arg.starts_with("-")) {
      if (Optionen->Befehl) {
        *Meldung = "unexpected argument '" + std::string(Arg) + "'";
        return false;
      }
      Optionen->Befehl = BefehlAusName(Arg);
      if (!Optionen->Befehl) {
        *Meldung = "unknown command '" + std::string(Arg) + "'";
        return false;
      }
      Optionen->BefehlName = std::string(Arg);
      continue;
    }
    std::string_view OptionName = Arg;
    std::optional<std::string_view> Wert;
    if (const size_t Gleich = Arg.find('='); Arg.starts_with("--") && Gleich != std::string_view::npos) {
      OptionName = Arg.substr(0, Gleich);
      Wert = Arg.substr(Gleich + 1);
    }
    if (OptionName != "--input" && OptionName != "--output" && OptionName != "--moon" && OptionName != "--seed" &&
        OptionName != "--width" && OptionName != "--height") {
      *Meldung = "unknown argument '" + std::string(Arg) + "'";
      return false;
    }
    if (!Wert) {
      if (i + 1 >= argc) {
        *Meldung = "'" + std::string(OptionName) + "' needs a value";
        return false;
      }
      Wert = std::string_view(argv[++i]);
    }
    Werte.emplace_back(std::string(OptionName), std::string(*Wert));
  }
  if (!Optionen->Befehl) {
    *Meldung = "no command given";
    return false;
  }
  for (const auto& [Option, Wert] : Werte) {
    if (!Passt(Option, *Optionen->Befehl)) {
      *Meldung = "'" + Option + "' does not apply to '" + Optionen->BefehlName + "'";
      return false;
    }
    if (Option == "--input" || Option == "--output" || Option == "--moon") {
      if (Wert.empty()) {
        *Meldung = "'" + Option + "' needs a file name";
        return false;
      }
      const std::filesystem::path Datei(Wert);
      (Option == "--input" ? Optionen->Eingabe : Option == "--output" ? Optionen->Ausgabe : Optionen->Mond) = Datei;
    } else if (Option == "--seed") {
      Optionen->Seed = Zahl<uint32_t>(Wert, 0, UINT32_MAX);
      if (!Optionen->Seed) {
        *Meldung = "'--seed' must be a whole number from 0 to 4294967295, not '" + Wert + "'";
        return false;
      }
    } else {
      const std::optional<int32_t> Pixel = Zahl<int32_t>(Wert, MIN_PIXEL, MAX_PIXEL);
      if (!Pixel) {
        *Meldung = "'" + Option + "' must be a whole number from 1 to 10000, not '" + Wert + "'";
        return false;
      }
      (Option == "--width" ? Optionen->Breite : Optionen->Hoehe) = Pixel;
    }
  }
  if (IstBild(*Optionen->Befehl)) {
    if (!Optionen->Ausgabe) {
      *Meldung = "no output file given (--output FILE.png)";
      return false;
    }
    std::string Endung = Optionen->Ausgabe->extension().string();
    for (char& c : Endung) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (Endung != ".png") {
      *Meldung = "the chart is written as PNG: the name must end in .png, not '" + Name(*Optionen->Ausgabe) + "'";
      return false;
    }
    if (int64_t(Optionen->Breite.value_or(1)) * Optionen->Hoehe.value_or(1) > MAX_PIXEL_COUNT) {
      *Meldung = "a chart may have at most 40 million pixels";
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
  if (!Pfad->empty()) return true;
  *Meldung = std::string(KEIN_DATEN_ORDNER) + "; name the files with --input and --output";
  return false;
}

// The output: a file of the data folder, created when missing, unless the command line names
// another.
bool Ziel(const std::optional<std::filesystem::path>& Angabe, const char8_t* Vorgabe, std::filesystem::path* Pfad,
          std::string* Meldung) {
  if (!Datei(Angabe, Vorgabe, Pfad, Meldung)) return false;
  return Angabe || LegeDatenOrdnerAn(Meldung);
}

bool Lies(const std::filesystem::path& Datei, std::vector<std::u16string>* Zeilen, std::string* Meldung) {
  return LoadLines(Datei, *Zeilen, Meldung);
}

// Refuses an input of which no line gave data: whatever would be made of it would replace a
// good file by an empty one.
bool HatDaten(const std::filesystem::path& Datei, const LeseBerichtTyp& Bericht, const char* Was,
              std::string* Meldung) {
  if (Bericht.Gelesen > 0) return true;
  *Meldung = KeineGueltigeZeile(Datei, Bericht, Was) + "; nothing is written";
  return false;
}

// The only way a chart reaches the disk: encoded whole, then put in place by the one writer of
// files (platform/safe_file.h), which replaces only a regular file and only by the complete one.
bool SchreibePng(const QImage& Bild, const std::filesystem::path& Datei, std::string* Meldung) {
  QByteArray Bytes;
  QBuffer Puffer(&Bytes);
  if (!Puffer.open(QIODevice::WriteOnly) || !Bild.save(&Puffer, "PNG")) {
    *Meldung = "cannot write '" + Name(Datei) + "': the picture could not be encoded";
    return false;
  }
  std::string Grund;
  const std::string_view Inhalt(Bytes.constData(), static_cast<size_t>(Bytes.size()));
  if (ReplaceFile(Datei, Inhalt, FilePlace::Named, false, nullptr, &Grund)) return true;
  *Meldung = "cannot write '" + Name(Datei) + "': " + Grund;
  return false;
}

int Tabelle(const OptionenTyp& Optionen) {
  std::string Meldung;
  std::filesystem::path Eingabe;
  if (!Datei(Optionen.Eingabe, NEUMOND_DATEI, &Eingabe, &Meldung)) return DateiFehler(Meldung);
  std::vector<std::u16string> Zeilen;
  if (!Lies(Eingabe, &Zeilen, &Meldung)) return DateiFehler(Meldung);
  std::vector<std::u16string> Text;
  LeseBerichtTyp Bericht;
  if (Optionen.Befehl == BefehlTyp::Tabelle) {
    ZufallsGenerator Zufall = Optionen.Seed ? ZufallsGenerator(*Optionen.Seed) : ZufallsGenerator::AusUhr();
    Text = MoonTool::ReadMoonDataLines(Zeilen, std::ref(Zufall), &Bericht);
  } else {
    Text = MoonTool::ReadNewMoonLines(Zeilen, &Bericht);
  }
  if (!HatDaten(Eingabe, Bericht, "a moon phase", &Meldung)) return DateiFehler(Meldung);
  const size_t Zeilenzahl = MoonTool::TabellenZeilen(Text);
  if (Zeilenzahl == 0) {
    return DateiFehler("'" + Name(Eingabe) + "' has no new moon from 2010 on: the table would be empty; nothing is written");
  }
  std::filesystem::path Ausgabe;
  if (!Ziel(Optionen.Ausgabe, LUNATION_LIST_DATEI, &Ausgabe, &Meldung)) return DateiFehler(Meldung);
  if (!SaveLines(Ausgabe, Text, &Meldung)) return DateiFehler(Meldung);
  std::printf("Wrote %s: %zu rows of the lunation table from %s (%d lines read, %s).\n", Name(Ausgabe).c_str(),
              Zeilenzahl, Name(Eingabe).c_str(), Bericht.Gelesen, UebersprungeneZeilen(Bericht).c_str());
  return EXIT_SUCCESS;
}

int Pruefung(const OptionenTyp& Optionen) {
  std::string Meldung;
  std::filesystem::path Eingabe;
  if (!Datei(Optionen.Eingabe, NEUMOND_DATEI, &Eingabe, &Meldung)) return DateiFehler(Meldung);
  std::vector<std::u16string> Zeilen;
  if (!Lies(Eingabe, &Zeilen, &Meldung)) return DateiFehler(Meldung);
  // The check compares with the phase list; the seconds it draws do not enter whole minutes.
  ZufallsGenerator Zufall(0);
  LeseBerichtTyp Gelesen;
  MoonTool::ReadMoonDataLines(Zeilen, std::ref(Zufall), &Gelesen);
  if (!HatDaten(Eingabe, Gelesen, "a moon phase", &Meldung)) return DateiFehler(Meldung);
  std::filesystem::path Ausgabe;
  if (!Ziel(Optionen.Ausgabe, MOON_DATEI, &Ausgabe, &Meldung)) return DateiFehler(Meldung);
  const std::vector<std::u16string> Bericht = MoonTool::CheckMoonLines();
  if (!SaveLines(Ausgabe, Bericht, &Meldung)) return DateiFehler(Meldung);
  size_t Fehlerzeilen = 0;
  for (const std::u16string& Zeile : Bericht) {
    if (Zeile.find(u"ACHTUNG FEHLER") != std::u16string::npos) ++Fehlerzeilen;
  }
  std::printf("Wrote %s: %zu new moons from 2007 to 2099, %zu of them more than a minute from the nearest phase of %s "
              "(%d lines read, %s).\n",
              Name(Ausgabe).c_str(), Bericht.size(), Fehlerzeilen, Name(Eingabe).c_str(), Gelesen.Gelesen,
              UebersprungeneZeilen(Gelesen).c_str());
  return EXIT_SUCCESS;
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
    if (!HatDaten(Eingabe, Bericht, "a vernal equinox", &Meldung)) return DateiFehler(Meldung);
    const std::filesystem::path Mond = Optionen.Mond.value_or(DatenDatei(NEUMOND_DATEI));
    std::vector<std::u16string> MondZeilen;
    std::error_code Ec;
    if (Optionen.Mond || (!Mond.empty() && std::filesystem::exists(Mond, Ec))) {
      if (!Lies(Mond, &MondZeilen, &Meldung)) return DateiFehler(Meldung);
      LeseBerichtTyp MondBericht;
      MoonTool::ReadNewMoonLines(MondZeilen, &MondBericht);
      if (!HatDaten(Mond, MondBericht, "a new moon", &Meldung)) return DateiFehler(Meldung);
    } else {
      Fehler(Mond.empty() ? std::string("note: no moon-phase table (no data folder): the moon curves stay flat")
                          : "note: no moon-phase table '" + Name(Mond) + "': the moon curves stay flat");
    }
  } else {
    MoonTool::ReadNewMoonLines(Zeilen, &Bericht);
    if (!HatDaten(Eingabe, Bericht, "a new moon", &Meldung)) return DateiFehler(Meldung);
  }

  const int32_t Breite = Optionen.Breite.value_or(1164);
  const int32_t Hoehe = Optionen.Hoehe.value_or(887);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int QtArgc = 1;
  char Programm[] = "jahrweiser-daten";
  char* QtArgv[] = {Programm, nullptr};
  QGuiApplication App(QtArgc, QtArgv);
  QImage Bild(Breite, Hoehe, QImage::Format_RGB32);
  if (Bild.isNull()) return DateiFehler("not enough memory for a picture of " + std::to_string(Breite) + " x " +
                                        std::to_string(Hoehe) + " pixels");
  Bild.fill(Qt::white);
  QPainter Painter(&Bild);
  {
    QtCanvas Surface(&Painter);
    if (Fruehling) {
      EquinoxTool::DrawImage(&Surface, Breite, Hoehe);
    } else {
      MoonTool::DrawImage(&Surface, Breite, Hoehe);
    }
  }
  Painter.end();
  if (!SchreibePng(Bild, *Optionen.Ausgabe, &Meldung)) return DateiFehler(Meldung);
  std::printf("Wrote %s: the %s chart of %s (%d lines read, %s), %d x %d pixels.\n", Name(*Optionen.Ausgabe).c_str(),
              Fruehling ? "equinox" : "lunation", Name(Eingabe).c_str(), Bericht.Gelesen,
              UebersprungeneZeilen(Bericht).c_str(), Breite, Hoehe);
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  OptionenTyp Optionen;
  std::string Meldung;
  if (!LiesArgumente(argc, argv, &Optionen, &Meldung)) return Falsch(Meldung);
  if (Optionen.Hilfe) {
    const std::filesystem::path Ordner = DatenOrdner();
    std::printf(HILFE, Ordner.empty() ? "(none: there is no home folder)" : Name(Ordner).c_str());
    return EXIT_SUCCESS;
  }
  int Ergebnis = EXIT_SUCCESS;
  switch (*Optionen.Befehl) {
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
  MoonTool::Clear();
  EquinoxTool::Clear();
  return Ergebnis;
}
