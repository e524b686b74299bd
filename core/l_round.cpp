// Decimal rounding, half away from zero.
//
// The scaling is done one factor of ten at a time, as the results depend on the rounding of
// every single step. Once a value has become 0, infinite or NaN, further steps cannot change
// it, so the loops stop there: the result is the same as after all n steps, and a count such
// as INT32_MAX costs a few hundred steps, not two billion.
#include "core/l_round.h"

#include <cmath>

namespace {

template <typename Real>
bool IsFixedPoint(Real Value) {
  return Value == 0 || !std::isfinite(Value);
}

template <typename Real>
Real ScaleUp(Real Value, int64_t Steps) {  // Value * 10^Steps, rounded after every step
  for (int64_t i = 0; i < Steps && !IsFixedPoint(Value); ++i) {
    Value = Value * 10;
  }
  return Value;
}

template <typename Real>
Real ScaleDown(Real Value, int64_t Steps) {  // Value / 10^Steps, rounded after every step
  for (int64_t i = 0; i < Steps && !IsFixedPoint(Value); ++i) {
    Value = Value / 10;
  }
  return Value;
}

template <typename Real>
Real RoundScaled(Real Argument, int32_t Nachkommastellen) {
  const int64_t n = Nachkommastellen;
  Real Value = n > 0 ? ScaleUp(Argument, n) : ScaleDown(Argument, -n);
  if (Value >= 0) {
    Value = std::trunc(Value + Real(0.5));
  } else {
    Value = std::trunc(Value - Real(0.5));
  }
  return n > 0 ? ScaleDown(Value, n) : ScaleUp(Value, -n);
}

}  // namespace

double L_ROUND_GetRound(double Argument, int32_t Nachkommastellen) {
  return RoundScaled<double>(Argument, Nachkommastellen);
}

double L_ROUND_GetRoundDouble(long double Argument, int32_t Nachkommastellen) {
  return static_cast<double>(RoundScaled<long double>(Argument, Nachkommastellen));
}
