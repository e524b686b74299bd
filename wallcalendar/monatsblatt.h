// A month page of the wall calendar, drawn on any Canvas into any area and scaled from its short
// side, so that the same code fills the preview, a printer's page, a PDF page and a picture:
// the month's name and year, the weekdays from Monday, one row per week with its ISO 8601 week
// number, and a cell per day with its number, the names of its holidays and special days, the
// moon phase with its time and picture, the season begins and the summer-time changes, and on
// request sunrise and sunset, with room left to write in; below, the place, region and mode.
//
// Every value of a day comes from the year sheet's day data (yearsheet/tages_daten.h), the one
// place the sheet and the calendar files ask too: the shading of Saturdays, Sundays and the
// region's legal holidays (by the law of the year) follows the settings exactly as on the sheet.
// Plain C++ without Qt.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/l_calend.h"
#include "platform/canvas.h"
#include "settings/einstell_typ.h"
#include "wallcalendar/wandjahrweiser_druck.h"

// Colours of the month page (blue-green-red values; in the comments red, green, blue).
constexpr TColor WAND_TINTE = RGBToColor(34, 34, 34);          // day numbers, titles, names
constexpr TColor WAND_GRAU = RGBToColor(105, 105, 105);        // week numbers, times, the footer
constexpr TColor WAND_LINIE = RGBToColor(160, 160, 160);       // the grid
constexpr TColor WAND_ROT = RGBToColor(178, 34, 52);           // Sundays and legal holidays
constexpr TColor WAND_SCHATTEN = RGBToColor(222, 222, 222);    // shaded days
constexpr TColor WAND_AUSSERHALB = RGBToColor(246, 246, 246);  // cells of no day of the month

// The ISO 8601 week of a day: weeks run from Monday to Sunday, and week 1 of a year is the one
// that holds its first Thursday; a day of the first days of January may belong to the last week
// of the year before, one of the last days of December to week 1 of the next. Days are counted
// as they passed in the calendar in force, so in 1582 the week of Thursday 4 October goes on
// with Friday 15 October. For years 1 to 65535.
int32_t KalenderWoche(const DateRec& Datum);

// Where the days of a month stand: one row per week, Monday to Sunday.
struct MonatsRasterTyp {
  int32_t Zeilen = 0;         // week rows, 4 to 6 (3 in October 1582)
  int32_t ErsteSpalte = 0;    // column of the first day, 0 Monday ... 6 Sunday
  std::vector<DateRec> Tage;  // the days shown, in order; October 1582 without 5 to 14
  // Row and column of the i-th day shown.
  int32_t Zeile(size_t i) const { return static_cast<int32_t>((ErsteSpalte + i) / 7); }
  int32_t Spalte(size_t i) const { return static_cast<int32_t>((ErsteSpalte + i) % 7); }
};
// The month's grid; empty (no rows) for a month outside 1 to 12 or a year outside WAND_MIN_JAHR
// ... WAND_MAX_JAHR.
MonatsRasterTyp MonatsRaster(int32_t Jahr, int32_t Monat);

// One name in a day's cell.
struct TagesNameTyp {
  std::u16string Text;  // as the sheet writes it ("Frühlingsanfang 9:52")
  bool Gesetzlich;      // a legal holiday of the region in that year
  bool operator==(const TagesNameTyp&) const = default;
};

// What a day's cell shows.
struct TagesZelleTyp {
  DateRec Datum;
  uint8_t WochenTag;                // 1 Monday ... 7 Sunday
  bool Schattiert;                  // shaded as on the sheet: by MarkSonntage, MarkSamstage, MarkFeiertage
  bool Rot;                         // its number in red: a Sunday or a legal holiday of the region
  std::vector<TagesNameTyp> Namen;  // the legal holiday first, then the day's name on the sheet,
                                    // then season begins and summer-time changes it does not name
  int32_t MondPhase;                // 1-4 when shown and one falls on the day, else 0
  std::u16string MondZeit;          // its local time ("21:14")
  std::u16string Sonnenzeiten;      // "7:58 – 16:21", "--.--.--" without sunrise or sunset,
                                    // empty when not shown
};

// The cells of the days of the grid, in its order. The season begins of the year and the
// summer-time rule are taken once for the month.
std::vector<TagesZelleTyp> TagesZellen(const EinstellTyp& Einstell, const WandkalenderWahlTyp& Wahl,
                                       const MonatsRasterTyp& Raster);

// The footer: the place (its name, or its latitude and longitude when typed in), the holiday
// region, the mode of the sun times (when they are shown) and the zone:
// "Nürnberg · Feiertage: Bayern · Sonnenzeiten: bürgerlich · Zeitzone UTC+1".
std::u16string FussText(const EinstellTyp& Einstell, const WandkalenderWahlTyp& Wahl);

// Draws the page of Monat in Jahr into (0, 0, Breite, Hoehe): a white page with the month's
// grid as laid out above, every measure a fraction of the area's short side. A month or year the
// calendar has no page for, or an area whose short side is below 100 pixels, leaves the page
// white; a size below 1 draws nothing. The page is laid out within 100000 pixels a side; what
// lies beyond stays white.
void DrawMonatsblatt(Canvas* Canvas, int32_t Breite, int32_t Hoehe, int32_t Jahr, int32_t Monat,
                     const WandkalenderWahlTyp& Wahl, const EinstellTyp& Einstell);
