// The rules every drawing surface keeps, once, over a few primitives each surface draws with:
// the font, pen and brush state; rectangles x1 <= x < x2, y1 <= y < y2 with the outline inside;
// lines without their end point, straight ones as bands as wide as the pen; neighbouring
// pixels of one colour on a row sent as one rectangle; text cells painted in a solid brush and
// TextRect's clip and narrower texts. Coordinates beyond COORD_LIMIT never reach a device.
//
// A surface supplies the primitives below: filling a rectangle in a colour, setting glyphs on
// a baseline, clipping, slanted lines, selecting and measuring the font, and (optionally)
// pixels straight in its memory and read back.
#pragma once

#include <cstdint>
#include <string>

#include "platform/canvas.h"

class CanvasBase : public Canvas {
 public:
  // Coordinates are kept inside this range before they reach a device (Qt's rectangles add
  // width and height in int; a PDF reader needs no more).
  static constexpr long long COORD_LIMIT = 1LL << 30;

  void SetFontName(const std::u16string& Name) override;
  void SetFontHeight(int Height) override;
  void SetFontColor(TColor Color) override { fontColor_ = Color; }
  void SetFontStyle(unsigned Style) override;

  void SetBrushColor(TColor Color) override { brush_ = Color; }
  void SetBrushStyle(TBrushStyle Style) override { brushStyle_ = Style; }
  void SetPenColor(TColor Color) override { pen_ = Color; }
  void SetPenWidth(int Width) override;
  TColor GetBrushColor() const override { return brush_; }
  TColor GetPenColor() const override { return pen_; }
  int GetPenWidth() const override { return penWidth_; }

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

  // Sends a row of pixels still held back to the device.
  void Flush();

 protected:
  // What a surface tells of the font it selected, in device pixels.
  struct CellMetrics {
    long long Cell = 1;     // height of the character cell
    long long Descent = 0;  // of the cell, below the baseline
  };

  // ---- the primitives ----

  // Fills x1 <= x < x2, y1 <= y < y2; never empty, always inside COORD_LIMIT.
  virtual void FillArea(long long x1, long long y1, long long x2, long long y2, TColor Color) = 0;
  // Sets a non-empty text in FontColor() from x on with its baseline at Baseline, narrowed to
  // Stauchung of its width; x and the cell's top are inside COORD_LIMIT.
  virtual void DrawGlyphs(long long x, long long Baseline, const std::u16string& Text, double Stauchung) = 0;
  // Limits the glyphs drawn until EndClip to a rectangle (not empty, inside COORD_LIMIT).
  virtual void BeginClip(long long x1, long long y1, long long x2, long long y2) = 0;
  virtual void EndClip() = 0;
  // A line that is neither horizontal nor vertical, from (x0, y0) up to, not including, (x, y),
  // in the pen's colour and width. Bresenham draws it pixel by pixel.
  virtual void SlantedLine(int x0, int y0, int x, int y) = 0;
  // Takes up the font as FontName(), FontHeight() and FontStyle() now say; called before the
  // first text or measurement after a change.
  virtual CellMetrics SelectFont() = 0;
  // The advance width of the text in the selected font.
  virtual long long MeasureText(const std::u16string& Text) = 0;
  // Sets one pixel straight in the device's memory; false when the device has none, and the
  // pixel then joins a row sent through FillArea.
  virtual bool PutPixel(int /*x*/, int /*y*/, TColor /*Color*/) { return false; }
  // The colour of a pixel; surfaces that cannot be read answer clWhite.
  virtual TColor ReadPixel(int /*x*/, int /*y*/) { return clWhite; }

  // ---- for the primitives ----

  // Flushes held-back pixels, then fills the rectangle cut to COORD_LIMIT, if anything is left.
  void Fill(long long x1, long long y1, long long x2, long long y2, TColor Color);
  // The slanted line pixel by pixel, from the start point, without the end point; its pixels
  // take the way of SetPixel's without passing through it.
  void Bresenham(int x0, int y0, int x, int y);
  static bool OutOfRange(long long x, long long y);

  const std::u16string& FontName() const { return fontName_; }
  int FontHeight() const { return fontHeight_; }
  unsigned FontStyle() const { return fontStyle_; }
  TColor FontColor() const { return fontColor_; }
  bool SolidBrush() const { return brushStyle_ == TBrushStyle::Solid; }
  int PenX() const { return penX_; }
  int PenY() const { return penY_; }
  // The selected font's cell, selecting it first when it changed.
  const CellMetrics& Metrics();

 private:
  void Plot(int x, int y, TColor Color);
  void DrawText(long long x, long long y, const std::u16string& Text, double Stauchung);

  std::u16string fontName_ = u"Arial";
  int fontHeight_ = 0;
  unsigned fontStyle_ = 0;
  TColor fontColor_ = clBlack;
  bool fontDirty_ = true;
  CellMetrics metrics_;

  TColor brush_ = clWhite;
  TBrushStyle brushStyle_ = TBrushStyle::Solid;
  TColor pen_ = clBlack;
  int penWidth_ = 1;
  int penX_ = 0, penY_ = 0;

  struct PixelRun {  // pixels x1 <= x < x2 of row y, waiting to go out as one rectangle
    bool Active = false;
    long long x1 = 0, x2 = 0, y = 0;
    TColor Color = 0;
  } run_;
};
