// The calendar file and the table of jahrweiser-export against what the year sheet draws for
// the same year and settings (moon-phase times and pictures, season begins, sun times, names),
// against known astronomical facts, and the line and field rules of iCalendar and CSV.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/export_kalender.h"
#include "tests/yearsheet/year_sheet_test_util.h"

namespace {

using namespace std::chrono;
using Instant = sys_seconds;

// ---- local clock times and UTC, by the calendar of the standard library ----

// Summer time from the last Sunday of March, 02:00 standard time, to the last Sunday of
// October, 03:00 summer time (02:00 standard time), in every zone.
bool SummerTime(local_seconds Standard) {
  const year y = year_month_day(floor<days>(Standard)).year();
  const local_seconds Begin = local_days(y / March / Sunday[last]) + hours(2);
  const local_seconds End = local_days(y / October / Sunday[last]) + hours(2);
  return Standard >= Begin && Standard < End;
}

// The UTC instant of the clock time "H:MM" on a local day in a zone with summer time.
Instant ToUtc(year_month_day Day, const std::string& Clock, int Zone) {
  const int h = std::stoi(Clock.substr(0, Clock.find(':')));
  const int m = std::stoi(Clock.substr(Clock.find(':') + 1));
  local_seconds Local = local_days(Day) + hours(h) + minutes(m);
  if (SummerTime(Local - hours(1))) Local -= hours(1);
  return Instant((Local - hours(Zone)).time_since_epoch());
}

year_month_day LocalDay(Instant Utc, int Zone) {
  local_seconds Standard = local_seconds((Utc + hours(Zone)).time_since_epoch());
  if (SummerTime(Standard)) Standard += hours(1);
  return year_month_day(floor<days>(Standard));
}

Instant Utc(int y, unsigned mo, unsigned d, int h, int mi) {
  return sys_days(year(y) / mo / d) + hours(h) + minutes(mi);
}

// "YYYYMMDDTHHMMSSZ".
std::optional<Instant> ParseUtc(const std::string& Text) {
  int y, mo, d, h, mi, s;
  char z;
  if (Text.size() != 16 || std::sscanf(Text.c_str(), "%4d%2d%2dT%2d%2d%2d%c", &y, &mo, &d, &h, &mi, &s, &z) != 7 ||
      z != 'Z')
    return std::nullopt;
  return Utc(y, unsigned(mo), unsigned(d), h, mi) + seconds(s);
}

// ---- the calendar file, unfolded ----

struct IcsEvent {
  std::map<std::string, std::string> Props;  // name (parameters dropped) -> raw value
  const std::string& operator[](const std::string& Name) const {
    static const std::string Empty;
    const auto it = Props.find(Name);
    return it == Props.end() ? Empty : it->second;
  }
};

std::vector<IcsEvent> ParseIcs(const std::string& Text) {
  std::string Unfolded;
  for (size_t i = 0; i < Text.size(); ++i) {
    if (Text.compare(i, 3, "\r\n ") == 0) {
      i += 2;
      continue;
    }
    Unfolded += Text[i];
  }
  std::vector<IcsEvent> Events;
  std::istringstream In(Unfolded);
  std::string Line;
  IcsEvent* Current = nullptr;
  while (std::getline(In, Line)) {
    if (!Line.empty() && Line.back() == '\r') Line.pop_back();
    const size_t Colon = Line.find(':');
    std::string Name = Line.substr(0, Colon);
    const std::string Value = Colon == std::string::npos ? "" : Line.substr(Colon + 1);
    Name = Name.substr(0, Name.find(';'));
    if (Name == "BEGIN" && Value == "VEVENT") {
      Current = &Events.emplace_back();
    } else if (Name == "END" && Value == "VEVENT") {
      Current = nullptr;
    } else if (Current != nullptr) {
      Current->Props[Name] = Value;
    }
  }
  return Events;
}

std::vector<IcsEvent> OfCategory(const std::vector<IcsEvent>& Events, const char* Category) {
  std::vector<IcsEvent> Out;
  for (const IcsEvent& E : Events)
    if (E["CATEGORIES"] == Category) Out.push_back(E);
  return Out;
}

// ---- the table ----

std::vector<std::vector<std::string>> ParseCsv(std::string Text) {
  EXPECT_EQ(Text.substr(0, 3), "\xEF\xBB\xBF");
  Text = Text.substr(3);
  std::vector<std::vector<std::string>> Rows;
  std::vector<std::string> Row;
  std::string Field;
  bool Quoted = false;
  for (size_t i = 0; i < Text.size(); ++i) {
    const char c = Text[i];
    if (Quoted) {
      if (c == '"' && i + 1 < Text.size() && Text[i + 1] == '"') {
        Field += '"';
        ++i;
      } else if (c == '"') {
        Quoted = false;
      } else {
        Field += c;
      }
    } else if (c == '"') {
      Quoted = true;
    } else if (c == ',') {
      Row.push_back(Field);
      Field.clear();
    } else if (c == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n') {
      Row.push_back(Field);
      Field.clear();
      Rows.push_back(Row);
      Row.clear();
      ++i;
    } else {
      Field += c;
    }
  }
  EXPECT_TRUE(Row.empty() && Field.empty()) << "the last row ends in CR LF";
  return Rows;
}

// ---- the sheet ----

// What one day line of the drawn sheet says.
struct SheetDay {
  year_month_day Day;
  std::string Sun;                  // "7:58-16:21" or "--.--.--"
  std::optional<std::string> Moon;  // the moon time written into the line
  std::string Name;                 // the name written after the times
  bool MoonPicture = false;
};

std::vector<SheetDay> ReadSheet(const EinstellTyp& E) {
  RecordedSheet Sheet(E, 1200, 680);
  std::vector<SheetDay> Days;
  // " 7:58-16:21", then either 17 blanks and the moon time of eight characters, or a blank and
  // the name, and a closing blank.
  const std::regex Line(R"(^ (\S+)(?: {17} *(\d{1,2}:\d\d))?(?: (.*?))? $)");
  for (unsigned Monat = 1; Monat <= 12; ++Monat) {
    for (unsigned Tag = 1; Tag <= 31; ++Tag) {
      const year_month_day Day(year(E.Jahr), month(Monat), day(Tag));
      if (!Day.ok()) continue;
      const std::string Text = Utf16ToUtf8(Sheet.BandText(int(Monat), int(Tag)));
      std::smatch m;
      if (!std::regex_match(Text, m, Line)) {
        ADD_FAILURE() << "unexpected line text '" << Text << "'";
        continue;
      }
      SheetDay S{Day, m[1], std::nullopt, m[3], !Sheet.MoonPixels(int(Monat), int(Tag)).empty()};
      if (m[2].matched) S.Moon = m[2];
      Days.push_back(S);
    }
  }
  return Days;
}

std::string Iso(year_month_day D) {
  char Text[16];
  std::snprintf(Text, sizeof Text, "%04d-%02u-%02u", int(D.year()), unsigned(D.month()), unsigned(D.day()));
  return Text;
}

struct SheetCase {
  const char* Name;
  int32_t Jahr;
  int32_t ZeitZone;
  int32_t RegionNr;
  int32_t OrtNr;
  int32_t Breite, Laenge;  // 1/100000 degree
  int SeasonsOnSheet;      // begins the sheet names (another name may take the day)
  bool Genau = false;      // "genaue Astronomie"
};

EinstellTyp Settings(const SheetCase& C) {
  EinstellTyp E = DefaultSettings(C.Jahr);
  E.ZeitZone = C.ZeitZone;
  E.RegionNr = C.RegionNr;
  E.OrtNr = C.OrtNr;
  E.BreitenGrad = C.Breite;
  E.LaengenGrad = C.Laenge;
  E.GenaueAstronomie = C.Genau;
  return E;
}

const SheetCase SHEET_CASES[] = {
    // Winter begins on 21 December, the day of "4. Advent".
    {"Nürnberg 2025, zone 1", 2025, 1, BY, ORT_NUERNBERG, 4945000, 1107000, 3},
    // Spring begins on 19 March there, the day of "St. Josef".
    {"New York 2024, zone -5", 2024, -5, BE, ORT_INDIVIDUELL, 4071000, -7401000, 3},
    {"Tokyo 2026, zone 9", 2026, 9, NI, 10, 3577163, 14038441, 4},
    // The new moon of 22:01 UT in the night after summer time began falls on Monday, 0:01 only.
    {"Nürnberg 2112, zone 1", 2112, 1, BY, ORT_NUERNBERG, 4945000, 1107000, 4},
    // The precise computation, far from the years of the lunation table.
    {"Nürnberg 2100, zone 1, precise", 2100, 1, BY, ORT_NUERNBERG, 4945000, 1107000, 4, true},
    {"Tokyo 1700, zone 9, precise", 1700, 9, NI, 10, 3577163, 14038441, 4, true},
    // Winter begins on 21 December there, the day of "4. Advent".
    {"New York 2025, zone -5, precise", 2025, -5, BE, ORT_INDIVIDUELL, 4071000, -7401000, 3, true},
};

TEST(ExportAgainstSheet, MoonPhasesAndSeasonBeginsAreTheSheetsInUtc) {
  for (const SheetCase& C : SHEET_CASES) {
    SCOPED_TRACE(C.Name);
    const EinstellTyp E = Settings(C);
    const std::vector<SheetDay> Sheet = ReadSheet(E);
    IcsAnzahlTyp Anzahl;
    const std::vector<IcsEvent> Events = ParseIcs(SchreibeIcs(E, false, 0, &Anzahl));
    // Each UID once: a calendar server refuses a file that repeats one.
    std::set<std::string> Uids;
    for (const IcsEvent& Ev : Events) EXPECT_TRUE(Uids.insert(Ev["UID"]).second) << Ev["UID"];

    // Every moon picture of the sheet is one moon event, on that local day; where the sheet
    // writes the time, the event is at that minute.
    std::map<std::string, Instant> Moons;  // local day -> instant
    for (const IcsEvent& M : OfCategory(Events, KATEGORIE_MONDPHASE)) {
      const std::optional<Instant> At = ParseUtc(M["DTSTART"]);
      ASSERT_TRUE(At) << M["DTSTART"];
      EXPECT_TRUE(Moons.emplace(Iso(LocalDay(*At, C.ZeitZone)), *At).second) << "two phases on one day";
    }
    std::set<std::string> Pictures;
    int Timed = 0;
    for (const SheetDay& S : Sheet) {
      if (S.MoonPicture) Pictures.insert(Iso(S.Day));
      if (!S.Moon) continue;
      ++Timed;
      EXPECT_TRUE(S.MoonPicture) << Iso(S.Day);
      const auto it = Moons.find(Iso(S.Day));
      ASSERT_NE(it, Moons.end()) << Iso(S.Day);
      EXPECT_EQ(it->second, ToUtc(S.Day, *S.Moon, C.ZeitZone)) << Iso(S.Day) << " " << *S.Moon;
    }
    std::set<std::string> EventDays;
    for (const auto& [Day, At] : Moons) EventDays.insert(Day);
    EXPECT_EQ(Pictures, EventDays);
    EXPECT_GE(Timed, 30);  // most phases fall on days without a name
    EXPECT_EQ(Anzahl.Mondphasen, int(Moons.size()));

    // The season begins: "Frühlingsanfang 9:52" on the sheet, the same instant in the file.
    const std::regex Season(R"(^(Frühlingsanfang|Sommeranfang|Herbstanfang|Winteranfang) (\d{1,2}:\d\d)$)");
    std::map<std::string, Instant> FromSheet;
    for (const SheetDay& S : Sheet) {
      std::smatch m;
      if (std::regex_match(S.Name, m, Season)) FromSheet[m[1]] = ToUtc(S.Day, m[2], C.ZeitZone);
    }
    std::map<std::string, Instant> FromFile;
    for (const IcsEvent& J : OfCategory(Events, KATEGORIE_JAHRESZEIT)) FromFile[J["SUMMARY"]] = *ParseUtc(J["DTSTART"]);
    EXPECT_EQ(FromFile.size(), 4u);
    EXPECT_GE(int(FromSheet.size()), C.SeasonsOnSheet);
    for (const auto& [Name, At] : FromFile) {
      if (FromSheet.count(Name) != 0) {
        EXPECT_EQ(At, FromSheet[Name]) << Name;
        continue;
      }
      // The sheet names a day once: an earlier row of the table (19 March "St. Josef") hides
      // the begin there, and only the file tells it.
      const year_month_day Day = LocalDay(At, C.ZeitZone);
      for (const SheetDay& S : Sheet) {
        if (S.Day == Day) {
          EXPECT_NE(S.Name, "") << Name;
        }
      }
    }
  }
}

TEST(ExportAgainstSheet, TableRowsSayWhatTheSheetLinesSay) {
  for (const SheetCase& C : SHEET_CASES) {
    SCOPED_TRACE(C.Name);
    const EinstellTyp E = Settings(C);
    const std::vector<SheetDay> Sheet = ReadSheet(E);
    const auto Rows = ParseCsv(SchreibeCsv(E));
    ASSERT_EQ(Rows.size(), Sheet.size() + 1);
    for (size_t i = 0; i < Sheet.size(); ++i) {
      const SheetDay& S = Sheet[i];
      const std::vector<std::string>& R = Rows[i + 1];
      ASSERT_EQ(R.size(), 8u);
      EXPECT_EQ(R[0], Iso(S.Day));
      const std::string Sun = R[2] == "--.--.--" || R[3] == "--.--.--" ? "--.--.--" : R[2] + "-" + R[3];
      EXPECT_EQ(Sun, S.Sun) << R[0];
      EXPECT_EQ(R[4], S.Name) << R[0];
      EXPECT_EQ(!R[6].empty(), S.MoonPicture) << R[0];
      if (S.Moon) {
        EXPECT_EQ(R[7], *S.Moon) << R[0];
      }
    }
  }
}

TEST(ExportAgainstSheet, KnownEventsOf2025) {
  const EinstellTyp E = DefaultSettings(2025);
  IcsAnzahlTyp Anzahl;
  const std::vector<IcsEvent> Events = ParseIcs(SchreibeIcs(E, false, 0, &Anzahl));
  auto Find = [&](const char* Category, const char* Summary, year_month_day Near) -> std::optional<Instant> {
    for (const IcsEvent& Ev : OfCategory(Events, Category)) {
      const auto At = ParseUtc(Ev["DTSTART"]);
      if (Ev["SUMMARY"] == Summary && At && abs(floor<days>(*At) - sys_days(Near)) <= days(1)) return At;
    }
    return std::nullopt;
  };
  struct Known {
    const char* Category;
    const char* Summary;
    Instant True;
    minutes Tolerance;  // the error the program's model states for it
  };
  const Known Table[] = {
      // Equinox 20 March 09:01 UTC; the fixed-year model brings spring within 14 minutes.
      {KATEGORIE_JAHRESZEIT, "Frühlingsanfang", Utc(2025, 3, 20, 9, 1), minutes(14)},
      // The moon table holds its events within 80 seconds; the file writes whole minutes.
      {KATEGORIE_MONDPHASE, "Vollmond", Utc(2025, 1, 13, 22, 27), minutes(2)},
      {KATEGORIE_MONDPHASE, "Neumond", Utc(2025, 1, 29, 12, 36), minutes(2)},
  };
  for (const Known& K : Table) {
    const std::optional<Instant> At = Find(K.Category, K.Summary, year_month_day(floor<days>(K.True)));
    ASSERT_TRUE(At) << K.Summary;
    EXPECT_LE(abs(*At - K.True), K.Tolerance) << K.Summary;
  }
}

// With the choice on: the season begins of 2025 and a new moon of 2100 at PyEphem's minute
// (ephem.next_vernal_equinox('2025/1/1') and so on; see test_genaue_astronomie.cpp), within the
// minute where the two models of Delta T part, and the year steps and the lunation table as before
// with it off.
TEST(ExportAgainstSheet, KnownEventsWithThePreciseChoice) {
  struct Known {
    int32_t Jahr;
    const char* Category;
    const char* Summary;
    Instant Ephem;  // PyEphem, to the second
    bool Genau;
    seconds Tolerance;
  };
  const Known Table[] = {
      {2025, KATEGORIE_JAHRESZEIT, "Frühlingsanfang", Utc(2025, 3, 20, 9, 1) + seconds(15), true, seconds(30)},
      {2025, KATEGORIE_JAHRESZEIT, "Sommeranfang", Utc(2025, 6, 21, 2, 42) + seconds(19), true, seconds(30)},
      {2025, KATEGORIE_JAHRESZEIT, "Herbstanfang", Utc(2025, 9, 22, 18, 19) + seconds(17), true, seconds(30)},
      {2025, KATEGORIE_JAHRESZEIT, "Winteranfang", Utc(2025, 12, 21, 15, 2) + seconds(51), true, seconds(30)},
      {2100, KATEGORIE_MONDPHASE, "Neumond", Utc(2100, 1, 10, 12, 55) + seconds(11), true, seconds(60)},
      {2100, KATEGORIE_MONDPHASE, "Vollmond", Utc(2100, 1, 26, 2, 49) + seconds(7), true, seconds(60)},
      {2100, KATEGORIE_JAHRESZEIT, "Frühlingsanfang", Utc(2100, 3, 20, 13, 2) + seconds(55), true, seconds(60)},
      // The year steps: spring 2025 at 8:52 UT.
      {2025, KATEGORIE_JAHRESZEIT, "Frühlingsanfang", Utc(2025, 3, 20, 8, 52), false, seconds(0)},
  };
  for (const Known& K : Table) {
    SCOPED_TRACE(std::string(K.Summary) + " " + std::to_string(K.Jahr) + (K.Genau ? " precise" : ""));
    EinstellTyp E = DefaultSettings(K.Jahr);
    E.GenaueAstronomie = K.Genau;
    IcsAnzahlTyp Anzahl;
    const std::vector<IcsEvent> Events = ParseIcs(SchreibeIcs(E, false, 0, &Anzahl));
    std::optional<Instant> Naechstes;
    for (const IcsEvent& Ev : OfCategory(Events, K.Category)) {
      const auto At = ParseUtc(Ev["DTSTART"]);
      if (Ev["SUMMARY"] == K.Summary && At && (!Naechstes || abs(*At - K.Ephem) < abs(*Naechstes - K.Ephem))) {
        Naechstes = At;
      }
    }
    ASSERT_TRUE(Naechstes);
    EXPECT_LE(abs(*Naechstes - K.Ephem), K.Tolerance);
    EXPECT_EQ(*Naechstes, floor<minutes>(*Naechstes)) << "whole minutes";
  }
  // The table's walk puts the new moon of 2100 hours away.
  EinstellTyp E = DefaultSettings(2100);
  IcsAnzahlTyp Anzahl;
  for (const IcsEvent& Ev : OfCategory(ParseIcs(SchreibeIcs(E, false, 0, &Anzahl)), KATEGORIE_MONDPHASE)) {
    const Instant At = *ParseUtc(Ev["DTSTART"]);
    if (Ev["SUMMARY"] == "Neumond" && abs(At - Utc(2100, 1, 10, 12, 55)) < hours(24)) {
      EXPECT_GE(abs(At - Utc(2100, 1, 10, 12, 55)), hours(1));
    }
  }
}

// Far from the years of the lunation table the precise phases of a year come once each, in
// their order, a quarter lunation (6 to 9 days) apart, and the four begins in theirs.
TEST(ExportAgainstSheet, FarYearsWithThePreciseChoiceHaveTheirEventsInOrder) {
  const std::vector<std::string> Phasen = {"Neumond", "zunehmender Mond", "Vollmond", "abnehmender Mond"};
  for (const int32_t Jahr : {100, 1000, 1582, 1600, 2600, 5000, 9999}) {
    SCOPED_TRACE(Jahr);
    EinstellTyp E = DefaultSettings(Jahr);
    E.GenaueAstronomie = true;
    IcsAnzahlTyp Anzahl;
    const std::vector<IcsEvent> Events = ParseIcs(SchreibeIcs(E, false, 0, &Anzahl));
    const std::vector<IcsEvent> Monde = OfCategory(Events, KATEGORIE_MONDPHASE);
    EXPECT_GE(Monde.size(), Jahr == 1582 ? 47u : 48u);
    EXPECT_LE(Monde.size(), 51u);
    EXPECT_EQ(Anzahl.Mondphasen, int(Monde.size()));
    for (size_t i = 1; i < Monde.size(); ++i) {
      const auto Vorher = ParseUtc(Monde[i - 1]["DTSTART"]);
      const auto Jetzt = ParseUtc(Monde[i]["DTSTART"]);
      ASSERT_TRUE(Vorher && Jetzt);
      EXPECT_GE(*Jetzt - *Vorher, days(6)) << Monde[i]["DTSTART"];
      EXPECT_LE(*Jetzt - *Vorher, days(9)) << Monde[i]["DTSTART"];
      const auto Index = [&](const IcsEvent& Ev) {
        return std::find(Phasen.begin(), Phasen.end(), Ev["SUMMARY"]) - Phasen.begin();
      };
      ASSERT_LT(Index(Monde[i]), 4) << Monde[i]["SUMMARY"];
      EXPECT_EQ(Index(Monde[i]), (Index(Monde[i - 1]) + 1) % 4) << Monde[i]["DTSTART"];
    }
    const std::vector<IcsEvent> Jahreszeiten = OfCategory(Events, KATEGORIE_JAHRESZEIT);
    ASSERT_EQ(Jahreszeiten.size(), 4u);
    for (size_t i = 1; i < Jahreszeiten.size(); ++i) {
      EXPECT_GT(*ParseUtc(Jahreszeiten[i]["DTSTART"]), *ParseUtc(Jahreszeiten[i - 1]["DTSTART"]));
    }
  }
}

// ---- the rules of the formats ----

TEST(IcsLines, AreFoldedAt75OctetsNeverInsideACharacter) {
  const std::string A73(73, 'a');  // with "X:" the 75 octets of a line
  struct Row {
    const char* Name;
    std::string Value;
    std::string Expected;
  };
  const Row Rows[] = {
      {"75 octets fit one line", A73, "X:" + A73 + "\r\n"},
      {"the 76th octet goes on", A73 + "a", "X:" + A73 + "\r\n a\r\n"},
      // Continuation lines carry 74 octets after their blank.
      {"three lines", A73 + std::string(75, 'b'), "X:" + A73 + "\r\n " + std::string(74, 'b') + "\r\n b\r\n"},
      // "ä" (2 octets) would take octets 75 and 76: it moves to the next line whole.
      {"two-octet character at the end", std::string(72, 'a') + "ä", "X:" + std::string(72, 'a') + "\r\n ä\r\n"},
      {"two-octet character fits", std::string(71, 'a') + "ä", "X:" + std::string(71, 'a') + "ä\r\n"},
      {"three-octet character", std::string(71, 'a') + "€", "X:" + std::string(71, 'a') + "\r\n €\r\n"},
      {"four-octet character", std::string(70, 'a') + "\xF0\x9F\x8C\x95",
       "X:" + std::string(70, 'a') + "\r\n \xF0\x9F\x8C\x95\r\n"},
      {"empty value", "", "X:\r\n"},
  };
  for (const Row& R : Rows) {
    EXPECT_EQ(IcsZeile("X", R.Value), R.Expected) << R.Name;
  }
  // A long text of umlauts: every line within 75 octets, starts on a character, and the
  // unfolded text is the original.
  std::string Lang;
  for (int i = 0; i < 100; ++i) Lang += "Ä";
  const std::string Folded = IcsZeile("DESCRIPTION", Lang);
  std::string Unfolded;
  size_t Start = 0;
  while (Start < Folded.size()) {
    const size_t End = Folded.find("\r\n", Start);
    ASSERT_NE(End, std::string::npos);
    std::string Line = Folded.substr(Start, End - Start);
    EXPECT_LE(Line.size(), 75u);
    if (Start > 0) {
      ASSERT_EQ(Line[0], ' ');
      Line.erase(0, 1);
      EXPECT_NE(static_cast<unsigned char>(Line[0]) & 0xC0, 0x80) << "a line starts inside a character";
    }
    Unfolded += Line;
    Start = End + 2;
  }
  EXPECT_EQ(Unfolded, "DESCRIPTION:" + Lang);
}

TEST(IcsLines, TextValuesAreEscaped) {
  const std::pair<std::string, std::string> Rows[] = {
      {"Buß- und Bettag", "Buß- und Bettag"},
      {"Bayern, Nürnberg", "Bayern\\, Nürnberg"},
      {"a;b", "a\\;b"},
      {"C:\\Kalender", "C:\\\\Kalender"},
      {"eins\r\nzwei\ndrei\rvier", "eins\\nzwei\\ndrei\\nvier"},
  };
  for (const auto& [Text, Expected] : Rows) EXPECT_EQ(IcsText(Text), Expected) << Text;
}

TEST(CsvFields, AreQuotedWhereTheyMustBe) {
  const std::pair<std::string, std::string> Rows[] = {
      {"1. Weihnachtstag", "1. Weihnachtstag"},
      {"", ""},
      {"--.--.--", "--.--.--"},
      {"Bayern, Nürnberg", "\"Bayern, Nürnberg\""},
      {"der \"Tag\"", "\"der \"\"Tag\"\"\""},
      {"zwei\r\nZeilen", "\"zwei\r\nZeilen\""},
      {"eine\nZeile", "\"eine\nZeile\""},
  };
  for (const auto& [Text, Expected] : Rows) EXPECT_EQ(CsvFeld(Text), Expected) << Text;
}

}  // namespace
