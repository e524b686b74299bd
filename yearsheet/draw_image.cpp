#include "yearsheet/draw_image.h"

#include <string>

#include "astro/l_astromoon.h"
#include "astro/sun.h"
#include "astro/sun_amt.h"
#include "core/l_calend_holiday.h"
#include "core/l_calend_season.h"
#include "core/l_str.h"
#include "settings/einstell.h"
#include "yearsheet/moon_pictures.h"

namespace {

// What a day line needs of the sheet and of the settings.
struct ZeilenRahmenTyp {
  ::Canvas* Canvas;
  const EinstellTyp* Einstell;
  int32_t Left;        // of the month cell
  int32_t Top;
  int32_t MonatWidth;
  int32_t LineFeed;
  double LaengenGrad;  // degrees, east positive
  double BreitenGrad;  // degrees, north positive
  double HorizontHoehe;
  TimeRec Start1300, Ende1900, Start1500;  // the fixed times of the jet-flying windows
};

bool IstFeiertagInZone(const DateRec* DatumPtr, int32_t Region, int32_t ZeitZone) {
  return L_CALEND_GetFeiertag(DatumPtr, Region, ZeitZone) != 0;
}

std::u16string Zeit(const TimeRec* ZeitPtr) { return L_STR_Unblank(L_CALEND_GetTimeString(ZeitPtr)); }

// Sunrise (Richtung < 0) or sunset of the day in the settings' mode; False when there is none.
bool Sonne(const ZeilenRahmenTyp& R, const DateRec& DatumRec, int32_t Richtung, TimeRec* ZeitPtr) {
  const EinstellTyp& E = *R.Einstell;
  if (E.Berechnungsmode == MODE_AMTLICH) {
    DateRec Datum = DatumRec;  // the table lookup may carry its date along
    if (Richtung < 0) {
      SunRaiseAmt(ZeitPtr, &Datum);
    } else {
      SunSetAmt(ZeitPtr, &Datum);
    }
    return true;
  }
  if (Richtung < 0) return SunRaise3(ZeitPtr, &DatumRec, E.ZeitZone, R.LaengenGrad, R.BreitenGrad, R.HorizontHoehe);
  return SunSet3(ZeitPtr, &DatumRec, E.ZeitZone, R.LaengenGrad, R.BreitenGrad, R.HorizontHoehe);
}

TColor JahreszeitFarbe(const DateRec& DatumRec, int32_t ZeitZone) {
  // Taken at the end of the day, so the day a season begins already shows the new tint.
  const TimeRec TempTime{59, 59, 23};
  switch (L_CALEND_GetSeason(&TempTime, &DatumRec, ZeitZone)) {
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
  for (int32_t yPixIndex = 0; yPixIndex < LineFeed; ++yPixIndex) {
    const int32_t yPix = Bild.Height * yPixIndex / (LineFeed + 1);
    for (int32_t xPixIndex = 0; xPixIndex < LineFeed; ++xPixIndex) {
      const int32_t xPix = Bild.Width * xPixIndex / (LineFeed + 1);
      const TColor CopyColor = Bild.Pixel(xPix + Offset, yPix + Offset);
      if (CopyColor != MOON_TRANSPARENT) {
        R.Canvas->SetPixel(LineRight - LineFeed + xPixIndex, yPos + yPixIndex, CopyColor);
      }
    }
  }
}

void TagesZeile(const ZeilenRahmenTyp& R, const DateRec& DatumRec, int32_t Tag, int32_t Monat) {
  ::Canvas* const C = R.Canvas;
  const EinstellTyp& E = *R.Einstell;
  const int32_t ZeitZone = E.ZeitZone;
  const uint8_t WochenTag = L_CALEND_GetDayOfWeek(&DatumRec);

  // Products in 64 bits: a sheet may be as wide as int allows.
  int32_t xPos = R.Left + R.MonatWidth / 100;
  const int32_t yPos = R.Top + (Tag + 1) * R.LineFeed;
  const int32_t LineLeft = R.Left + static_cast<int32_t>(int64_t{R.MonatWidth} * 17 / 100);
  const int32_t LineRight = R.Left + R.MonatWidth;
  const int32_t TagBottom = yPos + R.LineFeed - 1;

  // Shading of Sundays, Saturdays and the region's legal holidays.
  const bool Feiertag = IstFeiertagInZone(&DatumRec, E.RegionNr, ZeitZone);
  const bool Wochenende = (WochenTag == SONNTAG && E.MarkSonntage) || (WochenTag == SAMSTAG && E.MarkSamstage);
  const bool Schattiert = Wochenende || (Feiertag && E.MarkFeiertage);
  if (Schattiert) {
    C->SetBrushColor(FARBE_SCHATTIERUNG);
    C->FillRect(LineLeft, yPos, LineRight, TagBottom);
  }

  // Day number and weekday.
  C->SetBrushColor(clWhite);
  C->TextOut(xPos, yPos, L_STR_CnvIntegerToStr(Tag) + u".");
  xPos = R.Left + static_cast<int32_t>(int64_t{R.MonatWidth} * 9 / 100);
  if (WochenTag >= MONTAG && WochenTag <= SONNTAG) C->TextOut(xPos, yPos, L_CALEND_TagNamen[WochenTag].substr(0, 2));

  // A. The moon phase that falls on this day; a later phase on the same day wins.
  int32_t DisplayMondPhase = 0;
  const TimeRec Mitternacht{0, 0, 0};
  DateRec MondPhaseDatum[5]{};
  TimeRec MondPhaseZeit[5]{};
  for (int32_t Phase = NEW_MOON; Phase <= LAST_QUARTER_MOON; ++Phase) {
    L_ASTROMOON_GetNextMoonPhase(&DatumRec, &Mitternacht, &MondPhaseDatum[Phase], &MondPhaseZeit[Phase], Phase,
                                 ZeitZone);
    const DateRec& D = MondPhaseDatum[Phase];
    if (D.Day == DatumRec.Day && D.Month == DatumRec.Month && D.Year == DatumRec.Year) DisplayMondPhase = Phase;
  }

  // B. The text of the line.
  std::u16string TempStr;
  if (E.SonnenAufUnterGang) {
    TimeRec ZeitRec{};
    const bool SonnAufVorhanden = Sonne(R, DatumRec, -1, &ZeitRec);
    TempStr = SonnAufVorhanden ? Zeit(&ZeitRec) : u"--.--.--";
    const bool SonnUnterVorhanden = Sonne(R, DatumRec, +1, &ZeitRec);
    if (SonnUnterVorhanden) {
      TempStr += u"-" + Zeit(&ZeitRec);
    } else {
      TempStr = u"--.--.--";
    }
    const std::u16string FeiertagNameStr = L_CALEND_GetFeiertagName(L_CALEND_GetFeiertag(&DatumRec, 0, ZeitZone));
    if (FeiertagNameStr.empty() && DisplayMondPhase != 0) {
      TempStr += std::u16string(17, u' ') + L_CALEND_GetTimeString(&MondPhaseZeit[DisplayMondPhase]);
    }
    if (E.Tagesbezeichungen) TempStr += u" " + FeiertagNameStr;
  } else if (E.DuesenStartEnde) {
    TimeRec StartZeit{}, EndeZeit{};
    if (Monat >= APR && Monat <= AUG) {
      StartZeit = R.Start1300;
      EndeZeit = R.Ende1900;
    } else {
      // From 6 1/2 to 1/2 hour before sunset. The shifts work on a copy: a window that
      // crosses midnight must not move the day of the line.
      DateRec Datum = DatumRec;
      Sonne(R, DatumRec, +1, &EndeZeit);
      L_CALEND_MinuteOffset(&Datum, &EndeZeit, -30);
      StartZeit = EndeZeit;
      L_CALEND_HourOffset(&Datum, &StartZeit, -6);
    }
    if (WochenTag == SONNTAG || Feiertag) StartZeit = R.Start1500;
    TempStr = L_STR_FillLeftWithBlanks(Zeit(&StartZeit), 5) + u"-" + Zeit(&EndeZeit);
    if (E.Tagesbezeichungen) TempStr += u" " + L_CALEND_GetFeiertagName(L_CALEND_GetFeiertag(&DatumRec, 0, ZeitZone));
  } else if (E.Tagesbezeichungen) {
    TempStr = L_CALEND_GetFeiertagName(L_CALEND_GetFeiertag(&DatumRec, 0, ZeitZone));
  }
  TempStr = u" " + TempStr + u" ";

  // C. The background of the text: shading, else the season's tint.
  const TColor Hintergrund = Schattiert ? FARBE_SCHATTIERUNG : JahreszeitFarbe(DatumRec, ZeitZone);

  // D. Writing the text.
  C->SetBrushColor(Hintergrund);
  if (E.SonnenAufUnterGang || E.DuesenStartEnde) {
    C->TextRect(LineLeft, yPos, LineRight, TagBottom, LineLeft, yPos, TempStr);
  } else if (!L_STR_Unblank(TempStr).empty()) {
    const int32_t x = LineLeft + static_cast<int32_t>((int64_t{LineRight} - LineLeft - C->TextWidth(TempStr)) / 2);
    C->TextOut(x, yPos, TempStr);
  }

  // E. The moon picture over the right end of the band.
  if (DisplayMondPhase != 0) MondBild(R, DisplayMondPhase, LineRight, yPos);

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
  R.LaengenGrad = Einstell.LaengenGrad / 100000.0;
  R.BreitenGrad = Einstell.BreitenGrad / 100000.0;
  R.HorizontHoehe = Einstell::CalcHorizontHoehe(&Einstell);
  L_CALEND_ParseTime(&R.Start1300, u"13:00");
  L_CALEND_ParseTime(&R.Ende1900, u"19:00");
  L_CALEND_ParseTime(&R.Start1500, u"15:00");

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
    const std::u16string MonatJahrStr = u"." + L_STR_CnvIntegerToStr(Monat) + u"." + JahrStr;
    int32_t LaengeMonat = 31;
    for (int32_t Tag = 1; Tag <= LaengeMonat; ++Tag) {
      // The day's date is read back from its text, as the sheet has always done: a two-digit
      // year is taken as 19xx or 20xx, and only the low 16 bits of the year are kept.
      DateRec DatumRec{};
      L_CALEND_ParseDate(&DatumRec, L_STR_CnvIntegerToStr(Tag) + MonatJahrStr);
      LaengeMonat = L_CALEND_GetLengthOfMonth(&DatumRec);
      if (Tag > LaengeMonat) break;
      // The days dropped by the calendar reform stay as empty lines.
      if (Einstell.Jahr == 1582 && Monat == OKT && Tag >= 5 && Tag <= 14) continue;
      TagesZeile(R, DatumRec, Tag, Monat);
    }
  }
  Canvas->SetBrushColor(clWhite);
  Canvas->SetPenColor(clBlack);
}

void DrawImageOnPage(::Canvas* Canvas, int32_t PageWidth, int32_t PageHeight, EinstellPtrTyp EinstellPtr) {
  DrawImage(Canvas, PageWidth - 40, PageHeight - 10, EinstellPtr);
}
