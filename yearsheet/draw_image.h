// The year sheet: twelve month columns in two rows of six, one text line per day, drawn on any
// Canvas and scaled from the size it is given, so the same code serves screen, image and printer.
#pragma once

#include <cstdint>

#include "core/l_calend.h"
#include "platform/canvas.h"
#include "settings/einstell_typ.h"

// Colours of the day lines (blue-green-red values; in the comments red, green, blue).
constexpr TColor FARBE_SCHATTIERUNG = 0xC0C0C0;     // 192, 192, 192: Sundays, Saturdays, holidays
constexpr TColor FARBE_FRUEHLING = 0xDDFFDD;        // 221, 255, 221
constexpr TColor FARBE_SOMMER = 0xDDFFFF;           // 255, 255, 221
constexpr TColor FARBE_HERBST = 0xDDDDFF;           // 255, 221, 221
constexpr TColor FARBE_WINTER = 0xFFFFFF;           // 255, 255, 255
constexpr TColor FARBE_OHNE_JAHRESZEIT = 0x0000FF;  // 255, 0, 0: no season found

// Moon pictures are drawn only up to this line height (a sheet about 70000 pixels high):
// beyond it the pixel-by-pixel copy would run for minutes.
constexpr int32_t MAX_MONDBILD_LINEFEED = 1024;

// Draws the whole sheet of EinstellPtr->Jahr into the rectangle (0, 0, Breite, Hoehe) of the
// surface. A size of 0 or below draws nothing. Leaves the brush white, the pen black and the
// font Arial at the line height.
void DrawImage(Canvas* Canvas, int32_t Breite, int32_t Hoehe, EinstellPtrTyp EinstellPtr);

// The sheet as the print command puts it on a page of PageWidth x PageHeight pixels: the whole
// year, 40 pixels narrower and 10 pixels lower than the page.
void DrawImageOnPage(Canvas* Canvas, int32_t PageWidth, int32_t PageHeight, EinstellPtrTyp EinstellPtr);

// True on the legal holidays of Region (one-bit mask; 0 accepts any named day), with the
// season days taken in the zone of EinstellDat.
bool IstFeiertag(const DateRec* DatumPtr, int32_t Region);
