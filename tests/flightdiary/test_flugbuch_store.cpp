// The flight diary's eighteen stored values, without the dialog: each field under its own name
// and in its own form, the values that are not stored, and the settings file they make.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "flightdiary/flugbuch_store.h"
#include "settings/ini_store.h"
#include "settings/l_regist.h"
#include "tests/settings/store_test_util.h"

namespace {

using namespace store_test;

class FlugbuchStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(Tmp.Pfad.empty());
    StartStore(&Store, Tmp.Pfad / "fallback");
  }
  void TearDown() override { EndStore(); }
  int32_t Zahl(const char16_t* Name) { return L_REGIST_GetIntegerValue(Name, HKEY_CURRENT_USER); }
  void Setze(const char16_t* Name, int32_t Wert) { L_REGIST_SetIntegerValue(Name, HKEY_CURRENT_USER, Wert); }

  TempDir Tmp;
  IniStore Store{Tmp.Pfad};
};

// A record in which every stored field differs from the others.
FlugbuchDataTyp Gemischt() {
  FlugbuchDataTyp FD{};
  FD.DatumDrucken = true;
  FD.DatenDrucken = false;
  FD.TabelleDrucken = true;
  FD.Doppelseitig = false;
  FD.WochenendenDoppelt = true;
  FD.GelaendeStr = u"Marloffstein";
  FD.DatumVon = {3, 4, 2025};
  FD.DatumBis = {30, 11, 2026};
  FD.Rueckwaerts = true;
  FD.LinkerRand = 0.75;
  FD.ObererRand = -0.5;
  FD.Vorderseite = false;
  FD.Rueckseite = true;
  FD.DunkelDrucken = false;
  return FD;
}

TEST_F(FlugbuchStoreTest, EveryFieldUnderItsName) {
  FlugbuchDataTyp FD = Gemischt();
  ASSERT_TRUE(FlugbuchWriteRegistry(&FD));
  const struct {
    const char16_t* Name;
    int32_t Wert;
  } Erwartet[] = {
      {u"Flugbuch_DatumDrucken", 1},    {u"Flugbuch_DatenDrucken", 0},     {u"Flugbuch_TabelleDrucken", 1},
      {u"Flugbuch_Doppelseitig", 0},    {u"Flugbuch_DoppelWochenende", 1}, {u"Flugbuch_DatumVon_Tag", 3},
      {u"Flugbuch_DatumVon_Monat", 4},  {u"Flugbuch_Datum_Jahr", 2025},    {u"Flugbuch_DatumBis_Tag", 30},
      {u"Flugbuch_DatumBis_Monat", 11}, {u"Flugbuch_DatumBis_Jahr", 2026}, {u"Flugbuch_Rueckwaerts", 1},
      {u"Flugbuch_LinkerRand", 750},    {u"Flugbuch_ObererRand", -500},    {u"Flugbuch_Vorderseiten", 0},
      {u"Flugbuch_Rueckseiten", 1},     {u"Flugbuch_DunkelDrucken", 0},
  };
  for (const auto& e : Erwartet) EXPECT_EQ(Zahl(e.Name), e.Wert) << Utf16ToUtf8(e.Name);
  EXPECT_EQ(L_REGIST_GetStringValue(u"Flugbuch_Gelaende", HKEY_CURRENT_USER), u"Marloffstein");

  FlugbuchDataTyp Gelesen{};
  FlugbuchReadRegistry(&Gelesen);
  const FlugbuchDataTyp S = Gemischt();
  EXPECT_EQ(Gelesen.DatumDrucken, S.DatumDrucken);
  EXPECT_EQ(Gelesen.DatenDrucken, S.DatenDrucken);
  EXPECT_EQ(Gelesen.TabelleDrucken, S.TabelleDrucken);
  EXPECT_EQ(Gelesen.Doppelseitig, S.Doppelseitig);
  EXPECT_EQ(Gelesen.WochenendenDoppelt, S.WochenendenDoppelt);
  EXPECT_EQ(Gelesen.GelaendeStr, S.GelaendeStr);
  EXPECT_EQ(Gelesen.DatumVon, S.DatumVon);
  EXPECT_EQ(Gelesen.DatumBis, S.DatumBis);
  EXPECT_EQ(Gelesen.Rueckwaerts, S.Rueckwaerts);
  EXPECT_EQ(Gelesen.LinkerRand, S.LinkerRand);
  EXPECT_EQ(Gelesen.ObererRand, S.ObererRand);
  EXPECT_EQ(Gelesen.Vorderseite, S.Vorderseite);
  EXPECT_EQ(Gelesen.Rueckseite, S.Rueckseite);
  EXPECT_EQ(Gelesen.DunkelDrucken, S.DunkelDrucken);
}

TEST_F(FlugbuchStoreTest, ValuesThatAreNotStored) {
  // Without "Flugbuch_DatumDrucken" nothing is read, whatever else is stored.
  Setze(u"Flugbuch_DatumVon_Tag", 7);
  FlugbuchDataTyp FD = Gemischt();
  FlugbuchReadRegistry(&FD);
  EXPECT_EQ(FD.DatumVon, (DateRec{3, 4, 2025}));
  EXPECT_EQ(FD.GelaendeStr, u"Marloffstein");

  // With it, every other value is converted as read: a missing Boolean is False, a missing day
  // or month 255 (its low 8 bits), a missing first year 65535, a missing last year the first
  // year, a missing margin 2147483647 thousandths of a centimetre, a missing site empty.
  Setze(u"Flugbuch_DatumDrucken", 0);
  Setze(u"Flugbuch_Datum_Jahr", 70000);  // the low 16 bits: 4464
  FlugbuchReadRegistry(&FD);
  EXPECT_FALSE(FD.DatumDrucken);
  EXPECT_FALSE(FD.TabelleDrucken);
  EXPECT_FALSE(FD.WochenendenDoppelt);
  EXPECT_FALSE(FD.Rueckwaerts);
  EXPECT_FALSE(FD.Rueckseite);
  EXPECT_EQ(FD.DatumVon, (DateRec{7, 255, 4464}));
  EXPECT_EQ(FD.DatumBis, (DateRec{255, 255, 4464}));
  EXPECT_EQ(FD.LinkerRand, 2147483.647);
  EXPECT_EQ(FD.ObererRand, 2147483.647);
  EXPECT_EQ(FD.GelaendeStr, u"");
  // A Boolean is True for 1 alone.
  Setze(u"Flugbuch_DatumDrucken", 2);
  Setze(u"Flugbuch_Rueckseiten", 1);
  FlugbuchReadRegistry(&FD);
  EXPECT_FALSE(FD.DatumDrucken);
  EXPECT_TRUE(FD.Rueckseite);
}

// The settings file keeps the eighteen values with the calendar's, one line each, sorted by
// name; the margins are rounded half away from zero and saturate.
TEST_F(FlugbuchStoreTest, TheSettingsFile) {
  FlugbuchDataTyp FD = Gemischt();
  FD.LinkerRand = -0.0005;
  FD.ObererRand = 1e12;
  ASSERT_TRUE(FlugbuchWriteRegistry(&FD));
  const std::string Datei = ReadFile(Tmp.Pfad / "Fendrach" / "Jahrweiser.conf");
  EXPECT_EQ(Datei,
            "[1.0]\n"
            "Flugbuch_DatenDrucken=0\n"
            "Flugbuch_DatumBis_Jahr=2026\n"
            "Flugbuch_DatumBis_Monat=11\n"
            "Flugbuch_DatumBis_Tag=30\n"
            "Flugbuch_DatumDrucken=1\n"
            "Flugbuch_DatumVon_Monat=4\n"
            "Flugbuch_DatumVon_Tag=3\n"
            "Flugbuch_Datum_Jahr=2025\n"
            "Flugbuch_DoppelWochenende=1\n"
            "Flugbuch_Doppelseitig=0\n"
            "Flugbuch_DunkelDrucken=0\n"
            "Flugbuch_Gelaende=@ByteArray(Marloffstein)\n"
            "Flugbuch_LinkerRand=-1\n"
            "Flugbuch_ObererRand=2147483647\n"
            "Flugbuch_Rueckseiten=1\n"
            "Flugbuch_Rueckwaerts=1\n"
            "Flugbuch_TabelleDrucken=1\n"
            "Flugbuch_Vorderseiten=0\n");
}

}  // namespace
