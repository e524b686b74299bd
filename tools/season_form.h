// The season form "SeasonForm": an empty window created hidden at start-up, opened by no
// command, that carries the earlier season-begin computation (tools/season_tool.h).
#pragma once

#include <QWidget>
#include <cstdint>

#include "core/l_calend.h"

class TSeasonForm : public QWidget {
 public:
  explicit TSeasonForm(QWidget* Parent = nullptr);

  static bool CalcSeasonBegin(int32_t Year, int32_t Season, TimePtr StartTimePtr, DatePtr StartDatePtr);
};

extern TSeasonForm* SeasonForm;
