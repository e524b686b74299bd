// The four moon-phase pictures of the year sheet: 209 x 209 pixels, the moon on pure blue,
// which the sheet leaves out when it copies a picture into a day line. They are drawn by
// code on first use, so the program carries no image files. The disc lies a little left of
// and above the centre, where the sheet's sampling looks.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/canvas.h"

constexpr int32_t MOON_PICTURE_SIZE = 209;
constexpr TColor MOON_TRANSPARENT = clBlue;  // RGB 0, 0, 255

// Colours of the pictures (blue-green-red values like every TColor).
constexpr TColor MOON_LIT = RGBToColor(255, 222, 89);    // the sunlit surface
constexpr TColor MOON_MARE = RGBToColor(226, 188, 64);   // the darker plains on it
constexpr TColor MOON_DARK = RGBToColor(72, 72, 72);     // the unlit half of a quarter moon
constexpr TColor MOON_RIM = RGBToColor(128, 128, 128);   // the circle around the new moon

struct MoonPictureTyp {
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<TColor> Pixels;  // row by row, Width * Height

  // The pixel at (x, y); outside the picture the transparent blue.
  TColor Pixel(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= Width || y >= Height) return MOON_TRANSPARENT;
    return Pixels[static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x)];
  }
};

// The picture of a phase: 1 new moon, 2 first quarter, 3 full moon, 4 last quarter, as seen
// from Germany (the waxing quarter lit on the right, the waning one on the left; the new moon
// a thin crescent at the left edge inside a grey circle). Any other number gives a picture
// that is blue all over.
const MoonPictureTyp& GetMoonPicture(int32_t Phase);
