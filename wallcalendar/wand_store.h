// The wall calendar's choices in the settings store: the seven values whose names begin with
// "Wand_", read and written as the dialog "Wandjahrweiser konfigurieren" keeps them. Plain C++
// without Qt, so that the dialog and the export tool read them alike.
//
//   "Wand_Layout"          0 leere Vorlage, 1 Monatsblätter
//   "Wand_Jahr"            the year of the month pages, 100 to 65535
//   "Wand_Papier"          0 A4, 1 A3
//   "Wand_Querformat"      1 landscape, 0 portrait
//   "Wand_Sonnenzeiten"    1/0
//   "Wand_Mondphasen"      1/0
//   "Wand_Kalenderwochen"  1/0
#pragma once

#include <string>

#include "wallcalendar/wandjahrweiser_druck.h"

// The stored values into the choices; nothing at all while "Wand_Layout" is not stored. A value
// that is not stored, or is none the dialog could have written (a layout, paper or flag other
// than 0 or 1, a year out of range), leaves that choice as it was.
void WandReadRegistry(WandkalenderWahlTyp* Wahl);
// All seven values, every time, in one save of the store. False, with the reason in *Why, when
// the save failed.
bool WandWriteRegistry(const WandkalenderWahlTyp& Wahl, std::u16string* Why = nullptr);
