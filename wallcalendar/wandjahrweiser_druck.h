// Module WandjahrweiserDruck: the wall calendar's page list and its page renderer. The list
// holds eleven pages; a page is a white sheet with its margins and one header label at the top
// right, the same for every page number. Plain C++ without Qt: the preview window (as its
// client 2) rebuilds the list on every show, steps through it and draws its current page on the
// screen and on the printer.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/canvas.h"

// One page, a node of the singly linked page list.
struct MonatTyp;
using MonatPtrTyp = MonatTyp*;

struct MonatTyp {
  int32_t Monat;     // the month the page stands for: its page number
  int32_t SeitenNr;  // the page number, 1 to 11
  MonatPtrTyp next;  // next node; nullptr at the end
};

struct JahrweiserDataTyp {
  MonatPtrTyp MonatRootPtr;  // first node (page 11 after a rebuild); nullptr when empty
  int32_t Breite;            // kept for the record's layout; nothing reads or writes it
  int32_t Hoehe;             // likewise
  int32_t SeiteNr;           // the current page; 0 (no page has it) until a page is made current
  // Owns the nodes of the list, which are freed together when it is cleared (or the record
  // ends), never one by one; kept by the module. A record therefore cannot be copied.
  std::vector<std::unique_ptr<MonatTyp>> Seiten;
};
using JahrweiserDataPtrTyp = JahrweiserDataTyp*;

// The one record of the program, zero-filled at start: empty list, current page 0. The module
// makes the nodes of its list and frees them.
extern JahrweiserDataTyp JahrweiserData;

// Pages of the list.
constexpr int32_t ANZAHL_WANDKALENDER_SEITEN = 11;

// The address of JahrweiserData; every caller works on this one record.
JahrweiserDataPtrTyp GetJahrweiserDataPtr();
// Frees the list and makes pages 1 to 11 anew, each put in front, so that the list runs from
// page 11 down to page 1. The current page number stays.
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

// Draws the record's current page on Canvas, Hoehe pixels high and Hoehe x sqrt(2) / 2 wide,
// from the surface's top-left corner: the white sheet and the label "  Nr.: uar" in bold
// "Courier New" of two rows' height, right-aligned in the first row of the area within the
// margins. It draws on the surface alone; placing the preview's page image and its page text is
// the preview's part. A Hoehe below 1 draws nothing.
void DrawJahrweiserPrintImage(Canvas* Canvas, int32_t Hoehe, JahrweiserDataPtrTyp JahrweiserDataPtr);
// The current page of JahrweiserData.
void DrawJahrweiserPrintImage(Canvas* Canvas, int32_t Hoehe);
