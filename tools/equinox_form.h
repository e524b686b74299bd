// The equinox chart's window "EquinoxForm": created hidden at start-up, opened by no command.
// ReadEquinoxFile reads Frühlingspunkt.txt of the data folder (tools/data_folder.h); a failure
// shows nothing and is reported by the result. Showing it draws the chart.
#pragma once

#include <cstdint>

#include "core/l_calend.h"
#include "tools/chart_form.h"

class TEquinoxForm : public TChartForm {
 public:
  explicit TEquinoxForm(QWidget* Parent = nullptr);

  QLabel* EquinoxImage;

  bool ReadEquinoxFile();
  void Clear();
  void GetVernalEquinox(uint16_t Year, DatePtr DatumPtr, TimePtr ZeitPtr);
  // Draws the chart on EquinoxImage.
  void DrawImage();
  void FormShow() override;

 protected:
  void DrawChart(Canvas* Canvas, int32_t Breite, int32_t Hoehe) override;
};

extern TEquinoxForm* EquinoxForm;
