#include "astro/sun.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "astro/sun_position.h"

namespace {

// Equation of time in hours (positive when the true sun culminates before 12:00 mean local
// time); passes back the sun's ecliptic longitude and declination, both in radians.
long double BerechneZeitgleichung(long double& WinkelSonneSeitFruehlingspunktRad,
                                  long double& Deklination, long double EphemeridenZeit) {
  const long double T = EphemeridenZeit;
  long double RektaszensionMittel =
      2400.0513369L * T + 18.71506921L + 2.5862e-5L * T * T - 1.72e-9L * T * T * T;  // hours
  const long double NeigungErdachse = Erdachse(T) * GRAD_ZU_RAD;
  const long double SinE = std::sin(NeigungErdachse);
  const long double CosE = std::cos(NeigungErdachse);
  const SonnenOrtTyp Sonne = SonnenOrt(T, SinE);
  const long double L = Sonne.Laenge;
  WinkelSonneSeitFruehlingspunktRad = L;
  Deklination = Sonne.Deklination;

  // The arctangent gives the right ascension only up to a half turn; L picks the half.
  long double Rektaszension = std::atan(Sonne.SinLaenge / Sonne.CosLaenge * CosE);
  if (Rektaszension < 0.0L) {
    Rektaszension = Rektaszension + PI_L;
  }
  if (L > PI_L) {
    Rektaszension = Rektaszension + PI_L;
  }
  Rektaszension = Rektaszension * 24.0L / ZWEI_PI;  // hours

  RektaszensionMittel = InPi(ZWEI_PI * RektaszensionMittel / 24.0L) * 24.0L / ZWEI_PI;
  long double RektaszensionDiff = RektaszensionMittel - Rektaszension;
  if (RektaszensionDiff < -12.0L) {
    RektaszensionDiff = RektaszensionDiff + 24.0L;
  }
  if (RektaszensionDiff > 12.0L) {
    RektaszensionDiff = RektaszensionDiff - 24.0L;
  }
  return RektaszensionDiff * 1.0027379L;  // sidereal to solar hours
}

// What a date contributes: the summer-time hour, the equation of time and the declination.
struct TageswerteTyp {
  DateRec Datum;
  bool Gueltig;
  bool Sommerzeit;
  long double Zeitgleichung;  // hours
  long double SinDeklination;
  long double CosDeklination;
};

// What a place contributes: latitude and altitude. Keyed by the bit patterns of the arguments.
struct OrtswerteTyp {
  uint64_t BreitenGradBits;
  uint64_t HorizontHoeheBits;
  bool Gueltig;
  long double SinBreite;
  long double CosBreite;
  long double SinHorizont;
};

// Callers ask for sunrise and sunset of the same date and place one after the other (the year
// sheet for every day line), and the sheet is drawn again for the same year at every zoom step.
// The values above depend on their key alone, so a date's values are kept in the slot of its day
// of the year and the last place's are kept; every result is the same as without them. In
// bench_sun (Release) a day's sunrise and sunset take about 1.5 us when the date's values are
// computed and 3.2 us without keeping them. (The library's long double sine and cosine are slow
// beyond pi/4; an own reduction to the first octant would save about 0.6 us per date, but would
// not give the library's bits.) Module state; SunResetCache empties them.
std::array<TageswerteTyp, 367> JahresTage{};  // by L_CALEND_GetDayOfYear 1-366; slot 0 for any other
OrtswerteTyp LetzterOrt{};

// Sunrise and sunset of one date and place share the hour angle; the last one is kept by the
// value it was taken of.
struct HalbbogenTyp {
  bool Gueltig;
  long double Differenz;
  long double Zeitdifferenz;  // hours
};
HalbbogenTyp LetzterHalbbogen{};

// Half the time the sun stays above the altitude, in hours, for a Differenz in (-1, 1).
long double Halbbogen(long double Differenz) {
  HalbbogenTyp& h = LetzterHalbbogen;
  if (!h.Gueltig || h.Differenz != Differenz) {
    h = {true, Differenz, std::acos(Differenz) * 12.0L / PI_L};
  }
  return h.Zeitdifferenz;
}

const TageswerteTyp& Tageswerte(const DateRec* DatumPtr) {
  const int32_t TagImJahr = L_CALEND_GetDayOfYear(DatumPtr);
  TageswerteTyp& w = JahresTage[TagImJahr >= 1 && TagImJahr <= 366 ? static_cast<size_t>(TagImJahr) : 0];
  if (w.Gueltig && w.Datum == *DatumPtr) {
    return w;
  }
  const TimeRec Mittag{0, 0, 12};
  w.Sommerzeit = L_CALEND_IsMEST(DatumPtr, &Mittag);

  const long double TageSeit2000 = L_CALEND_CnvDateToJulianDate(DatumPtr, &Mittag) - JD2000;
  const long double EphemeridenZeit = TageSeit2000 / 36525.0L;
  long double WinkelSonneSeitFruehlingspunktRad = 0.0L;
  long double DeklinationRad = 0.0L;
  w.Zeitgleichung =
      BerechneZeitgleichung(WinkelSonneSeitFruehlingspunktRad, DeklinationRad, EphemeridenZeit);
  w.SinDeklination = std::sin(DeklinationRad);
  w.CosDeklination = std::cos(DeklinationRad);
  w.Datum = *DatumPtr;
  w.Gueltig = true;
  return w;
}

const OrtswerteTyp& Ortswerte(double BreitenGrad, double HorizontHoehe) {
  OrtswerteTyp& w = LetzterOrt;
  const uint64_t BreiteBits = std::bit_cast<uint64_t>(BreitenGrad);
  const uint64_t HorizontBits = std::bit_cast<uint64_t>(HorizontHoehe);
  if (w.Gueltig && w.BreitenGradBits == BreiteBits && w.HorizontHoeheBits == HorizontBits) {
    return w;
  }
  const long double HorizontHoeheRad = HorizontHoehe * GRAD_ZU_RAD;
  const long double BreitenGradRad = BreitenGrad * GRAD_ZU_RAD;
  w.SinBreite = std::sin(BreitenGradRad);
  w.CosBreite = std::cos(BreitenGradRad);
  w.SinHorizont = std::sin(HorizontHoeheRad);
  w.BreitenGradBits = BreiteBits;
  w.HorizontHoeheBits = HorizontBits;
  w.Gueltig = true;
  return w;
}

}  // namespace

bool CalcSunRaiseSunSet(TimeRec* UhrzeitPtr, const DateRec* DatumPtr, double ZeitZone,
                        int32_t Richtung, double LaengenGrad, double BreitenGrad,
                        double HorizontHoehe) {
  // The date's values are those of 12:00 local time; the summer-time hour is added by rule
  // whatever the zone.
  const TageswerteTyp& Tag = Tageswerte(DatumPtr);
  long double Zone = ZeitZone;
  if (Tag.Sommerzeit) {
    Zone = Zone + SOMMERZEIT;
  }
  const long double Zeitgleichung = Tag.Zeitgleichung;
  const OrtswerteTyp& Ort = Ortswerte(BreitenGrad, HorizontHoehe);
  const long double GeographischeLaenge = LaengenGrad;

  // At a pole cos(phi) is (nearly) 0 and the quotient becomes huge, infinite or NaN; anything
  // outside the open interval (-1, 1), NaN included, means the altitude is not crossed.
  const long double Differenz =
      (Ort.SinHorizont - Ort.SinBreite * Tag.SinDeklination) / (Ort.CosBreite * Tag.CosDeklination);
  long double Zeitdifferenz = 0.0L;  // half the time above the altitude, hours
  bool KeinSonnaufSonnunter = true;
  if (Differenz > -1.0L && Differenz < 1.0L) {
    Zeitdifferenz = Halbbogen(Differenz);
    KeinSonnaufSonnunter = false;
  }

  const long double AufgangOrtszeit = 12.0L - Zeitdifferenz - Zeitgleichung;
  const long double UntergangOrtszeit = 12.0L + Zeitdifferenz - Zeitgleichung;
  const long double AufgangWeltzeit = AufgangOrtszeit - GeographischeLaenge / 15.0L;
  const long double UntergangWeltzeit = UntergangOrtszeit - GeographischeLaenge / 15.0L;
  long double v = (Richtung < 0) ? AufgangWeltzeit + Zone : UntergangWeltzeit + Zone;

  if (!std::isfinite(v)) {
    // No clock time can be derived from a non-finite zone or longitude.
    UhrzeitPtr->Hour = 0;
    UhrzeitPtr->Min = 0;
    UhrzeitPtr->Sec = 0;
    return false;
  }
  // Into the day's 0-24 h range. For real zones and longitudes one correction by 24 h would do;
  // reducing fully keeps any zone or longitude inside the clock's range. fmod is exact.
  v = std::fmod(v, 24.0L);
  if (v < 0.0L) {
    v = v + 24.0L;
  }
  if (!(v < 24.0L)) {  // a tiny negative remainder plus 24 rounds to 24
    v = 0.0L;
  }

  int32_t Stunden = static_cast<int32_t>(std::trunc(v));                                   // [0, 23]
  int32_t Minuten = static_cast<int32_t>(std::trunc((v - std::trunc(v)) * 60.0L + 0.5L));  // [0, 60]
  if (Minuten >= 60) {
    Minuten = Minuten - 60;
    Stunden = Stunden + 1;
  }
  if (Stunden >= 24) {
    Stunden = 0;
  }

  UhrzeitPtr->Hour = static_cast<uint8_t>(Stunden);
  UhrzeitPtr->Min = static_cast<uint8_t>(Minuten);
  UhrzeitPtr->Sec = 0;
  return !KeinSonnaufSonnunter;
}

bool SunRaise3(TimeRec* UhrzeitPtr, const DateRec* DatumPtr, double ZeitZone, double LaengenGrad,
               double BreitenGrad, double HorizontHoehe) {
  return CalcSunRaiseSunSet(UhrzeitPtr, DatumPtr, ZeitZone, -1, LaengenGrad, BreitenGrad,
                            HorizontHoehe);
}

bool SunSet3(TimeRec* UhrzeitPtr, const DateRec* DatumPtr, double ZeitZone, double LaengenGrad,
             double BreitenGrad, double HorizontHoehe) {
  return CalcSunRaiseSunSet(UhrzeitPtr, DatumPtr, ZeitZone, 1, LaengenGrad, BreitenGrad,
                            HorizontHoehe);
}

void SunResetCache() {
  JahresTage = {};
  LetzterOrt = OrtswerteTyp{};
  LetzterHalbbogen = HalbbogenTyp{};
}
