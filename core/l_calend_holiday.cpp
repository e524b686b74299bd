// Holiday table, Easter Sunday and the search of a date in the table.
#include "core/l_calend_holiday.h"

#include "core/l_calend_season.h"
#include "core/l_str.h"

// German legal holidays by federal state (state holiday laws) and the customary church feasts,
// observances and calendar events. Rows 13, 17-22, 46 and 60 count from the first Advent
// Sunday; 46 is the second Sunday of May and 60 the third Sunday of October.
const HolidayTyp Holiday[ANZ_FEIERTAGE + 1] = {
    // Tag  Mode  Name                       gesetzlich
    {0, -1, u"", NIRGENDS},  // not a row: never matches
    {101, 0, u"Neujahr", UEBERALL},
    {601, 0, u"Hl. drei Könige", BW | BY | BY_K | ST},
    {-2, 1, u"Karfreitag", UEBERALL},
    {1, 1, u"Ostermontag", UEBERALL},
    {105, 0, u"Maifeiertag", UEBERALL},
    {39, 1, u"Christi Himmelfahrt", UEBERALL},
    {50, 1, u"Pfingstmontag", UEBERALL},
    {60, 1, u"Fronleichnam", BW | BY | BY_K | HE | NW | RP | SL | TH_K},
    {1508, 0, u"Mariä Himmelfahrt", BY_K | SL},
    {310, 0, u"Tag d. Dt. Einheit", UEBERALL},
    {3110, 0, u"Reformationstag", BB | MV | SN | ST | TH | TH_K},
    {111, 0, u"Allerheiligen", BW | BY | BY_K | NW | RP | SL},
    {-11, 2, u"Buß- und Bettag", SN},
    {2512, 0, u"1. Weihnachtstag", UEBERALL},
    {2612, 0, u"2. Weihnachtstag", UEBERALL},
    {1111, 0, u"St. Martin", NIRGENDS},
    {-14, 2, u"Volkstrauertag", NIRGENDS},
    {-7, 2, u"Totensonntag", NIRGENDS},
    {0, 2, u"1. Advent", NIRGENDS},
    {7, 2, u"2. Advent", NIRGENDS},
    {14, 2, u"3. Advent", NIRGENDS},
    {21, 2, u"4. Advent", NIRGENDS},
    {612, 0, u"Nikolaus", NIRGENDS},
    {812, 0, u"Mariä Empfängnis", NIRGENDS},
    {0, 9, u"Winteranfang", NIRGENDS},
    {2412, 0, u"Heilig Abend", NIRGENDS},
    {3112, 0, u"Silvester", NIRGENDS},
    {201, 0, u"St. Berchtold", NIRGENDS},
    {202, 0, u"Maria Lichtmess", NIRGENDS},
    {1402, 0, u"Valentinstag", NIRGENDS},
    {-52, 1, u"Weiberfasching", NIRGENDS},
    {-49, 1, u"Faschingssonntag", NIRGENDS},
    {-48, 1, u"Rosenmontag", NIRGENDS},
    {-47, 1, u"Faschingsdienstag", NIRGENDS},
    {-46, 1, u"Aschermittwoch", NIRGENDS},
    {803, 0, u"Weltfrauentag", NIRGENDS},
    {1903, 0, u"St. Josef", NIRGENDS},
    {0, 6, u"Frühlingsanfang", NIRGENDS},
    {-14, 1, u"Judika", NIRGENDS},
    {-7, 1, u"Palmsonntag", NIRGENDS},
    {-3, 1, u"Gründonnerstag", NIRGENDS},
    {-1, 1, u"Karsamstag", NIRGENDS},
    {0, 1, u"Ostersonntag", NIRGENDS},
    {7, 1, u"Weißer Sonntag", NIRGENDS},
    {505, 0, u"Europatag", NIRGENDS},
    {-203, 2, u"Muttertag", NIRGENDS},
    {49, 1, u"Pfingstsonntag", NIRGENDS},
    {56, 1, u"Dreieinigkeitsfest", NIRGENDS},
    {506, 0, u"Tag der Umwelt", NIRGENDS},
    {0, 7, u"Sommeranfang", NIRGENDS},
    {2406, 0, u"Johannistag", NIRGENDS},
    {2706, 0, u"Siebenschläfer", NIRGENDS},
    {2906, 0, u"Peter und Paul", NIRGENDS},
    {809, 0, u"Mariä Geburt", NIRGENDS},
    {2009, 0, u"Weltkindertag", NIRGENDS},
    {0, 8, u"Herbstanfang", NIRGENDS},
    {410, 0, u"Welttierschutztag", NIRGENDS},
    {1610, 0, u"Welternährungstag", NIRGENDS},
    {0, 5, u"Erntedank", NIRGENDS},
    {-42, 2, u"Kirchweihfest", NIRGENDS},
    {0, 3, u"Sommerzeit Anfang", NIRGENDS},
    {0, 4, u"Sommerzeit Ende", NIRGENDS},
    {211, 0, u"Allerseelen", NIRGENDS},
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

// --- reference days of one year ---

bool IstSonntag(const DateRec* Datum) { return L_CALEND_GetDayOfWeek(Datum) == SONNTAG; }

// The Sunday at or before Datum within its month (at most six steps back).
void ZurueckBisSonntag(DateRec* Datum) {
  for (int32_t i = 0; i < 6 && !IstSonntag(Datum); ++i) {
    --Datum->Day;
  }
}

// The Sunday at or after Datum within its month.
void VorBisSonntag(DateRec* Datum) {
  for (int32_t i = 0; i < 6 && !IstSonntag(Datum); ++i) {
    ++Datum->Day;
  }
}

DateRec ErsterAdvent(uint16_t Jahr) {
  DateRec Advent{24, DEZ, Jahr};  // the fourth Advent Sunday is the last Sunday before 25 December
  ZurueckBisSonntag(&Advent);
  if (Advent.Day > 21) {
    Advent.Day = static_cast<uint8_t>(Advent.Day - 21);
  } else {
    Advent = {static_cast<uint8_t>(Advent.Day + 30 - 21), NOV, Jahr};
  }
  return Advent;
}

DateRec Referenztag(int32_t Mode, uint16_t Jahr) {
  DateRec Datum{1, JAN, Jahr};
  switch (Mode) {
    case HOLIDAY_RELATION_EASTER:
      L_CALEND_GetEasterDay(&Datum, 0);
      break;
    case HOLIDAY_RELATION_ADVENT:
      Datum = ErsterAdvent(Jahr);
      break;
    case HOLIDAY_RELATION_DS_ON:
      Datum = {31, MAR, Jahr};
      ZurueckBisSonntag(&Datum);
      break;
    case HOLIDAY_RELATION_DS_OFF:
      Datum = {31, OKT, Jahr};
      ZurueckBisSonntag(&Datum);
      break;
    case HOLIDAY_RELATION_ERNTE:
      Datum = {1, OKT, Jahr};
      VorBisSonntag(&Datum);
      break;
    default:
      break;
  }
  return Datum;
}

// The reference days of modes 1-5 depend on the year alone; the year sheet asks for every day
// of one year, so they are worked out once per year. Kept as days of the year: within one year
// the day difference of two dates is the difference of their days of the year.
struct JahresReferenzTyp {
  int32_t Jahr = -1;
  int32_t TagImJahr[HOLIDAY_RELATION_ERNTE + 1] = {};  // index by mode 1-5
};
JahresReferenzTyp JahresReferenz;

const JahresReferenzTyp& ReferenzFuerJahr(uint16_t Jahr) {
  if (JahresReferenz.Jahr != Jahr) {
    for (int32_t Mode = HOLIDAY_RELATION_EASTER; Mode <= HOLIDAY_RELATION_ERNTE; ++Mode) {
      const DateRec Datum = Referenztag(Mode, Jahr);
      JahresReferenz.TagImJahr[Mode] = L_CALEND_GetDayOfYear(&Datum);
    }
    JahresReferenz.Jahr = Jahr;
  }
  return JahresReferenz;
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

int32_t L_CALEND_GetFeiertag(const DateRec* DatumPtr, int32_t Bundesland, int32_t ZeitZone) {
  const JahresReferenzTyp& Referenz = ReferenzFuerJahr(DatumPtr->Year);
  const int32_t TagImJahr = L_CALEND_GetDayOfYear(DatumPtr);

  for (int32_t Nr = 1; Nr <= ANZ_FEIERTAGE; ++Nr) {
    const HolidayTyp& Row = Holiday[Nr];
    if (Bundesland != 0 && (Row.gesetzlich & Bundesland) == 0) {
      continue;
    }
    const int32_t Mode = Row.HolidayRelationMode;
    bool Treffer = false;
    if (Mode == HOLIDAY_RELATION_FIX) {
      Treffer = Row.Tag / 100 == DatumPtr->Day && Row.Tag % 100 == DatumPtr->Month;
    } else if (Mode >= HOLIDAY_RELATION_EASTER && Mode <= HOLIDAY_RELATION_ERNTE) {
      Treffer = TagImJahr - Referenz.TagImJahr[Mode] == Row.Tag;
    } else if (Mode >= HOLIDAY_RELATION_SPRING && Mode <= HOLIDAY_RELATION_WINTER) {
      // Asked row by row: the season cache (and the time behind the name) changes exactly as
      // the search reaches these rows.
      DateRec Beginn;
      TimeRec Zeit;
      if (L_CALEND_CalcSeasonBegin(DatumPtr->Year, Mode - HOLIDAY_RELATION_SPRING, ZeitZone, &Zeit, &Beginn)) {
        Treffer = L_CALEND_GetDayDifference(&Beginn, DatumPtr) == Row.Tag;
      }
    }
    if (Treffer) {
      return Nr;
    }
  }
  return 0;
}

std::u16string L_CALEND_GetFeiertagName(int32_t FeiertagNr) {
  if (FeiertagNr < 1 || FeiertagNr > ANZ_FEIERTAGE) {
    return u"";
  }
  const HolidayTyp& Row = Holiday[FeiertagNr];
  std::u16string Name = Row.Name;
  const int32_t Mode = Row.HolidayRelationMode;
  if (Mode >= HOLIDAY_RELATION_SPRING && Mode <= HOLIDAY_RELATION_WINTER) {
    Name += u' ';
    Name += L_STR_Unblank(L_CALEND_GetTimeString(&L_CALEND_SeasonTime[Mode - HOLIDAY_RELATION_SPRING]));
  }
  return Name;
}
