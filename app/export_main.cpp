// jahrweiser-export: the year sheet of the stored settings as a picture or a PDF page, the
// year's data as a calendar file or a table, or the flight diary as a PDF file, without
// opening a window. The settings are only read, never written.
//
// This program does not link Qt, so that the data and PDF files are written at once, without
// loading Qt's libraries. Only pictures (PNG, BMP) need Qt's painter for their text: for them
// it hands its arguments on to jahrweiser-export-bild, which it runs in its own place
// (libexec/jahrweiser beside bin/, or the same layout in the build folder), or, where this
// program cannot tell where it is, at its installed place; never relative to the current folder.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "app/export_args.h"
#include "app/export_druck.h"
#include "app/export_hilfe.h"
#include "app/export_kalender.h"
#include "core/l_str.h"
#include "platform/native_store.h"
#include "settings/einstell.h"
#include "yearsheet/tages_daten.h"

#if !defined(JW_EXPORT_BILD) || !defined(JW_EXPORT_BILD_INSTALLIERT)
#error "JW_EXPORT_BILD: the picture part's path relative to this program's folder; JW_EXPORT_BILD_INSTALLIERT: its installed path"
#endif

namespace {

constexpr int EXIT_BAD_ARGUMENTS = 2;
constexpr int EXIT_WRITE_FAILED = 1;

int Falsch(const std::string& Text) {
  ExportFehler(Text);
  std::fprintf(stderr, "Try '%s --help' for more information.\n", EXPORT_PROGRAMM);
  return EXIT_BAD_ARGUMENTS;
}

// The picture part beside this program (its path resolved by the system), else the installed
// one. A path relative to the current folder would run whatever program stands there.
std::filesystem::path BildTeil() {
  std::error_code Ec;
  const std::filesystem::path Selbst = std::filesystem::read_symlink("/proc/self/exe", Ec);
  if (!Ec && Selbst.is_absolute()) return Selbst.parent_path() / JW_EXPORT_BILD;
  return JW_EXPORT_BILD_INSTALLIERT;
}

// Pictures are drawn by the Qt part: it takes over this process with the same arguments.
int ZeichneBild(int argc, char** argv) {
  const std::filesystem::path Teil = BildTeil();
  std::vector<char*> Argumente(argv, argv + argc);
  std::string Name = Teil.string();
  Argumente[0] = Name.data();
  Argumente.push_back(nullptr);
  std::fflush(nullptr);
  execv(Name.c_str(), Argumente.data());
  ExportFehler("cannot draw pictures: its part " + Name + " cannot be started (" + std::strerror(errno) +
               "); install Jahrweiser again");
  return EXIT_WRITE_FAILED;
}

// DTSTAMP of the calendar files: now, or the fixed moment of SOURCE_DATE_EPOCH (reproducible
// files).
int64_t Zeitstempel() {
  if (const char* Fest = std::getenv("SOURCE_DATE_EPOCH")) {
    char* Ende = nullptr;
    errno = 0;
    const long long Wert = std::strtoll(Fest, &Ende, 10);
    if (errno == 0 && Ende != Fest && *Ende == '\0' && Wert >= 0) return Wert;
  }
  return static_cast<int64_t>(std::time(nullptr));
}

std::string Utf8(const std::u16string& Text) { return Utf16ToUtf8(Text); }

}  // namespace

int main(int argc, char** argv) {
  OptionenTyp Optionen;
  std::string Meldung;
  if (!LiesArgumente(argc, argv, &Optionen, &Meldung)) return Falsch(Meldung);
  if (Optionen.Hilfe) {
    std::fputs(EXPORT_HILFE, stdout);
    return EXIT_SUCCESS;
  }
  if (Optionen.Format == FormatTyp::Png || Optionen.Format == FormatTyp::Bmp) return ZeichneBild(argc, argv);

  L_REGIST_UseNativeStore();
  Einstell::Init();
  Einstell::SetDefault(&EinstellDat);
  Einstell::ReStoreMask(&EinstellDat);
  if (Optionen.Jahr) EinstellDat.Jahr = *Optionen.Jahr;

  std::string Inhalt;  // the whole document; files are small, and only a complete one is put in place
  const PdfCanvas::SenkeTyp Senke = [&Inhalt](std::string_view Bytes) {
    Inhalt.append(Bytes);
    return true;
  };
  std::string Bericht;
  bool Vollstaendig = true;  // false when a document could not be made whole
  switch (Optionen.Format) {
    case FormatTyp::Ics: {
      IcsAnzahlTyp Anzahl;
      Inhalt = SchreibeIcs(EinstellDat, Optionen.Sonne, Zeitstempel(), &Anzahl);
      Bericht = "the year " + std::to_string(BlattJahr(EinstellDat.Jahr)) + " in " +
                Utf8(Einstell::CnvRegionNummerToName(EinstellDat.RegionNr)) + ": " + std::to_string(Anzahl.Feiertage) +
                " legal holidays, " + std::to_string(Anzahl.Sondertage) + " other named days, " +
                std::to_string(Anzahl.Jahreszeiten) + " season begins, " + std::to_string(Anzahl.Mondphasen) +
                " moon phases";
      if (Optionen.Sonne) Bericht += ", " + std::to_string(Anzahl.Sonnentage) + " days from sunrise to sunset";
      break;
    }
    case FormatTyp::Csv:
      Inhalt = SchreibeCsv(EinstellDat);
      Bericht = "the year " + std::to_string(BlattJahr(EinstellDat.Jahr)) + ", one row a day";
      break;
    case FormatTyp::Pdf:
      if (Optionen.Flugtagebuch) {
        const FlugbuchDataPtrTyp FD = GetFlugbuchDataPtr();
        SetzeFlugbuch(Optionen.Flugbuch, FD);
        int32_t Seiten = 0;
        // The range check says what it corrected, as the setup dialog's log does.
        const DruckLogTyp Log = [](const std::u16string& Zeile) {
          std::fprintf(stderr, "%s\n", Utf8(Zeile).c_str());
        };
        Vollstaendig = SchreibeFlugtagebuchPdf(FD, Log, Senke, &Seiten);
        Bericht = "the flight diary, " + std::to_string(Seiten) + (Seiten == 1 ? " page" : " pages") +
                  " on A4 portrait";
        DoneFlugbuch(FD);
      } else {
        if (Optionen.Breite || Optionen.Hoehe) {
          ExportFehler("note: --width and --height apply to pictures; a PDF holds one A4 page");
        }
        Vollstaendig = SchreibeJahresblattPdf(&EinstellDat, Senke);
        Bericht = "the year sheet " + std::to_string(BlattJahr(EinstellDat.Jahr)) + " on one A4 landscape page";
      }
      break;
    case FormatTyp::Png:
    case FormatTyp::Bmp:
      break;
  }
  if (!Vollstaendig) {
    ExportFehler("could not write '" + Optionen.Ausgabe + "': the document could not be made");
    return EXIT_WRITE_FAILED;
  }
  if (!LegeDateiAb(Optionen.Ausgabe, Inhalt)) return EXIT_WRITE_FAILED;
  std::printf("Wrote %s: %s.\n", Optionen.Ausgabe.c_str(), Bericht.c_str());
  return EXIT_SUCCESS;
}
