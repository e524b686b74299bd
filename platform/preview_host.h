// The preview window as the page renderers see it, without Qt. A renderer of the flight diary or
// of the wall calendar places the preview's page image and writes its page text at every drawing,
// whatever surface it draws on (screen, printer page, PDF file), through the one window that has
// registered itself here. With none registered (the export tool, most tests) it just draws.
//
//   DrawXxx(Canvas, Hoehe):  PreviewPlaceImage();  ...  PreviewShowPage(SeiteNr);  ...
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

// The window the renderers report to; nullptr unregisters. Module state of the user-interface
// thread: the preview window registers itself when it is created and unregisters when it is
// destroyed; a test sets its own host and sets nullptr again at its end.
void SetPreviewHost(TPreviewHost* Host);
TPreviewHost* GetPreviewHost();

// Top edge of the page image inside the panel.
constexpr int32_t PREVIEW_IMAGE_TOP = 4;

// The page image centred in the panel: left = (panel width - GetWidth) div 2, top 4,
// GetWidth x GetHeight; by the panel, also when the page goes to the printer. Nothing without a host.
void PreviewPlaceImage();
// "Seite: " and the number in decimal.
std::u16string PreviewPageText(int32_t SeiteNr);
// Writes PreviewPageText(SeiteNr) into the status bar. Nothing without a host.
void PreviewShowPage(int32_t SeiteNr);
