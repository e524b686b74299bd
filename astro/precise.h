// Precise moon phases and season begins, the choice "genaue Astronomie" beside the moon-phase
// table (l_astromoon.h) and the year-step season begins (core/l_calend_season.h).
//
// Moon phases: the mean phase of each lunation with its periodic corrections from the lunar
// theory ELP-2000/82 and the 14 planetary terms (J. Meeus, Astronomical Algorithms, 2nd ed.,
// chapter 49). Season begins: the instants at which the sun's apparent longitude reaches 0, 90,
// 180 and 270 degrees, found by Newton's method on the longitude from VSOP87 (abridged, Meeus
// appendix III) with nutation and aberration. Both are computed in Terrestrial Time and turned
// into Universal Time with Delta T (delta_t.h); the results are rounded to the whole minute of
// UT and given in local time of a zone, with summer time by the calendar's rule
// (L_CALEND_IsMEST: from the last Sunday of March, 2:00, to the last Sunday of October, 3:00).
//
// Accuracy against PyEphem 4.1 (VSOP87 and its own lunar theory, with nearly the same Delta T;
// tests/astro/precise_accuracy_check.py): from 1600 to 2600 every moon phase within 40 s (mean
// 6 s), every equinox and solstice within 38 s (mean 8 s); up to 10 s of it are the difference
// of the two Delta T models. The minute shown (rounded) is thus at most one off. In the first
// century the phases lie within 54 s and the begins within 16 s of PyEphem, around the year 1000
// within 28 and 21 s. What the years far from today lose is the knowledge of Delta T: its
// uncertainty is about 4 minutes in the year 1, and ahead of today it is a forecast that grows
// less certain with the square of the distance.
// Range: the events of the years 1 to 65535 of the calendar (Julian up to 4 October 1582), every
// year with its phases in order, each once, and its four season begins in order (tested for
// every year). Beyond the years -1000 and 5000 the theories' secular terms are held at their
// value there: the far years are a continuation of the model, not a prediction.
#pragma once

#include <cstdint>
#include <vector>

#include "astro/l_astromoon.h"      // NEW_MOON ... LAST_QUARTER_MOON
#include "core/l_calend.h"
#include "core/l_calend_season.h"   // SPRING ... WINTER

// ---------------------------------------------------------------------------------------------
// Instants as Julian dates. Lunation 0 is the new moon of 6 January 2000 (18:14 UT); its first
// quarter, full moon and last quarter follow a quarter, a half and three quarters of a lunation
// later; negative numbers count back. NaN for a MoonPhaseType outside 1 ... 4 or a Season
// outside 0 ... 3.

// Terrestrial Time, unrounded.
long double L_PRECISE_MoonPhaseJulianEphemerisDay(int64_t Lunation, int32_t MoonPhaseType);
// Universal Time (TT - Delta T), unrounded.
long double L_PRECISE_MoonPhaseJulianDay(int64_t Lunation, int32_t MoonPhaseType);

// The sun's apparent geocentric longitude, degrees in [0, 360), referred to the true equinox of
// the date, at a Julian date in Terrestrial Time; NaN for a non-finite date.
long double L_PRECISE_SunApparentLongitude(long double JulianEphemerisDay);

// The begin of Season in the year Year (the one near 20 March, 21 June, 23 September or
// 21 December of that year; far from today the calendar drifts from them), Terrestrial Time.
long double L_PRECISE_SeasonJulianEphemerisDay(int32_t Year, int32_t Season);
// The same in Universal Time.
long double L_PRECISE_SeasonJulianDay(int32_t Year, int32_t Season);

// ---------------------------------------------------------------------------------------------
// Whole minutes of Universal Time, counted from 1 January 4713 BC (Julian), 0:00: minute n is
// the Julian date n / 1440 - 0.5. Every event of the local-time operations below is its
// instant rounded to such a minute, and "at or after" compares these minutes. NaN and Julian
// dates beyond +-1e12 give INT64_MIN, which no local time accepts.
int64_t L_PRECISE_UtMinute(long double JulianDay);

// The local date and time of UT minute UtMinute in zone ZeitZone (standard time minus UTC,
// hours, any value), with the summer hour when the calendar's rule puts that instant into
// summer time; *UtcAbstandPtr (may be null) gets the hours by which that clock time is ahead of
// UTC (ZeitZone or ZeitZone + 1). The hour that October's clocks run twice is told apart: an
// instant in its first run is summer time, one in its second standard time. False, with the
// outputs unchanged, when the local date lies outside 01.01.0001 ... 31.12.65535 (or an output
// pointer other than UtcAbstandPtr is null).
bool L_PRECISE_LocalTime(int64_t UtMinute, int32_t ZeitZone, DateRec* DatePtr, TimeRec* TimePtr,
                         int64_t* UtcAbstandPtr);

// The first event of MoonPhaseType (1 ... 4) at or after the local moment ActualDatePtr/
// ActualTimePtr of zone ZeitZone, written as local date and time (Sec = 0) with the hours ahead
// of UTC as in L_PRECISE_LocalTime. The moment is summer time when L_CALEND_IsMEST says so (in
// October's twice-run hour: its first run). The given date and time are not changed; the same
// record may serve as input and output. False, with the outputs unchanged, for a MoonPhaseType
// outside 1 ... 4 and when the event's local date lies outside 01.01.0001 ... 31.12.65535.
// Each event falls on exactly one local day: asked from 0:00 of every day, a sheet finds it on
// that day only.
bool L_PRECISE_GetNextMoonPhase(const DateRec* ActualDatePtr, const TimeRec* ActualTimePtr,
                                DateRec* MoonPhaseDatePtr, TimeRec* MoonPhaseTimePtr, int32_t MoonPhaseType,
                                int32_t ZeitZone, int64_t* UtcAbstandPtr);

// The begin of Season (SPRING ... WINTER) in Year (1 ... 65535) as local date and time of
// ZeitZone (Sec = 0), with the hours ahead of UTC as in L_PRECISE_LocalTime. False, with the
// outputs unchanged, for a Season outside 0 ... 3, a Year outside 1 ... 65535, or a local date
// outside the calendar.
bool L_PRECISE_CalcSeasonBegin(int32_t Year, int32_t Season, int32_t ZeitZone, TimeRec* StartTimePtr,
                               DateRec* StartDatePtr, int64_t* UtcAbstandPtr);

// The season (SPRING ... WINTER) of the local moment StartDatePtr/StartTimePtr of zone ZeitZone
// (time first, as L_CALEND_GetSeason): the season whose begin came last, where the minute of a
// begin still belongs to the old season and seconds are ignored. -1 for a month outside 1 ... 12
// or a year outside 1 ... 65535.
int32_t L_PRECISE_GetSeason(const TimeRec* StartTimePtr, const DateRec* StartDatePtr, int32_t ZeitZone);

// One moon phase of a year.
struct PreciseMoonPhaseTyp {
  int32_t MoonPhaseType;  // 1 new moon ... 4 last quarter
  int64_t UtMinute;       // the instant, UT minute as above
  DateRec Date;           // local date and time (Sec = 0)
  TimeRec Time;
  int64_t UtcAbstand;     // hours that clock time is ahead of UTC
};

// Every moon phase whose local date lies in Year (1 ... 65535) in zone ZeitZone, in time order
// (48 to 51 of them, 47 in 1582, which lost ten days); empty for another Year.
std::vector<PreciseMoonPhaseTyp> L_PRECISE_MoonPhasesOfYear(int32_t Year, int32_t ZeitZone);

// The local-time operations keep the UT minutes of the events last computed (the moon phases by
// lunation, the season begins of the last year asked for); results never depend on it. This
// drops them (for tests and measurements).
void L_PRECISE_ResetCache();
