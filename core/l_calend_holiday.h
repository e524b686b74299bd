// Holidays and named special days from one fixed table, with the legal holidays of each region
// as the law stands in the year asked for, and Easter Sunday.
#pragma once

#include <cstdint>
#include <string>

#include "core/l_calend.h"
#include "core/regions.h"

// How a row's date is found: the reference day of the mode plus Tag days, counted in days that
// passed (in 1582 the ten days dropped in October do not count).
enum : int32_t {
  HOLIDAY_RELATION_FIX = 0,     // no reference: day Tag / 100 of month Tag % 100
  HOLIDAY_RELATION_EASTER = 1,  // Easter Sunday
  HOLIDAY_RELATION_ADVENT = 2,  // first Advent Sunday
  HOLIDAY_RELATION_DS_ON = 3,   // last Sunday of March (summer time begins)
  HOLIDAY_RELATION_DS_OFF = 4,  // last Sunday of October (summer time ends)
  HOLIDAY_RELATION_ERNTE = 5,   // first Sunday of October
  HOLIDAY_RELATION_SPRING = 6,  // day of the begin of spring in the caller's zone
  HOLIDAY_RELATION_SUMMER = 7,  // day of the begin of summer
  HOLIDAY_RELATION_AUTUMN = 8,  // day of the begin of autumn
  HOLIDAY_RELATION_WINTER = 9,  // day of the begin of winter
  // Day Tag / 100 of month Tag % 100, but only in the years for which HolidayGesetz names the
  // row: a day made a legal holiday once.
  HOLIDAY_RELATION_EINMALIG = 10,
};

struct HolidayTyp {
  int32_t Tag;                  // fixed rows: day * 100 + month; others: days from the reference day
  int32_t HolidayRelationMode;  // HOLIDAY_RELATION_...
  const char16_t* Name;         // at most 31 characters
  int32_t gesetzlich;           // regions (BW ... TH_K) where it is a legal holiday by the law of 2017;
                                // NIRGENDS if none
};
using HolidayPtrTyp = const HolidayTyp*;

constexpr int32_t ANZ_FEIERTAGE = 64;

// Rows 1 to ANZ_FEIERTAGE; row 0 is an empty row that never matches. The row numbers are fixed:
// callers and stored data rely on them, so new rows only ever go at the end.
extern const HolidayTyp Holiday[ANZ_FEIERTAGE + 1];

// A change of a state's holiday law after 2017: in the years VonJahr to BisJahr the row Nr is a
// legal holiday also in Regionen.
struct HolidayGesetzTyp {
  int32_t Nr;
  int32_t VonJahr;
  int32_t BisJahr;
  int32_t Regionen;
};
constexpr int32_t BIS_AUF_WEITERES = 65535;  // BisJahr of a change that still holds
constexpr int32_t ANZ_GESETZESAENDERUNGEN = 7;
extern const HolidayGesetzTyp HolidayGesetz[ANZ_GESETZESAENDERUNGEN];

// Regions in which row FeiertagNr is a legal holiday in Jahr: the row's own regions and those of
// the changes that hold in Jahr. NIRGENDS for a number outside 1-ANZ_FEIERTAGE.
int32_t L_CALEND_GetGesetzlich(int32_t FeiertagNr, int32_t Jahr);

// Sets Day and Month of date_p to Easter Sunday (Gregorian computus) of its Year. FormelNr 1, 2
// or 3 selects one formula, 0 the majority of the three; any other value gives 1 January.
void L_CALEND_GetEasterDay(DateRec* date_p, int32_t FormelNr);

// Number (1-ANZ_FEIERTAGE) of the first row whose day is the date and which is, in the date's
// year, a legal holiday in one of the regions of Bundesland; Bundesland 0 accepts every row that
// the year has. 0 when none. ZeitZone (standard time minus UTC in hours) only matters for the
// season-begin rows.
int32_t L_CALEND_GetFeiertag(const DateRec* DatumPtr, int32_t Bundesland, int32_t ZeitZone);

// Every row of the day that L_CALEND_GetFeiertag could find with these arguments, in table
// order, into Nummern; their count (0 when none). A day can have several names ("4. Advent" and
// "Winteranfang"); the sheet names the first.
int32_t L_CALEND_GetFeiertage(const DateRec* DatumPtr, int32_t Bundesland, int32_t ZeitZone,
                              int32_t Nummern[ANZ_FEIERTAGE]);

// Name of row FeiertagNr; season begins get the time of their begin appended ("Frühlingsanfang
// 9:52"): the begin on the day for which L_CALEND_GetFeiertag last found the row, in that day's
// year and zone, whatever was computed since (before any search found it, the last begin
// computed for that season). Empty for a number outside 1-ANZ_FEIERTAGE.
std::u16string L_CALEND_GetFeiertagName(int32_t FeiertagNr);

// The search keeps the reference days and legal regions of the last year asked for; they
// depend on the year alone. This drops them and the begins found for the season rows (for tests
// and measurements).
void L_CALEND_ResetHolidayCache();
