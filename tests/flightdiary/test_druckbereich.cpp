// The flight diary's range: the check with its corrections, appended days and log lines, the next
// batch, and ranges that were never checked or hold nonsense.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/flightdiary/flugbuch_test_util.h"

namespace flugbuch_test {
namespace {

// Which sides are printed.
enum SeitenWahl { BEIDE, NUR_VORNE, NUR_HINTEN, KEINE };

void SetzeSeiten(FlugbuchDataPtrTyp FD, SeitenWahl Wahl) {
  FD->Vorderseite = Wahl == BEIDE || Wahl == NUR_VORNE;
  FD->Rueckseite = Wahl == BEIDE || Wahl == NUR_HINTEN;
}

std::vector<std::u16string> Zeilen(std::initializer_list<const char*> Texte) {
  std::vector<std::u16string> Liste;
  for (const char* t : Texte) Liste.push_back(U(t));
  return Liste;
}

std::string Utf8(const std::vector<std::u16string>& Liste) {
  std::string s;
  for (const std::u16string& z : Liste) s += "[" + Utf16ToUtf8(z) + "] ";
  return s;
}

// ---------------------------------------------------------------------------------------------
// The range check

struct PruefFall {
  const char* Name;
  bool DatumDrucken;
  bool Doppelt;
  SeitenWahl Seiten;
  DateRec Von, Bis;
  std::vector<std::u16string> Log;
  DateRec VonDanach, BisDanach;
};

// June 2023: Thursday 1st, Saturday 3rd, Wednesday 7th, Thursday 8th Fronleichnam.
const PruefFall kPruefFaelle[] = {
    {"one day, both sides", true, false, BEIDE, {5, 6, 2023}, {5, 6, 2023},
     Zeilen({"Es sind 1 Seiten zu drucken"}), {5, 6, 2023}, {5, 6, 2023}},
    {"one day, fronts only: the back of the sheet gets the next day", true, false, NUR_VORNE,
     {5, 6, 2023}, {5, 6, 2023}, Zeilen({"Es wurde 1 Tag angehängt.", "Es sind 1 Seiten zu drucken"}),
     {5, 6, 2023}, {6, 6, 2023}},
    {"one day, backs only: the appended day is the one printed", true, false, NUR_HINTEN,
     {5, 6, 2023}, {5, 6, 2023}, Zeilen({"Es wurde 1 Tag angehängt.", "Es sind 1 Seiten zu drucken"}),
     {5, 6, 2023}, {6, 6, 2023}},
    {"both sides never append, even ending on a front", true, true, BEIDE, {1, 6, 2023}, {5, 6, 2023},
     Zeilen({"Es sind 7 Seiten zu drucken"}), {1, 6, 2023}, {5, 6, 2023}},
    {"one side, range ending on a back: nothing appended", true, false, NUR_VORNE, {5, 6, 2023},
     {6, 6, 2023}, Zeilen({"Es sind 1 Seiten zu drucken"}), {5, 6, 2023}, {6, 6, 2023}},
    {"doubled days starting on a back keep the sheet open: three days appended", true, true, NUR_VORNE,
     {2, 6, 2023}, {2, 6, 2023}, Zeilen({"Es wurden 3 Tage angehängt.", "Es sind 3 Seiten zu drucken"}),
     {2, 6, 2023}, {5, 6, 2023}},
    {"a doubled last day starting on a front completes its sheet", true, true, NUR_HINTEN, {3, 6, 2023},
     {3, 6, 2023}, Zeilen({"Es sind 1 Seiten zu drucken"}), {3, 6, 2023}, {3, 6, 2023}},
    {"no side at all: nothing to print, the sheet still completed", true, false, KEINE, {5, 6, 2023},
     {5, 6, 2023}, Zeilen({"Es wurde 1 Tag angehängt.", "Es sind 0 Seiten zu drucken"}), {5, 6, 2023},
     {6, 6, 2023}},
    {"31 February becomes 28 February", true, false, BEIDE, {31, 2, 2023}, {28, 2, 2023},
     Zeilen({"Beginn des Drucks auf 28.02.23 gesetzt", "Es sind 1 Seiten zu drucken"}), {28, 2, 2023},
     {28, 2, 2023}},
    {"a two-digit year means 20xx", true, false, BEIDE, {28, 2, 23}, {28, 2, 2023},
     Zeilen({"Beginn des Drucks auf 28.02.23 gesetzt", "Es sind 1 Seiten zu drucken"}), {28, 2, 2023},
     {28, 2, 2023}},
    {"31 April as end becomes 30 April", true, false, BEIDE, {1, 4, 2023}, {31, 4, 2023},
     Zeilen({"Ende des Drucks auf 30.04.23 gesetzt", "Es sind 30 Seiten zu drucken"}), {1, 4, 2023},
     {30, 4, 2023}},
    {"end day 255 (an empty store) becomes the month's last", true, false, BEIDE, {1, 4, 2023},
     {255, 4, 2023}, Zeilen({"Ende des Drucks auf 30.04.23 gesetzt", "Es sind 30 Seiten zu drucken"}),
     {1, 4, 2023}, {30, 4, 2023}},
    {"day 0, month 0 and month 13", true, false, BEIDE, {0, 0, 2023}, {5, 13, 2023},
     Zeilen({"Beginn des Drucks auf 01.01.23 gesetzt", "Ende des Drucks auf 05.12.23 gesetzt",
             "Es sind 339 Seiten zu drucken"}),
     {1, 1, 2023}, {5, 12, 2023}},
    {"29 February of the leap year 10000 becomes 28.2.9999, a real date", true, false, BEIDE,
     {28, 2, 9999}, {29, 2, 10000}, Zeilen({"Ende des Drucks auf 28.02.99 gesetzt", "Es sind 1 Seiten zu drucken"}),
     {28, 2, 9999}, {28, 2, 9999}},
    {"end before start is swapped", true, false, BEIDE, {10, 6, 2023}, {1, 6, 2023},
     Zeilen({"vertausche Von- und Bis-Datum", "Es sind 10 Seiten zu drucken"}), {1, 6, 2023}, {10, 6, 2023}},
    {"corrections are logged before the swap", true, false, BEIDE, {0, 7, 2023}, {31, 6, 2023},
     Zeilen({"Beginn des Drucks auf 01.07.23 gesetzt", "Ende des Drucks auf 30.06.23 gesetzt",
             "vertausche Von- und Bis-Datum", "Es sind 2 Seiten zu drucken"}),
     {30, 6, 2023}, {1, 7, 2023}},
    {"equal dates stay", true, false, BEIDE, {1, 6, 2023}, {1, 6, 2023}, Zeilen({"Es sind 1 Seiten zu drucken"}),
     {1, 6, 2023}, {1, 6, 2023}},
    {"the turn of the year", true, false, BEIDE, {30, 12, 2023}, {2, 1, 2024}, Zeilen({"Es sind 4 Seiten zu drucken"}),
     {30, 12, 2023}, {2, 1, 2024}},
    {"40 years: counted whole, the list cut", true, false, BEIDE, {1, 1, 2000}, {31, 12, 2039},
     Zeilen({"Es sind 14610 Seiten zu drucken", "Es werden nur die ersten 10000 Seiten erstellt."}),
     {1, 1, 2000}, {31, 12, 2039}},
    // The calendar reform: 4 October 1582 was followed by 15 October.
    {"1 to 20 October 1582 holds ten days", true, false, BEIDE, {1, 10, 1582}, {20, 10, 1582},
     Zeilen({"Es sind 10 Seiten zu drucken"}), {1, 10, 1582}, {20, 10, 1582}},
    {"a start on a dropped day becomes 15 October 1582", true, false, BEIDE, {10, 10, 1582}, {20, 10, 1582},
     Zeilen({"Beginn des Drucks auf 15.10.82 gesetzt", "Es sind 6 Seiten zu drucken"}), {15, 10, 1582},
     {20, 10, 1582}},
    {"an end on a dropped day becomes 15 October 1582", true, false, BEIDE, {1, 10, 1582}, {5, 10, 1582},
     Zeilen({"Ende des Drucks auf 15.10.82 gesetzt", "Es sind 5 Seiten zu drucken"}), {1, 10, 1582},
     {15, 10, 1582}},
    {"fronts only ending on 4 October 1582: the back gets 15 October", true, false, NUR_VORNE, {4, 10, 1582},
     {4, 10, 1582}, Zeilen({"Es wurde 1 Tag angehängt.", "Es sind 1 Seiten zu drucken"}), {4, 10, 1582},
     {15, 10, 1582}},
    // The last day a page can carry is 31.12.9999.
    {"the last day, backs only: no day after it for the back", true, false, NUR_HINTEN, {31, 12, 9999},
     {31, 12, 9999},
     Zeilen({"Nach dem 31.12.9999 gibt es keinen Tag mehr; das letzte Blatt bleibt auf einer Seite leer.",
             "Es sind 0 Seiten zu drucken"}),
     {31, 12, 9999}, {31, 12, 9999}},
    {"the last day, fronts only", true, false, NUR_VORNE, {31, 12, 9999}, {31, 12, 9999},
     Zeilen({"Nach dem 31.12.9999 gibt es keinen Tag mehr; das letzte Blatt bleibt auf einer Seite leer.",
             "Es sind 1 Seiten zu drucken"}),
     {31, 12, 9999}, {31, 12, 9999}},
    {"a day appended up to the last day", true, false, NUR_VORNE, {30, 12, 9999}, {30, 12, 9999},
     Zeilen({"Es wurde 1 Tag angehängt.", "Es sind 1 Seiten zu drucken"}), {30, 12, 9999}, {31, 12, 9999}},
    {"sheet numbers: no day appended for one side", false, false, NUR_VORNE, {1, 1, 2010}, {3, 1, 2010},
     Zeilen({"Es sind 2 Seiten zu drucken"}), {1, 1, 2010}, {3, 1, 2010}},
    {"sheet numbers: 120 to 5 is swapped, also with a later end month", false, false, BEIDE, {120, 1, 2010},
     {5, 3, 2010}, Zeilen({"vertausche Von- und Bis-Datum", "Es sind 116 Seiten zu drucken"}), {5, 3, 2010},
     {120, 1, 2010}},
    {"sheet numbers: an earlier end month does not swap 5 to 120", false, false, BEIDE, {5, 3, 2010},
     {120, 1, 2010}, Zeilen({"Es sind 116 Seiten zu drucken"}), {5, 3, 2010}, {120, 1, 2010}},
    {"sheet numbers: 0 becomes 1", false, false, BEIDE, {0, 1, 2010}, {2, 1, 2010},
     Zeilen({"Beginn des Drucks auf 01.01.10 gesetzt", "Es sind 2 Seiten zu drucken"}), {1, 1, 2010},
     {2, 1, 2010}},
};

class Druckbereich : public FlugbuchTest {
 protected:
  void Einrichten(bool DatumDrucken, bool Doppelt, SeitenWahl Seiten, DateRec Von, DateRec Bis) {
    FD->DatumDrucken = DatumDrucken;
    FD->WochenendenDoppelt = Doppelt;
    SetzeSeiten(FD, Seiten);
    Bereich(Von, Bis);
  }
};

TEST_F(Druckbereich, CorrectionsAppendedDaysAndLogLines) {
  for (const PruefFall& f : kPruefFaelle) {
    SCOPED_TRACE(f.Name);
    Einrichten(f.DatumDrucken, f.Doppelt, f.Seiten, f.Von, f.Bis);
    const std::vector<std::u16string> Log = Pruefe();
    EXPECT_EQ(Log, f.Log) << Utf8(Log);
    EXPECT_TRUE(Gleich(FD->DatumVon, f.VonDanach)) << Text(FD->DatumVon);
    EXPECT_TRUE(Gleich(FD->DatumBis, f.BisDanach)) << Text(FD->DatumBis);
  }
}

// Day 250 is cut to the last sheet number, 199 (the log shows it as a date).
TEST_F(Druckbereich, SheetNumbersAboveTheLastAreCut) {
  FD->DatumDrucken = false;
  Bereich({190, 1, 2010}, {250, 1, 2010});
  const std::vector<std::u16string> Log = Pruefe();
  ASSERT_EQ(Log.size(), 2u) << Utf8(Log);
  EXPECT_EQ(Log[0].rfind(u"Ende des Drucks auf ", 0), 0u);
  EXPECT_EQ(Log[1], U("Es sind 10 Seiten zu drucken"));
  EXPECT_EQ(FD->DatumBis.Day, 199);
}

// The range check only adds lines: what the list held before stays.
TEST_F(Druckbereich, LinesAreAddedNeverCleared) {
  std::vector<std::u16string> Liste{u"alt"};
  Bereich({10, 6, 2023}, {1, 6, 2023});
  PruefeDruckbereich(FD, [&](const std::u16string& z) { Liste.push_back(z); });
  EXPECT_EQ(Liste, Zeilen({"alt", "vertausche Von- und Bis-Datum", "Es sind 10 Seiten zu drucken"}));
  // Without a receiver the check still corrects the range.
  Bereich({10, 6, 2023}, {1, 6, 2023});
  PruefeDruckbereich(FD, DruckLogTyp{});
  EXPECT_TRUE(Gleich(FD->DatumVon, {1, 6, 2023}));
}

// The season the club prints: 1 March to 31 October 2023, doubled days counted by std::chrono's
// weekdays and the legal holidays of Bavaria in that span (none of them on a Wednesday or a
// weekend that year).
TEST_F(Druckbereich, SeasonPageCountFromIndependentCalendar) {
  const DateRec Feiertage[] = {{7, 4, 2023},  {10, 4, 2023}, {1, 5, 2023},  {18, 5, 2023},
                               {29, 5, 2023}, {8, 6, 2023},  {3, 10, 2023}};
  int Erwartet = 0;
  for (DateRec d{1, 3, 2023}; !Gleich(d, {1, 11, 2023}); d = PlusTage(d, 1)) {
    const int w = WochenTag(d);
    bool Doppelt = w == 6 || w == 7 || w == 3;
    for (const DateRec& f : Feiertage) Doppelt = Doppelt || Gleich(f, d);
    Erwartet += Doppelt ? 2 : 1;
  }
  FD->WochenendenDoppelt = true;
  Bereich({1, 3, 2023}, {31, 10, 2023});
  EXPECT_EQ(CountAnzahlDruckSeiten(FD), Erwartet);
  EXPECT_EQ(Pruefe(), std::vector<std::u16string>{u"Es sind " + L_STR_CnvIntegerToStr(Erwartet) + u" Seiten zu drucken"});
  MakeDruckSeiten(FD);
  EXPECT_EQ(GetNrOfPrintPages(FD), Erwartet);
}

// After a check with one side, the list holds the pages that complete the last sheet.
TEST_F(Druckbereich, BacksOnlyListHoldsTheAppendedDay) {
  SetzeSeiten(FD, NUR_HINTEN);
  Bereich({5, 6, 2023}, {5, 6, 2023});
  Pruefe();
  MakeDruckSeiten(FD);
  ASSERT_EQ(GetNrOfPrintPages(FD), 1);
  const SeiteTyp* S = GetSeitePtr(FD, 1);
  EXPECT_TRUE(Gleich(S->Datum, {6, 6, 2023}));
  EXPECT_FALSE(S->Vorderseite);
}

// The range check and the pages agree at the end of the calendar, whatever is printed: the
// count the check names is the list's, and no page lies before the start or after 31.12.9999.
// The range of the fault report (31.12.9999 alone, backs only) had said 1 page and printed 182.
TEST_F(Druckbereich, TheCheckAndThePagesAgreeAtTheLastDay) {
  for (const DateRec Von : {DateRec{31, 12, 9999}, DateRec{20, 12, 9999}, DateRec{1, 1, 9999}}) {
    for (const SeitenWahl Wahl : {BEIDE, NUR_VORNE, NUR_HINTEN}) {
      for (const bool Doppelt : {false, true}) {
        SCOPED_TRACE(Text(Von) + " sides " + std::to_string(Wahl) + (Doppelt ? " doubled" : ""));
        Einrichten(true, Doppelt, Wahl, Von, {31, 12, 9999});
        const std::vector<std::u16string> Log = Pruefe();
        ASSERT_FALSE(Log.empty());
        MakeDruckSeiten(FD);
        EXPECT_EQ(Log.back(), u"Es sind " + L_STR_CnvIntegerToStr(GetNrOfPrintPages(FD)) + u" Seiten zu drucken");
        EXPECT_TRUE(Gleich(FD->DatumBis, {31, 12, 9999})) << Text(FD->DatumBis);
        for (const SeiteTyp* S : Seiten()) {
          EXPECT_EQ(S->Datum.Year, 9999) << Text(S->Datum);
          EXPECT_GE(Tage(S->Datum), Tage(Von)) << Text(S->Datum);
        }
      }
    }
  }
  // The range of the report: no page at all, and a line that says why.
  Einrichten(true, false, NUR_HINTEN, {31, 12, 9999}, {31, 12, 9999});
  EXPECT_EQ(Pruefe().size(), 2u);
  MakeDruckSeiten(FD);
  EXPECT_EQ(GetNrOfPrintPages(FD), 0);
}

// The list skips 5 to 14 October 1582 like the year sheet, and the weekdays run on unbroken:
// Thursday 4 October (Julian) was followed by Friday 15 October (Gregorian). The Julian days are
// named by std::chrono through their Gregorian date, ten days later.
TEST_F(Druckbereich, PagesSkipTheDaysTheCalendarReformDropped) {
  static const char* const TAG[] = {"", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"};
  Bereich({2, 10, 1582}, {17, 10, 1582});
  EXPECT_EQ(Pruefe(), Zeilen({"Es sind 6 Seiten zu drucken"}));
  MakeDruckSeiten(FD);
  const std::vector<const SeiteTyp*> S = Seiten();
  const DateRec Erwartet[] = {{2, 10, 1582}, {3, 10, 1582}, {4, 10, 1582}, {15, 10, 1582}, {16, 10, 1582},
                              {17, 10, 1582}};
  ASSERT_EQ(S.size(), std::size(Erwartet));
  for (size_t i = 0; i < S.size(); ++i) {
    EXPECT_TRUE(Gleich(S[i]->Datum, Erwartet[i])) << i << ": " << Text(S[i]->Datum);
    const DateRec Gregorianisch = Erwartet[i].Day <= 4 ? PlusTage(Erwartet[i], 10) : Erwartet[i];
    EXPECT_EQ(S[i]->WochenTagString, U(TAG[WochenTag(Gregorianisch)])) << i;
  }
  EXPECT_EQ(S[2]->WochenTagString, u"Donnerstag");
  EXPECT_EQ(S[3]->WochenTagString, u"Freitag");

  // The next day of 4 October 1582 is 15 October; sheet numbers just count.
  DateRec Tag{4, 10, 1582};
  ErhoeheDatumUmEinenTag(&Tag, true);
  EXPECT_TRUE(Gleich(Tag, {15, 10, 1582}));
  ErhoeheDatumUmEinenTag(&Tag, true);
  EXPECT_TRUE(Gleich(Tag, {16, 10, 1582}));
  DateRec Blatt{4, 10, 1582};
  ErhoeheDatumUmEinenTag(&Blatt, false);
  EXPECT_EQ(Blatt.Day, 5);
}

// ---------------------------------------------------------------------------------------------
// Next batch

struct StapelFall {
  const char* Name;
  bool DatumDrucken;
  bool Doppelt;
  SeitenWahl Seiten;
  DateRec Von, Bis;
  DateRec NeuVon, NeuBis;
};

const StapelFall kStapelFaelle[] = {
    {"ten single days", true, false, BEIDE, {1, 6, 2023}, {10, 6, 2023}, {11, 6, 2023}, {20, 6, 2023}},
    {"one page: the single following day", true, false, BEIDE, {5, 6, 2023}, {5, 6, 2023}, {6, 6, 2023},
     {6, 6, 2023}},
    // 6 pages; then Mon 1, Tue 1, Wed 2, Thu (Fronleichnam) 2 use them up; Friday ends the range.
    {"doubled days count their two pages", true, true, BEIDE, {1, 6, 2023}, {4, 6, 2023}, {5, 6, 2023},
     {9, 6, 2023}},
    // 5 fronts (1st, 3rd, ... 9th); the next fronts are the 11th, 13th, 15th and 17th.
    {"fronts only", true, false, NUR_VORNE, {1, 6, 2023}, {10, 6, 2023}, {11, 6, 2023}, {18, 6, 2023}},
    {"over the turn of the year", true, false, BEIDE, {22, 12, 2023}, {31, 12, 2023}, {1, 1, 2024},
     {10, 1, 2024}},
    {"an unchecked reversed range counts as checked", true, false, BEIDE, {10, 6, 2023}, {1, 6, 2023},
     {11, 6, 2023}, {20, 6, 2023}},
    {"an unchecked end day past the month counts as the month's last", true, false, BEIDE, {21, 4, 2023},
     {255, 4, 2023}, {1, 5, 2023}, {10, 5, 2023}},
    {"sheet numbers", false, false, BEIDE, {1, 1, 2010}, {10, 1, 2010}, {11, 1, 2010}, {20, 1, 2010}},
    // Eight days: 1 to 4 October 1582, then 15 October and the next three days.
    {"across the calendar reform", true, false, BEIDE, {23, 9, 1582}, {30, 9, 1582}, {1, 10, 1582},
     {18, 10, 1582}},
    // Four pages; after 28.12.9999 only three days are left.
    {"up to the last day", true, false, BEIDE, {25, 12, 9999}, {28, 12, 9999}, {29, 12, 9999}, {31, 12, 9999}},
    {"nothing after the last day: the range stays", true, false, BEIDE, {20, 12, 9999}, {31, 12, 9999},
     {20, 12, 9999}, {31, 12, 9999}},
};

TEST_F(Druckbereich, NextBatch) {
  for (const StapelFall& f : kStapelFaelle) {
    SCOPED_TRACE(f.Name);
    Einrichten(f.DatumDrucken, f.Doppelt, f.Seiten, f.Von, f.Bis);
    NaechsterDruckbereich(FD);
    EXPECT_TRUE(Gleich(FD->DatumVon, f.NeuVon)) << Text(FD->DatumVon);
    EXPECT_TRUE(Gleich(FD->DatumBis, f.NeuBis)) << Text(FD->DatumBis);
  }
}

// The dialog's "nächster Stapel": next batch, then the check of the new range.
TEST_F(Druckbereich, NextBatchThenCheck) {
  Bereich({1, 6, 2023}, {10, 6, 2023});
  NaechsterDruckbereich(FD);
  EXPECT_EQ(Pruefe(), Zeilen({"Es sind 10 Seiten zu drucken"}));
}

// Sheet numbers end at 199: the batch after 101-190 stops there instead of running on through
// 255 and 0 (which the check would swap into a stack already printed); after 199 nothing is left
// but 199 again, and the check says so.
TEST_F(Druckbereich, NextBatchOfSheetNumbersStopsAtTheLast) {
  FD->DatumDrucken = false;
  Bereich({101, 1, 2010}, {190, 1, 2010});
  NaechsterDruckbereich(FD);
  EXPECT_EQ(FD->DatumVon.Day, 191);
  EXPECT_EQ(FD->DatumBis.Day, 199);
  EXPECT_EQ(Pruefe(), Zeilen({"Es sind 9 Seiten zu drucken"}));
  NaechsterDruckbereich(FD);
  EXPECT_EQ(FD->DatumVon.Day, 200);
  EXPECT_EQ(FD->DatumBis.Day, 200);
  const std::vector<std::u16string> Log = Pruefe();
  EXPECT_EQ(Log.size(), 3u) << Utf8(Log);
  EXPECT_EQ(FD->DatumVon.Day, 199);
  EXPECT_EQ(FD->DatumBis.Day, 199);
}

// ---------------------------------------------------------------------------------------------
// Ranges the check never saw: the list and the count take them as the check would correct them,
// without appending days, and every walk ends.

struct UngeprueftFall {
  const char* Name;
  bool DatumDrucken;
  DateRec Von, Bis;
  int Seiten;
  DateRec Erster, Letzter;  // of pages 1 and Seiten
};

const UngeprueftFall kUngeprueft[] = {
    {"end day 255", true, {1, 4, 2023}, {255, 4, 2023}, 30, {1, 4, 2023}, {30, 4, 2023}},
    {"end day 31 of April", true, {25, 4, 2023}, {31, 4, 2023}, 6, {25, 4, 2023}, {30, 4, 2023}},
    {"start after end", true, {10, 6, 2023}, {1, 6, 2023}, 10, {1, 6, 2023}, {10, 6, 2023}},
    {"start day 0 and month 13 as end", true, {0, 12, 2023}, {2, 13, 2023}, 2, {1, 12, 2023}, {2, 12, 2023}},
    {"two-digit years", true, {30, 12, 23}, {1, 1, 24}, 3, {30, 12, 2023}, {1, 1, 2024}},
    {"sheet 120 to 5 with a later end month", false, {120, 1, 2010}, {5, 3, 2010}, 116, {5, 3, 2010},
     {120, 3, 2010}},
    {"sheet 0 to 255", false, {0, 1, 2010}, {255, 1, 2010}, 199, {1, 1, 2010}, {199, 1, 2010}},
};

TEST_F(Druckbereich, UncheckedRangesAreWalkedAsCorrected) {
  for (const UngeprueftFall& f : kUngeprueft) {
    SCOPED_TRACE(f.Name);
    FD->DatumDrucken = f.DatumDrucken;
    Bereich(f.Von, f.Bis);
    EXPECT_EQ(CountAnzahlDruckSeiten(FD), f.Seiten);
    MakeDruckSeiten(FD);
    const std::vector<const SeiteTyp*> S = Seiten();
    ASSERT_EQ(static_cast<int>(S.size()), f.Seiten);
    EXPECT_TRUE(Gleich(S.front()->Datum, f.Erster)) << Text(S.front()->Datum);
    EXPECT_TRUE(Gleich(S.back()->Datum, f.Letzter)) << Text(S.back()->Datum);
    // The record keeps what the caller put there.
    EXPECT_TRUE(Gleich(FD->DatumVon, f.Von));
    EXPECT_TRUE(Gleich(FD->DatumBis, f.Bis));
  }
}

// One side only: the unchecked list does not append, the check does.
TEST_F(Druckbereich, UncheckedListAppendsNothing) {
  FD->Rueckseite = false;
  Bereich({5, 6, 2023}, {5, 6, 2023});
  MakeDruckSeiten(FD);
  EXPECT_EQ(GetNrOfPrintPages(FD), 1);
  EXPECT_EQ(CountAnzahlDruckSeiten(FD), 1);
  EXPECT_TRUE(Gleich(FD->DatumBis, {5, 6, 2023}));
}

// 40 years of single days: the list stops at 10000 pages, the last one day 10000 of the range.
TEST_F(Druckbereich, ListStopsAtTenThousandPages) {
  for (bool Rueckwaerts : {false, true}) {
    SCOPED_TRACE(Rueckwaerts);
    FD->Rueckwaerts = Rueckwaerts;
    Bereich({1, 1, 2000}, {31, 12, 2039});
    EXPECT_EQ(CountAnzahlDruckSeiten(FD), 14610);
    MakeDruckSeiten(FD);
    ASSERT_EQ(GetNrOfPrintPages(FD), MAX_DRUCKSEITEN);
    const DateRec Letzter = PlusTage({1, 1, 2000}, 9999);
    EXPECT_TRUE(Gleich(Letzter, {18, 5, 2027}));
    const SeiteTyp* Erste = GetSeitePtr(FD, 1);
    const SeiteTyp* Letzte = GetSeitePtr(FD, MAX_DRUCKSEITEN);
    EXPECT_TRUE(Gleich(Rueckwaerts ? Letzte->Datum : Erste->Datum, {1, 1, 2000}));
    EXPECT_TRUE(Gleich(Rueckwaerts ? Erste->Datum : Letzte->Datum, Letzter));
    EXPECT_EQ(GetSeitePtr(FD, MAX_DRUCKSEITEN + 1), nullptr);
  }
}

// The widest nonsense the fields can hold: year 0 and day, month 255 of year 65535. Taken as
// 1.1.2000 to 31.12.9999; every day counted, 10000 pages made.
TEST_F(Druckbereich, WidestNonsenseRangeEnds) {
  Bereich({0, 0, 0}, {255, 255, 65535});
  const int AlleTage = static_cast<int>((Tage(DateRec{31, 12, 9999}) - Tage(DateRec{1, 1, 2000})).count()) + 1;
  EXPECT_EQ(CountAnzahlDruckSeiten(FD), AlleTage);
  MakeDruckSeiten(FD);
  EXPECT_EQ(GetNrOfPrintPages(FD), MAX_DRUCKSEITEN);
  // It ends on the last day: no batch follows, the range stays for the check.
  NaechsterDruckbereich(FD);
  EXPECT_TRUE(Gleich(FD->DatumVon, {0, 0, 0}));
  EXPECT_TRUE(Gleich(FD->DatumBis, {255, 255, 65535}));
  EXPECT_EQ(Pruefe(), Zeilen({"Beginn des Drucks auf 01.01.00 gesetzt", "Ende des Drucks auf 31.12.99 gesetzt",
                              ("Es sind " + std::to_string(AlleTage) + " Seiten zu drucken").c_str(),
                              "Es werden nur die ersten 10000 Seiten erstellt."}));
}

}  // namespace
}  // namespace flugbuch_test
