#include "wallcalendar/monatsblatt.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "astro/l_astromoon.h"
#include "core/l_calend_holiday.h"
#include "core/l_calend_season.h"
#include "core/l_str.h"
#include "settings/einstell.h"
#include "yearsheet/moon_pictures.h"
#include "yearsheet/tages_daten.h"

namespace {

const std::u16string SCHRIFT = u"Arial";

// Measures as fractions of the page's short side (on A4 about 203 mm of printable area, so
// 0.01 is about 2 mm; A3 makes everything larger by the square root of two).
constexpr double RAND_SEITE = 0.045;  // left, right and top margin
constexpr double RAND_UNTEN = 0.032;
constexpr double TITEL_SCHRIFT = 0.062;  // month name and year
constexpr double TITEL_HOEHE = 0.084;    // from the top margin to the rule below the title
constexpr double TITEL_ABSTAND = 0.012;  // from the rule to the weekdays
constexpr double KOPF_HOEHE = 0.034;     // the row of weekday names
constexpr double KOPF_SCHRIFT = 0.018;
constexpr double KW_BREITE = 0.058;  // the column of week numbers
constexpr double KW_SCHRIFT = 0.016;
constexpr double FUSS_HOEHE = 0.030;  // below the grid
constexpr double FUSS_SCHRIFT = 0.0135;
constexpr double POLSTER = 0.010;         // inside a cell
constexpr double TAG_SCHRIFT = 0.046;     // the day's number
constexpr double NAME_SCHRIFT = 0.0145;   // names of the day
constexpr double KLEIN_SCHRIFT = 0.0125;  // moon time and sun times
constexpr double MOND_GROESSE = 0.027;    // the moon picture's side
constexpr double LINIE_DICKE = 0.0012;    // the grid's lines
constexpr double TITEL_LINIE_DICKE = 0.0025;
constexpr double KLEINSTE_SCHRIFT = 0.6;  // a word too wide for its cell shrinks to this at most

// Below this short side a month does not fit: the page stays white.
constexpr int32_t KLEINSTE_SEITE = 100;
// The page is laid out within this many pixels a side (a printed page has some thousands), so
// that no position leaves the range of int; a larger area is white beyond it.
constexpr int32_t GROESSTE_SEITE = 100000;

// Beyond this side the pixel-by-pixel moon picture would take too long (as on the sheet).
constexpr int32_t MAX_MOND_PIXEL = 1024;

constexpr TimeRec MITTERNACHT{0, 0, 0};
constexpr TimeRec MITTAG{0, 0, 12};

const std::u16string MITTELPUNKT = u" \u00B7 ";        // " · "
const std::u16string HALBGEVIERTSTRICH = u" \u2013 ";  // " – "
const std::u16string AUSLASSUNG = u"\u2026";           // "…"

int32_t Ganz(double Wert) {
  if (!(Wert > INT_MIN)) return INT_MIN;
  if (!(Wert < INT_MAX)) return INT_MAX;
  return static_cast<int32_t>(Wert);
}

// The day as counted in its year by days that passed: in 1582 the ten days dropped in October
// do not count.
int32_t TagImJahr(const DateRec& Datum) {
  int32_t Tag = L_CALEND_GetDayOfYear(&Datum);
  if (Datum.Year == 1582 && (Datum.Month > OKT || (Datum.Month == OKT && Datum.Day >= 15))) Tag -= 10;
  return Tag;
}

// Week of a day counted from the Monday before the year's first Thursday; 0 for the days
// before it, up to 53.
int32_t RoheWoche(const DateRec& Datum) { return (TagImJahr(Datum) - L_CALEND_GetDayOfWeek(&Datum) + 10) / 7; }

// Weeks of a year: the week of 28 December, which always holds the year's last Thursday.
int32_t WochenImJahr(int32_t Jahr) {
  const DateRec Tag28{28, DEZ, static_cast<uint16_t>(Jahr)};
  return RoheWoche(Tag28);
}

bool GleicherTag(const DateRec& a, const DateRec& b) {
  return a.Day == b.Day && a.Month == b.Month && a.Year == b.Year;
}

// The name of the first row of the holiday table whose date is found in that way, for days the
// sheet's one name leaves out.
std::u16string ZeilenName(int32_t Modus) {
  for (int32_t Nr = 1; Nr <= ANZ_FEIERTAGE; ++Nr) {
    if (Holiday[Nr].HolidayRelationMode == Modus) return Holiday[Nr].Name;
  }
  return {};
}

// How the date of row Nr of the holiday table is found; -1 for no row.
int32_t ZeilenModus(int32_t Nr) { return Nr >= 1 && Nr <= ANZ_FEIERTAGE ? Holiday[Nr].HolidayRelationMode : -1; }

// A season begin of the year, as the sheet names it.
struct JahreszeitTyp {
  DateRec Datum;
  int32_t Season;
  std::u16string Text;
};

std::u16string Zone(int32_t ZeitZone) {
  if (ZeitZone == 0) return u"UTC";
  const std::u16string Zahl = L_STR_CnvIntegerToStr(ZeitZone < 0 ? -ZeitZone : ZeitZone);
  return std::u16string(u"UTC") + (ZeitZone < 0 ? u"-" : u"+") + Zahl;
}

// Degrees with two decimals and a decimal comma, from 1/100000 degree.
std::u16string Grad(int32_t Wert, char16_t Positiv, char16_t Negativ) {
  const int64_t Betrag = Wert < 0 ? -int64_t{Wert} : int64_t{Wert};
  const int64_t Hundertstel = (Betrag + 500) / 1000;
  std::u16string Nachkomma = L_STR_CnvIntegerToStr(static_cast<int32_t>(Hundertstel % 100));
  if (Nachkomma.size() < 2) Nachkomma.insert(0, 1, u'0');
  return L_STR_CnvIntegerToStr(static_cast<int32_t>(Hundertstel / 100)) + u"," + Nachkomma + u"\u00B0 " +
         (Wert < 0 ? Negativ : Positiv);
}

// ---- Drawing -------------------------------------------------------------------------------

struct MasseTyp {
  double S;  // the short side
  int32_t Px(double Anteil) const { return std::max(1, Ganz(S * Anteil)); }
};

void Schrift(Canvas* C, int32_t Hoehe, unsigned Stil, TColor Farbe) {
  C->SetFontName(SCHRIFT);
  C->SetFontHeight(-std::max(1, Hoehe));
  C->SetFontStyle(Stil);
  C->SetFontColor(Farbe);
}

void Flaeche(Canvas* C, int32_t x1, int32_t y1, int32_t x2, int32_t y2, TColor Farbe) {
  C->SetBrushStyle(TBrushStyle::Solid);
  C->SetBrushColor(Farbe);
  C->FillRect(x1, y1, x2, y2);
}

// Text over whatever lies below it.
void Text(Canvas* C, int32_t x, int32_t y, const std::u16string& Zeile) {
  C->SetBrushStyle(TBrushStyle::Clear);
  C->TextOut(x, y, Zeile);
}

void TextRechts(Canvas* C, int32_t Rechts, int32_t y, const std::u16string& Zeile) {
  Text(C, Ganz(double(Rechts) - C->TextWidth(Zeile)), y, Zeile);
}

// The words of Text in lines no wider than Breite; a word wider than that stands alone.
std::vector<std::u16string> Umbrechen(Canvas* C, const std::u16string& Text, int32_t Breite) {
  std::vector<std::u16string> Zeilen;
  std::u16string Zeile;
  size_t i = 0;
  while (i < Text.size()) {
    const size_t Ende = std::min(Text.find(u' ', i), Text.size());
    const std::u16string Wort = Text.substr(i, Ende - i);
    i = Ende + 1;
    if (Wort.empty()) continue;
    const std::u16string Laenger = Zeile.empty() ? Wort : Zeile + u" " + Wort;
    if (Zeile.empty() || C->TextWidth(Laenger) <= Breite) {
      Zeile = Laenger;
    } else {
      Zeilen.push_back(Zeile);
      Zeile = Wort;
    }
  }
  if (!Zeile.empty()) Zeilen.push_back(Zeile);
  return Zeilen;
}

int32_t BreitestesWort(Canvas* C, const std::u16string& Text) {
  int32_t Breite = 0;
  size_t i = 0;
  while (i < Text.size()) {
    const size_t Ende = std::min(Text.find(u' ', i), Text.size());
    Breite = std::max(Breite, C->TextWidth(Text.substr(i, Ende - i)));
    i = Ende + 1;
  }
  return Breite;
}

// The square around the moon's disc in the pictures (the same for every phase).
struct MondScheibeTyp {
  int32_t x, y, Seite;
};

const MondScheibeTyp& MondScheibe() {
  static const MondScheibeTyp Scheibe = [] {
    const MoonPictureTyp& Voll = GetMoonPicture(FULL_MOON);
    int32_t x1 = Voll.Width, y1 = Voll.Height, x2 = -1, y2 = -1;
    for (int32_t y = 0; y < Voll.Height; ++y) {
      for (int32_t x = 0; x < Voll.Width; ++x) {
        if (Voll.Pixel(x, y) == MOON_TRANSPARENT) continue;
        x1 = std::min(x1, x);
        y1 = std::min(y1, y);
        x2 = std::max(x2, x);
        y2 = std::max(y2, y);
      }
    }
    if (x2 < x1) return MondScheibeTyp{0, 0, Voll.Width};
    return MondScheibeTyp{x1, y1, std::max(x2 - x1, y2 - y1) + 1};
  }();
  return Scheibe;
}

// The picture of the phase as a Seite x Seite square at (x, y), sampled at the centre of each
// pixel, its blue background left out.
void MondBild(Canvas* C, int32_t Phase, int32_t x, int32_t y, int32_t Seite) {
  if (Seite <= 0 || Seite > MAX_MOND_PIXEL) return;
  const MoonPictureTyp& Bild = GetMoonPicture(Phase);
  const MondScheibeTyp& S = MondScheibe();
  for (int32_t yi = 0; yi < Seite; ++yi) {
    const int32_t py = S.y + (2 * yi + 1) * S.Seite / (2 * Seite);
    for (int32_t xi = 0; xi < Seite; ++xi) {
      const int32_t px = S.x + (2 * xi + 1) * S.Seite / (2 * Seite);
      const TColor Farbe = Bild.Pixel(px, py);
      if (Farbe != MOON_TRANSPARENT) C->SetPixel(x + xi, y + yi, Farbe);
    }
  }
}

void Linie(Canvas* C, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  C->MoveTo(x1, y1);
  C->LineTo(x2, y2);
}

struct ZellRahmenTyp {
  int32_t Links, Oben, Rechts, Unten;
};

void ZeichneTag(Canvas* C, const MasseTyp& M, const ZellRahmenTyp& R, const TagesZelleTyp& Z) {
  const int32_t Polster = M.Px(POLSTER);
  if (Z.Schattiert) Flaeche(C, R.Links, R.Oben, R.Rechts, R.Unten, WAND_SCHATTEN);

  // The day's number.
  Schrift(C, M.Px(TAG_SCHRIFT), fsBold, Z.Rot ? WAND_ROT : WAND_TINTE);
  const int32_t NummerOben = R.Oben + Polster / 2;
  Text(C, R.Links + Polster, NummerOben, L_STR_CnvIntegerToStr(Z.Datum.Day));
  const int32_t NamenOben = NummerOben + C->TextHeight(u"0");

  // The moon at the top right, its time below it.
  if (Z.MondPhase != 0) {
    const int32_t Seite = M.Px(MOND_GROESSE);
    const int32_t MondOben = R.Oben + Polster;
    MondBild(C, Z.MondPhase, R.Rechts - Polster - Seite, MondOben, Seite);
    Schrift(C, M.Px(KLEIN_SCHRIFT), 0, WAND_GRAU);
    const int32_t Mitte = R.Rechts - Polster - Seite / 2;
    Text(C, Mitte - C->TextWidth(Z.MondZeit) / 2, MondOben + Seite + Polster / 3, Z.MondZeit);
  }

  // Sunrise and sunset at the bottom.
  int32_t NamenUnten = R.Unten - Polster / 2;
  if (!Z.Sonnenzeiten.empty()) {
    Schrift(C, M.Px(KLEIN_SCHRIFT), 0, WAND_GRAU);
    const int32_t Zeile = C->TextHeight(Z.Sonnenzeiten);
    NamenUnten = R.Unten - Polster / 2 - Zeile;
    Text(C, R.Links + Polster, NamenUnten, Z.Sonnenzeiten);
  }

  // The names below the number, each wrapped to the cell; when not all lines fit, the last
  // one that does ends in "…".
  const int32_t Breite = R.Rechts - R.Links - 2 * Polster;
  if (Breite <= 0) return;
  struct ZeileTyp {
    std::u16string Text;
    int32_t Schrift;
    bool Gesetzlich;
  };
  std::vector<ZeileTyp> Zeilen;
  for (const TagesNameTyp& Name : Z.Namen) {
    const unsigned Stil = Name.Gesetzlich ? unsigned{fsBold} : 0u;
    int32_t Hoehe = M.Px(NAME_SCHRIFT);
    Schrift(C, Hoehe, Stil, WAND_TINTE);
    const int32_t Wort = BreitestesWort(C, Name.Text);
    if (Wort > Breite) {
      Hoehe = std::max(Ganz(Hoehe * KLEINSTE_SCHRIFT), Ganz(double(Hoehe) * Breite / Wort));
      Schrift(C, Hoehe, Stil, WAND_TINTE);
    }
    for (const std::u16string& Zeile : Umbrechen(C, Name.Text, Breite))
      Zeilen.push_back({Zeile, Hoehe, Name.Gesetzlich});
  }
  int64_t y = NamenOben;
  for (size_t z = 0; z < Zeilen.size(); ++z) {
    const ZeileTyp& Zeile = Zeilen[z];
    Schrift(C, Zeile.Schrift, Zeile.Gesetzlich ? unsigned{fsBold} : 0u, Zeile.Gesetzlich ? WAND_ROT : WAND_TINTE);
    const int32_t ZeilenHoehe = C->TextHeight(Zeile.Text);
    if (y + ZeilenHoehe > NamenUnten) return;
    const bool Folgt = z + 1 < Zeilen.size();
    const bool FolgendePasst = Folgt && y + ZeilenHoehe + ZeilenHoehe <= NamenUnten;
    Text(C, R.Links + Polster, static_cast<int32_t>(y), Folgt && !FolgendePasst ? Zeile.Text + AUSLASSUNG : Zeile.Text);
    if (Folgt && !FolgendePasst) return;
    y += ZeilenHoehe;
  }
}

}  // namespace

int32_t KalenderWoche(const DateRec& Datum) {
  const int32_t Woche = RoheWoche(Datum);
  if (Woche < 1) return WochenImJahr(Datum.Year - 1);
  if (Woche > WochenImJahr(Datum.Year)) return 1;
  return Woche;
}

MonatsRasterTyp MonatsRaster(int32_t Jahr, int32_t Monat) {
  MonatsRasterTyp R;
  if (Monat < 1 || Monat > 12 || Jahr < WAND_MIN_JAHR || Jahr > WAND_MAX_JAHR) return R;
  for (int32_t Tag = 1; Tag <= 31; ++Tag) {
    DateRec Datum{};
    if (ZeilenDatum(Jahr, Monat, Tag, &Datum)) R.Tage.push_back(Datum);
  }
  if (R.Tage.empty()) return R;
  R.ErsteSpalte = L_CALEND_GetDayOfWeek(&R.Tage.front()) - 1;
  R.Zeilen = static_cast<int32_t>((R.ErsteSpalte + R.Tage.size() + 6) / 7);
  return R;
}

std::vector<TagesZelleTyp> TagesZellen(const EinstellTyp& E, const WandkalenderWahlTyp& Wahl,
                                       const MonatsRasterTyp& Raster) {
  std::vector<TagesZelleTyp> Zellen;
  if (Raster.Tage.empty()) return Zellen;

  // The season begins of the year, as the sheet names them.
  const int32_t Jahr = Raster.Tage.front().Year;
  std::vector<JahreszeitTyp> Jahreszeiten;
  for (int32_t Season = SPRING; Season <= WINTER; ++Season) {
    JahreszeitTyp J{};
    TimeRec Zeit{};
    int64_t Abstand = 0;
    if (!JahreszeitBeginn(Jahr, Season, E.ZeitZone, E.GenaueAstronomie, &J.Datum, &Zeit, &Abstand)) continue;
    J.Season = Season;
    J.Text = ZeilenName(HOLIDAY_RELATION_SPRING + Season) + u" " + L_CALEND_GetShortTimeString(&Zeit);
    Jahreszeiten.push_back(J);
  }

  for (const DateRec& Datum : Raster.Tage) {
    TagesDatenTyp D;
    BerechneTagesDaten(E, Datum, &D);
    TagesZelleTyp Z{};
    Z.Datum = Datum;
    Z.WochenTag = D.WochenTag;
    const bool Gesetzlich = D.GesetzlichNr != 0;
    Z.Schattiert = (D.WochenTag == SONNTAG && E.MarkSonntage) || (D.WochenTag == SAMSTAG && E.MarkSamstage) ||
                   (Gesetzlich && E.MarkFeiertage);
    Z.Rot = D.WochenTag == SONNTAG || Gesetzlich;

    if (Gesetzlich) Z.Namen.push_back({L_CALEND_GetFeiertagName(D.GesetzlichNr), true});
    if (D.FeiertagNr != 0 && D.FeiertagNr != D.GesetzlichNr) Z.Namen.push_back({D.FeiertagNameStr, false});
    const int32_t Modus = ZeilenModus(D.FeiertagNr);
    for (const JahreszeitTyp& J : Jahreszeiten) {
      if (GleicherTag(J.Datum, Datum) && Modus != HOLIDAY_RELATION_SPRING + J.Season)
        Z.Namen.push_back({J.Text, false});
    }
    // The clocks go forward or back on the day whose midnight and noon differ in summer time.
    const bool SommerzeitMitternacht = L_CALEND_IsMEST(&Datum, &MITTERNACHT);
    if (SommerzeitMitternacht != L_CALEND_IsMEST(&Datum, &MITTAG)) {
      const int32_t Wechsel = SommerzeitMitternacht ? HOLIDAY_RELATION_DS_OFF : HOLIDAY_RELATION_DS_ON;
      if (Modus != Wechsel) Z.Namen.push_back({ZeilenName(Wechsel), false});
    }

    if (Wahl.Mondphasen && D.DisplayMondPhase != 0) {
      Z.MondPhase = D.DisplayMondPhase;
      Z.MondZeit = L_CALEND_GetShortTimeString(&D.MondPhaseZeit);
    }
    if (Wahl.Sonnenzeiten) {
      Z.Sonnenzeiten = D.SonnAufVorhanden && D.SonnUnterVorhanden
                           ? L_CALEND_GetShortTimeString(&D.SonnAuf) + HALBGEVIERTSTRICH +
                                 L_CALEND_GetShortTimeString(&D.SonnUnter)
                           : std::u16string(KEINE_SONNENZEIT);
    }
    Zellen.push_back(std::move(Z));
  }
  return Zellen;
}

std::u16string FussText(const EinstellTyp& E, const WandkalenderWahlTyp& Wahl) {
  std::u16string Ort;
  if (E.OrtNr != ORT_INDIVIDUELL) Ort = Einstell::CnvStandOrtNummerToName(E.OrtNr);
  if (Ort.empty()) Ort = Grad(E.BreitenGrad, u'N', u'S') + u", " + Grad(E.LaengenGrad, u'O', u'W');
  std::u16string Text = Ort;
  const std::u16string Region = Einstell::CnvRegionNummerToName(E.RegionNr);
  if (!Region.empty()) Text += MITTELPUNKT + u"Feiertage: " + Region;
  if (Wahl.Sonnenzeiten && E.Berechnungsmode >= 0 && E.Berechnungsmode < ANZAHL_MODI) {
    Text += MITTELPUNKT + u"Sonnenzeiten: " + std::u16string(ModusListe[E.Berechnungsmode]);
  }
  return Text + MITTELPUNKT + u"Zeitzone " + Zone(E.ZeitZone);
}

void DrawMonatsblatt(Canvas* C, int32_t FlaechenBreite, int32_t FlaechenHoehe, int32_t Jahr, int32_t Monat,
                     const WandkalenderWahlTyp& Wahl, const EinstellTyp& E) {
  if (C == nullptr || FlaechenBreite < 1 || FlaechenHoehe < 1) return;
  Flaeche(C, 0, 0, FlaechenBreite, FlaechenHoehe, clWhite);
  const int32_t Breite = std::min(FlaechenBreite, GROESSTE_SEITE);
  const int32_t Hoehe = std::min(FlaechenHoehe, GROESSTE_SEITE);
  const MonatsRasterTyp Raster = MonatsRaster(Jahr, Monat);
  if (Raster.Zeilen == 0 || std::min(Breite, Hoehe) < KLEINSTE_SEITE) return;
  const MasseTyp M{double(std::min(Breite, Hoehe))};

  const int32_t Links = M.Px(RAND_SEITE);
  const int32_t Rechts = Breite - M.Px(RAND_SEITE);
  const int32_t Oben = M.Px(RAND_SEITE);

  // Title: the month's name at the left, the year at the right, a rule below.
  Schrift(C, M.Px(TITEL_SCHRIFT), fsBold, WAND_TINTE);
  Text(C, Links, Oben, L_CALEND_MonatsNamen[Monat]);
  Schrift(C, M.Px(TITEL_SCHRIFT), 0, WAND_GRAU);
  TextRechts(C, Rechts, Oben, L_STR_CnvIntegerToStr(Jahr));
  const int32_t Regel = Oben + M.Px(TITEL_HOEHE);
  Flaeche(C, Links, Regel, Rechts, Regel + M.Px(TITEL_LINIE_DICKE), WAND_TINTE);

  // The grid's frame.
  const int32_t KopfOben = Regel + M.Px(TITEL_LINIE_DICKE) + M.Px(TITEL_ABSTAND);
  const int32_t GitterOben = KopfOben + M.Px(KOPF_HOEHE);
  const bool Reform = Jahr == 1582 && Monat == OKT;
  const int32_t FussOben = Hoehe - M.Px(RAND_UNTEN) - M.Px(FUSS_HOEHE) - (Reform ? M.Px(FUSS_HOEHE * 0.75) : 0);
  const int32_t GitterUnten = FussOben;
  const int32_t GitterLinks = Wahl.Wochennummern ? Links + M.Px(KW_BREITE) : Links;
  const auto SpaltenRand = [&](int32_t Spalte) {
    return Ganz(GitterLinks + (double(Rechts) - GitterLinks) * Spalte / 7);
  };
  const auto ZeilenRand = [&](int32_t Zeile) {
    return Ganz(GitterOben + (double(GitterUnten) - GitterOben) * Zeile / Raster.Zeilen);
  };
  const int32_t Polster = M.Px(POLSTER);

  // Weekday names, in full where they fit.
  Schrift(C, M.Px(KOPF_SCHRIFT), fsBold, WAND_TINTE);
  bool Lang = true;
  for (int32_t Tag = MONTAG; Tag <= SONNTAG; ++Tag) {
    const int32_t Platz = SpaltenRand(Tag) - SpaltenRand(Tag - 1) - Polster - Polster / 2;
    if (C->TextWidth(L_CALEND_TagNamen[Tag]) > Platz) Lang = false;
  }
  const int32_t KopfText = KopfOben + (M.Px(KOPF_HOEHE) - C->TextHeight(u"M")) / 2;
  for (int32_t Tag = MONTAG; Tag <= SONNTAG; ++Tag) {
    C->SetFontColor(Tag == SONNTAG ? WAND_ROT : WAND_TINTE);
    const std::u16string Name = Lang ? L_CALEND_TagNamen[Tag] : L_CALEND_TagNamen[Tag].substr(0, 2);
    Text(C, SpaltenRand(Tag - 1) + Polster, KopfText, Name);
  }

  // The cells: outside the month lightly filled, the days with their content.
  for (int32_t Zelle = 0; Zelle < Raster.Zeilen * 7; ++Zelle) {
    const int64_t Index = int64_t{Zelle} - Raster.ErsteSpalte;
    if (Index >= 0 && Index < static_cast<int64_t>(Raster.Tage.size())) continue;
    Flaeche(C, SpaltenRand(Zelle % 7), ZeilenRand(Zelle / 7), SpaltenRand(Zelle % 7 + 1), ZeilenRand(Zelle / 7 + 1),
            WAND_AUSSERHALB);
  }
  const std::vector<TagesZelleTyp> Zellen = TagesZellen(E, Wahl, Raster);
  for (size_t i = 0; i < Zellen.size(); ++i) {
    const ZellRahmenTyp R{SpaltenRand(Raster.Spalte(i)), ZeilenRand(Raster.Zeile(i)), SpaltenRand(Raster.Spalte(i) + 1),
                          ZeilenRand(Raster.Zeile(i) + 1)};
    ZeichneTag(C, M, R, Zellen[i]);
  }

  // The grid's lines over the cells.
  const int32_t Dicke = M.Px(LINIE_DICKE);
  C->SetPenColor(WAND_LINIE);
  C->SetPenWidth(Dicke);
  for (int32_t Zeile = 0; Zeile <= Raster.Zeilen; ++Zeile) {
    Linie(C, Wahl.Wochennummern ? Links : GitterLinks, ZeilenRand(Zeile), Rechts, ZeilenRand(Zeile));
  }
  for (int32_t Spalte = 0; Spalte <= 7; ++Spalte)
    Linie(C, SpaltenRand(Spalte), GitterOben, SpaltenRand(Spalte), GitterUnten);

  // Week numbers in their column, at the height of the day numbers.
  if (Wahl.Wochennummern) {
    Schrift(C, M.Px(KOPF_SCHRIFT), fsBold, WAND_GRAU);
    const int32_t KwBreite = GitterLinks - Links;
    Text(C, Links + (KwBreite - C->TextWidth(u"KW")) / 2, KopfText, u"KW");
    Schrift(C, M.Px(KW_SCHRIFT), 0, WAND_GRAU);
    for (int32_t Zeile = 0; Zeile < Raster.Zeilen; ++Zeile) {
      // Any shown day of the row names its week.
      const size_t Index = static_cast<size_t>(std::max<int64_t>(int64_t{Zeile} * 7 - Raster.ErsteSpalte, 0));
      const std::u16string Woche = L_STR_CnvIntegerToStr(KalenderWoche(Raster.Tage[Index]));
      Text(C, Links + (KwBreite - C->TextWidth(Woche)) / 2, ZeilenRand(Zeile) + Polster, Woche);
    }
  }

  // Footer: place, region, mode and zone; in October 1582 a line on the reform above it. A line
  // too long for the page is set smaller.
  std::vector<std::u16string> Fuss;
  if (Reform) {
    Fuss.push_back(
        u"Auf Donnerstag, 4. Oktober, folgt Freitag, 15. Oktober 1582: der gregorianische Kalender beginnt.");
  }
  Fuss.push_back(FussText(E, Wahl));
  int32_t FussZeile = Hoehe - M.Px(RAND_UNTEN) - M.Px(FUSS_HOEHE * 0.75);
  for (auto Zeile = Fuss.rbegin(); Zeile != Fuss.rend(); ++Zeile) {
    int32_t FussSchrift = M.Px(FUSS_SCHRIFT);
    Schrift(C, FussSchrift, 0, WAND_GRAU);
    const int32_t Breite = C->TextWidth(*Zeile);
    if (Breite > Rechts - Links) {
      FussSchrift = std::max(1, Ganz(double(FussSchrift) * (Rechts - Links) / Breite));
      Schrift(C, FussSchrift, 0, WAND_GRAU);
    }
    Text(C, Links, FussZeile, *Zeile);
    FussZeile -= M.Px(FUSS_HOEHE * 0.75);
  }

  C->SetBrushStyle(TBrushStyle::Solid);
  C->SetBrushColor(clWhite);
  C->SetPenColor(clBlack);
  C->SetPenWidth(1);
}
