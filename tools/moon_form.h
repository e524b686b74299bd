// The moon data tool's window "MoonForm": created hidden at start-up, opened by no command.
// Its operations read and write the files of the data folder (tools/data_folder.h) through the
// moon data tool (tools/moon_tool.h); a failure shows nothing and is reported by the result.
// Showing it draws the lunation chart from the new-moon list.
#pragma once

#include <cstdint>

#include <string>

#include "core/l_calend.h"
#include "tools/chart_form.h"

class TMoonForm : public TChartForm {
 public:
  explicit TMoonForm(QWidget* Parent = nullptr);

  QLabel* LunationImage;

  // Neumond_UTC.txt -> the new-moon lists -> LunationList.txt in the older row format.
  bool ReadNewMoonFile();
  // Neumond_UTC.txt -> the phase list -> LunationList.txt in the built-in table's row format.
  bool ReadMoonDataFile();
  static bool ParseDateAndTime(const std::u16string& DateTimeStr, int32_t Jahr, DatePtr Date, TimePtr Time);
  // The check of the built-in table against the phase list -> Moon.txt.
  bool CheckMoon();
  void Clear();
  double GetMoonPhase(DatePtr DatumPtr, TimePtr ZeitPtr);
  long double CalcMoonPhase(TimePtr StartTimePtr, DatePtr StartDatePtr);
  void FormShow() override;

 protected:
  void DrawChart(Canvas* Canvas, int32_t Breite, int32_t Hoehe) override;
};

extern TMoonForm* MoonForm;
