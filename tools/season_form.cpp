#include "tools/season_form.h"

#include "tools/season_tool.h"

TSeasonForm* SeasonForm = nullptr;

namespace {
// The design's window of 514 x 204 pixels less its frame (5 pixels a side, 24 for the caption).
constexpr int DESIGN_CLIENT_WIDTH = 504;
constexpr int DESIGN_CLIENT_HEIGHT = 175;
constexpr int DESIGN_LEFT = 287;
constexpr int DESIGN_TOP = 269;
}  // namespace

TSeasonForm::TSeasonForm(QWidget* Parent) : QWidget(Parent, Qt::Window) {
  setObjectName(QStringLiteral("SeasonForm"));
  setWindowTitle(QStringLiteral("SeasonForm"));
  resize(DESIGN_CLIENT_WIDTH, DESIGN_CLIENT_HEIGHT);
  move(DESIGN_LEFT, DESIGN_TOP);
}

bool TSeasonForm::CalcSeasonBegin(int32_t Year, int32_t Season, TimePtr StartTimePtr, DatePtr StartDatePtr) {
  return SeasonTool::CalcSeasonBegin(Year, Season, StartTimePtr, StartDatePtr);
}
