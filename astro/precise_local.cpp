// The precise events in local time: whole minutes of UT, the zone and the summer-time rule of
// the calendar, and the searches that the year sheet, the diary and the export ask for.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "astro/delta_t.h"
#include "astro/precise.h"

namespace {

constexpr int64_t MINUTEN_JE_TAG = 1440;
constexpr int64_t SEKUNDEN_JE_TAG = 86400;
// Day numbers (the Julian date of a day's 0:00 plus 0.5) of 01.01.0001 and 31.12.65535.
constexpr int64_t ERSTER_TAG = 1721424;
constexpr int64_t LETZTER_TAG = 25657591;

// Julian dates and minutes beyond these are no instants of any calendar date (and keep the sums
// below far from overflowing).
constexpr long double JD_GRENZE = 1e12L;
constexpr int64_t MINUTEN_GRENZE = int64_t{1} << 50;

constexpr long double MITTLERE_LUNATION = 29.530588861L;   // days
constexpr long double LUNATION_NULL = 2451550.09766L;      // JDE of the mean new moon of lunation 0

int64_t AbgerundetGeteilt(int64_t a, int64_t b) { return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0); }

// Local date and time of minute Minute (counted like the UT minutes, in local time); false
// outside the calendar.
bool DatumZeit(int64_t Minute, DateRec* DatePtr, TimeRec* TimePtr) {
  const int64_t Tag = AbgerundetGeteilt(Minute, MINUTEN_JE_TAG);
  if (Tag < ERSTER_TAG || Tag > LETZTER_TAG) return false;
  const int64_t MinuteDesTages = Minute - Tag * MINUTEN_JE_TAG;  // [0, 1439]
  TimeRec Mitternacht{};
  // Whole days are exact: x.5 is a binary fraction, and the conversion is exact for every day.
  L_CALEND_CnvJulianDateToDate(static_cast<long double>(Tag) - 0.5L, DatePtr, &Mitternacht);
  *TimePtr = TimeRec{0, static_cast<uint8_t>(MinuteDesTages % 60), static_cast<uint8_t>(MinuteDesTages / 60)};
  return true;
}

// UT second (counted from the same origin as the minutes) of a local moment; the summer hour
// as L_CALEND_IsMEST decides it for that clock time.
int64_t UtSekunde(const DateRec* DatePtr, const TimeRec* TimePtr, int32_t ZeitZone) {
  const TimeRec Mitternacht{0, 0, 0};
  const auto Tag = static_cast<int64_t>(std::llround(L_CALEND_CnvDateToJulianDate(DatePtr, &Mitternacht) + 0.5L));
  const int64_t Sommer = L_CALEND_IsMEST(DatePtr, TimePtr) ? 1 : 0;
  return Tag * SEKUNDEN_JE_TAG + int64_t{TimePtr->Hour} * 3600 + int64_t{TimePtr->Min} * 60 + TimePtr->Sec -
         (int64_t{ZeitZone} + Sommer) * 3600;
}

// Per phase type, the UT minutes of the lunations last computed, by lunation number: a sheet
// asks for the same few events day after day.
struct PhasenEintragTyp {
  bool Gueltig = false;
  int64_t Lunation = 0;
  int64_t Minute = 0;
};
constexpr size_t PHASEN_PLAETZE = 64;

struct JahreszeitenEintragTyp {
  bool Gueltig = false;
  int32_t Year = 0;
  std::array<int64_t, 4> Minute{};
};

struct PreciseCacheTyp {
  std::array<std::array<PhasenEintragTyp, PHASEN_PLAETZE>, 4> Phasen;
  JahreszeitenEintragTyp Jahreszeiten;
};

// Module state; L_PRECISE_ResetCache empties it.
PreciseCacheTyp Cache;

int64_t PhasenMinute(int64_t Lunation, int32_t MoonPhaseType) {
  PhasenEintragTyp& e =
      Cache.Phasen[static_cast<size_t>(MoonPhaseType - NEW_MOON)][static_cast<uint64_t>(Lunation) % PHASEN_PLAETZE];
  if (!e.Gueltig || e.Lunation != Lunation) {
    e = PhasenEintragTyp{true, Lunation, L_PRECISE_UtMinute(L_PRECISE_MoonPhaseJulianDay(Lunation, MoonPhaseType))};
  }
  return e.Minute;
}

// The lunation of the first event of MoonPhaseType at or after UT second Sekunde. The events of
// one type follow each other by 29.3 to 29.9 days, so the estimate from the mean lunation is at
// most one or two off.
int64_t ErsteLunationAb(int64_t Sekunde, int32_t MoonPhaseType) {
  const long double JD = static_cast<long double>(Sekunde) / SEKUNDEN_JE_TAG - 0.5L;
  const long double JDE = JD + DeltaT(DeltaTYear(JD)) / 86400.0L;
  auto Lunation = static_cast<int64_t>(
      std::floor((JDE - LUNATION_NULL) / MITTLERE_LUNATION - (MoonPhaseType - NEW_MOON) / 4.0L));
  while (PhasenMinute(Lunation, MoonPhaseType) * 60 >= Sekunde) --Lunation;
  while (PhasenMinute(Lunation, MoonPhaseType) * 60 < Sekunde) ++Lunation;
  return Lunation;
}

const JahreszeitenEintragTyp& Jahreszeiten(int32_t Year) {
  JahreszeitenEintragTyp& e = Cache.Jahreszeiten;
  if (!e.Gueltig || e.Year != Year) {
    e.Gueltig = true;
    e.Year = Year;
    for (int32_t Season = SPRING; Season <= WINTER; ++Season) {
      e.Minute[static_cast<size_t>(Season)] = L_PRECISE_UtMinute(L_PRECISE_SeasonJulianDay(Year, Season));
    }
  }
  return e;
}

}  // namespace

int64_t L_PRECISE_UtMinute(long double JulianDay) {
  if (!(std::fabs(JulianDay) <= JD_GRENZE)) return INT64_MIN;  // NaN too
  return static_cast<int64_t>(std::llround((JulianDay + 0.5L) * MINUTEN_JE_TAG));
}

bool L_PRECISE_LocalTime(int64_t UtMinute, int32_t ZeitZone, DateRec* DatePtr, TimeRec* TimePtr,
                         int64_t* UtcAbstandPtr) {
  if (DatePtr == nullptr || TimePtr == nullptr || UtMinute < -MINUTEN_GRENZE || UtMinute > MINUTEN_GRENZE) {
    return false;
  }
  const int64_t Standard = UtMinute + int64_t{ZeitZone} * 60;
  DateRec Datum{};
  TimeRec Zeit{};
  if (!DatumZeit(Standard, &Datum, &Zeit)) return false;
  // The rule reads clock times. It is summer time when the standard time lies in the rule's span
  // and so does the hour after it: at the end of October 2:xx standard time is 3:xx summer
  // time, which the rule no longer counts, so the standard 2:xx is already winter time. (Only
  // there can the two differ.)
  bool Sommer = L_CALEND_IsMEST(&Datum, &Zeit);
  if (Sommer && Datum.Month == OKT && Zeit.Hour == 2) {
    DateRec DatumDanach{};
    TimeRec ZeitDanach{};
    Sommer = DatumZeit(Standard + 60, &DatumDanach, &ZeitDanach) && L_CALEND_IsMEST(&DatumDanach, &ZeitDanach);
  }
  if (Sommer && !DatumZeit(Standard + 60, &Datum, &Zeit)) return false;
  *DatePtr = Datum;
  *TimePtr = Zeit;
  if (UtcAbstandPtr != nullptr) *UtcAbstandPtr = int64_t{ZeitZone} + (Sommer ? 1 : 0);
  return true;
}

bool L_PRECISE_GetNextMoonPhase(const DateRec* ActualDatePtr, const TimeRec* ActualTimePtr,
                                DateRec* MoonPhaseDatePtr, TimeRec* MoonPhaseTimePtr, int32_t MoonPhaseType,
                                int32_t ZeitZone, int64_t* UtcAbstandPtr) {
  if (ActualDatePtr == nullptr || ActualTimePtr == nullptr || MoonPhaseDatePtr == nullptr ||
      MoonPhaseTimePtr == nullptr || MoonPhaseType < NEW_MOON || MoonPhaseType > LAST_QUARTER_MOON) {
    return false;
  }
  const int64_t Lunation = ErsteLunationAb(UtSekunde(ActualDatePtr, ActualTimePtr, ZeitZone), MoonPhaseType);
  return L_PRECISE_LocalTime(PhasenMinute(Lunation, MoonPhaseType), ZeitZone, MoonPhaseDatePtr, MoonPhaseTimePtr,
                             UtcAbstandPtr);
}

bool L_PRECISE_CalcSeasonBegin(int32_t Year, int32_t Season, int32_t ZeitZone, TimeRec* StartTimePtr,
                               DateRec* StartDatePtr, int64_t* UtcAbstandPtr) {
  if (StartTimePtr == nullptr || StartDatePtr == nullptr || Season < SPRING || Season > WINTER || Year < 1 ||
      Year > 65535) {
    return false;
  }
  return L_PRECISE_LocalTime(Jahreszeiten(Year).Minute[static_cast<size_t>(Season)], ZeitZone, StartDatePtr,
                             StartTimePtr, UtcAbstandPtr);
}

int32_t L_PRECISE_GetSeason(const TimeRec* StartTimePtr, const DateRec* StartDatePtr, int32_t ZeitZone) {
  if (StartTimePtr == nullptr || StartDatePtr == nullptr || StartDatePtr->Month < 1 || StartDatePtr->Month > 12 ||
      StartDatePtr->Year < 1) {
    return -1;
  }
  const TimeRec OhneSekunden{0, StartTimePtr->Min, StartTimePtr->Hour};
  const int64_t Minute = AbgerundetGeteilt(UtSekunde(StartDatePtr, &OhneSekunden, ZeitZone), 60);
  // The begins of the year in which the moment lies in UT; before its spring it is still winter.
  DateRec UtDatum{};
  TimeRec UtZeit{};
  const int32_t Jahr = DatumZeit(Minute, &UtDatum, &UtZeit) ? UtDatum.Year : StartDatePtr->Year;
  const JahreszeitenEintragTyp& Begins = Jahreszeiten(Jahr);
  int32_t Season = WINTER;
  for (int32_t s = SPRING; s <= WINTER; ++s) {
    if (Minute > Begins.Minute[static_cast<size_t>(s)]) Season = s;
  }
  return Season;
}

std::vector<PreciseMoonPhaseTyp> L_PRECISE_MoonPhasesOfYear(int32_t Year, int32_t ZeitZone) {
  std::vector<PreciseMoonPhaseTyp> Phasen;
  if (Year < 1 || Year > 65535) return Phasen;
  const DateRec Neujahr{1, 1, static_cast<uint16_t>(Year)};
  const TimeRec Mitternacht{0, 0, 0};
  const int64_t Anfang = UtSekunde(&Neujahr, &Mitternacht, ZeitZone);
  for (int32_t Typ = NEW_MOON; Typ <= LAST_QUARTER_MOON; ++Typ) {
    for (int64_t Lunation = ErsteLunationAb(Anfang, Typ);; ++Lunation) {
      PreciseMoonPhaseTyp p{Typ, PhasenMinute(Lunation, Typ), {}, {}, 0};
      if (!L_PRECISE_LocalTime(p.UtMinute, ZeitZone, &p.Date, &p.Time, &p.UtcAbstand) || p.Date.Year != Year) {
        break;
      }
      Phasen.push_back(p);
    }
  }
  std::sort(Phasen.begin(), Phasen.end(),
            [](const PreciseMoonPhaseTyp& a, const PreciseMoonPhaseTyp& b) { return a.UtMinute < b.UtMinute; });
  return Phasen;
}

void L_PRECISE_ResetCache() { Cache = PreciseCacheTyp{}; }
