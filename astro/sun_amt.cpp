#include "astro/sun_amt.h"

uint16_t ZeitPack = 0;

namespace {

// Row 1-366 of the date: 1 March is row 61 in every year, so common years skip row 60.
int32_t TabellenZeile(const DateRec* DatumPtr) {
  int32_t Zeile = L_CALEND_GetDayOfYear(DatumPtr);
  if (DatumPtr->Month > FEB && !L_CALEND_IsLeapYear(DatumPtr->Year)) {
    Zeile = Zeile + 1;
  }
  // An invalid date (day 0, month 13, 31 February ...) still reads a row of the table.
  if (Zeile < 1) {
    Zeile = 1;
  }
  if (Zeile > ANZAHL_TABELLENZEILEN) {
    Zeile = ANZAHL_TABELLENZEILEN;
  }
  return Zeile;
}

void SunAmt(TimeRec* UhrzeitPtr, DateRec* DatumPtr, int32_t Spalte) {
  UhrzeitPtr->Sec = 0;
  ZeitPack = RaiseSetTimes[TabellenZeile(DatumPtr) - 1][Spalte - 1];
  UhrzeitPtr->Hour = static_cast<uint8_t>(ZeitPack / 100);
  UhrzeitPtr->Min = static_cast<uint8_t>(ZeitPack % 100);

  // The summer-time test sees the table's Universal Time; the table times lie well clear of
  // the 2 and 3 o'clock switch hours, so the answer is the same as for local time.
  int32_t ZeitOffset = ZEITZONE;
  if (L_CALEND_IsMEST(DatumPtr, UhrzeitPtr)) {
    ZeitOffset = ZeitOffset + SOMMERZEIT;
  }
  L_CALEND_HourOffset(DatumPtr, UhrzeitPtr, ZeitOffset);
  L_CALEND_MinuteOffset(DatumPtr, UhrzeitPtr, MINUTENZEITOFFSET);
}

}  // namespace

void SunRaiseAmt(TimeRec* UhrzeitPtr, DateRec* DatumPtr) {
  SunAmt(UhrzeitPtr, DatumPtr, SONNENAUFGANG);
}

void SunSetAmt(TimeRec* UhrzeitPtr, DateRec* DatumPtr) {
  SunAmt(UhrzeitPtr, DatumPtr, SONNENUNTERGANG);
}
