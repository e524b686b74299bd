// The page renderer of the flight diary: one page of the list on any Canvas, every coordinate a
// fraction of the page in whole pixels, so that the screen, the printer and a PDF file get the
// same page at their own size.
#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <string>

#include "astro/genaue_astronomie.h"
#include "astro/l_astromoon.h"
#include "astro/precise.h"
#include "core/l_calend_holiday.h"
#include "core/l_round.h"
#include "core/l_str.h"
#include "flightdiary/druck.h"
#include "settings/einstell_typ.h"

namespace {

const std::u16string SCHRIFT = u"Courier New";

// The reference sheet of the margin formulas, in centimetres.
constexpr double BLATT_BREITE = 20.0;
constexpr double BLATT_HOEHE = 29.0;
// Duplex: a front moves by 1.2 x LinkerRand, a back by a fixed 0.02 cm, so that the two sides
// of a paper sheet come to lie on each other.
constexpr double VORDERSEITE_FAKTOR = 1.2;
constexpr double RUECKSEITE_LINKS = 0.52;   // LINKER_RAND + 0.02
constexpr double RUECKSEITE_RECHTS = 1.48;  // RECHTER_RAND - 0.02
// Lines are one pixel thick per 400 pixels of content width, at least one.
constexpr int32_t STRICH_TEILER = 400;
// A stored shift that is no number counts as the initial one.
constexpr double ANFANGS_VERSATZ = 0.5;

const TimeRec MITTERNACHT{0, 0, 0};

// The explanations box: label and text of each line, the step before it, the styles.
struct ErlaeuterungTyp {
  bool GrosserAbstand;  // 10/8 of a row before it instead of 3/4
  const char16_t* Marke;
  bool MarkeFett;
  const char16_t* Text;
  bool TextFett;
};
const ErlaeuterungTyp ERLAEUTERUNGEN[] = {
    {false, u"SN:", false, u"Bitte ankreuzen sofern vorhanden: Schulungsnachweis des MFSB (Modellflugsportverband",
     false},
    {false, u"", false, u"Deutschland) oder Kenntnisnachweis des DMFV (Deutscher Modellflieger Verband)", false},
    {false, u"Startmasse", false,
     u"\"1\" für <0,25kg, \"2\" für <2kg, \"3\" für <12kg\", \"4\" für <25kg oder \"5\" für <150kg", false},
    {false, u"Antrieb:", false, u"\"E\" für Elektro, \"V\" für Verbrenner, \"T\" für Turbine,", false},
    {false, u"", false, u"\"A\" für andere, \"X\" für kein Antrieb", false},
    {true, u"Achtung!", true,
     u"Modelle ab 2 kg Flugmasse oder welche die in Flughöhen über 120m geflogen werden, dürfen", false},
    {false, u"", false, u"nur mit Schulungsnachweis des Piloten betrieben werden.", false},
    {true, u"", false, u"Hiermit bestätigt der eingetragene Pilot, dass er den aktuellen Erlaubnisbescheid und die",
     true},
    {false, u"", false, u"aktuelle Flugordnung gelesen hat und die Vorgaben befolgt.", true},
};

int32_t Summe(int64_t a, int64_t b) { return static_cast<int32_t>(std::clamp<int64_t>(a + b, INT_MIN, INT_MAX)); }

// The shift that is drawn for a stored margin value (centimetres).
double Versatz(double Rand) {
  if (std::isnan(Rand)) return ANFANGS_VERSATZ;
  return std::clamp(Rand, MIN_RAND_VERSATZ, MAX_RAND_VERSATZ);
}

// One drawing: the surface, the page, the content rectangle and its grid.
struct SeitenRahmenTyp {
  ::Canvas* C;
  const FlugbuchDataTyp* FD;
  const SeiteTyp* Seite;
  bool DruckeDaten;
  bool DruckeTabelle;
  int32_t L, T, R, B;  // content rectangle
  int32_t W;           // its width
  int32_t ZH;          // ZeilenHoehe: row height
  int32_t SB;          // SpaltenBreite: column unit
  int32_t PenWidth;
  int32_t PenWidthThin;

  // Top of row Zeile.
  int32_t y(int32_t Zeile) const { return T + Zeile * ZH; }

  void Schrift(int32_t Hoehe, bool Fett) const {
    C->SetFontName(SCHRIFT);
    C->SetFontHeight(Hoehe);
    C->SetFontStyle(Fett ? unsigned{fsBold} : 0U);
    C->SetFontColor(clBlack);
  }
  // Bold with "erhöhter Kontrast", regular otherwise.
  void Grundschrift(int32_t Hoehe) const { Schrift(Hoehe, FD->DunkelDrucken); }
  void Text(int32_t x, int32_t yPix, const std::u16string& Zeile) const { C->TextOut(x, yPix, Zeile); }
  // The largest character height up to Hoehe in which each of Zeilen, set at x in a cell from
  // Links to Rechts, keeps as much room to the cell's right border as it has to its left one. On
  // a page of printer resolution the narrow column heads would otherwise run into their borders.
  int32_t PassendeHoehe(int32_t Links, int32_t Rechts, int32_t x, std::initializer_list<const char16_t*> Zeilen,
                        int32_t Hoehe, bool Fett) const {
    const int64_t Platz = int64_t{Rechts} - x - (int64_t{x} - Links);
    int32_t h = Hoehe;
    for (const char16_t* Zeile : Zeilen) {
      Schrift(-h, Fett);
      int64_t Breite = C->TextWidth(Zeile);
      if (Breite <= Platz || Breite <= 0 || Platz <= 0) continue;
      h = static_cast<int32_t>(std::max<int64_t>(1, int64_t{h} * Platz / Breite));
      for (Schrift(-h, Fett), Breite = C->TextWidth(Zeile); Breite > Platz && h > 1; Breite = C->TextWidth(Zeile)) {
        Schrift(-(--h), Fett);
      }
    }
    return h;
  }
  // Zeile at x in characters h high, centred on the line that characters Hoehe high take at yPix.
  void ZellenText(int32_t x, int32_t yPix, const std::u16string& Zeile, int32_t Hoehe, int32_t h, bool Fett) const {
    Schrift(-h, Fett);
    Text(x, yPix + (Hoehe - h) / 2, Zeile);
  }
  // Ending at the right edge R.
  void TextRechts(int32_t yPix, const std::u16string& Zeile) const { C->TextOut(R - C->TextWidth(Zeile), yPix, Zeile); }
  void Stift(int32_t Breite) const {
    C->SetPenColor(clBlack);
    C->SetPenWidth(Breite);
  }
};

// The margins and grid of the page: the record's shifts on the reference sheet.
void Raster(SeitenRahmenTyp* Z, int32_t Hoehe, int32_t Width) {
  const FlugbuchDataTyp& FD = *Z->FD;
  const double H = Hoehe, Wd = Width;
  const double OR = Versatz(FD.ObererRand), LR = Versatz(FD.LinkerRand);
  const int32_t Oben = Trunc((OBERER_RAND + OR) * H / BLATT_HOEHE);
  const int32_t Unten = Trunc((UNTERER_RAND - OR) * H / BLATT_HOEHE);
  int32_t Links = Trunc((LINKER_RAND + LR) * Wd / BLATT_BREITE);
  int32_t Rechts = Trunc((RECHTER_RAND - LR) * Wd / BLATT_BREITE);
  if (FD.Doppelseitig && Z->Seite->Vorderseite) {
    Links = Trunc((LINKER_RAND + VORDERSEITE_FAKTOR * LR) * Wd / BLATT_BREITE);
    Rechts = Trunc((RECHTER_RAND - VORDERSEITE_FAKTOR * LR) * Wd / BLATT_BREITE);
  } else if (FD.Doppelseitig) {
    Links = Trunc(RUECKSEITE_LINKS * Wd / BLATT_BREITE);
    Rechts = Trunc(RUECKSEITE_RECHTS * Wd / BLATT_BREITE);
  }
  Z->L = Links;
  Z->R = Width - Rechts;
  Z->T = Oben;
  Z->B = Hoehe - Unten;
  Z->ZH = (Z->B - Z->T) / ANZAHL_ZEILEN;
  Z->SB = (Z->R - Z->L) / (ANZAHL_SPALTEN + 1);
  Z->W = Z->R - Z->L;
  Z->PenWidth = std::max(1, Z->W / STRICH_TEILER);
  Z->PenWidthThin = Z->PenWidth;
}

// Row 0: the site on the left, in capitals however it was written, the date or the sheet number
// on the right.
void Titel(const SeitenRahmenTyp& Z) {
  Z.Schrift(-2 * Z.ZH, true);
  if (Z.DruckeTabelle) Z.Text(Z.L, Z.y(0), u"FLUGTAGEBUCH " + L_STR_Upcase(Z.FD->GelaendeStr));
  if (!Z.DruckeDaten) return;
  if (Z.FD->DatumDrucken) {
    Z.TextRechts(Z.y(0), L_CALEND_GetDateString(&Z.Seite->Datum));
  } else {
    const std::u16string Nummer = u"000" + L_STR_CnvIntegerToStr(Z.Seite->Datum.Day);
    Z.TextRechts(Z.y(0), u"  Nr.: " + Nummer.substr(Nummer.size() - 3));
  }
}

// Below the frame: the day's name, civil twilight, sunrise and sunset, and its moon phases.
// Moon phases and season begins by the calendar settings' choice of computation.
void DaemmerungsZeile(const SeitenRahmenTyp& Z) {
  const SeiteTyp& S = *Z.Seite;
  const bool Genau = EinstellDat.GenaueAstronomie;
  WaehleJahreszeiten(Genau);
  Z.Grundschrift(-(3 * Z.ZH / 4));
  std::u16string Zeile = L_STR_Unblank(L_CALEND_GetFeiertagName(L_CALEND_GetFeiertag(&S.Datum, 0, 1)));
  if (!Zeile.empty()) Zeile += u" - ";
  Zeile += u"Bürgerliche Dämmerung: morgens " + L_CALEND_GetShortTimeString(&S.DaemmerAnfDisplay) + u" - " +
           L_CALEND_GetShortTimeString(&S.SonnenaufDisplay) + u" ; abends " +
           L_CALEND_GetShortTimeString(&S.SonnenunterDisplay) + u" - " + L_CALEND_GetShortTimeString(&S.DaemmerEndDisplay);
  for (int32_t Phase = NEW_MOON; Phase <= LAST_QUARTER_MOON; ++Phase) {
    DateRec PhasenDatum{};
    TimeRec PhasenZeit{};
    bool Gefunden = true;
    if (Genau) {
      Gefunden = L_PRECISE_GetNextMoonPhase(&S.Datum, &MITTERNACHT, &PhasenDatum, &PhasenZeit, Phase, 1, nullptr);
    } else {
      L_ASTROMOON_GetNextMoonPhase(&S.Datum, &MITTERNACHT, &PhasenDatum, &PhasenZeit, Phase, 1);
    }
    if (Gefunden && PhasenDatum == S.Datum) {
      Zeile += u" - " + std::u16string(MoonPhaseName(Phase)) + u": " + L_CALEND_GetShortTimeString(&PhasenZeit);
    }
  }
  Z.Text(Z.L, Z.B, Zeile);
}

// Row 2: the club on the left, the weekday on the right.
void VereinUndWochentag(const SeitenRahmenTyp& Z) {
  Z.Grundschrift(-Z.ZH);
  if (Z.DruckeTabelle) Z.Text(Z.L, Z.y(2), u"Flugsportverein Wendelau (Modellfluggruppe)");
  if (Z.DruckeDaten) {
    Z.Schrift(-Z.ZH, true);
    Z.TextRechts(Z.y(2), Z.Seite->WochenTagString);
  }
  Z.Grundschrift(-Z.ZH);
}

// Rows 3 1/2 to 7: the outer frame, and the three model classes with their flying windows.
void Modellklassen(const SeitenRahmenTyp& Z) {
  const int32_t c0 = Z.L, c1 = Z.L + Z.W / 3, c2 = Z.L + 2 * Z.W / 3;
  const int32_t Oben = Z.y(3) + Z.ZH / 2;
  if (Z.DruckeTabelle) {
    Z.Stift(Z.PenWidth);
    Z.C->Rectangle(Z.L, Oben, Z.R, Z.B);
    Z.C->Rectangle(Z.L, Oben, Z.R, Z.y(7));
    Z.C->Rectangle(c1, Oben, c2, Z.y(7));
    Z.Text(c0 + 2 * Z.SB, Z.y(4), u"Kolbenmotormodelle:");
    Z.Text(c1 + 2 * Z.SB, Z.y(4), u"Turbinenmodelle:");
    Z.Text(c2 + 2 * Z.SB, Z.y(4), u"sonstige Modelle:");
  }
  if (Z.DruckeDaten) {
    Z.Text(c0 + 2 * Z.SB, Z.y(5), L_STR_UnblankRight(Z.Seite->KolbenStr));
    Z.Text(c1 + 2 * Z.SB, Z.y(5), L_STR_UnblankRight(Z.Seite->TurboStr));
    Z.Text(c2 + 2 * Z.SB, Z.y(5), u"durchgängig");
  }
}

// Rows 7 to 21: flight directors with the begin and end of three shifts each.
void FlugleiterTabelle(const SeitenRahmenTyp& Z) {
  Z.C->Rectangle(Z.L, Z.y(7) - Z.PenWidth, Z.R, Z.y(9));
  const int32_t d0 = Z.L, d1 = Z.L + Z.W / 4, d2 = Z.L + 2 * Z.W / 4;
  const int32_t d3 = d2 + (Z.R - d2) / 3, d4 = d2 + 2 * (Z.R - d2) / 3, d5 = Z.R;
  const int32_t yKopf = Z.y(7) + Z.ZH / 2;
  Z.Text(d0 + 2 * Z.SB, yKopf, u"Flugleiter");
  Z.Text(d1 + 2 * Z.SB, yKopf, u"Unterschrift");
  Z.Text(d2 + 14 * Z.SB, yKopf, u"Beginn / Ende");
  Z.C->SetPenWidth(Z.PenWidthThin);
  DrawVerticalLine(Z.C, d1, Z.y(7), Z.y(23));
  DrawVerticalLine(Z.C, d2, Z.y(7), Z.y(23));
  DrawVerticalLine(Z.C, d3, Z.y(9), Z.y(23));
  DrawVerticalLine(Z.C, d4, Z.y(9), Z.y(23));
  for (int32_t i = 1; i <= 7; ++i) {
    const int32_t Zeile = 7 + 2 * i;
    if (i > 1) DrawHorizontalLine(Z.C, Z.L, Z.R, Z.y(Zeile));
    const int32_t yText = Z.y(Zeile) + Z.ZH / 2;
    Z.Text(d2 + (d3 - d2) / 2, yText, u"/");
    Z.Text(d3 + (d4 - d3) / 2, yText, u"/");
    Z.Text(d4 + (d5 - d4) / 2, yText, u"/");
  }
}

// Rows 21 to 27; its white interior covers the seventh row of the flight directors.
void BesondereVorkommnisse(const SeitenRahmenTyp& Z) {
  Z.Stift(Z.PenWidth);
  Z.C->Rectangle(Z.L, Z.y(21) - Z.PenWidth, Z.R, Z.y(27));
  Z.Text(Z.L + 2 * Z.SB, Z.y(21) + Z.ZH / 2, u"Besondere Vorkommnisse / Gastflieger:");
  Z.C->SetPenWidth(Z.PenWidthThin);
  DrawHorizontalLine(Z.C, Z.L, Z.R, Z.y(23));
  DrawHorizontalLine(Z.C, Z.L, Z.R, Z.y(25));
}

// Rows 27 to 57: pilot and model, channel, training certificate, take-off mass, drive, three
// starts and landings, signature.
void Flugbuch(const SeitenRahmenTyp& Z) {
  Z.Stift(Z.PenWidth);
  Z.C->Rectangle(Z.L, Z.y(27) - Z.PenWidth, Z.R, Z.y(29));
  const int32_t f0 = Z.L, f1 = Z.L + 57 * Z.W / 180, f2 = Z.L + 67 * Z.W / 180, f5 = Z.L + Z.W / 2;
  const int32_t f3 = f5 - 2 * (f5 - f2) / 3, f4 = f5 - (f5 - f2) / 3;
  const int32_t f6 = f5 + (Z.R - f5) / 4, f7 = f5 + 2 * (Z.R - f5) / 4, f8 = f5 + 3 * (Z.R - f5) / 4;
  const int32_t yh = Z.y(27) + Z.ZH / 2;
  Z.Text(f0 + 6 * Z.SB, yh, u"Pilot / Modell");
  Z.Text(f5 + 8 * Z.SB, yh, u"Start / Landung");
  Z.Text(f7 + 11 * Z.SB, yh, u"Signatur");
  // Each head in the largest size its narrow column holds; the two lines of a head alike.
  const bool Fett = Z.FD->DunkelDrucken;
  const int32_t Gross = 7 * Z.ZH / 8, Klein = 5 * Z.ZH / 8;
  const int32_t xKanal = f1 + Z.SB / 4, xSN = f2 + Z.SB / 4, xMasse = f3 + Z.SB / 6, xAntrieb = f4 + Z.SB / 6;
  const int32_t hKanal = Z.PassendeHoehe(f1, f2, xKanal, {u"Kanal"}, Gross, Fett);
  const int32_t hSN = Z.PassendeHoehe(f2, f3, xSN, {u" SN"}, Gross, Fett);
  const int32_t hMasse = Z.PassendeHoehe(f3, f4, xMasse, {u"Start-", u"masse"}, Klein, Fett);
  const int32_t hAntrieb = Z.PassendeHoehe(f4, f5, xAntrieb, {u" An-", u"trieb"}, Klein, Fett);
  Z.ZellenText(xKanal, yh - Z.ZH / 8, u"Kanal", Gross, hKanal, Fett);
  Z.ZellenText(xSN, yh - Z.ZH / 8, u" SN", Gross, hSN, Fett);
  const int32_t yOben = yh - Z.ZH / 3, yUnten = yh + 17 * Z.ZH / 30;
  Z.ZellenText(xMasse, yOben, u"Start-", Klein, hMasse, Fett);
  Z.ZellenText(xMasse, yUnten, u"masse", Klein, hMasse, Fett);
  Z.ZellenText(xAntrieb, yOben, u" An-", Klein, hAntrieb, Fett);
  Z.ZellenText(xAntrieb, yUnten, u"trieb", Klein, hAntrieb, Fett);
  Z.Grundschrift(-Z.ZH);
  Z.C->SetPenWidth(Z.PenWidthThin);
  for (const int32_t x : {f1, f2, f3, f4, f5, f8}) DrawVerticalLine(Z.C, x, Z.y(27), Z.y(65));
  for (const int32_t x : {f6, f7}) DrawVerticalLine(Z.C, x, Z.y(29), Z.y(65));
  Z.C->SetPenWidth(Z.PenWidth);
  for (int32_t i = 1; i <= 14; ++i) {
    const int32_t Zeile = 27 + 2 * i;
    if (i > 1) DrawHorizontalLine(Z.C, Z.L, Z.R, Z.y(Zeile));
    const int32_t yText = Z.y(Zeile) + Z.ZH / 2;
    Z.Text(f0 + 3 * (f1 - f0) / 5, yText, u"/");
    Z.Text(f5 + (f6 - f5) / 2, yText, u"/");
    Z.Text(f6 + (f7 - f6) / 2, yText, u"/");
    Z.Text(f7 + (f8 - f7) / 2, yText, u"/");
  }
}

// Rows 57 to 65: what the columns' marks mean, and the pilots' confirmation. Its white interior
// covers the flight log's rules below row 57.
void Erlaeuterungen(const SeitenRahmenTyp& Z) {
  Z.Stift(Z.PenWidth);
  Z.C->Rectangle(Z.L, Z.y(57), Z.R, Z.B);
  const int32_t e1 = Z.L + 2 * Z.W / 180, e2 = Z.L + 20 * Z.W / 180;
  const int32_t Hoehe = -(3 * Z.ZH / 4);
  // The labels alike, each with a gap before its text as wide as the one before it.
  const int32_t hMarke = Z.PassendeHoehe(Z.L, e2, e1, {u"SN:", u"Startmasse", u"Antrieb:", u"Achtung!"}, -Hoehe, true);
  int32_t yPix = Z.y(57) + Z.ZH / 8;
  bool Erste = true;
  for (const ErlaeuterungTyp& E : ERLAEUTERUNGEN) {
    if (!Erste) yPix += E.GrosserAbstand ? 10 * Z.ZH / 8 : 3 * Z.ZH / 4;
    Erste = false;
    if (E.Marke[0] != u'\0') Z.ZellenText(e1, yPix, E.Marke, -Hoehe, hMarke, E.MarkeFett || Z.FD->DunkelDrucken);
    if (E.TextFett) {
      Z.Schrift(Hoehe, true);
    } else {
      Z.Grundschrift(Hoehe);
    }
    Z.Text(e2, yPix, E.Text);
  }
  Z.Grundschrift(-Z.ZH);
}

// Row 65 to the bottom: where the day goes on; the first page of a doubled day names the next.
void Fortsetzung(const SeitenRahmenTyp& Z) {
  Z.C->Rectangle(Z.L, Z.y(65), Z.R, Z.B);
  const int32_t yText = Z.y(65) + Z.ZH / 2;
  const int32_t Mitte = Z.L + Z.W / 2;
  Z.Text(Z.L + 2 * Z.SB, yText, u"Fortsetzung auf Blatt Nummer:");
  if (Z.Seite->ErsteSeiteWochenende) Z.Text(Mitte + 2 * Z.SB, yText, u"\"nächste Seite\"");
  Z.C->SetPenWidth(Z.PenWidthThin);
  DrawVerticalLine(Z.C, Mitte, Z.y(65), Z.B);
  Z.Stift(Z.PenWidth);
}

// Fills a thin rule's bar in ThinLineColor and puts the colours back.
void Balken(Canvas* C, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const TColor Stift = C->GetPenColor();
  const TColor Pinsel = C->GetBrushColor();
  C->SetPenColor(ThinLineColor());
  C->SetBrushColor(ThinLineColor());
  C->FillRect(x1, y1, x2, y2);
  C->SetPenColor(Stift);
  C->SetBrushColor(Pinsel);
}

}  // namespace

void DrawHorizontalLine(Canvas* Canvas, int32_t x1Pix, int32_t x2Pix, int32_t yPix) {
  const int32_t t = Canvas->GetPenWidth();
  const int32_t Oben = Summe(yPix, -(t / 2));
  Balken(Canvas, x1Pix, Oben, x2Pix, Summe(Oben, t));
}

void DrawVerticalLine(Canvas* Canvas, int32_t xPix, int32_t y1Pix, int32_t y2Pix) {
  const int32_t t = Canvas->GetPenWidth();
  const int32_t Links = Summe(xPix, -(t / 2));
  Balken(Canvas, Links, y1Pix, Summe(Links, t), y2Pix);
}

void DrawPrintImage(Canvas* Canvas, int32_t Hoehe, FlugbuchDataPtrTyp FlugbuchDataPtr) {
  if (Hoehe < 1 || Hoehe > MAX_DRUCK_HOEHE) return;
  const FlugbuchDataTyp& FD = *FlugbuchDataPtr;

  SeitenRahmenTyp Z{};
  Z.C = Canvas;
  Z.FD = &FD;
  Z.DruckeDaten = FD.DatenDrucken;
  Z.DruckeTabelle = FD.TabelleDrucken;
  if (!Z.DruckeDaten && !Z.DruckeTabelle) Z.DruckeDaten = Z.DruckeTabelle = true;  // "komplett drucken"

  const int32_t Width = Trunc(std::sqrt(2.0) * Hoehe / 2.0);
  Canvas->SetBrushStyle(TBrushStyle::Solid);
  Canvas->SetBrushColor(clWhite);
  Canvas->FillRect(0, 0, Width, Hoehe);

  Z.Seite = GetSeitePtr(FlugbuchDataPtr, FD.SeiteNr);
  if (Z.Seite == nullptr) return;  // an empty list: a white page
  Raster(&Z, Hoehe, Width);

  Titel(Z);
  if (FD.DatumDrucken) DaemmerungsZeile(Z);
  VereinUndWochentag(Z);
  Modellklassen(Z);
  if (!Z.DruckeTabelle) return;
  FlugleiterTabelle(Z);
  BesondereVorkommnisse(Z);
  Flugbuch(Z);
  Erlaeuterungen(Z);
  Fortsetzung(Z);
}

void DrawPrintImage(Canvas* Canvas, int32_t Hoehe) { DrawPrintImage(Canvas, Hoehe, &FlugbuchData); }
