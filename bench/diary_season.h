// The season the benchmarks print: March to October 2025 with the busy days doubled, 367 pages,
// "komplett drucken"; the page list made, page 1 current.
#pragma once

#include "flightdiary/druck.h"

inline FlugbuchDataPtrTyp DiarySeason() {
  ResetFlugbuchData();
  FlugbuchDataPtrTyp FD = GetFlugbuchDataPtr();
  InitFlugbuch(FD);
  FD->Vorderseite = FD->Rueckseite = true;
  FD->WochenendenDoppelt = true;
  FD->DatenDrucken = FD->TabelleDrucken = false;
  FD->DatumVon = {1, 3, 2025};
  FD->DatumBis = {31, 10, 2025};
  MakeDruckSeiten(FD);
  return FD;
}
