#include "flightdiary/flugbuch_store.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "settings/l_regist.h"

namespace {

// Stored margins are whole thousandths of a centimetre.
constexpr double RAND_SPEICHER_FAKTOR = 1000.0;

// A margin in centimetres as stored: thousandths, rounded half away from zero (so -0.5 cm is
// kept as -500, not -499), saturated at the 32-bit range instead of overflowing.
int32_t RandToStored(double Rand) {
  const double Tausendstel = std::round(Rand * RAND_SPEICHER_FAKTOR);
  if (std::isnan(Tausendstel)) return 0;
  if (Tausendstel >= double(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (Tausendstel <= double(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return int32_t(Tausendstel);
}

double StoredToRand(int32_t Wert) { return Wert / RAND_SPEICHER_FAKTOR; }

int32_t GetInteger(const std::u16string& Name) { return L_REGIST_GetIntegerValue(Name, HKEY_CURRENT_USER); }
bool GetBool(const std::u16string& Name) { return GetInteger(Name) == 1; }
void SetInteger(const std::u16string& Name, int32_t Wert) { L_REGIST_SetIntegerValue(Name, HKEY_CURRENT_USER, Wert); }
void SetBool(const std::u16string& Name, bool Wert) { SetInteger(Name, Wert ? 1 : 0); }

}  // namespace

void FlugbuchReadRegistry(FlugbuchDataPtrTyp FlugbuchDataPtr) {
  FlugbuchDataTyp& FD = *FlugbuchDataPtr;
  const int32_t DatumDrucken = GetInteger(u"Flugbuch_DatumDrucken");
  // Nothing stored yet: the record keeps what it has.
  if (DatumDrucken == L_REGIST_INTEGER_INVALID) return;
  FD.DatumDrucken = DatumDrucken == 1;
  FD.DatenDrucken = GetBool(u"Flugbuch_DatenDrucken");
  FD.TabelleDrucken = GetBool(u"Flugbuch_TabelleDrucken");
  FD.GelaendeStr = L_REGIST_GetStringValue(u"Flugbuch_Gelaende", HKEY_CURRENT_USER);
  FD.DatumVon.Day = uint8_t(GetInteger(u"Flugbuch_DatumVon_Tag"));
  FD.DatumVon.Month = uint8_t(GetInteger(u"Flugbuch_DatumVon_Monat"));
  FD.DatumVon.Year = uint16_t(GetInteger(u"Flugbuch_Datum_Jahr"));
  FD.DatumBis.Day = uint8_t(GetInteger(u"Flugbuch_DatumBis_Tag"));
  FD.DatumBis.Month = uint8_t(GetInteger(u"Flugbuch_DatumBis_Monat"));
  const int32_t BisJahr = GetInteger(u"Flugbuch_DatumBis_Jahr");
  FD.DatumBis.Year = BisJahr == L_REGIST_INTEGER_INVALID ? FD.DatumVon.Year : uint16_t(BisJahr);
  FD.Rueckwaerts = GetBool(u"Flugbuch_Rueckwaerts");
  FD.LinkerRand = StoredToRand(GetInteger(u"Flugbuch_LinkerRand"));
  FD.ObererRand = StoredToRand(GetInteger(u"Flugbuch_ObererRand"));
  FD.Doppelseitig = GetBool(u"Flugbuch_Doppelseitig");
  FD.WochenendenDoppelt = GetBool(u"Flugbuch_DoppelWochenende");
  FD.Vorderseite = GetBool(u"Flugbuch_Vorderseiten");
  FD.Rueckseite = GetBool(u"Flugbuch_Rueckseiten");
  FD.DunkelDrucken = GetBool(u"Flugbuch_DunkelDrucken");
}

// The eighteen values form one group; they are written here and nowhere else.
bool FlugbuchWriteRegistry(FlugbuchDataPtrTyp FlugbuchDataPtr, std::u16string* Why) {
  const FlugbuchDataTyp& FD = *FlugbuchDataPtr;
  L_REGIST_BeginBatch();
  SetBool(u"Flugbuch_DoppelWochenende", FD.WochenendenDoppelt);
  SetBool(u"Flugbuch_Doppelseitig", FD.Doppelseitig);
  SetBool(u"Flugbuch_DatumDrucken", FD.DatumDrucken);
  SetBool(u"Flugbuch_DatenDrucken", FD.DatenDrucken);
  SetBool(u"Flugbuch_TabelleDrucken", FD.TabelleDrucken);
  L_REGIST_SetStringValue(u"Flugbuch_Gelaende", HKEY_CURRENT_USER, FD.GelaendeStr);
  SetInteger(u"Flugbuch_DatumVon_Tag", FD.DatumVon.Day);
  SetInteger(u"Flugbuch_DatumVon_Monat", FD.DatumVon.Month);
  SetInteger(u"Flugbuch_Datum_Jahr", FD.DatumVon.Year);
  SetInteger(u"Flugbuch_DatumBis_Tag", FD.DatumBis.Day);
  SetInteger(u"Flugbuch_DatumBis_Monat", FD.DatumBis.Month);
  SetInteger(u"Flugbuch_DatumBis_Jahr", FD.DatumBis.Year);
  SetBool(u"Flugbuch_Rueckwaerts", FD.Rueckwaerts);
  SetInteger(u"Flugbuch_LinkerRand", RandToStored(FD.LinkerRand));
  SetInteger(u"Flugbuch_ObererRand", RandToStored(FD.ObererRand));
  SetBool(u"Flugbuch_Vorderseiten", FD.Vorderseite);
  SetBool(u"Flugbuch_Rueckseiten", FD.Rueckseite);
  SetBool(u"Flugbuch_DunkelDrucken", FD.DunkelDrucken);
  return L_REGIST_CommitBatch(Why);
}
