// The instants of the moon's phases in Terrestrial Time: the mean phase of a lunation and its
// periodic corrections, after J. Meeus, Astronomical Algorithms, 2nd ed. (1998), chapter 49.
// The corrections come from the lunar theory ELP-2000/82; Meeus gives their error as a few
// seconds, at most 17 s, against it.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "astro/delta_t.h"
#include "astro/precise.h"

namespace {

constexpr double GRAD = 3.14159265358979323846 / 180.0;

// The secular terms (T^2 and higher, and the factor E of the earth's eccentricity) are fits to a
// few thousand years around 2000; beyond 30 centuries from it (the years -1000 and 5000) they are
// held at their value there, so that the far years keep a mean lunation of 29.53059 days and
// corrections of the present size.
constexpr long double T_GRENZE = 30.0L;

// Angle in degrees reduced to [0, 360) and turned into radians; the reduction is done in extended
// precision, since the arguments reach 3e8 degrees in the far years.
double Rad(long double Grad) { return static_cast<double>(Grad - 360.0L * std::floor(Grad / 360.0L)) * GRAD; }

// One periodic term: Koeffizient * E^EPotenz * sin(nM M + nMs M' + nF F + nOmega Omega), in days.
struct PhasenTermTyp {
  int8_t nM, nMs, nF, nOmega;  // multiples of the sun's and the moon's mean anomaly, the moon's
                               // argument of latitude and the longitude of its ascending node
  int8_t EPotenz;              // power of E (0, 1, 2)
  double Neumond;              // coefficient at new moon, days
  double Vollmond;             // coefficient at full moon, days
};

// Meeus, Astronomical Algorithms, chapter 49: corrections at new and full moon.
const PhasenTermTyp NEU_VOLL_TERME[] = {
    // M   M'   F  Om   E    new moon   full moon
    {0,  1,  0, 0, 0, -0.40720, -0.40614},
    {1,  0,  0, 0, 1, +0.17241, +0.17302},
    {0,  2,  0, 0, 0, +0.01608, +0.01614},
    {0,  0,  2, 0, 0, +0.01039, +0.01043},
    {-1, 1,  0, 0, 1, +0.00739, +0.00734},
    {1,  1,  0, 0, 1, -0.00514, -0.00515},
    {2,  0,  0, 0, 2, +0.00208, +0.00209},
    {0,  1, -2, 0, 0, -0.00111, -0.00111},
    {0,  1,  2, 0, 0, -0.00057, -0.00057},
    {1,  2,  0, 0, 1, +0.00056, +0.00056},
    {0,  3,  0, 0, 0, -0.00042, -0.00042},
    {1,  0,  2, 0, 1, +0.00042, +0.00042},
    {1,  0, -2, 0, 1, +0.00038, +0.00038},
    {-1, 2,  0, 0, 1, -0.00024, -0.00024},
    {0,  0,  0, 1, 0, -0.00017, -0.00017},
    {2,  1,  0, 0, 0, -0.00007, -0.00007},
    {0,  2, -2, 0, 0, +0.00004, +0.00004},
    {3,  0,  0, 0, 0, +0.00004, +0.00004},
    {1,  1, -2, 0, 0, +0.00003, +0.00003},
    {0,  2,  2, 0, 0, +0.00003, +0.00003},
    {1,  1,  2, 0, 0, -0.00003, -0.00003},
    {-1, 1,  2, 0, 0, +0.00003, +0.00003},
    {-1, 1, -2, 0, 0, -0.00002, -0.00002},
    {1,  3,  0, 0, 0, -0.00002, -0.00002},
    {0,  4,  0, 0, 0, +0.00002, +0.00002},
};

// The same chapter: corrections at the first and the last quarter (one coefficient, in the
// Neumond column), before the term W that separates the two.
const PhasenTermTyp VIERTEL_TERME[] = {
    // M   M'   F  Om   E    quarters
    {0,  1,  0, 0, 0, -0.62801, 0},
    {1,  0,  0, 0, 1, +0.17172, 0},
    {1,  1,  0, 0, 1, -0.01183, 0},
    {0,  2,  0, 0, 0, +0.00862, 0},
    {0,  0,  2, 0, 0, +0.00804, 0},
    {-1, 1,  0, 0, 1, +0.00454, 0},
    {2,  0,  0, 0, 2, +0.00204, 0},
    {0,  1, -2, 0, 0, -0.00180, 0},
    {0,  1,  2, 0, 0, -0.00070, 0},
    {0,  3,  0, 0, 0, -0.00040, 0},
    {-1, 2,  0, 0, 1, -0.00034, 0},
    {1,  0,  2, 0, 1, +0.00032, 0},
    {1,  0, -2, 0, 1, +0.00032, 0},
    {2,  1,  0, 0, 2, -0.00028, 0},
    {1,  2,  0, 0, 1, +0.00027, 0},
    {0,  0,  0, 1, 0, -0.00017, 0},
    {-1, 1, -2, 0, 0, -0.00005, 0},
    {0,  2,  2, 0, 0, +0.00004, 0},
    {1,  1,  2, 0, 0, -0.00004, 0},
    {-2, 1,  0, 0, 0, +0.00004, 0},
    {1,  1, -2, 0, 0, +0.00003, 0},
    {3,  0,  0, 0, 0, +0.00003, 0},
    {0,  2, -2, 0, 0, +0.00002, 0},
    {-1, 1,  2, 0, 0, +0.00002, 0},
    {1,  3,  0, 0, 0, -0.00002, 0},
};

// The same chapter: the 14 planetary arguments A1 ... A14 (degrees: constant, per lunation) and
// their coefficients (days), common to all phases. A1 has a further term -0.009173 T^2.
struct PlanetTermTyp {
  double Konstante;
  double JeLunation;
  double Koeffizient;
};
const PlanetTermTyp PLANETEN_TERME[] = {
    {299.77, 0.107408, 0.000325},  {251.88, 0.016321, 0.000165},  {251.83, 26.651886, 0.000164},
    {349.42, 36.412478, 0.000126}, {84.66, 18.206239, 0.000110},  {141.74, 53.303771, 0.000062},
    {207.14, 2.453732, 0.000060},  {154.84, 7.306860, 0.000056},  {34.52, 27.261239, 0.000047},
    {207.19, 0.121824, 0.000042},  {291.34, 1.844379, 0.000040},  {161.72, 24.198154, 0.000037},
    {239.56, 25.513099, 0.000035}, {331.55, 3.592518, 0.000023},
};

// cos and sin of n x for n = -2 ... 4 from one cosine and sine: the arguments of the periodic
// terms are sums of such multiples, so that each term costs a few multiplications.
struct VielfacheTyp {
  double c[7];  // cos((i - 2) x)
  double s[7];  // sin((i - 2) x)
  explicit VielfacheTyp(double x) {
    c[2] = 1.0;
    s[2] = 0.0;
    c[3] = std::cos(x);
    s[3] = std::sin(x);
    for (int i = 4; i < 7; ++i) {
      c[i] = c[i - 1] * c[3] - s[i - 1] * s[3];
      s[i] = s[i - 1] * c[3] + c[i - 1] * s[3];
    }
    c[1] = c[3];
    s[1] = -s[3];
    c[0] = c[4];
    s[0] = -s[4];
  }
};

// sin(nM M + nMs M' + nF F + nOmega Omega) as the imaginary part of a product of rotations.
double SinusDerSumme(const PhasenTermTyp& t, const VielfacheTyp& M, const VielfacheTyp& Ms, const VielfacheTyp& F,
                     const VielfacheTyp& Omega) {
  const VielfacheTyp* Faktoren[3] = {&Ms, &F, &Omega};
  const int Vielfache[3] = {t.nMs, t.nF, t.nOmega};
  double c = M.c[t.nM + 2], s = M.s[t.nM + 2];
  for (int i = 0; i < 3; ++i) {
    const double cn = Faktoren[i]->c[Vielfache[i] + 2], sn = Faktoren[i]->s[Vielfache[i] + 2];
    const double Neu = c * cn - s * sn;
    s = s * cn + c * sn;
    c = Neu;
  }
  return s;
}

}  // namespace

long double L_PRECISE_MoonPhaseJulianEphemerisDay(int64_t Lunation, int32_t MoonPhaseType) {
  if (MoonPhaseType < NEW_MOON || MoonPhaseType > LAST_QUARTER_MOON) {
    return NAN;
  }
  // k counts lunations from the new moon of 6 January 2000; quarters lie at k + 1/4, 1/2, 3/4.
  const long double k = static_cast<long double>(Lunation) + (MoonPhaseType - NEW_MOON) / 4.0L;
  const long double T = k / 1236.85L;  // Julian centuries from J2000
  const long double Tc = std::clamp(T, -T_GRENZE, T_GRENZE);
  const long double T2 = Tc * Tc, T3 = T2 * Tc, T4 = T3 * Tc;

  const long double MittlerePhase =
      2451550.09766L + 29.530588861L * k + 0.00015437L * T2 - 0.000000150L * T3 + 0.00000000073L * T4;
  const double E = static_cast<double>(1.0L - 0.002516L * Tc - 0.0000074L * T2);
  const VielfacheTyp M(Rad(2.5534L + 29.10535670L * k - 0.0000014L * T2 - 0.00000011L * T3));
  const VielfacheTyp Ms(
      Rad(201.5643L + 385.81693528L * k + 0.0107582L * T2 + 0.00001238L * T3 - 0.000000058L * T4));
  const VielfacheTyp F(Rad(160.7108L + 390.67050284L * k - 0.0016118L * T2 - 0.00000227L * T3 + 0.000000011L * T4));
  const VielfacheTyp Omega(Rad(124.7746L - 1.56375588L * k + 0.0020672L * T2 + 0.00000215L * T3));

  const bool Viertel = MoonPhaseType == FIRST_QUARTER_MOON || MoonPhaseType == LAST_QUARTER_MOON;
  double Korrektur = 0.0;
  for (const PhasenTermTyp& t : Viertel ? VIERTEL_TERME : NEU_VOLL_TERME) {
    const double Koeffizient = MoonPhaseType == FULL_MOON ? t.Vollmond : t.Neumond;
    const double EFaktor = t.EPotenz == 0 ? 1.0 : (t.EPotenz == 1 ? E : E * E);
    Korrektur += Koeffizient * EFaktor * SinusDerSumme(t, M, Ms, F, Omega);
  }
  if (Viertel) {
    // cos M, cos M', cos(M' - M), cos(M' + M), cos 2F
    const double CosMsMinusM = Ms.c[3] * M.c[3] + Ms.s[3] * M.s[3];
    const double CosMsPlusM = Ms.c[3] * M.c[3] - Ms.s[3] * M.s[3];
    const double W = 0.00306 - 0.00038 * E * M.c[3] + 0.00026 * Ms.c[3] - 0.00002 * CosMsMinusM +
                     0.00002 * CosMsPlusM + 0.00002 * F.c[4];
    Korrektur += MoonPhaseType == FIRST_QUARTER_MOON ? W : -W;
  }
  // The planetary terms are small (at most 28 s): their arguments need no extended precision.
  const double kd = static_cast<double>(k);
  for (size_t i = 0; i < std::size(PLANETEN_TERME); ++i) {
    const PlanetTermTyp& p = PLANETEN_TERME[i];
    double A = p.Konstante + p.JeLunation * kd;
    if (i == 0) A -= 0.009173 * static_cast<double>(T2);
    Korrektur += p.Koeffizient * std::sin(A * GRAD);
  }
  return MittlerePhase + Korrektur;
}

long double L_PRECISE_MoonPhaseJulianDay(int64_t Lunation, int32_t MoonPhaseType) {
  const long double JDE = L_PRECISE_MoonPhaseJulianEphemerisDay(Lunation, MoonPhaseType);
  return JDE - DeltaT(DeltaTYear(JDE)) / 86400.0L;
}
