// Season begins by stepping a fixed year length from reference instants, or for the March
// equinox by a numerical search on a low-precision solar position.
#include "core/l_calend_season.h"

#include <cmath>

DateRec L_CALEND_SeasonDate[4] = {};
TimeRec L_CALEND_SeasonTime[4] = {};
int32_t L_CALEND_SeasonYear[4] = {-1, -1, -1, -1};
int32_t L_CALEND_SeasonZone[4] = {};

namespace {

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

// Universal Time to local clock time of the zone, then summer time by rule. The zone is
// applied with full carries so that an absurd zone still gives a valid record.
void InOrtszeit(DateRec* Datum, TimeRec* Zeit, int32_t ZeitZone) {
  AddSecondsWithoutSummerTime(Datum, Zeit, int64_t{ZeitZone} * 3600);
  if (L_CALEND_IsMEST(Datum, Zeit)) {
    L_CALEND_HourOffset(Datum, Zeit, 1);
  }
}

void Merken(int32_t Season, int32_t Year, int32_t ZeitZone, const DateRec* Datum, const TimeRec* Zeit) {
  L_CALEND_SeasonDate[Season] = *Datum;
  L_CALEND_SeasonTime[Season] = *Zeit;
  L_CALEND_SeasonYear[Season] = Year;
  L_CALEND_SeasonZone[Season] = ZeitZone;
}

// --- numerical March equinox ---

constexpr long double ZweiPiKonstante = 6.283185307179586477L;
constexpr long double VollPi = 3.14159265358979323846264338327950288L;
constexpr long double GradZuRad = 0.017453292519943295769L;
constexpr long double StartSchritt = 1e-5L;                   // century, about 8.8 hours
constexpr long double EndSchritt = 3.1688087814028952e-10L;   // century, one second
constexpr int32_t MAX_SUCHSCHRITTE = 100000;                  // the search needs about 30-1000
constexpr int32_t MAX_VORSCHRITTE = 1000;                     // back from 18 March: under a year

// Angle reduced to [0, 2 pi).
long double InPi(long double x) {
  const long double ZweiPi = VollPi * 2;
  const long double n = std::trunc(x / ZweiPi);
  x = x - n * ZweiPi;
  if (x < 0) {
    x = x + ZweiPi;
  }
  return x;
}

// Obliquity of the ecliptic in degrees, held fixed.
long double Erdachse(long double /*EphemeridenZeit*/) { return 23.43929111L; }

// Declination of the sun in radians at EphemeridenZeit (Julian centuries since J2000).
long double SonnenDeklination(long double EphemeridenZeit) {
  const long double WanderungFruehlingspunktRad = InPi(ZweiPiKonstante * (0.993133L + 99.997361L * EphemeridenZeit));
  const long double WinkelSonneSeitFruehlingspunktRad =
      InPi(ZweiPiKonstante *
           (0.7859453L + WanderungFruehlingspunktRad / ZweiPiKonstante +
            (6893 * std::sin(WanderungFruehlingspunktRad) + 72 * std::sin(2 * WanderungFruehlingspunktRad) +
             6191.2L * EphemeridenZeit) /
                1296000));
  const long double NeigungErdachse = Erdachse(EphemeridenZeit) * GradZuRad;
  return std::asin(std::sin(NeigungErdachse) * std::sin(WinkelSonneSeitFruehlingspunktRad));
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
  BeginnInWeltzeit(Year, Season, &Datum, &Zeit);
  InOrtszeit(&Datum, &Zeit, ZeitZone);
  *StartDatePtr = Datum;
  *StartTimePtr = Zeit;
  Merken(Season, Year, ZeitZone, &Datum, &Zeit);
  return true;
}

bool L_CALEND_CalcSeasonBegin2(int32_t Year, int32_t Season, int32_t ZeitZone, TimeRec* StartTimePtr,
                               DateRec* StartDatePtr) {
  if (Year < MIN_JAHR || Year > MAX_JAHR) {
    return false;
  }
  DateRec Datum{18, MAR, static_cast<uint16_t>(Year)};
  TimeRec Zeit{0, 0, 0};
  long double EphemeridenZeit = (L_CALEND_CnvDateToJulianDate(&Datum, &Zeit) - JD2000) / 36525;
  long double EphemeridenZeitDelta = StartSchritt;

  // Where the calendar has drifted so far that the equinox comes before 18 March (Julian years
  // from about 630 to 1582, Gregorian years from about 15700), first step back until the sun
  // stands south of the equator; the search below would otherwise end next to its start, on no
  // crossing.
  for (int32_t i = 0; i < MAX_VORSCHRITTE && !(SonnenDeklination(EphemeridenZeit) <= 0); ++i) {
    EphemeridenZeit = EphemeridenZeit - EphemeridenZeitDelta;
  }

  // Walk forward until the sun stands north of the equator, then halve the step after every
  // overshoot; the search ends on the crossing from below.
  int32_t Schritte = 0;
  do {
    const long double Deklination = SonnenDeklination(EphemeridenZeit);
    if (Deklination > 0 || std::isnan(Deklination)) {
      EphemeridenZeit = EphemeridenZeit - EphemeridenZeitDelta;
      EphemeridenZeitDelta = EphemeridenZeitDelta / 2;
    } else {
      EphemeridenZeit = EphemeridenZeit + EphemeridenZeitDelta;
    }
  } while (EphemeridenZeitDelta > EndSchritt && ++Schritte < MAX_SUCHSCHRITTE);

  // The Julian-date conversion begins with the year 1; in the leap year 0, once February is
  // past, a date lies exactly 365 days before the same date of the year 1.
  const long double JahrNullVersatz = Year == 0 ? 365 : 0;
  L_CALEND_CnvJulianDateToDate(EphemeridenZeit * 36525 + JD2000 + JahrNullVersatz, &Datum, &Zeit);
  if (Year == 0) {
    Datum.Year = 0;
  }
  InOrtszeit(&Datum, &Zeit, ZeitZone);
  *StartDatePtr = Datum;
  *StartTimePtr = Zeit;
  if (Season == SPRING) {
    Merken(SPRING, Year, ZeitZone, &Datum, &Zeit);
  }
  return true;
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
