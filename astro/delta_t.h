// Delta T: the difference TT - UT between the uniform time of the ephemerides (Terrestrial Time)
// and the time of the earth's rotation (Universal Time), in seconds.
//
// Years -500 ... 2150: the polynomials of F. Espenak and J. Meeus (NASA, "Polynomial Expressions
// for Delta T", 2006), fitted to the values of Morrison and Stephenson (2004) and to the
// observations since 1620; outside them the long-term parabola -20 + 32 u^2 (u in centuries
// from 1820). The parabola holds up to the year 3000; after it Delta T grows on at its rate of
// 3000, 7.552 s a year: no model foretells the earth's rotation so far ahead, and the parabola
// would move the dates of the seasons by months by the year 65535.
//
// How well the values are known (standard error of the fitted data): about 4 minutes in the
// year 1 (where Delta T is nearly 3 hours), 1 minute in 1000, 20 s in 1600, a second from 1800
// on. Ahead of today they are a forecast whose error grows with the square of the distance:
// about a minute in 2100, tens of minutes in 2600. The pieces meet within a second.
#pragma once

// Delta T in seconds for a decimal year (2000.0 is 1 January 2000, 0:00; one year is 365.25
// days), any finite value; NaN gives NaN.
long double DeltaT(long double Year);

// The decimal year of a Julian date, as DeltaT takes it: 2000 + (JulianDate - 2451544.5) / 365.25.
long double DeltaTYear(long double JulianDate);
