// The season form's earlier season-begin computation: a reference moment of each season stepped
// by whole years of 365.2425 days, without any time-zone or summer-time correction.
#pragma once

#include <cstdint>

#include "core/l_calend.h"

namespace SeasonTool {

constexpr int32_t SiderischesJahrSekunden = 31556952;  // 365.2425 days

// The begin of Season (0 spring, 1 summer, 2 autumn, 3 winter) in Year into the two records:
// true. False, with nothing written, for another Season or a Year outside 0-65535.
bool CalcSeasonBegin(int32_t Year, int32_t Season, TimePtr StartTimePtr, DatePtr StartDatePtr);

}  // namespace SeasonTool
