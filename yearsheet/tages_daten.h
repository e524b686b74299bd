// What the year sheet shows for one day, computed without drawing: the region's legal holiday,
// the name of the day, sunrise and sunset in the settings' mode, the moon phase that falls on
// the day and the season tint. The sheet draws from it (draw_image.cpp), and the calendar files
// of the export tool are written from it, so both always agree. Plain C++, no Qt.
#pragma once

#include <cstdint>
#include <string>

#include "core/l_calend.h"
#include "settings/einstell_typ.h"

// Placeholder the sheet writes for a sunrise or sunset that does not happen.
inline constexpr std::u16string_view KEINE_SONNENZEIT = u"--.--.--";

struct TagesDatenTyp {
  DateRec Datum;                   // the day, in the calendar of the sheet (Julian up to 4.10.1582)
  uint8_t WochenTag;               // 1 Monday ... 7 Sunday
  int32_t GesetzlichNr;            // row of the holiday table that is a legal holiday of the
                                   // region (RegionNr) on this day; 0 when none
  int32_t FeiertagNr;              // first row of any kind on this day (the one the sheet names); 0 when none
  std::u16string FeiertagNameStr;  // its name as the sheet writes it ("Frühlingsanfang 9:52"); empty when none
  int32_t DisplayMondPhase;        // phase 1-4 that falls on the day (a later one wins), 0 when none
  TimeRec MondPhaseZeit;           // local time of that phase
  int64_t MondUtcAbstand;          // hours the moon time is ahead of UTC: the zone, plus the
                                   // summer hour when summer time holds at that time (the precise
                                   // computation tells October's twice-run hour apart)
  bool SonnAufVorhanden;           // the sun passes the mode's altitude in the morning
  bool SonnUnterVorhanden;         // ... and in the evening
  TimeRec SonnAuf;                 // local times; without a crossing the true noon that the
  TimeRec SonnUnter;               // computation writes
  int64_t SonnenUtcAbstand;        // hours the sun times are ahead of UTC: the zone (1 for the
                                   // official Nürnberg table), plus the summer hour at 12:00
  int32_t Jahreszeit;              // season at 23:59:59 (SPRING ... WINTER), -1 when none is found
};

// The date of the line of day Tag (1-31) in month Monat (1-12) of the sheet of Jahr, read back
// from its text as the sheet does (so a Jahr below 100 stands for 19xx or 20xx). False when the
// sheet has no line for it: past the end of the month, or 5-14 October 1582.
bool ZeilenDatum(int32_t Jahr, int32_t Monat, int32_t Tag, DateRec* DatumPtr);

// The year the sheet of Jahr shows (a Jahr below 100 stands for 19xx or 20xx).
inline int32_t BlattJahr(int32_t Jahr) {
  DateRec Erster{};
  return ZeilenDatum(Jahr, 1, 1, &Erster) ? Erster.Year : Jahr;
}

// Everything the sheet needs of the day DatumRec with the settings Einstell. Moon phases and
// season begins by the settings' choice of computation (GenaueAstronomie), which it installs
// in the calendar core for the season names (astro/genaue_astronomie.h).
void BerechneTagesDaten(const EinstellTyp& Einstell, const DateRec& DatumRec, TagesDatenTyp* Daten);

// The text of the day line without its surrounding blanks, by the first display option that is
// on: sunrise and sunset ("7:58-16:21", a moon time when the day has no name, the name), the
// jet-flying window (" 9:51-15:51 name"), the name alone, or nothing.
std::u16string TagesText(const EinstellTyp& Einstell, const TagesDatenTyp& Daten);

// Begin of Season (SPRING ... WINTER) in Jahr as local date and time of ZeitZone with summer
// time, as the season names of the sheet give it, and the hours that clock time is ahead of
// UTC; from the precise computation when Genau (EinstellTyp::GenaueAstronomie), which it also
// installs for the season names. False for a season outside 0-3 or a year no date can hold
// (with Genau also the year 0).
bool JahreszeitBeginn(int32_t Jahr, int32_t Season, int32_t ZeitZone, bool Genau, DateRec* Datum, TimeRec* Zeit,
                      int64_t* UtcAbstand);
