// The drawn moon pictures: size, the transparent background, which side is lit, and what the
// sheet's sampling makes of them.
#include <gtest/gtest.h>

#include <set>

#include "astro/l_astromoon.h"
#include "yearsheet/moon_pictures.h"

namespace {

bool Lit(TColor c) { return c == MOON_LIT || c == MOON_MARE; }

TEST(MoonPictures, SizeAndPalette) {
  for (int phase = NEW_MOON; phase <= LAST_QUARTER_MOON; ++phase) {
    SCOPED_TRACE(phase);
    const MoonPictureTyp& p = GetMoonPicture(phase);
    ASSERT_EQ(p.Width, MOON_PICTURE_SIZE);
    ASSERT_EQ(p.Height, MOON_PICTURE_SIZE);
    ASSERT_EQ(p.Pixels.size(), size_t(209 * 209));
    // Hard edges: every pixel is pure blue or one of the moon's colours, never a blend.
    const std::set<TColor> palette = {MOON_TRANSPARENT, MOON_LIT, MOON_MARE, MOON_DARK, MOON_RIM};
    for (TColor c : p.Pixels) ASSERT_TRUE(palette.count(c)) << std::hex << c;
    for (int i = 0; i < 209; ++i) {
      EXPECT_EQ(p.Pixel(i, 0), MOON_TRANSPARENT);
      EXPECT_EQ(p.Pixel(0, i), MOON_TRANSPARENT);
      EXPECT_EQ(p.Pixel(i, 208), MOON_TRANSPARENT);
      EXPECT_EQ(p.Pixel(208, i), MOON_TRANSPARENT);
    }
    EXPECT_EQ(p.Pixel(-1, 5), MOON_TRANSPARENT);
    EXPECT_EQ(p.Pixel(5, 209), MOON_TRANSPARENT);
  }
  EXPECT_EQ(MOON_TRANSPARENT, RGBToColor(0, 0, 255));
  EXPECT_EQ(&GetMoonPicture(FULL_MOON), &GetMoonPicture(FULL_MOON));  // made once
}

TEST(MoonPictures, LitSidesAsSeenFromGermany) {
  const int c = 97, off = 50;  // the disc's centre row; well inside either half
  const MoonPictureTyp& first = GetMoonPicture(FIRST_QUARTER_MOON);
  EXPECT_TRUE(Lit(first.Pixel(c + off, c)));
  EXPECT_EQ(first.Pixel(c - off, c), MOON_DARK);
  const MoonPictureTyp& last = GetMoonPicture(LAST_QUARTER_MOON);
  EXPECT_TRUE(Lit(last.Pixel(c - off, c)));
  EXPECT_EQ(last.Pixel(c + off, c), MOON_DARK);
  const MoonPictureTyp& full = GetMoonPicture(FULL_MOON);
  EXPECT_TRUE(Lit(full.Pixel(c - off, c)) && Lit(full.Pixel(c + off, c)) && Lit(full.Pixel(c, c - off)));
  // New moon: a thin lit crescent at the left edge inside a grey circle, the rest see-through.
  const MoonPictureTyp& neu = GetMoonPicture(NEW_MOON);
  int lit = 0, rim = 0;
  for (TColor col : neu.Pixels) {
    lit += Lit(col);
    rim += col == MOON_RIM;
  }
  EXPECT_GT(rim, 0);
  EXPECT_GT(lit, 0);
  EXPECT_LT(lit, rim * 2);  // thin
  EXPECT_EQ(neu.Pixel(c, c), MOON_TRANSPARENT);
  EXPECT_EQ(neu.Pixel(c + off, c), MOON_TRANSPARENT);
  int firstLitX = -1;
  for (int x = 0; x < 209 && firstLitX < 0; ++x)
    if (Lit(neu.Pixel(x, c))) firstLitX = x;
  EXPECT_GT(firstLitX, 0);
  EXPECT_LT(firstLitX, c - 60);
  EXPECT_EQ(neu.Pixel(firstLitX - 1, c), MOON_RIM);
}

TEST(MoonPictures, OtherPhaseNumbersAreBlueAllOver) {
  for (int phase : {0, 5, -1}) {
    const MoonPictureTyp& p = GetMoonPicture(phase);
    for (TColor c : p.Pixels) ASSERT_EQ(c, MOON_TRANSPARENT);
  }
}

TEST(MoonPictures, SampledSquareShowsTheWholeDisc) {
  // The sheet's point sampling into n x n pixels: the disc must not touch the square's edges.
  for (int n = 10; n <= 60; ++n) {
    const MoonPictureTyp& full = GetMoonPicture(FULL_MOON);
    const int offset = full.Width / (2 * n);
    for (int i = 0; i < n; ++i) {
      const int edge = full.Width * i / (n + 1) + offset;
      const int first = offset, last = full.Width * (n - 1) / (n + 1) + offset;
      EXPECT_EQ(full.Pixel(edge, first), MOON_TRANSPARENT) << n;
      EXPECT_EQ(full.Pixel(edge, last), MOON_TRANSPARENT) << n;
      EXPECT_EQ(full.Pixel(first, edge), MOON_TRANSPARENT) << n;
      EXPECT_EQ(full.Pixel(last, edge), MOON_TRANSPARENT) << n;
    }
  }
}

}  // namespace
