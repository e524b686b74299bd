// Calendar settings: defaults, loading and saving through a real store in a temporary
// directory, and the coded values with their names.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "astro/sun.h"
#include "core/l_str.h"
#include "settings/einstell.h"
#include "settings/ini_store.h"
#include "settings/l_regist.h"
#include "tests/settings/store_test_util.h"

namespace fs = std::filesystem;

namespace {

using namespace store_test;

// The default year follows the clock, so the expected defaults take the local year the same way;
// tm_year counts from 1900, so 124 becomes 2024.
int32_t DiesesJahr() {
  time_t Jetzt = time(nullptr);
  struct tm Lokal;
#ifdef _WIN32
  localtime_s(&Lokal, &Jetzt);
#else
  localtime_r(&Jetzt, &Lokal);
#endif
  return Lokal.tm_year + 1900;
}

// Compares field by field, so any padding bytes (such as those the memset below leaves) play no
// part; Wo names the case in each failure message.
void ExpectGleich(const EinstellTyp& Ist, const EinstellTyp& Soll, const char* Wo) {
  EXPECT_EQ(Ist.RegionNr, Soll.RegionNr) << Wo;
  EXPECT_EQ(Ist.OrtNr, Soll.OrtNr) << Wo;
  EXPECT_EQ(Ist.LaengenGrad, Soll.LaengenGrad) << Wo;
  EXPECT_EQ(Ist.BreitenGrad, Soll.BreitenGrad) << Wo;
  EXPECT_EQ(Ist.Berechnungsmode, Soll.Berechnungsmode) << Wo;
  EXPECT_EQ(Ist.ZeitZone, Soll.ZeitZone) << Wo;
  EXPECT_EQ(Ist.MarkFeiertage, Soll.MarkFeiertage) << Wo;
  EXPECT_EQ(Ist.MarkSamstage, Soll.MarkSamstage) << Wo;
  EXPECT_EQ(Ist.MarkSonntage, Soll.MarkSonntage) << Wo;
  EXPECT_EQ(Ist.SonnenAufUnterGang, Soll.SonnenAufUnterGang) << Wo;
  EXPECT_EQ(Ist.DuesenStartEnde, Soll.DuesenStartEnde) << Wo;
  EXPECT_EQ(Ist.Tagesbezeichungen, Soll.Tagesbezeichungen) << Wo;
  EXPECT_EQ(Ist.GenaueAstronomie, Soll.GenaueAstronomie) << Wo;
  EXPECT_EQ(Ist.Jahr, Soll.Jahr) << Wo;
  EXPECT_EQ(Ist.geaendert, Soll.geaendert) << Wo;
}

// The record a user without stored values must get; each case of LoaderTakesOnlyUsableValues
// starts from it and changes at most one field.
EinstellTyp Defaults() {
  EinstellTyp Soll{};
  Soll.RegionNr = 2;
  Soll.OrtNr = 1;
  Soll.LaengenGrad = 1107000;
  Soll.BreitenGrad = 4945000;
  Soll.Berechnungsmode = 3;
  Soll.ZeitZone = 1;
  Soll.MarkFeiertage = true;
  Soll.MarkSamstage = false;
  Soll.MarkSonntage = true;
  Soll.SonnenAufUnterGang = true;
  Soll.DuesenStartEnde = false;
  Soll.Tagesbezeichungen = true;
  Soll.GenaueAstronomie = false;  // the lunation table and the year steps
  Soll.Jahr = DiesesJahr();
  Soll.geaendert = false;
  return Soll;
}

// A user whose store lives in a temporary directory, as at program start: Init, then the
// record with its defaults.
class EinstellTest : public ::testing::Test {
 protected:
  // Store was built on Tmp.Pfad, so an empty path means no temporary directory could be made and
  // nothing below would touch a private store. Done comes first so that state left by an earlier
  // test is gone before the backend and Init take effect.
  void SetUp() override {
    ASSERT_FALSE(Tmp.Pfad.empty());
    L_REGIST_Done();
    L_REGIST_SetBackend(&Store);
    Einstell::Init();
    L_REGIST_SetRegistryPath(Utf8ToUtf16((Tmp.Pfad / "fallback").string()));
  }
  // Leaves no backend set, so nothing reaches Store after the fixture (and the directory below it)
  // is destroyed.
  void TearDown() override {
    L_REGIST_Done();
    L_REGIST_SetBackend(nullptr);
  }
  // The record after a program start: defaults, then the stored values.
  EinstellTyp Start() {
    // SetDefault first, so every value that is absent or rejected by ReStoreMask keeps its
    // default; ReStoreMask then lays the stored values over it.
    EinstellTyp Einstell;
    Einstell::SetDefault(&Einstell);
    Einstell::ReStoreMask(&Einstell);
    return Einstell;
  }
  // Writes one integer under the program's key, as the program would, so a test can plant a single
  // value before Start.
  void Speichere(const char16_t* Name, int32_t Wert) { L_REGIST_SetIntegerValue(Name, HKEY_CURRENT_USER, Wert); }

  TempDir Tmp;
  IniStore Store{Tmp.Pfad};
};

TEST_F(EinstellTest, FreshUserGetsTheDefaults) {
  EXPECT_TRUE(L_REGIST_GetAllowRegistryAccess());
  ExpectGleich(Start(), Defaults(), "fresh user");

  // SetDefault overwrites every field, geaendert included.
  EinstellTyp Einstell;
  // 0xA5 in every byte makes any field that SetDefault skipped show up as a value no default has.
  std::memset(&Einstell, 0xA5, sizeof Einstell);
  Einstell.geaendert = true;
  Einstell::SetDefault(&Einstell);
  ExpectGleich(Einstell, Defaults(), "SetDefault over garbage");
}

TEST_F(EinstellTest, EveryFieldRoundTripsThroughTheStore) {
  EinstellTyp Gespeichert{};
  // Every field is set to a value other than its default, with negative longitude, latitude and
  // zone, so a field that is not saved or not loaded shows up.
  Gespeichert.RegionNr = TH_K;
  Gespeichert.OrtNr = 10;
  Gespeichert.LaengenGrad = -12345678;
  Gespeichert.BreitenGrad = -4945000;
  Gespeichert.Berechnungsmode = MODE_BUERGDAEMM;
  Gespeichert.ZeitZone = -11;
  Gespeichert.MarkFeiertage = false;
  Gespeichert.MarkSamstage = true;
  Gespeichert.MarkSonntage = false;
  Gespeichert.SonnenAufUnterGang = false;
  Gespeichert.DuesenStartEnde = true;
  Gespeichert.Tagesbezeichungen = false;
  Gespeichert.GenaueAstronomie = true;
  Gespeichert.Jahr = 1582;
  Gespeichert.geaendert = true;
  Einstell::StoreMask(&Gespeichert);

  EinstellTyp Soll = Gespeichert;
  // geaendert has no stored value, so after a reload it is false whatever was saved.
  Soll.geaendert = false;  // not stored
  ExpectGleich(Start(), Soll, "all changed");

  // Every value is an integer under its own name; Booleans as 1 and 0.
  const struct {
    const char16_t* Name;
    int32_t Wert;
  } Werte[] = {
      {u"Region", 131072}, {u"Ort", 10},          {u"Laenge", -12345678},     {u"Breite", -4945000},
      {u"Rechenmode", 4},  {u"Zeitzone", -11},    {u"MarkFeiertage", 0},      {u"MarkSamstage", 1},
      {u"MarkSonntage", 0}, {u"SonnenAufUnterGang", 0}, {u"DuesenStartEnde", 1}, {u"Tagesbezeichungen", 0},
      {u"Jahr", 1582},     {u"GenaueAstronomie", 1},
  };
  // Reads the raw values back from the store: TH_K appears as 131072 and MODE_BUERGDAEMM as 4, and
  // each Boolean as 0 or 1.
  for (const auto& Wert : Werte) {
    int32_t Zahl = 0;
    EXPECT_TRUE(Store.ReadInteger(HKEY_CURRENT_USER, PROGRAM_KEY, Wert.Name, Zahl)) << Utf16ToUtf8(Wert.Name);
    EXPECT_EQ(Zahl, Wert.Wert) << Utf16ToUtf8(Wert.Name);
  }
  // geaendert must not be written at all, not even as 0.
  EXPECT_FALSE(Store.ValueExists(HKEY_CURRENT_USER, PROGRAM_KEY, u"geaendert"));

  // And back to the defaults' values.
  EinstellTyp Standard = Defaults();
  // Storing the defaults over the changed record must overwrite every value written before.
  Einstell::StoreMask(&Standard);
  ExpectGleich(Start(), Defaults(), "defaults stored");
}

TEST_F(EinstellTest, LoaderTakesOnlyUsableValues) {
  // One stored value per case: Booleans are taken only as 0 or 1, L_REGIST_INTEGER_INVALID is
  // refused for year and region, and the other numbers (mode 7, zone 30, place 99, the lowest
  // latitude) are taken without a range check.
  const struct {
    const char* Name;
    const char16_t* Wertname;
    int32_t Wert;
    void (*Aendern)(EinstellTyp&);  // what the value does to the defaults
  } Faelle[] = {
      {"Saturdays on", u"MarkSamstage", 1, [](EinstellTyp& E) { E.MarkSamstage = true; }},
      {"Saturdays 5 ignored", u"MarkSamstage", 5, [](EinstellTyp&) {}},
      {"Saturdays -1 ignored", u"MarkSamstage", -1, [](EinstellTyp&) {}},
      {"holidays off", u"MarkFeiertage", 0, [](EinstellTyp& E) { E.MarkFeiertage = false; }},
      {"holidays 2 ignored", u"MarkFeiertage", 2, [](EinstellTyp&) {}},
      {"precise on", u"GenaueAstronomie", 1, [](EinstellTyp& E) { E.GenaueAstronomie = true; }},
      {"precise 0 taken", u"GenaueAstronomie", 0, [](EinstellTyp&) {}},
      {"precise 2 ignored", u"GenaueAstronomie", 2, [](EinstellTyp&) {}},
      {"precise -1 ignored", u"GenaueAstronomie", -1, [](EinstellTyp&) {}},
      {"year 1582 taken", u"Jahr", 1582, [](EinstellTyp& E) { E.Jahr = 1582; }},
      {"year 0 taken", u"Jahr", 0, [](EinstellTyp& E) { E.Jahr = 0; }},
      {"year 2147483647 ignored", u"Jahr", L_REGIST_INTEGER_INVALID, [](EinstellTyp&) {}},
      {"region 2147483647 ignored", u"Region", L_REGIST_INTEGER_INVALID, [](EinstellTyp&) {}},
      {"mode 7 taken", u"Rechenmode", 7, [](EinstellTyp& E) { E.Berechnungsmode = 7; }},
      {"zone 30 taken", u"Zeitzone", 30, [](EinstellTyp& E) { E.ZeitZone = 30; }},
      {"place 99 taken", u"Ort", 99, [](EinstellTyp& E) { E.OrtNr = 99; }},
      {"latitude -2147483648 taken", u"Breite", -2147483647 - 1,
       [](EinstellTyp& E) { E.BreitenGrad = -2147483647 - 1; }},
  };
  // Removing the store's folder before each case leaves exactly one stored value, so a case is not
  // disturbed by the value of the one before.
  for (const auto& Fall : Faelle) {
    fs::remove_all(Tmp.Pfad / "Fendrach");
    Speichere(Fall.Wertname, Fall.Wert);
    EinstellTyp Soll = Defaults();
    Fall.Aendern(Soll);
    ExpectGleich(Start(), Soll, Fall.Name);
  }
}

// A mode written as a plain number must reach CalcHorizontHoehe as civil twilight, six degrees
// below the horizon.
TEST_F(EinstellTest, StoredModeFourGivesCivilTwilight) {
  Speichere(u"Rechenmode", 4);
  EinstellTyp Einstell = Start();
  EXPECT_EQ(Einstell::CalcHorizontHoehe(&Einstell), -6.0);
}

// Values of the right name but stored as text are not read as numbers, so both fields keep their
// defaults.
TEST_F(EinstellTest, ValueStoredAsTextKeepsTheDefault) {
  L_REGIST_SetStringValue(u"Jahr", HKEY_CURRENT_USER, u"1582");
  L_REGIST_SetStringValue(u"MarkSamstage", HKEY_CURRENT_USER, u"1");
  ExpectGleich(Start(), Defaults(), "texts");
}

TEST_F(EinstellTest, DamagedStoreKeepsWhatCanBeReadAndAFailedSaveSaysSo) {
  fs::create_directories(Tmp.Pfad / "Fendrach");
  // The file has a sound section and value, then a broken line, then another value; Region (8,
  // that is BE) and Jahr must both be read, so the broken line is skipped without ending the
  // section.
  WriteFile(Tmp.Pfad / "Fendrach" / "Jahrweiser.conf", "[1.0]\nRegion=8\n[\nJahr=1582\n");
  EinstellTyp Soll = Defaults();
  Soll.RegionNr = BE;
  Soll.Jahr = 1582;
  // Captured only to keep the warnings about the damaged file out of the test output.
  testing::internal::CaptureStderr();
  ExpectGleich(Start(), Soll, "damaged store");

  // Saving keeps the damaged file aside and writes a sound one.
  EinstellTyp Einstell = Soll;
  Einstell.Jahr = 2040;
  EXPECT_TRUE(Einstell::StoreMask(&Einstell));
  testing::internal::GetCapturedStderr();
  ExpectGleich(Start(), Einstell, "after saving");
  EXPECT_EQ(ReadFile(Tmp.Pfad / "Fendrach" / "Jahrweiser.conf.bad"), "[1.0]\nRegion=8\n[\nJahr=1582\n");

  // A store that cannot be written: StoreMask says so; the file stays as it was.
  const std::string Alt = ReadFile(Tmp.Pfad / "Fendrach" / "Jahrweiser.conf");
  // Moving the folder away and putting a plain file in its place leaves the store no folder to
  // write into; the moved folder keeps the last sound file for comparison.
  fs::rename(Tmp.Pfad / "Fendrach", Tmp.Pfad / "weg");
  WriteFile(Tmp.Pfad / "Fendrach", "kein Ordner");
  Einstell.Jahr = 2041;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(Einstell::StoreMask(&Einstell));
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(ReadFile(Tmp.Pfad / "weg" / "Jahrweiser.conf"), Alt);
}

#ifndef _WIN32  // the saves are counted through Linux's inotify
// The first StoreMask creates the folder, which must exist before the counter can watch it.
TEST_F(EinstellTest, StoreMaskIsOneSave) {
  EinstellTyp Einstell = Defaults();
  Einstell::StoreMask(&Einstell);
  SaveCounter Zaehler(Tmp.Pfad / "Fendrach", "Jahrweiser.conf");
  ASSERT_TRUE(Zaehler.Works());
  Einstell.Jahr = 2040;
  EXPECT_TRUE(Einstell::StoreMask(&Einstell));
  // All fourteen values of one StoreMask must reach the disk in a single replacement of the file.
  EXPECT_EQ(Zaehler.Saves(), 1);
}
#endif

// The dialog shows the zone as entry ZeitZone + 11 of its list: a stored zone that leaves no
// 32-bit entry is damage and keeps the default; every other zone is taken as stored.
TEST_F(EinstellTest, ZoneThatLeavesNoListEntryKeepsTheDefault) {
  // Entry ZeitZone + 11 must fit 32 bits: 2147483636 + 11 is INT32_MAX and is kept, while
  // 2147483637 and 2147483646 fall back to the default zone 1; negative zones, down to the lowest,
  // are kept.
  const struct {
    int32_t Gespeichert;
    int32_t Geladen;
  } Faelle[] = {
      {2147483646, 1}, {2147483637, 1}, {2147483636, 2147483636}, {30, 30},
      {-11, -11},      {12, 12},        {-2147483647 - 1, -2147483647 - 1},
  };
  // Each case overwrites the same single value, so no folder removal is needed between cases.
  for (const auto& Fall : Faelle) {
    Speichere(u"Zeitzone", Fall.Gespeichert);
    const EinstellTyp Einstell = Start();
    EXPECT_EQ(Einstell.ZeitZone, Fall.Geladen) << Fall.Gespeichert;
    // What the dialog computes from it stays a 32-bit number.
    EXPECT_LE(int64_t{Einstell.ZeitZone} + ZZ_UTC, int64_t{INT32_MAX}) << Fall.Gespeichert;
  }
}

// Records the order of the writes.
class Protokoll : public RegistryBackend {
 public:
  // Every read fails, so nothing is loaded; only integer writes below the program's key are
  // recorded, and text writes report failure.
  bool OpenKey(KeyHandleType, const std::u16string&) override { return true; }
  bool ValueExists(KeyHandleType, const std::u16string&, const std::u16string&) override { return false; }
  bool ReadInteger(KeyHandleType, const std::u16string&, const std::u16string&, int32_t&) override { return false; }
  bool ReadString(KeyHandleType, const std::u16string&, const std::u16string&, std::u16string&) override {
    return false;
  }
  bool WriteInteger(KeyHandleType Key, const std::u16string& KeyPath, const std::u16string& Name,
                    int32_t) override {
    if (Key == HKEY_CURRENT_USER && KeyPath == PROGRAM_KEY) Namen.push_back(Utf16ToUtf8(Name));
    return true;
  }
  bool WriteString(KeyHandleType, const std::u16string&, const std::u16string&, const std::u16string&) override {
    return false;
  }
  std::vector<std::string> Namen;
};

TEST_F(EinstellTest, StoreMaskWritesInItsOrder) {
  Protokoll Aufzeichnung;
  // Only for this test; TearDown sets the backend back to none.
  L_REGIST_SetBackend(&Aufzeichnung);
  EinstellTyp Einstell = Defaults();
  Einstell::StoreMask(&Einstell);
  // The fourteen names in the order StoreMask writes them; geaendert is not among them.
  const std::vector<std::string> Reihenfolge = {
      "Region",        "Ort",          "Laenge",       "Breite",
      "Rechenmode",    "Zeitzone",     "MarkFeiertage", "MarkSamstage",
      "MarkSonntage",  "SonnenAufUnterGang", "DuesenStartEnde", "Tagesbezeichungen",
      "Jahr",          "GenaueAstronomie",
  };
  EXPECT_EQ(Aufzeichnung.Namen, Reihenfolge);
}

// Unknown modes (5, -1 and the largest int) fall back to -50/60 degrees, the same altitude as
// MODE_AMTLICH and MODE_BUERGERLICH.
TEST(Einstell, HorizonAltitudeOfEveryMode) {
  const struct {
    int32_t Mode;
    double Hoehe;
  } Faelle[] = {
      {MODE_ASTRONOMISCH, 0.0},
      {MODE_AMTLICH, -0.8333333333333334},
      {MODE_NAUTISCH, -1.1666666666666667},
      {MODE_BUERGERLICH, -0.8333333333333334},
      {MODE_BUERGDAEMM, -6.0},
      {5, -50.0 / 60.0},
      {-1, -50.0 / 60.0},
      {2147483647, -50.0 / 60.0},
  };
  for (const auto& Fall : Faelle) {
    // EinstellTyp{} zeroes every other field, so only the mode can change the result.
    EinstellTyp Einstell{};
    Einstell.Berechnungsmode = Fall.Mode;
    EXPECT_EQ(Einstell::CalcHorizontHoehe(&Einstell), Fall.Hoehe) << Fall.Mode;
  }
}

// For a mask of several regions the name of the highest named bit wins, as 3 and NW | BE show;
// 262144 alone has no name and does not hide a lower named bit; -1 sets every bit and gives the
// last name, while the sign bit alone gives none.
TEST(Einstell, RegionNameIsThatOfTheHighestBit) {
  const struct {
    int32_t Maske;
    const char16_t* Name;
  } Faelle[] = {
      {0, u""},
      {BW, u"Baden-Württemberg"},
      {BY, u"Bayern"},
      {3, u"Bayern"},
      {BY_K, u"Bayern (katholisch)"},
      {MV, u"Mecklenburg-Vorpommern"},
      {NW | BE, u"Nordrhein-Westfalen"},
      {TH, u"Thüringen"},
      {TH_K, u"Thüringen (katholisch)"},
      {UEBERALL, u"Thüringen (katholisch)"},
      {262144, u""},
      {262144 | SH, u"Schleswig-Holstein"},
      {-1, u"Thüringen (katholisch)"},
      {-2147483647 - 1, u""},
  };
  for (const auto& Fall : Faelle) EXPECT_EQ(Einstell::CnvRegionNummerToName(Fall.Maske), Fall.Name) << Fall.Maske;
}

// Sunrise (Richtung -1) or sunset (+1) in minutes of UT, by the NOAA solar calculator's
// formulas (after Meeus): a model of its own, independent of astro/sun.
double NoaaSonne(int Jahr, int Monat, int Tag, double Breite, double Laenge, int Richtung) {
  const double Rad = std::numbers::pi / 180;
  // March starts the shifted year so February comes last; Jd0 is the Julian day at 0h UT of the
  // date. For 1 January 2000: a = 1, y = 6799, m = 10, and the sum gives 2451545, minus 0.5 is
  // 2451544.5.
  const int a = (14 - Monat) / 12, y = Jahr + 4800 - a, m = Monat + 12 * a - 3;
  const double Jd0 = Tag + (153 * m + 2) / 5 + 365.0 * y + y / 4 - y / 100 + y / 400 - 32045 - 0.5;
  // Starts at noon UT; each of the three passes evaluates the sun at the time the pass before
  // found, which brings the estimate close to the actual event.
  double Minuten = 720;
  for (int Schritt = 0; Schritt < 3; ++Schritt) {
    // Julian centuries since the epoch J2000.0, the time argument of all the series below.
    const double T = (Jd0 + Minuten / 1440 - 2451545.0) / 36525;
    const double L0 = std::fmod(280.46646 + T * (36000.76983 + T * 0.0003032), 360.0);
    const double M = 357.52911 + T * (35999.05029 - 0.0001537 * T);
    const double e = 0.016708634 - T * (0.000042037 + 0.0000001267 * T);
    const double C = std::sin(M * Rad) * (1.914602 - T * (0.004817 + 0.000014 * T)) +
                     std::sin(2 * M * Rad) * (0.019993 - 0.000101 * T) + std::sin(3 * M * Rad) * 0.000289;
    const double Omega = 125.04 - 1934.136 * T;
    const double Lambda = L0 + C - 0.00569 - 0.00478 * std::sin(Omega * Rad);
    const double Eps0 = 23 + (26 + (21.448 - T * (46.815 + T * (0.00059 - T * 0.001813))) / 60) / 60;
    const double Eps = Eps0 + 0.00256 * std::cos(Omega * Rad);
    const double Dekl = std::asin(std::sin(Eps * Rad) * std::sin(Lambda * Rad));
    const double yy = std::pow(std::tan(Eps * Rad / 2), 2);
    const double Zeitgleichung =
        4 / Rad *
        (yy * std::sin(2 * L0 * Rad) - 2 * e * std::sin(M * Rad) + 4 * e * yy * std::sin(M * Rad) * std::cos(2 * L0 * Rad) -
         0.5 * yy * yy * std::sin(4 * L0 * Rad) - 1.25 * e * e * std::sin(2 * M * Rad));
    // Hour angle of the sun at a zenith of 90.833 degrees, the same 50 arc minutes below the
    // horizon that the test passes to SunRaise3 and SunSet3.
    const double Stunde = std::acos(std::cos(90.833 * Rad) / (std::cos(Breite * Rad) * std::cos(Dekl)) -
                                    std::tan(Breite * Rad) * std::tan(Dekl)) / Rad;
    // Four minutes of time per degree: rise (Richtung -1) comes before local noon by the hour
    // angle, set after it, and a place further east sees both earlier.
    Minuten = 720 - 4 * (Laenge - Richtung * Stunde) - Zeitgleichung;
  }
  return Minuten;
}

TEST(Einstell, PlacesLieWhereTheirNamesSay) {
  // Each place of the list against where the place is (from an atlas, to about a kilometre):
  // its sunrise and sunset on two winter days, computed by another model, within 3 minutes;
  // a place a degree of longitude off is 4 minutes off.
  const struct {
    const char16_t* Ort;
    double Breite, Laenge;
  } Atlas[] = {
      {u"Nürnberg", 49.45, 11.07},
      {u"Berlin", 52.52, 13.41},
      {u"Kassel", 51.32, 9.50},
      {u"Pinzberg - Modellflugplatz", 49.67, 11.10},
      {u"Slagnäs", 65.61, 18.16},
      {u"Arvidsjaur", 65.61, 19.26},
      {u"Sarigerme", 36.70, 28.70},
      {u"Herzogenaurach", 49.57, 10.89},
      {u"Marloffstein - Modellflugplatz", 49.62, 11.08},
      {u"Tokyo - Narita Airport", 35.77, 140.38},
  };
  // The list holds one entry more than the atlas, entry 0 for the typed-in position, so atlas
  // entry OrtNr - 1 belongs to list entry OrtNr.
  ASSERT_EQ(std::size(Atlas) + 1, static_cast<size_t>(ANZAHL_ORTE));
  // Entry 0 is the typed-in position, named for it.
  EXPECT_EQ(Einstell::CnvStandOrtNummerToName(0), u"Positionseingabe");
  for (int32_t OrtNr = 1; OrtNr < ANZAHL_ORTE; ++OrtNr) {
    const auto& Ort = Atlas[OrtNr - 1];
    const StandOrtTyp& Eintrag = StandOrtListe[OrtNr];
    ASSERT_EQ(Einstell::CnvStandOrtNummerToName(OrtNr), Ort.Ort) << OrtNr;
    // A zone near the sun's, so that the times stay inside the day; no summer time in February.
    const double Zone = std::round(Ort.Laenge / 15);
    for (DateRec Tag : {DateRec{10, 2, 2024}, DateRec{1, 3, 2025}}) {
      for (int Richtung : {-1, 1}) {
        TimeRec Zeit{};
        const bool Gibt = Richtung < 0 ? SunRaise3(&Zeit, &Tag, Zone, double(Eintrag.LaengenGrad),
                                                   double(Eintrag.BreitenGrad), -50.0 / 60)
                                       : SunSet3(&Zeit, &Tag, Zone, double(Eintrag.LaengenGrad),
                                                 double(Eintrag.BreitenGrad), -50.0 / 60);
        ASSERT_TRUE(Gibt) << OrtNr;
        const double Erwartet =
            NoaaSonne(Tag.Year, Tag.Month, Tag.Day, Ort.Breite, Ort.Laenge, Richtung) + Zone * 60;
        EXPECT_NEAR(Zeit.Hour * 60 + Zeit.Min, Erwartet, 3.0)
            << Utf16ToUtf8(Ort.Ort) << " " << Tag.Day << "." << Tag.Month << " " << (Richtung < 0 ? "rise" : "set");
      }
    }
  }
  // No place outside the list.
  for (int32_t OrtNr : {-1, ANZAHL_ORTE, 2147483647, -2147483647 - 1})
    EXPECT_EQ(Einstell::CnvStandOrtNummerToName(OrtNr), u"") << OrtNr;
}

TEST(Einstell, DegreesMinutesSeconds) {
  // 52 + 31/60 + 24.26/3600 = 52.5234055...; the last case shows the parts are added as they come,
  // so -1 degree and 30 minutes give -0.5, not -1.5.
  EXPECT_NEAR(static_cast<double>(Einstell::CnvPositionGradMinSecToGrad(52, 31, 24.26L)), 52.52340555555556, 1e-13);
  EXPECT_EQ(Einstell::CnvPositionGradMinSecToGrad(0, 0, 0.0L), 0.0L);
  // The parts are simply added, signs included.
  EXPECT_EQ(Einstell::CnvPositionGradMinSecToGrad(-1, 30, 0.0L), -0.5L);
}

}  // namespace
