// jahrweiser-export: writes the year sheet of the stored settings as PNG, BMP or a one-page
// landscape PDF without opening a window. The settings are only read, never written.
#include <QGuiApplication>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/page_output.h"
#include "platform/qt_settings_store.h"
#include "settings/einstell.h"
#include "yearsheet/draw_image.h"

namespace {

constexpr const char* PROGRAMM = "jahrweiser-export";
constexpr int EXIT_BAD_ARGUMENTS = 2;
constexpr int EXIT_WRITE_FAILED = 1;
constexpr int32_t MIN_JAHR = 1;
constexpr int32_t MAX_JAHR = 9999;
constexpr int32_t MIN_PIXEL = 1;
constexpr int32_t MAX_PIXEL = 10000;
constexpr int64_t MAX_PIXEL_COUNT = 40000000;  // keeps a picture below about 160 MB

const char* const HILFE =
    "Usage: jahrweiser-export [--year YEAR] [--width PIXELS] [--height PIXELS] --output FILE\n"
    "\n"
    "Draws the Jahrweiser year sheet with the settings the program has stored (place, holiday\n"
    "region, display options, year) and saves it. The settings are only read, never written.\n"
    "\n"
    "  --output FILE    where to write; the ending of the name chooses the format:\n"
    "                     .png, .bmp  a picture of WIDTH x HEIGHT pixels\n"
    "                     .pdf        one A4 landscape page, drawn like the printed sheet\n"
    "  --year YEAR      the year of the sheet, 1 to 9999 (default: the stored year)\n"
    "  --width PIXELS   width of a picture, 1 to 10000 (default 2800)\n"
    "  --height PIXELS  height of a picture, 1 to 10000 (default 1200); at most 40 million\n"
    "                   pixels in all\n"
    "  -h, --help       show this help and stop\n"
    "\n"
    "Exit status: 0 written, 1 the file could not be written, 2 bad arguments.\n";

struct OptionenTyp {
  bool Hilfe = false;
  std::optional<int32_t> Jahr;
  std::optional<int32_t> Breite;
  std::optional<int32_t> Hoehe;
  std::string Ausgabe;
};

void Fehler(const std::string& Text) { std::fprintf(stderr, "%s: %s\n", PROGRAMM, Text.c_str()); }

// Qt notes on standard error that XDG_RUNTIME_DIR is not set (in a container, a service, after
// su) and goes on with a folder of its own; that note alone is held back, every other message
// goes its usual way.
QtMessageHandler QtMeldungen = nullptr;

void MeldungOhneLaufzeitordner(QtMsgType Typ, const QMessageLogContext& Kontext, const QString& Text) {
  if (Typ == QtWarningMsg && Text.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
  QtMeldungen(Typ, Kontext, Text);
}

int Falsch(const std::string& Text) {
  Fehler(Text);
  std::fprintf(stderr, "Try '%s --help' for more information.\n", PROGRAMM);
  return EXIT_BAD_ARGUMENTS;
}

// A whole decimal number within [Min, Max], nothing else around it.
std::optional<int32_t> Zahl(std::string_view Text, int32_t Min, int32_t Max) {
  int32_t Wert = 0;
  const char* Ende = Text.data() + Text.size();
  const auto [Stelle, Fehlercode] = std::from_chars(Text.data(), Ende, Wert);
  if (Fehlercode != std::errc() || Stelle != Ende || Text.empty() || Wert < Min || Wert > Max) return std::nullopt;
  return Wert;
}

// Parses the arguments; on a mistake writes the message and returns false.
bool LiesArgumente(int argc, char** argv, OptionenTyp* Optionen, std::string* Meldung) {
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

}  // namespace

int main(int argc, char** argv) {
  OptionenTyp Optionen;
  std::string Meldung;
  if (!LiesArgumente(argc, argv, &Optionen, &Meldung)) return Falsch(Meldung);
  if (Optionen.Hilfe) {
    std::fputs(HILFE, stdout);
    return EXIT_SUCCESS;
  }
  const QString Datei = QString::fromLocal8Bit(Optionen.Ausgabe.c_str());
  TPageOutput Ausgabe;
  if (!Ausgabe.SetFileTarget(Datei)) {
    return Falsch("cannot tell the format of '" + Optionen.Ausgabe + "': the name must end in .png, .bmp or .pdf");
  }
  const bool IstPdf = Ausgabe.Format() == TPageFormat::Pdf;
  const int32_t Breite = Optionen.Breite.value_or(2800);
  const int32_t Hoehe = Optionen.Hoehe.value_or(1200);
  if (int64_t(Breite) * Hoehe > MAX_PIXEL_COUNT) return Falsch("a picture may have at most 40 million pixels");

  // No window is ever shown: draw without a display unless told otherwise.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QtMeldungen = qInstallMessageHandler(MeldungOhneLaufzeitordner);
  int QtArgc = 1;
  QGuiApplication App(QtArgc, argv);

  L_REGIST_UseQtSettingsStore();
  Einstell::Init();
  Einstell::SetDefault(&EinstellDat);
  Einstell::ReStoreMask(&EinstellDat);
  if (Optionen.Jahr) EinstellDat.Jahr = *Optionen.Jahr;

  // The sheet as the print command puts it on a landscape page, or a picture of its own size.
  if (IstPdf && (Optionen.Breite || Optionen.Hoehe)) {
    Fehler("note: --width and --height apply to pictures; a PDF holds one A4 page");
  }
  Ausgabe.SetPictureSize(Breite, Hoehe);
  if (!Ausgabe.BeginDoc(u"Jahrweiser", QPageLayout::Landscape)) {
    Fehler("cannot write '" + Optionen.Ausgabe + "': " + Ausgabe.ErrorText().toStdString());
    return EXIT_WRITE_FAILED;
  }
  if (IstPdf) {
    DrawImageOnPage(Ausgabe.GetCanvas(), Ausgabe.PageWidth(), Ausgabe.PageHeight(), &EinstellDat);
  } else {
    DrawImage(Ausgabe.GetCanvas(), Breite, Hoehe, &EinstellDat);
  }
  // A file that could not be written completely leaves what stood there before.
  if (!Ausgabe.EndDoc()) {
    Fehler("could not write '" + Optionen.Ausgabe + "': " + Ausgabe.ErrorText().toStdString());
    return EXIT_WRITE_FAILED;
  }
  if (IstPdf) {
    std::printf("Wrote %s: the year sheet %d on one A4 landscape page.\n", Optionen.Ausgabe.c_str(), EinstellDat.Jahr);
  } else {
    std::printf("Wrote %s: the year sheet %d, %d x %d pixels.\n", Optionen.Ausgabe.c_str(), EinstellDat.Jahr, Breite,
                Hoehe);
  }
  return EXIT_SUCCESS;
}
