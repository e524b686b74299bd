/*
 * Turns screen, window and zoom inputs into panel and picture sizes. CalcSeitenFaktor1000 gives
 * the screen's aspect ratio in thousandths, and CalcPanelWidth uses it to turn any panel height
 * into a width. The caller keeps the height and steps it with the zoom functions. The remaining
 * functions choose the start panel, cap the picture's pixel count and decide on the vertical
 * scroll bar, and none of them share state.
 */
#include "yearsheet/zoom.h"

#include <algorithm>
#include <cmath>

int32_t ValidZoomFaktor(int32_t StoredZoom) {
  if (StoredZoom > ZOOM_MAX_STORED || StoredZoom < ZOOM_MIN_STORED) return ZOOM_DEFAULT;
  return StoredZoom;
}

int32_t CalcSeitenFaktor1000(int32_t ScreenWidth, int32_t ScreenHeight) {
  // The 64-bit values keep the subtraction and the later times-1000 from overflowing; a 1920 x
  // 1080 screen gives 1890 * 1000 / 993 = 1903.
  const int64_t Breite = int64_t(ScreenWidth) - 30;
  const int64_t Hoehe = int64_t(ScreenHeight) - 87;
  if (Breite <= 0 || Hoehe <= 0) return 1000;
  return int32_t(std::min<int64_t>(Breite * 1000 / Hoehe, INT32_MAX));
}

int32_t CalcPanelWidth(int32_t Height, int32_t SeitenFaktor1000) {
  // A height of 950 at factor 1903 gives 950 * 1903 / 1000 = 1807.
  const int64_t Width = int64_t(Height) * SeitenFaktor1000 / 1000;
  return int32_t(std::clamp<int64_t>(Width, 0, PANEL_MAX_EXTENT));
}

bool ZoomInHeight(int32_t* HeightPtr) {
  if (*HeightPtr >= ZOOM_IN_LIMIT) return false;
  *HeightPtr = *HeightPtr * 6 / 5;  // below 2500, so no overflow
  return true;
}

bool ZoomOutHeight(int32_t* HeightPtr) {
  if (*HeightPtr <= ZOOM_OUT_LIMIT) return false;
  *HeightPtr = int32_t(int64_t(*HeightPtr) * 4 / 5);
  return true;
}

PanelSizeTyp CalcPictureSize(int32_t PanelWidth, int32_t PanelHeight) {
  if (PanelWidth <= 0 || PanelHeight <= 0) return {0, 0};
  const int64_t Pixels = int64_t(PanelWidth) * PanelHeight;
  if (Pixels <= MAX_PICTURE_PIXELS) return {PanelWidth, PanelHeight};
  const double Scale = std::sqrt(double(MAX_PICTURE_PIXELS) / double(Pixels));
  const int32_t Width = std::max<int32_t>(1, int32_t(PanelWidth * Scale));
  // Capping the height at MAX_PICTURE_PIXELS / Width keeps Width * Height within the limit despite
  // the truncation above.
  const int32_t Height = std::clamp<int32_t>(int32_t(PanelHeight * Scale), 1, int32_t(MAX_PICTURE_PIXELS / Width));
  return {Width, Height};
}

PanelSizeTyp CalcFitPanel(int32_t WindowWidth, int32_t WindowHeight) {
  PanelSizeTyp Size;
  Size.Width = int32_t(std::clamp<int64_t>(int64_t(WindowWidth) - 10, 0, PANEL_MAX_EXTENT));
  Size.Height = int32_t(std::clamp<int64_t>(int64_t(WindowHeight) - 50, 0, PANEL_MAX_EXTENT));
  return Size;
}

PanelSizeTyp CalcStartPanel(int32_t SeitenFaktor1000, int32_t WindowWidth, int32_t WindowHeight) {
  const PanelSizeTyp Fit = CalcFitPanel(WindowWidth, WindowHeight);
  const PanelSizeTyp Start{CalcPanelWidth(ZOOM_DEFAULT, SeitenFaktor1000), ZOOM_DEFAULT};
  if (Start.Width <= Fit.Width && Start.Height <= Fit.Height) return Start;
  return Fit;
}

bool VertScrollBarNeeded(int32_t PanelWidth, int32_t PanelHeight, int32_t ClientWidth, int32_t ClientHeight,
                         int32_t BarExtent) {
  if (PanelHeight > ClientHeight) return true;
  const bool HorzNeeded = PanelWidth > ClientWidth;
  // For example, with a client height of 600 and a bar of 17, a wider panel 590 high exceeds 583
  // and needs the bar.
  return HorzNeeded && int64_t(PanelHeight) > int64_t(ClientHeight) - BarExtent;
}
