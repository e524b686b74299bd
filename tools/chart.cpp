#include "tools/chart.h"

#include <algorithm>
#include <cmath>

#include "core/l_str.h"

int32_t ChartPixel(long double Value) {
  constexpr long double GRENZE = 1048576.0L;
  if (std::isnan(Value)) return 0;
  return static_cast<int32_t>(std::clamp(std::trunc(Value), -GRENZE, GRENZE));
}

TDateTime ChartJahresBeginn(int32_t Jahr) {
  TDateTime Tag = 0;
  TryEncodeDate(Jahr, 1, 1, &Tag);
  return Tag;
}

int32_t ChartX(TDateTime Moment, TDateTime Start, int32_t TimeDiv) {
  return ChartPixel(static_cast<long double>(Moment - Start) / TimeDiv);
}

void ZeichneJahresLinien(Canvas* Canvas, int32_t StartJahr, int32_t EndeJahr, int32_t JahrDiff, int32_t TimeDiv,
                         int32_t Breite, int32_t Hoehe) {
  const TDateTime Start = ChartJahresBeginn(StartJahr);
  JahrDiff = std::max(JahrDiff, 1);
  for (int32_t Jahr = StartJahr;; Jahr += JahrDiff) {
    const int32_t x = ChartX(ChartJahresBeginn(Jahr), Start, TimeDiv);
    if (x >= 0 && x < Breite) {
      Canvas->SetPenColor(CHART_GRAU);
      Canvas->MoveTo(x, 0);
      Canvas->LineTo(x, Hoehe - 10);
      Canvas->SetPenColor(clBlack);
      Canvas->TextOut(x - 12, Hoehe - 15, L_STR_CnvIntegerToStr(Jahr));
    }
    if (Jahr > EndeJahr) break;
  }
}

void Linienzug::Punkt(int32_t x, int32_t y) {
  if (Erster_) {
    Canvas_->MoveTo(x, y);
  } else {
    Canvas_->LineTo(x, y);
  }
  Erster_ = false;
}
