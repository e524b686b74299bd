// A preview window for tests of the preview's drawing steps: a panel of a chosen size that
// records where the page image was put and what page text was written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "preview/preview_host.h"

class RecordingPreviewHost : public TPreviewHost {
 public:
  struct Bounds {
    int32_t Left, Top, Width, Height;
    bool operator==(const Bounds&) const = default;
  };

  // Panel size in pixels; the page is 8 pixels lower than the panel and 1/sqrt(2) as wide,
  // given here as the window's own arithmetic would give it for the sizes the tests use.
  RecordingPreviewHost(int32_t PanelWidth, int32_t PanelHeight, int32_t PageWidth)
      : panelWidth_(PanelWidth), panelHeight_(PanelHeight), pageWidth_(PageWidth) {}
  RecordingPreviewHost(const RecordingPreviewHost&) = delete;
  RecordingPreviewHost& operator=(const RecordingPreviewHost&) = delete;

  int32_t GetWidth() const override { return pageWidth_; }
  int32_t GetHeight() const override { return panelHeight_ - 8; }
  int32_t GetPanelWidth() const override { return panelWidth_; }
  void SetImageBounds(int32_t Left, int32_t Top, int32_t Width, int32_t Height) override {
    Placements.push_back({Left, Top, Width, Height});
  }
  void SetPageText(const std::u16string& Text) override { PageTexts.push_back(Text); }

  std::vector<Bounds> Placements;
  std::vector<std::u16string> PageTexts;

 private:
  int32_t panelWidth_, panelHeight_, pageWidth_;
};
