// Sunrise and sunset computed from an equation-of-time and declination model.
//
// The sun's position is evaluated once per date at 12:00 (Julian centuries since 1 January 2000,
// 12:00, no zone correction), and the spherical hour-angle formula gives the two instants at which
// the sun's centre passes the altitude `HorizontHoehe`. Results are local clock times in whole
// minutes, with the summer-time hour added by the German rule whatever the zone.
//
// Accuracy (proved by the tests): the published example times of 2024 for Nürnberg, Slagnäs and
// Tokyo to the minute, and within 5 minutes of the official table of sunrise and sunset for
// 51.3° N, 9.2° E over a whole leap year.
#pragma once

#include <cstdint>

#include "core/l_calend.h"

// Hours added to the standard-time zone while summer time holds (also used by the official table).
inline constexpr int32_t SOMMERZEIT = 1;

// Sunrise of *DatumPtr written into *UhrzeitPtr (Sec = 0).
//   ZeitZone      local standard time minus UTC, hours (east positive)
//   LaengenGrad   longitude, degrees, east positive
//   BreitenGrad   latitude, degrees, north positive
//   HorizontHoehe altitude of the sun's centre, degrees, negative below the horizon
//                 (-50/60 plain sunrise, -70/60 nautical, 0 geometric, -6 civil twilight)
// Returns false when the sun does not pass the altitude that day; the time written is then the
// local true noon. Non-finite or absurd arguments never fault: a position for which no crossing
// can be computed reports false, and when not even a clock time can be computed (a non-finite
// zone or longitude) 00:00 is written.
bool SunRaise3(TimeRec* UhrzeitPtr, const DateRec* DatumPtr, double ZeitZone, double LaengenGrad,
               double BreitenGrad, double HorizontHoehe);

// Sunset; arguments and result as for SunRaise3. A sunset after midnight is wrapped into the
// same day's 0-24 h range.
bool SunSet3(TimeRec* UhrzeitPtr, const DateRec* DatumPtr, double ZeitZone, double LaengenGrad,
             double BreitenGrad, double HorizontHoehe);

// The common worker: Richtung < 0 gives sunrise, Richtung >= 0 sunset.
bool CalcSunRaiseSunSet(TimeRec* UhrzeitPtr, const DateRec* DatumPtr, double ZeitZone,
                        int32_t Richtung, double LaengenGrad, double BreitenGrad,
                        double HorizontHoehe);

// The computation keeps the equation of time and declination of the dates asked for, one per day
// of the year, and the last hour angle, so that the sunset after the sunrise of one date and a
// sheet drawn again cost little; results never depend on them. This drops them (for tests and
// measurements).
void SunResetCache();
