// The Canvas drawing surface over a QPainter: an image, a widget or a printer page.
//
// Raster-canvas semantics in device pixels: rectangles cover x1 <= x < x2, y1 <= y < y2,
// lines leave out their end point, text is placed by the top-left corner of its cell.
// Font heights follow the Windows convention (positive: cell height, negative: character
// height). On a QImage with an untransformed, unclipped painter, pixels are read and written
// straight in the image's bits; other surfaces set pixels through the painter (a row of
// neighbouring pixels of one colour as one rectangle, sent on the next call, Flush or
// destruction) and read white.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <optional>

#include "platform/canvas.h"

class QImage;
class QPainter;

class QtCanvas : public Canvas {
 public:
  // The painter must be active and outlive the canvas. The canvas owns the painter's font,
  // pen and brush while it is used; it starts with Arial, black pen, white solid brush.
  explicit QtCanvas(QPainter* Painter);
  ~QtCanvas() override;
  QtCanvas(const QtCanvas&) = delete;
  QtCanvas& operator=(const QtCanvas&) = delete;

  // Sends pixels still held back to the painter; call it (or destroy the canvas) before
  // ending the painter.
  void Flush();

  void SetFontName(const std::u16string& Name) override;
  void SetFontHeight(int Height) override;
  void SetFontColor(TColor Color) override;
  void SetFontStyle(unsigned Style) override;

  void SetBrushColor(TColor Color) override;
  void SetBrushStyle(TBrushStyle Style) override;
  void SetPenColor(TColor Color) override;
  void SetPenWidth(int Width) override;
  TColor GetBrushColor() const override;
  TColor GetPenColor() const override;
  int GetPenWidth() const override;

  void FillRect(int x1, int y1, int x2, int y2) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;

  void TextOut(int x, int y, const std::u16string& Text) override;
  void TextRect(int x1, int y1, int x2, int y2, int x, int y, const std::u16string& Text) override;
  int TextWidth(const std::u16string& Text) override;
  int TextHeight(const std::u16string& Text) override;

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;

  TColor GetPixel(int x, int y) override;
  void SetPixel(int x, int y, TColor Color) override;

  // Largest font height in pixels, either sign; bigger requests are drawn at this size.
  static constexpr int MAX_FONT_HEIGHT = 16384;

  // The largest Qt pixel size (em height) whose character cell is at most CellHeight pixels.
  // Answers are kept for the run, per font family, style, cell height and device resolution.
  static int PixelSizeForCellHeight(const QFont& Font, int CellHeight, const QPaintDevice* Device);
  // Forgets the kept answers (for tests that change the installed fonts or compare timings).
  static void ResetCellCache();

 private:
  void UpdateFont();
  void Fill(long long x1, long long y1, long long x2, long long y2, const QColor& Color);
  // Stauchung: the horizontal scale of the glyphs (TextRect's narrower texts).
  void DrawText(int x, int y, const std::u16string& Text, double Stauchung = 1.0);
  void PlotPixel(int x, int y, const QColor& Color);
  QImage* DirectImage() const;

  QPainter* painter_;
  QImage* image_;  // the painter's device when it is a QImage, else nullptr

  std::u16string fontName_ = u"Arial";
  int fontHeight_ = 0;
  unsigned fontStyle_ = 0;
  bool fontDirty_ = true;
  QFont font_;
  std::optional<QFontMetrics> metrics_;
  int cellHeight_ = 0;

  QColor fontColor_{Qt::black};
  QColor brushColor_{Qt::white};
  TBrushStyle brushStyle_ = TBrushStyle::Solid;
  QColor penColor_{Qt::black};
  int penWidth_ = 1;
  int penX_ = 0;
  int penY_ = 0;

  struct PixelRun {
    bool Active = false;
    int x1 = 0, x2 = 0, y = 0;  // pixels x1 <= x < x2 of row y
    QColor Color;
  } run_;
};
