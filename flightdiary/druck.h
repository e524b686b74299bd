// Module Druck: the flight diary ("Flugtagebuch") of the model flying club. One page per flying
// day, two on the days of the doubling rule, fronts and backs alternating as on the paper sheets.
//
// The settings record with its page list (druck.cpp) and the page renderer, which draws the
// current page of the list (druck_bild.cpp). Plain C++ without Qt: the setup dialog, the
// preview, the renderer and the export tool all drive the same record.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/l_calend.h"
#include "platform/canvas.h"

// ---- Settings record and page list ----------------------------------------------------------

// One page. Every time is a local clock time of zone 1 (MEZ) with summer time applied. Pages are
// made only for a record (GetNewDruckSeitePtr), which owns them; the next fields link them.
struct SeiteTyp;
using SeitePtrTyp = SeiteTyp*;

struct SeiteTyp {
  DateRec Datum;                    // the page's day; sheet-number mode: Day = sheet number,
                                    // Month and Year those of DatumVon
  TimeRec Sonnenauf;                // start of the flying day: civil dawn + SperreNachSonnAuf
  TimeRec Sonnenunter;              // end of the flying day: civil dusk - SperreVorSonnUnter
  TimeRec SonnenaufDisplay;         // sunrise (sun's centre 50' below the horizon)
  TimeRec SonnenunterDisplay;       // sunset (the same altitude)
  TimeRec DaemmerAnfDisplay;        // begin of civil twilight (sun 6 degrees below the horizon)
  TimeRec DaemmerEndDisplay;        // end of civil twilight
  std::u16string ZeitZoneString;    // "MESZ (Sommerzeit)" or "MEZ  (Winterzeit)"
  int32_t SeitenNr;                 // 1-based, unique within the list: the printing order
  TimeRec ZeitKolbenStart;          // piston-engine models: start,
  TimeRec ZeitKolbenPause;          //   begin of the midday break (13:00),
  TimeRec ZeitKolbenNachm;          //   end of the midday break (15:00),
  TimeRec ZeitKolbenEnde;           //   end
  TimeRec ZeitTurboStart;           // turbine models: the same four times
  TimeRec ZeitTurboPause;
  TimeRec ZeitTurboNachm;
  TimeRec ZeitTurboEnde;
  bool SonnFeierTag;                // a Sunday or a legal holiday of "Bayern (katholisch)"
  std::u16string WochenTagString;   // "Samstag", "Fortsetzung (Samstag)"; empty for sheet numbers
  std::u16string FlugzeitStr;       // "5:12-21:40", blank-padded to 11 characters
  std::u16string KolbenStr;         // piston window, blank-padded to 23 characters
  std::u16string TurboStr;          // turbine window, blank-padded to 23 characters
  bool ErsteSeiteWochenende;        // first of the two pages of a doubled day
  bool ZweiteSeiteWochenende;       // second of the two pages of a doubled day
  bool Vorderseite;                 // a front side
  SeitePtrTyp next;                 // next page of the list; nullptr at the end
};

// Pages by number, kept by the module beside the list so that a page is found without walking
// the list. Valid only while the list still starts at Root; otherwise the operations walk the list.
struct SeitenIndexTyp {
  SeitePtrTyp Root = nullptr;
  std::vector<SeitePtrTyp> NachNr;  // NachNr[n - 1] is the page with SeitenNr n
};

// Every page made for a record, linked into its list or not: the record owns them, and they are
// freed together when the list is cleared (or the record ends), never one by one. A record
// therefore cannot be copied; it can be moved, pages and all.
using SeitenSpeicherTyp = std::vector<std::unique_ptr<SeiteTyp>>;

struct FlugbuchDataTyp {
  SeitePtrTyp SeiteRootPtr;     // head of the page list (the page made last); nullptr when empty
  int32_t SeiteNr;              // the current page: the one the preview shows and the renderer draws
  bool DatumDrucken;            // True: one page per calendar day; False: sheet numbers (Day bytes)
  bool DatenDrucken;            // print the day's data
  bool Doppelseitig;            // duplex layout: fronts and backs shifted differently
  bool WochenendenDoppelt;      // days of the doubling rule get two pages
  int32_t SperreNachSonnAuf;    // minutes added to civil dawn
  int32_t SperreVorSonnUnter;   // minutes taken off civil dusk
  bool TabelleDrucken;          // print the form: fixed texts, boxes and rules
  std::u16string GelaendeStr;   // flying site, compared upper-cased: "PINZBERG", "MARLOFFSTEIN"
  DateRec DatumVon;             // first day; sheet-number mode: Day = first sheet number
  DateRec DatumBis;             // last day; sheet-number mode: only Day (the last sheet) counts
  bool Rueckwaerts;             // number the pages from the last day backwards
  bool Vorderseite;             // front sides are made
  bool Rueckseite;              // back sides are made
  double LinkerRand;            // horizontal shift of the printed area, cm
  double ObererRand;            // vertical shift of the printed area, cm
  bool DunkelDrucken;           // "erhöhter Kontrast": body text in bold
  double LaengenGrad;           // longitude of the site, degrees, east positive
  double BreitenGrad;           // latitude of the site, degrees, north positive
  SeitenIndexTyp SeitenIndex;   // kept by the module; never set by callers
  SeitenSpeicherTyp SeitenSpeicher;  // owns the pages; kept by the module, never set by callers
};
using FlugbuchDataPtrTyp = FlugbuchDataTyp*;

// The one record of the program. Zero-filled at start; InitFlugbuch gives it its initial values.
extern FlugbuchDataTyp FlugbuchData;

// Receives the range check's findings, one whole line per call (the setup dialog adds each to
// its log list; this module never clears anything). An empty function drops the lines.
using DruckLogTyp = std::function<void(const std::u16string& Zeile)>;

// Site names as the setup dialog writes them.
inline constexpr std::u16string_view GELAENDE_PINZBERG = u"PINZBERG";
inline constexpr std::u16string_view GELAENDE_MARLOFFSTEIN = u"MARLOFFSTEIN";

// Most pages the list holds (about 27 years of single days); longer ranges are cut there.
constexpr int32_t MAX_DRUCKSEITEN = 10000;

// Every operation takes the record by address; the program passes GetFlugbuchDataPtr().

// The address of FlugbuchData; the record is left as it is.
FlugbuchDataPtrTyp GetFlugbuchDataPtr();
// LaengenGrad and BreitenGrad from GelaendeStr: "PINZBERG" (upper-cased) gives Pinzberg, any
// other text Marloffstein. Whoever sets the site sets them (the setup dialog, the export tool,
// and the preview before it builds the pages).
void SetGelaendeKoordinaten(FlugbuchDataPtrTyp FlugbuchDataPtr);
// Initial values: site "pinzberg", 1.1.2010 to 31.3.2010, date mode, data and form printed,
// margins 0.5 cm, current page 1. Frees a list the record still holds. Leaves Vorderseite,
// Rueckseite and DunkelDrucken as they are.
void InitFlugbuch(FlugbuchDataPtrTyp FlugbuchDataPtr);
// Both free every page made for the record; SeiteRootPtr becomes nullptr.
void DoneFlugbuch(FlugbuchDataPtrTyp FlugbuchDataPtr);
void ClearDruckSeiten(FlugbuchDataPtrTyp FlugbuchDataPtr);
// Back to the zero-filled state of program start, pages freed: for tests.
void ResetFlugbuchData();

// The range check of the "Überprüfen" button: corrects the range fields, puts start before end,
// completes the last paper sheet with further days when only one side is printed (never past
// 31.12.9999: a sheet that would need a later day stays half empty, which a line says), and logs
// what it did and how many pages the range gives.
void PruefeDruckbereich(FlugbuchDataPtrTyp FlugbuchDataPtr, const DruckLogTyp& Log);
// "nächster Stapel": the range that starts the day after the current one (as the check would
// correct it) ends and holds about as many pages; sheet numbers stop at 199, days at 31.12.9999
// (a range that ends there stays as it is). The caller runs the range check on it next.
void NaechsterDruckbereich(FlugbuchDataPtrTyp FlugbuchDataPtr);
// Rebuilds the page list from the range, as the range check would correct it (without appending
// days): pages 1, 2, ... in date order, or from the last day when Rueckwaerts; at most
// MAX_DRUCKSEITEN pages. SeiteNr is left as it is.
void MakeDruckSeiten(FlugbuchDataPtrTyp FlugbuchDataPtr);

// Navigation. Constant time on a list that MakeDruckSeiten built (a page linked in by hand makes
// them walk the list); a number no page has changes nothing and gives False.
int32_t GetNrOfPrintPages(FlugbuchDataPtrTyp FlugbuchDataPtr);
int32_t GetPrintPage(FlugbuchDataPtrTyp FlugbuchDataPtr);
bool SetPrintPage(FlugbuchDataPtrTyp FlugbuchDataPtr, int32_t NeueSeite);
bool SetPrintNextPage(FlugbuchDataPtrTyp FlugbuchDataPtr);
bool SetPrintPreviousPage(FlugbuchDataPtrTyp FlugbuchDataPtr);

// ---- Operations inside the module (page list and renderer) -----------------------------------

// The first page in list order with this number; nullptr when none has it.
SeitePtrTyp GetSeitePtr(FlugbuchDataPtrTyp FlugbuchDataPtr, int32_t SeiteNr);
// Makes one page of Datum, owned by the record and freed with its list, and computes all its
// times and texts; the caller links it into the list (a page left out is freed all the same).
SeitePtrTyp GetNewDruckSeitePtr(FlugbuchDataPtrTyp FlugbuchDataPtr, DateRec Datum, int32_t Seite,
                                bool ErsteSeiteWochenende, bool ZweiteSeiteWochenende, bool Vorderseite);
// Two pages for Saturdays, Sundays, Wednesdays and legal holidays of "Bayern" from March to
// October, when WochenendenDoppelt is set.
bool SeiteDoppeltDrucken(const DateRec* DatumPtr, FlugbuchDataPtrTyp FlugbuchDataPtr);
// Whether a page on the front (vorne) or back side is made.
bool SeiteDruckenVorderseiteRueckseite(bool vorne, FlugbuchDataPtrTyp FlugbuchDataPtr);
// Next calendar day (date mode: 4 October 1582 is followed by 15 October, as on the year sheet)
// or next sheet number (Day + 1, 255 wraps to 0).
void ErhoeheDatumUmEinenTag(DateRec* DatumPtr, bool DatumDrucken);
// Day 0 becomes 1, a day past its month (sheet mode: past 199) is cut, months into 1-12, years
// below 100 get 2000 added, years past 9999 become 9999, a day the calendar reform dropped (5 to
// 14 October 1582) becomes 15 October 1582; changed dates are logged.
void PruefeBereichsgrenzen(FlugbuchDataPtrTyp FlugbuchDataPtr, const DruckLogTyp& Log);
// Swaps start and end when the end lies before the start (sheet mode: compares the sheet numbers
// only), and logs it.
void PruefeDruckrichtung(FlugbuchDataPtrTyp FlugbuchDataPtr, const DruckLogTyp& Log);
// Pages the range gives, corrected as the range check would, without appending; changes nothing.
int32_t CountAnzahlDruckSeiten(FlugbuchDataPtrTyp FlugbuchDataPtr);

// ---- Page renderer (druck_bild.cpp) ----------------------------------------------------------

// The page is laid out on a grid of this many rows (row height = content height div 67) and
// columns (column unit = content width div (ANZAHL_SPALTEN + 1)).
constexpr int32_t ANZAHL_ZEILEN = 67;
constexpr int32_t ANZAHL_SPALTEN = 78;

// Base margins in centimetres of a reference sheet 20 cm wide and 29 cm high; LinkerRand and
// ObererRand move the printed area from them without changing its size.
constexpr double OBERER_RAND = 0.5;
constexpr double LINKER_RAND = 0.5;
constexpr double UNTERER_RAND = 1.5;
constexpr double RECHTER_RAND = 1.5;
// The shifts that are drawn: a stored value beyond them (the setup dialog shows what was
// stored) counts as the nearest end; one that is no number as the initial 0.5 cm.
constexpr double MIN_RAND_VERSATZ = -5.0;
constexpr double MAX_RAND_VERSATZ = 10.0;

// Highest page drawn, in pixels: far beyond any printer, and low enough for the layout's
// products to stay within 32 bits. A Hoehe beyond it, or below 1, draws nothing.
constexpr int32_t MAX_DRUCK_HOEHE = 1 << 24;

// Grey 128, 128, 128: every thin rule of the form, in both contrast settings.
constexpr TColor ThinLineColor() { return 0x808080; }

// Draws the record's current page (the one whose SeitenNr is its SeiteNr) on Canvas, Hoehe
// pixels high and Hoehe x sqrt(2) / 2 wide, from the surface's top-left corner: the form
// ("Vorlage erstellen"), the day's data ("Vorlage ausfüllen") or both, as DatenDrucken and
// TabelleDrucken say, and in date mode the twilight line below the form (its moon phases and
// season begin by the choice GenaueAstronomie of the calendar settings EinstellDat). It draws on the surface
// alone; placing the preview's page image and its page text is the preview's part. With no page
// of that number it draws a white page. Leaves a white brush and, when it drew the form, a black
// pen of the form's line width.
void DrawPrintImage(Canvas* Canvas, int32_t Hoehe, FlugbuchDataPtrTyp FlugbuchDataPtr);
// The current page of FlugbuchData.
void DrawPrintImage(Canvas* Canvas, int32_t Hoehe);

// Thin rules as filled bars in ThinLineColor, as thick as the current pen, centred on yPix
// (xPix); the pen and brush colours are put back afterwards.
void DrawHorizontalLine(Canvas* Canvas, int32_t x1Pix, int32_t x2Pix, int32_t yPix);
void DrawVerticalLine(Canvas* Canvas, int32_t xPix, int32_t y1Pix, int32_t y2Pix);
