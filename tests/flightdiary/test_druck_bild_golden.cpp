// Whole flight diary pages, recorded call by call with their fonts and pen widths and compared
// with committed golden files, one per kind of page; a changed golden file in a diff shows
// exactly what a change did to the page.
// To rewrite the files after an intended change: JW_UPDATE_GOLDEN=1 ./test_druck_bild_golden
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "tests/flightdiary/druck_bild_test_util.h"
#include "tests/golden_file.h"

namespace {

using namespace druck_bild_test;

struct GoldenFall {
  const char* Name;  // golden/<Name>.txt
  int32_t Hoehe;
  // Sets the record (initialised, both sides) and makes the page list with the page to draw.
  std::function<void(FlugbuchDataPtrTyp)> Einrichten;
};

void Seiten(FlugbuchDataPtrTyp FD, DateRec Von, DateRec Bis, int32_t SeiteNr) {
  FD->DatumVon = Von;
  FD->DatumBis = Bis;
  MakeDruckSeiten(FD);
  ASSERT_TRUE(SetPrintPage(FD, SeiteNr));
}

constexpr DateRec DIENSTAG{10, 6, 2025};

const GoldenFall FAELLE[] = {
    {"dienstag_1000", 1000, [](FlugbuchDataPtrTyp FD) { Seiten(FD, DIENSTAG, DIENSTAG, 1); }},
    {"dienstag_7016", 7016, [](FlugbuchDataPtrTyp FD) { Seiten(FD, DIENSTAG, DIENSTAG, 1); }},
    {"doppelseitig_vorderseite", 1000,
     [](FlugbuchDataPtrTyp FD) {
       FD->Doppelseitig = true;
       FD->LinkerRand = 1.0;
       Seiten(FD, DIENSTAG, {11, 6, 2025}, 1);
     }},
    {"doppelseitig_rueckseite", 1000,
     [](FlugbuchDataPtrTyp FD) {
       FD->Doppelseitig = true;
       FD->LinkerRand = 1.0;
       Seiten(FD, DIENSTAG, {11, 6, 2025}, 2);
     }},
    {"vorlage_erstellen", 1000,
     [](FlugbuchDataPtrTyp FD) {
       FD->DatenDrucken = false;
       FD->TabelleDrucken = true;
       Seiten(FD, DIENSTAG, DIENSTAG, 1);
     }},
    {"vorlage_ausfuellen", 1000,
     [](FlugbuchDataPtrTyp FD) {
       FD->DatenDrucken = true;
       FD->TabelleDrucken = false;
       Seiten(FD, DIENSTAG, DIENSTAG, 1);
     }},
    {"blattnummer_007", 1000,
     [](FlugbuchDataPtrTyp FD) {
       FD->DatumDrucken = false;
       Seiten(FD, {7, 1, 2010}, {7, 1, 2010}, 1);
     }},
    {"vollmond", 1000, [](FlugbuchDataPtrTyp FD) { Seiten(FD, {11, 6, 2025}, {11, 6, 2025}, 1); }},
    {"valentinstag", 1000, [](FlugbuchDataPtrTyp FD) { Seiten(FD, {14, 2, 2025}, {14, 2, 2025}, 1); }},
    {"doppelter_sonntag_erste_seite", 1000,
     [](FlugbuchDataPtrTyp FD) {
       FD->WochenendenDoppelt = true;
       FD->GelaendeStr = u"MARLOFFSTEIN";
       SetGelaendeKoordinaten(FD);
       Seiten(FD, {15, 6, 2025}, {15, 6, 2025}, 1);
     }},
    {"erhoehter_kontrast", 1000,
     [](FlugbuchDataPtrTyp FD) {
       FD->DunkelDrucken = true;
       Seiten(FD, DIENSTAG, DIENSTAG, 1);
     }},
};

class DruckBildGolden : public DruckBildTest, public ::testing::WithParamInterface<GoldenFall> {};

TEST_P(DruckBildGolden, PageMatchesItsGoldenFile) {
  const GoldenFall& F = GetParam();
  ASSERT_NO_FATAL_FAILURE(F.Einrichten(FD));
  const std::string actual = Zeichne(F.Hoehe).Dump(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  golden_file::Compare(std::string(JW_GOLDEN_DIR) + "/" + F.Name + ".txt", actual);
}

INSTANTIATE_TEST_SUITE_P(Seiten, DruckBildGolden, ::testing::ValuesIn(FAELLE),
                         [](const ::testing::TestParamInfo<GoldenFall>& Info) { return std::string(Info.param.Name); });

}  // namespace
