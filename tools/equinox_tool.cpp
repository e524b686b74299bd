#include "tools/equinox_tool.h"

#include <cmath>

#include "astro/root_search.h"
#include "astro/sun_position.h"
#include "core/l_calend_season.h"
#include "core/l_str.h"
#include "platform/canvas.h"
#include "platform/text_file.h"
#include "tools/chart.h"
#include "tools/day_count.h"
#include "tools/moon_tool.h"

EquinoxPtrType EquinoxRootPtr = nullptr;

namespace {

constexpr long double JAHRHUNDERT_TAGE = 36525;
constexpr long double ERDACHSE_FEST = 23.43929111L;  // obliquity of J2000, degrees, held fixed

// Walk from 18 March in steps of 1e-5 century (about 8.8 hours), halved after every overshoot,
// until the step is one second; back from 18 March at most a year.
constexpr NullstellenSucheTyp TAGUNDNACHTGLEICHE_SUCHE = {1e-5L, 3.1688087814028952e-10L, 1000, 100000};

}  // namespace

bool L_CALEND_CalcSeasonBegin2(int32_t Year, int32_t Season, int32_t ZeitZone, TimeRec* StartTimePtr,
                               DateRec* StartDatePtr) {
  if (Year < 0 || Year > 65535) {
    return false;
  }
  DateRec Datum{18, MAR, static_cast<uint16_t>(Year)};
  TimeRec Zeit{0, 0, 0};
  const long double Start = (L_CALEND_CnvDateToJulianDate(&Datum, &Zeit) - JD2000) / JAHRHUNDERT_TAGE;
  const long double SinNeigung = std::sin(ERDACHSE_FEST * GRAD_ZU_RAD);
  auto Deklination = [&](long double EphemeridenZeit) { return SonnenOrt(EphemeridenZeit, SinNeigung).Deklination; };
  const long double EphemeridenZeit = SucheAnstieg(Deklination, Start, TAGUNDNACHTGLEICHE_SUCHE);

  // The Julian-date conversion begins with the year 1; in the leap year 0, once February is
  // past, a date lies exactly 365 days before the same date of the year 1.
  const long double JahrNullVersatz = Year == 0 ? 365 : 0;
  L_CALEND_CnvJulianDateToDate(EphemeridenZeit * JAHRHUNDERT_TAGE + JD2000 + JahrNullVersatz, &Datum, &Zeit);
  if (Year == 0) {
    Datum.Year = 0;
  }
  L_CALEND_SeasonUtcToLocal(&Datum, &Zeit, ZeitZone);
  *StartDatePtr = Datum;
  *StartTimePtr = Zeit;
  if (Season == SPRING) {
    L_CALEND_SetSeasonCache(SPRING, Year, ZeitZone, &Datum, &Zeit);
  }
  return true;
}

namespace EquinoxTool {
namespace {

int32_t Zahl(const std::u16string& Zeile, size_t Position, size_t Anzahl) {
  if (Position > Zeile.size()) return 0;
  return L_STR_CnvStrToInteger(Zeile.substr(Position - 1, Anzahl));
}

// The calendar caches one spring begin per year and zone, and the numerical method writes its
// own result into that slot. The chart empties the slot before each of its computations and
// puts the year sheet's entry back afterwards, so that neither method's value reaches the
// other, nor the chart's values the year sheet.
class FruehlingsCacheSchutz {
 public:
  FruehlingsCacheSchutz()
      : Datum_(L_CALEND_SeasonDate[SPRING]),
        Zeit_(L_CALEND_SeasonTime[SPRING]),
        Jahr_(L_CALEND_SeasonYear[SPRING]),
        Zone_(L_CALEND_SeasonZone[SPRING]) {}
  ~FruehlingsCacheSchutz() {
    L_CALEND_SeasonDate[SPRING] = Datum_;
    L_CALEND_SeasonTime[SPRING] = Zeit_;
    L_CALEND_SeasonYear[SPRING] = Jahr_;
    L_CALEND_SeasonZone[SPRING] = Zone_;
  }
  FruehlingsCacheSchutz(const FruehlingsCacheSchutz&) = delete;
  FruehlingsCacheSchutz& operator=(const FruehlingsCacheSchutz&) = delete;

 private:
  DateRec Datum_;
  TimeRec Zeit_;
  int32_t Jahr_;
  int32_t Zone_;
};

using BeginnFunktion = bool (*)(int32_t, int32_t, int32_t, TimeRec*, DateRec*);

void FruehlingsBeginnUTC(BeginnFunktion Funktion, int32_t Jahr, DateRec* Datum, TimeRec* Zeit) {
  L_CALEND_SeasonYear[SPRING] = -1;
  Funktion(Jahr, SPRING, 0, Zeit, Datum);
}

// y of a value in ten-thousandths of a minute: 0 in the middle, later-than-computed moments above it.
int32_t SkalaY(int64_t Wert, int32_t Hoehe) { return ChartPixel(-Wert / Hoehe + Hoehe / 2); }

int32_t MinutenY(int64_t Minuten, int32_t Hoehe) { return SkalaY(Minuten * 10000, Hoehe); }

// Calls Punkt(equinox, x) for the equinoxes inside the chart, walking the list until the first
// one at or beyond the right edge.
template <typename PunktFn>
void JederPunktImBild(TDateTime Start, int32_t TimeDiv, int32_t Breite, PunktFn Punkt) {
  int32_t x = 0;
  for (const EquinoxType* p = EquinoxRootPtr; p != nullptr && x < Breite; p = p->next) {
    x = ChartX(p->DateTime, Start, TimeDiv);
    if (x >= 0 && x < Breite) Punkt(*p, x);
  }
}

// The error of a season-begin method against the equinoxes of the list; with MitMond the
// phase of the moon's share is taken off.
void ZeichneFehler(Canvas* Canvas, BeginnFunktion Funktion, bool MitMond, TDateTime Start, int32_t TimeDiv,
                   int32_t Breite, int32_t Hoehe) {
  Linienzug Fehler(Canvas);
  JederPunktImBild(Start, TimeDiv, Breite, [&](const EquinoxType& p, int32_t x) {
    DateRec Datum{};
    TimeRec Zeit{};
    FruehlingsBeginnUTC(Funktion, p.Date.Year, &Datum, &Zeit);
    int64_t ZeitFehler = L_CALEND_GetMinuteDifferenceLong(&Datum, &p.Date, &Zeit, &p.Time);
    if (MitMond) ZeitFehler -= static_cast<int64_t>(MoonTool::GetMoonPhase(&Datum, &Zeit));
    Fehler.Punkt(x, MinutenY(ZeitFehler, Hoehe));
  });
}

}  // namespace

void ReadEquinoxLines(const std::vector<std::u16string>& Lines, LeseBerichtTyp* Bericht) {
  Clear();
  EquinoxPtrType* Ende = &EquinoxRootPtr;
  for (const std::u16string& Zeile : Lines) {
    const int32_t Jahr = Zahl(Zeile, 1, 6);
    const int32_t Tag = Zahl(Zeile, 9, 2);
    const int32_t Stunde = Zahl(Zeile, 12, 2);
    const int32_t Minute = Zahl(Zeile, 15, 2);
    TDateTime Datum = 0;
    TDateTime Zeit = 0;
    if (Jahr <= 0 || !TryEncodeDate(Jahr, 3, Tag, &Datum) || !TryEncodeTime(Stunde, Minute, 0, 0, &Zeit)) {
      if (Bericht != nullptr && Zeile.find_first_not_of(u" \t") != std::u16string::npos) ++Bericht->Uebersprungen;
      continue;
    }
    *Ende = new EquinoxType{{0, static_cast<uint8_t>(Minute), static_cast<uint8_t>(Stunde)},
                            {static_cast<uint8_t>(Tag), 3, static_cast<uint16_t>(Jahr)},
                            Datum + Zeit,
                            nullptr};
    Ende = &(*Ende)->next;
    if (Bericht != nullptr) ++Bericht->Gelesen;
  }
}

bool ReadEquinoxFile(const std::filesystem::path& Input, std::string* Error) {
  std::vector<std::u16string> Zeilen;
  if (!LoadLines(Input, Zeilen, Error)) return false;
  LeseBerichtTyp Bericht;
  ReadEquinoxLines(Zeilen, &Bericht);
  if (Bericht.Gelesen > 0) return true;
  if (Error != nullptr) *Error = KeineGueltigeZeile(Input, Bericht, "a vernal equinox");
  return false;
}

void Clear() {
  while (EquinoxRootPtr != nullptr) {
    EquinoxPtrType Naechster = EquinoxRootPtr->next;
    delete EquinoxRootPtr;
    EquinoxRootPtr = Naechster;
  }
}

void GetVernalEquinox(uint16_t Year, DatePtr DatumPtr, TimePtr ZeitPtr) {
  for (EquinoxPtrType p = EquinoxRootPtr; p != nullptr; p = p->next) {
    if (p->Date.Year != Year) continue;
    *DatumPtr = p->Date;
    *ZeitPtr = p->Time;
  }
}

void DrawImage(Canvas* Canvas, int32_t Breite, int32_t Hoehe) {
  if (Canvas == nullptr || Breite <= 0 || Hoehe <= 0) return;
  constexpr int32_t TimeDiv = (EndeJahr - StartJahr) / 3;  // 26 days per pixel
  const TDateTime Start = ChartJahresBeginn(StartJahr);
  const int32_t Mitte = Hoehe / 2;

  Canvas->SetBrushColor(clWhite);
  Canvas->FillRect(0, 0, Breite, Hoehe);
  ZeichneJahresLinien(Canvas, StartJahr, EndeJahr, (EndeJahr - StartJahr) / 20, TimeDiv, Breite, Hoehe);

  // Minute lines 5 minutes apart, from -50 to 50.
  for (int32_t i = -10; i <= 10; ++i) {
    const int32_t y = MinutenY(i * 5, Hoehe);
    Canvas->SetPenColor(CHART_GRAU);
    Canvas->MoveTo(14, y);
    Canvas->LineTo(Breite - 1, y);
    Canvas->SetPenColor(clBlack);
    Canvas->TextOut(1, y - 5, L_STR_CnvIntegerToStr(i * 5));
  }

  {
    FruehlingsCacheSchutz Schutz;
    Canvas->SetPenColor(CHART_GRUEN);
    ZeichneFehler(Canvas, L_CALEND_CalcSeasonBegin, true, Start, TimeDiv, Breite, Hoehe);
    Canvas->SetPenColor(CHART_ROT);
    ZeichneFehler(Canvas, L_CALEND_CalcSeasonBegin2, false, Start, TimeDiv, Breite, Hoehe);
  }

  // Model curve; its x counts from 2001.
  Canvas->SetPenColor(CHART_FUCHSIA);
  Linienzug Modell(Canvas);
  const TDateTime Beginn2001 = ChartJahresBeginn(2001);
  const TDateTime Ende = ChartJahresBeginn(EndeJahr);
  for (TDateTime TagIndex = Start; TagIndex < Ende; TagIndex += 5) {
    const long double Tag = TagIndex - Beginn2001;
    const long double GrundTon = std::sin((Tag + 1100) * 0.00185L) * 0.25L + 0.02L;
    const int32_t x = ChartX(TagIndex, Beginn2001, TimeDiv);
    if (x >= 0 && x < Breite) Modell.Punkt(x, ChartPixel(GrundTon * Hoehe) + Mitte);
  }

  Canvas->SetPenColor(CHART_BLAU);
  Canvas->MoveTo(14, Mitte);
  Canvas->LineTo(Breite - 1, Mitte);

  // How far the lunation had run at each equinox.
  Canvas->SetPenColor(CHART_PURPUR);
  Linienzug Mond(Canvas);
  JederPunktImBild(Start, TimeDiv, Breite, [&](const EquinoxType& p, int32_t x) {
    DateRec Datum{};
    TimeRec Zeit{};
    DecodeDateTime(p.DateTime, &Datum, &Zeit);
    const long double MoonFrac = MoonTool::CalcMoonPhase(&Zeit, &Datum);
    Mond.Punkt(x, SkalaY(static_cast<int64_t>(MoonFrac * 100000), Hoehe));
  });
}

}  // namespace EquinoxTool
