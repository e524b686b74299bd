// The equinox chart, without Qt: a list of vernal equinox moments read from a text file, drawn
// against the spring begins that the calendar computes (core/l_calend_season.h), with a model
// curve and the phase of the moon from the moon data tool's new-moon list (tools/moon_tool.h).
//
// File layout, character positions from 1, every number converted on its own:
//   positions 1-6 year, 9-10 day of March, 12-13 hour, 15-16 minute (UTC)
//   "  2002  20 19:16"
// The list is module state: reading replaces it, Clear frees it (also the reset for tests).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/l_calend.h"
#include "tools/lese_bericht.h"

class Canvas;

struct EquinoxType;
using EquinoxPtrType = EquinoxType*;

// One vernal equinox, node of a singly linked list in file order.
struct EquinoxType {
  TimeRec Time;     // seconds 0
  DateRec Date;     // the month is always 3
  double DateTime;  // day count (tools/day_count.h) of Date and Time
  EquinoxPtrType next;
};

extern EquinoxPtrType EquinoxRootPtr;

// The March equinox of Year found numerically, as the moment the sun's declination (astro/
// sun_position.h, the obliquity held at 23.43929111 degrees) rises through zero, to the second
// of that model; local time of ZeitZone with summer time by rule. The low-precision series puts
// it 5 to 20 minutes before the year-step begin of L_CALEND_CalcSeasonBegin in 1900-2100. Season
// only decides the cache: for SPRING (0) the result also replaces the calendar's spring slot, for
// Year and ZeitZone. The search starts on 18 March, or earlier where the calendar has drifted so
// far that the equinox comes before it (Julian years from about 630 to 1582, Gregorian years from
// about 15700). True, except for a Year outside 0-65535: False with outputs and cache unchanged.
bool L_CALEND_CalcSeasonBegin2(int32_t Year, int32_t Season, int32_t ZeitZone, TimeRec* StartTimePtr,
                               DateRec* StartDatePtr);

namespace EquinoxTool {

constexpr int32_t StartJahr = 2002;
constexpr int32_t EndeJahr = 2080;

// The list from the lines (replacing the old one). Skipped: a line whose year is not positive,
// and one whose day, hour or minute is no valid moment in March (day 1-31, hour 0-23, minute
// 0-59) or whose year the day count does not reach (above 9999). Bericht (when given) counts
// the lines read and those with text that were skipped.
void ReadEquinoxLines(const std::vector<std::u16string>& Lines, LeseBerichtTyp* Bericht = nullptr);
// The same from a file; a file that cannot be read leaves the list as it was, and Error says why.
// A file of which no line holds an equinox is a failure too (the list is empty then).
bool ReadEquinoxFile(const std::filesystem::path& Input, std::string* Error);

// Frees every node.
void Clear();

// Date and time of the node of Year (the last one when several have it); both records stay as
// they were when none has.
void GetVernalEquinox(uint16_t Year, DatePtr DatumPtr, TimePtr ZeitPtr);

// The chart 2002-2080 on a Breite x Hoehe surface. The spring begins are computed afresh for the
// chart in Universal Time; the calendar's season cache is left as it was.
void DrawImage(Canvas* Canvas, int32_t Breite, int32_t Hoehe);

}  // namespace EquinoxTool
