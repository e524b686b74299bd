// One month cell of a sheet, recorded call by call and compared with a committed golden file;
// a changed golden file in a diff shows exactly what a change did to the sheet.
// To rewrite the files after an intended change: JW_UPDATE_GOLDEN=1 ./test_year_sheet_golden
#include <gtest/gtest.h>

#include "tests/golden_file.h"
#include "tests/yearsheet/year_sheet_test_util.h"

namespace {

// Draws the sheet and compares the calls in the cell of Monat with golden/<name>.txt.
void CheckMonth(const std::string& name, const EinstellTyp& E, int Monat) {
  const RecordedSheet s(E, 1200, 680);
  const int left = s.G.Left(Monat), top = s.G.Top(Monat);
  const std::string actual = s.Canvas.Dump(left, top, left + s.G.MonatWidth(), top + s.G.MonatHeight());
  golden_file::Compare(std::string(JW_GOLDEN_DIR) + "/" + name + ".txt", actual);
}

TEST(YearSheetGolden, DefaultSettingsJanuary2025) { CheckMonth("default_2025_january", DefaultSettings(2025), 1); }

TEST(YearSheetGolden, JetWindowsWithNamesOctober1582) {
  EinstellTyp E = DefaultSettings(1582);
  E.SonnenAufUnterGang = false;
  E.DuesenStartEnde = true;
  CheckMonth("jet_1582_october", E, 10);
}

TEST(YearSheetGolden, NamesOnlySaturdaysShadedDecember2025) {
  EinstellTyp E = DefaultSettings(2025);
  E.SonnenAufUnterGang = false;
  E.MarkSamstage = true;
  CheckMonth("names_only_2025_december", E, 12);
}

TEST(YearSheetGolden, OfficialTableBerlinMarch2024) {
  EinstellTyp E = DefaultSettings(2024);
  E.Berechnungsmode = 1;
  E.RegionNr = BE;
  CheckMonth("official_berlin_2024_march", E, 3);
}

}  // namespace
