// Official sunrise and sunset for Nürnberg, from a built-in table of one row per calendar day.
//
// The table holds the official times of the reference place in Universal Time; the lookups turn
// them into local civil time for Nürnberg (zone hour, summer-time hour, -6 minutes).
#pragma once

#include <cstdint>

#include "astro/sun.h"  // SOMMERZEIT
#include "core/l_calend.h"

inline constexpr int32_t SONNENAUFGANG = 2;       // column of the sunrise
inline constexpr int32_t SONNENUNTERGANG = 3;     // column of the sunset
inline constexpr int32_t ZEITZONE = 1;            // hours added for standard time
inline constexpr int32_t MINUTENZEITOFFSET = -6;  // Nürnberg correction, minutes
inline constexpr int32_t ANZAHL_TABELLENZEILEN = 366;

// One row per day of a leap year (row 1 = 1 January, row 60 = 29 February, row 366 =
// 31 December); columns 1-3: label day * 100 + month (not used for lookup), sunrise and sunset
// as hour * 100 + minute in Universal Time. Generated from astro/data/sun_official_table.csv;
// where its times come from: astro/data/README.md.
extern const uint16_t RaiseSetTimes[ANZAHL_TABELLENZEILEN][3];

// Packed table time of the last lookup.
extern uint16_t ZeitPack;

// Official sunrise of *DatumPtr in local civil time into *UhrzeitPtr (Sec = 0). The date is
// handed to the hour and minute arithmetic, which would move it across a day boundary; the
// table's values never cross one. An invalid date reads the nearest row of the table.
void SunRaiseAmt(TimeRec* UhrzeitPtr, DateRec* DatumPtr);

// Official sunset; as SunRaiseAmt.
void SunSetAmt(TimeRec* UhrzeitPtr, DateRec* DatumPtr);
