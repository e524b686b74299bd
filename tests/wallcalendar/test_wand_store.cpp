// The wall calendar's choices in the settings store, without Qt: all seven values in one save,
// read back as written, nothing read while nothing is stored, and values the dialog could not
// have written passed over one by one.
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "settings/ini_store.h"
#include "settings/l_regist.h"
#include "tests/settings/store_test_util.h"
#include "wallcalendar/wand_store.h"

namespace {

class CountingStore : public IniStore {
 public:
  using IniStore::IniStore;
  bool CommitBatch(std::u16string* Why) override {
    ++Commits;
    return IniStore::CommitBatch(Why);
  }
  int Commits = 0;
};

class WandStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Store = std::make_unique<CountingStore>(Dir.Pfad.string());
    store_test::StartStore(Store.get(), Dir.Pfad / "files");
  }
  void TearDown() override { store_test::EndStore(); }

  static void Set(const std::u16string& Name, int32_t Wert) { L_REGIST_SetIntegerValue(Name, HKEY_CURRENT_USER, Wert); }

  store_test::TempDir Dir;
  std::unique_ptr<CountingStore> Store;
};

TEST_F(WandStoreTest, WrittenInOneSaveAndReadBack) {
  const WandkalenderWahlTyp FAELLE[] = {
      {LAYOUT_MONATSBLAETTER, 2030, PAPIER_A3, true, false, true, false},
      {LAYOUT_LEERE_VORLAGE, 100, PAPIER_A4, false, true, false, true},
      {LAYOUT_MONATSBLAETTER, 65535, PAPIER_A4, true, true, true, true},
  };
  for (const WandkalenderWahlTyp& Wahl : FAELLE) {
    Store->Commits = 0;
    ASSERT_TRUE(WandWriteRegistry(Wahl));
    EXPECT_EQ(Store->Commits, 1);
    WandkalenderWahlTyp Gelesen = WandkalenderVorgabe(1999);
    WandReadRegistry(&Gelesen);
    EXPECT_EQ(Gelesen, Wahl);
  }
}

TEST_F(WandStoreTest, NothingStoredChangesNothing) {
  // Even values of their own are not read while the layout is not stored.
  Set(u"Wand_Jahr", 2040);
  WandkalenderWahlTyp Wahl = WandkalenderVorgabe(2026);
  WandReadRegistry(&Wahl);
  EXPECT_EQ(Wahl, WandkalenderVorgabe(2026));
}

TEST_F(WandStoreTest, ValuesTheDialogCannotWriteArePassedOver) {
  struct Fall {
    const char16_t* Name;
    int32_t Wert;
  };
  for (const Fall& F :
       {Fall{u"Wand_Layout", 2}, Fall{u"Wand_Layout", -1}, Fall{u"Wand_Jahr", 99}, Fall{u"Wand_Jahr", 65536},
        Fall{u"Wand_Jahr", INT_MIN}, Fall{u"Wand_Papier", 2}, Fall{u"Wand_Querformat", 2},
        Fall{u"Wand_Sonnenzeiten", -1}, Fall{u"Wand_Mondphasen", INT_MAX - 1}, Fall{u"Wand_Kalenderwochen", 7}}) {
    SCOPED_TRACE(std::string(F.Name, F.Name + std::char_traits<char16_t>::length(F.Name)));
    const WandkalenderWahlTyp Gespeichert{LAYOUT_MONATSBLAETTER, 2030, PAPIER_A3, true, false, false, false};
    ASSERT_TRUE(WandWriteRegistry(Gespeichert));
    Set(F.Name, F.Wert);
    WandkalenderWahlTyp Gelesen = Gespeichert;
    WandReadRegistry(&Gelesen);
    EXPECT_EQ(Gelesen, Gespeichert);
  }
  // A value stored as text is no number either.
  ASSERT_TRUE(WandWriteRegistry(WandkalenderVorgabe(2030)));
  L_REGIST_SetStringValue(u"Wand_Jahr", HKEY_CURRENT_USER, u"2031");
  WandkalenderWahlTyp Gelesen = WandkalenderVorgabe(2030);
  WandReadRegistry(&Gelesen);
  EXPECT_EQ(Gelesen.Jahr, 2030);
}

}  // namespace
