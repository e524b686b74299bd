// The print preview window "Ausdruck von Modellspeicherdaten": one page of a page list at a
// time, for one of two clients, the flight diary (1) or the wall calendar (2). Created once at
// start-up, hidden, and shown by the client's dialog after SetClient.
//
// The window knows nothing of page content. It gives the client's renderer a surface and a page
// height; the renderer places PreviewImage and writes the page text through the window, which
// registers itself as the renderers' preview host (platform/preview_host.h) while it exists.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <string>

#include "platform/preview_host.h"

class Canvas;
class QFrame;
class QLabel;
class QPushButton;
class QStatusBar;
class TImage;

class TPreviewForm : public QWidget, public TPreviewHost {
 public:
  explicit TPreviewForm(QWidget* Parent = nullptr);
  ~TPreviewForm() override;

  static constexpr int32_t CLIENT_FLUGBUCH = 1;      // the flight diary
  static constexpr int32_t CLIENT_WANDKALENDER = 2;  // the wall calendar
  static constexpr int32_t IMAGE_WIDTH = 3000;       // the page bitmap; anything beyond is cut off
  static constexpr int32_t IMAGE_HEIGHT = 1500;

  // The client whose pages the window shows; 0 until the first call.
  void SetClient(int32_t ClientNr);
  int32_t GetClient() const { return AktClient; }

  // The on-screen page: PreviewPanel's height less 8, and that height x sqrt(2) / 2, truncated.
  int32_t GetWidth() const override;
  int32_t GetHeight() const override;

  // Draws the client's current page on Canvas, Hoehe pixels high: into PreviewImage, or on a
  // printer page with the page's height. Draws nothing for a client without a renderer.
  void DrawClientPage(Canvas* Canvas, int32_t Hoehe);
  // The client's current page into PreviewImage, GetHeight pixels high.
  void DrawPreviewImage();
  // "Seite: n" in panel 0 of the status bar.
  void ShowPageNumber(int32_t SeiteNr);
  // Text of status panel Index (0 or 1).
  QString StatusPanelText(int Index) const;

  // The renderers' view of the window.
  int32_t GetPanelWidth() const override;
  void SetImageBounds(int32_t Left, int32_t Top, int32_t Width, int32_t Height) override;
  void SetPageText(const std::u16string& Text) override;

  QFrame* PreviewPanel;
  TImage* PreviewImage;
  QFrame* ButtonPanel;
  QPushButton* ZurueckButton;
  QPushButton* WeiterButton;
  QPushButton* OkButton;
  QPushButton* DruckButton;
  QStatusBar* PreviewStatusBar;

 private:
  void CreateControls();
  void CreateButtons();
  void CreateStatusBar();

  QLabel* statusPanels_[2];
  int32_t AktClient = 0;
};

// The one preview window, created hidden at start-up.
extern TPreviewForm* PreviewForm;
