// The moon data tool's readers (tools/moon_tool.h) on any input file: ParseDateAndTime on the
// fields of the lines, the phase list as ReadMoonDataFile reads it (its seconds from a generator
// of fixed seed) and the new-moon lists of ReadNewMoonFile. Every date and time read is a real
// one, plain fields read as a reference reads them, what was read reads back the same once
// written in the canonical layout, the tables keep their frame and row limits (500 and 501
// rows, which a small input does not reach: the unit tests read 600 lunations), the table texts
// are printable ASCII and the file written has CR LF line ends, a table is written exactly when
// a line gave a new moon and the table has rows (else the old file stays), every line is counted
// as read or skipped at most once, and the look-ups and the chart on what was read stay finite
// and bounded.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/l_calend.h"
#include "core/l_str.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/fuzz_tool_files.h"
#include "platform/text_file.h"
#include "tools/day_count.h"
#include "tools/moon_tool.h"

namespace fs = std::filesystem;

namespace {

using fuzz::Check;

constexpr uint32_t SAAT = 20100115;  // seed of the seconds of the phase list
constexpr size_t GEPRUEFTE_ZEILEN = 64;  // lines whose fields go through ParseDateAndTime
constexpr size_t NACHGESCHLAGENE = 8;    // nodes at whose moments the look-ups are tried

std::u16string Ascii(const std::string& Text) { return std::u16string(Text.begin(), Text.end()); }

std::u16string Zweistellig(int32_t Wert, char Fuell) {
  std::string Text = std::to_string(Wert);
  if (Text.size() < 2) Text.insert(Text.begin(), Fuell);
  return Ascii(Text);
}

const char* const MONATE[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// "Jan 15  07:11", as the published tables write a phase.
std::u16string Feld(const DateRec& Datum, const TimeRec& Zeit) {
  std::u16string Name = Ascii(MONATE[Datum.Month - 1]);
  Name[1] = static_cast<char16_t>(Name[1] - u'A' + u'a');
  Name[2] = static_cast<char16_t>(Name[2] - u'A' + u'a');
  return Name + u" " + Zweistellig(Datum.Day, ' ') + u"  " + Zweistellig(Zeit.Hour, '0') + u":" +
         Zweistellig(Zeit.Min, '0');
}

// A line with the year in positions 2-7 and the field at position 9 + 18 (Gruppe - 1).
std::u16string Zeile(int32_t Jahr, int32_t Gruppe, const std::u16string& Text) {
  std::u16string Jahrfeld = Ascii(std::to_string(Jahr));
  Jahrfeld.insert(0, 6 - Jahrfeld.size(), u' ');
  return u" " + Jahrfeld + u" " + std::u16string(18 * (Gruppe - 1), u' ') + Text;
}

bool Gleich(const DateRec& a, const DateRec& b) { return a.Day == b.Day && a.Month == b.Month && a.Year == b.Year; }
bool Gleich(const TimeRec& a, const TimeRec& b) { return a.Sec == b.Sec && a.Min == b.Min && a.Hour == b.Hour; }

// ---- ParseDateAndTime against a reference for plain fields -------------------------------

bool Blank(char16_t c) { return c == u' ' || c == u'\t'; }

std::u16string Getrimmt(const std::u16string& Text) {
  size_t a = 0;
  size_t e = Text.size();
  while (a < e && Blank(Text[a])) ++a;
  while (e > a && Blank(Text[e - 1])) --e;
  return Text.substr(a, e - a);
}

// The value of blanks around at most nine digits (0 for blanks only); -1 for any other text.
int32_t Schlicht(const std::u16string& Text) {
  size_t i = 0;
  while (i < Text.size() && Text[i] == u' ') ++i;
  int32_t Wert = 0;
  size_t Ziffern = 0;
  for (; i < Text.size() && Text[i] >= u'0' && Text[i] <= u'9'; ++i, ++Ziffern) {
    if (Ziffern < 9) Wert = Wert * 10 + (Text[i] - u'0');
  }
  while (i < Text.size() && Text[i] == u' ') ++i;
  return i == Text.size() && Ziffern <= 9 ? Wert : -1;
}

// Julian leap years up to 1582, Gregorian ones after.
int32_t Monatslaenge(int32_t Jahr, int32_t Monat) {
  static const int32_t Tage[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool Schalt = Jahr <= 1582 ? Jahr % 4 == 0 : (Jahr % 4 == 0 && Jahr % 100 != 0) || Jahr % 400 == 0;
  return Monat == 2 && Schalt ? 29 : Tage[Monat];
}

enum class Urteil { Unbekannt, Abgelehnt, Angenommen };

struct Erwartung {
  Urteil Ergebnis = Urteil::Unbekannt;
  DateRec Datum{};
  TimeRec Zeit{};
};

// What ParseDateAndTime gives for a field whose day, hour and minute are plain numbers: month
// by its first three letters, day from characters 4-7 (a day of the calendar, so none of 5-14
// October 1582), "hour:minute" from character 8 on, minute 60 carried into the next hour.
Erwartung Referenz(const std::u16string& Text, int32_t Jahr) {
  if (Text.size() > 100) return {};
  if (Jahr < 1 || Jahr > 9999) return {Urteil::Abgelehnt};
  const std::u16string Feld = Getrimmt(Text);
  int32_t Monat = 0;
  for (int32_t m = 0; m < 12 && Feld.size() >= 3 && Monat == 0; ++m) {
    bool Passt = true;
    for (int32_t j = 0; j < 3; ++j) {
      char16_t c = Feld[j];
      if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
      Passt = Passt && c == static_cast<char16_t>(MONATE[m][j]);
    }
    if (Passt) Monat = m + 1;
  }
  if (Monat == 0) return {Urteil::Abgelehnt};
  const int32_t Tag = Schlicht(Feld.size() > 3 ? Feld.substr(3, 4) : u"");
  const std::u16string Uhr = Getrimmt(Feld.size() > 7 ? Feld.substr(7) : u"");
  const size_t Doppelpunkt = Uhr.find(u':');
  int32_t Stunde = Schlicht(Uhr.substr(0, Doppelpunkt));
  const int32_t Minute = Doppelpunkt == std::u16string::npos ? 0 : Schlicht(Uhr.substr(Doppelpunkt + 1));
  if (Tag < 0 || Stunde < 0 || Minute < 0) return {};
  const bool Reform = Jahr == 1582 && Monat == 10;  // 4 October is followed by the 15th
  if (Tag < 1 || Tag > Monatslaenge(Jahr, Monat) || (Reform && Tag >= 5 && Tag <= 14) || Stunde > 23 || Minute > 60) {
    return {Urteil::Abgelehnt};
  }
  Erwartung E{Urteil::Angenommen};
  int32_t T = Tag;
  int32_t M = Monat;
  int32_t J = Jahr;
  if (Minute == 60 && ++Stunde == 24) {
    Stunde = 0;
    if (Reform && T == 4) {
      T = 15;
    } else if (++T > Monatslaenge(J, M)) {
      T = 1;
      if (++M > 12) {
        M = 1;
        ++J;
      }
    }
  }
  E.Datum = {static_cast<uint8_t>(T), static_cast<uint8_t>(M), static_cast<uint16_t>(J)};
  E.Zeit = {0, static_cast<uint8_t>(Minute % 60), static_cast<uint8_t>(Stunde)};
  return E;
}

void PruefeFeld(const std::u16string& Text, int32_t Jahr) {
  const DateRec Vorher = {0xEE, 0xEE, 0xEEEE};
  const TimeRec VorherZeit = {0xEE, 0xEE, 0xEE};
  DateRec Datum = Vorher;
  TimeRec Zeit = VorherZeit;
  const bool Ok = MoonTool::ParseDateAndTime(Text, Jahr, &Datum, &Zeit);
  const Erwartung E = Referenz(Text, Jahr);
  if (E.Ergebnis != Urteil::Unbekannt) {
    Check(Ok == (E.Ergebnis == Urteil::Angenommen), "ParseDateAndTime accepts a plain field as the reference does");
    Check(!Ok || (Gleich(Datum, E.Datum) && Gleich(Zeit, E.Zeit)), "ParseDateAndTime reads a plain field as the reference does");
  }
  if (!Ok) {
    Check(Gleich(Datum, Vorher) && Gleich(Zeit, VorherZeit), "a refused field leaves both records as they were");
    return;
  }
  fuzz::CheckRealMoment(Datum, Zeit, 10000, "ParseDateAndTime gives a real date and time");
  Check(Zeit.Sec == 0, "ParseDateAndTime: seconds 0");
  Check(Datum.Year == Jahr || (Datum.Year == Jahr + 1 && Datum.Day == 1 && Datum.Month == 1 && Zeit.Hour == 0 &&
                               Zeit.Min == 0),
        "ParseDateAndTime: the year given, or the next one through minute 60 of 31 December, 23 o'clock");
  if (Datum.Year > 9999) return;  // no year to write it back with
  DateRec Wieder = Vorher;
  TimeRec WiederZeit = VorherZeit;
  Check(MoonTool::ParseDateAndTime(Feld(Datum, Zeit), Datum.Year, &Wieder, &WiederZeit) && Gleich(Wieder, Datum) &&
            Gleich(WiederZeit, Zeit),
        "an accepted date and time, written as a field, reads back");
}

// ---- the files written ---------------------------------------------------------------------

bool Druckbar(const std::u16string& Zeile, size_t MaxZeichen) {
  if (Zeile.size() > MaxZeichen) return false;
  for (char16_t c : Zeile) {
    if (c < 0x20 || c >= 0x7F) return false;
  }
  return true;
}

// The lines of a written file: printable ASCII, each ended by CR LF, at most MaxZeilen of at
// most MaxZeichen characters.
std::vector<std::u16string> AsciiZeilen(const std::string& Bytes, size_t MaxZeilen, size_t MaxZeichen) {
  std::vector<std::u16string> Zeilen;
  size_t Anfang = 0;
  for (size_t i = 0; i < Bytes.size(); ++i) {
    const auto c = static_cast<unsigned char>(Bytes[i]);
    if (c == '\r') {
      Check(i + 1 < Bytes.size() && Bytes[i + 1] == '\n', "a written line ends in CR LF");
      Zeilen.push_back(Ascii(Bytes.substr(Anfang, i - Anfang)));
      Check(Zeilen.back().size() <= MaxZeichen, "a written line is bounded");
      Anfang = ++i + 1;
    } else {
      Check(c >= 0x20 && c < 0x7F, "a written line is printable ASCII");
    }
  }
  Check(Anfang == Bytes.size(), "the written file ends with a line end");
  Check(Zeilen.size() <= MaxZeilen, "the written file has a bounded number of lines");
  return Zeilen;
}

bool EndetMit(const std::u16string& Text, const std::u16string& Ende) {
  return Text.size() >= Ende.size() && Text.compare(Text.size() - Ende.size(), Ende.size(), Ende) == 0;
}

bool BeginntMit(const std::u16string& Text, const std::u16string& Anfang) { return Text.rfind(Anfang, 0) == 0; }

void PruefeTabellenRahmen(const std::vector<std::u16string>& Text) {
  Check(Text.size() >= 3, "the table text has head, opening and closing");
  Check(Text[0] == u"const LunationTable : array [0 .. (LUNATION_COUNT-1)] of LunationTableType =" &&
            Text[1] == u"    (" && Text.back() == u"    );",
        "the table text's head, opening and closing");
}

// ---- the phase list (ReadMoonDataFile) -----------------------------------------------------

struct Phase {
  DateRec Datum;
  TimeRec Zeit;
  long double JulianDate;
  long double Lunation;
  int32_t Art;
  std::u16string Marke;
};

std::vector<Phase> Phasen() {
  std::vector<Phase> Liste;
  for (const MoonEventType* p = MoonEventRootPtr; p != nullptr; p = p->next) {
    Liste.push_back({p->Date, p->Time, p->JulianDate, p->Lunation, p->Attribut, p->eclipse});
  }
  return Liste;
}

bool Gleich(const std::vector<Phase>& a, const std::vector<Phase>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (!Gleich(a[i].Datum, b[i].Datum) || !Gleich(a[i].Zeit, b[i].Zeit) || a[i].JulianDate != b[i].JulianDate ||
        a[i].Lunation != b[i].Lunation || a[i].Art != b[i].Art || a[i].Marke != b[i].Marke) {
      return false;
    }
  }
  return true;
}

void PruefePhasen(const std::vector<Phase>& Liste, size_t AnzahlZeilen) {
  Check(Liste.size() <= 4 * AnzahlZeilen, "at most four phases a line");
  for (size_t i = 0; i < Liste.size(); ++i) {
    const Phase& p = Liste[i];
    fuzz::CheckRealMoment(p.Datum, p.Zeit, 10000, "a phase is a real date and time");
    Check(p.Art >= 1 && p.Art <= 4, "a phase's kind is 1 to 4");
    Check(p.Marke.size() <= 2 && (p.Marke.empty() || (!Blank(p.Marke.front()) && !Blank(p.Marke.back()))),
          "an eclipse mark is at most two characters without blanks around");
    DateRec Datum{};
    TimeRec Zeit{};
    L_CALEND_CnvJulianDateToDate(p.JulianDate, &Datum, &Zeit);
    Check(Gleich(Datum, p.Datum) && Gleich(Zeit, p.Zeit), "a phase's Julian date is its date and time");
    size_t n = i + 1;
    while (n < Liste.size() && Liste[n].Art != p.Art) ++n;
    Check(p.Lunation == (n < Liste.size() ? Liste[n].JulianDate - p.JulianDate : 0),
          "a phase's length reaches the next phase of its kind, 0 for the last");
  }
}

void PruefePhasenTabelle(const std::vector<std::u16string>& Text, const std::vector<Phase>& Liste) {
  PruefeTabellenRahmen(Text);
  const size_t Reihen = Text.size() - 3;
  size_t NeumondeAb2010 = 0;
  for (const Phase& p : Liste) NeumondeAb2010 += p.Art == 1 && p.Datum.Year >= 2010;
  Check(Reihen <= static_cast<size_t>(MoonTool::MAX_TABELLEN_ZEILEN), "at most 500 rows of phases");
  Check(Reihen <= NeumondeAb2010 && (Reihen > 0) == (NeumondeAb2010 > 0), "a row from each new moon after 2009");
  for (size_t r = 1; r <= Reihen; ++r) {
    const std::u16string& Reihe = Text[r + 1];
    Check(BeginntMit(Reihe, u"      ( New: "), "a row of phases starts with its new moon");
    const bool Komma = EndetMit(Reihe, u"),");
    Check(Komma || EndetMit(Reihe, u")"), "a row of phases ends with its bracket");
    Check(Komma == (r < static_cast<size_t>(MoonTool::MAX_TABELLEN_ZEILEN)), "rows end with a comma up to the 499th");
  }
}

// The phase list written back, one phase a line in its own column, read with the same seed.
void PruefePhasenWiedergelesen(const std::vector<Phase>& Liste, const std::vector<std::u16string>& Text) {
  std::vector<std::u16string> Zeilen;
  for (const Phase& p : Liste) {
    if (p.Datum.Year > 9999) return;
    Zeilen.push_back(Zeile(p.Datum.Year, p.Art, Feld(p.Datum, p.Zeit) + p.Marke));
  }
  ZufallsGenerator Zufall(SAAT);
  const std::vector<std::u16string> Wieder = MoonTool::ReadMoonDataLines(Zeilen, std::ref(Zufall));
  Check(Gleich(Phasen(), Liste), "the phases, written in the canonical layout, read back the same");
  Check(Wieder == Text, "the phases written back give the same table");
}

// ---- the new-moon lists (ReadNewMoonFile) --------------------------------------------------

struct Neumond {
  DateRec Datum;
  TimeRec Zeit;
  double DateTime;
  int32_t Nr;
  double Dauer;
};

std::vector<Neumond> Neumonde() {
  std::vector<Neumond> Liste;
  const NewMoonType* Vorher = nullptr;
  for (const NewMoonType* p = NewMoonNextRootPtr; p != nullptr; p = p->next) {
    Check(p->prev == Vorher, "prev is the node read before");
    Liste.push_back({p->Date, p->Time, p->DateTime, p->Lunation.Nr, p->Lunation.Duration});
    Vorher = p;
  }
  Check(NewMoonPrevRootPtr == Vorher, "NewMoonPrevRootPtr is the node read last");
  return Liste;
}

bool Gleich(const std::vector<Neumond>& a, const std::vector<Neumond>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (!Gleich(a[i].Datum, b[i].Datum) || !Gleich(a[i].Zeit, b[i].Zeit) || a[i].DateTime != b[i].DateTime ||
        a[i].Nr != b[i].Nr || a[i].Dauer != b[i].Dauer) {
      return false;
    }
  }
  return true;
}

void PruefeNeumonde(const std::vector<Neumond>& Liste, size_t AnzahlZeilen) {
  Check(Liste.size() <= AnzahlZeilen, "at most one new moon a line");
  int32_t Maerz2006 = -1;
  for (size_t i = 0; i < Liste.size() && Maerz2006 < 0; ++i) {
    if (Liste[i].Datum.Year == 2006 && Liste[i].Datum.Month == 3) Maerz2006 = static_cast<int32_t>(i);
  }
  for (size_t i = 0; i < Liste.size(); ++i) {
    const Neumond& n = Liste[i];
    fuzz::CheckRealMoment(n.Datum, n.Zeit, 9999, "a new moon is a real date and time");
    Check(n.Zeit.Sec == 0, "a new moon's seconds are 0");
    TDateTime Moment = 0;
    Check(TryEncodeDateTime(&n.Datum, &n.Zeit, &Moment) && Moment == n.DateTime, "a new moon's day count is its moment");
    Check(n.Nr == MoonTool::LUNATION_NR_MAERZ_2006 - Maerz2006 + static_cast<int32_t>(i),
          "the first new moon of March 2006 is lunation 1030, the others counted from it");
    Check(n.Dauer == (i + 1 < Liste.size() ? Liste[i + 1].DateTime - n.DateTime : 0),
          "a lunation reaches the next new moon, 0 for the last");
  }
}

void PruefeNeumondTabelle(const std::vector<std::u16string>& Text, const std::vector<Neumond>& Liste) {
  PruefeTabellenRahmen(Text);
  size_t Ab2010 = 0;
  for (const Neumond& n : Liste) Ab2010 += n.Datum.Year >= 2010;
  const size_t Reihen = Text.size() - 3;
  Check(Reihen == std::min<size_t>(Ab2010, MoonTool::MAX_ALTE_TABELLEN_ZEILEN),
        "a row from each new moon from 2010 on, at most 501");
  for (size_t r = 1; r <= Reihen; ++r) {
    const std::u16string& Reihe = Text[r + 1];
    Check(BeginntMit(Reihe, u"        (LunationNr: ") && EndetMit(Reihe, u" }"), "a row of the older layout");
    const bool Letzte = r == static_cast<size_t>(MoonTool::MAX_ALTE_TABELLEN_ZEILEN);
    Check(Reihe.find(Letzte ? u")  { " : u"), { ") != std::u16string::npos, "rows end with a comma up to the 500th");
  }
}

void PruefeNeumondeWiedergelesen(const std::vector<Neumond>& Liste, const std::vector<std::u16string>& Text) {
  std::vector<std::u16string> Zeilen;
  for (const Neumond& n : Liste) Zeilen.push_back(Zeile(n.Datum.Year, 1, Feld(n.Datum, n.Zeit)));
  const std::vector<std::u16string> Wieder = MoonTool::ReadNewMoonLines(Zeilen);
  Check(Gleich(Neumonde(), Liste), "the new moons, written in the canonical layout, read back the same");
  Check(Wieder == Text, "the new moons written back give the same table");
}

// The look-ups on the new moons are finite; in a list of new moons that rise and lie between
// 1583 and 9999 within 4000 years (where the minute counts agree), the phase on a later new moon
// is 1.
void PruefeNachschlagen(const std::vector<Neumond>& Liste, int32_t Minuten) {
  bool Steigend = !Liste.empty() && Liste.front().Datum.Year >= 1583 && Liste.back().DateTime - Liste.front().DateTime < 1.4e6;
  for (size_t i = 1; i < Liste.size() && Steigend; ++i) {
    Steigend = Liste[i].DateTime - Liste[i - 1].DateTime > 0.5 / 1440;
  }
  for (size_t i = 0; i < Liste.size() && i < NACHGESCHLAGENE; ++i) {
    DateRec Datum = Liste[i].Datum;
    TimeRec Zeit = Liste[i].Zeit;
    const long double Teil = MoonTool::CalcMoonPhase(&Zeit, &Datum);
    Check(std::isfinite(static_cast<double>(Teil)), "CalcMoonPhase is finite");
    if (Steigend && i > 0) Check(Teil == 1, "CalcMoonPhase on a new moon is 1");
    Check(std::isfinite(MoonTool::GetMoonPhase(&Datum, &Zeit)), "GetMoonPhase is finite");
    AddSecondsWithoutSummerTime(&Datum, &Zeit, int64_t{Minuten} * 60);
    Check(std::isfinite(static_cast<double>(MoonTool::CalcMoonPhase(&Zeit, &Datum))), "CalcMoonPhase is finite");
    Check(std::isfinite(MoonTool::GetMoonPhase(&Datum, &Zeit)), "GetMoonPhase is finite");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  static const fs::path Ordner = fuzz::TempFolder("jwfuzzmoon");
  const fs::path Eingabe = Ordner / "Neumond_UTC.txt";
  const fs::path Tabelle = Ordner / "LunationList.txt";
  fuzz::WriteBytes(Eingabe, std::string(reinterpret_cast<const char*>(Data), Size));
  std::vector<std::u16string> Zeilen;
  std::string Fehler;
  Check(LoadLines(Eingabe, Zeilen, &Fehler), "the input file is read");

  // The fields with the year of their line (as the readers take it), the whole lines with a
  // year from the input's last bytes.
  const int32_t Roh = fuzz::Tail<int32_t>(Data, Size);
  int32_t Jahr = 1 + static_cast<int32_t>(static_cast<uint32_t>(Roh) % 9999);
  for (size_t i = 0; i < Zeilen.size() && i < GEPRUEFTE_ZEILEN; ++i) {
    const std::u16string& Z = Zeilen[i];
    const int32_t JahrFeld = Z.size() > 1 ? L_STR_CnvStrToInteger(Z.substr(1, 6)) : 0;
    if (JahrFeld > 0) Jahr = JahrFeld;
    for (size_t Position = 8; Position < Z.size() && Position < 8 + 4 * 18; Position += 18) {
      PruefeFeld(Z.substr(Position, 13), Jahr);
    }
    PruefeFeld(Z, Roh);
  }

  // The phase list and its table text as ReadMoonDataFile makes them; the lines that gave a
  // phase and those skipped are counted, each once.
  ZufallsGenerator Zufall(SAAT);
  LeseBerichtTyp PhasenBericht;
  const std::vector<std::u16string> PhasenText = MoonTool::ReadMoonDataLines(Zeilen, std::ref(Zufall), &PhasenBericht);
  const std::vector<Phase> PhasenListe = Phasen();
  Check(PhasenBericht.Gelesen >= 0 && PhasenBericht.Uebersprungen >= 0 &&
            static_cast<size_t>(PhasenBericht.Gelesen) + static_cast<size_t>(PhasenBericht.Uebersprungen) <= Zeilen.size(),
        "every line is counted once at most");
  Check((PhasenBericht.Gelesen == 0) == PhasenListe.empty(), "a line counts as read when it gave a phase");
  Check(PhasenListe.size() <= 4 * static_cast<size_t>(PhasenBericht.Gelesen), "a line read gives four phases at most");
  PruefePhasen(PhasenListe, Zeilen.size());
  PruefePhasenTabelle(PhasenText, PhasenListe);
  for (const std::u16string& Z : PhasenText) Check(Druckbar(Z, 320), "the phase table's lines are bounded printable ASCII");
  for (size_t i = 0; i < PhasenListe.size() && i < NACHGESCHLAGENE; ++i) {
    Check(MoonTool::NaechsteDifferenz(&PhasenListe[i].Datum, &PhasenListe[i].Zeit) == 0,
          "the nearest phase to a phase of the list is 0 minutes away");
  }
  PruefePhasenWiedergelesen(PhasenListe, PhasenText);

  // The new-moon lists through ReadNewMoonFile, and what the chart and the look-ups make of them.
  // The table is written exactly when a line gave a new moon and the table has rows; else the
  // old file stays.
  fuzz::WriteBytes(Tabelle, "alt\r\n");
  const bool Geschrieben = MoonTool::ReadNewMoonFile(Eingabe, Tabelle, &Fehler);
  Check(MoonEventRootPtr == nullptr, "ReadNewMoonFile empties the phase list");
  LeseBerichtTyp NeumondBericht;
  const std::vector<std::u16string> NeumondZeilen = MoonTool::ReadNewMoonLines(Zeilen, &NeumondBericht);
  Check(static_cast<size_t>(NeumondBericht.Gelesen) + static_cast<size_t>(NeumondBericht.Uebersprungen) <= Zeilen.size(),
        "every line is counted once at most");
  Check((NeumondBericht.Gelesen == 0) == (NewMoonNextRootPtr == nullptr), "a line counts as read when it gave a new moon");
  Check(Geschrieben == (NeumondBericht.Gelesen > 0 && MoonTool::TabellenZeilen(NeumondZeilen) > 0),
        "the table is written exactly when it has rows");
  if (!Geschrieben) Check(fuzz::ReadBytes(Tabelle) == "alt\r\n", "a refused table leaves the old file");
  const DateRec Irgendwann = {15, 1, 2010};
  const TimeRec Mittag = {0, 0, 12};
  Check(MoonTool::NaechsteDifferenz(&Irgendwann, &Mittag) == MoonTool::KEINE_DIFFERENZ, "no phase, no difference");
  const std::vector<Neumond> NeumondListe = Neumonde();
  PruefeNeumonde(NeumondListe, Zeilen.size());
  const std::vector<std::u16string> NeumondText =
      Geschrieben ? AsciiZeilen(fuzz::ReadBytes(Tabelle), 504, 320) : NeumondZeilen;
  PruefeNeumondTabelle(NeumondText, NeumondListe);
  PruefeNeumondeWiedergelesen(NeumondListe, NeumondText);
  PruefeNachschlagen(NeumondListe, static_cast<int16_t>(Roh >> 16));
  fuzz::BoundedCanvas Leinwand;
  MoonTool::DrawImage(&Leinwand, 1164, 887);
  MoonTool::Clear();
  return 0;
}
