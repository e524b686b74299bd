// The year sheet drawn on a recording canvas: layout, day lines, display modes, odd years and
// bad settings.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>

#include "astro/l_astromoon.h"
#include "astro/sun.h"
#include "core/l_calend.h"
#include "core/l_calend_holiday.h"
#include "core/l_calend_season.h"
#include "core/l_str.h"
#include "yearsheet/tages_daten.h"
#include "tests/yearsheet/year_sheet_test_util.h"
#include "yearsheet/moon_pictures.h"

namespace {

std::u16string U(const char* s) { return Utf8ToUtf16(s); }

// "h:mm" of a minute of the day, as the sheet writes a time without blanks.
std::u16string Clock(int Minutes) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d:%02d", Minutes / 60, Minutes % 60);
  return U(buf);
}

int SunsetMinutes(const EinstellTyp& E, DateRec Datum) {
  TimeRec t{};
  SunSet3(&t, &Datum, E.ZeitZone, E.LaengenGrad / 100000.0, E.BreitenGrad / 100000.0, Einstell::CalcHorizontHoehe(&E));
  return t.Hour * 60 + t.Min;
}

std::u16string SunText(const EinstellTyp& E, DateRec Datum) {
  TimeRec a{}, u{};
  const double lon = E.LaengenGrad / 100000.0, lat = E.BreitenGrad / 100000.0, h = Einstell::CalcHorizontHoehe(&E);
  EXPECT_TRUE(SunRaise3(&a, &Datum, E.ZeitZone, lon, lat, h));
  EXPECT_TRUE(SunSet3(&u, &Datum, E.ZeitZone, lon, lat, h));
  return Clock(a.Hour * 60 + a.Min) + u"-" + Clock(u.Hour * 60 + u.Min);
}

// ---------------------------------------------------------------------------------------------
// Layout

TEST(YearSheetLayout, SmallSheetFigures) {
  RecordedSheet s(DefaultSettings(2025), 600, 340);
  const RecordingCanvas& c = s.Canvas;
  ASSERT_EQ(s.G.MonatWidth(), 100);
  ASSERT_EQ(s.G.LineFeed(), 5);
  // Font first, then the white sheet with its black frame.
  ASSERT_GE(c.Ops.size(), 4u);
  EXPECT_EQ(c.Ops[1].Kind, RecordedOp::Font);
  EXPECT_EQ(c.Ops[1].Text, u"Arial");
  EXPECT_EQ(c.Ops[1].FontHeight, 5);
  EXPECT_EQ(c.Ops[2].Kind, RecordedOp::FillRect);
  EXPECT_EQ(c.Ops[3].Kind, RecordedOp::Rectangle);
  for (int i : {2, 3}) {
    EXPECT_EQ(std::vector<int>({c.Ops[i].x1, c.Ops[i].y1, c.Ops[i].x2, c.Ops[i].y2}),
              std::vector<int>({0, 0, 600, 340}));
    EXPECT_EQ(c.Ops[i].Brush, clWhite);
  }
  EXPECT_EQ(c.Ops[3].Pen, clBlack);
  // Month cells overlap by one pixel so that neighbours share their borders.
  std::vector<std::pair<int, int>> cells;
  for (const RecordedOp& op : c.Ops)
    if (op.Kind == RecordedOp::Rectangle && !(op.x2 == 600 && op.y2 == 340)) {
      EXPECT_EQ(op.x2 - op.x1, 101);
      EXPECT_EQ(op.y2 - op.y1, 171);
      EXPECT_EQ(op.Pen, clBlack);
      EXPECT_EQ(op.Brush, clWhite);
      cells.emplace_back(op.x1, op.y1);
    }
  ASSERT_EQ(cells.size(), 12u);
  EXPECT_EQ(cells[0], std::make_pair(0, 0));
  EXPECT_EQ(cells[5], std::make_pair(500, 0));
  EXPECT_EQ(cells[6], std::make_pair(0, 170));
  EXPECT_EQ(cells[11], std::make_pair(500, 170));

  // Title of January centred at y = 2: 12 characters of 2 pixels in a 100 pixel cell.
  const RecordedOp* title = nullptr;
  for (const RecordedOp& op : c.Ops)
    if (op.Kind == RecordedOp::TextOut && op.Text == u"Januar  2025") title = &op;
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->x, 38);
  EXPECT_EQ(title->y, 2);

  // 1 January at y = 10, 1 July at y = 180; number at 1 %, weekday at 9 %.
  EXPECT_EQ(s.G.YPos(1, 1), 10);
  EXPECT_EQ(s.G.YPos(7, 1), 180);
  const RecordedOp* jan1 = s.Find(1, 1, RecordedOp::TextOut, 1);
  ASSERT_NE(jan1, nullptr);
  EXPECT_EQ(jan1->Text, u"1.");
  EXPECT_EQ(jan1->Brush, clWhite);
  const RecordedOp* jan1Day = s.Find(1, 1, RecordedOp::TextOut, 9);
  ASSERT_NE(jan1Day, nullptr);
  EXPECT_EQ(jan1Day->Text, u"Mi");
  const RecordedOp* jul1 = s.Find(7, 1, RecordedOp::TextOut, 1);
  ASSERT_NE(jul1, nullptr);
  EXPECT_EQ(jul1->Text, u"1.");

  // The band runs from 17 % to the cell's right edge, one pixel above the underline.
  const RecordedOp* band = s.Find(1, 1, RecordedOp::TextRect);
  ASSERT_NE(band, nullptr);
  EXPECT_EQ(std::vector<int>({band->x1, band->y1, band->x2, band->y2, band->x, band->y}),
            std::vector<int>({17, 10, 100, 14, 17, 10}));
  bool underlined = false;
  for (const RecordedOp& op : c.Ops)
    if (op.Kind == RecordedOp::Line && op.x1 == 17 && op.y1 == 14 && op.x2 == 100 && op.y2 == 14 && op.Pen == clBlack)
      underlined = true;
  EXPECT_TRUE(underlined);

  // Drawing leaves a white brush and a black pen.
  EXPECT_EQ(c.Brush(), clWhite);
  EXPECT_EQ(c.Pen(), clBlack);
}

TEST(YearSheetLayout, EveryDayHasOneLineInItsMonth) {
  RecordedSheet s(DefaultSettings(2025), 1200, 680);
  const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int m = 1; m <= 12; ++m) {
    std::vector<int> expected;
    for (int d = 1; d <= lengths[m - 1]; ++d) expected.push_back(d);
    EXPECT_EQ(s.DayNumbers(m), expected) << m;
  }
}

TEST(YearSheetLayout, FebruaryLengthFollowsTheLeapRules) {
  const struct {
    int Jahr;
    size_t Tage;
  } cases[] = {{1500, 29}, {1600, 29}, {1900, 28}, {2024, 29}, {2025, 28}, {1582, 28}};
  for (const auto& c : cases) {
    RecordedSheet s(DefaultSettings(c.Jahr), 1200, 680);
    EXPECT_EQ(s.DayNumbers(2).size(), c.Tage) << c.Jahr;
  }
}

TEST(YearSheetLayout, October1582LeavesTenEmptyLines) {
  RecordedSheet s(DefaultSettings(1582), 1200, 680);
  std::vector<int> expected = {1, 2, 3, 4};
  for (int d = 15; d <= 31; ++d) expected.push_back(d);
  EXPECT_EQ(s.DayNumbers(10), expected);
  for (int d = 5; d <= 14; ++d) EXPECT_TRUE(s.Line(10, d).empty()) << d;
  const int weekdayX = s.G.Left(10) + s.G.MonatWidth() * 9 / 100;
  ASSERT_NE(s.Find(10, 4, RecordedOp::TextOut, weekdayX), nullptr);
  EXPECT_EQ(s.Find(10, 4, RecordedOp::TextOut, weekdayX)->Text, u"Do");
  ASSERT_NE(s.Find(10, 15, RecordedOp::TextOut, weekdayX), nullptr);
  EXPECT_EQ(s.Find(10, 15, RecordedOp::TextOut, weekdayX)->Text, u"Fr");
  EXPECT_EQ(s.DayNumbers(9).size(), 30u);
  EXPECT_EQ(s.DayNumbers(11).size(), 30u);
}

TEST(YearSheetLayout, TwoDigitYearsDrawTheDaysOfTheirCentury) {
  const struct {
    int Jahr;
    const char* title;
    const char* weekday;  // of 1 January
  } cases[] = {{25, "Januar  25", "Mi"}, {85, "Januar  85", "Di"}, {0, "Januar  0", "Sa"}, {1, "Januar  1", "Mo"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Jahr);
    RecordedSheet s(DefaultSettings(c.Jahr), 1200, 680);
    bool titled = false;
    for (const RecordedOp& op : s.Canvas.Ops) titled |= op.Kind == RecordedOp::TextOut && op.Text == U(c.title);
    EXPECT_TRUE(titled);
    const RecordedOp* wd = s.Find(1, 1, RecordedOp::TextOut, s.G.MonatWidth() * 9 / 100);
    ASSERT_NE(wd, nullptr);
    EXPECT_EQ(wd->Text, U(c.weekday));
  }
}

// The date of a line is what its text "day.month.year" reads as, for any year the settings hold.
TEST(YearSheetLayout, LineDatesAreWhatTheirTextReads) {
  std::vector<int32_t> Jahre = {INT_MIN, INT_MIN + 1, -65536, -1, INT_MAX, 65535, 65536, 65536 + 1582, 67118, 131071};
  for (int32_t Jahr = -300; Jahr <= 2100; ++Jahr) Jahre.push_back(Jahr);
  for (const int32_t Jahr : Jahre) {
    for (int32_t Monat = 1; Monat <= 12; ++Monat) {
      for (int32_t Tag = 1; Tag <= 31; ++Tag) {
        DateRec Gelesen{};
        L_CALEND_ParseDate(&Gelesen, L_STR_CnvIntegerToStr(Tag) + u"." + L_STR_CnvIntegerToStr(Monat) + u"." +
                                         L_STR_CnvIntegerToStr(Jahr));
        const bool Zeile = Tag <= L_CALEND_GetLengthOfMonth(&Gelesen) &&
                           !(Gelesen.Year == 1582 && Monat == 10 && Tag >= 5 && Tag <= 14);
        DateRec Datum{};
        ASSERT_EQ(ZeilenDatum(Jahr, Monat, Tag, &Datum), Zeile) << Jahr << " " << Monat << " " << Tag;
        if (Zeile) {
          ASSERT_EQ(Datum, Gelesen) << Jahr << " " << Monat << " " << Tag;
        }
      }
    }
  }
}

TEST(YearSheetLayout, LowSheetStillCompletesWithoutMoonPictures) {
  RecordedSheet s(DefaultSettings(2025), 600, 60);
  ASSERT_EQ(s.G.LineFeed(), 0);
  int numbers = 0, pixels = 0;
  for (const RecordedOp& op : s.Canvas.Ops) {
    numbers += op.Kind == RecordedOp::TextOut && op.x % 100 == 1 && !op.Text.empty() && op.Text.back() == u'.';
    pixels += op.Kind == RecordedOp::Pixel;
  }
  EXPECT_EQ(numbers, 365);
  EXPECT_EQ(pixels, 0);
}

// ---------------------------------------------------------------------------------------------
// Day lines with the default settings

TEST(YearSheetDayLines, DefaultSettings2025) {
  const EinstellTyp E = DefaultSettings(2025);
  RecordedSheet s(E, 1200, 680);

  // 25 December: a legal holiday, shaded, with sunrise, sunset and its name.
  const RecordedOp* xmas = s.Find(12, 25, RecordedOp::TextRect);
  ASSERT_NE(xmas, nullptr);
  EXPECT_EQ(xmas->Brush, FARBE_SCHATTIERUNG);
  EXPECT_EQ(xmas->Text, u" " + SunText(E, {25, 12, 2025}) + u" 1. Weihnachtstag ");
  const RecordedOp* shade = s.Find(12, 25, RecordedOp::FillRect);
  ASSERT_NE(shade, nullptr);
  EXPECT_EQ(shade->Brush, FARBE_SCHATTIERUNG);
  EXPECT_EQ(std::vector<int>({shade->x1, shade->x2, shade->y2}),
            std::vector<int>({s.G.LineLeft(12), s.G.LineRight(12), s.G.YPos(12, 25) + 9}));

  // 20 March: the begin of spring with its time, tinted for spring already.
  const std::u16string march20 = s.BandText(3, 20);
  const std::u16string spring = u"Frühlingsanfang 9:52 ";
  ASSERT_GE(march20.size(), spring.size());
  EXPECT_EQ(march20.substr(march20.size() - spring.size()), spring);
  EXPECT_EQ(s.Find(3, 20, RecordedOp::TextRect)->Brush, FARBE_FRUEHLING);
  EXPECT_EQ(s.Find(3, 19, RecordedOp::TextRect)->Brush, FARBE_WINTER);

  // A Saturday in July is light yellow, not shaded; a Sunday is silver.
  EXPECT_EQ(s.Find(7, 5, RecordedOp::TextRect)->Brush, FARBE_SOMMER);
  EXPECT_EQ(s.Find(7, 5, RecordedOp::FillRect), nullptr);
  EXPECT_EQ(s.Find(7, 6, RecordedOp::TextRect)->Brush, FARBE_SCHATTIERUNG);
  EXPECT_EQ(s.Find(10, 8, RecordedOp::TextRect)->Brush, FARBE_HERBST);

  // A plain day: the times, then the empty name between two blanks.
  EXPECT_EQ(s.BandText(7, 7), u" " + SunText(E, {7, 7, 2025}) + u"  ");
}

TEST(YearSheetDayLines, SunTimesOfTheComputedModel) {
  // Nürnberg, −50′, zone 1: 1 January 2024 rises 8:11 and sets 16:25; 21 June 5:08 and 21:25.
  RecordedSheet s(DefaultSettings(2024), 1200, 680);
  EXPECT_EQ(s.BandText(1, 1), u" 8:11-16:25 Neujahr ");
  EXPECT_EQ(s.BandText(6, 21), u" 5:08-21:25  ");
}

TEST(YearSheetDayLines, OfficialTableMode) {
  EinstellTyp E = DefaultSettings(2025);
  E.Berechnungsmode = MODE_AMTLICH;
  RecordedSheet s(E, 1200, 680);
  EXPECT_EQ(s.BandText(12, 31), u" 8:21-16:17 Silvester ");
}

TEST(YearSheetDayLines, MoonPhaseTimeAndPicture) {
  const EinstellTyp E = DefaultSettings(2025);
  RecordedSheet s(E, 1200, 680);
  const DateRec day{10, 7, 2025};  // full moon, no name
  DateRec d{};
  TimeRec t{};
  const TimeRec midnight{0, 0, 0};
  L_ASTROMOON_GetNextMoonPhase(&day, &midnight, &d, &t, FULL_MOON, E.ZeitZone);
  ASSERT_EQ(d.Day, 10);
  EXPECT_EQ(t.Hour, 22);
  EXPECT_EQ(s.BandText(7, 10), u" " + SunText(E, day) + std::u16string(17, u' ') + L_CALEND_GetTimeString(&t) + u"  ");

  // The picture: LineFeed x LineFeed at the right end of the band, sampled from the full moon
  // without its blue background.
  const std::vector<RecordedOp> pixels = s.MoonPixels(7, 10);
  const int lf = s.G.LineFeed();
  ASSERT_FALSE(pixels.empty());
  EXPECT_LT(pixels.size(), size_t(lf * lf));
  const MoonPictureTyp& full = GetMoonPicture(FULL_MOON);
  const int offset = full.Width / (2 * lf);
  for (const RecordedOp& p : pixels) {
    const int xi = p.x1 - (s.G.LineRight(7) - lf), yi = p.y1 - s.G.YPos(7, 10);
    EXPECT_EQ(p.Brush, full.Pixel(full.Width * xi / (lf + 1) + offset, full.Height * yi / (lf + 1) + offset));
    EXPECT_NE(p.Brush, MOON_TRANSPARENT);
  }
  // The picture is drawn over the text, before the underline.
  size_t lastPixel = 0, underline = 0, text = 0;
  for (size_t i = 0; i < s.Canvas.Ops.size(); ++i) {
    const RecordedOp& op = s.Canvas.Ops[i];
    if (&op == s.Find(7, 10, RecordedOp::TextRect)) text = i;
    if (op.Kind == RecordedOp::Pixel && op.y1 >= s.G.YPos(7, 10) && op.y1 < s.G.YPos(7, 11) && op.x1 < 1000) lastPixel = i;
    if (op.Kind == RecordedOp::Line && op.y1 == s.G.YPos(7, 10) + lf - 1 && op.x1 == s.G.LineLeft(7)) underline = i;
  }
  EXPECT_LT(text, lastPixel);
  EXPECT_LT(lastPixel, underline);

  // Days without a phase get no picture; a named day with a phase shows the picture only.
  EXPECT_TRUE(s.MoonPixels(7, 11).empty());
  const DateRec palm{13, 4, 2025};  // Palmsonntag and full moon
  L_ASTROMOON_GetNextMoonPhase(&palm, &midnight, &d, &t, FULL_MOON, E.ZeitZone);
  ASSERT_EQ(d.Day, 13);
  EXPECT_EQ(s.BandText(4, 13), u" " + SunText(E, palm) + u" Palmsonntag ");
  EXPECT_FALSE(s.MoonPixels(4, 13).empty());
}

TEST(YearSheetDayLines, NamedDayHidesItsMoonTimeAlsoWithoutNames) {
  // 13 April 2025 is Palmsonntag and full moon: with names off the line shows only the times,
  // while a full moon without a name keeps its time.
  EinstellTyp E = DefaultSettings(2025);
  E.Tagesbezeichungen = false;
  RecordedSheet s(E, 1200, 680);
  EXPECT_EQ(s.BandText(4, 13), u" " + SunText(E, {13, 4, 2025}) + u" ");
  EXPECT_FALSE(s.MoonPixels(4, 13).empty());
  const DateRec day{10, 7, 2025};
  const TimeRec midnight{0, 0, 0};
  DateRec d{};
  TimeRec t{};
  L_ASTROMOON_GetNextMoonPhase(&day, &midnight, &d, &t, FULL_MOON, E.ZeitZone);
  const std::u16string moonTime = L_CALEND_GetTimeString(&t);
  ASSERT_EQ(moonTime.size(), 8u);
  EXPECT_EQ(s.BandText(7, 10), u" " + SunText(E, day) + std::u16string(17, u' ') + moonTime + u" ");
}

TEST(YearSheetDayLines, NoSunsetShowsThePlaceholder) {
  EinstellTyp E = DefaultSettings(2025);
  E.BreitenGrad = 7000000;  // 70° N: the midnight sun
  E.LaengenGrad = 1900000;
  RecordedSheet s(E, 1200, 680);
  EXPECT_EQ(s.BandText(7, 1), u" --.--.--  ");
  EXPECT_EQ(s.BandText(12, 21).substr(0, 10), u" --.--.-- ");
}

// ---------------------------------------------------------------------------------------------
// Holidays and season begins as the year and the zone of the sheet give them

// The band text ends with the name of the day (and one blank).
bool NameIs(const RecordedSheet& s, int Monat, int Tag, const std::u16string& Name) {
  const std::u16string text = s.BandText(Monat, Tag);
  const std::u16string end = u" " + Name + u" ";
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(YearSheetHolidays, SeasonBeginsFollowTheZoneFromDrawToDraw) {
  // Spring 2025 begins at 08:52 UT on 20 March, winter at 15:02 UT on 21 December.
  EinstellTyp E = DefaultSettings(2025);
  {
    RecordedSheet s(E, 1200, 680);
    EXPECT_TRUE(NameIs(s, 3, 20, u"Frühlingsanfang 9:52"));
    EXPECT_EQ(s.Find(3, 19, RecordedOp::TextRect)->Brush, FARBE_WINTER);
    EXPECT_FALSE(NameIs(s, 12, 22, u"Winteranfang 3:02"));
  }
  E.ZeitZone = 12;
  {
    RecordedSheet s(E, 1200, 680);
    EXPECT_TRUE(NameIs(s, 3, 20, u"Frühlingsanfang 20:52"));
    EXPECT_TRUE(NameIs(s, 12, 22, u"Winteranfang 3:02"));
  }
  E.ZeitZone = -11;  // the begin of spring falls at 21:52 on 19 March
  {
    RecordedSheet s(E, 1200, 680);
    EXPECT_FALSE(NameIs(s, 3, 20, u"Frühlingsanfang 9:52"));
    EXPECT_EQ(s.Find(3, 19, RecordedOp::TextRect)->Brush, FARBE_FRUEHLING);
  }
  E.ZeitZone = 1;
  {
    RecordedSheet s(E, 1200, 680);
    EXPECT_TRUE(NameIs(s, 3, 20, u"Frühlingsanfang 9:52"));
    EXPECT_EQ(s.Find(3, 19, RecordedOp::TextRect)->Brush, FARBE_WINTER);
  }
}

// A season name shows the begin in the sheet's year and zone, whatever was computed before the
// sheet is drawn: here the spring of 2026 in zone 9 (23:41).
TEST(YearSheetHolidays, SeasonNamesWhateverWasComputedBefore) {
  DateRec Datum{};
  TimeRec Zeit{};
  ASSERT_TRUE(L_CALEND_CalcSeasonBegin(2026, SPRING, 9, &Zeit, &Datum));
  RecordedSheet s(DefaultSettings(2025), 1200, 680);
  EXPECT_TRUE(NameIs(s, 3, 20, u"Frühlingsanfang 9:52"));
  ASSERT_TRUE(L_CALEND_CalcSeasonBegin(2026, SPRING, 9, &Zeit, &Datum));
  EXPECT_EQ(L_CALEND_GetFeiertagName(38), u"Frühlingsanfang 9:52");
}

TEST(YearSheetHolidays, ShadingFollowsTheLawOfTheYear) {
  struct Case {
    const char* Name;
    int32_t Region, Jahr, Monat, Tag;
    bool Schattiert;
  };
  const Case cases[] = {
      {"Reformationstag in Niedersachsen 2025", NI, 2025, 10, 31, true},
      {"Reformationstag in Niedersachsen 2017", NI, 2017, 10, 31, true},
      {"Reformationstag in Niedersachsen 2016", NI, 2016, 10, 31, false},
      {"Reformationstag in Bayern 2017", BY, 2017, 10, 31, true},
      {"Reformationstag in Bayern 2018", BY, 2018, 10, 31, false},
      {"Frauentag in Berlin 2025, a Saturday", BE, 2025, 3, 8, true},
      {"Frauentag in Berlin 2018", BE, 2018, 3, 8, false},
      {"Tag der Befreiung in Berlin 2025", BE, 2025, 5, 8, true},
      {"8 May in Berlin 2024", BE, 2024, 5, 8, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EinstellTyp E = DefaultSettings(c.Jahr);
    E.RegionNr = c.Region;
    RecordedSheet s(E, 1200, 680);
    const RecordedOp* shade = s.Find(c.Monat, c.Tag, RecordedOp::FillRect);
    EXPECT_EQ(shade != nullptr, c.Schattiert);
    if (shade != nullptr) {
      EXPECT_EQ(shade->Brush, FARBE_SCHATTIERUNG);
    }
    EXPECT_EQ(s.Find(c.Monat, c.Tag, RecordedOp::TextRect)->Brush == FARBE_SCHATTIERUNG, c.Schattiert);
  }
}

// ---------------------------------------------------------------------------------------------
// The other display modes

EinstellTyp JetSettings(bool names) {
  EinstellTyp E = DefaultSettings(2025);
  E.SonnenAufUnterGang = false;
  E.DuesenStartEnde = true;
  E.Tagesbezeichungen = names;
  return E;
}

TEST(YearSheetDisplayModes, JetFlyingWindows) {
  const EinstellTyp E = JetSettings(false);
  RecordedSheet s(E, 1200, 680);
  EXPECT_EQ(s.BandText(6, 11), u" 13:00-19:00 ");  // a Wednesday in June
  EXPECT_EQ(s.BandText(6, 15), u" 15:00-19:00 ");  // a Sunday in June
  // Winter weekday: from 6 1/2 to 1/2 hour before sunset.
  const int end = SunsetMinutes(E, {8, 1, 2025}) - 30;
  std::u16string start = Clock(end - 360);
  if (start.size() < 5) start = u" " + start;
  EXPECT_EQ(s.BandText(1, 8), u" " + start + u"-" + Clock(end) + u" ");
  EXPECT_EQ(s.BandText(1, 8).size(), 13u);
  // 1 November, a legal holiday in Bayern: from 15:00.
  EXPECT_EQ(s.BandText(11, 1), u" 15:00-" + Clock(SunsetMinutes(E, {1, 11, 2025}) - 30) + u" ");
  EXPECT_EQ(s.Find(11, 1, RecordedOp::TextRect)->Brush, FARBE_SCHATTIERUNG);
}

TEST(YearSheetDisplayModes, JetFlyingWindowsWithNames) {
  const EinstellTyp E = JetSettings(true);
  RecordedSheet s(E, 1200, 680);
  EXPECT_EQ(s.BandText(11, 1), u" 15:00-" + Clock(SunsetMinutes(E, {1, 11, 2025}) - 30) + u" Allerheiligen ");
  EXPECT_EQ(s.BandText(6, 11), u" 13:00-19:00  ");
}

TEST(YearSheetDisplayModes, HolidayRuleOfTheJetWindowIgnoresTheShadingSwitch) {
  EinstellTyp E = JetSettings(false);
  E.MarkFeiertage = false;
  RecordedSheet s(E, 1200, 680);
  // 3 October 2025, a Friday: not shaded, but the window still starts at 15:00.
  EXPECT_EQ(s.Find(10, 3, RecordedOp::FillRect), nullptr);
  EXPECT_EQ(s.Find(10, 3, RecordedOp::TextRect)->Brush, FARBE_HERBST);
  EXPECT_EQ(s.BandText(10, 3).substr(0, 7), u" 15:00-");
}

TEST(YearSheetDisplayModes, JetWindowCrossingMidnightKeepsTheDayOfTheLine) {
  // In zone −11 the Nürnberg sunset falls in the early morning, so the window starts the
  // evening before; the line still shows its own day's name and shading.
  EinstellTyp E = JetSettings(true);
  E.ZeitZone = -11;
  RecordedSheet s(E, 1200, 680);
  EXPECT_NE(s.BandText(12, 25).find(u"1. Weihnachtstag"), std::u16string::npos);
  EXPECT_EQ(s.Find(12, 25, RecordedOp::TextRect)->Brush, FARBE_SCHATTIERUNG);
  EXPECT_EQ(s.Find(12, 26, RecordedOp::TextRect)->Brush, FARBE_SCHATTIERUNG);
  EXPECT_NE(s.BandText(12, 26).find(u"2. Weihnachtstag"), std::u16string::npos);
}

TEST(YearSheetDisplayModes, NamesOnly) {
  EinstellTyp E = DefaultSettings(2025);
  E.SonnenAufUnterGang = false;
  RecordedSheet s(E, 1200, 680);
  EXPECT_EQ(s.Find(12, 25, RecordedOp::TextRect), nullptr);
  // The name centred in the band, with its background behind the text only.
  const std::u16string name = u" 1. Weihnachtstag ";
  ASSERT_EQ(s.BandText(12, 25), name);
  const int width = static_cast<int>(name.size()) * 5;
  const int x = s.G.LineLeft(12) + (s.G.LineRight(12) - s.G.LineLeft(12) - width) / 2;
  const RecordedOp* text = s.Find(12, 25, RecordedOp::TextOut, x);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->Brush, FARBE_SCHATTIERUNG);
  // Nikolaus, a Saturday: the autumn tint behind the name.
  EXPECT_EQ(s.BandText(12, 6), u" Nikolaus ");
  const RecordedOp* nikolaus =
      s.Find(12, 6, RecordedOp::TextOut, s.G.LineLeft(12) + (s.G.LineRight(12) - s.G.LineLeft(12) - 50) / 2);
  ASSERT_NE(nikolaus, nullptr);
  EXPECT_EQ(nikolaus->Brush, FARBE_HERBST);
  // A day without a name keeps its band white: no text, no tint.
  EXPECT_EQ(s.BandText(12, 3), u"<none>");
  EXPECT_EQ(s.Find(12, 3, RecordedOp::FillRect), nullptr);
}

TEST(YearSheetDisplayModes, NothingShown) {
  EinstellTyp E = DefaultSettings(2025);
  E.SonnenAufUnterGang = false;
  E.Tagesbezeichungen = false;
  RecordedSheet s(E, 1200, 680);
  for (const RecordedOp& op : s.Canvas.Ops) {
    EXPECT_NE(op.Kind, RecordedOp::TextRect);
    const bool title = op.y == 2 || op.y == 342;
    if (op.Kind == RecordedOp::TextOut && !title) {
      EXPECT_LT(op.x % 200, 200 * 17 / 100) << Utf16ToUtf8(op.Text);
    }
  }
  // Sundays are still shaded, and the moon picture is still drawn.
  ASSERT_NE(s.Find(12, 7, RecordedOp::FillRect), nullptr);
  EXPECT_EQ(s.Find(12, 7, RecordedOp::FillRect)->Brush, FARBE_SCHATTIERUNG);
  EXPECT_FALSE(s.MoonPixels(7, 10).empty());
}

TEST(YearSheetDisplayModes, SaturdaysShadedOnRequest) {
  EinstellTyp E = DefaultSettings(2025);
  E.MarkSamstage = true;
  E.MarkSonntage = false;
  RecordedSheet s(E, 1200, 680);
  EXPECT_EQ(s.Find(7, 5, RecordedOp::TextRect)->Brush, FARBE_SCHATTIERUNG);
  EXPECT_EQ(s.Find(7, 6, RecordedOp::TextRect)->Brush, FARBE_SOMMER);
  EXPECT_EQ(s.Find(7, 6, RecordedOp::FillRect), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Bad settings: every drawing completes, within the sheet, in bounded work.

TEST(YearSheetBadSettings, NeverCrashOrHang) {
  struct Case {
    const char* name;
    void (*change)(EinstellTyp&);
    int Breite = 600, Hoehe = 340;
  };
  const Case cases[] = {
      {"year 0", [](EinstellTyp& e) { e.Jahr = 0; }},
      {"year 1", [](EinstellTyp& e) { e.Jahr = 1; }},
      {"year 100", [](EinstellTyp& e) { e.Jahr = 100; }},
      {"year 1582", [](EinstellTyp& e) { e.Jahr = 1582; }},
      {"year 9999", [](EinstellTyp& e) { e.Jahr = 9999; }},
      {"year 65535", [](EinstellTyp& e) { e.Jahr = 65535; }},
      {"year 65536", [](EinstellTyp& e) { e.Jahr = 65536; }},
      {"year 67118 (1582 in 16 bits)", [](EinstellTyp& e) { e.Jahr = 67118; }},
      {"year -1", [](EinstellTyp& e) { e.Jahr = -1; }},
      {"year -2025", [](EinstellTyp& e) { e.Jahr = -2025; }},
      {"year INT_MIN", [](EinstellTyp& e) { e.Jahr = INT32_MIN; }},
      {"year INT_MAX", [](EinstellTyp& e) { e.Jahr = INT32_MAX; }},
      {"zone -12", [](EinstellTyp& e) { e.ZeitZone = -12; }},
      {"zone 30", [](EinstellTyp& e) { e.ZeitZone = 30; }},
      {"zone 30, jet", [](EinstellTyp& e) { e.ZeitZone = 30, e.SonnenAufUnterGang = false, e.DuesenStartEnde = true; }},
      {"zone -12, jet", [](EinstellTyp& e) { e.ZeitZone = -12, e.SonnenAufUnterGang = false, e.DuesenStartEnde = true; }},
      {"zone INT_MAX", [](EinstellTyp& e) { e.ZeitZone = INT32_MAX; }},
      {"zone INT_MIN, jet", [](EinstellTyp& e) { e.ZeitZone = INT32_MIN, e.SonnenAufUnterGang = false, e.DuesenStartEnde = true; }},
      {"mode 7", [](EinstellTyp& e) { e.Berechnungsmode = 7; }},
      {"mode -1", [](EinstellTyp& e) { e.Berechnungsmode = -1; }},
      {"mode 1, year 1", [](EinstellTyp& e) { e.Berechnungsmode = MODE_AMTLICH, e.Jahr = 1; }},
      {"latitude 91", [](EinstellTyp& e) { e.BreitenGrad = 9100000; }},
      {"latitude -91", [](EinstellTyp& e) { e.BreitenGrad = -9100000; }},
      {"latitude 90", [](EinstellTyp& e) { e.BreitenGrad = 9000000; }},
      {"longitude 181", [](EinstellTyp& e) { e.LaengenGrad = 18100000; }},
      {"longitude -500", [](EinstellTyp& e) { e.LaengenGrad = -50000000; }},
      {"coordinates INT_MAX", [](EinstellTyp& e) { e.LaengenGrad = e.BreitenGrad = INT32_MAX; }},
      {"coordinates INT_MIN", [](EinstellTyp& e) { e.LaengenGrad = e.BreitenGrad = INT32_MIN; }},
      {"region 0", [](EinstellTyp& e) { e.RegionNr = 0; }},
      {"region all", [](EinstellTyp& e) { e.RegionNr = -1; }},
      {"width 0", [](EinstellTyp&) {}, 0, 340},
      {"height 0", [](EinstellTyp&) {}, 600, 0},
      {"negative size", [](EinstellTyp&) {}, -600, -340},
      {"line height 0", [](EinstellTyp&) {}, 600, 67},
      {"tiny", [](EinstellTyp&) {}, 1, 1},
      {"huge", [](EinstellTyp&) {}, INT32_MAX, INT32_MAX},
      {"huge, year 1582", [](EinstellTyp& e) { e.Jahr = 1582; }, INT32_MAX, INT32_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EinstellTyp E = DefaultSettings(2025);
    c.change(E);
    RecordedSheet s(E, c.Breite, c.Hoehe);
    EXPECT_LT(s.Canvas.Ops.size(), 30000u);
    EXPECT_EQ(s.Canvas.Brush(), clWhite);
    EXPECT_EQ(s.Canvas.Pen(), clBlack);
    if (c.Breite <= 0 || c.Hoehe <= 0) {
      for (const RecordedOp& op : s.Canvas.Ops) EXPECT_EQ(op.Kind, RecordedOp::Font);
    } else if (c.Breite >= 600 && c.Hoehe >= 68) {
      // Nothing is drawn outside the sheet (on tiny sheets titles stick out and the
      // underlines of zero-height lines lie one pixel above their cell).
      for (const RecordedOp& op : s.Canvas.Ops) {
        if (op.Kind == RecordedOp::Font) continue;
        EXPECT_GE(op.x1, 0);
        EXPECT_GE(op.y1, 0);
        EXPECT_LE(op.x1, c.Breite);
        EXPECT_LE(op.y1, c.Hoehe);
      }
    }
  }
}

TEST(YearSheetBadSettings, NullArgumentsDrawNothing) {
  RecordingCanvas c;
  EinstellTyp E = DefaultSettings(2025);
  DrawImage(nullptr, 600, 340, &E);
  DrawImage(&c, 600, 340, nullptr);
  EXPECT_TRUE(c.Ops.empty());
}

}  // namespace
