#include "yearsheet/draw_image.h"

#include <array>
#include <string>

#include "core/l_calend_holiday.h"
#include "core/l_calend_season.h"
#include "core/l_str.h"
#include "settings/einstell.h"
#include "yearsheet/moon_pictures.h"
#include "yearsheet/tages_daten.h"

namespace {

// What a day line needs of the sheet and of the settings.
struct ZeilenRahmenTyp {
  ::Canvas* Canvas;
  const EinstellTyp* Einstell;
  int32_t Left;        // of the month cell
  int32_t Top;
  int32_t MonatWidth;
  int32_t LineFeed;
};

bool IstFeiertagInZone(const DateRec* DatumPtr, int32_t Region, int32_t ZeitZone) {
  return L_CALEND_GetFeiertag(DatumPtr, Region, ZeitZone) != 0;
}

TColor JahreszeitFarbe(int32_t Jahreszeit) {
  switch (Jahreszeit) {
    case SPRING:
      return FARBE_FRUEHLING;
    case SUMMER:
      return FARBE_SOMMER;
    case AUTUMN:
      return FARBE_HERBST;
    case WINTER:
      return FARBE_WINTER;
    default:
      return FARBE_OHNE_JAHRESZEIT;
  }
}

// Copies the moon picture of the phase, sampled point by point, into the LineFeed x LineFeed
// square at the right end of the band; its blue background is left out.
void MondBild(const ZeilenRahmenTyp& R, int32_t Phase, int32_t LineRight, int32_t yPos) {
  const int32_t LineFeed = R.LineFeed;
  if (LineFeed <= 0 || LineFeed > MAX_MONDBILD_LINEFEED) return;
  const MoonPictureTyp& Bild = GetMoonPicture(Phase);
  const int32_t Offset = Bild.Width / (2 * LineFeed);
  // The sampled columns are the same in every row.
  std::array<int32_t, MAX_MONDBILD_LINEFEED> xPix;
  for (int32_t xPixIndex = 0; xPixIndex < LineFeed; ++xPixIndex) {
    xPix[static_cast<size_t>(xPixIndex)] = Bild.Width * xPixIndex / (LineFeed + 1) + Offset;
  }
  for (int32_t yPixIndex = 0; yPixIndex < LineFeed; ++yPixIndex) {
    const int32_t yPix = Bild.Height * yPixIndex / (LineFeed + 1);
    for (int32_t xPixIndex = 0; xPixIndex < LineFeed; ++xPixIndex) {
      const TColor CopyColor = Bild.Pixel(xPix[static_cast<size_t>(xPixIndex)], yPix + Offset);
      if (CopyColor != MOON_TRANSPARENT) {
        R.Canvas->SetPixel(LineRight - LineFeed + xPixIndex, yPos + yPixIndex, CopyColor);
      }
    }
  }
}

void TagesZeile(const ZeilenRahmenTyp& R, const DateRec& DatumRec, int32_t Tag) {
  ::Canvas* const C = R.Canvas;
  const EinstellTyp& E = *R.Einstell;
  TagesDatenTyp D;
  BerechneTagesDaten(E, DatumRec, &D);

  // Products in 64 bits: a sheet may be as wide as int allows.
  int32_t xPos = R.Left + R.MonatWidth / 100;
  const int32_t yPos = R.Top + (Tag + 1) * R.LineFeed;
  const int32_t LineLeft = R.Left + static_cast<int32_t>(int64_t{R.MonatWidth} * 17 / 100);
  const int32_t LineRight = R.Left + R.MonatWidth;
  const int32_t TagBottom = yPos + R.LineFeed - 1;

  // Shading of Sundays, Saturdays and the region's legal holidays.
  const bool Wochenende = (D.WochenTag == SONNTAG && E.MarkSonntage) || (D.WochenTag == SAMSTAG && E.MarkSamstage);
  const bool Schattiert = Wochenende || (D.GesetzlichNr != 0 && E.MarkFeiertage);
  if (Schattiert) {
    C->SetBrushColor(FARBE_SCHATTIERUNG);
    C->FillRect(LineLeft, yPos, LineRight, TagBottom);
  }

  // Day number and weekday.
  C->SetBrushColor(clWhite);
  C->TextOut(xPos, yPos, L_STR_CnvIntegerToStr(Tag) + u".");
  xPos = R.Left + static_cast<int32_t>(int64_t{R.MonatWidth} * 9 / 100);
  if (D.WochenTag >= MONTAG && D.WochenTag <= SONNTAG) C->TextOut(xPos, yPos, L_CALEND_TagNamen[D.WochenTag].substr(0, 2));

  const std::u16string TempStr = u" " + TagesText(E, D) + u" ";

  // The background of the text: shading, else the season's tint.
  const TColor Hintergrund = Schattiert ? FARBE_SCHATTIERUNG : JahreszeitFarbe(D.Jahreszeit);

  // Writing the text.
  C->SetBrushColor(Hintergrund);
  if (E.SonnenAufUnterGang || E.DuesenStartEnde) {
    C->TextRect(LineLeft, yPos, LineRight, TagBottom, LineLeft, yPos, TempStr);
  } else if (!L_STR_Unblank(TempStr).empty()) {
    const int32_t x = LineLeft + static_cast<int32_t>((int64_t{LineRight} - LineLeft - C->TextWidth(TempStr)) / 2);
    C->TextOut(x, yPos, TempStr);
  }

  // The moon picture over the right end of the band.
  if (D.DisplayMondPhase != 0) MondBild(R, D.DisplayMondPhase, LineRight, yPos);

  // Every day line is underlined across its text column.
  C->SetPenColor(clBlack);
  C->SetBrushColor(clWhite);
  C->MoveTo(LineLeft, TagBottom);
  C->LineTo(LineRight, TagBottom);
}

}  // namespace

bool IstFeiertag(const DateRec* DatumPtr, int32_t Region) {
  return IstFeiertagInZone(DatumPtr, Region, EinstellDat.ZeitZone);
}

void DrawImage(::Canvas* Canvas, int32_t Breite, int32_t Hoehe, EinstellPtrTyp EinstellPtr) {
  if (Canvas == nullptr || EinstellPtr == nullptr) return;
  const EinstellTyp Einstell = *EinstellPtr;
  const std::u16string JahrStr = L_STR_CnvIntegerToStr(Einstell.Jahr);

  const int32_t MonatWidth = Breite / 6;
  const int32_t MonatHeight = Hoehe / 2;
  const int32_t LineFeed = MonatHeight / 34;

  Canvas->SetFontHeight(LineFeed);
  Canvas->SetFontName(u"Arial");
  Canvas->SetBrushStyle(TBrushStyle::Solid);
  Canvas->SetBrushColor(clWhite);
  Canvas->SetPenColor(clBlack);
  if (Breite <= 0 || Hoehe <= 0) return;  // the rectangle to draw into is empty
  Canvas->FillRect(0, 0, Breite, Hoehe);
  Canvas->Rectangle(0, 0, Breite, Hoehe);

  ZeilenRahmenTyp R{};
  R.Canvas = Canvas;
  R.Einstell = &Einstell;
  R.MonatWidth = MonatWidth;
  R.LineFeed = LineFeed;

  for (int32_t Monat = 1; Monat <= 12; ++Monat) {
    const int32_t Row = (Monat - 1) / 6;
    const int32_t Column = (Monat - 1) % 6;
    const int32_t Left = Column * MonatWidth;
    const int32_t Top = Row * MonatHeight;
    const int32_t Right = Left + MonatWidth;
    const int32_t Bottom = Top + MonatHeight;

    // Neighbouring cells share their border lines.
    Canvas->SetPenColor(clBlack);
    Canvas->SetBrushColor(clWhite);
    Canvas->Rectangle(Left, Top, Right + 1, Bottom + 1);

    const std::u16string MonatStr = L_CALEND_MonatsNamen[Monat] + u"  " + JahrStr;
    const int32_t xPos = Left + static_cast<int32_t>((int64_t{Right} - Left - Canvas->TextWidth(MonatStr)) / 2);
    Canvas->TextOut(xPos, Top + 2, MonatStr);

    R.Left = Left;
    R.Top = Top;
    for (int32_t Tag = 1; Tag <= 31; ++Tag) {
      DateRec DatumRec{};
      if (ZeilenDatum(Einstell.Jahr, Monat, Tag, &DatumRec)) TagesZeile(R, DatumRec, Tag);
    }
  }
  Canvas->SetBrushColor(clWhite);
  Canvas->SetPenColor(clBlack);
}

void DrawImageOnPage(::Canvas* Canvas, int32_t PageWidth, int32_t PageHeight, EinstellPtrTyp EinstellPtr) {
  DrawImage(Canvas, PageWidth - 40, PageHeight - 10, EinstellPtr);
}
