// The sun's apparent longitude and the instants of the equinoxes and solstices in Terrestrial
// Time. The earth's heliocentric longitude and distance come from VSOP87 (P. Bretagnon and
// G. Francou, 1988) in the abridged form of J. Meeus, Astronomical Algorithms, 2nd ed. (1998),
// appendix III (version D: ecliptic and equinox of the date); Meeus gives its error as about 1"
// in the sun's longitude. Nutation: the largest terms of the IAU 1980 series (Meeus, chapter 22),
// within 0.05" of the whole series. Aberration: -20.4898" / R.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "astro/delta_t.h"
#include "astro/precise.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double GRAD = PI / 180.0;
constexpr double BOGENSEKUNDE = 1.0 / 3600.0;  // degrees

// One term A cos(B + C tau) of a VSOP87 series: A in 1e-8 radians (or 1e-8 au), B in radians,
// C in radians per Julian millennium.
struct VsopTermTyp {
  double A, B, C;
};

// Meeus, appendix III, Earth: L0 ... L5 (heliocentric longitude).
const VsopTermTyp L0[] = {
    {175347046, 0, 0},
    {3341656, 4.6692568, 6283.0758500},
    {34894, 4.62610, 12566.15170},
    {3497, 2.7441, 5753.3849},
    {3418, 2.8289, 3.5231},
    {3136, 3.6277, 77713.7715},
    {2676, 4.4181, 7860.4194},
    {2343, 6.1352, 3930.2097},
    {1324, 0.7425, 11506.7698},
    {1273, 2.0371, 529.6910},
    {1199, 1.1096, 1577.3435},
    {990, 5.233, 5884.927},
    {902, 2.045, 26.298},
    {857, 3.508, 398.149},
    {780, 1.179, 5223.694},
    {753, 2.533, 5507.553},
    {505, 4.583, 18849.228},
    {492, 4.205, 775.523},
    {357, 2.920, 0.067},
    {317, 5.849, 11790.629},
    {284, 1.899, 796.298},
    {271, 0.315, 10977.079},
    {243, 0.345, 5486.778},
    {206, 4.806, 2544.314},
    {205, 1.869, 5573.143},
    {202, 2.458, 6069.777},
    {156, 0.833, 213.299},
    {132, 3.411, 2942.463},
    {126, 1.083, 20.775},
    {115, 0.645, 0.980},
    {103, 0.636, 4694.003},
    {102, 0.976, 15720.839},
    {102, 4.267, 7.114},
    {99, 6.21, 2146.17},
    {98, 0.68, 155.42},
    {86, 5.98, 161000.69},
    {85, 1.30, 6275.96},
    {85, 3.67, 71430.70},
    {80, 1.81, 17260.15},
    {79, 3.04, 12036.46},
    {75, 1.76, 5088.63},
    {74, 3.50, 3154.69},
    {74, 4.68, 801.82},
    {70, 0.83, 9437.76},
    {62, 3.98, 8827.39},
    {61, 1.82, 7084.90},
    {57, 2.78, 6286.60},
    {56, 4.39, 14143.50},
    {56, 3.47, 6279.55},
    {52, 0.19, 12139.55},
    {52, 1.33, 1748.02},
    {51, 0.28, 5856.48},
    {49, 0.49, 1194.45},
    {41, 5.37, 8429.24},
    {41, 2.40, 19651.05},
    {39, 6.17, 10447.39},
    {37, 6.04, 10213.29},
    {37, 2.57, 1059.38},
    {36, 1.71, 2352.87},
    {36, 1.78, 6812.77},
    {33, 0.59, 17789.85},
    {30, 0.44, 83996.85},
    {30, 2.74, 1349.87},
    {25, 3.16, 4690.48},
};

// L1 without its first term 628331966747 tau (the mean motion, added on its own).
const VsopTermTyp L1[] = {
    {206059, 2.678235, 6283.075850},
    {4303, 2.6351, 12566.1517},
    {425, 1.590, 3.523},
    {119, 5.796, 26.298},
    {109, 2.966, 1577.344},
    {93, 2.59, 18849.23},
    {72, 1.14, 529.69},
    {68, 1.87, 398.15},
    {67, 4.41, 5507.55},
    {59, 2.89, 5223.69},
    {56, 2.17, 155.42},
    {45, 0.40, 796.30},
    {36, 0.47, 775.52},
    {29, 2.65, 7.11},
    {21, 5.34, 0.98},
    {19, 1.85, 5486.78},
    {19, 4.97, 213.30},
    {17, 2.99, 6275.96},
    {16, 0.03, 2544.31},
    {16, 1.43, 2146.17},
    {15, 1.21, 10977.08},
    {12, 2.83, 1748.02},
    {12, 3.26, 5088.63},
    {12, 5.27, 1194.45},
    {12, 2.08, 4694.00},
    {11, 0.77, 553.57},
    {10, 1.30, 6286.60},
    {10, 4.24, 1349.87},
    {9, 2.70, 242.73},
    {9, 5.64, 951.72},
    {8, 5.30, 2352.87},
    {6, 2.65, 9437.76},
    {6, 4.67, 4690.48},
};
constexpr double L1_MITTLERE_BEWEGUNG = 628331966747.0;

const VsopTermTyp L2[] = {
    {52919, 0, 0},
    {8720, 1.0721, 6283.0758},
    {309, 0.867, 12566.152},
    {27, 0.05, 3.52},
    {16, 5.19, 26.30},
    {16, 3.68, 155.42},
    {10, 0.76, 18849.23},
    {9, 2.06, 77713.77},
    {7, 0.83, 775.52},
    {5, 4.66, 1577.34},
    {4, 1.03, 7.11},
    {4, 3.44, 5573.14},
    {3, 5.14, 796.30},
    {3, 6.05, 5507.55},
    {3, 1.19, 242.73},
    {3, 6.12, 529.69},
    {3, 0.31, 398.15},
    {3, 2.28, 553.57},
    {2, 4.38, 5223.69},
    {2, 3.75, 0.98},
};

const VsopTermTyp L3[] = {
    {289, 5.844, 6283.076},
    {35, 0, 0},
    {17, 5.49, 12566.15},
    {3, 5.20, 155.42},
    {1, 4.72, 3.52},
    {1, 5.30, 18849.23},
    {1, 5.97, 242.73},
};

const VsopTermTyp L4[] = {
    {114, 3.142, 0},
    {8, 4.13, 6283.08},
    {1, 3.84, 12566.15},
};

const VsopTermTyp L5[] = {
    {1, 3.14, 0},
};

// Radius vector R0 ... R2 (au); only the aberration uses it, and 1e-6 au there is 0.00002".
const VsopTermTyp R0[] = {
    {100013989, 0, 0},
    {1670700, 3.0984635, 6283.0758500},
    {13956, 3.05525, 12566.15170},
    {3084, 5.1985, 77713.7715},
    {1628, 1.1739, 5753.3849},
    {1576, 2.8469, 7860.4194},
    {925, 5.453, 11506.770},
    {542, 4.564, 3930.210},
    {472, 3.661, 5884.927},
    {346, 0.964, 5507.553},
    {329, 5.900, 5223.694},
    {307, 0.299, 5573.143},
    {243, 4.273, 11790.629},
    {212, 5.847, 1577.344},
    {186, 5.022, 10977.079},
    {175, 3.012, 18849.228},
    {110, 5.055, 5486.778},
};

const VsopTermTyp R1[] = {
    {103019, 1.107490, 6283.075850},
    {1721, 1.0644, 12566.1517},
    {702, 3.142, 0},
};

const VsopTermTyp R2[] = {
    {4359, 5.7846, 6283.0758},
    {124, 5.579, 12566.152},
};

template <size_t N>
double Reihe(const VsopTermTyp (&Terme)[N], double tau) {
  double Summe = 0.0;
  for (const VsopTermTyp& t : Terme) {
    Summe += t.A * std::cos(t.B + t.C * tau);
  }
  return Summe;
}

// The periodic parts of VSOP87 and the polynomial factors tau^n are fitted to some 4000 years
// around 2000; beyond 3 millennia from it (the years -1000 and 5000) the factors tau^n are held
// at their value there. The mean motion keeps the true tau, so the far years keep the tropical
// year of the year 5000.
constexpr double TAU_GRENZE = 3.0;

// One term of the nutation in longitude (IAU 1980, Meeus table 22.A): multiples of D, M, M', F
// and Omega, and the coefficient S0 + S1 T in 0.0001".
struct NutationTermTyp {
  int8_t D, M, Ms, F, Omega;
  double S0, S1;
};
const NutationTermTyp NUTATION[] = {
    {0, 0, 0, 0, 1, -171996, -174.2},
    {-2, 0, 0, 2, 2, -13187, -1.6},
    {0, 0, 0, 2, 2, -2274, -0.2},
    {0, 0, 0, 0, 2, 2062, 0.2},
    {0, 1, 0, 0, 0, 1426, -3.4},
    {0, 0, 1, 0, 0, 712, 0.1},
    {-2, 1, 0, 2, 2, -517, 1.2},
    {0, 0, 0, 2, 1, -386, -0.4},
    {0, 0, 1, 2, 2, -301, 0},
    {-2, -1, 0, 2, 2, 217, -0.5},
    {-2, 0, 1, 0, 0, -158, 0},
    {-2, 0, 0, 2, 1, 129, 0.1},
    {0, 0, -1, 2, 2, 123, 0},
    {2, 0, 0, 0, 0, 63, 0},
    {0, 0, 1, 0, 1, 63, 0.1},
    {2, 0, -1, 2, 2, -59, 0},
    {0, 0, -1, 0, 1, -58, -0.1},
    {0, 0, 1, 2, 1, -51, 0},
};

// Nutation in longitude in degrees, T in Julian centuries from J2000 (TT).
double NutationInLaenge(double T, double Tc) {
  const double T2 = Tc * Tc, T3 = T2 * Tc;
  // Fundamental arguments (Meeus, chapter 22), degrees: the moon's mean elongation from the sun,
  // the sun's and the moon's mean anomaly, the moon's argument of latitude, and the longitude of
  // the ascending node of its orbit.
  const double D = std::fmod(297.85036 + 445267.111480 * T - 0.0019142 * T2 + T3 / 189474.0, 360.0) * GRAD;
  const double M = std::fmod(357.52772 + 35999.050340 * T - 0.0001603 * T2 - T3 / 300000.0, 360.0) * GRAD;
  const double Ms = std::fmod(134.96298 + 477198.867398 * T + 0.0086972 * T2 + T3 / 56250.0, 360.0) * GRAD;
  const double F = std::fmod(93.27191 + 483202.017538 * T - 0.0036825 * T2 + T3 / 327270.0, 360.0) * GRAD;
  const double Omega = std::fmod(125.04452 - 1934.136261 * T + 0.0020708 * T2 + T3 / 450000.0, 360.0) * GRAD;
  double Summe = 0.0;
  for (const NutationTermTyp& n : NUTATION) {
    Summe += (n.S0 + n.S1 * Tc) * std::sin(n.D * D + n.M * M + n.Ms * Ms + n.F * F + n.Omega * Omega);
  }
  return Summe * 0.0001 * BOGENSEKUNDE;
}

// Apparent longitude in degrees, not reduced; and, for the search, its rate in degrees a day.
double ScheinbareLaenge(long double JulianEphemerisDay) {
  const double Tage = static_cast<double>(JulianEphemerisDay - 2451545.0L);
  const double tau = Tage / 365250.0;  // Julian millennia
  const double tc = std::clamp(tau, -TAU_GRENZE, TAU_GRENZE);
  const double tc2 = tc * tc, tc3 = tc2 * tc, tc4 = tc3 * tc, tc5 = tc4 * tc;
  // The mean motion alone carries tau itself: 6283.3 radians a millennium, reduced in turns.
  const double Umlaeufe = L1_MITTLERE_BEWEGUNG * 1e-8 * tau / (2.0 * PI);
  const double Bewegung = (Umlaeufe - std::floor(Umlaeufe)) * 2.0 * PI;
  const double L = Bewegung + (Reihe(L0, tau) + Reihe(L1, tau) * tc + Reihe(L2, tau) * tc2 + Reihe(L3, tau) * tc3 +
                               Reihe(L4, tau) * tc4 + Reihe(L5, tau) * tc5) *
                                  1e-8;
  const double R = (Reihe(R0, tau) + Reihe(R1, tau) * tc + Reihe(R2, tau) * tc2) * 1e-8;

  const double T = tau * 10.0, Tc = tc * 10.0;
  // Geocentric: half a turn on; then from VSOP87's dynamical frame to FK5 (-0.09033"), the
  // nutation, and the aberration.
  return L / GRAD + 180.0 - 0.09033 * BOGENSEKUNDE + NutationInLaenge(T, Tc) - 20.4898 * BOGENSEKUNDE / R;
}

// Rate of the sun's longitude in degrees a day, from the equation of the centre: enough to make
// the Newton steps of the search converge by a factor of a thousand each.
double Geschwindigkeit(long double JulianEphemerisDay) {
  const double T = static_cast<double>(JulianEphemerisDay - 2451545.0L) / 36525.0;
  const double M = std::fmod(357.52911 + 35999.05029 * T, 360.0) * GRAD;
  return 0.98564736 + 0.03293 * std::cos(M) + 0.00034 * std::cos(2.0 * M);
}

// Mean instants of the four begins in 2000 (JDE) and the mean tropical year, as the search's
// first guess; Meeus, chapter 27, the constant and linear terms of table 27.B.
constexpr long double BEGINN_2000[4] = {2451623.80984L, 2451716.56767L, 2451810.21715L, 2451900.05952L};
constexpr long double TROPISCHES_JAHR = 365.2422L;

}  // namespace

long double L_PRECISE_SunApparentLongitude(long double JulianEphemerisDay) {
  if (!std::isfinite(JulianEphemerisDay)) return NAN;
  double Laenge = std::fmod(ScheinbareLaenge(JulianEphemerisDay), 360.0);
  if (Laenge < 0.0) Laenge += 360.0;
  return Laenge;
}

long double L_PRECISE_SeasonJulianEphemerisDay(int32_t Year, int32_t Season) {
  if (Season < SPRING || Season > WINTER) return NAN;
  long double JDE = BEGINN_2000[Season] + TROPISCHES_JAHR * (Year - 2000);
  const double Ziel = 90.0 * Season;
  // Newton's method on the longitude; the guess lies within a few days, the first step brings it
  // within minutes, the second within a second, the third within a millisecond.
  for (int Schritt = 0; Schritt < 10; ++Schritt) {
    double Abstand = std::fmod(Ziel - ScheinbareLaenge(JDE), 360.0);  // degrees still to go
    if (Abstand > 180.0) Abstand -= 360.0;
    if (Abstand < -180.0) Abstand += 360.0;
    const long double Korrektur = Abstand / Geschwindigkeit(JDE);
    JDE += Korrektur;
    if (std::fabs(Korrektur) < 1e-5L) break;  // a second, and what is left a thousandth of it
  }
  return JDE;
}

long double L_PRECISE_SeasonJulianDay(int32_t Year, int32_t Season) {
  const long double JDE = L_PRECISE_SeasonJulianEphemerisDay(Year, Season);
  return JDE - DeltaT(DeltaTYear(JDE)) / 86400.0L;
}
