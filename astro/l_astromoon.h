// Moon phases: the next new moon, first quarter, full moon or last quarter at or after a local
// moment. No orbit model: the search walks from a reference event of each phase type in
// January/February 2010 through tabulated lunation lengths. From 2010 to February 2046 the events
// are those of the table (to the second, within 80 seconds of precise ephemeris times); before and
// after, averaged lengths take over and the events drift from the true phases, by hours within a
// few decades.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/l_calend.h"

// Lengths of one lunation of each phase type, in days. Row k belongs to the k-th event of each
// type counted from that type's reference event (k = 0).
struct LunationTableType {
  long double New;           // days from new moon k to new moon k + 1
  bool SolarEclipse;         // new moon k coincides with a solar eclipse
  long double FirstQuarter;  // days from first quarter k to first quarter k + 1
  long double Full;          // days from full moon k to full moon k + 1
  bool LunarEclipse;         // full moon k coincides with a lunar eclipse (penumbral included)
  long double LastQuarter;   // days from last quarter k to last quarter k + 1
};

constexpr int32_t LUNATION_COUNT = 223;       // lunations of one eclipse cycle (saros)
constexpr int32_t LUNATION_TABLE_SIZE = 500;  // rows of LunationTable
// The search uses rows 0 ... 445 only; rows 446 ... 499 are carried for the moon data tool.
constexpr int32_t LUNATION_SEARCH_ROWS = 2 * LUNATION_COUNT;

// Generated at build time from astro/data/lunation_table.csv; where its event times come from and
// how close they are to ephemeris times: astro/data/README.md.
extern const LunationTableType LunationTable[LUNATION_TABLE_SIZE];

// Phase types.
constexpr int32_t NEW_MOON = 1;
constexpr int32_t FIRST_QUARTER_MOON = 2;
constexpr int32_t FULL_MOON = 3;
constexpr int32_t LAST_QUARTER_MOON = 4;

// Length of a lunation for a phase type outside 1 ... 4 or a row outside the table, in days.
constexpr long double MEAN_LUNATION = 29.530589L;

// Reference events (event 0 of each type), Universal Time, indexed by phase type; row 0 stands
// for any other type, which walks from 01.01.2000 00:00 in steps of MEAN_LUNATION.
struct MoonReferenceEventType {
  DateRec Date;
  TimeRec Time;
};
inline constexpr MoonReferenceEventType MoonReferenceEvents[LAST_QUARTER_MOON + 1] = {
    //  Day Month Year     Sec Min Hour
    {{1, 1, 2000}, {0, 0, 0}},     // any other type
    {{15, 1, 2010}, {0, 11, 7}},   // NEW_MOON
    {{23, 1, 2010}, {0, 53, 10}},  // FIRST_QUARTER_MOON
    {{30, 1, 2010}, {0, 18, 6}},   // FULL_MOON
    {{5, 2, 2010}, {0, 49, 23}},   // LAST_QUARTER_MOON
};

// The same values by their names.
constexpr int32_t NEWMOON_REF_YEAR = MoonReferenceEvents[NEW_MOON].Date.Year;
constexpr int32_t NEWMOON_REF_MONTH = MoonReferenceEvents[NEW_MOON].Date.Month;
constexpr int32_t NEWMOON_REF_DAY = MoonReferenceEvents[NEW_MOON].Date.Day;
constexpr int32_t NEWMOON_REF_HOUR = MoonReferenceEvents[NEW_MOON].Time.Hour;
constexpr int32_t NEWMOON_REF_MIN = MoonReferenceEvents[NEW_MOON].Time.Min;
constexpr int32_t FIRSTQUARTERMOON_REF_YEAR = MoonReferenceEvents[FIRST_QUARTER_MOON].Date.Year;
constexpr int32_t FIRSTQUARTERMOON_REF_MONTH = MoonReferenceEvents[FIRST_QUARTER_MOON].Date.Month;
constexpr int32_t FIRSTQUARTERMOON_REF_DAY = MoonReferenceEvents[FIRST_QUARTER_MOON].Date.Day;
constexpr int32_t FIRSTQUARTERMOON_REF_HOUR = MoonReferenceEvents[FIRST_QUARTER_MOON].Time.Hour;
constexpr int32_t FIRSTQUARTERMOON_REF_MIN = MoonReferenceEvents[FIRST_QUARTER_MOON].Time.Min;
constexpr int32_t FULLMOON_REF_YEAR = MoonReferenceEvents[FULL_MOON].Date.Year;
constexpr int32_t FULLMOON_REF_MONTH = MoonReferenceEvents[FULL_MOON].Date.Month;
constexpr int32_t FULLMOON_REF_DAY = MoonReferenceEvents[FULL_MOON].Date.Day;
constexpr int32_t FULLMOON_REF_HOUR = MoonReferenceEvents[FULL_MOON].Time.Hour;
constexpr int32_t FULLMOON_REF_MIN = MoonReferenceEvents[FULL_MOON].Time.Min;
constexpr int32_t LASTQUARTERMOON_REF_YEAR = MoonReferenceEvents[LAST_QUARTER_MOON].Date.Year;
constexpr int32_t LASTQUARTERMOON_REF_MONTH = MoonReferenceEvents[LAST_QUARTER_MOON].Date.Month;
constexpr int32_t LASTQUARTERMOON_REF_DAY = MoonReferenceEvents[LAST_QUARTER_MOON].Date.Day;
constexpr int32_t LASTQUARTERMOON_REF_HOUR = MoonReferenceEvents[LAST_QUARTER_MOON].Time.Hour;
constexpr int32_t LASTQUARTERMOON_REF_MIN = MoonReferenceEvents[LAST_QUARTER_MOON].Time.Min;

// The names of the phase types as the pages print them ("Neumond", "zunehmender Mond",
// "Vollmond", "abnehmender Mond"); empty for any other number.
std::u16string_view MoonPhaseName(int32_t MoonPhaseType);

// Writes the local date and time (to the second) of the first event of MoonPhaseType at or after
// the local moment ActualDatePtr/ActualTimePtr. ZeitZone is local standard time minus UTC in whole
// hours; the moment is summer time when L_CALEND_IsMEST says so, and the result is made local as
// the season begins are: the zone, and one hour more when that standard time is summer time. So
// each event falls on one day, asked from 0:00 of every day. The given date and time are not changed. Moments before a
// type's reference event find the first event after the moment, found walking backwards; at the
// reference moment itself the reference event.
// Defined results for bad input:
// - ZeitZone is limited to -1000000 ... +1000000 hours;
// - a result after 31.12.65535 23:59:59 is written as 31.12.65535 23:59:59, a result before
//   01.01.0001 00:00:00 (searched from the year 0, which the calendar does not have) as
//   01.01.0001 00:00:00;
// - a phase type outside 1 ... 4 finds the events of the 01.01.2000 reference (see above).
void L_ASTROMOON_GetNextMoonPhase(const DateRec* ActualDatePtr, const TimeRec* ActualTimePtr,
                                  DateRec* MoonPhaseDatePtr, TimeRec* MoonPhaseTimePtr,
                                  int32_t MoonPhaseType, int32_t ZeitZone);

// The search in Universal Time: the Julian date of the first event of MoonPhaseType at or after
// ActualJulianDay (after it, for moments before the reference event). ActualJulianDay is limited
// to 60000 days around the calendar's dates, 01.01.0001 ... 31.12.65535 (JD_CALENDAR_FIRST ...
// JD_CALENDAR_END of core/day_number.h); NaN counts as the lower limit.
long double L_ASTROMOON_GetMoonPhaseJulianDay(long double ActualJulianDay, int32_t MoonPhaseType);

// Length in days of lunation LunationSubIndex (table row) of the given phase type. For
// LunationMainIndex > 0 (a later or earlier repetition of the 446-row cycle) the mean of the row
// and its partner one eclipse cycle away. MEAN_LUNATION for a type outside 1 ... 4 or a row
// outside 0 ... 499.
long double L_ASTROMOON_GetLunation(int32_t LunationSubIndex, int32_t LunationMainIndex, int32_t MoonPhaseType);

// The New field of row Index; MEAN_LUNATION for a row outside 0 ... 499.
long double GetLunationNewMoon(int32_t Index);

// The search keeps checkpoints of its running sums (module state) so that far years cost no more
// than near ones; they never change a result. This drops them (for tests and measurements).
void L_ASTROMOON_ResetCache();
