#include "flightdiary/druck.h"

#include <climits>
#include <memory>
#include <utility>

#include "astro/sun.h"
#include "core/l_calend_holiday.h"
#include "core/l_str.h"
#include "core/regions.h"
#include "settings/einstell.h"

FlugbuchDataTyp FlugbuchData{};

namespace {

constexpr double ZEITZONE_MEZ = 1.0;
constexpr double HORIZONT_SONNE = -0.8333333333333334;  // -50': refraction and the sun's radius
constexpr double HORIZONT_DAEMMERUNG = -6.0;           // civil twilight
constexpr uint8_t MAX_BLATTNR = 199;

// Degrees of the two sites (degrees, minutes, seconds as surveyed).
const double PINZBERG_BREITE = static_cast<double>(Einstell::CnvPositionGradMinSecToGrad(49, 40, 21.42L));
const double PINZBERG_LAENGE = static_cast<double>(Einstell::CnvPositionGradMinSecToGrad(11, 6, 10.84L));
const double MARLOFFSTEIN_BREITE = static_cast<double>(Einstell::CnvPositionGradMinSecToGrad(49, 37, 26.53L));
const double MARLOFFSTEIN_LAENGE = static_cast<double>(Einstell::CnvPositionGradMinSecToGrad(11, 4, 46.07L));

// Sheet numbers carry no day: their pages get the times of this one.
constexpr DateRec BLATTNR_DATUM{1, 1, 2010};

// The calendar reform: 4 October 1582 was followed by 15 October.
constexpr DateRec LETZTER_JULIANISCHER_TAG{4, OKT, 1582};
constexpr DateRec ERSTER_GREGORIANISCHER_TAG{15, OKT, 1582};
// The last day a page can carry: its date text and the stored dates have four-digit years.
constexpr DateRec LETZTER_TAG{31, DEZ, 9999};

void Schreibe(const DruckLogTyp& Log, const std::u16string& Zeile) {
  if (Log) Log(Zeile);
}

// ---- The range ------------------------------------------------------------------------------

// One end of the range brought into its fields' ranges. The day is cut to the length of the
// corrected month and year, so that 29 February of a leap year past 9999 does not stay as an
// invalid 29.2.9999 (for every other date that is the length of the month as entered).
void KorrigiereDatum(DateRec* DatumPtr, bool DatumDrucken) {
  DateRec& D = *DatumPtr;
  if (D.Day == 0) D.Day = 1;
  if (!DatumDrucken && D.Day > MAX_BLATTNR) D.Day = MAX_BLATTNR;
  if (D.Month < JAN) {
    D.Month = JAN;
  } else if (D.Month > DEZ) {
    D.Month = DEZ;
  }
  if (D.Year < 100) {
    D.Year = static_cast<uint16_t>(D.Year + 2000);  // two-digit years mean 20xx
  } else if (D.Year > 9999) {
    D.Year = 9999;
  }
  if (DatumDrucken) {
    const int32_t Laenge = L_CALEND_GetLengthOfMonth(&D);
    if (D.Day > Laenge) D.Day = static_cast<uint8_t>(Laenge);
    // A day the reform dropped becomes the first one after them.
    if (D.Year == 1582 && D.Month == OKT && D.Day > LETZTER_JULIANISCHER_TAG.Day &&
        D.Day < ERSTER_GREGORIANISCHER_TAG.Day) {
      D = ERSTER_GREGORIANISCHER_TAG;
    }
  }
}

bool NachLetztemTag(const DateRec& D) { return D.Year > LETZTER_TAG.Year; }

// Sheet numbers compare by number alone: their month and year play no part in the walk.
bool EndeVorBeginn(const DateRec& Von, const DateRec& Bis, bool DatumDrucken) {
  if (!DatumDrucken) return Bis.Day < Von.Day;
  if (Bis.Year != Von.Year) return Bis.Year < Von.Year;
  if (Bis.Month != Von.Month) return Bis.Month < Von.Month;
  return Bis.Day < Von.Day;
}

// The range as the range check leaves it before appending days. Walked instead of the record's
// own fields, it always meets its end mark, also when the check was never run.
void KorrigierterBereich(const FlugbuchDataTyp& FD, DateRec* VonPtr, DateRec* BisPtr) {
  *VonPtr = FD.DatumVon;
  *BisPtr = FD.DatumBis;
  KorrigiereDatum(VonPtr, FD.DatumDrucken);
  KorrigiereDatum(BisPtr, FD.DatumDrucken);
  if (EndeVorBeginn(*VonPtr, *BisPtr, FD.DatumDrucken)) std::swap(*VonPtr, *BisPtr);
}

// A walk ends when its running date equals this mark: the day after the last one. Sheet numbers
// keep month and year of the start.
DateRec EndMarke(const DateRec& Von, const DateRec& Bis, bool DatumDrucken) {
  DateRec Ende = Bis;
  ErhoeheDatumUmEinenTag(&Ende, DatumDrucken);
  if (!DatumDrucken) {
    Ende.Month = Von.Month;
    Ende.Year = Von.Year;
  }
  return Ende;
}

// One day through the side sequence: Seite(vorne, Erste, Zweite) for every page that the side
// filter passes; returns how many those were. A doubled day leaves the side as it found it, a
// single day flips it, so fronts and backs alternate as on the paper sheets.
template <typename SeiteFn>
int32_t TagSeiten(const DateRec* DatumPtr, FlugbuchDataPtrTyp FD, bool* vorne, SeiteFn&& Seite) {
  const bool Doppelt = SeiteDoppeltDrucken(DatumPtr, FD);
  int32_t Anzahl = 0;
  if (SeiteDruckenVorderseiteRueckseite(*vorne, FD)) {
    Seite(*vorne, Doppelt, false);
    ++Anzahl;
  }
  *vorne = !*vorne;
  if (Doppelt) {
    if (SeiteDruckenVorderseiteRueckseite(*vorne, FD)) {
      Seite(*vorne, false, true);
      ++Anzahl;
    }
    *vorne = !*vorne;
  }
  return Anzahl;
}

// Calls Tag(Datum) for every day of the corrected range, in date order, until it returns false.
template <typename TagFn>
void DurchlaufeBereich(const FlugbuchDataTyp& FD, TagFn&& Tag) {
  DateRec Datum{}, Bis{};
  KorrigierterBereich(FD, &Datum, &Bis);
  const DateRec Ende = EndMarke(Datum, Bis, FD.DatumDrucken);
  do {
    if (!Tag(Datum)) return;
    ErhoeheDatumUmEinenTag(&Datum, FD.DatumDrucken);
  } while (Datum != Ende);
}

// ---- One page -------------------------------------------------------------------------------

struct FensterTyp {
  TimeRec Start, Pause, Nachm, Ende;
};

// A flying window: from dawn but not before the hour of the day's kind, to dusk but, where
// limited, not after 20:00; the midday break is 13:00 to 15:00 for every class and site.
FensterTyp Fenster(const TimeRec& Auf, const TimeRec& Unter, bool SonnFeierTag, uint8_t AbWerktags,
                   uint8_t AbSonntags, bool BisZwanzigUhr) {
  FensterTyp F{Auf, {0, 0, 13}, {0, 0, 15}, Unter};
  if (F.Start.Hour < AbWerktags) F.Start = TimeRec{0, 0, AbWerktags};
  if (SonnFeierTag && F.Start.Hour < AbSonntags) F.Start = TimeRec{0, 0, AbSonntags};
  if (BisZwanzigUhr && F.Ende.Hour >= 20) F.Ende = TimeRec{0, 0, 20};
  return F;
}

std::u16string FensterText(const FensterTyp& F, bool MitPause) {
  const std::u16string Start = L_CALEND_GetShortTimeString(&F.Start);
  const std::u16string Ende = L_CALEND_GetShortTimeString(&F.Ende);
  if (!MitPause) return Start + u"-" + Ende;
  return Start + u"-" + L_CALEND_GetShortTimeString(&F.Pause) + u" " + L_CALEND_GetShortTimeString(&F.Nachm) + u"-" +
         Ende;
}

void SetzeKolben(SeiteTyp* S, const FensterTyp& F) {
  S->ZeitKolbenStart = F.Start;
  S->ZeitKolbenPause = F.Pause;
  S->ZeitKolbenNachm = F.Nachm;
  S->ZeitKolbenEnde = F.Ende;
}

void SetzeTurbo(SeiteTyp* S, const FensterTyp& F) {
  S->ZeitTurboStart = F.Start;
  S->ZeitTurboPause = F.Pause;
  S->ZeitTurboNachm = F.Nachm;
  S->ZeitTurboEnde = F.Ende;
}

// -INT32_MIN does not exist; the nearest offset does the same.
int32_t Negiert(int32_t Wert) { return Wert == INT32_MIN ? INT32_MAX : -Wert; }

// ---- The index of the list ------------------------------------------------------------------

bool IndexGueltig(const FlugbuchDataTyp& FD) {
  return FD.SeiteRootPtr != nullptr && FD.SeitenIndex.Root == FD.SeiteRootPtr;
}

void BaueIndex(FlugbuchDataTyp* FD, int32_t Anzahl) {
  SeitenIndexTyp& I = FD->SeitenIndex;
  I.NachNr.assign(static_cast<size_t>(Anzahl), nullptr);
  for (SeitePtrTyp S = FD->SeiteRootPtr; S != nullptr; S = S->next) {
    if (S->SeitenNr >= 1 && S->SeitenNr <= Anzahl) I.NachNr[static_cast<size_t>(S->SeitenNr - 1)] = S;
  }
  I.Root = FD->SeiteRootPtr;
}

}  // namespace

// ---- Record ---------------------------------------------------------------------------------

void SetGelaendeKoordinaten(FlugbuchDataPtrTyp FlugbuchDataPtr) {
  if (L_STR_Upcase(FlugbuchDataPtr->GelaendeStr) == GELAENDE_PINZBERG) {
    FlugbuchDataPtr->LaengenGrad = PINZBERG_LAENGE;
    FlugbuchDataPtr->BreitenGrad = PINZBERG_BREITE;
  } else {
    FlugbuchDataPtr->LaengenGrad = MARLOFFSTEIN_LAENGE;
    FlugbuchDataPtr->BreitenGrad = MARLOFFSTEIN_BREITE;
  }
}

FlugbuchDataPtrTyp GetFlugbuchDataPtr() { return &FlugbuchData; }

void InitFlugbuch(FlugbuchDataPtrTyp FlugbuchDataPtr) {
  FlugbuchDataTyp& FD = *FlugbuchDataPtr;
  ClearDruckSeiten(FlugbuchDataPtr);  // a second call must not drop a list
  FD.SeiteNr = 1;
  FD.DatumDrucken = true;
  FD.DatenDrucken = true;
  FD.TabelleDrucken = true;
  FD.GelaendeStr = u"pinzberg";
  FD.DatumVon = DateRec{1, JAN, 2010};
  FD.DatumBis = DateRec{31, MAR, FD.DatumVon.Year};
  FD.SperreNachSonnAuf = 0;
  FD.SperreVorSonnUnter = 0;
  FD.Rueckwaerts = false;
  FD.Doppelseitig = false;
  FD.WochenendenDoppelt = false;
  FD.LinkerRand = 0.5;
  FD.ObererRand = 0.5;
  SetGelaendeKoordinaten(FlugbuchDataPtr);
}

void ClearDruckSeiten(FlugbuchDataPtrTyp FlugbuchDataPtr) {
  FlugbuchDataPtr->SeiteRootPtr = nullptr;
  FlugbuchDataPtr->SeitenIndex = SeitenIndexTyp{};
  FlugbuchDataPtr->SeitenSpeicher.clear();
}

void DoneFlugbuch(FlugbuchDataPtrTyp FlugbuchDataPtr) { ClearDruckSeiten(FlugbuchDataPtr); }

void ResetFlugbuchData() {
  DoneFlugbuch(&FlugbuchData);
  FlugbuchData = FlugbuchDataTyp{};
}

// ---- Days and sides -------------------------------------------------------------------------

void ErhoeheDatumUmEinenTag(DateRec* DatumPtr, bool DatumDrucken) {
  if (DatumDrucken && *DatumPtr == LETZTER_JULIANISCHER_TAG) {
    *DatumPtr = ERSTER_GREGORIANISCHER_TAG;
    return;
  }
  ++DatumPtr->Day;  // 8 bits: 255 wraps to 0
  if (!DatumDrucken) return;
  if (DatumPtr->Day > L_CALEND_GetLengthOfMonth(DatumPtr)) {
    DatumPtr->Day = 1;
    ++DatumPtr->Month;
    if (DatumPtr->Month > DEZ) {
      ++DatumPtr->Year;
      DatumPtr->Month = JAN;
    }
  }
}

bool SeiteDoppeltDrucken(const DateRec* DatumPtr, FlugbuchDataPtrTyp FlugbuchDataPtr) {
  if (!FlugbuchDataPtr->WochenendenDoppelt) return false;
  if (DatumPtr->Month < MAR || DatumPtr->Month > OKT) return false;
  const uint8_t WochenTag = L_CALEND_GetDayOfWeek(DatumPtr);
  if (WochenTag == SAMSTAG || WochenTag == SONNTAG || WochenTag == MITTWOCH) return true;
  return L_CALEND_GetFeiertag(DatumPtr, BY, 1) != 0;
}

bool SeiteDruckenVorderseiteRueckseite(bool vorne, FlugbuchDataPtrTyp FlugbuchDataPtr) {
  return vorne ? FlugbuchDataPtr->Vorderseite : FlugbuchDataPtr->Rueckseite;
}

// ---- Range check ----------------------------------------------------------------------------

void PruefeBereichsgrenzen(FlugbuchDataPtrTyp FlugbuchDataPtr, const DruckLogTyp& Log) {
  FlugbuchDataTyp& FD = *FlugbuchDataPtr;
  const DateRec VonAlt = FD.DatumVon;
  const DateRec BisAlt = FD.DatumBis;
  KorrigiereDatum(&FD.DatumVon, FD.DatumDrucken);
  KorrigiereDatum(&FD.DatumBis, FD.DatumDrucken);
  if (FD.DatumVon != VonAlt) {
    Schreibe(Log, u"Beginn des Drucks auf " + L_CALEND_GetDateString(&FD.DatumVon) + u" gesetzt");
  }
  if (FD.DatumBis != BisAlt) {
    Schreibe(Log, u"Ende des Drucks auf " + L_CALEND_GetDateString(&FD.DatumBis) + u" gesetzt");
  }
}

void PruefeDruckrichtung(FlugbuchDataPtrTyp FlugbuchDataPtr, const DruckLogTyp& Log) {
  FlugbuchDataTyp& FD = *FlugbuchDataPtr;
  if (!EndeVorBeginn(FD.DatumVon, FD.DatumBis, FD.DatumDrucken)) return;
  std::swap(FD.DatumVon, FD.DatumBis);
  Schreibe(Log, u"vertausche Von- und Bis-Datum");
}

void PruefeDruckbereich(FlugbuchDataPtrTyp FlugbuchDataPtr, const DruckLogTyp& Log) {
  FlugbuchDataTyp& FD = *FlugbuchDataPtr;
  PruefeBereichsgrenzen(FlugbuchDataPtr, Log);
  PruefeDruckrichtung(FlugbuchDataPtr, Log);

  // Printing one side only, a last day that leaves its paper sheet half printed gets the next
  // day appended, and so on until the sheet is complete: the other pass then prints the whole
  // sheet. A doubled day starting on a back side, like a single front, leaves the side on back.
  const bool BlattVervollstaendigen = FD.DatumDrucken && !(FD.Vorderseite && FD.Rueckseite);
  DateRec Ende = EndMarke(FD.DatumVon, FD.DatumBis, FD.DatumDrucken);
  DateRec Datum = FD.DatumVon;
  bool vorne = true;
  int32_t Seiten = 0;
  int32_t BisDatumNr = 0;
  bool KalenderEnde = false;  // the sheet would need a day after the last one
  do {
    Seiten += TagSeiten(&Datum, FlugbuchDataPtr, &vorne, [](bool, bool, bool) {});
    ErhoeheDatumUmEinenTag(&Datum, FD.DatumDrucken);
    if (BlattVervollstaendigen && !vorne && Datum == Ende) {
      if (NachLetztemTag(Datum)) {
        KalenderEnde = true;
        break;
      }
      ErhoeheDatumUmEinenTag(&Ende, FD.DatumDrucken);
      ErhoeheDatumUmEinenTag(&FD.DatumBis, FD.DatumDrucken);
      ++BisDatumNr;
    }
  } while (Datum != Ende);

  if (BisDatumNr == 1) {
    Schreibe(Log, u"Es wurde 1 Tag angehängt.");
  } else if (BisDatumNr >= 2) {
    Schreibe(Log, u"Es wurden " + L_STR_CnvIntegerToStr(BisDatumNr) + u" Tage angehängt.");
  }
  if (KalenderEnde) {
    Schreibe(Log, u"Nach dem 31.12.9999 gibt es keinen Tag mehr; das letzte Blatt bleibt auf einer Seite leer.");
  }
  Schreibe(Log, u"Es sind " + L_STR_CnvIntegerToStr(Seiten) + u" Seiten zu drucken");
  if (Seiten > MAX_DRUCKSEITEN) {
    Schreibe(Log, u"Es werden nur die ersten " + L_STR_CnvIntegerToStr(MAX_DRUCKSEITEN) + u" Seiten erstellt.");
  }
}

int32_t CountAnzahlDruckSeiten(FlugbuchDataPtrTyp FlugbuchDataPtr) {
  int32_t Seiten = 0;
  bool vorne = true;
  DurchlaufeBereich(*FlugbuchDataPtr, [&](const DateRec& Datum) {
    Seiten += TagSeiten(&Datum, FlugbuchDataPtr, &vorne, [](bool, bool, bool) {});
    return true;
  });
  return Seiten;
}

void NaechsterDruckbereich(FlugbuchDataPtrTyp FlugbuchDataPtr) {
  FlugbuchDataTyp& FD = *FlugbuchDataPtr;
  int32_t Rest = CountAnzahlDruckSeiten(FlugbuchDataPtr);
  // The next batch follows the range as the check would have left it, also when it was not run.
  DateRec Von{}, Bis{};
  KorrigierterBereich(FD, &Von, &Bis);
  // After the last day there is no next batch: the range stays.
  if (FD.DatumDrucken && Bis == LETZTER_TAG) return;
  ErhoeheDatumUmEinenTag(&Bis, FD.DatumDrucken);
  FD.DatumVon = Bis;
  bool vorne = true;
  // Sheet numbers stop at the last one rather than wrap through 255 and 0 into sheets printed,
  // days at the last day.
  while (Rest > 1 && (FD.DatumDrucken ? Bis != LETZTER_TAG : Bis.Day < MAX_BLATTNR)) {
    Rest -= TagSeiten(&Bis, FlugbuchDataPtr, &vorne, [](bool, bool, bool) {});
    ErhoeheDatumUmEinenTag(&Bis, FD.DatumDrucken);
  }
  FD.DatumBis = Bis;
}

// ---- Pages ----------------------------------------------------------------------------------

SeitePtrTyp GetNewDruckSeitePtr(FlugbuchDataPtrTyp FlugbuchDataPtr, DateRec Datum, int32_t Seite,
                                bool ErsteSeiteWochenende, bool ZweiteSeiteWochenende, bool Vorderseite) {
  FlugbuchDataTyp& FD = *FlugbuchDataPtr;
  const SeitePtrTyp S = FD.SeitenSpeicher.emplace_back(std::make_unique<SeiteTyp>()).get();
  S->Vorderseite = Vorderseite;
  S->Datum = Datum;
  S->SeitenNr = Seite;
  S->ErsteSeiteWochenende = ErsteSeiteWochenende;
  S->ZweiteSeiteWochenende = ZweiteSeiteWochenende;
  DateRec D = FD.DatumDrucken ? Datum : BLATTNR_DATUM;

  // Dawn and dusk serve twice, as the flying day and as the twilight shown; same day, same time.
  SunRaise3(&S->DaemmerAnfDisplay, &D, ZEITZONE_MEZ, FD.LaengenGrad, FD.BreitenGrad, HORIZONT_DAEMMERUNG);
  SunSet3(&S->DaemmerEndDisplay, &D, ZEITZONE_MEZ, FD.LaengenGrad, FD.BreitenGrad, HORIZONT_DAEMMERUNG);
  SunRaise3(&S->SonnenaufDisplay, &D, ZEITZONE_MEZ, FD.LaengenGrad, FD.BreitenGrad, HORIZONT_SONNE);
  SunSet3(&S->SonnenunterDisplay, &D, ZEITZONE_MEZ, FD.LaengenGrad, FD.BreitenGrad, HORIZONT_SONNE);
  S->Sonnenauf = S->DaemmerAnfDisplay;
  S->Sonnenunter = S->DaemmerEndDisplay;

  // A shift across midnight moves D on, and the following steps take the moved day.
  if (FD.SperreVorSonnUnter != 0) L_CALEND_MinuteOffset(&D, &S->Sonnenunter, Negiert(FD.SperreVorSonnUnter));
  if (FD.SperreNachSonnAuf != 0) L_CALEND_MinuteOffset(&D, &S->Sonnenauf, FD.SperreNachSonnAuf);

  S->ZeitZoneString = L_CALEND_IsMEST(&D, &S->Sonnenunter) ? u"MESZ (Sommerzeit)" : u"MEZ  (Winterzeit)";

  const uint8_t WochenTag = L_CALEND_GetDayOfWeek(&D);
  if (FD.DatumDrucken && WochenTag >= MONTAG && WochenTag <= SONNTAG) {
    S->WochenTagString = ZweiteSeiteWochenende ? u"Fortsetzung (" + L_CALEND_TagNamen[WochenTag] + u")"
                                               : L_CALEND_TagNamen[WochenTag];
  }

  // Sundays and the holidays of catholic Bavaria; Saturdays are working days here.
  S->SonnFeierTag = L_CALEND_GetFeiertag(&D, BY_K, 1) > 0 || WochenTag == SONNTAG;

  S->FlugzeitStr = L_STR_FillRightWithBlanks(
      FD.DatumDrucken ? L_CALEND_GetShortTimeString(&S->Sonnenauf) + u"-" + L_CALEND_GetShortTimeString(&S->Sonnenunter)
                      : std::u16string(u"---"),
      11);

  // Marloffstein: one window for every motor model, 8:00 (Sundays 9:00) to 20:00, with the break
  // on Sundays and holidays. Pinzberg: pistons from 6:00 (7:00) to dusk without a break, turbines
  // as at Marloffstein.
  std::u16string Kolben, Turbo;
  if (L_STR_Upcase(FD.GelaendeStr) == GELAENDE_MARLOFFSTEIN) {
    const FensterTyp F = Fenster(S->Sonnenauf, S->Sonnenunter, S->SonnFeierTag, 8, 9, true);
    SetzeKolben(S, F);
    SetzeTurbo(S, F);
    Kolben = FensterText(F, S->SonnFeierTag);
    Turbo = Kolben;
  } else {
    const FensterTyp K = Fenster(S->Sonnenauf, S->Sonnenunter, S->SonnFeierTag, 6, 7, false);
    const FensterTyp T = Fenster(S->Sonnenauf, S->Sonnenunter, S->SonnFeierTag, 8, 9, true);
    SetzeKolben(S, K);
    SetzeTurbo(S, T);
    Kolben = FensterText(K, false);
    Turbo = FensterText(T, S->SonnFeierTag);
  }
  if (!FD.DatumDrucken) {
    Kolben = u"---";
    Turbo = u"---";
  }
  S->KolbenStr = L_STR_FillRightWithBlanks(Kolben, 23);
  S->TurboStr = L_STR_FillRightWithBlanks(Turbo, 23);
  S->next = nullptr;
  return S;
}

void MakeDruckSeiten(FlugbuchDataPtrTyp FlugbuchDataPtr) {
  FlugbuchDataTyp& FD = *FlugbuchDataPtr;
  ClearDruckSeiten(FlugbuchDataPtr);
  int32_t SeitenNr = 1;
  bool vorne = true;
  DurchlaufeBereich(FD, [&](const DateRec& Datum) {
    TagSeiten(&Datum, FlugbuchDataPtr, &vorne, [&](bool Vorne, bool Erste, bool Zweite) {
      if (SeitenNr > MAX_DRUCKSEITEN) return;
      const SeitePtrTyp S = GetNewDruckSeitePtr(FlugbuchDataPtr, Datum, SeitenNr, Erste, Zweite, Vorne);
      S->next = FD.SeiteRootPtr;  // prepended: the head is the page made last
      FD.SeiteRootPtr = S;
      ++SeitenNr;
    });
    return SeitenNr <= MAX_DRUCKSEITEN;
  });
  const int32_t Anzahl = SeitenNr - 1;

  // Backwards, the page made last is printed first; sides and doubling flags stay as made.
  if (FD.Rueckwaerts) {
    int32_t Nr = 1;
    for (SeitePtrTyp S = FD.SeiteRootPtr; S != nullptr; S = S->next) S->SeitenNr = Nr++;
  }
  BaueIndex(FlugbuchDataPtr, Anzahl);
}

// ---- Navigation -----------------------------------------------------------------------------

SeitePtrTyp GetSeitePtr(FlugbuchDataPtrTyp FlugbuchDataPtr, int32_t SeiteNr) {
  const FlugbuchDataTyp& FD = *FlugbuchDataPtr;
  if (IndexGueltig(FD)) {
    if (SeiteNr < 1 || static_cast<size_t>(SeiteNr) > FD.SeitenIndex.NachNr.size()) return nullptr;
    return FD.SeitenIndex.NachNr[static_cast<size_t>(SeiteNr - 1)];
  }
  for (SeitePtrTyp S = FD.SeiteRootPtr; S != nullptr; S = S->next) {
    if (S->SeitenNr == SeiteNr) return S;
  }
  return nullptr;
}

int32_t GetNrOfPrintPages(FlugbuchDataPtrTyp FlugbuchDataPtr) {
  const FlugbuchDataTyp& FD = *FlugbuchDataPtr;
  if (IndexGueltig(FD)) return static_cast<int32_t>(FD.SeitenIndex.NachNr.size());
  int32_t Anzahl = 0;
  for (SeitePtrTyp S = FD.SeiteRootPtr; S != nullptr; S = S->next) ++Anzahl;
  return Anzahl;
}

int32_t GetPrintPage(FlugbuchDataPtrTyp FlugbuchDataPtr) { return FlugbuchDataPtr->SeiteNr; }

bool SetPrintPage(FlugbuchDataPtrTyp FlugbuchDataPtr, int32_t NeueSeite) {
  if (GetSeitePtr(FlugbuchDataPtr, NeueSeite) == nullptr) return false;
  FlugbuchDataPtr->SeiteNr = NeueSeite;
  return true;
}

bool SetPrintNextPage(FlugbuchDataPtrTyp FlugbuchDataPtr) {
  if (FlugbuchDataPtr->SeiteNr == INT32_MAX) return false;
  return SetPrintPage(FlugbuchDataPtr, FlugbuchDataPtr->SeiteNr + 1);
}

bool SetPrintPreviousPage(FlugbuchDataPtrTyp FlugbuchDataPtr) {
  if (FlugbuchDataPtr->SeiteNr == INT32_MIN) return false;
  return SetPrintPage(FlugbuchDataPtr, FlugbuchDataPtr->SeiteNr - 1);
}
