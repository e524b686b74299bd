// The year's data for calendar programs and spreadsheets, as the year sheet shows it: an
// iCalendar file (RFC 5545) and a CSV table (RFC 4180), both UTF-8. Plain C++ without Qt; the
// days come from the sheet's own day computation (yearsheet/tages_daten.h).
//
// iCalendar: the region's legal holidays and the table's other named days as all-day events
// (categories "Gesetzlicher Feiertag" and "Besonderer Tag"), the four season begins and the
// moon phases as events at their minute, and on request sunrise to sunset (or the twilight of
// the mode) of every day as one event. Times are written in UTC: they stay right in every
// calendar program whatever zone it shows, while the program's one summer-time rule for every
// zone is that of Germany only. Every event has a UID made of what identifies it (the day and
// the row of the holiday table, the year and the season, the moon phase and its day in UTC,
// the day with the place and mode of the sun times), so that importing the file again updates
// the events instead of adding them twice. The sheet's calendar runs Julian up to 4 October
// 1582; the file gives those days as the Gregorian dates calendar programs count in.
#pragma once

#include <cstdint>
#include <string>

#include "settings/einstell_typ.h"

// Categories of the events.
inline constexpr const char* KATEGORIE_GESETZLICH = "Gesetzlicher Feiertag";
inline constexpr const char* KATEGORIE_BESONDERER_TAG = "Besonderer Tag";
inline constexpr const char* KATEGORIE_JAHRESZEIT = "Jahreszeit";
inline constexpr const char* KATEGORIE_MONDPHASE = "Mondphase";
inline constexpr const char* KATEGORIE_SONNE = "Sonne";

struct IcsAnzahlTyp {
  int32_t Feiertage = 0;     // legal holidays of the region
  int32_t Sondertage = 0;    // other named days
  int32_t Jahreszeiten = 0;
  int32_t Mondphasen = 0;
  int32_t Sonnentage = 0;    // days with sunrise and sunset
  int32_t Summe() const { return Feiertage + Sondertage + Jahreszeiten + Mondphasen + Sonnentage; }
};

// The iCalendar file of the sheet of Einstell.Jahr with Einstell's place, zone, region and
// mode; with MitSonne one event per day from sunrise to sunset. Zeitstempel (seconds since
// 1 January 1970 UTC) is the DTSTAMP of every event. Lines end in CR LF and are folded at 75
// octets, never inside a character.
std::string SchreibeIcs(const EinstellTyp& Einstell, bool MitSonne, int64_t Zeitstempel, IcsAnzahlTyp* Anzahl);

// The CSV table of the same year: a header and one row per day of the sheet with the date
// (YYYY-MM-DD, as the sheet counts), the weekday, sunrise and sunset as the sheet shows them
// ("--.--.--" where there is none), the day's name, the name of the region's legal holiday
// (empty on other days), and the moon phase with its time. Fields are quoted where RFC 4180
// asks for it, rows end in CR LF, and the file starts with a UTF-8 byte-order mark, by which
// spreadsheet programs tell UTF-8 from their local code page.
std::string SchreibeCsv(const EinstellTyp& Einstell);

// One line of an iCalendar file: Name ":" Wert folded into lines of at most 75 octets (the
// continuation lines beginning with a blank), each ending in CR LF.
std::string IcsZeile(const std::string& Name, const std::string& Wert);
// A TEXT value with \, ; , and line breaks escaped.
std::string IcsText(const std::string& Text);
// A CSV field, quoted (and its quotes doubled) when it holds a comma, a quote or a line break.
std::string CsvFeld(const std::string& Text);
