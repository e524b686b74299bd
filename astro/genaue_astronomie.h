// The choice "genaue Astronomie": moon phases and season begins from the precise computation
// (precise.h) instead of the moon-phase table (l_astromoon.h) and the year steps
// (core/l_calend_season.h), which stay the default. The moon phases are asked for where they
// are shown; the season begins are reached through the calendar core (the season of a day and
// the season names with their time), which gets the precise computation installed.
#pragma once

// Puts the calendar core's season begins (L_CALEND_CalcSeasonBegin, and with it
// L_CALEND_GetSeason and the season rows of the holiday search) on the precise computation
// (Genau) or back on the year steps. A change empties the season cache and the begins the
// holiday search found, so that no time of the other computation is shown; asking again for
// the same choice costs nothing.
void WaehleJahreszeiten(bool Genau);
