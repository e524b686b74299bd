#include "astro/sun_position.h"

#include <cmath>

long double InPi(long double x) {
  x = x - ZWEI_PI * std::trunc(x / ZWEI_PI);
  if (x < 0.0L) {
    x = x + ZWEI_PI;
  }
  return x;
}

long double Erdachse(long double EphemeridenZeit) {
  const long double T = EphemeridenZeit;
  return 23.43929111L + (0.001813L * T * T * T - 0.00059L * T * T - 46.815L * T) / 3600.0L;
}

SonnenOrtTyp SonnenOrt(long double EphemeridenZeit, long double SinNeigung) {
  const long double T = EphemeridenZeit;
  SonnenOrtTyp Ort;
  const long double M = InPi(ZWEI_PI * (99.997361L * T + 0.993133L));
  const long double SinM = std::sin(M);
  const long double CosM = std::cos(M);
  const long double Sin2M = 2.0L * SinM * CosM;
  // Arc seconds of the equation of centre and of the precession, then whole revolutions.
  Ort.MittlereAnomalie = M;
  Ort.Laenge = InPi(ZWEI_PI * ((6893.0L * SinM + 72.0L * Sin2M + 6191.2L * T) / 1296000.0L + M / ZWEI_PI + 0.7859453L));
  // Sine and cosine of one angle in one place: the compiler takes both from one reduction.
  Ort.SinLaenge = std::sin(Ort.Laenge);
  Ort.CosLaenge = std::cos(Ort.Laenge);
  Ort.Deklination = std::asin(SinNeigung * Ort.SinLaenge);
  return Ort;
}
