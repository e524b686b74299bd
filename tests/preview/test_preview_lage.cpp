// Where the preview window stands on the screen, without Qt: the outer rectangle (frame and
// title bar included) inside the screen's usable area, and the inner area the window asks for
// inside the frame the window manager draws.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "preview/preview_host.h"

void PrintTo(const FensterRechteckTyp& R, std::ostream* Os) {
  *Os << R.Links << "," << R.Oben << " " << R.Breite << "x" << R.Hoehe;
}

namespace {

// Openbox's frame: 1 pixel on three sides, the title bar of 20 and a bottom edge of 5 pixels.
constexpr FensterRahmenTyp OPENBOX{1, 20, 1, 5};
constexpr FensterRahmenTyp OHNE_RAHMEN{0, 0, 0, 0};

TEST(PreviewFensterLage, TheWholeWindowWithItsTitleBarLiesInTheUsableArea) {
  struct Fall {
    const char* Name;
    FensterRechteckTyp Bildschirm, Nutzbar;
    FensterRahmenTyp Rahmen;
    FensterRechteckTyp Aussen, Innen;
  };
  const Fall Faelle[] = {
      // Without panels: 2 in from the top left, the screen less 4 wide and less 40 high.
      {"1366 x 768", {0, 0, 1366, 768}, {0, 0, 1366, 768}, OPENBOX, {2, 2, 1362, 728}, {3, 22, 1360, 703}},
      {"1920 x 1080", {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, OPENBOX, {2, 2, 1916, 1040}, {3, 22, 1914, 1015}},
      // A task bar of 40 below leaves 728 lines: 2 free below the window as above it.
      {"task bar below", {0, 0, 1366, 768}, {0, 0, 1366, 728}, OPENBOX, {2, 2, 1362, 724}, {3, 22, 1360, 699}},
      // A top bar of 27: the title bar comes below it.
      {"top bar", {0, 0, 1920, 1080}, {0, 27, 1920, 1053}, OPENBOX, {2, 29, 1916, 1040}, {3, 49, 1914, 1015}},
      // A dock of 64 at the left and a top bar.
      {"dock and top bar", {0, 0, 1920, 1080}, {64, 27, 1856, 1053}, OPENBOX, {66, 29, 1852, 1040},
       {67, 49, 1850, 1015}},
      // The second of two screens, right of the first.
      {"second screen", {1920, 0, 1280, 1024}, {1920, 0, 1280, 1024}, OPENBOX, {1922, 2, 1276, 984},
       {1923, 22, 1274, 959}},
      // Not framed (no window manager): the inner area is the whole window.
      {"no frame", {0, 0, 1366, 768}, {0, 0, 1366, 768}, OHNE_RAHMEN, {2, 2, 1362, 728}, {2, 2, 1362, 728}},
      // A screen smaller than the margins still gives a window of a pixel.
      {"tiny screen", {0, 0, 30, 30}, {0, 0, 30, 30}, OPENBOX, {2, 2, 26, 1}, {3, 22, 24, 1}},
      {"empty screen", {0, 0, 0, 0}, {0, 0, 0, 0}, OHNE_RAHMEN, {2, 2, 1, 1}, {2, 2, 1, 1}},
  };
  for (const Fall& F : Faelle) {
    SCOPED_TRACE(F.Name);
    const PreviewFensterLageTyp Lage = PreviewFensterLage(F.Bildschirm, F.Nutzbar, F.Rahmen);
    EXPECT_EQ(Lage.Aussen, F.Aussen);
    EXPECT_EQ(Lage.Innen, F.Innen);
  }
}

// Screen rectangles at the ends of the number range give a bounded answer.
TEST(PreviewFensterLage, ExtremeScreensStayWithinRange) {
  const FensterRechteckTyp Riesig{INT32_MAX - 1, INT32_MAX - 1, INT32_MAX, INT32_MAX};
  const PreviewFensterLageTyp Lage = PreviewFensterLage(Riesig, Riesig, FensterRahmenTyp{INT32_MAX, INT32_MAX, 0, 0});
  EXPECT_EQ(Lage.Aussen.Links, INT32_MAX);
  EXPECT_EQ(Lage.Aussen.Breite, INT32_MAX - 4);
  EXPECT_EQ(Lage.Innen.Links, INT32_MAX);
  EXPECT_EQ(Lage.Innen.Breite, 1);  // a frame wider than the window
  EXPECT_EQ(Lage.Innen.Hoehe, 1);
  const FensterRechteckTyp Negativ{INT32_MIN, INT32_MIN, -5, -5};
  const PreviewFensterLageTyp Klein = PreviewFensterLage(Negativ, Negativ, FensterRahmenTyp{-3, -3, -3, -3});
  EXPECT_EQ(Klein.Aussen.Links, INT32_MIN + 2);
  EXPECT_EQ(Klein.Aussen.Breite, 1);
  EXPECT_EQ(Klein.Innen.Links, INT32_MIN);
  EXPECT_EQ(Klein.Innen.Breite, 7);
}

}  // namespace
