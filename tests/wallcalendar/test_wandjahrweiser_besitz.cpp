// Who owns the wall calendar's pages: the record, which frees them together when the list is
// cleared or rebuilt or the record ends; a node made but not taken into a list is the caller's.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>

#include "tests/heap_count.h"
#include "wallcalendar/wandjahrweiser_druck.h"

namespace {

int64_t Belegt() { return HeapInUse(); }

class WandjahrweiserBesitz : public ::testing::Test {
 protected:
  void SetUp() override { ResetJahrweiserData(); }
  void TearDown() override { ResetJahrweiserData(); }
};

TEST_F(WandjahrweiserBesitz, TheListHoldsElevenNodesHoweverOftenItIsBuilt) {
  const JahrweiserDataPtrTyp Daten = GetJahrweiserDataPtr();
  MakeJahrweiserDruckSeiten(Daten);
  ClearJahrweiserDruckSeiten(Daten);
  const int64_t Vorher = Belegt();
  for (int i = 0; i < 1000; ++i) MakeJahrweiserDruckSeiten(Daten);
  EXPECT_EQ(Daten->Seiten.size(), 11u);
  EXPECT_EQ(GetNrOfPrintCalenderPages(Daten), 11);
  // Every node of the list is one the record owns, each once.
  size_t Gefunden = 0;
  for (MonatPtrTyp Seite = Daten->MonatRootPtr; Seite != nullptr; Seite = Seite->next) {
    size_t Mal = 0;
    for (const auto& Besessen : Daten->Seiten) Mal += Besessen.get() == Seite;
    EXPECT_EQ(Mal, 1u) << Seite->SeitenNr;
    ++Gefunden;
  }
  EXPECT_EQ(Gefunden, 11u);
  EXPECT_LT(Belegt() - Vorher, 11 * 64 + 1024);  // one list, not a thousand
  ClearJahrweiserDruckSeiten(Daten);
  EXPECT_TRUE(Daten->Seiten.empty());
  EXPECT_EQ(Daten->MonatRootPtr, nullptr);
  EXPECT_LT(Belegt() - Vorher, 1024);
}

TEST_F(WandjahrweiserBesitz, ARecordOfItsOwnFreesItsPagesWhenItEnds) {
  const int64_t Vorher = Belegt();
  {
    JahrweiserDataTyp Eigener{};
    MakeJahrweiserDruckSeiten(&Eigener);
    ASSERT_TRUE(SetPrintCalenderPage(&Eigener, 5));
    const MonatPtrTyp Fuenf = GetSeitePtr(&Eigener, 5);
    JahrweiserDataTyp Neuer = std::move(Eigener);
    EXPECT_EQ(GetSeitePtr(&Neuer, 5), Fuenf);
    EXPECT_EQ(GetJahrweiserPrintPage(&Neuer), 5);
    EXPECT_EQ(GetNrOfPrintCalenderPages(&Neuer), 11);
    EXPECT_EQ(GetNrOfPrintCalenderPages(&JahrweiserData), 0);  // the program's record is apart
  }
  EXPECT_LT(Belegt() - Vorher, 1024);
  // A node made on its own stays the caller's until a list takes it over.
  std::unique_ptr<MonatTyp> Einzeln(GetNewDruckMonatPtr(GetJahrweiserDataPtr(), 3));
  EXPECT_EQ(Einzeln->SeitenNr, 3);
  EXPECT_TRUE(GetJahrweiserDataPtr()->Seiten.empty());
}

}  // namespace
