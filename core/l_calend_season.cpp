// Season begins by stepping a fixed year length from reference instants.
#include "core/l_calend_season.h"

DateRec L_CALEND_SeasonDate[4] = {};
TimeRec L_CALEND_SeasonTime[4] = {};
int32_t L_CALEND_SeasonYear[4] = {-1, -1, -1, -1};
int32_t L_CALEND_SeasonZone[4] = {};

namespace {

// The computation behind L_CALEND_CalcSeasonBegin when not the year steps; module state.
L_CALEND_SeasonBeginFuncType SeasonBeginFunc = nullptr;

// Observed begins in Universal Time, one per season.
struct BeginnReferenzTyp {
  DateRec Datum;
  TimeRec Zeit;
};
constexpr BeginnReferenzTyp BeginnReferenz[4] = {
    {{20, 3, 2019}, {0, 58, 21}},   // SPRING
    {{21, 6, 2010}, {0, 28, 11}},   // SUMMER
    {{23, 9, 2010}, {0, 9, 3}},     // AUTUMN
    {{21, 12, 2014}, {0, 3, 23}},   // WINTER
};

constexpr int64_t SiderischesJahrSekunden = 31556941;  // 365 d 5 h 49 min 1 s

constexpr int32_t MIN_JAHR = 0;
constexpr int32_t MAX_JAHR = 65535;  // the widest year a DateRec holds

// The instant Ref + k year steps in Universal Time, in closed form.
void BeginnNachSchritten(int32_t Season, int64_t k, DateRec* Datum, TimeRec* Zeit) {
  *Datum = BeginnReferenz[Season].Datum;
  *Zeit = BeginnReferenz[Season].Zeit;
  AddSecondsWithoutSummerTime(Datum, Zeit, k * SiderischesJahrSekunden);
}

int32_t JahrNachSchritten(int32_t Season, int64_t k) {
  DateRec Datum;
  TimeRec Zeit;
  BeginnNachSchritten(Season, k, &Datum, &Zeit);
  return Datum.Year;
}

// The begin of Season in Year in Universal Time, at the step count where a walk of one step
// at a time from the reference stops: forward it advances while the year is below Year, then
// goes back while it is above; backward it goes back while the year is above Year. That count
// is the year distance, give or take one where a begin near New Year puts two steps or none
// into one year (winter before the year 337, as the calendar drifts against the fixed step).
void BeginnInWeltzeit(int32_t Year, int32_t Season, DateRec* Datum, TimeRec* Zeit) {
  const int32_t RefJahr = BeginnReferenz[Season].Datum.Year;
  int64_t k = int64_t{Year} - RefJahr;
  constexpr int32_t MAX_KORREKTUR = 3;
  if (Year >= RefJahr) {
    // First step with a year at or above Year, then one back if that overshot.
    for (int32_t i = 0; i < MAX_KORREKTUR && k > 0 && JahrNachSchritten(Season, k - 1) >= Year; ++i) {
      --k;
    }
    for (int32_t i = 0; i < MAX_KORREKTUR && JahrNachSchritten(Season, k) < Year; ++i) {
      ++k;
    }
    if (JahrNachSchritten(Season, k) > Year) {
      --k;
    }
  } else {
    // Last step with a year at or below Year.
    for (int32_t i = 0; i < MAX_KORREKTUR && JahrNachSchritten(Season, k) > Year; ++i) {
      --k;
    }
    for (int32_t i = 0; i < MAX_KORREKTUR && k < 0 && JahrNachSchritten(Season, k + 1) <= Year; ++i) {
      ++k;
    }
  }
  BeginnNachSchritten(Season, k, Datum, Zeit);
}

}  // namespace

bool L_CALEND_CalcSeasonBegin(int32_t Year, int32_t Season, int32_t ZeitZone, TimeRec* StartTimePtr,
                              DateRec* StartDatePtr) {
  if (Season < SPRING || Season > WINTER || Year < MIN_JAHR || Year > MAX_JAHR) {
    return false;
  }
  if (L_CALEND_SeasonYear[Season] == Year && L_CALEND_SeasonZone[Season] == ZeitZone) {
    *StartDatePtr = L_CALEND_SeasonDate[Season];
    *StartTimePtr = L_CALEND_SeasonTime[Season];
    return true;
  }
  DateRec Datum;
  TimeRec Zeit;
  if (SeasonBeginFunc != nullptr) {
    if (!SeasonBeginFunc(Year, Season, ZeitZone, &Zeit, &Datum)) return false;
  } else {
    BeginnInWeltzeit(Year, Season, &Datum, &Zeit);
    L_CALEND_SeasonUtcToLocal(&Datum, &Zeit, ZeitZone);
  }
  *StartDatePtr = Datum;
  *StartTimePtr = Zeit;
  L_CALEND_SetSeasonCache(Season, Year, ZeitZone, &Datum, &Zeit);
  return true;
}

void L_CALEND_SetSeasonBeginFunc(L_CALEND_SeasonBeginFuncType Func) {
  if (Func == SeasonBeginFunc) return;
  SeasonBeginFunc = Func;
  L_CALEND_ResetSeasonCache();
}

L_CALEND_SeasonBeginFuncType L_CALEND_GetSeasonBeginFunc() { return SeasonBeginFunc; }

// The zone is applied with full carries so that an absurd zone still gives a valid record.
void L_CALEND_SeasonUtcToLocal(DateRec* Datum, TimeRec* Zeit, int32_t ZeitZone) {
  AddSecondsWithoutSummerTime(Datum, Zeit, int64_t{ZeitZone} * 3600);
  if (L_CALEND_IsMEST(Datum, Zeit)) {
    L_CALEND_HourOffset(Datum, Zeit, 1);
  }
}

void L_CALEND_SetSeasonCache(int32_t Season, int32_t Year, int32_t ZeitZone, const DateRec* Datum, const TimeRec* Zeit) {
  if (Season < SPRING || Season > WINTER) return;
  L_CALEND_SeasonDate[Season] = *Datum;
  L_CALEND_SeasonTime[Season] = *Zeit;
  L_CALEND_SeasonYear[Season] = Year;
  L_CALEND_SeasonZone[Season] = ZeitZone;
}

int32_t L_CALEND_GetSeason(const TimeRec* StartTimePtr, const DateRec* StartDatePtr, int32_t ZeitZone) {
  // Later than the minute in which Neue begins: Neue; up to that minute: the season before.
  auto NachBeginn = [&](int32_t Neue) -> int32_t {
    DateRec BeginnDatum;
    TimeRec BeginnZeit;
    if (!L_CALEND_CalcSeasonBegin(StartDatePtr->Year, Neue, ZeitZone, &BeginnZeit, &BeginnDatum)) {
      return -1;
    }
    if (L_CALEND_GetMinuteDifferenceLong(&BeginnDatum, StartDatePtr, &BeginnZeit, StartTimePtr) > 0) {
      return Neue;
    }
    return Neue == SPRING ? WINTER : Neue - 1;
  };

  switch (StartDatePtr->Month) {
    case JAN:
    case FEB:
      return WINTER;
    case MAR:
      return NachBeginn(SPRING);
    case APR:
    case MAI:
      return SPRING;
    case JUN:
      return NachBeginn(SUMMER);
    case JUL:
    case AUG:
      return SUMMER;
    case SEP:
      return NachBeginn(AUTUMN);
    case OKT:
    case NOV:
      return AUTUMN;
    case DEZ:
      return NachBeginn(WINTER);
    default:
      return -1;
  }
}

void L_CALEND_ResetSeasonCache() {
  for (int32_t Season = SPRING; Season <= WINTER; ++Season) {
    L_CALEND_SeasonDate[Season] = {};
    L_CALEND_SeasonTime[Season] = {};
    L_CALEND_SeasonYear[Season] = -1;
    L_CALEND_SeasonZone[Season] = 0;
  }
}
