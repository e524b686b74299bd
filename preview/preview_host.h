// The preview window's page frame as the preview's drawing steps see it, without Qt: the page
// image inside its panel and the page text in the status bar. The window implements it; the
// steps that draw a page for it (preview/preview_client.h) place the image and write the page
// text around every page they draw, on the screen and for the printer alike.
#pragma once

#include <cstdint>
#include <string>

class TPreviewHost {
 public:
  virtual ~TPreviewHost() = default;

  // The on-screen page in pixels: height = the preview panel's height less 8, width = that
  // height x sqrt(2) / 2, truncated.
  virtual int32_t GetWidth() const = 0;
  virtual int32_t GetHeight() const = 0;
  // Width of the panel that holds the page image.
  virtual int32_t GetPanelWidth() const = 0;
  // Moves and sizes the page image inside the panel (a negative size counts as 0).
  virtual void SetImageBounds(int32_t Left, int32_t Top, int32_t Width, int32_t Height) = 0;
  // Panel 0 of the status bar.
  virtual void SetPageText(const std::u16string& Text) = 0;
};

// Top edge of the page image inside the panel.
constexpr int32_t PREVIEW_IMAGE_TOP = 4;

// The page image centred in the panel: left = (panel width - GetWidth) div 2, top 4,
// GetWidth x GetHeight; by the panel, also when the page goes to the printer.
void PreviewPlaceImage(TPreviewHost* Host);
// The page image of Width x Height centred in the panel, 4 pixels down: a lying page.
void PreviewPlaceImage(TPreviewHost* Host, int32_t Width, int32_t Height);
// "Seite: " and the number in decimal.
std::u16string PreviewPageText(int32_t SeiteNr);
// Writes PreviewPageText(SeiteNr) into the status bar.
void PreviewShowPage(TPreviewHost* Host, int32_t SeiteNr);

// ---- Where the window stands on the screen --------------------------------------------------

// A rectangle in screen pixels.
struct FensterRechteckTyp {
  int32_t Links;
  int32_t Oben;
  int32_t Breite;
  int32_t Hoehe;
  bool operator==(const FensterRechteckTyp&) const = default;
};

// What the window manager puts around a window's inner area: border widths and the title bar
// (Oben), in pixels; all 0 before it has framed the window.
struct FensterRahmenTyp {
  int32_t Links;
  int32_t Oben;
  int32_t Rechts;
  int32_t Unten;
  bool operator==(const FensterRahmenTyp&) const = default;
};

struct PreviewFensterLageTyp {
  FensterRechteckTyp Aussen;  // the whole window, frame and title bar included
  FensterRechteckTyp Innen;   // the window's own area inside the frame
};

// The shown window: its outer rectangle 2 pixels in from the left and top of the screen's usable
// area (the screen less the task bars and panels), the screen less 4 wide and less 40 high, and
// never beyond the usable area (2 pixels kept free below and right); its inner area is that less
// the frame, at least 1 x 1. The title bar thus always lies on the screen, where it can be grabbed.
PreviewFensterLageTyp PreviewFensterLage(const FensterRechteckTyp& Bildschirm, const FensterRechteckTyp& Nutzbar,
                                         const FensterRahmenTyp& Rahmen);
