// jahrweiser-export: writes the year sheet of the stored settings as PNG, BMP or a one-page
// landscape PDF without opening a window. The settings are only read, never written.
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/export_args.h"
#include "platform/page_output.h"
#include "platform/native_store.h"
#include "settings/einstell.h"
#include "yearsheet/draw_image.h"

namespace {

constexpr const char* PROGRAMM = "jahrweiser-export";
constexpr int EXIT_BAD_ARGUMENTS = 2;
constexpr int EXIT_WRITE_FAILED = 1;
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

}  // namespace

int main(int argc, char** argv) {
  OptionenTyp Optionen;
  std::string Meldung;
  if (!LiesArgumente(argc, argv, &Optionen, &Meldung)) return Falsch(Meldung);
  if (Optionen.Hilfe) {
    std::fputs(HILFE, stdout);
    return EXIT_SUCCESS;
  }
  // Qt names files in UTF-8: a name that is none would be written under another name.
  const QString Datei = QFile::decodeName(QByteArray::fromStdString(Optionen.Ausgabe));
  if (QFile::encodeName(Datei).toStdString() != Optionen.Ausgabe) {
    return Falsch("the file name '" + Optionen.Ausgabe + "' is not valid UTF-8; choose a name in UTF-8");
  }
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

  L_REGIST_UseNativeStore();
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
