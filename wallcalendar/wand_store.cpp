#include "wallcalendar/wand_store.h"

#include <cstdint>

#include "settings/l_regist.h"

namespace {

int32_t GetInteger(const std::u16string& Name) { return L_REGIST_GetIntegerValue(Name, HKEY_CURRENT_USER); }
void SetInteger(const std::u16string& Name, int32_t Wert) { L_REGIST_SetIntegerValue(Name, HKEY_CURRENT_USER, Wert); }

// A value that is 0 or 1 into Wert; any other leaves it.
void LiesSchalter(const std::u16string& Name, bool* Wert) {
  const int32_t Gespeichert = GetInteger(Name);
  if (Gespeichert == 0 || Gespeichert == 1) *Wert = Gespeichert == 1;
}

void LiesZahl(const std::u16string& Name, int32_t Min, int32_t Max, int32_t* Wert) {
  const int32_t Gespeichert = GetInteger(Name);
  if (Gespeichert >= Min && Gespeichert <= Max) *Wert = Gespeichert;
}

}  // namespace

void WandReadRegistry(WandkalenderWahlTyp* Wahl) {
  // Nothing stored yet: the choices keep what they have.
  if (GetInteger(u"Wand_Layout") == L_REGIST_INTEGER_INVALID) return;
  LiesZahl(u"Wand_Layout", LAYOUT_LEERE_VORLAGE, LAYOUT_MONATSBLAETTER, &Wahl->Layout);
  LiesZahl(u"Wand_Jahr", WAND_MIN_JAHR, WAND_MAX_JAHR, &Wahl->Jahr);
  LiesZahl(u"Wand_Papier", PAPIER_A4, PAPIER_A3, &Wahl->Papier);
  LiesSchalter(u"Wand_Querformat", &Wahl->Querformat);
  LiesSchalter(u"Wand_Sonnenzeiten", &Wahl->Sonnenzeiten);
  LiesSchalter(u"Wand_Mondphasen", &Wahl->Mondphasen);
  LiesSchalter(u"Wand_Kalenderwochen", &Wahl->Wochennummern);
}

// The seven values form one group; they are written here and nowhere else.
bool WandWriteRegistry(const WandkalenderWahlTyp& Wahl, std::u16string* Why) {
  L_REGIST_BeginBatch();
  SetInteger(u"Wand_Layout", Wahl.Layout);
  SetInteger(u"Wand_Jahr", Wahl.Jahr);
  SetInteger(u"Wand_Papier", Wahl.Papier);
  SetInteger(u"Wand_Querformat", Wahl.Querformat ? 1 : 0);
  SetInteger(u"Wand_Sonnenzeiten", Wahl.Sonnenzeiten ? 1 : 0);
  SetInteger(u"Wand_Mondphasen", Wahl.Mondphasen ? 1 : 0);
  SetInteger(u"Wand_Kalenderwochen", Wahl.Wochennummern ? 1 : 0);
  return L_REGIST_CommitBatch(Why);
}
