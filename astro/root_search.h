// The point where a function rises through zero, found by stepping and halving: robust for any
// function that is negative before the crossing and positive for a while after it, and needing
// no derivative.
#pragma once

#include <cmath>
#include <cstdint>

struct NullstellenSucheTyp {
  long double Schritt;        // first step, in the unit of x
  long double MinSchritt;     // the search ends once the step is at most this
  int32_t MaxRueckschritte;   // steps back at most, when the start lies already past the crossing
  int32_t MaxSchritte;        // evaluations of the walk at most
};

// From x, first steps back while f(x) is not <= 0 (a start past the crossing); then walks forward
// by the step while f(x) <= 0, and at every step that lands where f(x) > 0 (or NaN) steps back
// and halves the step. The result lies before the crossing, within about two final steps of it.
template <typename F>
long double SucheAnstieg(F f, long double x, const NullstellenSucheTyp& Suche) {
  long double Schritt = Suche.Schritt;
  for (int32_t i = 0; i < Suche.MaxRueckschritte && !(f(x) <= 0); ++i) {
    x = x - Schritt;
  }
  int32_t Schritte = 0;
  do {
    const long double y = f(x);
    if (y > 0 || std::isnan(y)) {
      x = x - Schritt;
      Schritt = Schritt / 2;
    } else {
      x = x + Schritt;
    }
  } while (Schritt > Suche.MinSchritt && ++Schritte < Suche.MaxSchritte);
  return x;
}
