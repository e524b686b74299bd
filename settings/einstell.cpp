#include "settings/einstell.h"

#include <limits>

#include "core/l_calend.h"
#include "settings/l_regist.h"

EinstellTyp EinstellDat;

namespace {

L_REGIST_ProgramIdentifierType ProgramIdentifier;

// Booleans are stored as 1 and 0; anything else (not stored included) keeps the field.
void ReStoreBool(const char16_t* Name, bool& Feld) {
  int32_t Wert = L_REGIST_GetIntegerValue(Name, HKEY_CURRENT_USER);
  if (Wert == 1) Feld = true;
  if (Wert == 0) Feld = false;
}

void ReStoreInteger(const char16_t* Name, int32_t& Feld) {
  int32_t Wert = L_REGIST_GetIntegerValue(Name, HKEY_CURRENT_USER);
  if (Wert != L_REGIST_INTEGER_INVALID) Feld = Wert;
}

void StoreBool(const char16_t* Name, bool Feld) { L_REGIST_SetIntegerValue(Name, HKEY_CURRENT_USER, Feld ? 1 : 0); }

// The dialog shows a zone as entry ZeitZone + ZZ_UTC of its list. A stored zone for which that
// is no 32-bit number (a damaged value near 2147483647) is no zone and keeps the field; any
// other, however far outside -11 ... +12, is taken as stored.
void ReStoreZeitZone(int32_t& Feld) {
  const int32_t Wert = L_REGIST_GetIntegerValue(u"Zeitzone", HKEY_CURRENT_USER);
  if (Wert != L_REGIST_INTEGER_INVALID && Wert <= std::numeric_limits<int32_t>::max() - ZZ_UTC) Feld = Wert;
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
  EinstellPtr->RegionNr = BY;
  EinstellPtr->OrtNr = ORT_NUERNBERG;
  EinstellPtr->LaengenGrad = 1107000;  // 11.07° E, the rounded Nürnberg position
  EinstellPtr->BreitenGrad = 4945000;  // 49.45° N
  EinstellPtr->Berechnungsmode = MODE_BUERGERLICH;
  EinstellPtr->ZeitZone = 1;
  EinstellPtr->MarkFeiertage = true;
  EinstellPtr->MarkSamstage = false;
  EinstellPtr->MarkSonntage = true;
  EinstellPtr->SonnenAufUnterGang = true;
  EinstellPtr->DuesenStartEnde = false;
  EinstellPtr->Tagesbezeichungen = true;
  DateRec HeuteDatum;
  L_CALEND_GetDate(&HeuteDatum);
  int32_t Jahr = HeuteDatum.Year;
  while (Jahr < 1980) Jahr += 100;  // a clock without a proper century
  EinstellPtr->Jahr = Jahr;
  EinstellPtr->geaendert = false;
}

void ReStoreMask(EinstellTyp* EinstellPtr) {
  ReStoreInteger(u"Region", EinstellPtr->RegionNr);
  ReStoreInteger(u"Ort", EinstellPtr->OrtNr);
  ReStoreInteger(u"Laenge", EinstellPtr->LaengenGrad);
  ReStoreInteger(u"Breite", EinstellPtr->BreitenGrad);
  ReStoreInteger(u"Rechenmode", EinstellPtr->Berechnungsmode);
  ReStoreZeitZone(EinstellPtr->ZeitZone);
  ReStoreBool(u"MarkFeiertage", EinstellPtr->MarkFeiertage);
  ReStoreBool(u"MarkSamstage", EinstellPtr->MarkSamstage);
  ReStoreBool(u"MarkSonntage", EinstellPtr->MarkSonntage);
  ReStoreBool(u"SonnenAufUnterGang", EinstellPtr->SonnenAufUnterGang);
  ReStoreBool(u"DuesenStartEnde", EinstellPtr->DuesenStartEnde);
  ReStoreBool(u"Tagesbezeichungen", EinstellPtr->Tagesbezeichungen);
  ReStoreInteger(u"Jahr", EinstellPtr->Jahr);
}

bool StoreMask(EinstellTyp* EinstellPtr) {
  L_REGIST_BeginBatch();
  L_REGIST_SetIntegerValue(u"Region", HKEY_CURRENT_USER, EinstellPtr->RegionNr);
  L_REGIST_SetIntegerValue(u"Ort", HKEY_CURRENT_USER, EinstellPtr->OrtNr);
  L_REGIST_SetIntegerValue(u"Laenge", HKEY_CURRENT_USER, EinstellPtr->LaengenGrad);
  L_REGIST_SetIntegerValue(u"Breite", HKEY_CURRENT_USER, EinstellPtr->BreitenGrad);
  L_REGIST_SetIntegerValue(u"Rechenmode", HKEY_CURRENT_USER, EinstellPtr->Berechnungsmode);
  L_REGIST_SetIntegerValue(u"Zeitzone", HKEY_CURRENT_USER, EinstellPtr->ZeitZone);
  StoreBool(u"MarkFeiertage", EinstellPtr->MarkFeiertage);
  StoreBool(u"MarkSamstage", EinstellPtr->MarkSamstage);
  StoreBool(u"MarkSonntage", EinstellPtr->MarkSonntage);
  StoreBool(u"SonnenAufUnterGang", EinstellPtr->SonnenAufUnterGang);
  StoreBool(u"DuesenStartEnde", EinstellPtr->DuesenStartEnde);
  StoreBool(u"Tagesbezeichungen", EinstellPtr->Tagesbezeichungen);
  L_REGIST_SetIntegerValue(u"Jahr", HKEY_CURRENT_USER, EinstellPtr->Jahr);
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
