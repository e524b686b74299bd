// View arithmetic of the main window: the size of the sheet panel under the zoom commands,
// the stored zoom value and whether the window needs its vertical scroll bar. No Qt here.
#pragma once

#include <cstdint>

constexpr int32_t ZOOM_DEFAULT = 950;     // panel height without a usable stored "Zoom"
constexpr int32_t ZOOM_NORMAL = 952;      // "Normal (100%)"
constexpr int32_t ZOOM_MIN_STORED = 210;  // stored values outside 210 ... 4900 are not taken
constexpr int32_t ZOOM_MAX_STORED = 4900;
constexpr int32_t ZOOM_IN_LIMIT = 2500;   // zoom in only while the panel is lower than this
constexpr int32_t ZOOM_OUT_LIMIT = 400;   // zoom out only while the panel is higher than this
constexpr int32_t PANEL_MAX_EXTENT = 16777215;  // the largest widget extent the toolkit accepts
// The sheet's picture follows the panel up to this many pixels (256 MB at 4 bytes a pixel): the
// largest stored zoom on a 21:9 screen still fits, a panel beyond it gets a smaller picture.
constexpr int64_t MAX_PICTURE_PIXELS = int64_t{64} * 1024 * 1024;

struct PanelSizeTyp {
  int32_t Width;   // pixels
  int32_t Height;  // pixels
};

// The stored "Zoom" when it lies in 210 ... 4900, else 950 (also for a missing value).
int32_t ValidZoomFaktor(int32_t StoredZoom);

// Width-to-height ratio of the usable screen times 1000: (width - 30) * 1000 div (height - 87).
// A screen too small for that formula (height <= 87 or width <= 30) counts as square (1000).
int32_t CalcSeitenFaktor1000(int32_t ScreenWidth, int32_t ScreenHeight);

// Panel width for a panel height: Height * SeitenFaktor1000 div 1000, kept within 0 ... PANEL_MAX_EXTENT.
int32_t CalcPanelWidth(int32_t Height, int32_t SeitenFaktor1000);

// The zoom commands on the panel height; each returns false and leaves the height alone
// when its guard refuses.
bool ZoomInHeight(int32_t* HeightPtr);   // below 2500: height * 6 div 5
bool ZoomOutHeight(int32_t* HeightPtr);  // above 400: height * 4 div 5

// The size of the picture the sheet is drawn into for a panel: the panel's own size while it has
// at most MAX_PICTURE_PIXELS, else the largest size of about the panel's proportions within that;
// 0 x 0 for an empty panel.
PanelSizeTyp CalcPictureSize(int32_t PanelWidth, int32_t PanelHeight);

// "Einpassen": window height - 50 by window width - 10, never below 0.
PanelSizeTyp CalcFitPanel(int32_t WindowWidth, int32_t WindowHeight);

// The panel of the first showing when no zoom is stored, for a window of the given outer size:
// the start-up height 950 (as wide as SeitenFaktor1000 gives) when that sheet fits into the
// panel "Einpassen" would make, else the "Einpassen" panel itself, so that the whole year is seen.
PanelSizeTyp CalcStartPanel(int32_t SeitenFaktor1000, int32_t WindowWidth, int32_t WindowHeight);

// Whether a scroll area of the given client size shows its vertical bar for a panel of the given
// size: the panel is higher than the client, or a horizontal bar (needed for a wider panel) takes
// BarExtent pixels off the client height and the panel no longer fits.
bool VertScrollBarNeeded(int32_t PanelWidth, int32_t PanelHeight, int32_t ClientWidth, int32_t ClientHeight,
                         int32_t BarExtent);
