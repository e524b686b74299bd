// What jahrweiser-export says: its help text and its messages on standard error. Shared by the
// program and its picture part, which speaks under the same name.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/safe_file.h"

// This name stands before every message ExportFehler writes, as in "jahrweiser-export: could not
// write 'out.pdf': …", so messages from the program and from its picture part read alike.
inline constexpr const char* EXPORT_PROGRAMM = "jahrweiser-export";

// Each call writes one line to standard error: the program name, a colon and a blank, the text,
// then a newline. The text goes through c_str, so it ends at its first NUL byte.
inline void ExportFehler(const std::string& Text) { std::fprintf(stderr, "%s: %s\n", EXPORT_PROGRAMM, Text.c_str()); }

// Puts the finished document at Name (UTF-8), replacing a file there only by the complete new
// one; a failure is told and leaves what stood there before.
inline bool LegeDateiAb(const std::string& Name, std::string_view Inhalt) {
  // ReplaceFile fills this with the reason when the document could not be put in place.
  std::string Grund;
  // The path is built from Name as the string stands. Only the result and Grund are looked at;
  // nothing else comes back from the call.
  if (ReplaceFile(std::filesystem::path(Name), Inhalt, FilePlace::Named, false, nullptr, &Grund)) return true;
  // The name is quoted in the message as the caller gave it, followed by the reason ReplaceFile
  // gave.
  ExportFehler("could not write '" + Name + "': " + Grund);
  return false;
}

// The whole text is one literal made of adjacent strings. Each line carries its own "\n", so it
// can be printed as it stands without a newline added. Continued lines in the flight diary's
// options are indented to line up with the descriptions above them. The backslash in the last
// example is escaped, so the printed line ends with a single backslash, as a shell takes it. The
// ranges it states, such as years 1 to 9999, sizes 1 to 10000 and 40 million pixels, are only text
// here. Nothing in this file checks them.
inline constexpr const char* EXPORT_HILFE =
    "Usage: jahrweiser-export [--year YEAR] [--width PIXELS] [--height PIXELS] --output FILE.png|.bmp|.pdf\n"
    "       jahrweiser-export [--year YEAR] [--sun] --output FILE.ics\n"
    "       jahrweiser-export [--year YEAR] --output FILE.csv\n"
    "       jahrweiser-export --flugtagebuch [DIARY OPTIONS] --output FILE.pdf\n"
    "\n"
    "Writes what Jahrweiser shows, with the settings the program has stored (place, time zone,\n"
    "holiday region, how sunrise and sunset are counted, display options, year). The settings\n"
    "are only read, never written.\n"
    "\n"
    "  --output FILE    where to write; the ending of the name chooses what:\n"
    "                     .png, .bmp  the year sheet as a picture of WIDTH x HEIGHT pixels\n"
    "                     .pdf        the year sheet on one A4 landscape page, drawn like the\n"
    "                                 printed sheet (or, with --flugtagebuch, the flight diary)\n"
    "                     .ics        the year for calendar programs (iCalendar): the region's\n"
    "                                 legal holidays and the other named days as all-day events,\n"
    "                                 the season begins and the moon phases at their minute, all\n"
    "                                 times in UTC; importing it again updates the events\n"
    "                     .csv        the year as a table, one row a day: date, weekday, sunrise,\n"
    "                                 sunset, the day's name, the legal holiday of the region, the\n"
    "                                 moon phase and its time (UTF-8 with byte-order mark)\n"
    "  --year YEAR      the year, 1 to 9999 (default: the stored year)\n"
    "  --sun            .ics only: also each day from sunrise to sunset (in the twilight mode from\n"
    "                   the begin to the end of civil twilight) as one event\n"
    "  --width PIXELS   width of a picture, 1 to 10000 (default 2800)\n"
    "  --height PIXELS  height of a picture, 1 to 10000 (default 1200); at most 40 million\n"
    "                   pixels in all\n"
    "  -h, --help       show this help and stop\n"
    "\n"
    "The flight diary (--flugtagebuch) takes the choices last used in its dialog \"Flugbuch\n"
    "drucken\" (or that dialog's first values); each option given replaces one of them. It runs\n"
    "the dialog's range check (\"Überprüfen\"), writes what the check says on standard error, and\n"
    "puts the pages on A4 portrait in the order they are printed, page 1 first.\n"
    "  --gelaende pinzberg|marloffstein   the flying site\n"
    "  --von DAY.MONTH.YEAR               the first day (such as 1.3.2025)\n"
    "  --bis DAY.MONTH.YEAR               the last day\n"
    "  --blattnummern FROM[-TO]           sheet numbers 1 to 199 instead of days\n"
    "  --seiten alle|vorne|hinten         all pages, the front sides or the back sides\n"
    "  --doppelt, --einfach               two pages, or one, for Saturdays, Sundays, Wednesdays and\n"
    "                                     Bavarian holidays from March to October\n"
    "  --vorwaerts, --rueckwaerts         page 1 is the first day, or the last day\n"
    "  --komplett, --vorlage, --ausfuellen   the form with the day's data, the blank form, or\n"
    "                                     only the day's data for printed forms\n"
    "  --kontrast normal|erhoeht          bold body text with erhoeht\n"
    "  --doppelseitig, --einseitig        shift fronts and backs apart for two-sided printing\n"
    "  --rand-links CM, --rand-oben CM    shift the printed area, -5 to 10 cm\n"
    "\n"
    "Examples:\n"
    "  jahrweiser-export --year 2026 --output jahrweiser-2026.pdf\n"
    "  jahrweiser-export --sun --output jahrweiser.ics\n"
    "  jahrweiser-export --flugtagebuch --gelaende pinzberg --von 1.3.2026 --bis 31.10.2026 \\\n"
    "                    --doppelt --output flugtagebuch.pdf\n"
    "\n"
    "Exit status: 0 written, 1 the file could not be written, 2 bad arguments.\n";
