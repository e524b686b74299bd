// Season begins: the two equinoxes and the two solstices of a year as local clock time of a
// zone (standard time minus UTC in hours) with the summer-time rule applied, and the season
// of a local date and time.
//
// The begins step a fixed year of 365 d 5 h 49 min 1 s from an observed begin of each season
// (spring 2019, summer and autumn 2010, winter 2014, to the minute). Against the true equinoxes
// and solstices of 2010-2032 they lie within 14 minutes for spring, 21 for summer, 20 for autumn
// and 14 for winter. In 2025 spring comes 9 minutes early (9:52 CET computed against the true
// 10:01), summer 1 minute late, autumn 5 minutes late and winter 1 minute early. The numerical
// March equinox (L_CALEND_CalcSeasonBegin2, tools/equinox_tool.h, the equinox chart's) comes 5 to
// 40 minutes before the stepped one in 1900-2100.
#pragma once

#include <cstdint>

#include "core/l_calend.h"

enum : int32_t { SPRING = 0, SUMMER = 1, AUTUMN = 2, WINTER = 3 };

// Result cache, module state, one slot per season (index SPRING..WINTER): the last begin
// computed for that season, its local date and time, and the year and zone it belongs to (year
// -1 while the slot is empty). A call for the same year and zone copies the slot; a call for
// another year or zone computes anew and replaces it, so a sheet drawn after a change of the
// zone shows that zone's begins.
extern DateRec L_CALEND_SeasonDate[4];
extern TimeRec L_CALEND_SeasonTime[4];
extern int32_t L_CALEND_SeasonYear[4];
extern int32_t L_CALEND_SeasonZone[4];

// Empties the four slots (for tests and measurements).
void L_CALEND_ResetSeasonCache();

// Begin of Season (SPRING..WINTER) in Year, as local date and time of ZeitZone. The instant is
// a reference instant of the season plus a whole number of years of 31556941 s, counted in
// Universal Time; summer time enters only in the final conversion to local time. The step
// count is the one a year-by-year walk from the reference stops at; as the calendar drifts
// against the fixed step, winter begins before the year 337 fall in early January of Year,
// or on 31 December of the year before (24 years between 241 and 335).
// False, with outputs and cache unchanged, for a Season outside 0-3 and for a Year outside
// 0-65535 (no date record can hold it), and when an installed computation
// (L_CALEND_SetSeasonBeginFunc) has no begin. Any ZeitZone gives a defined result; outside
// -24..24 hours the local date may leave the year.
bool L_CALEND_CalcSeasonBegin(int32_t Year, int32_t Season, int32_t ZeitZone, TimeRec* StartTimePtr,
                              DateRec* StartDatePtr);

// Another computation of the begins, with the arguments and results of L_CALEND_CalcSeasonBegin
// (a higher module installs it: the calendar core knows no astronomy of its own beyond the
// year steps).
using L_CALEND_SeasonBeginFuncType = bool (*)(int32_t Year, int32_t Season, int32_t ZeitZone, TimeRec* StartTimePtr,
                                              DateRec* StartDatePtr);

// Puts Func behind L_CALEND_CalcSeasonBegin, and so behind L_CALEND_GetSeason and the season
// rows of the holiday search; nullptr goes back to the year steps. Installing another
// computation empties the cache, so that no begin of the one before is answered.
void L_CALEND_SetSeasonBeginFunc(L_CALEND_SeasonBeginFuncType Func);
// The computation installed; nullptr for the year steps.
L_CALEND_SeasonBeginFuncType L_CALEND_GetSeasonBeginFunc();

// Universal Time to the local clock time of ZeitZone, then summer time by rule: how every season
// begin is made local.
void L_CALEND_SeasonUtcToLocal(DateRec* Datum, TimeRec* Zeit, int32_t ZeitZone);

// Puts a begin into the cache slot of Season (SPRING..WINTER; any other is ignored) for Year and
// ZeitZone: later calls for that year and zone answer with it.
void L_CALEND_SetSeasonCache(int32_t Season, int32_t Year, int32_t ZeitZone, const DateRec* Datum, const TimeRec* Zeit);

// Season (SPRING..WINTER) of a local date and time; -1 for a month outside 1-12. The minute of
// a begin still belongs to the old season; seconds are ignored.
int32_t L_CALEND_GetSeason(const TimeRec* StartTimePtr, const DateRec* StartDatePtr, int32_t ZeitZone);
