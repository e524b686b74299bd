// Who owns the flight diary's pages: the record, all of them, also those linked in by hand or
// made and left out; clearing, rebuilding and ending the record free them, and moving the record
// takes them along. The memory in use is counted by the test's own operator new, so a leak shows
// in the plain build too, not only under the sanitizers.
#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "tests/flightdiary/flugbuch_test_util.h"
#include "tests/heap_count.h"

namespace flugbuch_test {
namespace {

class DruckSeitenBesitz : public FlugbuchTest {};

int64_t Belegt() { return HeapInUse(); }

constexpr size_t EIN_JAHR_SEITEN = 365;

TEST_F(DruckSeitenBesitz, RebuildingAndClearingFreeEveryPage) {
  Bereich({1, 1, 2023}, {31, 12, 2023});
  MakeDruckSeiten(FD);
  ClearDruckSeiten(FD);
  const int64_t Vorher = Belegt();
  MakeDruckSeiten(FD);
  ASSERT_EQ(GetNrOfPrintPages(FD), int32_t(EIN_JAHR_SEITEN));
  EXPECT_EQ(FD->SeitenSpeicher.size(), EIN_JAHR_SEITEN);
  const int64_t EinJahr = Belegt() - Vorher;
  EXPECT_GT(EinJahr, int64_t(EIN_JAHR_SEITEN * sizeof(SeiteTyp)));
  // Rebuilt ten times, the list still takes what one build takes: each build frees the last.
  for (int i = 0; i < 10; ++i) MakeDruckSeiten(FD);
  EXPECT_EQ(FD->SeitenSpeicher.size(), EIN_JAHR_SEITEN);
  EXPECT_LT(Belegt() - Vorher, EinJahr + EinJahr / 4);
  ClearDruckSeiten(FD);
  EXPECT_EQ(FD->SeiteRootPtr, nullptr);
  EXPECT_TRUE(FD->SeitenSpeicher.empty());
  EXPECT_LT(Belegt() - Vorher, EinJahr / 20);
}

TEST_F(DruckSeitenBesitz, PagesLinkedInByHandOrLeftOutBelongToTheRecord) {
  Bereich({1, 6, 2023}, {3, 6, 2023});
  MakeDruckSeiten(FD);
  const int64_t Vorher = Belegt();
  // One linked in front of the list, one made and never linked: both are the record's.
  SeitePtrTyp Vorn = GetNewDruckSeitePtr(FD, {9, 6, 2023}, 4, false, false, true);
  Vorn->next = FD->SeiteRootPtr;
  FD->SeiteRootPtr = Vorn;
  GetNewDruckSeitePtr(FD, {10, 6, 2023}, 5, false, false, false);
  EXPECT_EQ(FD->SeitenSpeicher.size(), 5u);
  EXPECT_EQ(GetNrOfPrintPages(FD), 4);
  EXPECT_EQ(GetSeitePtr(FD, 4), Vorn);
  EXPECT_EQ(GetSeitePtr(FD, 5), nullptr);  // not in the list
  EXPECT_GT(Belegt(), Vorher);
  ClearDruckSeiten(FD);
  EXPECT_TRUE(FD->SeitenSpeicher.empty());
  EXPECT_EQ(GetNrOfPrintPages(FD), 0);

  // A rebuild drops them as well.
  MakeDruckSeiten(FD);
  GetNewDruckSeitePtr(FD, {10, 6, 2023}, 9, false, false, false);
  MakeDruckSeiten(FD);
  EXPECT_EQ(FD->SeitenSpeicher.size(), 3u);
  EXPECT_EQ(GetNrOfPrintPages(FD), 3);
}

TEST_F(DruckSeitenBesitz, ARecordOwnsItsPagesAndTakesThemAlongWhenMoved) {
  static_assert(std::is_nothrow_move_constructible_v<FlugbuchDataTyp>, "moved with its pages, never copied");

  const int64_t Vorher = Belegt();
  {
    FlugbuchDataTyp Eigener{};
    InitFlugbuch(&Eigener);
    Eigener.Vorderseite = Eigener.Rueckseite = true;
    MakeDruckSeiten(&Eigener);
    const SeitePtrTyp Erste = GetSeitePtr(&Eigener, 1);
    ASSERT_NE(Erste, nullptr);

    FlugbuchDataTyp Neuer = std::move(Eigener);
    EXPECT_EQ(GetNrOfPrintPages(&Neuer), 90);  // 1 January to 31 March 2010
    EXPECT_EQ(GetSeitePtr(&Neuer, 1), Erste);  // the same pages, not copies
    EXPECT_TRUE(Gleich(GetSeitePtr(&Neuer, 90)->Datum, {31, 3, 2010}));
    // The record ends here without DoneFlugbuch: its pages go with it.
  }
  EXPECT_LT(Belegt() - Vorher, 4096);
}

}  // namespace
}  // namespace flugbuch_test
