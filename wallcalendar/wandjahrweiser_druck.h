// Module WandjahrweiserDruck: the wall calendar's page list and its page renderer, in one of
// two layouts. The month pages ("Monatsblätter") are twelve, one month each (wallcalendar/
// monatsblatt.h). The blank template ("leere Vorlage") holds eleven pages; each is a white sheet
// with its margins and one header label at the top right, the same for every page number. A
// zero-filled record is the blank template. Plain C++ without Qt: the preview window (as its
// client 2) rebuilds the list on every show, steps through it and draws its current page on the
// screen and on the printer; jahrweiser-export writes the same pages.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/canvas.h"
#include "settings/einstell_typ.h"

// The layouts.
enum : int32_t {
  LAYOUT_LEERE_VORLAGE = 0,   // "leere Vorlage": the eleven blank pages
  LAYOUT_MONATSBLAETTER = 1,  // "Monatsblätter": a page for each month
};
// The paper of the month pages.
enum : int32_t { PAPIER_A4 = 0, PAPIER_A3 = 1 };

// The years a wall calendar is made for, each as written (no short years).
constexpr int32_t WAND_MIN_JAHR = 100;
constexpr int32_t WAND_MAX_JAHR = 65535;

// What the dialog "Wandjahrweiser konfigurieren" chooses. Zero-filled: the blank template.
struct WandkalenderWahlTyp {
  int32_t Layout;      // LAYOUT_LEERE_VORLAGE or LAYOUT_MONATSBLAETTER
  int32_t Jahr;        // the year of the month pages, WAND_MIN_JAHR ... WAND_MAX_JAHR
  int32_t Papier;      // PAPIER_A4 or PAPIER_A3
  bool Querformat;     // month pages in landscape, else portrait
  bool Sonnenzeiten;   // sunrise and sunset in every day, for the place and mode of the settings
  bool Mondphasen;     // the moon phases with their time and picture
  bool Wochennummern;  // the ISO 8601 week number at every week
  bool operator==(const WandkalenderWahlTyp&) const = default;
};

// The dialog's first choices: month pages of Jahr on A4 portrait, with sun times, moon phases
// and week numbers.
WandkalenderWahlTyp WandkalenderVorgabe(int32_t Jahr);

// One page, a node of the singly linked page list.
struct MonatTyp;
using MonatPtrTyp = MonatTyp*;

struct MonatTyp {
  int32_t Monat;     // the month the page stands for: its page number
  int32_t SeitenNr;  // the page number, 1 to 11 (blank template) or 12 (month pages)
  MonatPtrTyp next;  // next node; nullptr at the end
};

struct JahrweiserDataTyp {
  MonatPtrTyp MonatRootPtr;  // first node (the last page after a rebuild); nullptr when empty
  int32_t Breite;            // kept for the record's layout; nothing reads or writes it
  int32_t Hoehe;             // likewise
  int32_t SeiteNr;           // the current page; 0 (no page has it) until a page is made current
  WandkalenderWahlTyp Wahl;  // layout, year, paper and what the month pages show
  EinstellTyp Einstell;      // place, region, mode and zone the month pages are drawn for
  // Owns the nodes of the list, which are freed together when it is cleared (or the record
  // ends), never one by one; kept by the module. A record therefore cannot be copied.
  std::vector<std::unique_ptr<MonatTyp>> Seiten;
};
using JahrweiserDataPtrTyp = JahrweiserDataTyp*;

// The one record of the program, zero-filled at start: empty list, current page 0, the blank
// template. The module makes the nodes of its list and frees them.
extern JahrweiserDataTyp JahrweiserData;

// Pages of the list: of the blank template, and of the month pages.
constexpr int32_t ANZAHL_WANDKALENDER_SEITEN = 11;
constexpr int32_t ANZAHL_MONATSBLAETTER = 12;

// The address of JahrweiserData; every caller works on this one record.
JahrweiserDataPtrTyp GetJahrweiserDataPtr();
// Frees the list and makes its pages anew, each put in front, so that the list runs from the
// last page down to page 1: pages 1 to 11 of the blank template, pages 1 to 12 (January to
// December) of the month pages. The current page number stays.
void MakeJahrweiserDruckSeiten(JahrweiserDataPtrTyp JahrweiserDataPtr);
// Frees every node; MonatRootPtr becomes nullptr. The current page number stays.
void ClearJahrweiserDruckSeiten(JahrweiserDataPtrTyp JahrweiserDataPtr);
// A new node with Monat = SeitenNr = SeiteNr and no successor, not linked and not owned by any
// record: it belongs to the caller until a list takes it over (MakeJahrweiserDruckSeiten does at
// once). The record is not used.
MonatPtrTyp GetNewDruckMonatPtr(JahrweiserDataPtrTyp JahrweiserDataPtr, int32_t SeiteNr);
int32_t GetNrOfPrintCalenderPages(JahrweiserDataPtrTyp JahrweiserDataPtr);
int32_t GetJahrweiserPrintPage(JahrweiserDataPtrTyp JahrweiserDataPtr);
// Makes NeueSeite the current page if a node has that number; otherwise nothing changes and
// the result is false.
bool SetPrintCalenderPage(JahrweiserDataPtrTyp JahrweiserDataPtr, int32_t NeueSeite);
// The first node with this page number; nullptr when none has it.
MonatPtrTyp GetSeitePtr(JahrweiserDataPtrTyp JahrweiserDataPtr, int32_t SeiteNr);

// Back to the zero-filled state of program start, nodes freed: for tests.
void ResetJahrweiserData();

// The measures of a page Hoehe pixels high, in pixels from its top-left corner.
struct JahrweiserSeitenMasseTyp {
  int32_t Breite;       // Hoehe x sqrt(2) / 2
  int32_t Links, Oben;  // the area within the margins: 1.5 of 20 x 29 units at left and top,
  int32_t Rechts, Unten;  // 0.5 at right and bottom
  int32_t ZeilenHoehe;  // the area's height div 67
  bool operator==(const JahrweiserSeitenMasseTyp&) const = default;
};
JahrweiserSeitenMasseTyp GetJahrweiserSeitenMasse(int32_t Hoehe);

// Draws the record's current page on Canvas, Hoehe pixels high, from the surface's top-left
// corner. The blank template: Hoehe x sqrt(2) / 2 wide, the white sheet and the label
// "  Nr.: uar" in bold "Courier New" of two rows' height, right-aligned in the first row of the
// area within the margins. Month pages: the month of the current page, Hoehe x sqrt(2) / 2 wide
// in portrait, Hoehe x sqrt(2) in landscape. It draws on the surface alone; placing the
// preview's page image and its page text is the preview's part. A Hoehe below 1 draws nothing.
void DrawJahrweiserPrintImage(Canvas* Canvas, int32_t Hoehe, JahrweiserDataPtrTyp JahrweiserDataPtr);
// The current page of JahrweiserData.
void DrawJahrweiserPrintImage(Canvas* Canvas, int32_t Hoehe);

// The current page drawn for an area Breite x Hoehe (a printer's or a PDF's page, the preview's
// image): a month page fills the area; the blank template stands at its left edge, Hoehe high,
// as DrawJahrweiserPrintImage draws it. A month that is on no page (no page made current yet)
// leaves the area white.
void DrawJahrweiserSeite(Canvas* Canvas, int32_t Breite, int32_t Hoehe, JahrweiserDataPtrTyp JahrweiserDataPtr);

// The month of the current page, 1 to 12, of a list of month pages; 0 for the blank template or
// when the current page is on no list.
int32_t GetJahrweiserMonat(JahrweiserDataPtrTyp JahrweiserDataPtr);

// The year the month pages show: the chosen one, or where none is chosen (0) the year the
// settings' sheet shows.
int32_t GetJahrweiserJahr(JahrweiserDataPtrTyp JahrweiserDataPtr);
