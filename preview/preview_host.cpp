#include "preview/preview_host.h"

void PreviewPlaceImage(TPreviewHost* Host) {
  const int64_t Width = Host->GetWidth();
  // In 64 bits: a panel of any width less a page of any width.
  const int64_t Left = (int64_t{Host->GetPanelWidth()} - Width) / 2;
  Host->SetImageBounds(static_cast<int32_t>(Left), PREVIEW_IMAGE_TOP, static_cast<int32_t>(Width), Host->GetHeight());
}

std::u16string PreviewPageText(int32_t SeiteNr) {
  const std::string Zahl = std::to_string(SeiteNr);
  return u"Seite: " + std::u16string(Zahl.begin(), Zahl.end());
}

void PreviewShowPage(TPreviewHost* Host, int32_t SeiteNr) { Host->SetPageText(PreviewPageText(SeiteNr)); }
