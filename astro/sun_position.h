// The sun's position from a low-precision series (O. Montenbruck, T. Pfleger, "Astronomy on the
// Personal Computer", MiniSun): the mean anomaly and the ecliptic longitude as periodic terms
// in Julian centuries since J2000, and the declination from them. Good to about an arc minute
// for some centuries around 2000; the sunrise and sunset times and the March equinox built on it
// state their own accuracy (astro/sun.h, tools/equinox_tool.h).
#pragma once

inline constexpr long double ZWEI_PI = 6.28318530717958647703L;
inline constexpr long double PI_L = 3.14159265358979323846264338327950288L;
inline constexpr long double GRAD_ZU_RAD = 0.0174532925199432957691L;

// An angle in radians reduced to [0, 2 pi).
long double InPi(long double x);

// Obliquity of the ecliptic in degrees at EphemeridenZeit (Julian centuries since J2000,
// JD 2451545.0): 23.43929111 degrees at J2000, 46.8 arc seconds less per century.
long double Erdachse(long double EphemeridenZeit);

struct SonnenOrtTyp {
  long double MittlereAnomalie;  // M, radians, [0, 2 pi)
  long double Laenge;            // ecliptic longitude from the vernal equinox, radians, [0, 2 pi)
  long double SinLaenge;         // its sine and cosine
  long double CosLaenge;
  long double Deklination;       // radians, north positive, [-pi/2, pi/2]
};

// The sun at EphemeridenZeit (Julian centuries since J2000), for an obliquity of the ecliptic
// whose sine is SinNeigung (the caller keeps the angle: the sunrise needs its cosine too, the
// equinox search holds it fixed).
SonnenOrtTyp SonnenOrt(long double EphemeridenZeit, long double SinNeigung);
