#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "core/l_calend_season.h"
#include "chart_test_util.h"
#include "platform/text_file.h"
#include "tests/settings/store_test_util.h"
#include "tool_test_util.h"
#include "tools/equinox_tool.h"
#include "tools/moon_tool.h"

namespace {

constexpr TColor GRUEN = RGBToColor(0, 128, 0);
constexpr TColor ROT = RGBToColor(255, 0, 0);
constexpr TColor PURPUR = RGBToColor(128, 0, 128);
constexpr TColor FUCHSIA = RGBToColor(255, 0, 255);
constexpr TColor BLAU = RGBToColor(0, 0, 255);
constexpr TColor GRAU = RGBToColor(128, 128, 128);

class EquinoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EquinoxTool::Clear();
    MoonTool::Clear();
  }
  void TearDown() override {
    EquinoxTool::Clear();
    MoonTool::Clear();
  }

  static std::vector<const EquinoxType*> Liste() {
    std::vector<const EquinoxType*> l;
    for (const EquinoxType* p = EquinoxRootPtr; p != nullptr; p = p->next) l.push_back(p);
    return l;
  }

  // x counted independently of the day count: days since 1 January of Von, 26 to a pixel.
  static int32_t X(int32_t Von, DateRec Datum, int32_t Minuten = 0) {
    const DateRec Start = {1, 1, static_cast<uint16_t>(Von)};
    return static_cast<int32_t>((L_CALEND_GetDayDifference(&Start, &Datum) + Minuten / 1440.0L) / 26);
  }
};

TEST_F(EquinoxTest, ReadingTheFile) {
  LeseBerichtTyp Bericht;
  EquinoxTool::ReadEquinoxLines({
      u"  Year  Day Time",
      FruehlingsZeile(2002, 20, 19, 16),
      u"  2002  20 19:16",
      u"  2003  21 01:00",
      u"  2003  21 01:01",
      u"  2004",
      u"  2005  00 12:00",
      u"  2005  32 12:00",
      u"  2005  20 24:00",
      u"  2005  20 12:60",
      u"  2005  20 -1:00",
      u" 10000  20 12:00",
      u"     0  20 12:00",
      u"  2006  20 18:25",
      u"",
      u" \t ",
  }, &Bericht);
  const std::vector<const EquinoxType*> l = Liste();
  ASSERT_EQ(l.size(), 5u);
  // Blank lines are no skipped lines.
  EXPECT_EQ(Bericht.Gelesen, 5);
  EXPECT_EQ(Bericht.Uebersprungen, 9);
  const std::pair<const char16_t*, int32_t> Soll[] = {
      {u"20.03.02", 1916}, {u"20.03.02", 1916}, {u"21.03.03", 100}, {u"21.03.03", 101}, {u"20.03.06", 1825}};
  for (size_t i = 0; i < l.size(); ++i) {
    EXPECT_EQ(L_CALEND_GetDateString(&l[i]->Date), Soll[i].first) << i;
    EXPECT_EQ(l[i]->Time.Hour * 100 + l[i]->Time.Min, Soll[i].second) << i;
    EXPECT_EQ(l[i]->Time.Sec, 0);
  }
  EXPECT_EQ(l[0]->Date.Year, 2002);
  // 20.03.2002: 1.1.2002 is day 37257 of the platform's count, 20 March 78 days later.
  EXPECT_DOUBLE_EQ(l[0]->DateTime, 37335 + (19 * 60 + 16) / 1440.0);

  DateRec Datum = {1, 1, 1999};
  TimeRec Zeit = {7, 7, 7};
  EquinoxTool::GetVernalEquinox(2004, &Datum, &Zeit);
  EXPECT_EQ(Datum.Year * 100 + Zeit.Sec, 199907);  // not in the list: unchanged
  EquinoxTool::GetVernalEquinox(2003, &Datum, &Zeit);
  EXPECT_EQ(L_CALEND_GetDateString(&Datum), u"21.03.03");
  EXPECT_EQ(Zeit.Hour * 10000 + Zeit.Min * 100 + Zeit.Sec, 10100);  // 01:01, the last of two wins

  EquinoxTool::ReadEquinoxLines({u"  2010  20 17:32"});
  EXPECT_EQ(Liste().size(), 1u);
  EquinoxTool::Clear();
  EXPECT_EQ(EquinoxRootPtr, nullptr);
}

TEST_F(EquinoxTest, AFileWithoutAnEquinoxIsRefused) {
  store_test::TempDir Dir;
  const std::filesystem::path Datei = Dir.Pfad / "Frühlingspunkt.txt";
  ASSERT_TRUE(SaveLines(Datei, MondTabelle(2455211.799305L, 12, 29.530589L)));
  std::string Fehler;
  EXPECT_FALSE(EquinoxTool::ReadEquinoxFile(Datei, &Fehler));
  EXPECT_NE(Fehler.find("holds a vernal equinox (13 lines skipped)"), std::string::npos) << Fehler;
  EXPECT_NE(Fehler.find(Datei.string()), std::string::npos) << Fehler;
  EXPECT_EQ(EquinoxRootPtr, nullptr);
  ASSERT_TRUE(SaveLines(Datei, {u"Frühlingspunkte", FruehlingsZeile(2002, 20, 19, 16)}));
  EXPECT_TRUE(EquinoxTool::ReadEquinoxFile(Datei, &Fehler)) << Fehler;
  EXPECT_EQ(Liste().size(), 1u);
}

TEST_F(EquinoxTest, GridOfThe887PixelChart) {
  RecordingCanvas C;
  EquinoxTool::DrawImage(&C, 1164, 887);
  ASSERT_FALSE(C.Ops.empty());
  EXPECT_EQ(C.Ops[0].Kind, RecordedOp::FillRect);
  EXPECT_EQ(C.Ops[0].x2 * 10000 + C.Ops[0].y2, 1164 * 10000 + 887);

  // Middle line at 443; minute lines 5 minutes apart, 5 minutes = 56 pixels.
  EXPECT_EQ(Punkte(Linien(C, BLAU)), (std::vector<std::pair<int32_t, int32_t>>{{14, 443}, {1163, 443}}));
  std::map<std::string, std::pair<int32_t, int32_t>> Texte;
  for (const RecordedOp& Op : C.Ops) {
    if (Op.Kind == RecordedOp::TextOut) Texte[Utf16ToUtf8(Op.Text)] = {Op.x, Op.y};
  }
  EXPECT_EQ(Texte["5"], std::make_pair(1, 387 - 5));
  EXPECT_EQ(Texte["0"], std::make_pair(1, 443 - 5));
  EXPECT_EQ(Texte["-5"], std::make_pair(1, 499 - 5));
  for (int32_t v = -50; v <= 50; v += 5) {
    const int32_t y = Texte[std::to_string(v)].second;
    EXPECT_EQ(y >= 0 && y < 887, v >= -35 && v <= 35) << v << " at " << y;
  }
  const std::vector<RecordedOp> Grau = Linien(C, GRAU);
  std::vector<RecordedOp> Minutenlinien;
  for (const RecordedOp& L : Grau) {
    if (L.y1 == L.y2) Minutenlinien.push_back(L);
  }
  ASSERT_EQ(Minutenlinien.size(), 21u);
  EXPECT_EQ(Minutenlinien[11].y1, 387);
  EXPECT_EQ(Minutenlinien[11].x1 * 10000 + Minutenlinien[11].x2, 14 * 10000 + 1163);

  // Year lines 3 years apart, about 14 pixels a year; 2083 is still inside 1164 pixels.
  std::vector<std::pair<int32_t, int32_t>> Jahre;
  for (const RecordedOp& L : Grau) {
    if (L.x1 == L.x2) Jahre.emplace_back(L.x1, L.y2);
  }
  ASSERT_EQ(Jahre.size(), 28u);
  for (size_t i = 0; i < Jahre.size(); ++i) {
    const int32_t Jahr = 2002 + 3 * static_cast<int32_t>(i);
    EXPECT_EQ(Jahre[i], std::make_pair(X(2002, {1, 1, static_cast<uint16_t>(Jahr)}), 877)) << Jahr;
    EXPECT_EQ(Texte[std::to_string(Jahr)], std::make_pair(Jahre[i].first - 12, 887 - 15)) << Jahr;
  }
  EXPECT_EQ(Jahre[1].first, 42);
  EXPECT_EQ(Jahre.back().first, 1137);

  // With an empty list: no curve of the equinoxes.
  EXPECT_TRUE(Linien(C, GRUEN).empty());
  EXPECT_TRUE(Linien(C, ROT).empty());
  EXPECT_TRUE(Linien(C, PURPUR).empty());
}

TEST_F(EquinoxTest, ModelCurve) {
  RecordingCanvas C;
  EquinoxTool::DrawImage(&C, 1164, 887);
  const std::vector<std::pair<int32_t, int32_t>> p = Punkte(Linien(C, FUCHSIA));
  // Every 5 days from 1.1.2002 to before 1.1.2080 (28489 days); x counts from 2001.
  ASSERT_EQ(p.size(), 5698u);
  for (size_t i = 0; i < p.size(); i += 97) {
    const long double Tag = 365 + 5.0L * i;
    const long double GrundTon = std::sin((Tag + 1100) * 0.00185L) * 0.25L + 0.02L;
    EXPECT_EQ(p[i].first, static_cast<int32_t>(Tag / 26)) << i;
    EXPECT_EQ(p[i].second, static_cast<int32_t>(GrundTon * 887) + 443) << i;
  }
  EXPECT_EQ(p.front(), std::make_pair(14, static_cast<int32_t>((std::sin(1465 * 0.00185L) * 0.25L + 0.02L) * 887) + 443));
}

TEST_F(EquinoxTest, ErrorCurvesInUniversalTimeWhateverTheCacheHolds) {
  // 2019 21:58 is the spring reference itself; the point for 2100 lies beyond the right edge.
  EquinoxTool::ReadEquinoxLines({u"  2019  20 21:58", u"  2020  20 03:55", u"  2100  20 12:00"});
  // The year sheet has asked for spring 2019 in zone 1.
  DateRec Datum{};
  TimeRec Zeit{};
  ASSERT_TRUE(L_CALEND_CalcSeasonBegin(2019, SPRING, 1, &Zeit, &Datum));
  ASSERT_EQ(Zeit.Hour * 100 + Zeit.Min, 2258);

  RecordingCanvas C;
  EquinoxTool::DrawImage(&C, 1164, 887);
  const int32_t x2019 = X(2002, {20, 3, 2019}, 21 * 60 + 58);
  const int32_t x2020 = X(2002, {20, 3, 2020}, 3 * 60 + 55);
  EXPECT_EQ(x2019, 241);
  // The year sheet's value is still there.
  EXPECT_EQ(L_CALEND_SeasonYear[SPRING], 2019);
  EXPECT_EQ(L_CALEND_SeasonZone[SPRING], 1);
  EXPECT_EQ(L_CALEND_SeasonTime[SPRING].Hour * 100 + L_CALEND_SeasonTime[SPRING].Min, 2258);
  // 2020 by the year step: 20.03.2020 03:47:01 UT, the file's moment 8 minutes later.
  DateRec D2020{};
  TimeRec Z2020{};
  L_CALEND_SeasonYear[SPRING] = -1;
  L_CALEND_CalcSeasonBegin(2020, SPRING, 0, &Z2020, &D2020);
  const int32_t Fehler2020 = (3 * 60 + 55) - (Z2020.Hour * 60 + Z2020.Min);
  EXPECT_EQ(Fehler2020, 8);
  EXPECT_EQ(Punkte(Linien(C, GRUEN)),
            (std::vector<std::pair<int32_t, int32_t>>{{x2019, 443}, {x2020, -(Fehler2020 * 10000) / 887 + 443}}));
  // The numerical method: its own minutes.
  DateRec D2{};
  TimeRec Z2{};
  L_CALEND_CalcSeasonBegin2(2019, SPRING, 0, &Z2, &D2);
  const int32_t Fehler2 = (21 * 60 + 58) - (Z2.Hour * 60 + Z2.Min);
  EXPECT_GT(Fehler2, 5);
  EXPECT_EQ(Punkte(Linien(C, ROT)).front(), std::make_pair(x2019, -(Fehler2 * 10000) / 887 + 443));
  // Without a new-moon list the moon curve lies on the middle line.
  EXPECT_EQ(Punkte(Linien(C, PURPUR)), (std::vector<std::pair<int32_t, int32_t>>{{x2019, 443}, {x2020, 443}}));

  L_CALEND_SeasonYear[SPRING] = -1;
}

TEST_F(EquinoxTest, TheMoonsShare) {
  // New moons (UT) 06.03.2019 16:04, 05.04.2019 08:50 (42766 minutes later), 23.02.2020 15:32,
  // 24.03.2020 09:28 (42836 minutes later).
  MoonTool::ReadNewMoonLines(
      {u"   2019 Mar  6  16:04", u"        Apr  5  08:50", u"   2020 Feb 23  15:32", u"        Mar 24  09:28"});
  EquinoxTool::ReadEquinoxLines({u"  2019  20 21:58", u"  2020  20 03:55"});
  RecordingCanvas C;
  EquinoxTool::DrawImage(&C, 1164, 887);
  const int32_t x2019 = X(2002, {20, 3, 2019}, 21 * 60 + 58);
  const int32_t x2020 = X(2002, {20, 3, 2020}, 3 * 60 + 55);
  // Spring begins by the year step: 20.03.2019 21:58, 20.03.2020 03:47. The lunations then
  // running are 16.80 and 21.66 percent of a day longer than the mean: their integer parts
  // come off the errors 0 and 8.
  const long double Mittel = 29.0L + (12 * 3600 + 44 * 60 + 2.9L) / 86400;
  EXPECT_EQ(static_cast<int32_t>((42766 / 1440.0L - Mittel) * 100), 16);
  EXPECT_EQ(static_cast<int32_t>((42836 / 1440.0L - Mittel) * 100), 21);
  EXPECT_EQ(Punkte(Linien(C, GRUEN)),
            (std::vector<std::pair<int32_t, int32_t>>{{x2019, 160000 / 887 + 443}, {x2020, 130000 / 887 + 443}}));
  // How far the lunation had run: 20514 of 42766 and 36743 of 42836 minutes.
  const auto Y = [](long double Anteil) { return -static_cast<int32_t>(Anteil * 100000) / 887 + 443; };
  EXPECT_EQ(Punkte(Linien(C, PURPUR)), (std::vector<std::pair<int32_t, int32_t>>{
                                           {x2019, Y(20514.0L / 42766)}, {x2020, Y(36743.0L / 42836)}}));
  EXPECT_EQ(Y(20514.0L / 42766), 389);
}

}  // namespace
