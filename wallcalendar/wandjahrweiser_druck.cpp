#include "wallcalendar/wandjahrweiser_druck.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "core/l_calend.h"
#include "core/l_round.h"
#include "wallcalendar/monatsblatt.h"
#include "yearsheet/tages_daten.h"

JahrweiserDataTyp JahrweiserData{};

namespace {

const std::u16string SCHRIFT = u"Courier New";

// The margins are taken on a sheet 20 units wide and 29 high.
constexpr double BLATT_BREITE = 20.0;
constexpr double BLATT_HOEHE = 29.0;
constexpr double OBERER_RAND = 1.5;
constexpr double LINKER_RAND = 1.5;
constexpr double UNTERER_RAND = 0.5;
constexpr double RECHTER_RAND = 0.5;
constexpr int32_t ANZAHL_ZEILEN = 67;
// The label stands in the first row.
constexpr int32_t KOPF_ZEILE = 0;

// "  Nr.: " and the last three letters of the first month's name.
std::u16string KopfText() {
  const std::u16string& Monat = L_CALEND_MonatsNamen[1];
  return u"  Nr.: " + Monat.substr(Monat.size() - 3);
}

}  // namespace

WandkalenderWahlTyp WandkalenderVorgabe(int32_t Jahr) {
  return WandkalenderWahlTyp{LAYOUT_MONATSBLAETTER, Jahr, PAPIER_A4, false, true, true, true};
}

JahrweiserDataPtrTyp GetJahrweiserDataPtr() { return &JahrweiserData; }

void ClearJahrweiserDruckSeiten(JahrweiserDataPtrTyp JahrweiserDataPtr) {
  JahrweiserDataPtr->MonatRootPtr = nullptr;
  JahrweiserDataPtr->Seiten.clear();
}

MonatPtrTyp GetNewDruckMonatPtr(JahrweiserDataPtrTyp JahrweiserDataPtr, int32_t SeiteNr) {
  (void)JahrweiserDataPtr;
  return new MonatTyp{SeiteNr, SeiteNr, nullptr};
}

void MakeJahrweiserDruckSeiten(JahrweiserDataPtrTyp JahrweiserDataPtr) {
  ClearJahrweiserDruckSeiten(JahrweiserDataPtr);
  const int32_t Anzahl =
      JahrweiserDataPtr->Wahl.Layout == LAYOUT_MONATSBLAETTER ? ANZAHL_MONATSBLAETTER : ANZAHL_WANDKALENDER_SEITEN;
  for (int32_t SeiteNr = 1; SeiteNr <= Anzahl; ++SeiteNr) {
    // The record takes the new node over at once; the list only links it.
    std::unique_ptr<MonatTyp> Neu(GetNewDruckMonatPtr(JahrweiserDataPtr, SeiteNr));
    const MonatPtrTyp Seite = Neu.get();
    JahrweiserDataPtr->Seiten.push_back(std::move(Neu));
    Seite->next = JahrweiserDataPtr->MonatRootPtr;
    JahrweiserDataPtr->MonatRootPtr = Seite;
  }
}

int32_t GetNrOfPrintCalenderPages(JahrweiserDataPtrTyp JahrweiserDataPtr) {
  int32_t Anzahl = 0;
  for (MonatPtrTyp Seite = JahrweiserDataPtr->MonatRootPtr; Seite != nullptr; Seite = Seite->next) ++Anzahl;
  return Anzahl;
}

int32_t GetJahrweiserPrintPage(JahrweiserDataPtrTyp JahrweiserDataPtr) { return JahrweiserDataPtr->SeiteNr; }

MonatPtrTyp GetSeitePtr(JahrweiserDataPtrTyp JahrweiserDataPtr, int32_t SeiteNr) {
  for (MonatPtrTyp Seite = JahrweiserDataPtr->MonatRootPtr; Seite != nullptr; Seite = Seite->next) {
    if (Seite->SeitenNr == SeiteNr) return Seite;
  }
  return nullptr;
}

bool SetPrintCalenderPage(JahrweiserDataPtrTyp JahrweiserDataPtr, int32_t NeueSeite) {
  if (GetSeitePtr(JahrweiserDataPtr, NeueSeite) == nullptr) return false;
  JahrweiserDataPtr->SeiteNr = NeueSeite;
  return true;
}

void ResetJahrweiserData() {
  ClearJahrweiserDruckSeiten(&JahrweiserData);
  JahrweiserData = JahrweiserDataTyp{};
}

JahrweiserSeitenMasseTyp GetJahrweiserSeitenMasse(int32_t Hoehe) {
  JahrweiserSeitenMasseTyp M{};
  M.Breite = Trunc(Hoehe * std::sqrt(2.0) / 2.0);
  M.Links = Trunc(M.Breite * LINKER_RAND / BLATT_BREITE);
  M.Rechts = M.Breite - Trunc(M.Breite * RECHTER_RAND / BLATT_BREITE);
  M.Oben = Trunc(Hoehe * OBERER_RAND / BLATT_HOEHE);
  M.Unten = Hoehe - Trunc(Hoehe * UNTERER_RAND / BLATT_HOEHE);
  M.ZeilenHoehe = (M.Unten - M.Oben) / ANZAHL_ZEILEN;
  return M;
}

int32_t GetJahrweiserMonat(JahrweiserDataPtrTyp JahrweiserDataPtr) {
  if (JahrweiserDataPtr->Wahl.Layout != LAYOUT_MONATSBLAETTER) return 0;
  const MonatPtrTyp Seite = GetSeitePtr(JahrweiserDataPtr, JahrweiserDataPtr->SeiteNr);
  return Seite != nullptr && Seite->Monat >= 1 && Seite->Monat <= 12 ? Seite->Monat : 0;
}

int32_t GetJahrweiserJahr(JahrweiserDataPtrTyp JahrweiserDataPtr) {
  if (JahrweiserDataPtr->Wahl.Jahr != 0) return JahrweiserDataPtr->Wahl.Jahr;
  return BlattJahr(JahrweiserDataPtr->Einstell.Jahr);
}

void DrawJahrweiserSeite(Canvas* Canvas, int32_t Breite, int32_t Hoehe, JahrweiserDataPtrTyp JahrweiserDataPtr) {
  if (JahrweiserDataPtr->Wahl.Layout != LAYOUT_MONATSBLAETTER) {
    DrawJahrweiserPrintImage(Canvas, Hoehe, JahrweiserDataPtr);
    return;
  }
  DrawMonatsblatt(Canvas, Breite, Hoehe, GetJahrweiserJahr(JahrweiserDataPtr), GetJahrweiserMonat(JahrweiserDataPtr),
                  JahrweiserDataPtr->Wahl, JahrweiserDataPtr->Einstell);
}

void DrawJahrweiserPrintImage(Canvas* Canvas, int32_t Hoehe, JahrweiserDataPtrTyp JahrweiserDataPtr) {
  if (Hoehe < 1) return;
  if (JahrweiserDataPtr->Wahl.Layout == LAYOUT_MONATSBLAETTER) {
    const double Verhaeltnis = JahrweiserDataPtr->Wahl.Querformat ? std::sqrt(2.0) : std::sqrt(2.0) / 2.0;
    DrawJahrweiserSeite(Canvas, Trunc(std::min(Hoehe * Verhaeltnis, 2147483647.0)), Hoehe, JahrweiserDataPtr);
    return;
  }
  // The blank template is the same for every page number.

  const JahrweiserSeitenMasseTyp M = GetJahrweiserSeitenMasse(Hoehe);
  Canvas->SetBrushStyle(TBrushStyle::Solid);
  Canvas->SetBrushColor(clWhite);
  Canvas->FillRect(0, 0, M.Breite, Hoehe);

  Canvas->SetFontHeight(-2 * M.ZeilenHoehe);
  Canvas->SetFontName(SCHRIFT);
  Canvas->SetFontStyle(fsBold);
  Canvas->SetFontColor(clBlack);

  const std::u16string TempStr = KopfText();
  Canvas->TextOut(M.Rechts - Canvas->TextWidth(TempStr), M.Oben + KOPF_ZEILE * M.ZeilenHoehe, TempStr);
}

void DrawJahrweiserPrintImage(Canvas* Canvas, int32_t Hoehe) {
  DrawJahrweiserPrintImage(Canvas, Hoehe, &JahrweiserData);
}
