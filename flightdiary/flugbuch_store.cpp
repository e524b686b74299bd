#include "flightdiary/flugbuch_store.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>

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

// One stored value: its name and how its field becomes the integer stored and comes back from
// the integer read. A value that is not stored reads as L_REGIST_INTEGER_INVALID and goes through
// the same conversion (a missing Boolean reads False, a missing day 255); the site is the one
// text, with no conversion.
struct FlugbuchWertTyp {
  const char16_t* Name;
  int32_t (*Gespeichert)(const FlugbuchDataTyp& FD);  // nullptr for the text
  void (*Laden)(FlugbuchDataTyp& FD, int32_t Wert);
};

template <bool FlugbuchDataTyp::*Feld>
constexpr FlugbuchWertTyp Schalter(const char16_t* Name) {  // 1 and 0; True exactly for 1
  return {Name, [](const FlugbuchDataTyp& FD) -> int32_t { return FD.*Feld ? 1 : 0; },
          [](FlugbuchDataTyp& FD, int32_t Wert) { FD.*Feld = Wert == 1; }};
}

template <DateRec FlugbuchDataTyp::*Datum, auto DateRec::*Feld>
constexpr FlugbuchWertTyp Datumsfeld(const char16_t* Name) {  // the low 8 (day, month) or 16 bits (year)
  using FeldTyp = std::remove_reference_t<decltype(std::declval<DateRec&>().*Feld)>;
  return {Name, [](const FlugbuchDataTyp& FD) -> int32_t { return (FD.*Datum).*Feld; },
          [](FlugbuchDataTyp& FD, int32_t Wert) { (FD.*Datum).*Feld = static_cast<FeldTyp>(Wert); }};
}

template <double FlugbuchDataTyp::*Feld>
constexpr FlugbuchWertTyp Rand(const char16_t* Name) {  // thousandths of a centimetre
  return {Name, [](const FlugbuchDataTyp& FD) { return RandToStored(FD.*Feld); },
          [](FlugbuchDataTyp& FD, int32_t Wert) { FD.*Feld = StoredToRand(Wert); }};
}

// The last year of the range; when it is not stored (as by older versions), the first year.
constexpr FlugbuchWertTyp BIS_JAHR = {
    u"Flugbuch_DatumBis_Jahr", [](const FlugbuchDataTyp& FD) -> int32_t { return FD.DatumBis.Year; },
    [](FlugbuchDataTyp& FD, int32_t Wert) {
      FD.DatumBis.Year = Wert == L_REGIST_INTEGER_INVALID ? FD.DatumVon.Year : static_cast<uint16_t>(Wert);
    }};

constexpr const char16_t* DATUM_DRUCKEN = u"Flugbuch_DatumDrucken";

// The eighteen values, in the order in which they are written; they are read in the same order,
// so the first year is there when the last year falls back on it.
using F = FlugbuchDataTyp;
const FlugbuchWertTyp FLUGBUCH_WERTE[] = {
    Schalter<&F::WochenendenDoppelt>(u"Flugbuch_DoppelWochenende"),
    Schalter<&F::Doppelseitig>(u"Flugbuch_Doppelseitig"),
    Schalter<&F::DatumDrucken>(DATUM_DRUCKEN),
    Schalter<&F::DatenDrucken>(u"Flugbuch_DatenDrucken"),
    Schalter<&F::TabelleDrucken>(u"Flugbuch_TabelleDrucken"),
    {u"Flugbuch_Gelaende", nullptr, nullptr},
    Datumsfeld<&F::DatumVon, &DateRec::Day>(u"Flugbuch_DatumVon_Tag"),
    Datumsfeld<&F::DatumVon, &DateRec::Month>(u"Flugbuch_DatumVon_Monat"),
    Datumsfeld<&F::DatumVon, &DateRec::Year>(u"Flugbuch_Datum_Jahr"),
    Datumsfeld<&F::DatumBis, &DateRec::Day>(u"Flugbuch_DatumBis_Tag"),
    Datumsfeld<&F::DatumBis, &DateRec::Month>(u"Flugbuch_DatumBis_Monat"),
    BIS_JAHR,
    Schalter<&F::Rueckwaerts>(u"Flugbuch_Rueckwaerts"),
    Rand<&F::LinkerRand>(u"Flugbuch_LinkerRand"),
    Rand<&F::ObererRand>(u"Flugbuch_ObererRand"),
    Schalter<&F::Vorderseite>(u"Flugbuch_Vorderseiten"),
    Schalter<&F::Rueckseite>(u"Flugbuch_Rueckseiten"),
    Schalter<&F::DunkelDrucken>(u"Flugbuch_DunkelDrucken"),
};

}  // namespace

void FlugbuchReadRegistry(FlugbuchDataPtrTyp FlugbuchDataPtr) {
  FlugbuchDataTyp& FD = *FlugbuchDataPtr;
  // Nothing stored yet: the record keeps what it has.
  const int32_t DatumDrucken = L_REGIST_GetIntegerValue(DATUM_DRUCKEN, HKEY_CURRENT_USER);
  if (DatumDrucken == L_REGIST_INTEGER_INVALID) return;
  for (const FlugbuchWertTyp& Wert : FLUGBUCH_WERTE) {
    if (Wert.Laden == nullptr) {
      FD.GelaendeStr = L_REGIST_GetStringValue(Wert.Name, HKEY_CURRENT_USER);
    } else {
      const bool SchonGelesen = std::u16string_view(Wert.Name) == DATUM_DRUCKEN;
      Wert.Laden(FD, SchonGelesen ? DatumDrucken : L_REGIST_GetIntegerValue(Wert.Name, HKEY_CURRENT_USER));
    }
  }
}

bool FlugbuchWriteRegistry(FlugbuchDataPtrTyp FlugbuchDataPtr, std::u16string* Why) {
  const FlugbuchDataTyp& FD = *FlugbuchDataPtr;
  L_REGIST_BeginBatch();
  for (const FlugbuchWertTyp& Wert : FLUGBUCH_WERTE) {
    if (Wert.Gespeichert == nullptr) {
      L_REGIST_SetStringValue(Wert.Name, HKEY_CURRENT_USER, FD.GelaendeStr);
    } else {
      L_REGIST_SetIntegerValue(Wert.Name, HKEY_CURRENT_USER, Wert.Gespeichert(FD));
    }
  }
  return L_REGIST_CommitBatch(Why);
}
