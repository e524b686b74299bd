#include <gtest/gtest.h>

#include "astro/l_astromoon.h"
#include "chart_test_util.h"
#include "tool_test_util.h"
#include "tools/moon_tool.h"

namespace {

// 29 days 12:44:02.900.
constexpr long double MITTEL = 29.0L + (12 * 3600 + 44 * 60 + 2.9L) / 86400;

class MoonPhaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MoonTool::Clear();
    // New moons 15.01.2010 07:11, 14.02.2010 02:51, 15.03.2010 21:01: lunations of
    // 29 d 19:40 (42940 minutes) and 29 d 18:10 (42850 minutes).
    MoonTool::ReadNewMoonLines({u"   2010 Jan 15  07:11", u"        Feb 14  02:51", u"        Mar 15  21:01"});
  }
  void TearDown() override { MoonTool::Clear(); }

  static double Phase(DateRec Datum, TimeRec Zeit) { return MoonTool::GetMoonPhase(&Datum, &Zeit); }
  static long double Anteil(DateRec Datum, TimeRec Zeit) { return MoonTool::CalcMoonPhase(&Zeit, &Datum); }
};

TEST_F(MoonPhaseTest, DeviationOfTheCurrentLunation) {
  EXPECT_EQ(Phase({15, 1, 2010}, {59, 10, 7}), 0);  // before the first new moon
  EXPECT_NEAR(Phase({15, 1, 2010}, {0, 11, 7}), (29 + 1180 / 1440.0L - MITTEL) * 100, 1e-9);
  EXPECT_NEAR(Phase({14, 2, 2010}, {0, 50, 2}), (29 + 1180 / 1440.0L - MITTEL) * 100, 1e-9);
  EXPECT_NEAR(Phase({14, 2, 2010}, {0, 51, 2}), (29 + 1090 / 1440.0L - MITTEL) * 100, 1e-9);
  // From the last new moon on the lunation's length is unknown.
  EXPECT_EQ(Phase({15, 3, 2010}, {0, 1, 21}), 0);
  EXPECT_EQ(Phase({1, 1, 2030}, {0, 0, 0}), 0);
  EXPECT_EQ(Phase({30, 2, 2010}, {0, 0, 0}), 0);  // no such date
}

TEST_F(MoonPhaseTest, ALunationOfExactlyTheMeanGivesZero) {
  MoonTool::Clear();
  auto* Erster = new NewMoonType{};
  auto* Zweiter = new NewMoonType{};
  Erster->Date = {1, 6, 2020};
  Erster->DateTime = 43983;  // 1.6.2020
  Erster->Lunation.Duration = LunationMittel;
  Erster->next = Zweiter;
  Zweiter->Date = {30, 6, 2020};
  Zweiter->Time = {3, 44, 12};
  Zweiter->DateTime = 43983 + LunationMittel;
  Zweiter->prev = Erster;
  NewMoonNextRootPtr = Erster;
  NewMoonPrevRootPtr = Zweiter;
  EXPECT_EQ(Phase({10, 6, 2020}, {0, 0, 12}), 0);
  EXPECT_NEAR(LunationMittel, 29.530589120370370, 1e-12);
}

TEST_F(MoonPhaseTest, PartOfTheLunationPassed) {
  struct Row {
    const char* Name;
    DateRec Datum;
    TimeRec Zeit;
    long double Soll;
  };
  const Row Rows[] = {
      {"before the first new moon", {1, 1, 2010}, {0, 0, 0}, 0},
      {"on the first new moon: no lunation before it", {15, 1, 2010}, {0, 11, 7}, 0},
      {"one minute after it", {15, 1, 2010}, {0, 12, 7}, 1.0L / 42940},
      {"half way", {30, 1, 2010}, {0, 1, 5}, 0.5L},
      {"on the second new moon", {14, 2, 2010}, {0, 51, 2}, 1},
      {"seconds do not count", {14, 2, 2010}, {59, 51, 2}, 1},
      {"one minute after the second", {14, 2, 2010}, {0, 52, 2}, 1.0L / 42850},
      {"one minute before the last", {15, 3, 2010}, {0, 0, 21}, 42849.0L / 42850},
      {"on the last new moon", {15, 3, 2010}, {0, 1, 21}, 1},
      {"after the last new moon", {15, 3, 2010}, {0, 2, 21}, 0},
  };
  for (const Row& R : Rows) EXPECT_NEAR(static_cast<double>(Anteil(R.Datum, R.Zeit)), R.Soll, 1e-15) << R.Name;
}

// x of a moment in the lunation chart, counted independently: days since 1.1.2010 / 13.
int32_t X(DateRec Datum, TimeRec Zeit) {
  const DateRec Start = {1, 1, 2010};
  const long double Tage = L_CALEND_GetDayDifference(&Start, &Datum) + (Zeit.Hour * 60 + Zeit.Min) / 1440.0L;
  return static_cast<int32_t>(Tage / 13);
}

// The segments as text, "x1,y1-x2,y2 " each.
std::string Strecken(const std::vector<RecordedOp>& Linien) {
  std::string Text;
  for (const RecordedOp& L : Linien) {
    Text += std::to_string(L.x1) + "," + std::to_string(L.y1) + "-" + std::to_string(L.x2) + "," +
            std::to_string(L.y2) + " ";
  }
  return Text;
}

TEST_F(MoonPhaseTest, LunationChart) {
  RecordingCanvas C;
  MoonTool::DrawImage(&C, 1164, 887);
  ASSERT_FALSE(C.Ops.empty());
  EXPECT_EQ(C.Ops[0].Kind, RecordedOp::FillRect);
  EXPECT_EQ(C.Ops[0].x2 * 10000 + C.Ops[0].y2, 1164 * 10000 + 887);
  EXPECT_EQ(C.Ops[0].Brush, clWhite);

  // Year lines every two years; 2052 lies beyond the right edge.
  std::string Jahre;
  for (int32_t Jahr = 2010; Jahr <= 2050; Jahr += 2) {
    const int32_t x = X({1, 1, static_cast<uint16_t>(Jahr)}, {0, 0, 0});
    Jahre += std::to_string(x) + ",0-" + std::to_string(x) + ",877 ";
  }
  EXPECT_EQ(Strecken(Linien(C, RGBToColor(128, 128, 128))), Jahre);
  std::vector<std::string> Texte;
  for (const RecordedOp& Op : C.Ops) {
    if (Op.Kind == RecordedOp::TextOut) Texte.push_back(Utf16ToUtf8(Op.Text) + "@" + std::to_string(Op.x));
  }
  ASSERT_EQ(Texte.size(), 21u);
  EXPECT_EQ(Texte.front(), "2010@-12");
  EXPECT_EQ(Texte.back(), "2050@" + std::to_string(X({1, 1, 2050}, {0, 0, 0}) - 12));
  EXPECT_EQ(X({1, 1, 2050}, {0, 0, 0}), 1123);

  // Measured: (30 - length) x 887; the last new moon, without a length, gets no point.
  EXPECT_EQ(Strecken(Linien(C, RGBToColor(0, 128, 0))), "1,160-3,215 ");
  // Mean: (30 - 29.530589120) x 887 = 416.37.
  EXPECT_EQ(Strecken(Linien(C, RGBToColor(0, 0, 255))), "0,416-1163,416 ");
  // The built-in table from row 0 (29.819271, 29.757037, ...).
  const int32_t y2 = static_cast<int32_t>((30 - GetLunationNewMoon(2)) * 887);
  EXPECT_EQ(Strecken(Linien(C, RGBToColor(255, 0, 0))), "1,160-3,215 3,215-5," + std::to_string(y2) + " ");
}

TEST_F(MoonPhaseTest, LunationChartOverManyYears) {
  // 600 mean lunations from 16.12.2009: the first lies left of 2010 (measured only), the
  // table restarts after row 222, and the first new moon beyond the right edge ends the line.
  MoonTool::ReadNewMoonLines(MondTabelle(2455181.5L, 600, 29.530589L));
  std::vector<int32_t> x;
  for (const NewMoonType* p = NewMoonNextRootPtr; p != nullptr; p = p->next) x.push_back(X(p->Date, p->Time));
  ASSERT_EQ(x[0], -1);
  RecordingCanvas C;
  MoonTool::DrawImage(&C, 1164, 887);
  const std::vector<RecordedOp> Gemessen = Linien(C, RGBToColor(0, 128, 0));
  size_t Bis = 0;
  while (x[Bis] < 1164) ++Bis;
  ASSERT_EQ(Gemessen.size(), Bis);  // points 0 ... Bis joined
  EXPECT_EQ(Gemessen.front().x1, -1);
  EXPECT_GE(Gemessen.back().x2, 1164);

  const std::vector<RecordedOp> Tabelle = Linien(C, RGBToColor(255, 0, 0));
  ASSERT_EQ(Tabelle.size(), Bis - 2);  // points 1 ... Bis - 1
  EXPECT_EQ(Tabelle.front().x1, x[1]);
  EXPECT_EQ(Tabelle.back().x2, x[Bis - 1]);
  const auto Y = [](int32_t Zeile) { return static_cast<int32_t>((30 - GetLunationNewMoon(Zeile)) * 887); };
  EXPECT_EQ(Tabelle[0].y1, Y(0));
  EXPECT_EQ(Tabelle[221].y2, Y(222));
  EXPECT_EQ(Tabelle[222].y2, Y(0));
  EXPECT_EQ(Tabelle[223].y2, Y(1));
}

TEST_F(MoonPhaseTest, NoSurfaceNoDrawing) {
  RecordingCanvas C;
  MoonTool::DrawImage(&C, 0, 887);
  MoonTool::DrawImage(&C, 1164, -1);
  MoonTool::DrawImage(nullptr, 1164, 887);
  EXPECT_TRUE(C.Ops.empty());
  MoonTool::Clear();
  MoonTool::DrawImage(&C, 100, 50);
  EXPECT_TRUE(Linien(C, RGBToColor(0, 128, 0)).empty());
  EXPECT_EQ(Strecken(Linien(C, RGBToColor(0, 0, 255))), "0,23-99,23 ");
}

}  // namespace
