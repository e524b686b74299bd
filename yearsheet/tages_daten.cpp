#include "yearsheet/tages_daten.h"

#include <climits>
#include <vector>

#include "astro/genaue_astronomie.h"
#include "astro/l_astromoon.h"
#include "astro/precise.h"
#include "astro/sun.h"
#include "astro/sun_amt.h"
#include "core/day_number.h"
#include "core/l_calend_holiday.h"
#include "core/l_calend_season.h"
#include "core/l_str.h"
#include "settings/einstell.h"

namespace {

// The precise phases of a year in a zone, made once: every day of the sheet asks for its own.
// A phase lies on a day exactly when the search from that day's midnight finds it on that day.
const std::vector<PreciseMoonPhaseTyp>& GenaueMondphasen(int32_t Jahr, int32_t ZeitZone) {
  static int32_t ListenJahr = INT32_MIN;
  static int32_t ListenZone = INT32_MIN;
  static std::vector<PreciseMoonPhaseTyp> Liste;
  if (Jahr != ListenJahr || ZeitZone != ListenZone) {
    Liste = L_PRECISE_MoonPhasesOfYear(Jahr, ZeitZone);
    ListenJahr = Jahr;
    ListenZone = ZeitZone;
  }
  return Liste;
}

constexpr TimeRec MITTERNACHT{0, 0, 0};
constexpr TimeRec MITTAG{0, 0, 12};
constexpr TimeRec TAGESENDE{59, 59, 23};  // the season of a day is taken at its end

// The official table gives Nürnberg's times in central European time, whatever the settings' zone.
constexpr int32_t ZEITZONE_AMTLICH = 1;

// Sunrise (Richtung < 0) or sunset of the day in the settings' mode; False when there is none.
bool Sonne(const EinstellTyp& E, const DateRec& DatumRec, int32_t Richtung, TimeRec* ZeitPtr) {
  if (E.Berechnungsmode == MODE_AMTLICH) {
    DateRec Datum = DatumRec;  // the table lookup may carry its date along
    if (Richtung < 0) {
      SunRaiseAmt(ZeitPtr, &Datum);
    } else {
      SunSetAmt(ZeitPtr, &Datum);
    }
    return true;
  }
  const double LaengenGrad = E.LaengenGrad / 100000.0;
  const double BreitenGrad = E.BreitenGrad / 100000.0;
  const double HorizontHoehe = Einstell::CalcHorizontHoehe(&E);
  if (Richtung < 0) return SunRaise3(ZeitPtr, &DatumRec, E.ZeitZone, LaengenGrad, BreitenGrad, HorizontHoehe);
  return SunSet3(ZeitPtr, &DatumRec, E.ZeitZone, LaengenGrad, BreitenGrad, HorizontHoehe);
}

int32_t SommerStunde(const DateRec& Datum, const TimeRec& Zeit) { return L_CALEND_IsMEST(&Datum, &Zeit) ? 1 : 0; }

// Hours by which a moon phase or a season begin is ahead of UTC. Both are made local by the zone
// and then, if that standard time falls in summer time, one hour more: it is summer time exactly
// when the hour before it is. The sum is taken in 64 bits, since a stored zone may be any
// 32-bit number.
int64_t UtcAbstand(const DateRec& Datum, const TimeRec& Zeit, int32_t ZeitZone) {
  DateRec StandardDatum = Datum;
  TimeRec StandardZeit = Zeit;
  L_CALEND_HourOffset(&StandardDatum, &StandardZeit, -1);
  return int64_t{ZeitZone} + SommerStunde(StandardDatum, StandardZeit);
}

TimeRec Uhrzeit(const char16_t* Text) {
  TimeRec Zeit{};
  L_CALEND_ParseTime(&Zeit, Text);
  return Zeit;
}

}  // namespace

bool ZeilenDatum(int32_t Jahr, int32_t Monat, int32_t Tag, DateRec* DatumPtr) {
  if (Monat < 1 || Monat > 12 || Tag < 1 || Tag > 31) return false;
  // What L_CALEND_ParseDate reads from the line's text Tag "." Monat "." Jahr: day and month as
  // they are, the low 16 bits of the year, a year below 80 as 20xx and below 100 as 19xx.
  uint16_t Gelesen = static_cast<uint16_t>(Jahr);
  if (Gelesen < 80) {
    Gelesen += 2000;
  } else if (Gelesen < 100) {
    Gelesen += 1900;
  }
  *DatumPtr = {static_cast<uint8_t>(Tag), static_cast<uint8_t>(Monat), Gelesen};
  // Past the end of the month, and the days dropped by the calendar reform, stay as empty lines.
  return IsCalendarDate(*DatumPtr);
}

void BerechneTagesDaten(const EinstellTyp& E, const DateRec& DatumRec, TagesDatenTyp* Daten) {
  TagesDatenTyp& D = *Daten;
  const int32_t ZeitZone = E.ZeitZone;
  // The season names, the season of the day and its holiday search all ask the core for begins.
  WaehleJahreszeiten(E.GenaueAstronomie);
  D.Datum = DatumRec;
  D.WochenTag = L_CALEND_GetDayOfWeek(&DatumRec);
  D.GesetzlichNr = L_CALEND_GetFeiertag(&DatumRec, E.RegionNr, ZeitZone);

  // The moon phase that falls on this day; a later phase on the same day wins.
  D.DisplayMondPhase = 0;
  D.MondPhaseZeit = MITTERNACHT;
  if (E.GenaueAstronomie) {
    // It knows the summer hour of its instant, also in October's hour that the clocks run twice.
    D.MondUtcAbstand = UtcAbstand(DatumRec, MITTERNACHT, ZeitZone);
    for (const PreciseMoonPhaseTyp& P : GenaueMondphasen(DatumRec.Year, ZeitZone)) {
      if (P.Date == DatumRec) {
        D.DisplayMondPhase = P.MoonPhaseType;
        D.MondPhaseZeit = P.Time;
        D.MondUtcAbstand = P.UtcAbstand;
      }
    }
  } else {
    for (int32_t Phase = NEW_MOON; Phase <= LAST_QUARTER_MOON; ++Phase) {
      DateRec PhasenDatum{};
      TimeRec PhasenZeit{};
      L_ASTROMOON_GetNextMoonPhase(&DatumRec, &MITTERNACHT, &PhasenDatum, &PhasenZeit, Phase, ZeitZone);
      if (PhasenDatum == DatumRec) {
        D.DisplayMondPhase = Phase;
        D.MondPhaseZeit = PhasenZeit;
      }
    }
    D.MondUtcAbstand = UtcAbstand(DatumRec, D.MondPhaseZeit, ZeitZone);
  }

  D.SonnAuf = D.SonnUnter = TimeRec{};
  D.SonnAufVorhanden = Sonne(E, DatumRec, -1, &D.SonnAuf);
  D.SonnUnterVorhanden = Sonne(E, DatumRec, +1, &D.SonnUnter);
  // Both sun computations decide summer time at noon.
  D.SonnenUtcAbstand =
      int64_t{E.Berechnungsmode == MODE_AMTLICH ? ZEITZONE_AMTLICH : ZeitZone} + SommerStunde(DatumRec, MITTAG);

  D.FeiertagNr = L_CALEND_GetFeiertag(&DatumRec, 0, ZeitZone);
  D.FeiertagNameStr = L_CALEND_GetFeiertagName(D.FeiertagNr);
  D.Jahreszeit = L_CALEND_GetSeason(&TAGESENDE, &DatumRec, ZeitZone);
}

std::u16string TagesText(const EinstellTyp& E, const TagesDatenTyp& D) {
  std::u16string TempStr;
  if (E.SonnenAufUnterGang) {
    TempStr = D.SonnAufVorhanden ? L_CALEND_GetShortTimeString(&D.SonnAuf) : std::u16string(KEINE_SONNENZEIT);
    if (D.SonnUnterVorhanden) {
      TempStr += u"-" + L_CALEND_GetShortTimeString(&D.SonnUnter);
    } else {
      TempStr = KEINE_SONNENZEIT;
    }
    // On a named day no moon time is shown, whether names are shown or not.
    if (D.FeiertagNameStr.empty() && D.DisplayMondPhase != 0) {
      TempStr += std::u16string(17, u' ') + L_CALEND_GetTimeString(&D.MondPhaseZeit);
    }
    if (E.Tagesbezeichungen) TempStr += u" " + D.FeiertagNameStr;
  } else if (E.DuesenStartEnde) {
    TimeRec StartZeit{}, EndeZeit{};
    if (D.Datum.Month >= APR && D.Datum.Month <= AUG) {
      StartZeit = Uhrzeit(u"13:00");
      EndeZeit = Uhrzeit(u"19:00");
    } else {
      // From 6 1/2 to 1/2 hour before sunset. The shifts work on a copy: a window that
      // crosses midnight must not move the day of the line.
      DateRec Datum = D.Datum;
      EndeZeit = D.SonnUnter;
      L_CALEND_MinuteOffset(&Datum, &EndeZeit, -30);
      StartZeit = EndeZeit;
      L_CALEND_HourOffset(&Datum, &StartZeit, -6);
    }
    if (D.WochenTag == SONNTAG || D.GesetzlichNr != 0) StartZeit = Uhrzeit(u"15:00");
    TempStr = L_STR_FillLeftWithBlanks(L_CALEND_GetShortTimeString(&StartZeit), 5) + u"-" +
              L_CALEND_GetShortTimeString(&EndeZeit);
    if (E.Tagesbezeichungen) TempStr += u" " + D.FeiertagNameStr;
  } else if (E.Tagesbezeichungen) {
    TempStr = D.FeiertagNameStr;
  }
  return TempStr;
}

bool JahreszeitBeginn(int32_t Jahr, int32_t Season, int32_t ZeitZone, bool Genau, DateRec* Datum, TimeRec* Zeit,
                      int64_t* UtcAbstandPtr) {
  WaehleJahreszeiten(Genau);
  if (Genau) return L_PRECISE_CalcSeasonBegin(Jahr, Season, ZeitZone, Zeit, Datum, UtcAbstandPtr);
  if (!L_CALEND_CalcSeasonBegin(Jahr, Season, ZeitZone, Zeit, Datum)) return false;
  *UtcAbstandPtr = UtcAbstand(*Datum, *Zeit, ZeitZone);
  return true;
}
