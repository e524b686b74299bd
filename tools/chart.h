// Pieces shared by the lunation chart and the equinox chart: time runs to the right, one pixel
// per TimeDiv days from 1 January of the first year.
#pragma once

#include <cstdint>

#include "platform/canvas.h"
#include "tools/day_count.h"

constexpr TColor CHART_GRAU = RGBToColor(128, 128, 128);
constexpr TColor CHART_GRUEN = RGBToColor(0, 128, 0);
constexpr TColor CHART_BLAU = RGBToColor(0, 0, 255);
constexpr TColor CHART_ROT = RGBToColor(255, 0, 0);
constexpr TColor CHART_FUCHSIA = RGBToColor(255, 0, 255);
constexpr TColor CHART_PURPUR = RGBToColor(128, 0, 128);

// A drawing coordinate: truncated toward zero, NaN as 0, and kept within +-1048576, far beyond
// any surface, so that absurd data cannot overflow the painter's arithmetic.
int32_t ChartPixel(long double Value);

// 00:00 of 1 January of Jahr in the day count (Jahr 1-9999).
TDateTime ChartJahresBeginn(int32_t Jahr);

// x of a moment: (day count - Start) / TimeDiv, truncated toward zero.
int32_t ChartX(TDateTime Moment, TDateTime Start, int32_t TimeDiv);

// Year lines from StartJahr in steps of JahrDiff, continuing while the year just drawn is at
// most EndeJahr: a grey line at 1 January from the top to 10 pixels above the bottom, the year
// below it; only where 0 <= x < Breite.
void ZeichneJahresLinien(Canvas* Canvas, int32_t StartJahr, int32_t EndeJahr, int32_t JahrDiff, int32_t TimeDiv,
                         int32_t Breite, int32_t Hoehe);

// A line through points: the first is moved to, every later one joined.
class Linienzug {
 public:
  explicit Linienzug(Canvas* Canvas) : Canvas_(Canvas) {}
  void Punkt(int32_t x, int32_t y);

 private:
  Canvas* Canvas_;
  bool Erster_ = true;
};
