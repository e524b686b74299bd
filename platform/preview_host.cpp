#include "platform/preview_host.h"

namespace {

TPreviewHost* previewHost = nullptr;

}  // namespace

void SetPreviewHost(TPreviewHost* Host) { previewHost = Host; }

TPreviewHost* GetPreviewHost() { return previewHost; }

void PreviewPlaceImage() {
  if (previewHost == nullptr) return;
  const int64_t Width = previewHost->GetWidth();
  // In 64 bits: a panel of any width less a page of any width.
  const int64_t Left = (int64_t{previewHost->GetPanelWidth()} - Width) / 2;
  previewHost->SetImageBounds(static_cast<int32_t>(Left), PREVIEW_IMAGE_TOP, static_cast<int32_t>(Width),
                              previewHost->GetHeight());
}

std::u16string PreviewPageText(int32_t SeiteNr) {
  const std::string Zahl = std::to_string(SeiteNr);
  return u"Seite: " + std::u16string(Zahl.begin(), Zahl.end());
}

void PreviewShowPage(int32_t SeiteNr) {
  if (previewHost != nullptr) previewHost->SetPageText(PreviewPageText(SeiteNr));
}
