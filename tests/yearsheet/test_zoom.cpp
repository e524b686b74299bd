#include <gtest/gtest.h>

#include <vector>

#include "yearsheet/zoom.h"

namespace {

std::vector<int32_t> Sequence(int32_t Height, bool (*Command)(int32_t*), int Steps) {
  std::vector<int32_t> Heights;
  for (int i = 0; i < Steps; ++i) {
    if (Command(&Height)) Heights.push_back(Height);
  }
  return Heights;
}

TEST(Zoom, ZoomInGrowsBySixFifthsUntilTheLimit) {
  EXPECT_EQ(Sequence(950, ZoomInHeight, 10), (std::vector<int32_t>{1140, 1368, 1641, 1969, 2362, 2834}));
  int32_t Height = 2834;
  EXPECT_FALSE(ZoomInHeight(&Height));
  EXPECT_EQ(Height, 2834);
  Height = 2499;
  EXPECT_TRUE(ZoomInHeight(&Height));
  EXPECT_EQ(Height, 2998);
  Height = 2500;
  EXPECT_FALSE(ZoomInHeight(&Height));
}

TEST(Zoom, ZoomOutShrinksByFourFifthsUntilTheLimit) {
  EXPECT_EQ(Sequence(950, ZoomOutHeight, 10), (std::vector<int32_t>{760, 608, 486, 388}));
  int32_t Height = 400;
  EXPECT_FALSE(ZoomOutHeight(&Height));
  EXPECT_EQ(Height, 400);
  Height = 401;
  EXPECT_TRUE(ZoomOutHeight(&Height));
  EXPECT_EQ(Height, 320);
  // A panel fitted into a huge window still zooms out without overflow.
  Height = PANEL_MAX_EXTENT;
  EXPECT_TRUE(ZoomOutHeight(&Height));
  EXPECT_EQ(Height, PANEL_MAX_EXTENT * 4 / 5);
}

TEST(Zoom, StoredValueIsTakenOnlyWithinItsRange) {
  struct Row {
    const char* Name;
    int32_t Stored;
    int32_t Expected;
  };
  const Row Rows[] = {
      {"missing", 2147483647, 950}, {"too large", 5000, 950}, {"too small", 200, 950},
      {"lowest", 210, 210},         {"highest", 4900, 4900},  {"just above", 4901, 950},
      {"just below", 209, 950},     {"negative", -950, 950},  {"zero", 0, 950},
      {"ordinary", 1368, 1368},
  };
  for (const Row& R : Rows) EXPECT_EQ(ValidZoomFaktor(R.Stored), R.Expected) << R.Name;
}

TEST(Zoom, PageRatioAndPanelWidth) {
  EXPECT_EQ(CalcSeitenFaktor1000(1920, 1080), 1903);
  EXPECT_EQ(CalcPanelWidth(952, 1903), 1811);
  EXPECT_EQ(CalcPanelWidth(950, 1903), 1807);
  EXPECT_EQ(CalcSeitenFaktor1000(1280, 1024), 1334);  // 1250000 / 937
  // Screens too small for the formula count as square instead of dividing by zero.
  EXPECT_EQ(CalcSeitenFaktor1000(1920, 87), 1000);
  EXPECT_EQ(CalcSeitenFaktor1000(30, 1080), 1000);
  EXPECT_EQ(CalcSeitenFaktor1000(0, 0), 1000);
  // Extreme ratios stay within the widget limits.
  EXPECT_EQ(CalcPanelWidth(4900, INT32_MAX), PANEL_MAX_EXTENT);
  EXPECT_EQ(CalcPanelWidth(-5, 1903), 0);
}

// Without a stored zoom: 950 high when that sheet fits the "Einpassen" panel of the window, else
// that panel. 1920 x 1080 maximised: 1807 x 950 fits 1910 x 1030; 1366 x 768 (factor
// 1336000 div 681 = 1961): 1862 x 950 fits neither 1356 wide nor 718 high.
TEST(Zoom, StartPanelIsTheDefaultWhereItFitsElseFitted) {
  struct Fall {
    const char* Name;
    int32_t Faktor, Breite, Hoehe;
    PanelSizeTyp Panel;
  };
  const Fall Faelle[] = {
      {"1920 x 1080", 1903, 1920, 1080, {1807, 950}},
      {"1366 x 768", 1961, 1366, 768, {1356, 718}},
      {"just high enough", 1903, 1920, 1000, {1807, 950}},
      {"one line too low", 1903, 1920, 999, {1910, 949}},
      {"just wide enough", 1903, 1817, 1080, {1807, 950}},
      {"one pixel too narrow", 1903, 1816, 1080, {1806, 1030}},
      {"no window", 1903, 0, 0, {0, 0}},
  };
  for (const Fall& F : Faelle) {
    const PanelSizeTyp P = CalcStartPanel(F.Faktor, F.Breite, F.Hoehe);
    EXPECT_EQ(P.Width, F.Panel.Width) << F.Name;
    EXPECT_EQ(P.Height, F.Panel.Height) << F.Name;
  }
  EXPECT_EQ(CalcSeitenFaktor1000(1366, 768), 1961);
}

TEST(Zoom, FitTakesTheWindowLessItsBorders) {
  const PanelSizeTyp Size = CalcFitPanel(1920, 1080);
  EXPECT_EQ(Size.Width, 1910);
  EXPECT_EQ(Size.Height, 1030);
  const PanelSizeTyp Tiny = CalcFitPanel(5, 20);
  EXPECT_EQ(Tiny.Width, 0);
  EXPECT_EQ(Tiny.Height, 0);
}

TEST(Zoom, PictureFollowsThePanelWithinItsMemory) {
  struct Row {
    const char* Name;
    int32_t PanelWidth, PanelHeight;
    int32_t Width, Height;  // the expected picture; 0 x 0 for none
  };
  // 64 Mi pixels at most; beyond, the side ratio r is kept: height sqrt(64 Mi / r), so 2:1 gives
  // 11585 x 5792 and the widest panel (r = 3423.9) 479349 x 140.
  const Row Rows[] = {
      {"start-up on 1920 x 1080", 1807, 950, 1807, 950},
      {"largest zoom step", 5393, 2834, 5393, 2834},
      {"largest stored zoom, 21:9 screen", 12377, 4900, 12377, 4900},
      {"exactly the limit", 8192, 8192, 8192, 8192},
      {"twice the limit, 2:1", 16384, 8192, 11585, 5792},
      {"four times the limit, 2:1", 23170, 11585, 11585, 5792},
      {"widest panel", PANEL_MAX_EXTENT, 4900, 479349, 140},
      {"empty", 0, 950, 0, 0},
      {"negative", 1807, -1, 0, 0},
  };
  for (const Row& R : Rows) {
    const PanelSizeTyp Size = CalcPictureSize(R.PanelWidth, R.PanelHeight);
    EXPECT_NEAR(Size.Width, R.Width, 1) << R.Name;
    EXPECT_NEAR(Size.Height, R.Height, 1) << R.Name;
    EXPECT_LE(int64_t(Size.Width) * Size.Height, int64_t{64} * 1024 * 1024) << R.Name;
  }
}

TEST(Zoom, VerticalScrollBarOfTheDesignWindow) {
  struct Row {
    const char* Name;
    int32_t PanelWidth, PanelHeight;
    bool Expected;
  };
  // Client 695 x 427, bars 16 pixels wide.
  const Row Rows[] = {
      {"default zoom", 1807, 950, true},
      {"fits", 600, 400, false},
      {"fits exactly", 695, 427, false},
      {"only wider, still fits below the bar", 1000, 411, false},
      {"only wider, the bar takes the last lines", 1000, 420, true},
      {"one line too high", 600, 428, true},
  };
  for (const Row& R : Rows) EXPECT_EQ(VertScrollBarNeeded(R.PanelWidth, R.PanelHeight, 695, 427, 16), R.Expected) << R.Name;
}

}  // namespace
