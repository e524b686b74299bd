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
// "Seite: " and the number in decimal.
std::u16string PreviewPageText(int32_t SeiteNr);
// Writes PreviewPageText(SeiteNr) into the status bar.
void PreviewShowPage(TPreviewHost* Host, int32_t SeiteNr);
