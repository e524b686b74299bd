/*
 * Delta T in seconds for a decimal year: the year's range picks a piece, and Horner's rule
 * evaluates that piece's polynomial around its own origin, in centuries or years. Outside -500 ...
 * 2150 a parabola in centuries from 1820 is used, and after 3000 it goes on as a straight line
 * with its slope there. DeltaTYear turns a Julian date into the year the pieces take. Nothing is
 * kept between calls.
 */
#include "astro/delta_t.h"

namespace {

// Value of a polynomial c[0] + c[1] x + c[2] x^2 + ... (Horner).
template <int N>
long double Polynom(const long double (&c)[N], long double x) {
  long double Summe = 0.0L;
  // Starts at the highest coefficient and at each step multiplies by x and adds the next one, e.g.
  // c = {1, 2, 3} and x = 2 give 3, then 8, then 17.
  for (int i = N - 1; i >= 0; --i) {
    Summe = Summe * x + c[i];
  }
  return Summe;
}

// -20 + 32 u^2, u in centuries from 1820 (Morrison and Stephenson 2004).
long double Parabel(long double Year) {
  const long double u = (Year - 1820.0L) / 100.0L;
  // For example, Year 2020 gives u = 2 and -20 + 128 = 108 s.
  return -20.0L + 32.0L * u * u;
}

// At 3000, u = 11.8, so the slope below is 64 * 11.8 / 100 / 100 = 0.07552 per hundredth of a
// century, that is 7.552 s a year.
constexpr long double PARABEL_ENDE = 3000.0L;
// d/dYear of the parabola at its end: 64 u / 100 with u = 11.8.
constexpr long double STEIGUNG_AB_PARABEL_ENDE = 64.0L * (PARABEL_ENDE - 1820.0L) / 100.0L / 100.0L;

}  // namespace

long double DeltaT(long double Year) {
  const long double y = Year;
  // Espenak and Meeus (2006): each piece with its own origin, in centuries (u) or years (t).
  if (y < -500.0L) {
    return Parabel(y);
  }
  if (y < 500.0L) {
    static const long double c[] = {10583.6L,      -1014.41L,     33.78311L,   -5.952053L,
                                    -0.1798452L,   0.022174192L,  0.0090316521L};
    return Polynom(c, y / 100.0L);
  }
  if (y < 1600.0L) {
    static const long double c[] = {1574.2L,       -556.01L,      71.23472L,   0.319781L,
                                    -0.8503463L,   -0.005050998L, 0.0083572073L};
    return Polynom(c, (y - 1000.0L) / 100.0L);
  }
  if (y < 1700.0L) {
    static const long double c[] = {120.0L, -0.9808L, -0.01532L, 1.0L / 7129.0L};
    return Polynom(c, y - 1600.0L);
  }
  if (y < 1800.0L) {
    static const long double c[] = {8.83L, 0.1603L, -0.0059285L, 0.00013336L, -1.0L / 1174000.0L};
    return Polynom(c, y - 1700.0L);
  }
  if (y < 1860.0L) {
    static const long double c[] = {13.72L,        -0.332447L,    0.0068612L,      0.0041116L,
                                    -0.00037436L,  0.0000121272L, -0.0000001699L,  0.000000000875L};
    return Polynom(c, y - 1800.0L);
  }
  if (y < 1900.0L) {
    static const long double c[] = {7.62L,  0.5737L, -0.251754L, 0.01680668L, -0.0004473624L,
                                    1.0L / 233174.0L};
    return Polynom(c, y - 1860.0L);
  }
  if (y < 1920.0L) {
    static const long double c[] = {-2.79L, 1.494119L, -0.0598939L, 0.0061966L, -0.000197L};
    return Polynom(c, y - 1900.0L);
  }
  if (y < 1941.0L) {
    static const long double c[] = {21.20L, 0.84493L, -0.076100L, 0.0020936L};
    return Polynom(c, y - 1920.0L);
  }
  if (y < 1961.0L) {
    static const long double c[] = {29.07L, 0.407L, -1.0L / 233.0L, 1.0L / 2547.0L};
    return Polynom(c, y - 1950.0L);
  }
  if (y < 1986.0L) {
    static const long double c[] = {45.45L, 1.067L, -1.0L / 260.0L, -1.0L / 718.0L};
    return Polynom(c, y - 1975.0L);
  }
  if (y < 2005.0L) {
    static const long double c[] = {63.86L,        0.3345L,       -0.060374L, 0.0017275L,
                                    0.000651814L,  0.00002373599L};
    return Polynom(c, y - 2000.0L);
  }
  if (y < 2050.0L) {
    static const long double c[] = {62.92L, 0.32217L, 0.005589L};
    return Polynom(c, y - 2000.0L);
  }
  if (y < 2150.0L) {
    // The correction shrinks to 0 at 2150, where the parabola takes over alone; at 2050 it
    // subtracts 56.28 s.
    return Parabel(y) - 0.5628L * (2150.0L - y);
  }
  if (y < PARABEL_ENDE) {
    return Parabel(y);
  }
  // This is a test and not a plain else, so a NaN year, which fails every comparison, falls
  // through to the last line.
  if (y >= PARABEL_ENDE) {
    return Parabel(PARABEL_ENDE) + STEIGUNG_AB_PARABEL_ENDE * (y - PARABEL_ENDE);
  }
  return y;  // NaN
}

// For example, JD 2451909.75 is 365.25 days after the origin and gives 2001.0.
long double DeltaTYear(long double JulianDate) { return 2000.0L + (JulianDate - 2451544.5L) / 365.25L; }
