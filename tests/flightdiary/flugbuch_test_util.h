// Helpers shared by the flight diary tests: a fixture on the program's record, the log lines,
// the pages in printing order, and dates, weekdays, summer time and sun times computed with
// std::chrono and a textbook solar formula instead of the program's own calendar and sun code.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/l_str.h"
#include "flightdiary/druck.h"

namespace flugbuch_test {

namespace chr = std::chrono;

inline std::u16string U(const char* s) { return Utf8ToUtf16(s); }

// ---- Dates ----------------------------------------------------------------------------------

inline chr::sys_days Tage(const DateRec& d) {
  return chr::sys_days{chr::year{d.Year} / chr::month{d.Month} / chr::day{d.Day}};
}

inline DateRec Datum(chr::sys_days t) {
  const chr::year_month_day ymd{t};
  return DateRec{static_cast<uint8_t>(static_cast<unsigned>(ymd.day())),
                 static_cast<uint8_t>(static_cast<unsigned>(ymd.month())),
                 static_cast<uint16_t>(static_cast<int>(ymd.year()))};
}

inline DateRec PlusTage(const DateRec& d, int n) { return Datum(Tage(d) + chr::days{n}); }

// 1 Monday ... 7 Sunday.
inline int WochenTag(const DateRec& d) { return static_cast<int>(chr::weekday{Tage(d)}.iso_encoding()); }

inline std::string Text(const DateRec& d) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d.%d.%d", d.Day, d.Month, d.Year);
  return buf;
}

inline bool Gleich(const DateRec& a, const DateRec& b) {
  return a.Day == b.Day && a.Month == b.Month && a.Year == b.Year;
}

// ---- Times ----------------------------------------------------------------------------------

inline int Minuten(const TimeRec& t) { return t.Hour * 60 + t.Min; }

inline std::string HhMm(int Minuten) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d:%02d", Minuten / 60, Minuten % 60);
  return buf;
}

inline std::string HhMm(const TimeRec& t) { return HhMm(Minuten(t)); }

// German summer time for the hours of daylight: from the last Sunday of March (switch at 2:00,
// before dawn) to the day before the last Sunday of October (switch at 3:00, before dawn).
inline bool Sommerzeit(const DateRec& d) {
  const chr::year y{d.Year};
  const chr::sys_days Beginn{y / chr::March / chr::Sunday[chr::last]};
  const chr::sys_days Ende{y / chr::October / chr::Sunday[chr::last]};
  return Tage(d) >= Beginn && Tage(d) < Ende;
}

// Local clock minutes (zone 1 with summer time) at which the sun's centre passes Hoehe degrees,
// from the fractional-year series for the equation of time and the declination at noon (good to
// a minute or two in central Europe).
inline int SonnenMinuten(const DateRec& d, double Breite, double Laenge, double Hoehe, bool Aufgang) {
  constexpr double Pi = 3.14159265358979323846;
  constexpr double Rad = Pi / 180.0;
  const chr::sys_days Neujahr{chr::year{d.Year} / chr::January / 1};
  const double g = 2.0 * Pi / 365.0 * static_cast<double>((Tage(d) - Neujahr).count());
  const double Zeitgleichung = 229.18 * (0.000075 + 0.001868 * std::cos(g) - 0.032077 * std::sin(g) -
                                         0.014615 * std::cos(2 * g) - 0.040849 * std::sin(2 * g));
  const double Dekl = 0.006918 - 0.399912 * std::cos(g) + 0.070257 * std::sin(g) - 0.006758 * std::cos(2 * g) +
                      0.000907 * std::sin(2 * g) - 0.002697 * std::cos(3 * g) + 0.00148 * std::sin(3 * g);
  const double Phi = Breite * Rad;
  const double CosH = (std::sin(Hoehe * Rad) - std::sin(Phi) * std::sin(Dekl)) / (std::cos(Phi) * std::cos(Dekl));
  const double H = std::acos(CosH) / Rad;
  const double Utc = 720.0 - 4.0 * (Laenge + (Aufgang ? H : -H)) - Zeitgleichung;
  return static_cast<int>(std::lround(Utc + 60.0 + (Sommerzeit(d) ? 60.0 : 0.0)));
}

// ---- Sites ----------------------------------------------------------------------------------

// 49 deg 40' 21.42" N, 11 deg 6' 10.84" E and 49 deg 37' 26.53" N, 11 deg 4' 46.07" E.
constexpr double PINZBERG_BREITE = 49.0 + 40.0 / 60.0 + 21.42 / 3600.0;
constexpr double PINZBERG_LAENGE = 11.0 + 6.0 / 60.0 + 10.84 / 3600.0;
constexpr double MARLOFFSTEIN_BREITE = 49.0 + 37.0 / 60.0 + 26.53 / 3600.0;
constexpr double MARLOFFSTEIN_LAENGE = 11.0 + 4.0 / 60.0 + 46.07 / 3600.0;

// ---- The record -----------------------------------------------------------------------------

// The program's record, initialised as the setup dialog does it, printing both sides; reset to
// the zero-filled start state (pages freed) after each test.
class FlugbuchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetFlugbuchData();
    FD = GetFlugbuchDataPtr();
    InitFlugbuch(FD);
    FD->Vorderseite = true;
    FD->Rueckseite = true;
  }
  void TearDown() override { ResetFlugbuchData(); }

  void Bereich(DateRec Von, DateRec Bis) {
    FD->DatumVon = Von;
    FD->DatumBis = Bis;
  }

  void Gelaende(const char* Name) {
    FD->GelaendeStr = U(Name);
    SetGelaendeKoordinaten(FD);
  }

  // The range check's lines, as the dialog's list receives them.
  std::vector<std::u16string> Pruefe() {
    std::vector<std::u16string> Zeilen;
    PruefeDruckbereich(FD, [&](const std::u16string& Zeile) { Zeilen.push_back(Zeile); });
    return Zeilen;
  }

  // The pages by number 1 ... GetNrOfPrintPages, each checked to carry its number.
  std::vector<const SeiteTyp*> Seiten() {
    std::vector<const SeiteTyp*> Liste;
    const int32_t Anzahl = GetNrOfPrintPages(FD);
    for (int32_t Nr = 1; Nr <= Anzahl; ++Nr) {
      const SeiteTyp* S = GetSeitePtr(FD, Nr);
      EXPECT_NE(S, nullptr) << "page " << Nr;
      if (S == nullptr) break;
      EXPECT_EQ(S->SeitenNr, Nr);
      Liste.push_back(S);
    }
    return Liste;
  }

  // One page of Datum made the way the list makes it.
  const SeiteTyp* EineSeite(DateRec Tag) {
    Bereich(Tag, Tag);
    MakeDruckSeiten(FD);
    EXPECT_EQ(GetNrOfPrintPages(FD), 1);
    return GetSeitePtr(FD, 1);
  }

  FlugbuchDataPtrTyp FD = nullptr;
};

}  // namespace flugbuch_test
