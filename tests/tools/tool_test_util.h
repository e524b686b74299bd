// Input files of the data tools, written by the tests: moon-phase tables in the four-column
// layout and equinox lines, from moments given as Julian dates or as records.
#pragma once

#include <cmath>
#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "core/l_calend.h"
#include "core/l_str.h"

struct PhaseTyp {
  DateRec Datum;
  TimeRec Zeit;
  std::u16string Marke;  // eclipse mark, at most two characters
};

// "Jan 15  07:11": month, day in columns 4-7, hour and minute in columns 8-13.
inline std::u16string PhasenFeld(const DateRec& Datum, const TimeRec& Zeit) {
  static const char16_t* const Monate[13] = {u"",    u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                                             u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};
  auto Zwei = [](int32_t Wert, char16_t Fuell) {
    std::u16string Text = L_STR_CnvIntegerToStr(Wert);
    return Text.size() < 2 ? std::u16string(1, Fuell) + Text : Text;
  };
  return std::u16string(Monate[Datum.Month]) + u" " + Zwei(Datum.Day, u' ') + u"  " + Zwei(Zeit.Hour, u'0') + u":" +
         Zwei(Zeit.Min, u'0');
}

// One line: the year in columns 2-7 (blank for Jahr 0), then up to four phase groups 18 columns
// apart from column 9; a group without a phase stays blank.
inline std::u16string MondZeile(int32_t Jahr, const std::vector<const PhaseTyp*>& Phasen) {
  std::u16string Zeile(1, u' ');
  Zeile += L_STR_FillLeftWithBlanks(Jahr > 0 ? L_STR_CnvIntegerToStr(Jahr) : u"", 6);
  Zeile += u' ';
  for (const PhaseTyp* Phase : Phasen) {
    std::u16string Gruppe = Phase != nullptr ? PhasenFeld(Phase->Datum, Phase->Zeit) + Phase->Marke : u"";
    Zeile += L_STR_FillRightWithBlanks(Gruppe, 18);
  }
  return L_STR_UnblankRight(Zeile);
}

// The moment of a Julian date, rounded to the whole minute as published lists give it.
inline PhaseTyp PhaseAusJulianDate(long double JulianDate) {
  PhaseTyp Phase{};
  L_CALEND_CnvJulianDateToDate(std::round(JulianDate * 1440.0L) / 1440.0L + 1e-7L, &Phase.Datum, &Phase.Zeit);
  Phase.Zeit.Sec = 0;
  return Phase;
}

// A table of Anzahl lunations: line k holds new moon k (at Start + k lunations of Laenge days)
// and the three quarters after it; the year stands on the first line of each year only.
inline std::vector<std::u16string> MondTabelle(long double StartJulianDate, int32_t Anzahl, long double Laenge) {
  std::vector<std::u16string> Zeilen = {u" Year      New Moon       First Quarter       Full Moon       Last Quarter"};
  int32_t Jahr = 0;
  for (int32_t k = 0; k < Anzahl; ++k) {
    PhaseTyp Phasen[4];
    for (int32_t i = 0; i < 4; ++i) Phasen[i] = PhaseAusJulianDate(StartJulianDate + (k + i / 4.0L) * Laenge);
    const int32_t Neu = Phasen[0].Datum.Year;
    Zeilen.push_back(MondZeile(Neu != Jahr ? Neu : 0, {&Phasen[0], &Phasen[1], &Phasen[2], &Phasen[3]}));
    Jahr = Neu;
  }
  return Zeilen;
}

// "  2002  20 19:16": year in columns 1-6, day in 9-10, hour in 12-13, minute in 15-16.
inline std::u16string FruehlingsZeile(int32_t Jahr, int32_t Tag, int32_t Stunde, int32_t Minute) {
  auto Zwei = [](int32_t Wert) {
    std::u16string Text = L_STR_CnvIntegerToStr(Wert);
    return Text.size() < 2 ? u"0" + Text : Text;
  };
  return L_STR_FillLeftWithBlanks(L_STR_CnvIntegerToStr(Jahr), 6) + u"  " + Zwei(Tag) + u" " + Zwei(Stunde) + u":" +
         Zwei(Minute);
}

// A table row with every length written in 18 characters ("29.819444444444445", " 0.000000000000000")
// replaced by "#", and those lengths in order: the last decimals of a length carry the rounding
// of the day counts and are compared with a tolerance.
struct SkelettTyp {
  std::string Text;
  std::vector<double> Laengen;
};

inline SkelettTyp Skelett(const std::u16string& Zeile) {
  static const std::regex Laenge("[ 0-9][0-9]\\.[0-9]{15}");
  const std::string Text = Utf16ToUtf8(Zeile);
  SkelettTyp s;
  s.Text = std::regex_replace(Text, Laenge, "#");
  for (auto it = std::sregex_iterator(Text.begin(), Text.end(), Laenge); it != std::sregex_iterator(); ++it) {
    s.Laengen.push_back(std::stod(it->str()));
  }
  return s;
}
