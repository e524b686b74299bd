// Holiday table, Easter Sunday and the search of a date in the table.
#include "core/l_calend_holiday.h"

#include "core/day_number.h"
#include "core/l_calend_season.h"

// German legal holidays by federal state and the customary church feasts, observances and
// calendar events. The regions in gesetzlich are those of the state holiday laws as they stood
// in 2017; HolidayGesetz below adds the changes since. Current as of mid-2025: the last change
// taken in is Berlin's one-off holiday of 8 May 2025.
// Rows 13, 17-22, 46 and 60 count from the first Advent Sunday; 46 is the second Sunday of May
// and 60 the third Sunday of October.
const HolidayTyp Holiday[ANZ_FEIERTAGE + 1] = {
    // Tag  Mode                            Name                     gesetzlich
    {0, -1, u"", NIRGENDS},  // not a row: never matches
    {101, HOLIDAY_RELATION_FIX, u"Neujahr", UEBERALL},
    {601, HOLIDAY_RELATION_FIX, u"Hl. drei Könige", BW | BY | BY_K | ST},
    {-2, HOLIDAY_RELATION_EASTER, u"Karfreitag", UEBERALL},
    {1, HOLIDAY_RELATION_EASTER, u"Ostermontag", UEBERALL},
    {105, HOLIDAY_RELATION_FIX, u"Maifeiertag", UEBERALL},
    {39, HOLIDAY_RELATION_EASTER, u"Christi Himmelfahrt", UEBERALL},
    {50, HOLIDAY_RELATION_EASTER, u"Pfingstmontag", UEBERALL},
    {60, HOLIDAY_RELATION_EASTER, u"Fronleichnam", BW | BY | BY_K | HE | NW | RP | SL | TH_K},
    {1508, HOLIDAY_RELATION_FIX, u"Mariä Himmelfahrt", BY_K | SL},
    {310, HOLIDAY_RELATION_FIX, u"Tag d. Dt. Einheit", UEBERALL},
    {3110, HOLIDAY_RELATION_FIX, u"Reformationstag", BB | MV | SN | ST | TH | TH_K},
    {111, HOLIDAY_RELATION_FIX, u"Allerheiligen", BW | BY | BY_K | NW | RP | SL},
    {-11, HOLIDAY_RELATION_ADVENT, u"Buß- und Bettag", SN},
    {2512, HOLIDAY_RELATION_FIX, u"1. Weihnachtstag", UEBERALL},
    {2612, HOLIDAY_RELATION_FIX, u"2. Weihnachtstag", UEBERALL},
    {1111, HOLIDAY_RELATION_FIX, u"St. Martin", NIRGENDS},
    {-14, HOLIDAY_RELATION_ADVENT, u"Volkstrauertag", NIRGENDS},
    {-7, HOLIDAY_RELATION_ADVENT, u"Totensonntag", NIRGENDS},
    {0, HOLIDAY_RELATION_ADVENT, u"1. Advent", NIRGENDS},
    {7, HOLIDAY_RELATION_ADVENT, u"2. Advent", NIRGENDS},
    {14, HOLIDAY_RELATION_ADVENT, u"3. Advent", NIRGENDS},
    {21, HOLIDAY_RELATION_ADVENT, u"4. Advent", NIRGENDS},
    {612, HOLIDAY_RELATION_FIX, u"Nikolaus", NIRGENDS},
    {812, HOLIDAY_RELATION_FIX, u"Mariä Empfängnis", NIRGENDS},
    {0, HOLIDAY_RELATION_WINTER, u"Winteranfang", NIRGENDS},
    {2412, HOLIDAY_RELATION_FIX, u"Heilig Abend", NIRGENDS},
    {3112, HOLIDAY_RELATION_FIX, u"Silvester", NIRGENDS},
    {201, HOLIDAY_RELATION_FIX, u"St. Berchtold", NIRGENDS},
    {202, HOLIDAY_RELATION_FIX, u"Maria Lichtmess", NIRGENDS},
    {1402, HOLIDAY_RELATION_FIX, u"Valentinstag", NIRGENDS},
    {-52, HOLIDAY_RELATION_EASTER, u"Weiberfasching", NIRGENDS},
    {-49, HOLIDAY_RELATION_EASTER, u"Faschingssonntag", NIRGENDS},
    {-48, HOLIDAY_RELATION_EASTER, u"Rosenmontag", NIRGENDS},
    {-47, HOLIDAY_RELATION_EASTER, u"Faschingsdienstag", NIRGENDS},
    {-46, HOLIDAY_RELATION_EASTER, u"Aschermittwoch", NIRGENDS},
    {803, HOLIDAY_RELATION_FIX, u"Weltfrauentag", NIRGENDS},
    {1903, HOLIDAY_RELATION_FIX, u"St. Josef", NIRGENDS},
    {0, HOLIDAY_RELATION_SPRING, u"Frühlingsanfang", NIRGENDS},
    {-14, HOLIDAY_RELATION_EASTER, u"Judika", NIRGENDS},
    {-7, HOLIDAY_RELATION_EASTER, u"Palmsonntag", NIRGENDS},
    {-3, HOLIDAY_RELATION_EASTER, u"Gründonnerstag", NIRGENDS},
    {-1, HOLIDAY_RELATION_EASTER, u"Karsamstag", NIRGENDS},
    {0, HOLIDAY_RELATION_EASTER, u"Ostersonntag", NIRGENDS},
    {7, HOLIDAY_RELATION_EASTER, u"Weißer Sonntag", NIRGENDS},
    {505, HOLIDAY_RELATION_FIX, u"Europatag", NIRGENDS},
    {-203, HOLIDAY_RELATION_ADVENT, u"Muttertag", NIRGENDS},
    {49, HOLIDAY_RELATION_EASTER, u"Pfingstsonntag", NIRGENDS},
    {56, HOLIDAY_RELATION_EASTER, u"Dreieinigkeitsfest", NIRGENDS},
    {506, HOLIDAY_RELATION_FIX, u"Tag der Umwelt", NIRGENDS},
    {0, HOLIDAY_RELATION_SUMMER, u"Sommeranfang", NIRGENDS},
    {2406, HOLIDAY_RELATION_FIX, u"Johannistag", NIRGENDS},
    {2706, HOLIDAY_RELATION_FIX, u"Siebenschläfer", NIRGENDS},
    {2906, HOLIDAY_RELATION_FIX, u"Peter und Paul", NIRGENDS},
    {809, HOLIDAY_RELATION_FIX, u"Mariä Geburt", NIRGENDS},
    {2009, HOLIDAY_RELATION_FIX, u"Weltkindertag", NIRGENDS},
    {0, HOLIDAY_RELATION_AUTUMN, u"Herbstanfang", NIRGENDS},
    {410, HOLIDAY_RELATION_FIX, u"Welttierschutztag", NIRGENDS},
    {1610, HOLIDAY_RELATION_FIX, u"Welternährungstag", NIRGENDS},
    {0, HOLIDAY_RELATION_ERNTE, u"Erntedank", NIRGENDS},
    {-42, HOLIDAY_RELATION_ADVENT, u"Kirchweihfest", NIRGENDS},
    {0, HOLIDAY_RELATION_DS_ON, u"Sommerzeit Anfang", NIRGENDS},
    {0, HOLIDAY_RELATION_DS_OFF, u"Sommerzeit Ende", NIRGENDS},
    {211, HOLIDAY_RELATION_FIX, u"Allerseelen", NIRGENDS},
    {805, HOLIDAY_RELATION_EINMALIG, u"Tag der Befreiung", NIRGENDS},
};

// Changes of the state holiday laws since 2017, each by the law or decision that made it:
// - 31 October 2017, the 500th anniversary of the Reformation, was made a legal holiday once in
//   every state that did not have it, each by its own law or ordinance (Bavaria by an amendment
//   of its Feiertagsgesetz passed by the Landtag in 2017).
// - Reformationstag from 2018 on: Schleswig-Holstein (Gesetz über Sonn- und Feiertage, § 2,
//   passed by the Landtag on 22 February 2018), Hamburg ("Tag der Reformation", passed by the
//   Bürgerschaft on 28 February 2018), Niedersachsen (Gesetz zur Änderung des Niedersächsischen
//   Gesetzes über die Feiertage of 22 June 2018, Nds. GVBl. S. 122) and Bremen (Gesetz über die
//   Sonn- und Feiertage, passed by the Bürgerschaft on 20 June 2018, Brem.GBl. S. 302).
// - Weltfrauentag (8 March) from 2019 on in Berlin, and 8 May 2020 ("Tag der Befreiung") once:
//   Berliner Gesetz über die Sonn- und Feiertage as amended by the Abgeordnetenhaus on
//   24 January 2019.
// - Weltkindertag (20 September) from 2019 on in Thüringen: Drittes Gesetz zur Änderung des
//   Thüringer Feier- und Gedenktagsgesetzes, passed by the Landtag in February 2019.
// - Weltfrauentag from 2023 on in Mecklenburg-Vorpommern: Feiertagsgesetz M-V as amended by the
//   Landtag in June 2022.
// - 8 May 2025, the 80th anniversary of the end of the war, once in Berlin: Berliner
//   Feiertagsgesetz as amended by the Abgeordnetenhaus in 2024.
// Not taken in: the Abgeordnetenhaus' resolution of 2024 that 17 June 2028 be a holiday once in
// Berlin, which is no law yet.
const HolidayGesetzTyp HolidayGesetz[ANZ_GESETZESAENDERUNGEN] = {
    // Nr  VonJahr  BisJahr           Regionen
    {11, 2017, 2017, UEBERALL},
    {11, 2018, BIS_AUF_WEITERES, HB | HH | NI | SH},
    {36, 2019, BIS_AUF_WEITERES, BE},
    {55, 2019, BIS_AUF_WEITERES, TH | TH_K},
    {64, 2020, 2020, BE},
    {36, 2023, BIS_AUF_WEITERES, MV},
    {64, 2025, 2025, BE},
};

namespace {

struct OsterTagTyp {
  int32_t Tag;
  int32_t Monat;
  bool operator==(const OsterTagTyp&) const = default;
};

// All three formulas take Jahr >= 0, so every div and mod below works on non-negative values
// and no divisor is zero (H + 1 >= 1).

// Holds for 1900-2099 only.
OsterTagTyp OsterFormel1(int32_t Jahr) {
  const int32_t A = Jahr % 19;
  const int32_t B = Jahr % 4;
  const int32_t C = Jahr % 7;
  const int32_t D = (19 * A + 24) % 30;
  const int32_t E = (2 * B + 4 * C + 6 * D + 5) % 7;
  OsterTagTyp Ostern{22 + D + E, 3};
  if (Ostern.Tag > 31) {
    Ostern = {D + E - 9, 4};
  }
  if (Ostern.Tag == 26 && Ostern.Monat == 4) {
    Ostern.Tag = 19;
  }
  if (Ostern.Tag == 25 && Ostern.Monat == 4 && D == 28 && E == 6 && A > 10) {
    Ostern.Tag = 18;
  }
  return Ostern;
}

// Gauss with the century corrections M and S.
OsterTagTyp OsterFormel2(int32_t Jahr) {
  const int32_t K = Jahr / 100;
  const int32_t M = 15 + (3 * K + 3) / 4 - (8 * K + 13) / 25;
  const int32_t S = 2 - (3 * K + 3) / 4;
  const int32_t A = Jahr % 19;
  const int32_t D = (19 * A + M) % 30;
  const int32_t R = (D + A / 11) / 29;
  const int32_t OG = 21 + D - R;                      // Paschal full moon, days from 1 March - 1
  const int32_t SZ = 7 - (Jahr + Jahr / 4 + S) % 7;   // first Sunday of March
  const int32_t OE = 7 - (OG - SZ) % 7;
  OsterTagTyp Ostern{OG + OE, 3};
  if (Ostern.Tag > 31) {
    Ostern = {Ostern.Tag - 31, 4};
  }
  return Ostern;
}

// Meeus/Jones/Butcher style.
OsterTagTyp OsterFormel3(int32_t Jahr) {
  const int32_t G = Jahr % 19;
  const int32_t C = Jahr / 100;
  const int32_t H = (C - C / 4 - (8 * C + 13) / 25 + 19 * G + 15) % 30;
  const int32_t I = H - (1 - 29 / (H + 1)) * (H / 28) * ((21 - G) / 11);
  const int32_t J = (Jahr + Jahr / 4 + I + 2 - C + C / 4) % 7;
  const int32_t L = I - J;
  OsterTagTyp Ostern{0, 3 + (L + 40) / 44};
  Ostern.Tag = L + 28 - 31 * (Ostern.Monat / 4);
  if (Ostern.Tag == 26 && Ostern.Monat == 4) {
    Ostern.Tag = 19;
  }
  if (Jahr == 1954 || Jahr == 2049) {
    Ostern.Tag = 18;
  }
  return Ostern;
}

// --- one year's reference days and legal regions ---

// Days of a year counted as they passed: the day of the year from 1 January in the calendar of
// the date, so that a Gregorian date of 1582 lies the ten dropped days nearer to Julian
// 1 January 1582. As everywhere in the date core, a date of 5-14 October 1582 counts as
// Gregorian, one of 25 September - 4 October.
int32_t VergangeneTage(const DateRec* Datum) {
  const int32_t Jahr = Datum->Year;
  return L_CALEND_GetDayOfYear(Datum) + NewYearInCalendarOf(Jahr, Datum->Month, Datum->Day) -
         NewYearInCalendarOf(Jahr, JAN, 1);
}

// The Sunday at or before the date, and the one at or after it, in days as they passed: in
// October 1582 the Thursday 4 October is followed by Friday 15 October.
int32_t SonntagBis(const DateRec* Datum) { return VergangeneTage(Datum) - L_CALEND_GetDayOfWeek(Datum) % SONNTAG; }
int32_t SonntagAb(const DateRec* Datum) {
  return VergangeneTage(Datum) + (SONNTAG - L_CALEND_GetDayOfWeek(Datum)) % SONNTAG;
}

// The reference day of a mode 1-5 in Jahr.
int32_t Referenztag(int32_t Mode, uint16_t Jahr) {
  switch (Mode) {
    case HOLIDAY_RELATION_EASTER: {
      DateRec Ostern{1, JAN, Jahr};
      L_CALEND_GetEasterDay(&Ostern, 0);
      return VergangeneTage(&Ostern);
    }
    case HOLIDAY_RELATION_ADVENT: {
      // The fourth Advent Sunday is the last Sunday before 25 December; the first three weeks earlier.
      const DateRec HeiligAbend{24, DEZ, Jahr};
      return SonntagBis(&HeiligAbend) - 21;
    }
    case HOLIDAY_RELATION_DS_ON: {
      const DateRec MaerzEnde{31, MAR, Jahr};
      return SonntagBis(&MaerzEnde);
    }
    case HOLIDAY_RELATION_DS_OFF: {
      const DateRec OktoberEnde{31, OKT, Jahr};
      return SonntagBis(&OktoberEnde);
    }
    case HOLIDAY_RELATION_ERNTE: {
      const DateRec OktoberAnfang{1, OKT, Jahr};
      return SonntagAb(&OktoberAnfang);
    }
    default:
      return 0;
  }
}

// How a row is matched against a date.
enum ArtTyp : uint8_t {
  ART_KEINE,        // never (a mode outside the table's)
  ART_TAG_MONAT,    // fixed rows: day * 256 + month of the date
  ART_TAGE,         // modes 1-5: the date in VergangeneTage
  ART_JAHRESZEIT,   // modes 6-9: the season begin in the caller's zone
};

// What the search needs of one year, row by row: the legal regions and whether the row has a
// day at all, how it is matched and the value it is matched with. All of it depends on the year
// alone, and the year sheet asks for every day of one year, so it is worked out once per year
// (the search then compares one number per row). Module state; L_CALEND_ResetHolidayCache
// empties it.
constexpr uint32_t VORHANDEN = 1u << 31;  // beside the 18 region bits: the row has a day this year

// The rows with a day of their own in the year (fixed days and days counted from a reference) that
// fall on each day, in table order, indexed by VergangeneTage: a real date of the year finds its
// candidates at once, and only the season rows before them need the table's order.
constexpr int32_t MAX_ZEILEN_JE_TAG = 7;
struct TagesZeilenTyp {
  uint8_t Anzahl = 0;
  uint8_t Nr[MAX_ZEILEN_JE_TAG] = {};
};

struct JahresDatenTyp {
  int32_t Jahr = -1;
  uint32_t Maske[ANZ_FEIERTAGE + 1] = {};        // legal regions | VORHANDEN
  ArtTyp Art[ANZ_FEIERTAGE + 1] = {};
  int32_t Schluessel[ANZ_FEIERTAGE + 1] = {};    // the day * 256 + month, or the day in VergangeneTage
  TagesZeilenTyp ProTag[367] = {};               // by VergangeneTage 1-366
  bool ProTagVollstaendig = false;               // false when a day had more rows than its entry holds
  int32_t JahreszeitZeilen[ANZ_FEIERTAGE] = {};  // the season rows, in table order
  int32_t AnzahlJahreszeitZeilen = 0;
};
JahresDatenTyp JahresDaten;

// The begin behind each season row as the search last found it, one per season: the row's name
// shows the time of the begin on the day it was found for (in that day's year and zone), whatever
// was computed since. Module state; L_CALEND_ResetHolidayCache empties it.
struct GefundenerBeginnTyp {
  bool Gueltig = false;
  TimeRec Zeit = {};
};
GefundenerBeginnTyp GefundenerBeginn[WINTER + 1];

bool GiltImJahr(const HolidayGesetzTyp& Aenderung, int32_t Nr, int32_t Jahr) {
  return Aenderung.Nr == Nr && Jahr >= Aenderung.VonJahr && Jahr <= Aenderung.BisJahr;
}

// A one-off row has its day only in the years its changes name.
bool ImJahrVorhanden(int32_t Nr, int32_t Jahr) {
  if (Holiday[Nr].HolidayRelationMode != HOLIDAY_RELATION_EINMALIG) {
    return true;
  }
  for (const HolidayGesetzTyp& Aenderung : HolidayGesetz) {
    if (GiltImJahr(Aenderung, Nr, Jahr)) {
      return true;
    }
  }
  return false;
}

int32_t TagMonat(int32_t Tag, int32_t Monat) { return Tag * 256 + Monat; }

// A day that the calendar has: a month 1-12, a day of it, and not one of 5-14 October 1582. On
// these days VergangeneTage counts each day of a year once.
bool IstEchterTag(const DateRec& Datum) {
  return Datum.Month >= JAN && Datum.Month <= DEZ && Datum.Day >= 1 && Datum.Day <= L_CALEND_GetLengthOfMonth(&Datum) &&
         !(Datum.Year == 1582 && Datum.Month == OKT && Datum.Day >= 5 && Datum.Day <= 14);
}

void ZumTag(JahresDatenTyp& Daten, int32_t Tage, int32_t Nr) {
  if (Tage < 1 || Tage > 366) return;  // no real date of the year has it
  TagesZeilenTyp& Tag = Daten.ProTag[Tage];
  if (Tag.Anzahl == MAX_ZEILEN_JE_TAG) {
    Daten.ProTagVollstaendig = false;
    return;
  }
  Tag.Nr[Tag.Anzahl++] = static_cast<uint8_t>(Nr);
}

const JahresDatenTyp& DatenFuerJahr(uint16_t Jahr) {
  if (JahresDaten.Jahr == Jahr) {
    return JahresDaten;
  }
  JahresDaten = JahresDatenTyp{};
  JahresDaten.ProTagVollstaendig = true;
  int32_t Referenz[HOLIDAY_RELATION_ERNTE + 1] = {};
  for (int32_t Mode = HOLIDAY_RELATION_EASTER; Mode <= HOLIDAY_RELATION_ERNTE; ++Mode) {
    Referenz[Mode] = Referenztag(Mode, Jahr);
  }
  for (int32_t Nr = 1; Nr <= ANZ_FEIERTAGE; ++Nr) {
    const HolidayTyp& Row = Holiday[Nr];
    const int32_t Mode = Row.HolidayRelationMode;
    const bool Vorhanden = ImJahrVorhanden(Nr, Jahr);
    JahresDaten.Maske[Nr] = static_cast<uint32_t>(L_CALEND_GetGesetzlich(Nr, Jahr)) | (Vorhanden ? VORHANDEN : 0);
    JahresDaten.Art[Nr] = ART_KEINE;
    JahresDaten.Schluessel[Nr] = 0;
    if (Mode == HOLIDAY_RELATION_FIX || Mode == HOLIDAY_RELATION_EINMALIG) {
      JahresDaten.Art[Nr] = ART_TAG_MONAT;
      JahresDaten.Schluessel[Nr] = TagMonat(Row.Tag / 100, Row.Tag % 100);
      const DateRec Tag{static_cast<uint8_t>(Row.Tag / 100), static_cast<uint8_t>(Row.Tag % 100), Jahr};
      if (IstEchterTag(Tag)) ZumTag(JahresDaten, VergangeneTage(&Tag), Nr);
    } else if (Mode >= HOLIDAY_RELATION_EASTER && Mode <= HOLIDAY_RELATION_ERNTE) {
      JahresDaten.Art[Nr] = ART_TAGE;
      JahresDaten.Schluessel[Nr] = Referenz[Mode] + Row.Tag;
      ZumTag(JahresDaten, JahresDaten.Schluessel[Nr], Nr);
    } else if (Mode >= HOLIDAY_RELATION_SPRING && Mode <= HOLIDAY_RELATION_WINTER) {
      JahresDaten.Art[Nr] = ART_JAHRESZEIT;
      JahresDaten.JahreszeitZeilen[JahresDaten.AnzahlJahreszeitZeilen++] = Nr;
    }
  }
  JahresDaten.Jahr = Jahr;
  return JahresDaten;
}

}  // namespace

void L_CALEND_GetEasterDay(DateRec* date_p, int32_t FormelNr) {
  const int32_t Jahr = date_p->Year;
  OsterTagTyp Ostern{1, 1};
  switch (FormelNr) {
    case 0: {
      const OsterTagTyp Ostern1 = OsterFormel1(Jahr);
      const OsterTagTyp Ostern2 = OsterFormel2(Jahr);
      if (Ostern1 == Ostern2) {
        Ostern = Ostern1;
      } else if (const OsterTagTyp Ostern3 = OsterFormel3(Jahr); Ostern1 == Ostern3) {
        Ostern = Ostern1;
      } else {
        Ostern = Ostern2;
      }
      break;
    }
    case 1:
      Ostern = OsterFormel1(Jahr);
      break;
    case 2:
      Ostern = OsterFormel2(Jahr);
      break;
    case 3:
      Ostern = OsterFormel3(Jahr);
      break;
    default:
      break;
  }
  date_p->Day = static_cast<uint8_t>(Ostern.Tag);
  date_p->Month = static_cast<uint8_t>(Ostern.Monat);
}

int32_t L_CALEND_GetGesetzlich(int32_t FeiertagNr, int32_t Jahr) {
  if (FeiertagNr < 1 || FeiertagNr > ANZ_FEIERTAGE) {
    return NIRGENDS;
  }
  int32_t Regionen = Holiday[FeiertagNr].gesetzlich;
  for (const HolidayGesetzTyp& Aenderung : HolidayGesetz) {
    if (GiltImJahr(Aenderung, FeiertagNr, Jahr)) {
      Regionen |= Aenderung.Regionen;
    }
  }
  return Regionen;
}

namespace {

// Whether the season row Nr falls on the date, its begin computed (or taken from the cache) in
// ZeitZone. Asked row by row as the search reaches the row: the season cache (and the time behind
// the name) changes exactly so.
bool JahreszeitAmTag(int32_t Nr, const DateRec* DatumPtr, int32_t TagImJahr, int32_t ZeitZone) {
  const HolidayTyp& Row = Holiday[Nr];
  const int32_t Season = Row.HolidayRelationMode - HOLIDAY_RELATION_SPRING;
  DateRec Beginn;
  TimeRec Zeit;
  if (!L_CALEND_CalcSeasonBegin(DatumPtr->Year, Season, ZeitZone, &Zeit, &Beginn)) return false;
  // Within one year the day difference is that of the days of the year.
  const int32_t Differenz = Beginn.Year == DatumPtr->Year ? TagImJahr - L_CALEND_GetDayOfYear(&Beginn)
                                                          : L_CALEND_GetDayDifference(&Beginn, DatumPtr);
  if (Differenz != Row.Tag) return false;
  GefundenerBeginn[Season] = {true, Zeit};
  return true;
}

// Whether row Nr of the year's data falls on the date (TagImJahr and Tage of the date).
bool ZeileAmTag(const JahresDatenTyp& Jahr, int32_t Nr, const DateRec* DatumPtr, int32_t TagImJahr, int32_t Tage,
                int32_t ZeitZone) {
  switch (Jahr.Art[Nr]) {
    case ART_TAG_MONAT:
      return Jahr.Schluessel[Nr] == TagMonat(DatumPtr->Day, DatumPtr->Month);
    case ART_TAGE:
      return Jahr.Schluessel[Nr] == Tage;
    case ART_JAHRESZEIT:
      return JahreszeitAmTag(Nr, DatumPtr, TagImJahr, ZeitZone);
    case ART_KEINE:
      break;
  }
  return false;
}

}  // namespace

int32_t L_CALEND_GetFeiertag(const DateRec* DatumPtr, int32_t Bundesland, int32_t ZeitZone) {
  const JahresDatenTyp& Jahr = DatenFuerJahr(DatumPtr->Year);
  const int32_t TagImJahr = L_CALEND_GetDayOfYear(DatumPtr);
  const int32_t Tage = VergangeneTage(DatumPtr);
  // Region 0 takes every row the year has; a region mask the rows whose legal regions it shares.
  const uint32_t Filter = Bundesland == 0 ? VORHANDEN : static_cast<uint32_t>(Bundesland) & ~VORHANDEN;

  if (Jahr.ProTagVollstaendig && IstEchterTag(*DatumPtr)) {
    // The first row of the day's own that qualifies; before it only the season rows can come.
    int32_t Erste = 0;
    const TagesZeilenTyp& Kandidaten = Jahr.ProTag[Tage];
    for (int32_t i = 0; i < Kandidaten.Anzahl && Erste == 0; ++i) {
      if ((Jahr.Maske[Kandidaten.Nr[i]] & Filter) != 0) Erste = Kandidaten.Nr[i];
    }
    for (int32_t i = 0; i < Jahr.AnzahlJahreszeitZeilen; ++i) {
      const int32_t Nr = Jahr.JahreszeitZeilen[i];
      if (Erste != 0 && Nr > Erste) break;
      if ((Jahr.Maske[Nr] & Filter) != 0 && JahreszeitAmTag(Nr, DatumPtr, TagImJahr, ZeitZone)) return Nr;
    }
    return Erste;
  }

  // Any other record goes through the table row by row.
  for (int32_t Nr = 1; Nr <= ANZ_FEIERTAGE; ++Nr) {
    if ((Jahr.Maske[Nr] & Filter) != 0 && ZeileAmTag(Jahr, Nr, DatumPtr, TagImJahr, Tage, ZeitZone)) return Nr;
  }
  return 0;
}

int32_t L_CALEND_GetFeiertage(const DateRec* DatumPtr, int32_t Bundesland, int32_t ZeitZone,
                              int32_t Nummern[ANZ_FEIERTAGE]) {
  const JahresDatenTyp& Jahr = DatenFuerJahr(DatumPtr->Year);
  const int32_t TagImJahr = L_CALEND_GetDayOfYear(DatumPtr);
  const int32_t Tage = VergangeneTage(DatumPtr);
  const uint32_t Filter = Bundesland == 0 ? VORHANDEN : static_cast<uint32_t>(Bundesland) & ~VORHANDEN;
  int32_t Anzahl = 0;
  for (int32_t Nr = 1; Nr <= ANZ_FEIERTAGE; ++Nr) {
    if ((Jahr.Maske[Nr] & Filter) != 0 && ZeileAmTag(Jahr, Nr, DatumPtr, TagImJahr, Tage, ZeitZone)) {
      Nummern[Anzahl++] = Nr;
    }
  }
  return Anzahl;
}

std::u16string L_CALEND_GetFeiertagName(int32_t FeiertagNr) {
  if (FeiertagNr < 1 || FeiertagNr > ANZ_FEIERTAGE) {
    return u"";
  }
  const HolidayTyp& Row = Holiday[FeiertagNr];
  std::u16string Name = Row.Name;
  const int32_t Mode = Row.HolidayRelationMode;
  if (Mode >= HOLIDAY_RELATION_SPRING && Mode <= HOLIDAY_RELATION_WINTER) {
    // Before any search found the row: the last begin computed for the season.
    const int32_t Season = Mode - HOLIDAY_RELATION_SPRING;
    const GefundenerBeginnTyp& Gefunden = GefundenerBeginn[Season];
    const TimeRec& Zeit = Gefunden.Gueltig ? Gefunden.Zeit : L_CALEND_SeasonTime[Season];
    Name += u' ';
    Name += L_CALEND_GetShortTimeString(&Zeit);
  }
  return Name;
}

void L_CALEND_ResetHolidayCache() {
  JahresDaten = JahresDatenTyp{};
  for (GefundenerBeginnTyp& Gefunden : GefundenerBeginn) Gefunden = {};
}
