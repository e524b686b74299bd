#include "tools/moon_form.h"

#include "tools/data_folder.h"
#include "tools/moon_tool.h"

TMoonForm* MoonForm = nullptr;

namespace {
constexpr int DESIGN_LEFT = 63;
constexpr int DESIGN_TOP = 19;
}  // namespace

TMoonForm::TMoonForm(QWidget* Parent) : TChartForm(Parent, "MoonForm", "MoonForm", DESIGN_LEFT, DESIGN_TOP) {
  LunationImage = CreateImage("LunationImage");
}

// The table text goes beside its input: the folder exists when the input could be read.
bool TMoonForm::ReadNewMoonFile() {
  return MoonTool::ReadNewMoonFile(DatenDatei(NEUMOND_DATEI), DatenDatei(LUNATION_LIST_DATEI), &LetzterFehler_);
}

bool TMoonForm::ReadMoonDataFile() {
  return MoonTool::ReadMoonDataFile(DatenDatei(NEUMOND_DATEI), DatenDatei(LUNATION_LIST_DATEI), &LetzterFehler_);
}

bool TMoonForm::ParseDateAndTime(const std::u16string& DateTimeStr, int32_t Jahr, DatePtr Date, TimePtr Time) {
  return MoonTool::ParseDateAndTime(DateTimeStr, Jahr, Date, Time);
}

// The report needs no input: the folder is made when missing.
bool TMoonForm::CheckMoon() {
  return LegeDatenOrdnerAn(&LetzterFehler_) && MoonTool::CheckMoon(DatenDatei(MOON_DATEI), &LetzterFehler_);
}

void TMoonForm::Clear() { MoonTool::Clear(); }

double TMoonForm::GetMoonPhase(DatePtr DatumPtr, TimePtr ZeitPtr) { return MoonTool::GetMoonPhase(DatumPtr, ZeitPtr); }

long double TMoonForm::CalcMoonPhase(TimePtr StartTimePtr, DatePtr StartDatePtr) {
  return MoonTool::CalcMoonPhase(StartTimePtr, StartDatePtr);
}

void TMoonForm::FormShow() { ZeichneBild(); }

void TMoonForm::DrawChart(Canvas* Canvas, int32_t Breite, int32_t Hoehe) { MoonTool::DrawImage(Canvas, Breite, Hoehe); }
