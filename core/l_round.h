// Decimal rounding, half away from zero, and the integer part of a drawing coordinate.
#pragma once

#include <cstdint>

// Argument rounded to Nachkommastellen decimals (negative: tens, hundreds, ...);
// every scaling step is rounded to double.
double L_ROUND_GetRound(double Argument, int32_t Nachkommastellen);
// The same with the scaling kept in extended precision; only the result is a double.
double L_ROUND_GetRoundDouble(long double Argument, int32_t Nachkommastellen);

// The integer part, toward zero (Pascal's Trunc), as drawing coordinates are taken; values
// beyond 32 bits saturate and NaN gives 0.
constexpr int32_t Trunc(double Wert) {
  if (!(Wert > INT32_MIN - 1.0)) return Wert != Wert ? 0 : INT32_MIN;
  if (!(Wert < INT32_MAX + 1.0)) return INT32_MAX;
  return static_cast<int32_t>(Wert);
}
