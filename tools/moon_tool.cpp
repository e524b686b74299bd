#include "tools/moon_tool.h"

#include <chrono>
#include <cmath>
#include <cstdlib>

#include "astro/l_astromoon.h"
#include "core/day_number.h"
#include "core/l_str.h"
#include "platform/canvas.h"
#include "platform/text_file.h"
#include "tools/chart.h"

NewMoonPtrType NewMoonNextRootPtr = nullptr;
NewMoonPtrType NewMoonPrevRootPtr = nullptr;
MoonEventPtrType MoonEventRootPtr = nullptr;

const double LunationMittel = [] {
  TDateTime Zeit = 0;
  TryEncodeTime(12, 44, 2, 900, &Zeit);
  return 29 + Zeit;
}();

ZufallsGenerator ZufallsGenerator::AusUhr() {
  const auto Jetzt = std::chrono::system_clock::now().time_since_epoch().count();
  return ZufallsGenerator(static_cast<uint32_t>(Jetzt ^ (Jetzt >> 32)));
}

namespace MoonTool {
namespace {

constexpr int32_t MAX_ZEICHEN = 0x7FFFFFFF;
constexpr int32_t ERSTES_TABELLEN_JAHR = 2010;  // rows begin with the new moons of this year

const std::u16string TABELLEN_KOPF = u"const LunationTable : array [0 .. (LUNATION_COUNT-1)] of LunationTableType =";
const std::u16string TABELLEN_AUF = u"    (";
const std::u16string TABELLEN_ZU = u"    );";
const std::u16string FEHLER_MARKE = u" ; ----------- ACHTUNG FEHLER -----------";

// Copy(Text, Position, Anzahl) with positions from 1: what there is of that part.
std::u16string Teil(const std::u16string& Text, int32_t Position, int32_t Anzahl) {
  if (Position < 1 || static_cast<size_t>(Position) > Text.size() || Anzahl <= 0) return u"";
  return Text.substr(static_cast<size_t>(Position) - 1, static_cast<size_t>(Anzahl));
}

// 1-12 for JAN ... DEC in any letter case (first three characters), else 0.
int32_t Monat(const std::u16string& Feld) {
  static const std::u16string Namen[12] = {u"JAN", u"FEB", u"MAR", u"APR", u"MAY", u"JUN",
                                           u"JUL", u"AUG", u"SEP", u"OCT", u"NOV", u"DEC"};
  const std::u16string Name = L_STR_Upcase(Teil(Feld, 1, 3));
  for (int32_t i = 0; i < 12; ++i) {
    if (Name == Namen[i]) return i + 1;
  }
  return 0;
}

// Hour and minute of "hh:mm", each converted on its own (text after the minutes is ignored).
void StundeMinute(const std::u16string& Zeit, int32_t* Stunde, int32_t* Minute) {
  *Stunde = L_STR_CnvStrToInteger(L_STR_GetStrUntilChar(Zeit, u':'));
  *Minute = L_STR_CnvStrToInteger(L_STR_GetStrAfterChar(Zeit, u':'));
}

// Checks the fields and writes them; minute 60 becomes the next full hour, so that no record
// holds a minute the date arithmetic and the day count do not know.
bool SetzeDatumZeit(int32_t Jahr, int32_t Mon, int32_t Tag, int32_t Stunde, int32_t Minute, DatePtr Date,
                    TimePtr Time) {
  if (Jahr < DAY_COUNT_FIRST_YEAR || Jahr > DAY_COUNT_LAST_YEAR || Mon < 1 || Mon > 12 || Tag < 1 || Tag > 31) {
    return false;
  }
  DateRec Datum = {static_cast<uint8_t>(Tag), static_cast<uint8_t>(Mon), static_cast<uint16_t>(Jahr)};
  // 5 to 14 October 1582 are no days of the calendar either: the Julian date would take such a day
  // as Gregorian, ten days early.
  if (!IsCalendarDate(Datum) || Stunde < 0 || Stunde > 23 || Minute < 0 || Minute > 60) {
    return false;
  }
  TimeRec Zeit = {0, static_cast<uint8_t>(Minute % 60), static_cast<uint8_t>(Stunde)};
  if (Minute == 60) {
    // The offsets count October 1582 with all its days; the hour after 4 October 23:00 is the
    // 15th.
    L_CALEND_HourOffset(&Datum, &Zeit, 1);
    if (!IsCalendarDate(Datum)) Datum.Day = 15;
  }
  *Date = Datum;
  *Time = Zeit;
  return true;
}

uint8_t Sekunden(double Zufallswert) {
  const double s = Zufallswert * 59.9;
  if (!(s > 0)) return 0;
  return static_cast<uint8_t>(s >= 59 ? 59 : static_cast<int32_t>(s));
}

std::u16string Laenge(long double Tage) { return L_STR_DoubleToStr(Tage, 18, 18, 15, 15); }

void FreiePhasen() {
  while (MoonEventRootPtr != nullptr) {
    MoonEventPtrType Naechster = MoonEventRootPtr->next;
    delete MoonEventRootPtr;
    MoonEventRootPtr = Naechster;
  }
}

void FreieNeumonde() {
  while (NewMoonNextRootPtr != nullptr) {
    NewMoonPtrType Naechster = NewMoonNextRootPtr->next;
    delete NewMoonNextRootPtr;
    NewMoonNextRootPtr = Naechster;
  }
  NewMoonPrevRootPtr = nullptr;
}

// Phase part k (1-4) of a row of the built-in table's format.
std::u16string PhasenTeil(int32_t k, const MoonEventType& Phase) {
  static const std::u16string Namen[5] = {u"", u" New: ", u" FirstQuarter: ", u" Full: ", u" LastQuarter: "};
  std::u16string Teil = Namen[k] + Laenge(Phase.Lunation);
  const bool Finsternis = !Phase.eclipse.empty();
  if (k == 1) Teil += Finsternis ? u"; SolarEclipse: true  " : u"; SolarEclipse: false ";
  if (k == 3) Teil += Finsternis ? u"; LunarEclipse: true  " : u"; LunarEclipse: false ";
  Teil += u" { " + L_CALEND_GetDateString(&Phase.Date) + u" }";
  if (k <= 3) Teil += u";";
  return Teil;
}

std::u16string NeumondZeile(const NewMoonType& Neumond, bool Letzte) {
  const std::u16string L = Laenge(Neumond.Lunation.Duration);
  return u"        (LunationNr: " + L_STR_CnvIntegerToStr(Neumond.Lunation.Nr) + u"; LunationNewMoon: " + L +
         u"; LunationFirstMoon: " + L + u"; LunationFullMoon: " + L + u"; LunationLastMoon: " + L + u")" +
         (Letzte ? u" " : u",") + u" { " + L_CALEND_GetDateString(&Neumond.Date) + u" }";
}

bool Speichere(const std::filesystem::path& Output, const std::vector<std::u16string>& Zeilen, std::string* Error) {
  return SaveLines(Output, Zeilen, Error);
}

// A line of nothing but blanks carries nothing to skip.
bool Leer(const std::u16string& Zeile) {
  return Zeile.find_first_not_of(u" \t") == std::u16string::npos;
}

void Zaehle(LeseBerichtTyp* Bericht, const std::u16string& Zeile, bool Gelesen) {
  if (Bericht == nullptr) return;
  if (Gelesen) {
    ++Bericht->Gelesen;
  } else if (!Leer(Zeile)) {
    ++Bericht->Uebersprungen;
  }
}

// A table text is saved only when the input gave data and the table has rows: else a good table
// would give way to an empty one.
bool SpeichereTabelle(const std::filesystem::path& Input, const std::filesystem::path& Output,
                      const std::vector<std::u16string>& Text, const LeseBerichtTyp& Bericht, const char* Was,
                      std::string* Error) {
  if (Bericht.Gelesen == 0) {
    if (Error != nullptr) *Error = KeineGueltigeZeile(Input, Bericht, Was) + "; nothing is written";
    return false;
  }
  if (TabellenZeilen(Text) == 0) {
    const std::u8string Name = Input.u8string();
    if (Error != nullptr) {
      *Error = "'" + std::string(Name.begin(), Name.end()) + "' has no new moon from 2010 on; nothing is written";
    }
    return false;
  }
  return Speichere(Output, Text, Error);
}

}  // namespace

bool ParseDateAndTime(const std::u16string& DateTimeStr, int32_t Jahr, DatePtr Date, TimePtr Time) {
  const std::u16string Feld = L_STR_Unblank(DateTimeStr);
  int32_t Stunde = 0;
  int32_t Minute = 0;
  StundeMinute(L_STR_Unblank(Teil(Feld, 8, MAX_ZEICHEN)), &Stunde, &Minute);
  return SetzeDatumZeit(Jahr, Monat(Feld), L_STR_CnvStrToInteger(Teil(Feld, 4, 4)), Stunde, Minute, Date, Time);
}

std::vector<std::u16string> ReadMoonDataLines(const std::vector<std::u16string>& Lines, const ZufallsQuelle& Zufall,
                                              LeseBerichtTyp* Bericht) {
  FreiePhasen();
  MoonEventPtrType* Ende = &MoonEventRootPtr;
  int32_t Jahr = -1;
  for (const std::u16string& Zeile : Lines) {
    const int32_t JahrFeld = L_STR_CnvStrToInteger(Teil(Zeile, 2, 6));
    if (JahrFeld > 0) Jahr = JahrFeld;
    std::u16string Rest = Teil(Zeile, 9, MAX_ZEICHEN);
    bool Gelesen = false;
    if (!Rest.empty() && Rest.find(u"Year") == std::u16string::npos && Jahr > 0) {
      // Four phase groups, 18 characters apart; a group that does not parse is left out.
      for (int32_t k = 1; k <= 4; ++k) {
        DateRec Datum{};
        TimeRec Zeit{};
        if (ParseDateAndTime(Teil(Rest, 1, 13), Jahr, &Datum, &Zeit)) {
          Zeit.Sec = Sekunden(Zufall());
          *Ende = new MoonEventType{Zeit, Datum, 0, 0, k, L_STR_Unblank(Teil(Rest, 14, 2)), nullptr};
          Ende = &(*Ende)->next;
          Gelesen = true;
        }
        Rest = Teil(Rest, 19, MAX_ZEICHEN);
      }
    }
    Zaehle(Bericht, Zeile, Gelesen);
  }

  MoonEventPtrType Letzte[5] = {};  // the last phase seen of each kind
  for (MoonEventPtrType p = MoonEventRootPtr; p != nullptr; p = p->next) {
    p->JulianDate = L_CALEND_CnvDateToJulianDate(&p->Date, &p->Time);
    MoonEventPtrType& Vorige = Letzte[p->Attribut];
    if (Vorige != nullptr) Vorige->Lunation = p->JulianDate - Vorige->JulianDate;
    Vorige = p;
  }

  // A row from each new moon after 2009 and the three phases after it, whatever their kinds.
  std::vector<std::u16string> Text = {TABELLEN_KOPF, TABELLEN_AUF};
  int32_t Zeilen = 0;
  MoonEventPtrType p = MoonEventRootPtr;
  while (p != nullptr) {
    if (p->Attribut != 1 || p->Date.Year < ERSTES_TABELLEN_JAHR || Zeilen >= MAX_TABELLEN_ZEILEN) {
      p = p->next;
      continue;
    }
    std::u16string Zeile = u"      (";
    for (int32_t k = 1; k <= 4 && p != nullptr; ++k, p = p->next) Zeile += PhasenTeil(k, *p);
    ++Zeilen;
    Text.push_back(Zeile + (Zeilen < MAX_TABELLEN_ZEILEN ? u")," : u")"));
  }
  Text.push_back(TABELLEN_ZU);
  return Text;
}

std::vector<std::u16string> ReadNewMoonLines(const std::vector<std::u16string>& Lines, LeseBerichtTyp* Bericht) {
  Clear();
  NewMoonPtrType* Ende = &NewMoonNextRootPtr;
  int32_t Jahr = -1;
  for (const std::u16string& Zeile : Lines) {
    const int32_t JahrFeld = L_STR_CnvStrToInteger(Teil(Zeile, 2, 6));
    if (JahrFeld > 0) Jahr = JahrFeld;
    if (Jahr <= 0) {
      Zaehle(Bericht, Zeile, false);
      continue;
    }
    // Positions 9-23 as they stand: month, day, then the time with the eclipse mark behind it.
    const std::u16string Feld = Teil(Zeile, 9, 15);
    int32_t Stunde = 0;
    int32_t Minute = 0;
    StundeMinute(L_STR_Unblank(Teil(Feld, 8, 8)), &Stunde, &Minute);
    DateRec Datum{};
    TimeRec Zeit{};
    TDateTime Moment = 0;
    if (!SetzeDatumZeit(Jahr, Monat(Feld), L_STR_CnvStrToInteger(Teil(Feld, 4, 4)), Stunde, Minute, &Datum, &Zeit) ||
        !TryEncodeDateTime(&Datum, &Zeit, &Moment)) {
      Zaehle(Bericht, Zeile, false);
      continue;
    }
    Zaehle(Bericht, Zeile, true);
    auto* Neumond = new NewMoonType{};
    Neumond->Time = Zeit;
    Neumond->Date = Datum;
    Neumond->DateTime = Moment;
    Neumond->prev = NewMoonPrevRootPtr;
    NewMoonPrevRootPtr = Neumond;
    *Ende = Neumond;
    Ende = &Neumond->next;
  }

  int32_t Maerz2006 = -1;
  int32_t Position = 0;
  for (NewMoonPtrType p = NewMoonNextRootPtr; p != nullptr && Maerz2006 < 0; p = p->next, ++Position) {
    if (p->Date.Month == 3 && p->Date.Year == 2006) Maerz2006 = Position;
  }
  int32_t Nr = LUNATION_NR_MAERZ_2006 - Maerz2006;
  for (NewMoonPtrType p = NewMoonNextRootPtr; p != nullptr; p = p->next) {
    p->Lunation.Nr = Nr++;
    p->Lunation.Duration = p->next != nullptr ? p->next->DateTime - p->DateTime : 0;
  }

  std::vector<std::u16string> Text = {TABELLEN_KOPF, TABELLEN_AUF};
  int32_t Zeilen = 0;
  for (NewMoonPtrType p = NewMoonNextRootPtr; p != nullptr && Zeilen < MAX_ALTE_TABELLEN_ZEILEN; p = p->next) {
    if (p->Date.Year < ERSTES_TABELLEN_JAHR) continue;
    ++Zeilen;
    Text.push_back(NeumondZeile(*p, Zeilen == MAX_ALTE_TABELLEN_ZEILEN));
  }
  Text.push_back(TABELLEN_ZU);
  return Text;
}

size_t TabellenZeilen(const std::vector<std::u16string>& Text) {
  // The head, the opening bracket and the closing one frame the rows.
  return Text.size() >= 3 ? Text.size() - 3 : 0;
}

int32_t NaechsteDifferenz(const DateRec* Date, const TimeRec* Time) {
  int32_t Kleinste = KEINE_DIFFERENZ;
  for (MoonEventPtrType p = MoonEventRootPtr; p != nullptr; p = p->next) {
    const int32_t Differenz = L_CALEND_GetMinuteDifferenceLong(&p->Date, Date, &p->Time, Time);
    if (std::llabs(Differenz) < std::llabs(Kleinste)) Kleinste = Differenz;
  }
  return Kleinste;
}

std::vector<std::u16string> CheckMoonLines() {
  constexpr int32_t SCHRITT_SEKUNDEN = 2505600;  // 29 days
  // The search runs in Universal Time like the phase list: no summer-time hour enters the
  // new moons found. The start moment only picks the next one.
  DateRec Start = {1, 1, 2007};
  TimeRec StartZeit = {0, 0, 12};
  std::vector<std::u16string> Bericht;
  while (Start.Year <= 2099) {
    const long double Neumond =
        L_ASTROMOON_GetMoonPhaseJulianDay(L_CALEND_CnvDateToJulianDate(&Start, &StartZeit), NEW_MOON);
    DateRec Datum{};
    TimeRec Zeit{};
    L_CALEND_CnvJulianDateToDate(Neumond, &Datum, &Zeit);
    const int32_t Differenz = NaechsteDifferenz(&Datum, &Zeit);
    std::u16string Zeile = L_CALEND_GetDateString(&Datum) + u" " + L_CALEND_GetTimeString(&Zeit) + u" " +
                           L_STR_CnvIntegerToStr(Differenz);
    if (Differenz > 1 || Differenz < -1) Zeile += FEHLER_MARKE;
    Bericht.push_back(Zeile);
    L_CALEND_TimeOffset(&Start, &StartZeit, SCHRITT_SEKUNDEN);
  }
  return Bericht;
}

bool ReadMoonDataFile(const std::filesystem::path& Input, const std::filesystem::path& Output, std::string* Error) {
  std::vector<std::u16string> Zeilen;
  if (!LoadLines(Input, Zeilen, Error)) return false;
  ZufallsGenerator Zufall = ZufallsGenerator::AusUhr();
  LeseBerichtTyp Bericht;
  const std::vector<std::u16string> Text = ReadMoonDataLines(Zeilen, std::ref(Zufall), &Bericht);
  return SpeichereTabelle(Input, Output, Text, Bericht, "a moon phase", Error);
}

bool ReadNewMoonFile(const std::filesystem::path& Input, const std::filesystem::path& Output, std::string* Error) {
  std::vector<std::u16string> Zeilen;
  if (!LoadLines(Input, Zeilen, Error)) return false;
  LeseBerichtTyp Bericht;
  const std::vector<std::u16string> Text = ReadNewMoonLines(Zeilen, &Bericht);
  return SpeichereTabelle(Input, Output, Text, Bericht, "a new moon", Error);
}

bool CheckMoon(const std::filesystem::path& Output, std::string* Error) {
  return Speichere(Output, CheckMoonLines(), Error);
}

void Clear() {
  FreiePhasen();
  FreieNeumonde();
}

double GetMoonPhase(DatePtr DatumPtr, TimePtr ZeitPtr) {
  TDateTime Moment = 0;
  if (!TryEncodeDateTime(DatumPtr, ZeitPtr, &Moment)) return 0;
  const NewMoonType* Aktuell = nullptr;
  for (const NewMoonType* p = NewMoonNextRootPtr; p != nullptr; p = p->next) {
    if (p->DateTime <= Moment) Aktuell = p;
  }
  // After the last new moon the lunation's length is unknown (its Duration is 0).
  if (Aktuell == nullptr || Aktuell->next == nullptr) return 0;
  return (Aktuell->Lunation.Duration - LunationMittel) * 100;
}

long double CalcMoonPhase(TimePtr StartTimePtr, DatePtr StartDatePtr) {
  for (const NewMoonType* p = NewMoonNextRootPtr; p != nullptr; p = p->next) {
    const int32_t Distanz = L_CALEND_GetMinuteDifferenceLong(&p->Date, StartDatePtr, &p->Time, StartTimePtr);
    if (Distanz > 0) continue;  // this new moon is earlier
    if (p->prev == nullptr) return 0;
    const int32_t Lunation = L_CALEND_GetMinuteDifferenceLong(&p->prev->Date, &p->Date, &p->prev->Time, &p->Time);
    if (Lunation == 0) return 0;
    return (static_cast<long double>(Lunation) + Distanz) / Lunation;
  }
  return 0;
}

void DrawImage(Canvas* Canvas, int32_t Breite, int32_t Hoehe) {
  if (Canvas == nullptr || Breite <= 0 || Hoehe <= 0) return;
  constexpr int32_t StartJahr = 2010;
  constexpr int32_t EndeJahr = 2050;
  constexpr int32_t TimeDiv = (EndeJahr - StartJahr) / 3;  // 13 days per pixel
  const TDateTime Start = ChartJahresBeginn(StartJahr);

  Canvas->SetBrushColor(clWhite);
  Canvas->FillRect(0, 0, Breite, Hoehe);
  ZeichneJahresLinien(Canvas, StartJahr, EndeJahr, (EndeJahr - StartJahr) / 20, TimeDiv, Breite, Hoehe);

  // Measured lengths, longer ones higher; the first point at or beyond the right edge ends the
  // line, and so does the last new moon, whose lunation has no length.
  Canvas->SetPenColor(CHART_GRUEN);
  Linienzug Gemessen(Canvas);
  int32_t x = 0;
  for (const NewMoonType* p = NewMoonNextRootPtr; p != nullptr && p->next != nullptr && x < Breite; p = p->next) {
    x = ChartX(p->DateTime, Start, TimeDiv);
    Gemessen.Punkt(x, ChartPixel((30.0L - p->Lunation.Duration) * Hoehe));
  }

  Canvas->SetPenColor(CHART_BLAU);
  const int32_t Mittel = ChartPixel((30.0L - LunationMittel) * Hoehe);
  Canvas->MoveTo(0, Mittel);
  Canvas->LineTo(Breite - 1, Mittel);

  // The built-in table's first eclipse cycle, repeated along the new moons.
  Canvas->SetPenColor(CHART_ROT);
  Linienzug Tabelle(Canvas);
  int32_t Index = 0;
  for (const NewMoonType* p = NewMoonNextRootPtr; p != nullptr; p = p->next) {
    x = ChartX(p->DateTime, Start, TimeDiv);
    if (x <= 0 || x >= Breite) continue;
    Tabelle.Punkt(x, ChartPixel((30.0L - GetLunationNewMoon(Index)) * Hoehe));
    if (++Index >= LUNATION_COUNT) Index = 0;
  }
}

}  // namespace MoonTool
