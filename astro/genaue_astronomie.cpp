#include "astro/genaue_astronomie.h"

#include "astro/precise.h"
#include "core/l_calend_holiday.h"
#include "core/l_calend_season.h"

namespace {

bool GenauerBeginn(int32_t Year, int32_t Season, int32_t ZeitZone, TimeRec* StartTimePtr, DateRec* StartDatePtr) {
  return L_PRECISE_CalcSeasonBegin(Year, Season, ZeitZone, StartTimePtr, StartDatePtr, nullptr);
}

}  // namespace

void WaehleJahreszeiten(bool Genau) {
  const L_CALEND_SeasonBeginFuncType Func = Genau ? &GenauerBeginn : nullptr;
  if (L_CALEND_GetSeasonBeginFunc() == Func) return;
  L_CALEND_SetSeasonBeginFunc(Func);
  // The names of the season rows keep the time of the begin last found.
  L_CALEND_ResetHolidayCache();
}
