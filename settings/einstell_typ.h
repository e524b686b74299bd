// The calendar settings record that drives the year sheet.
#pragma once

#include <cstdint>

struct EinstellTyp {
  int32_t RegionNr;         // holiday region, one-bit mask (core/regions.h)
  int32_t OrtNr;            // index into the place list; 0 = coordinates typed in
  int32_t LaengenGrad;      // longitude in 1/100000 degree, east positive
  int32_t BreitenGrad;      // latitude in 1/100000 degree, north positive
  int32_t Berechnungsmode;  // 0 astronomisch, 1 amtlich, 2 nautisch, 3 bürgerlich, 4 Dämmerung
  int32_t ZeitZone;         // local standard time minus UTC, whole hours
  bool MarkFeiertage;       // shade the legal holidays of the region
  bool MarkSamstage;        // shade Saturdays
  bool MarkSonntage;        // shade Sundays
  bool SonnenAufUnterGang;  // show sunrise and sunset
  bool DuesenStartEnde;     // show jet-flying windows (only without sunrise and sunset)
  bool Tagesbezeichungen;   // show holiday and special-day names
  int32_t Jahr;             // year of the sheet
  bool geaendert;           // set by the settings dialog, cleared by the main window after redrawing
  bool GenaueAstronomie;    // moon phases and season begins from the precise computation
                            // (astro/precise.h) instead of the lunation table and the year steps
};
using EinstellPtrTyp = EinstellTyp*;

extern EinstellTyp EinstellDat;
