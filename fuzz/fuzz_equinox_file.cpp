// The equinox chart's reader (tools/equinox_tool.h) on any input file, and what GetVernalEquinox
// and the chart make of what was read. A file is refused exactly when no line holds an equinox,
// the lines read and skipped are counted, every equinox read is a real moment in March, a file of
// plain fields reads as a reference reads it, GetVernalEquinox gives the last equinox of a year,
// and the chart (with the new moons of the same lines behind its moon curves) draws within
// bounds and leaves the calendar's season cache as it was.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/l_calend.h"
#include "core/l_calend_season.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/fuzz_tool_files.h"
#include "platform/text_file.h"
#include "tools/day_count.h"
#include "tools/equinox_tool.h"
#include "tools/moon_tool.h"

namespace fs = std::filesystem;

namespace {

using fuzz::Check;

constexpr size_t NACHGESCHLAGENE = 16;  // equinoxes whose years GetVernalEquinox is asked for

struct Aequinoktium {
  DateRec Datum;
  TimeRec Zeit;
  double DateTime;
};

std::vector<Aequinoktium> Liste() {
  std::vector<Aequinoktium> Ergebnis;
  for (const EquinoxType* p = EquinoxRootPtr; p != nullptr; p = p->next) Ergebnis.push_back({p->Date, p->Time, p->DateTime});
  return Ergebnis;
}

bool Gleich(const DateRec& a, const DateRec& b) { return a.Day == b.Day && a.Month == b.Month && a.Year == b.Year; }
bool Gleich(const TimeRec& a, const TimeRec& b) { return a.Sec == b.Sec && a.Min == b.Min && a.Hour == b.Hour; }

bool Gleich(const std::vector<Aequinoktium>& a, const std::vector<Aequinoktium>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (!Gleich(a[i].Datum, b[i].Datum) || !Gleich(a[i].Zeit, b[i].Zeit) || a[i].DateTime != b[i].DateTime) return false;
  }
  return true;
}

// The value of the characters Position, Position + 1, ... (from 1) when they are blanks around
// at most nine digits (0 for blanks only or nothing); -1 for any other text.
int32_t Schlicht(const std::u16string& Zeile, size_t Position, size_t Anzahl) {
  const std::u16string Text = Position <= Zeile.size() ? Zeile.substr(Position - 1, Anzahl) : u"";
  size_t i = 0;
  while (i < Text.size() && Text[i] == u' ') ++i;
  int32_t Wert = 0;
  for (; i < Text.size() && Text[i] >= u'0' && Text[i] <= u'9'; ++i) Wert = Wert * 10 + (Text[i] - u'0');
  while (i < Text.size() && Text[i] == u' ') ++i;
  return i == Text.size() ? Wert : -1;
}

// What the reader makes of lines whose fields are plain numbers: year 1-9999, day 1-31 (of
// March), hour 0-23, minute 0-59, else the line is left out. False when a line is not plain.
bool Referenz(const std::vector<std::u16string>& Zeilen, std::vector<Aequinoktium>& Erwartet) {
  for (const std::u16string& Zeile : Zeilen) {
    const int32_t Jahr = Schlicht(Zeile, 1, 6);
    const int32_t Tag = Schlicht(Zeile, 9, 2);
    const int32_t Stunde = Schlicht(Zeile, 12, 2);
    const int32_t Minute = Schlicht(Zeile, 15, 2);
    if (Jahr == 0) continue;
    if (Jahr < 0 || Tag < 0 || Stunde < 0 || Minute < 0) return false;
    if (Jahr > 9999 || Tag < 1 || Tag > 31 || Stunde > 23 || Minute > 59) continue;
    // The day count by hand: 1 March 2000 is 36586, and from there 365 days a year with the
    // Gregorian leap days of the Februaries in between.
    auto Schalttage = [](int64_t j) { return j / 4 - j / 100 + j / 400; };  // Februaries 29 of the years 1 ... j
    const int64_t Tage = 36586 + (Jahr - 2000) * int64_t{365} + Schalttage(Jahr) - Schalttage(2000) + Tag - 1;
    Erwartet.push_back({{static_cast<uint8_t>(Tag), 3, static_cast<uint16_t>(Jahr)},
                        {0, static_cast<uint8_t>(Minute), static_cast<uint8_t>(Stunde)},
                        0});
    TDateTime Zeit = 0;
    Check(TryEncodeTime(Stunde, Minute, 0, 0, &Zeit), "a reference time encodes");
    Erwartet.back().DateTime = static_cast<double>(Tage) + Zeit;
  }
  return true;
}

struct FruehlingsCache {
  DateRec Datum;
  TimeRec Zeit;
  int32_t Jahr;
  int32_t Zone;
};

FruehlingsCache Cache() {
  return {L_CALEND_SeasonDate[SPRING], L_CALEND_SeasonTime[SPRING], L_CALEND_SeasonYear[SPRING],
          L_CALEND_SeasonZone[SPRING]};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  static const fs::path Ordner = fuzz::TempFolder("jwfuzzequinox");
  const fs::path Eingabe = Ordner / "Fruehlingspunkt.txt";
  fuzz::WriteBytes(Eingabe, std::string(reinterpret_cast<const char*>(Data), Size));
  std::string Fehler;
  const bool Angenommen = EquinoxTool::ReadEquinoxFile(Eingabe, &Fehler);
  std::vector<std::u16string> Zeilen;
  Check(LoadLines(Eingabe, Zeilen, &Fehler), "the input file is read");

  const std::vector<Aequinoktium> Gelesen = Liste();
  Check(Angenommen == !Gelesen.empty(), "a file is refused exactly when no line holds an equinox");
  LeseBerichtTyp Bericht;
  EquinoxTool::ReadEquinoxLines(Zeilen, &Bericht);
  Check(static_cast<size_t>(Bericht.Gelesen) == Gelesen.size() &&
            static_cast<size_t>(Bericht.Gelesen) + static_cast<size_t>(Bericht.Uebersprungen) <= Zeilen.size(),
        "the lines read and skipped are counted, each once");
  Check(Gelesen.size() <= Zeilen.size(), "at most one equinox a line");
  for (const Aequinoktium& a : Gelesen) {
    fuzz::CheckRealMoment(a.Datum, a.Zeit, 9999, "an equinox is a real date and time");
    Check(a.Datum.Month == 3 && a.Zeit.Sec == 0, "an equinox is in March, seconds 0");
    DateRec Datum{};
    TimeRec Zeit{};
    DecodeDateTime(a.DateTime, &Datum, &Zeit);
    Check(Gleich(Datum, a.Datum) && Gleich(Zeit, a.Zeit), "an equinox's day count is its moment");
  }
  std::vector<Aequinoktium> Erwartet;
  if (Referenz(Zeilen, Erwartet)) Check(Gleich(Gelesen, Erwartet), "plain lines read as the reference reads them");

  // GetVernalEquinox: the last equinox of the year; a year without one leaves the records alone.
  const DateRec Vorher = {0xEE, 0xEE, 0xEEEE};
  const TimeRec VorherZeit = {0xEE, 0xEE, 0xEE};
  const uint16_t Jahre[2] = {Gelesen.empty() ? uint16_t{2002} : Gelesen[0].Datum.Year, fuzz::Tail<uint16_t>(Data, Size)};
  for (size_t i = 0; i < NACHGESCHLAGENE + 2; ++i) {
    const uint16_t Jahr = i < 2 ? Jahre[i] : i - 2 < Gelesen.size() ? Gelesen[i - 2].Datum.Year : 0;
    const Aequinoktium* Letztes = nullptr;
    for (const Aequinoktium& a : Gelesen) Letztes = a.Datum.Year == Jahr ? &a : Letztes;
    DateRec Datum = Vorher;
    TimeRec Zeit = VorherZeit;
    EquinoxTool::GetVernalEquinox(Jahr, &Datum, &Zeit);
    const DateRec& DatumSoll = Letztes != nullptr ? Letztes->Datum : Vorher;
    const TimeRec& ZeitSoll = Letztes != nullptr ? Letztes->Zeit : VorherZeit;
    Check(Gleich(Datum, DatumSoll) && Gleich(Zeit, ZeitSoll), "GetVernalEquinox gives the last equinox of the year");
  }

  // The chart at a size from the input's last bytes, with the new moons of the same lines; for
  // one input in sixteen (by a hash of its bytes), as most of its time goes into the model curve,
  // which no input changes.
  uint32_t Hash = 2166136261u;
  for (size_t i = 0; i < Size; ++i) Hash = (Hash ^ Data[i]) * 16777619u;
  if (Hash % 16 != 0) {
    EquinoxTool::Clear();
    return 0;
  }
  MoonTool::ReadNewMoonLines(Zeilen);
  const uint32_t Masse = fuzz::Tail<uint32_t>(Data, Size);
  const FruehlingsCache Davor = Cache();
  fuzz::BoundedCanvas Leinwand;
  EquinoxTool::DrawImage(&Leinwand, 1 + static_cast<int32_t>(Masse % 2048), 1 + static_cast<int32_t>((Masse >> 16) % 1536));
  const FruehlingsCache Danach = Cache();
  Check(Gleich(Davor.Datum, Danach.Datum) && Gleich(Davor.Zeit, Danach.Zeit) && Davor.Jahr == Danach.Jahr &&
            Davor.Zone == Danach.Zone,
        "the chart leaves the season cache as it was");
  Check(Gleich(Liste(), Gelesen), "the chart leaves the list as it was");
  MoonTool::Clear();
  EquinoxTool::Clear();
  return 0;
}
