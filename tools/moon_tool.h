// The moon data tool, without Qt: reads tables of moon-phase times (UTC) into linked lists,
// writes the lengths of the lunations as the source text of the built-in lunation table, checks
// the built-in table against the phases read, and draws a chart of lunation lengths.
//
// Input layout, character positions from 1; one lunation a line, from its new moon to its last
// quarter (a phase table in the style of the published four-column lists):
//   positions 2-7    year; a blank field keeps the year of the lines before
//   positions 9-21   new moon: "Jan 15  07:11" (month in any case, day, hour:minute), 22-23 eclipse mark
//   27-39, 40-41     first quarter, eclipse mark
//   45-57, 58-59     full moon, eclipse mark
//   63-75, 76-77     last quarter, eclipse mark
//  " 2010   Jan 15  07:11 A    Jan 23  10:53       Jan 30  06:18       Feb  5  23:49"
//
// The lists are module state: reading replaces them, Clear frees them (also the reset for tests).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/l_calend.h"
#include "tools/day_count.h"
#include "tools/lese_bericht.h"

class Canvas;

// Lengths of one lunation, in days.
struct LunationType {
  int32_t Nr;            // lunation number
  double Duration;       // from this new moon to the next; 0 for the last
  double DurationFirst;  // first-quarter interval; not filled
  double DurationFull;   // full-moon interval; not filled
  double DurationLast;   // last-quarter interval; not filled
};

struct NewMoonType;
using NewMoonPtrType = NewMoonType*;

// One new moon, node of a doubly linked list in file order.
struct NewMoonType {
  LunationType Lunation;  // number and length of the lunation that starts here
  TimeRec Time;           // UTC, seconds 0
  DateRec Date;
  double DateTime;        // day count (tools/day_count.h) of Date and Time
  TimeRec FirstTime;      // the following first quarter, full moon and last quarter: not filled
  DateRec FirstDate;
  double FirstDateTime;
  TimeRec FullTime;
  DateRec FullDate;
  double FullDateTime;
  TimeRec LastTime;
  DateRec LastDate;
  double LastDateTime;
  NewMoonPtrType next;  // the next node in file order, or nullptr
  NewMoonPtrType prev;  // the node read just before, or nullptr
};

struct MoonEventType;
using MoonEventPtrType = MoonEventType*;

// One moon phase of any kind, node of a singly linked list in file order.
struct MoonEventType {
  TimeRec Time;             // UTC; the seconds are pseudo-random, see ReadMoonDataLines
  DateRec Date;
  long double JulianDate;   // of Date and Time, seconds included
  long double Lunation;     // days to the next phase of the same kind; 0 for the last of its kind
  int32_t Attribut;         // 1 new moon, 2 first quarter, 3 full moon, 4 last quarter
  std::u16string eclipse;   // the eclipse mark, blanks removed; empty when there is none
  MoonEventPtrType next;
};

extern NewMoonPtrType NewMoonNextRootPtr;  // first new moon; walk by next
extern NewMoonPtrType NewMoonPrevRootPtr;  // the new moon read last; walk by prev
extern MoonEventPtrType MoonEventRootPtr;  // first phase; walk by next

// The mean lunation: 29 days 12:44:02.900 (29.530589120... days).
extern const double LunationMittel;

// A uniform pseudo-random value in [0, 1).
using ZufallsQuelle = std::function<double()>;

// The pseudo-random generator of the tool: a Mersenne twister, the same sequence on every
// platform for a seed.
class ZufallsGenerator {
 public:
  explicit ZufallsGenerator(uint32_t Seed) : Engine_(Seed) {}
  // Seeded from the clock.
  static ZufallsGenerator AusUhr();
  double operator()() { return static_cast<double>(Engine_()) / 4294967296.0; }

 private:
  std::mt19937 Engine_;
};

namespace MoonTool {

// Rows of the table text.
constexpr int32_t MAX_TABELLEN_ZEILEN = 500;           // ReadMoonDataFile
constexpr int32_t MAX_ALTE_TABELLEN_ZEILEN = 501;      // ReadNewMoonFile
constexpr int32_t LUNATION_NR_MAERZ_2006 = 1030;       // number of the first new moon of March 2006
// The smallest difference before any node, and the result for an empty list.
constexpr int32_t KEINE_DIFFERENZ = 0x7FFFFFF;

// One date and time field ("Jan 15  07:11", blanks around it allowed) with the year Jahr. On
// success Date and Time hold it (seconds 0) and the result is true; otherwise both stay as they
// were. Refused: a month other than JAN ... DEC in any case, a day that its month does not have
// (nor 5-14 October 1582, which the calendar reform dropped), an hour outside 0-23, a minute
// outside 0-60, a year outside 1-9999. Minute 60 is the next full hour (12:60 is 13:00, 23:60
// on 31 December is 00:00 of the next year, on 4 October 1582 00:00 of 15 October).
bool ParseDateAndTime(const std::u16string& DateTimeStr, int32_t Jahr, DatePtr Date, TimePtr Time);

// The phase list from the lines of a moon-phase table (replacing the old list), with seconds
// from Zufall; returns the table text in the row format of the built-in table (at most 500 rows
// of the new moons after 2009). The new-moon lists stay as they are. Bericht (when given)
// counts the lines that gave at least one phase and those with text that gave none.
std::vector<std::u16string> ReadMoonDataLines(const std::vector<std::u16string>& Lines, const ZufallsQuelle& Zufall,
                                              LeseBerichtTyp* Bericht = nullptr);
// The new-moon lists from the new moons of the lines (replacing all three lists), numbered and
// measured; returns the table text in the older row format (at most 501 rows from 2010 on).
// A line whose date does not exist or cannot be counted (year above 9999) is skipped. Bericht
// (when given) counts the lines that gave a new moon and those with text that gave none.
std::vector<std::u16string> ReadNewMoonLines(const std::vector<std::u16string>& Lines,
                                             LeseBerichtTyp* Bericht = nullptr);
// The rows of a table text (the lines between its frame).
size_t TabellenZeilen(const std::vector<std::u16string>& Text);
// The check report: one line per new moon computed from the built-in table between 2007 and
// 2099 (searched in Universal Time, like the phase list), with its minute difference to the
// nearest phase of the phase list; more than one minute is marked as an error.
std::vector<std::u16string> CheckMoonLines();
// The minute difference of the phase nearest to a moment, as CheckMoon finds it; KEINE_DIFFERENZ
// for an empty phase list.
int32_t NaechsteDifferenz(const DateRec* Date, const TimeRec* Time);

// The file operations: read Input, write Output. On a file that cannot be read the lists stay
// as they were; on a failure Error says why and the result is false. An input of which no line
// holds what the reader looks for, or that gives no row from 2010 on, is a failure too: the
// lists hold what was read (nothing, or no row), and Output stays as it was.
// ReadMoonDataFile seeds the pseudo-random seconds from the clock.
bool ReadMoonDataFile(const std::filesystem::path& Input, const std::filesystem::path& Output, std::string* Error);
bool ReadNewMoonFile(const std::filesystem::path& Input, const std::filesystem::path& Output, std::string* Error);
bool CheckMoon(const std::filesystem::path& Output, std::string* Error);

// Frees all nodes of the three lists.
void Clear();

// Deviation of the current lunation's length from LunationMittel, in percent of a day; 0 before
// the first new moon of the list and from its last on (that lunation's length is unknown), and
// for a date that does not exist.
double GetMoonPhase(DatePtr DatumPtr, TimePtr ZeitPtr);
// The part of the current lunation passed at the moment, above 0 to 1 (1 on a new moon);
// 0 before the second new moon of the list and after its last.
long double CalcMoonPhase(TimePtr StartTimePtr, DatePtr StartDatePtr);

// The chart of lunation lengths 2010-2050 on a Breite x Hoehe surface.
void DrawImage(Canvas* Canvas, int32_t Breite, int32_t Hoehe);

}  // namespace MoonTool
