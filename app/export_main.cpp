// jahrweiser-export: writes the year sheet of the stored settings as PNG, BMP or a one-page
// landscape PDF without opening a window. The settings are only read, never written.
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/printer.h"
#include "platform/qt_canvas.h"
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

enum class FormatTyp { Png, Bmp, Pdf };

struct OptionenTyp {
  bool Hilfe = false;
  std::optional<int32_t> Jahr;
  std::optional<int32_t> Breite;
  std::optional<int32_t> Hoehe;
  std::string Ausgabe;
};

void Fehler(const std::string& Text) { std::fprintf(stderr, "%s: %s\n", PROGRAMM, Text.c_str()); }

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

std::optional<FormatTyp> FormatAusName(const QString& Datei) {
  const QString Endung = QFileInfo(Datei).suffix().toLower();
  if (Endung == QLatin1String("png")) return FormatTyp::Png;
  if (Endung == QLatin1String("bmp")) return FormatTyp::Bmp;
  if (Endung == QLatin1String("pdf")) return FormatTyp::Pdf;
  return std::nullopt;
}

bool SchreibeBild(const QString& Datei, FormatTyp Format, int32_t Breite, int32_t Hoehe) {
  QImage Bild(Breite, Hoehe, QImage::Format_RGB32);
  if (Bild.isNull()) return false;
  Bild.fill(Qt::white);
  QPainter Painter(&Bild);
  {
    QtCanvas Surface(&Painter);
    DrawImage(&Surface, Breite, Hoehe, &EinstellDat);
  }
  Painter.end();
  return Bild.save(Datei, Format == FormatTyp::Png ? "PNG" : "BMP");
}

// The sheet as the print command puts it on a landscape page, into a PDF file.
bool SchreibePdf(const QString& Datei) {
  TPrinter Drucker;
  QPrinter* Geraet = Drucker.QtPrinter();
  Geraet->setOutputFormat(QPrinter::PdfFormat);
  Geraet->setOutputFileName(Datei);
  Geraet->setPageSize(QPageSize(QPageSize::A4));
  Drucker.SetOrientation(QPageLayout::Landscape);
  if (!Drucker.BeginDoc(u"Jahrweiser")) return false;
  DrawImage(Drucker.GetCanvas(), Drucker.PageWidth() - 40, Drucker.PageHeight() - 10, &EinstellDat);
  Drucker.EndDoc();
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
  const std::optional<FormatTyp> Format = FormatAusName(Datei);
  if (!Format) return Falsch("cannot tell the format of '" + Optionen.Ausgabe + "': the name must end in .png, .bmp or .pdf");
  const int32_t Breite = Optionen.Breite.value_or(2800);
  const int32_t Hoehe = Optionen.Hoehe.value_or(1200);
  if (int64_t(Breite) * Hoehe > MAX_PIXEL_COUNT) return Falsch("a picture may have at most 40 million pixels");

  // No window is ever shown: draw without a display unless told otherwise.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int QtArgc = 1;
  QGuiApplication App(QtArgc, argv);

  // Check the target before drawing, so that a wrong path costs no time and gives a plain reason.
  {
    QFile Probe(Datei);
    if (!Probe.open(QIODevice::WriteOnly)) {
      Fehler("cannot write '" + Optionen.Ausgabe + "': " + Probe.errorString().toStdString());
      return EXIT_WRITE_FAILED;
    }
  }

  L_REGIST_UseQtSettingsStore();
  Init();
  SetDefault(&EinstellDat);
  ReStoreMask(&EinstellDat);
  if (Optionen.Jahr) EinstellDat.Jahr = *Optionen.Jahr;

  bool Geschrieben = false;
  if (*Format == FormatTyp::Pdf) {
    if (Optionen.Breite || Optionen.Hoehe) Fehler("note: --width and --height apply to pictures; a PDF holds one A4 page");
    Geschrieben = SchreibePdf(Datei);
  } else {
    Geschrieben = SchreibeBild(Datei, *Format, Breite, Hoehe);
  }
  if (!Geschrieben) {
    QFile::remove(Datei);
    Fehler("could not write '" + Optionen.Ausgabe + "'");
    return EXIT_WRITE_FAILED;
  }
  if (*Format == FormatTyp::Pdf) {
    std::printf("Wrote %s: the year sheet %d on one A4 landscape page.\n", Optionen.Ausgabe.c_str(), EinstellDat.Jahr);
  } else {
    std::printf("Wrote %s: the year sheet %d, %d x %d pixels.\n", Optionen.Ausgabe.c_str(), EinstellDat.Jahr, Breite,
                Hoehe);
  }
  return EXIT_SUCCESS;
}
