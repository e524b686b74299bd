// The year's data for calendar programs and spreadsheets, as the year sheet shows it: an
// iCalendar file (RFC 5545) and a CSV table (RFC 4180), both UTF-8. Plain C++ without Qt; the
// days come from the sheet's own day computation (yearsheet/tages_daten.h).
//
// iCalendar: the region's legal holidays and the table's other named days as all-day events
// (categories "Gesetzlicher Feiertag" and "Besonderer Tag"; a day with several names has an
// event for each), the four season begins and the moon phases as zero-length events at their
// minute, and on request the sun of every day: from sunrise to sunset (or the twilight of the
// mode), or as an all-day event with the times in its title; a day without sunrise and sunset
// is an all-day "Polartag" or "Polarnacht". Times are written in UTC: they stay right in every
// calendar program whatever zone it shows, while the program's one summer-time rule for every
// zone is that of Germany only. Every event has a UID made of what identifies it, so that
// importing a file again updates its events instead of adding them twice:
//   feiertag<row>-<region>-<YYYYMMDD>   a legal holiday of that region (regions coexist)
//   tag<row>-<YYYYMMDD>                 another named day (the same in every region)
//   jahreszeit<0-3>-<year>              a season begin
//   mond<1-4>-<YYYYMMDD of UTC>         a moon phase
//   sonne-<YYYYMMDD>-<place>            the sun of a day at a place (whatever the mode, all-day
//                                       or not: a new import for the place replaces it)
// each followed by "@jahrweiser". The sheet's calendar runs Julian up to 4 October 1582; the
// file gives those days as the Gregorian dates calendar programs count in. The calendar's
// name carries no year, so that a hosted file can be subscribed to across years.
#pragma once

#include <cstdint>
#include <string>

#include "app/export_args.h"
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
  int32_t Polartage = 0;     // days without either (polar day or polar night)
  int32_t Halbtage = 0;      // days with only one of them
  int32_t Summe() const { return Feiertage + Sondertage + Jahreszeiten + Mondphasen + Sonnentage + Polartage + Halbtage; }
};

// What a calendar file or table holds.
struct KalenderAuswahlTyp {
  uint32_t Teile = ICS_TEILE;  // TEIL_... bits (export_args.h)
  bool SonneGanztags = false;            // the sun as all-day events
  int32_t BisJahr = 0;                   // the years Einstell.Jahr to BisJahr (as written, >= 100);
                                         // below Einstell.Jahr: that year alone
};

// Summaries of the sun on days without a sunrise or sunset.
inline constexpr const char* POLARTAG = "Polartag";
inline constexpr const char* POLARNACHT = "Polarnacht";
inline constexpr const char* WEISSE_NACHT = "Weiße Nacht";  // civil twilight all night

// The iCalendar file of the sheet of Einstell.Jahr (to Auswahl.BisJahr) with Einstell's place,
// zone, region and mode, holding what Auswahl chooses. Zeitstempel (seconds since 1 January 1970
// UTC) is the DTSTAMP of every event. Lines end in CR LF and are folded at 75 octets, never
// inside a character.
std::string SchreibeIcs(const EinstellTyp& Einstell, const KalenderAuswahlTyp& Auswahl, int64_t Zeitstempel,
                        IcsAnzahlTyp* Anzahl);
// The year's file with everything but the sun, and with MitSonne the sun from rise to set.
std::string SchreibeIcs(const EinstellTyp& Einstell, bool MitSonne, int64_t Zeitstempel, IcsAnzahlTyp* Anzahl);

// The CSV table of the same years: a header and one row per day of the sheet with the date
// (YYYY-MM-DD, as the sheet counts: Julian up to 4 October 1582, which the header of the column
// then says), the weekday, sunrise and sunset as the sheet shows them ("--.--.--" where there is
// none), the day's name as the sheet writes it, the name of the region's legal holiday (empty
// on other days), and the moon phase with its time; Auswahl.Teile keeps only the columns
// of its parts (sonne: the sun's two, tage or jahreszeiten: the name, feiertage: the legal
// holiday, mond: the moon's two). Fields are quoted where RFC 4180 asks for it, rows end in
// CR LF, and the file starts with a UTF-8 byte-order mark, by which spreadsheet programs tell
// UTF-8 from their local code page.
std::string SchreibeCsv(const EinstellTyp& Einstell, const KalenderAuswahlTyp& Auswahl);
// The year's table with every column.
std::string SchreibeCsv(const EinstellTyp& Einstell);

// One line of an iCalendar file: Name ":" Wert folded into lines of at most 75 octets (the
// continuation lines beginning with a blank), each ending in CR LF.
std::string IcsZeile(const std::string& Name, const std::string& Wert);
// A TEXT value with \, ; , and line breaks escaped.
std::string IcsText(const std::string& Text);
// A CSV field, quoted (and its quotes doubled) when it holds a comma, a quote or a line break.
std::string CsvFeld(const std::string& Text);
