// The Canvas drawing surface over a QPainter: an image, a widget or a printer page.
//
// The rules (rectangles, lines without their end point, text cells, pixel rows) are
// CanvasBase's; this canvas draws its primitives with the painter. Font heights follow the
// Windows convention (positive: cell height, negative: character height). On a QImage with an
// untransformed, unclipped painter, pixels are read and written straight in the image's bits;
// other surfaces set pixels through the painter, a row at a time, and read white. Call Flush
// (or destroy the canvas) before ending the painter.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <optional>

#include "platform/canvas_base.h"

class QImage;
class QPainter;

class QtCanvas : public CanvasBase {
 public:
  // The painter must be active and outlive the canvas. The canvas owns the painter's font,
  // pen and brush while it is used; it starts with Arial, black pen, white solid brush.
  explicit QtCanvas(QPainter* Painter);
  ~QtCanvas() override;
  QtCanvas(const QtCanvas&) = delete;
  QtCanvas& operator=(const QtCanvas&) = delete;

  // Largest font height in pixels, either sign; bigger requests are drawn at this size.
  static constexpr int MAX_FONT_HEIGHT = 16384;

  // The largest Qt pixel size (em height) whose character cell is at most CellHeight pixels.
  // Answers are kept for the run, per font family, style, cell height and device resolution.
  static int PixelSizeForCellHeight(const QFont& Font, int CellHeight, const QPaintDevice* Device);
  // Forgets the kept answers (for tests that change the installed fonts or compare timings).
  static void ResetCellCache();

 protected:
  void FillArea(long long x1, long long y1, long long x2, long long y2, TColor Color) override;
  void DrawGlyphs(long long x, long long Baseline, const std::u16string& Text, double Stauchung) override;
  void BeginClip(long long x1, long long y1, long long x2, long long y2) override;
  void EndClip() override;
  void SlantedLine(int x0, int y0, int x, int y) override;
  CellMetrics SelectFont() override;
  long long MeasureText(const std::u16string& Text) override;
  bool PutPixel(int x, int y, TColor Color) override;
  TColor ReadPixel(int x, int y) override;

 private:
  QImage* DirectImage() const;

  QPainter* painter_;
  QImage* image_;  // the painter's device when it is a QImage, else nullptr
  QFont font_;
  std::optional<QFontMetrics> metrics_;
};
