#include "tools/equinox_form.h"

#include "tools/data_folder.h"
#include "tools/equinox_tool.h"

TEquinoxForm* EquinoxForm = nullptr;

namespace {
constexpr int DESIGN_LEFT = 93;
constexpr int DESIGN_TOP = 34;
}  // namespace

TEquinoxForm::TEquinoxForm(QWidget* Parent)
    : TChartForm(Parent, "EquinoxForm", "EquinoxForm", DESIGN_LEFT, DESIGN_TOP) {
  EquinoxImage = CreateImage("EquinoxImage");
}

bool TEquinoxForm::ReadEquinoxFile() {
  return EquinoxTool::ReadEquinoxFile(DatenDatei(FRUEHLINGSPUNKT_DATEI), &LetzterFehler_);
}

void TEquinoxForm::Clear() { EquinoxTool::Clear(); }

void TEquinoxForm::GetVernalEquinox(uint16_t Year, DatePtr DatumPtr, TimePtr ZeitPtr) {
  EquinoxTool::GetVernalEquinox(Year, DatumPtr, ZeitPtr);
}

void TEquinoxForm::DrawImage() { ZeichneBild(); }

void TEquinoxForm::FormShow() { DrawImage(); }

void TEquinoxForm::DrawChart(Canvas* Canvas, int32_t Breite, int32_t Hoehe) {
  EquinoxTool::DrawImage(Canvas, Breite, Hoehe);
}
