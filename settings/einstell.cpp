#include "settings/einstell.h"

#include <climits>

#include "core/l_calend.h"
#include "settings/l_regist.h"

EinstellTyp EinstellDat;

namespace {

L_REGIST_ProgramIdentifierType ProgramIdentifier;

// Every stored field of the record: its value name, the field, its default and the stored
// values that are taken (anything else, not stored included, keeps the field). Defaults,
// loading and saving all go through this table, in its order.
struct GespeicherterWertTyp {
  const char16_t* Name;
  int32_t EinstellTyp::*Zahl;   // an integer field ...
  bool EinstellTyp::*Schalter;  // ... or a Boolean one, stored as 1 and 0
  int32_t Vorgabe;              // the default (Booleans 1 and 0)
  int32_t Min;                  // stored values in Min ... Max are taken
  int32_t Max;
};

// An integer is taken whatever it is, unless it reads as not stored.
constexpr int32_t ZAHL_MIN = INT32_MIN;
constexpr int32_t ZAHL_MAX = L_REGIST_INTEGER_INVALID - 1;
// The dialog shows a zone as entry ZeitZone + ZZ_UTC of its list: a stored zone for which that is
// no 32-bit number (a damaged value near 2147483647) is no zone. Any other, however far outside
// -11 ... +12, is taken as stored.
constexpr int32_t ZONE_MAX = INT32_MAX - ZZ_UTC;
// The default year is the current one, worked out when the defaults are set.
constexpr int32_t HEUTIGES_JAHR = INT32_MIN;

// The default position 11.07° E, 49.45° N is the rounded Nürnberg position, not the place list's.
using E = EinstellTyp;
constexpr GespeicherterWertTyp GESPEICHERTE_WERTE[] = {
    // Name                 Zahl                 Schalter                Vorgabe           Min       Max
    {u"Region",             &E::RegionNr,        nullptr,                BY,               ZAHL_MIN, ZAHL_MAX},
    {u"Ort",                &E::OrtNr,           nullptr,                ORT_NUERNBERG,    ZAHL_MIN, ZAHL_MAX},
    {u"Laenge",             &E::LaengenGrad,     nullptr,                1107000,          ZAHL_MIN, ZAHL_MAX},
    {u"Breite",             &E::BreitenGrad,     nullptr,                4945000,          ZAHL_MIN, ZAHL_MAX},
    {u"Rechenmode",         &E::Berechnungsmode, nullptr,                MODE_BUERGERLICH, ZAHL_MIN, ZAHL_MAX},
    {u"Zeitzone",           &E::ZeitZone,        nullptr,                1,                ZAHL_MIN, ZONE_MAX},
    {u"MarkFeiertage",      nullptr,             &E::MarkFeiertage,      1,                0,        1},
    {u"MarkSamstage",       nullptr,             &E::MarkSamstage,       0,                0,        1},
    {u"MarkSonntage",       nullptr,             &E::MarkSonntage,       1,                0,        1},
    {u"SonnenAufUnterGang", nullptr,             &E::SonnenAufUnterGang, 1,                0,        1},
    {u"DuesenStartEnde",    nullptr,             &E::DuesenStartEnde,    0,                0,        1},
    {u"Tagesbezeichungen",  nullptr,             &E::Tagesbezeichungen,  1,                0,        1},
    {u"Jahr",               &E::Jahr,            nullptr,                HEUTIGES_JAHR,    ZAHL_MIN, ZAHL_MAX},
    {u"GenaueAstronomie",   nullptr,             &E::GenaueAstronomie,   0,                0,        1},
};

int32_t HeutigesJahr() {
  DateRec HeuteDatum;
  L_CALEND_GetDate(&HeuteDatum);
  int32_t Jahr = HeuteDatum.Year;
  while (Jahr < 1980) Jahr += 100;  // a clock without a proper century
  return Jahr;
}

void Setze(EinstellTyp* EinstellPtr, const GespeicherterWertTyp& Wert, int32_t Zahl) {
  if (Wert.Zahl != nullptr) {
    EinstellPtr->*Wert.Zahl = Zahl;
  } else {
    EinstellPtr->*Wert.Schalter = Zahl == 1;
  }
}

int32_t Gespeichert(const EinstellTyp* EinstellPtr, const GespeicherterWertTyp& Wert) {
  if (Wert.Zahl != nullptr) return EinstellPtr->*Wert.Zahl;
  return EinstellPtr->*Wert.Schalter ? 1 : 0;
}

}  // namespace

namespace Einstell {

void Init() {
  ProgramIdentifier.ProgramNameStr = u"Jahrweiser";
  ProgramIdentifier.ManufacturerNameStr = u"Fendrach";
  ProgramIdentifier.VersionNameStr = u"1.0";
  L_REGIST_SetProgramIdentifiers(&ProgramIdentifier);
}

void SetDefault(EinstellTyp* EinstellPtr) {
  for (const GespeicherterWertTyp& Wert : GESPEICHERTE_WERTE) {
    Setze(EinstellPtr, Wert, Wert.Vorgabe == HEUTIGES_JAHR ? HeutigesJahr() : Wert.Vorgabe);
  }
  EinstellPtr->geaendert = false;
}

void ReStoreMask(EinstellTyp* EinstellPtr) {
  for (const GespeicherterWertTyp& Wert : GESPEICHERTE_WERTE) {
    const int32_t Zahl = L_REGIST_GetIntegerValue(Wert.Name, HKEY_CURRENT_USER);
    if (Zahl >= Wert.Min && Zahl <= Wert.Max) Setze(EinstellPtr, Wert, Zahl);
  }
}

bool StoreMask(EinstellTyp* EinstellPtr) {
  L_REGIST_BeginBatch();
  for (const GespeicherterWertTyp& Wert : GESPEICHERTE_WERTE) {
    L_REGIST_SetIntegerValue(Wert.Name, HKEY_CURRENT_USER, Gespeichert(EinstellPtr, Wert));
  }
  return L_REGIST_CommitBatch();
}

double CalcHorizontHoehe(const EinstellTyp* EinstellPtr) {
  double HorizontHoehe = -50.0 / 60.0;
  if (EinstellPtr->Berechnungsmode == MODE_ASTRONOMISCH) HorizontHoehe = 0.0;
  if (EinstellPtr->Berechnungsmode == MODE_NAUTISCH) HorizontHoehe = -70.0 / 60.0;
  if (EinstellPtr->Berechnungsmode == MODE_BUERGDAEMM) HorizontHoehe = -6.0;
  return HorizontHoehe;
}

std::u16string CnvRegionNummerToName(int32_t RegionNr) {
  std::u16string Name;
  for (const RegionEintragTyp& Region : RegionListe) {
    if ((RegionNr & Region.Maske) != 0) Name = Region.Name;
  }
  return Name;
}

std::u16string CnvStandOrtNummerToName(int32_t RegionNr) {
  if (RegionNr < 0 || RegionNr >= ANZAHL_ORTE) return std::u16string();
  return std::u16string(StandOrtListe[RegionNr].Name);
}

}  // namespace Einstell
