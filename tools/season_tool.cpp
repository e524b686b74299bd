#include "tools/season_tool.h"

namespace SeasonTool {

bool CalcSeasonBegin(int32_t Year, int32_t Season, TimePtr StartTimePtr, DatePtr StartDatePtr) {
  struct Referenz {
    DateRec Datum;
    TimeRec Zeit;
  };
  static constexpr Referenz Referenzen[4] = {
      {{20, 3, 2010}, {0, 32, 17}},   // spring
      {{21, 6, 2010}, {0, 28, 11}},   // summer
      {{23, 9, 2010}, {0, 9, 3}},     // autumn
      {{21, 12, 2009}, {0, 47, 17}},  // winter
  };
  // Beyond the years a date record holds the stepping would never arrive.
  if (Season < 0 || Season > 3 || Year < 0 || Year > 65535) return false;
  *StartDatePtr = Referenzen[Season].Datum;
  *StartTimePtr = Referenzen[Season].Zeit;
  while (StartDatePtr->Year < Year) L_CALEND_TimeOffset(StartDatePtr, StartTimePtr, SiderischesJahrSekunden);
  while (StartDatePtr->Year > Year) L_CALEND_TimeOffset(StartDatePtr, StartTimePtr, -SiderischesJahrSekunden);
  return true;
}

}  // namespace SeasonTool
