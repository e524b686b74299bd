// The month pages without Qt: ISO week numbers against their definition worked out with the
// standard library's calendar, the grid of a month, what each day's cell shows (names, shading,
// moon, sun times) against the holiday table and known days, the footer, and the page's frame
// on a recording canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <string>
#include <vector>

#include "core/l_calend_holiday.h"
#include "core/l_str.h"
#include "core/regions.h"
#include "platform/pdf_canvas.h"
#include "settings/einstell.h"
#include "tests/recording_canvas.h"
#include "wallcalendar/monatsblatt.h"

namespace {

namespace chr = std::chrono;

EinstellTyp Nuernberg(int32_t Jahr) {
  EinstellTyp E{};
  Einstell::SetDefault(&E);
  E.Jahr = Jahr;
  return E;
}

// ISO 8601 by its definition: the week's Thursday decides the year, and weeks count from the
// Monday of the week that holds 4 January.
int32_t IsoWoche(chr::year_month_day Tag) {
  const chr::sys_days d{Tag};
  const chr::weekday w{d};
  const int Montag0 = static_cast<int>(w.iso_encoding()) - 1;  // 0 Monday ... 6 Sunday
  const chr::sys_days Donnerstag = d - chr::days{Montag0} + chr::days{3};
  const chr::year Jahr = chr::year_month_day{Donnerstag}.year();
  const chr::sys_days Erster{Jahr / chr::January / 1};
  return static_cast<int32_t>((Donnerstag - Erster).count() / 7 + 1);
}

DateRec Datum(int Tag, int Monat, int Jahr) {
  return DateRec{static_cast<uint8_t>(Tag), static_cast<uint8_t>(Monat), static_cast<uint16_t>(Jahr)};
}

TEST(KalenderWoche, EveryDayOfFourGregorianCenturiesAsDefined) {
  int Geprueft = 0;
  for (chr::sys_days d = chr::sys_days{chr::year{1600} / 1 / 1}; d < chr::sys_days{chr::year{2400} / 1 / 1};
       d += chr::days{1}) {
    const chr::year_month_day t{d};
    const DateRec D =
        Datum(static_cast<unsigned>(t.day()), static_cast<unsigned>(t.month()), static_cast<int>(t.year()));
    const int32_t Woche = KalenderWoche(D);
    if (Woche != IsoWoche(t)) {
      ADD_FAILURE() << static_cast<int>(t.year()) << "-" << static_cast<unsigned>(t.month()) << "-"
                    << static_cast<unsigned>(t.day()) << ": " << Woche << " instead of " << IsoWoche(t);
      if (++Geprueft > 10) return;
    }
  }
}

// Known weeks: 2026 begins in week 1 on Thursday, 29 December 2025 is already in it; 2020 and
// 2015 have 53 weeks, 1 January 2021 and 2016 belong to them.
TEST(KalenderWoche, KnownTurnsOfTheYear) {
  struct Fall {
    DateRec Tag;
    int32_t Woche;
  };
  for (const Fall& F : {Fall{Datum(29, 12, 2025), 1}, Fall{Datum(28, 12, 2025), 52}, Fall{Datum(1, 1, 2026), 1},
                        Fall{Datum(31, 12, 2020), 53}, Fall{Datum(1, 1, 2021), 53}, Fall{Datum(3, 1, 2021), 53},
                        Fall{Datum(4, 1, 2021), 1}, Fall{Datum(1, 1, 2016), 53}}) {
    EXPECT_EQ(KalenderWoche(F.Tag), F.Woche) << int{F.Tag.Day} << "." << int{F.Tag.Month} << "." << F.Tag.Year;
  }
}

// The Gregorian calendar repeats every 400 years (146097 days, whole weeks): the last years a
// date can hold have the weeks of their twins 63200 years earlier. The very last day already
// belongs to week 1 of the year after.
TEST(KalenderWoche, TheLastYearsAsTheirTwins) {
  for (chr::sys_days d = chr::sys_days{chr::year{2235} / 1 / 1}; d <= chr::sys_days{chr::year{2335} / 12 / 31};
       d += chr::days{1}) {
    const chr::year_month_day t{d};
    const DateRec D =
        Datum(static_cast<unsigned>(t.day()), static_cast<unsigned>(t.month()), static_cast<int>(t.year()) + 63200);
    ASSERT_EQ(KalenderWoche(D), IsoWoche(t)) << int{D.Day} << "." << int{D.Month} << "." << D.Year;
  }
  EXPECT_EQ(KalenderWoche(Datum(31, 12, 65535)), 1);
}

// The reform: 1 January 1582 was a Monday (week 1); Thursday 4 and Friday 15 October share week
// 40 (39 weeks and 3 or 4 days after it); the year of 355 days ends in week 51, which 1 and
// 2 January 1583 complete.
TEST(KalenderWoche, TheReformKeepsTheWeek) {
  EXPECT_EQ(KalenderWoche(Datum(1, 1, 1582)), 1);
  EXPECT_EQ(KalenderWoche(Datum(4, 10, 1582)), 40);
  EXPECT_EQ(KalenderWoche(Datum(15, 10, 1582)), 40);
  EXPECT_EQ(KalenderWoche(Datum(17, 10, 1582)), 40);
  EXPECT_EQ(KalenderWoche(Datum(18, 10, 1582)), 41);
  EXPECT_EQ(KalenderWoche(Datum(27, 12, 1582)), 51);
  EXPECT_EQ(KalenderWoche(Datum(31, 12, 1582)), 51);
  EXPECT_EQ(KalenderWoche(Datum(2, 1, 1583)), 51);
  EXPECT_EQ(KalenderWoche(Datum(3, 1, 1583)), 1);
}

// In the Julian years and far ahead alike, the week changes exactly on Mondays, to the next
// number or to week 1, never by more.
TEST(KalenderWoche, ChangesOnMondaysOnly) {
  for (const auto& [Von, Bis] : {std::pair{100, 1700}, std::pair{65400, 65535}}) {
    int32_t Vorher = KalenderWoche(Datum(1, 1, Von));
    int Fehler = 0;
    for (int32_t Jahr = Von; Jahr <= Bis && Fehler < 10; ++Jahr) {
      for (int32_t Monat = 1; Monat <= 12; ++Monat) {
        DateRec Tag = Datum(1, Monat, Jahr);
        const int32_t Laenge = L_CALEND_GetLengthOfMonth(&Tag);
        for (int32_t t = 1; t <= Laenge; ++t) {
          if (Jahr == 1582 && Monat == OKT && t >= 5 && t <= 14) continue;
          if (Jahr == Von && Monat == 1 && t == 1) continue;
          Tag.Day = static_cast<uint8_t>(t);
          const int32_t Woche = KalenderWoche(Tag);
          const bool Montag = L_CALEND_GetDayOfWeek(&Tag) == MONTAG;
          const bool Richtig = Montag ? (Woche == Vorher + 1 || (Woche == 1 && Vorher >= 51)) : Woche == Vorher;
          if (!Richtig && ++Fehler <= 10) {
            ADD_FAILURE() << t << "." << Monat << "." << Jahr << ": week " << Woche << " after " << Vorher;
          }
          Vorher = Woche;
        }
      }
    }
  }
}

// ---- The grid ------------------------------------------------------------------------------

TEST(MonatsRaster, RowsAndFirstColumn) {
  struct Fall {
    const char* Name;
    int32_t Jahr, Monat;
    int32_t Zeilen, ErsteSpalte, Tage;
  };
  const Fall FAELLE[] = {
      {"February 2027 from Monday: four rows", 2027, 2, 4, 0, 28},
      {"February 2024, a leap year, from Thursday", 2024, 2, 5, 3, 29},
      {"March 2026 from Sunday: six rows", 2026, 3, 6, 6, 31},
      {"August 2026 from Saturday: six rows", 2026, 8, 6, 5, 31},
      {"February 1900, no leap year", 1900, 2, 5, 3, 28},
      {"February 1500, a Julian leap year", 1500, 2, 5, 5, 29},
      {"October 1582: 1-4 and 15-31 from Monday, three rows", 1582, 10, 3, 0, 21},
      {"December of the last year, from Sunday", 65535, 12, 6, 6, 31},
  };
  for (const Fall& F : FAELLE) {
    SCOPED_TRACE(F.Name);
    const MonatsRasterTyp R = MonatsRaster(F.Jahr, F.Monat);
    EXPECT_EQ(R.Zeilen, F.Zeilen);
    EXPECT_EQ(R.ErsteSpalte, F.ErsteSpalte);
    ASSERT_EQ(R.Tage.size(), static_cast<size_t>(F.Tage));
    EXPECT_EQ(R.Tage.front().Day, 1);
    // Each day stands in the column of its weekday.
    for (size_t i = 0; i < R.Tage.size(); ++i) {
      EXPECT_EQ(R.Spalte(i) + 1, L_CALEND_GetDayOfWeek(&R.Tage[i])) << i;
      EXPECT_LT(R.Zeile(i), R.Zeilen);
    }
  }
  // 15 October 1582 follows 4 October, on the Friday of the same row.
  const MonatsRasterTyp Reform = MonatsRaster(1582, 10);
  EXPECT_EQ(Reform.Tage[3].Day, 4);
  EXPECT_EQ(Reform.Tage[4].Day, 15);
  EXPECT_EQ(Reform.Zeile(4), 0);
  EXPECT_EQ(Reform.Spalte(4), 4);
}

TEST(MonatsRaster, NoPageWithoutAMonthOrAYear) {
  for (const auto& [Jahr, Monat] : {std::pair{2026, 0}, std::pair{2026, 13}, std::pair{99, 1}, std::pair{65536, 1},
                                    std::pair{INT_MIN, 1}, std::pair{2026, INT_MAX}}) {
    const MonatsRasterTyp R = MonatsRaster(Jahr, Monat);
    EXPECT_EQ(R.Zeilen, 0) << Jahr << "/" << Monat;
    EXPECT_TRUE(R.Tage.empty());
  }
}

// ---- The cells -----------------------------------------------------------------------------

const TagesZelleTyp& Zelle(const std::vector<TagesZelleTyp>& Zellen, int Tag) {
  for (const TagesZelleTyp& Z : Zellen) {
    if (Z.Datum.Day == Tag) return Z;
  }
  static const TagesZelleTyp Keine{};
  ADD_FAILURE() << "no cell for day " << Tag;
  return Keine;
}

std::vector<TagesZelleTyp> Zellen(const EinstellTyp& E, int32_t Jahr, int32_t Monat,
                                  WandkalenderWahlTyp Wahl = WandkalenderVorgabe(0)) {
  return TagesZellen(E, Wahl, MonatsRaster(Jahr, Monat));
}

// Names of the holiday table; the legal one of the region first and marked, the shading as the
// sheet's settings say, the number red on Sundays and legal holidays.
TEST(TagesZellen, NamesShadingAndRedDays) {
  const EinstellTyp Bayern = Nuernberg(2026);
  const std::vector<TagesZelleTyp> Oktober = Zellen(Bayern, 2026, 10);
  // Saturday 3 October 2026: a legal holiday everywhere, shaded for it although Saturdays are not.
  const TagesZelleTyp& Einheit = Zelle(Oktober, 3);
  EXPECT_EQ(Einheit.WochenTag, SAMSTAG);
  EXPECT_EQ(Einheit.Namen, (std::vector<TagesNameTyp>{{u"Tag d. Dt. Einheit", true}}));
  EXPECT_TRUE(Einheit.Schattiert);
  EXPECT_TRUE(Einheit.Rot);
  // Saturday 10 October: not shaded, not red; Sunday 11 October: shaded and red, no name.
  EXPECT_FALSE(Zelle(Oktober, 10).Schattiert);
  EXPECT_FALSE(Zelle(Oktober, 10).Rot);
  EXPECT_TRUE(Zelle(Oktober, 11).Schattiert);
  EXPECT_TRUE(Zelle(Oktober, 11).Rot);
  EXPECT_TRUE(Zelle(Oktober, 11).Namen.empty());
  // Saturday 31 October: Reformationstag is no legal holiday in Bayern.
  EXPECT_EQ(Zelle(Oktober, 31).Namen, (std::vector<TagesNameTyp>{{u"Reformationstag", false}}));
  EXPECT_FALSE(Zelle(Oktober, 31).Schattiert);
  // Sunday 25 October: summer time ends.
  EXPECT_EQ(Zelle(Oktober, 25).Namen, (std::vector<TagesNameTyp>{{u"Sommerzeit Ende", false}}));

  // With Saturdays shaded and Sundays not, in Sachsen-Anhalt (where 31 October is legal).
  EinstellTyp Anders = Bayern;
  Anders.MarkSamstage = true;
  Anders.MarkSonntage = false;
  Anders.RegionNr = ST;
  const std::vector<TagesZelleTyp> Z = Zellen(Anders, 2026, 10);
  EXPECT_TRUE(Zelle(Z, 10).Schattiert);
  EXPECT_FALSE(Zelle(Z, 11).Schattiert);
  EXPECT_TRUE(Zelle(Z, 11).Rot);
  EXPECT_EQ(Zelle(Z, 31).Namen, (std::vector<TagesNameTyp>{{u"Reformationstag", true}}));
  // Holidays (and Saturdays) not shaded: the day is still red and named as legal.
  Anders.MarkFeiertage = false;
  Anders.MarkSamstage = false;
  const std::vector<TagesZelleTyp> Ohne = Zellen(Anders, 2026, 10);
  const TagesZelleTyp& Ungeschattet = Zelle(Ohne, 3);
  EXPECT_TRUE(Ungeschattet.Rot);
  EXPECT_FALSE(Ungeschattet.Schattiert);
  EXPECT_EQ(Ungeschattet.Namen, (std::vector<TagesNameTyp>{{u"Tag d. Dt. Einheit", true}}));
}

// The law of the year: Berlin made 8 March a legal holiday from 2019 on.
TEST(TagesZellen, TheLawOfTheYear) {
  EinstellTyp Berlin = Nuernberg(2018);
  Berlin.RegionNr = BE;
  EXPECT_EQ(Zelle(Zellen(Berlin, 2018, 3), 8).Namen, (std::vector<TagesNameTyp>{{u"Weltfrauentag", false}}));
  EXPECT_EQ(Zelle(Zellen(Berlin, 2019, 3), 8).Namen, (std::vector<TagesNameTyp>{{u"Weltfrauentag", true}}));
  EXPECT_TRUE(Zelle(Zellen(Berlin, 2019, 3), 8).Schattiert);
  EXPECT_FALSE(Zelle(Zellen(Berlin, 2018, 3), 8).Schattiert);
}

// Where the sheet has room for one name, the cell names what else the day is: Easter Sunday 2024
// is also the start of summer time, the fourth Advent of 2025 the begin of winter.
TEST(TagesZellen, SeasonBeginsAndSummerTimeBesideTheSheetsName) {
  const EinstellTyp E = Nuernberg(2024);
  EXPECT_EQ(Zelle(Zellen(E, 2024, 3), 31).Namen,
            (std::vector<TagesNameTyp>{{u"Ostersonntag", false}, {u"Sommerzeit Anfang", false}}));
  const std::vector<TagesNameTyp> Advent = Zelle(Zellen(E, 2025, 12), 21).Namen;
  ASSERT_EQ(Advent.size(), 2u);
  EXPECT_EQ(Advent[0], (TagesNameTyp{u"4. Advent", false}));
  EXPECT_EQ(Advent[1].Text.substr(0, 13), u"Winteranfang ");
  // A season begin the sheet names itself is not named twice: spring 2025 at 9:52 (zone 1).
  EXPECT_EQ(Zelle(Zellen(E, 2025, 3), 20).Namen, (std::vector<TagesNameTyp>{{u"Frühlingsanfang 9:52", false}}));
  EXPECT_EQ(Zelle(Zellen(E, 2025, 3), 30).Namen, (std::vector<TagesNameTyp>{{u"Sommerzeit Anfang", false}}));
  // Bayern: 6 January is legal; in Berlin only named.
  EXPECT_EQ(Zelle(Zellen(E, 2025, 1), 6).Namen, (std::vector<TagesNameTyp>{{u"Hl. drei Könige", true}}));
}

// Moon and sun as the sheet has them (its golden file of January 2025: 1 January " 8:11-16:26",
// full moon on 13 January), and only when chosen.
TEST(TagesZellen, MoonAndSunWhenChosen) {
  const EinstellTyp E = Nuernberg(2025);
  const std::vector<TagesZelleTyp> Januar = Zellen(E, 2025, 1);
  EXPECT_EQ(Zelle(Januar, 1).Sonnenzeiten, u"8:11 – 16:26");
  EXPECT_EQ(Zelle(Januar, 13).MondPhase, 3);
  EXPECT_FALSE(Zelle(Januar, 13).MondZeit.empty());
  EXPECT_EQ(Zelle(Januar, 12).MondPhase, 0);
  WandkalenderWahlTyp Ohne = WandkalenderVorgabe(2025);
  Ohne.Sonnenzeiten = Ohne.Mondphasen = false;
  const std::vector<TagesZelleTyp> Leer = Zellen(E, 2025, 1, Ohne);
  EXPECT_TRUE(Zelle(Leer, 1).Sonnenzeiten.empty());
  EXPECT_EQ(Zelle(Leer, 13).MondPhase, 0);
  EXPECT_TRUE(Zelle(Leer, 13).MondZeit.empty());
}

// North of the polar circle the sun does not rise in December: the sheet's mark stands there.
TEST(TagesZellen, PolarNightHasNoSunTimes) {
  EinstellTyp Tromsoe = Nuernberg(2025);
  Tromsoe.OrtNr = ORT_INDIVIDUELL;
  Tromsoe.BreitenGrad = 6965000;
  Tromsoe.LaengenGrad = 1895600;
  Tromsoe.Berechnungsmode = MODE_ASTRONOMISCH;
  for (const TagesZelleTyp& Z : Zellen(Tromsoe, 2025, 12)) {
    EXPECT_EQ(Z.Sonnenzeiten, u"--.--.--") << int{Z.Datum.Day};
  }
  // In May the days are long, with sunrise and sunset.
  EXPECT_NE(Zelle(Zellen(Tromsoe, 2025, 5), 1).Sonnenzeiten, u"--.--.--");
}

// ---- The footer ----------------------------------------------------------------------------

TEST(FussText, PlaceRegionModeAndZone) {
  const WandkalenderWahlTyp Mit = WandkalenderVorgabe(2026);
  WandkalenderWahlTyp Ohne = Mit;
  Ohne.Sonnenzeiten = false;
  EinstellTyp E = Nuernberg(2026);
  EXPECT_EQ(FussText(E, Mit), u"Nürnberg · Feiertage: Bayern · Sonnenzeiten: bürgerlich · Zeitzone UTC+1");
  EXPECT_EQ(FussText(E, Ohne), u"Nürnberg · Feiertage: Bayern · Zeitzone UTC+1");
  E.OrtNr = ORT_INDIVIDUELL;
  E.BreitenGrad = -3386880;  // 33.8688 S
  E.LaengenGrad = 15120930;  // 151.2093 E
  E.RegionNr = 0;
  E.ZeitZone = -5;
  E.Berechnungsmode = MODE_BUERGDAEMM;
  EXPECT_EQ(FussText(E, Mit),
            u"33,87° S, 151,21° O · Sonnenzeiten: Beginn-Ende bürgerliche Dämmerung · Zeitzone UTC-5");
  E.LaengenGrad = -7400600;
  E.BreitenGrad = 4071280;
  E.ZeitZone = 0;
  EXPECT_EQ(FussText(E, Ohne), u"40,71° N, 74,01° W · Zeitzone UTC");
  // A place number no list has is shown by its position.
  E.OrtNr = 99;
  EXPECT_EQ(FussText(E, Ohne), u"40,71° N, 74,01° W · Zeitzone UTC");
}

// ---- The page ------------------------------------------------------------------------------

// The page is white all over first; nothing is drawn beyond it. A page too small to hold a
// month (its short side below 100 pixels) stays white.
TEST(DrawMonatsblatt, StaysInsideItsArea) {
  for (const auto& [Breite, Hoehe] : {std::pair{707, 1000}, std::pair{1414, 1000}, std::pair{100, 141},
                                      std::pair{141, 100}, std::pair{100, 100}, std::pair{99, 1000}, std::pair{1, 1}}) {
    SCOPED_TRACE(std::to_string(Breite) + " x " + std::to_string(Hoehe));
    RecordingCanvas C;
    DrawMonatsblatt(&C, Breite, Hoehe, 2026, 3, WandkalenderVorgabe(2026), Nuernberg(2026));
    std::vector<RecordedOp> Ops;
    for (const RecordedOp& Op : C.Ops) {
      if (Op.Kind != RecordedOp::Font) Ops.push_back(Op);
    }
    ASSERT_FALSE(Ops.empty());
    EXPECT_EQ(Ops[0].Kind, RecordedOp::FillRect);
    EXPECT_EQ(std::vector<int>({Ops[0].x1, Ops[0].y1, Ops[0].x2, Ops[0].y2}), std::vector<int>({0, 0, Breite, Hoehe}));
    EXPECT_EQ(Ops[0].Brush, clWhite);
    for (const RecordedOp& Op : Ops) {
      EXPECT_GE(Op.x1, 0);
      EXPECT_GE(Op.y1, 0);
      EXPECT_LE(Op.x1, Breite);
      EXPECT_LE(Op.y1, Hoehe);
    }
  }
}

// Every day of the month is written once, as its number, in its column; the week numbers at the
// rows when chosen.
TEST(DrawMonatsblatt, EveryDayOnceAndTheWeeks) {
  const auto Texte = [](const WandkalenderWahlTyp& Wahl) {
    RecordingCanvas C;
    DrawMonatsblatt(&C, 1400, 990, 2026, 3, Wahl, Nuernberg(2026));
    std::vector<std::u16string> T;
    for (const RecordedOp& Op : C.Ops) {
      if (Op.Kind == RecordedOp::TextOut) T.push_back(Op.Text);
    }
    return T;
  };
  const auto Zaehle = [](const std::vector<std::u16string>& T, const std::u16string& Text) {
    return std::count(T.begin(), T.end(), Text);
  };
  WandkalenderWahlTyp Wahl = WandkalenderVorgabe(2026);
  const std::vector<std::u16string> Mit = Texte(Wahl);
  EXPECT_EQ(Zaehle(Mit, u"März"), 1);
  EXPECT_EQ(Zaehle(Mit, u"2026"), 1);
  EXPECT_EQ(Zaehle(Mit, u"KW"), 1);
  // Days 1 to 31, and the weeks 9 to 14 of March 2026 (1 March is a Sunday).
  for (int Tag = 15; Tag <= 31; ++Tag) EXPECT_EQ(Zaehle(Mit, L_STR_CnvIntegerToStr(Tag)), 1) << Tag;
  for (int Woche = 9; Woche <= 14; ++Woche) {
    EXPECT_EQ(Zaehle(Mit, L_STR_CnvIntegerToStr(Woche)), 2) << Woche;  // the week and the day
  }
  Wahl.Wochennummern = false;
  const std::vector<std::u16string> Ohne = Texte(Wahl);
  EXPECT_EQ(Zaehle(Ohne, u"KW"), 0);
  for (int Woche = 9; Woche <= 14; ++Woche) EXPECT_EQ(Zaehle(Ohne, L_STR_CnvIntegerToStr(Woche)), 1) << Woche;
}

// Every text of the pages can be set in the PDF's fonts (Windows-1252): no character turns into
// "?" there, in any month, place or zone.
TEST(DrawMonatsblatt, EveryTextHasItsCharactersInThePdfFonts) {
  EinstellTyp Weit = Nuernberg(1582);
  Weit.OrtNr = ORT_INDIVIDUELL;
  Weit.BreitenGrad = -3386880;
  Weit.LaengenGrad = -7400600;
  Weit.ZeitZone = -5;
  Weit.Berechnungsmode = MODE_BUERGDAEMM;
  for (const EinstellTyp& E : {Nuernberg(2026), Weit}) {
    for (const int32_t Jahr : {1582, 2024, 2026}) {
      for (int32_t Monat = 1; Monat <= 12; ++Monat) {
        RecordingCanvas C;
        DrawMonatsblatt(&C, 2397, 3424, Jahr, Monat, WandkalenderVorgabe(Jahr), E);
        for (const RecordedOp& Op : C.Ops) {
          if (Op.Kind != RecordedOp::TextOut) continue;
          EXPECT_EQ(PdfCanvas::Windows1252(Op.Text).find('?'), std::string::npos) << Utf16ToUtf8(Op.Text);
        }
      }
    }
  }
}

// The largest area a surface can name: white all over, the page within its first 100000 pixels.
TEST(DrawMonatsblatt, TheLargestAreaKeepsThePageWithinIt) {
  RecordingCanvas C;
  DrawMonatsblatt(&C, INT_MAX, INT_MAX, 2026, 3, WandkalenderVorgabe(2026), Nuernberg(2026));
  ASSERT_FALSE(C.Ops.empty());
  bool Titel = false;
  for (const RecordedOp& Op : C.Ops) {
    if (Op.Kind == RecordedOp::Font) continue;
    if (Op.Kind == RecordedOp::TextOut && Op.Text == u"März") Titel = true;
    if (&Op == &C.Ops.front() || (Op.Kind == RecordedOp::FillRect && Op.x2 == INT_MAX)) continue;
    EXPECT_LE(Op.x1, 100000);
    EXPECT_LE(Op.y1, 100000);
  }
  EXPECT_TRUE(Titel);
}

TEST(DrawMonatsblatt, NoMonthLeavesTheAreaWhite) {
  for (const auto& [Jahr, Monat] : {std::pair{2026, 0}, std::pair{2026, 13}, std::pair{50, 3}, std::pair{70000, 3}}) {
    RecordingCanvas C;
    DrawMonatsblatt(&C, 707, 1000, Jahr, Monat, WandkalenderVorgabe(2026), Nuernberg(2026));
    size_t Gezeichnet = 0;
    for (const RecordedOp& Op : C.Ops) Gezeichnet += Op.Kind != RecordedOp::Font;
    EXPECT_EQ(Gezeichnet, 1u) << Jahr << "/" << Monat;
  }
  for (const auto& [Breite, Hoehe] :
       {std::pair{0, 1000}, std::pair{707, 0}, std::pair{-1, -1}, std::pair{INT_MIN, 5}}) {
    RecordingCanvas C;
    DrawMonatsblatt(&C, Breite, Hoehe, 2026, 3, WandkalenderVorgabe(2026), Nuernberg(2026));
    EXPECT_TRUE(C.Ops.empty());
  }
}

}  // namespace
