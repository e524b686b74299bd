// Decimal rounding, half away from zero.
#pragma once

#include <cstdint>

// Argument rounded to Nachkommastellen decimals (negative: tens, hundreds, ...);
// every scaling step is rounded to double.
double L_ROUND_GetRound(double Argument, int32_t Nachkommastellen);
// The same with the scaling kept in extended precision; only the result is a double.
double L_ROUND_GetRoundDouble(long double Argument, int32_t Nachkommastellen);
