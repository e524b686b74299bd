// jahrweiser-export: the year sheet of the stored settings as a picture or a PDF page, the
// year's data as a calendar file or a table, the flight diary as a PDF file, or the wall
// calendar as a PDF file or a month page as a picture, without opening a window. The settings
// are only read, never written.
//
// This program does not link Qt, so that the data and PDF files are written at once, without
// loading Qt's libraries. Only pictures (PNG, BMP) need Qt's painter for their text: for them
// it hands its arguments on to jahrweiser-export-bild, which it runs in its own place
// (libexec/jahrweiser beside bin/, or the same layout in the build folder), or, where this
// program cannot tell where it is, at its installed place; never relative to the current folder.
// On Windows there is no picture part (no Qt there): pictures are refused naming the formats
// that are written, and the command line is read in UTF-16.
#ifndef _WIN32
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "app/befehlszeile.h"
#include "app/export_args.h"
#include "app/export_druck.h"
#include "app/export_kalender.h"
#include "core/l_str.h"
#include "platform/safe_file.h"
#include "settings/native_store.h"
#include "settings/einstell.h"
#include "yearsheet/tages_daten.h"

#ifdef _WIN32
#include "core/windows_api.h"
#include <shellapi.h>
#endif

#if !defined(JW_EXPORT_BILD) || !defined(JW_EXPORT_BILD_INSTALLIERT)
#error "JW_EXPORT_BILD: the picture part's path relative to this program's folder; JW_EXPORT_BILD_INSTALLIERT: its installed path"
#endif

namespace {

#ifdef _WIN32
// Without Qt there is nothing that draws the sheet's text into pixels.
int ZeichneBild(int, char**) {
  Fehler(EXPORT_PROGRAMM, "Bilder (.png, .bmp) schreibt jahrweiser-export unter Windows nicht: dafür fehlt sein "
                          "Bildteil, der Qt braucht. Geschrieben werden .pdf (das Jahresblatt, das Flugtagebuch "
                          "oder der Wandkalender), .ics und .csv.");
  return EXIT_FALSCHE_ARGUMENTE;
}

// The command line in UTF-8, from the system's UTF-16 one: main's argv holds the ANSI code page,
// which has no room for most names.
std::vector<std::string> Utf8Argumente() {
  std::vector<std::string> Argumente;
  int Anzahl = 0;
  wchar_t** Liste = ::CommandLineToArgvW(::GetCommandLineW(), &Anzahl);
  if (Liste == nullptr) return Argumente;
  for (int i = 0; i < Anzahl; ++i) {
    const int Laenge = ::WideCharToMultiByte(CP_UTF8, 0, Liste[i], -1, nullptr, 0, nullptr, nullptr);
    std::string Text(static_cast<size_t>(std::max(Laenge, 1)), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, Liste[i], -1, Text.data(), Laenge, nullptr, nullptr);
    Text.resize(Text.size() - 1);
    Argumente.push_back(Text);
  }
  ::LocalFree(Liste);
  return Argumente;
}
#else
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
  Fehler(EXPORT_PROGRAMM, "Bilder können nicht gezeichnet werden: der Teil " + Name + ", der sie zeichnet, lässt " +
                              "sich nicht starten (" + std::strerror(errno) + "); bitte Jahrweiser neu installieren");
  return EXIT_NICHT_GESCHRIEBEN;
}
#endif

// DTSTAMP of the calendar files: now, or the fixed moment of SOURCE_DATE_EPOCH (reproducible
// files). A value that no calendar file can write is told and the clock counts.
int64_t Zeitstempel() {
  std::string Warnung;
  if (const std::optional<int64_t> Fest = FesterZeitstempel(std::getenv("SOURCE_DATE_EPOCH"), &Warnung)) return *Fest;
  if (!Warnung.empty()) Fehler(EXPORT_PROGRAMM, "Warnung: " + Warnung);
  return static_cast<int64_t>(std::time(nullptr));
}

// "1 Mondphase", "49 Mondphasen".
std::string Anzahl(int32_t n, const char* Eins, const char* Mehr) { return std::to_string(n) + " " + (n == 1 ? Eins : Mehr); }

std::string Utf8(const std::u16string& Text) { return Utf16ToUtf8(Text); }

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  std::vector<std::string> Befehlszeile = Utf8Argumente();
  std::vector<char*> Utf8Zeiger;
  for (std::string& Argument : Befehlszeile) Utf8Zeiger.push_back(Argument.data());
  Utf8Zeiger.push_back(nullptr);
  if (!Befehlszeile.empty()) {
    argc = static_cast<int>(Befehlszeile.size());
    argv = Utf8Zeiger.data();
  }
#endif
  OptionenTyp Optionen;
  std::string Meldung;
  if (!LiesArgumente(argc, argv, &Optionen, &Meldung)) return FalscheArgumente(EXPORT_PROGRAMM, Meldung);
  if (Optionen.Hilfe) {
    std::fputs(ExportHilfe().c_str(), stdout);
    return EXIT_FERTIG;
  }
  if (Optionen.Format == FormatTyp::Png || Optionen.Format == FormatTyp::Bmp) return ZeichneBild(argc, argv);

  L_REGIST_UseNativeStore();
  Einstell::Init();
  Einstell::SetDefault(&EinstellDat);
  Einstell::ReStoreMask(&EinstellDat);
  // The options over the stored settings, in this run's record only.
  if (!SetzeKalender(Optionen.Kalender, &EinstellDat, &Meldung)) return FalscheArgumente(EXPORT_PROGRAMM, Meldung);
  if (Optionen.Genau) EinstellDat.GenaueAstronomie = true;
  if (Optionen.Wandkalender) {
    if (!SetzeWandkalender(Optionen, EinstellDat, &Meldung)) return FalscheArgumente(EXPORT_PROGRAMM, Meldung);
  } else if (!Optionen.Flugtagebuch && !ExportJahr(Optionen, EinstellDat.Jahr, &EinstellDat.Jahr, &Meldung)) {
    return FalscheArgumente(EXPORT_PROGRAMM, Meldung);
  }

  std::string Inhalt;  // the whole document; files are small, and only a complete one is put in place
  const PdfCanvas::SenkeTyp Senke = [&Inhalt](std::string_view Bytes) {
    Inhalt.append(Bytes);
    return true;
  };
  const std::string Jahr = std::to_string(BlattJahr(EinstellDat.Jahr));
  KalenderAuswahlTyp Auswahl;
  Auswahl.Teile = Optionen.Teile();
  Auswahl.SonneGanztags = Optionen.SonneGanztags;
  if (Optionen.Jahre) Auswahl.BisJahr = Optionen.Jahre->second;
  const std::string Jahre = Optionen.Jahre && Optionen.Jahre->second > Optionen.Jahre->first
                                ? "die Jahre " + Jahr + " bis " + std::to_string(Optionen.Jahre->second)
                                : "das Jahr " + Jahr;
  std::string Bericht;
  bool Vollstaendig = true;  // false when a document could not be made whole
  switch (Optionen.Format) {
    case FormatTyp::Ics: {
      IcsAnzahlTyp A;
      Inhalt = SchreibeIcs(EinstellDat, Auswahl, Zeitstempel(), &A);
      const uint32_t T = Auswahl.Teile;
      std::vector<std::string> Teile;
      if (T & TEIL_FEIERTAGE) Teile.push_back(Anzahl(A.Feiertage, "gesetzlicher Feiertag", "gesetzliche Feiertage"));
      if (T & TEIL_TAGE) Teile.push_back(Anzahl(A.Sondertage, "weiterer benannter Tag", "weitere benannte Tage"));
      if (T & TEIL_JAHRESZEITEN) Teile.push_back(Anzahl(A.Jahreszeiten, "Jahreszeitenanfang", "Jahreszeitenanfänge"));
      if (T & TEIL_MOND) Teile.push_back(Anzahl(A.Mondphasen, "Mondphase", "Mondphasen"));
      if (T & TEIL_SONNE) {
        Teile.push_back(Anzahl(A.Sonnentage, "Tag", "Tage") + " von Sonnenaufgang bis Sonnenuntergang");
        if (A.Polartage > 0) Teile.push_back(Anzahl(A.Polartage, "Tag", "Tage") + " ohne Sonnenaufgang und -untergang");
        if (A.Halbtage > 0) Teile.push_back(Anzahl(A.Halbtage, "Tag", "Tage") + " mit nur einem von beiden");
      }
      Bericht = Jahre + " für " + Utf8(Einstell::CnvRegionNummerToName(EinstellDat.RegionNr)) + ":";
      for (size_t i = 0; i < Teile.size(); ++i) Bericht += (i == 0 ? " " : ", ") + Teile[i];
      break;
    }
    case FormatTyp::Csv:
      Inhalt = SchreibeCsv(EinstellDat, Auswahl);
      Bericht = Jahre + ", eine Zeile je Tag";
      break;
    case FormatTyp::Pdf:
      if (Optionen.Wandkalender) {
        int32_t Seiten = 0;
        Vollstaendig = SchreibeWandkalenderPdf(Optionen.Wand.Monat, Senke, &Seiten);
        Bericht = WandkalenderBericht(Optionen.Wand.Monat, Seiten);
      } else if (Optionen.Flugtagebuch) {
        const FlugbuchDataPtrTyp FD = GetFlugbuchDataPtr();
        SetzeFlugbuch(Optionen.Flugbuch, FD);
        int32_t Seiten = 0;
        // The range check says what it corrected, as the setup dialog's log does.
        const DruckLogTyp Log = [](const std::u16string& Zeile) {
          std::fprintf(stderr, "%s\n", Utf8(Zeile).c_str());
        };
        Vollstaendig = SchreibeFlugtagebuchPdf(FD, Log, Senke, &Seiten);
        Bericht = "das Flugtagebuch, " + Anzahl(Seiten, "Seite", "Seiten") + " auf A4 hochkant";
        DoneFlugbuch(FD);
      } else {
        if (Optionen.Breite || Optionen.Hoehe) {
          Hinweis(EXPORT_PROGRAMM, "--width und --height gelten für Bilder; eine PDF-Datei hat eine A4-Seite");
        }
        Vollstaendig = SchreibeJahresblattPdf(&EinstellDat, Senke);
        Bericht = "das Jahresblatt " + Jahr + " auf einer A4-Seite quer";
      }
      break;
    case FormatTyp::Png:
    case FormatTyp::Bmp:
      break;
  }
  if (!Vollstaendig) {
    Fehler(EXPORT_PROGRAMM, "'" + Optionen.Ausgabe + "' konnte nicht geschrieben werden: das Dokument ließ sich nicht " +
                                "vollständig erzeugen");
    return EXIT_NICHT_GESCHRIEBEN;
  }
  // On standard output the document is all there is: no report beside it.
  if (Optionen.Standardausgabe) return GibAus(EXPORT_PROGRAMM, Inhalt) ? EXIT_FERTIG : EXIT_NICHT_GESCHRIEBEN;
  // The name as given (UTF-8), on Windows in UTF-16, never through the ANSI code page.
  if (!LegeDateiAb(EXPORT_PROGRAMM, PathFromUtf8(Optionen.Ausgabe), Inhalt)) return EXIT_NICHT_GESCHRIEBEN;
  Geschrieben(Optionen.Ausgabe, Bericht);
  return EXIT_FERTIG;
}
