#include "yearsheet/moon_pictures.h"

#include <array>

#include "astro/l_astromoon.h"

namespace {

// The sheet samples a picture of width W into a square of n x n pixels at W * i / (n + 1) +
// W / (2 n), i = 0 ... n - 1: from about W / (2 n) to W (1 - 1.5 / n). The disc sits in that
// window for line heights from 10 pixels on, so it is not centred in the picture.
constexpr int32_t MITTE = 97;   // centre of the disc, x and y
constexpr int32_t RADIUS = 84;  // of the disc
// The new moon's circle and crescent are wide enough to survive the sampling (a pixel of the
// sheet stands for 10 to 20 picture pixels on screen) and still read as thin.
constexpr int32_t RIM_WIDTH = 8;
constexpr int32_t CRESCENT_WIDTH = 30;  // at its widest, on the left

struct MareTyp {
  int32_t dx, dy, r;  // circle relative to the disc's centre, in picture pixels
};
// A few darker plains, placed roughly like the large maria of the near side.
constexpr MareTyp MARIA[] = {
    {-22, -32, 17}, {10, -40, 13}, {28, -5, 18}, {-14, 10, 12}, {-38, -5, 9}, {10, 32, 8},
};

bool InCircle(int32_t x, int32_t y, int32_t cx, int32_t cy, int32_t r) {
  const int32_t dx = x - cx, dy = y - cy;
  return dx * dx + dy * dy <= r * r;
}

TColor LitSurface(int32_t x, int32_t y) {
  for (const MareTyp& m : MARIA)
    if (InCircle(x, y, MITTE + m.dx, MITTE + m.dy, m.r)) return MOON_MARE;
  return MOON_LIT;
}

// Colour of the pixel (x, y) in the picture of a phase; hard edges, so that no pixel is a
// mix with the transparent blue.
TColor MoonPixel(int32_t Phase, int32_t x, int32_t y) {
  switch (Phase) {
    case NEW_MOON:
      if (!InCircle(x, y, MITTE, MITTE, RADIUS)) return MOON_TRANSPARENT;
      if (!InCircle(x, y, MITTE, MITTE, RADIUS - RIM_WIDTH)) return MOON_RIM;
      // The part of the inner disc not covered by the same disc moved to the right.
      if (!InCircle(x, y, MITTE + CRESCENT_WIDTH, MITTE, RADIUS - RIM_WIDTH)) return MOON_LIT;
      return MOON_TRANSPARENT;
    case FIRST_QUARTER_MOON:
      if (!InCircle(x, y, MITTE, MITTE, RADIUS)) return MOON_TRANSPARENT;
      return x > MITTE ? LitSurface(x, y) : MOON_DARK;
    case FULL_MOON:
      if (!InCircle(x, y, MITTE, MITTE, RADIUS)) return MOON_TRANSPARENT;
      return LitSurface(x, y);
    case LAST_QUARTER_MOON:
      if (!InCircle(x, y, MITTE, MITTE, RADIUS)) return MOON_TRANSPARENT;
      return x < MITTE ? LitSurface(x, y) : MOON_DARK;
    default:
      return MOON_TRANSPARENT;
  }
}

MoonPictureTyp MakePicture(int32_t Phase) {
  MoonPictureTyp Bild;
  Bild.Width = MOON_PICTURE_SIZE;
  Bild.Height = MOON_PICTURE_SIZE;
  Bild.Pixels.resize(static_cast<size_t>(MOON_PICTURE_SIZE) * MOON_PICTURE_SIZE);
  for (int32_t y = 0; y < MOON_PICTURE_SIZE; ++y)
    for (int32_t x = 0; x < MOON_PICTURE_SIZE; ++x)
      Bild.Pixels[static_cast<size_t>(y) * MOON_PICTURE_SIZE + x] = MoonPixel(Phase, x, y);
  return Bild;
}

}  // namespace

const MoonPictureTyp& GetMoonPicture(int32_t Phase) {
  // Index 0 is the blue picture for phase numbers outside 1-4.
  static const std::array<MoonPictureTyp, 5> Pictures = {MakePicture(0), MakePicture(NEW_MOON),
                                                       MakePicture(FIRST_QUARTER_MOON), MakePicture(FULL_MOON),
                                                       MakePicture(LAST_QUARTER_MOON)};
  if (Phase < NEW_MOON || Phase > LAST_QUARTER_MOON) return Pictures[0];
  return Pictures[static_cast<size_t>(Phase)];
}
