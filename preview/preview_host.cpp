#include "preview/preview_host.h"

#include <algorithm>
#include <climits>

void PreviewPlaceImage(TPreviewHost* Host) { PreviewPlaceImage(Host, Host->GetWidth(), Host->GetHeight()); }

void PreviewPlaceImage(TPreviewHost* Host, int32_t Width, int32_t Height) {
  // In 64 bits: a panel of any width less a page of any width.
  const int64_t Left = (int64_t{Host->GetPanelWidth()} - Width) / 2;
  Host->SetImageBounds(static_cast<int32_t>(Left), PREVIEW_IMAGE_TOP, Width, Height);
}

std::u16string PreviewPageText(int32_t SeiteNr) {
  const std::string Zahl = std::to_string(SeiteNr);
  return u"Seite: " + std::u16string(Zahl.begin(), Zahl.end());
}

void PreviewShowPage(TPreviewHost* Host, int32_t SeiteNr) { Host->SetPageText(PreviewPageText(SeiteNr)); }

PreviewFensterLageTyp PreviewFensterLage(const FensterRechteckTyp& Bildschirm, const FensterRechteckTyp& Nutzbar,
                                         const FensterRahmenTyp& Rahmen) {
  constexpr int64_t RAND = 2;               // free at the left and top, and at least at the right and bottom
  constexpr int64_t TASKLEISTE = 40;        // below the window on a screen that reports no task bar
  auto Begrenzt = [](int64_t Wert, int64_t Min) {
    return static_cast<int32_t>(std::clamp<int64_t>(Wert, Min, INT32_MAX));
  };
  PreviewFensterLageTyp Lage{};
  FensterRechteckTyp& A = Lage.Aussen;
  A.Links = Begrenzt(int64_t{Nutzbar.Links} + RAND, INT32_MIN);
  A.Oben = Begrenzt(int64_t{Nutzbar.Oben} + RAND, INT32_MIN);
  A.Breite = Begrenzt(std::min(int64_t{Bildschirm.Breite} - 2 * RAND, int64_t{Nutzbar.Breite} - 2 * RAND), 1);
  A.Hoehe = Begrenzt(std::min(int64_t{Bildschirm.Hoehe} - TASKLEISTE, int64_t{Nutzbar.Hoehe} - 2 * RAND), 1);
  FensterRechteckTyp& I = Lage.Innen;
  I.Links = Begrenzt(int64_t{A.Links} + Rahmen.Links, INT32_MIN);
  I.Oben = Begrenzt(int64_t{A.Oben} + Rahmen.Oben, INT32_MIN);
  I.Breite = Begrenzt(int64_t{A.Breite} - Rahmen.Links - Rahmen.Rechts, 1);
  I.Hoehe = Begrenzt(int64_t{A.Hoehe} - Rahmen.Oben - Rahmen.Unten, 1);
  return Lage;
}
