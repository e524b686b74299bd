// A Canvas that records every drawing call, with the state it was drawn in, for tests and
// golden files; the state and the drawing rules are CanvasBase's, as on every surface, and on
// request it paints their result into a picture. Text metrics are fixed: a character is half
// the font height wide (either sign of the height; 10 pixels high when no height is set).
#pragma once

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/l_str.h"
#include "platform/canvas_base.h"

struct RecordedOp {
  enum KindTyp { FillRect, Rectangle, TextOut, TextRect, Line, Pixel, Font } Kind = Font;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // rectangle or line; the pixel in (x1, y1)
  int x = 0, y = 0;                    // text position
  std::u16string Text;                 // text, or the font name
  TColor Brush = clWhite;              // brush colour, or the pixel's colour
  TColor Pen = clBlack;
  int PenWidth = 1;
  bool Solid = true;
  std::u16string FontName;  // of texts
  int FontHeight = 0;
  unsigned FontStyle = 0;
  TColor FontColor = clBlack;
};

class RecordingCanvas : public CanvasBase {
 public:
  std::vector<RecordedOp> Ops;
  // Dump: each text line names its font (name, height, bold, colour unless black), outlines
  // and lines their pen width, and font changes get no lines of their own.
  bool Detailed = false;

  ~RecordingCanvas() override { Flush(); }

  // Also paints what the canvas rules make of the calls into a picture of Width x Height
  // pixels, white at first: the fills, lines and pixels, and each character of a text as a
  // block from its baseline up, clipped as the text is (for comparing with the real surfaces).
  void PaintInto(int Width, int Height) {
    rasterWidth_ = Width;
    raster_.assign(static_cast<size_t>(Width) * static_cast<size_t>(Height), clWhite);
  }
  TColor Painted(int x, int y) const {
    if (x < 0 || y < 0 || x >= rasterWidth_ || static_cast<size_t>(y) >= raster_.size() / std::max(1, rasterWidth_))
      return clWhite;
    return raster_[static_cast<size_t>(y) * static_cast<size_t>(rasterWidth_) + static_cast<size_t>(x)];
  }

  void SetFontName(const std::u16string& Name) override {
    CanvasBase::SetFontName(Name);
    AddFont();
  }
  void SetFontHeight(int Height) override {
    CanvasBase::SetFontHeight(Height);
    AddFont();
  }

  void FillRect(int x1, int y1, int x2, int y2) override {
    Add(RecordedOp::FillRect, x1, y1, x2, y2);
    CanvasBase::FillRect(x1, y1, x2, y2);
  }
  void Rectangle(int x1, int y1, int x2, int y2) override {
    Add(RecordedOp::Rectangle, x1, y1, x2, y2);
    CanvasBase::Rectangle(x1, y1, x2, y2);
  }
  void TextOut(int x, int y, const std::u16string& Text) override {
    RecordedOp& op = Add(RecordedOp::TextOut, x, y, Sum(x, TextWidth(Text)), Sum(y, CellHeight()));
    op.x = x;
    op.y = y;
    op.Text = Text;
    CanvasBase::TextOut(x, y, Text);
  }
  void TextRect(int x1, int y1, int x2, int y2, int x, int y, const std::u16string& Text) override {
    RecordedOp& op = Add(RecordedOp::TextRect, x1, y1, x2, y2);
    op.x = x;
    op.y = y;
    op.Text = Text;
    CanvasBase::TextRect(x1, y1, x2, y2, x, y, Text);
  }
  void LineTo(int x, int y) override {
    Add(RecordedOp::Line, PenX(), PenY(), x, y);
    CanvasBase::LineTo(x, y);
  }
  void SetPixel(int x, int y, TColor Color) override {
    RecordedOp& op = Add(RecordedOp::Pixel, x, y, Sum(x, 1), Sum(y, 1));
    op.Brush = Color;
    pixels_[{y, x}] = Color;
    CanvasBase::SetPixel(x, y, Color);
  }

  TColor Brush() const { return GetBrushColor(); }
  TColor Pen() const { return GetPenColor(); }
  int CharWidth() const { return std::max(1, CellHeight() / 2); }
  int CellHeight() const {
    const int h = FontHeight();
    if (h == 0) return 10;
    return h > 0 ? h : (h == INT_MIN ? INT_MAX : -h);
  }

  // The recorded calls whose first corner lies in (x1, y1, x2, y2), one line each; runs of
  // pixels on a row are joined into one line.
  std::string Dump(int x1, int y1, int x2, int y2) const {
    std::string out;
    const RecordedOp* run = nullptr;
    int runEnd = 0;
    for (const RecordedOp& op : Ops) {
      if (op.Kind == RecordedOp::Font && Detailed) continue;
      if (op.Kind != RecordedOp::Font && (op.x1 < x1 || op.x1 >= x2 || op.y1 < y1 || op.y1 >= y2)) continue;
      if (op.Kind == RecordedOp::Pixel) {
        if (run != nullptr && op.y1 == run->y1 && op.x1 == runEnd) {
          out += " " + Hex(op.Brush);
          ++runEnd;
          continue;
        }
        if (run != nullptr) out += "\n";
        out += "Pixels " + Point(op.x1, op.y1) + ": " + Hex(op.Brush);
        run = &op;
        runEnd = op.x1 + 1;
        continue;
      }
      if (run != nullptr) out += "\n";
      run = nullptr;
      out += Line(op, Detailed) + "\n";
    }
    if (run != nullptr) out += "\n";
    return out;
  }

  // Red, green, blue as #RRGGBB.
  static std::string Hex(TColor c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", ColorRed(c), ColorGreen(c), ColorBlue(c));
    return buf;
  }

 protected:
  // The fixed metrics: the descent is a fifth of the cell.
  CellMetrics SelectFont() override { return {CellHeight(), CellHeight() / 5}; }
  long long MeasureText(const std::u16string& Text) override {
    return std::min<long long>(INT_MAX, static_cast<long long>(Text.size()) * CharWidth());
  }
  TColor ReadPixel(int x, int y) override {
    auto it = pixels_.find({y, x});
    return it == pixels_.end() ? clWhite : it->second;
  }
  void FillArea(long long x1, long long y1, long long x2, long long y2, TColor Color) override {
    Paint(x1, y1, x2, y2, Color);
  }
  void DrawGlyphs(long long x, long long Baseline, const std::u16string& Text, double Stauchung) override {
    if (raster_.empty()) return;
    const double w = CharWidth() * Stauchung;
    const long long Top = Baseline - (CellHeight() - CellHeight() / 5) * 7 / 10;
    for (size_t i = 0; i < Text.size(); ++i) {
      if (Text[i] == u' ') continue;
      const long long Left = x + static_cast<long long>(static_cast<double>(i) * w) + 1;
      const long long Right = x + static_cast<long long>(static_cast<double>(i + 1) * w) - 1;
      Paint(std::max(Left, clipX1_), std::max(Top, clipY1_), std::min(Right, clipX2_), std::min(Baseline, clipY2_),
            FontColor());
    }
  }
  void BeginClip(long long x1, long long y1, long long x2, long long y2) override {
    clipX1_ = x1;
    clipY1_ = y1;
    clipX2_ = x2;
    clipY2_ = y2;
  }
  void EndClip() override {
    clipX1_ = clipY1_ = LLONG_MIN;
    clipX2_ = clipY2_ = LLONG_MAX;
  }
  // Thin lines pixel by pixel, as on images; in the picture only, never among the calls.
  void SlantedLine(int x0, int y0, int x, int y) override {
    if (!raster_.empty()) Bresenham(x0, y0, x, y);
  }

 private:
  static int Sum(int a, int b) {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, INT_MIN, INT_MAX));
  }

  static std::string Point(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

  static std::string Font(const RecordedOp& op) {
    std::string out = " font " + Utf16ToUtf8(op.FontName) + " " + std::to_string(op.FontHeight);
    if ((op.FontStyle & fsBold) != 0) out += " bold";
    if (op.FontColor != clBlack) out += " " + Hex(op.FontColor);
    return out;
  }

  static std::string Line(const RecordedOp& op, bool detailed) {
    const std::string rect = Point(op.x1, op.y1) + "-" + Point(op.x2, op.y2);
    const std::string brush = op.Solid ? " brush " + Hex(op.Brush) : " clear";
    const std::string pen = " pen " + Hex(op.Pen) + (detailed ? " w" + std::to_string(op.PenWidth) : "");
    const std::string font = detailed ? Font(op) : "";
    switch (op.Kind) {
      case RecordedOp::FillRect:
        return "FillRect " + rect + brush;
      case RecordedOp::Rectangle:
        return "Rectangle " + rect + pen + brush;
      case RecordedOp::TextOut:
        return "TextOut " + Point(op.x, op.y) + " \"" + Utf16ToUtf8(op.Text) + "\"" + font + brush;
      case RecordedOp::TextRect:
        return "TextRect " + rect + " at " + Point(op.x, op.y) + " \"" + Utf16ToUtf8(op.Text) + "\"" + font + brush;
      case RecordedOp::Line:
        return "Line " + rect + pen;
      case RecordedOp::Font:
        return "Font " + Utf16ToUtf8(op.Text) + " " + std::to_string(op.FontHeight);
      case RecordedOp::Pixel:
        break;
    }
    return "";
  }

  void AddFont() {
    RecordedOp op;
    op.Kind = RecordedOp::Font;
    op.Text = FontName();
    op.FontHeight = FontHeight();
    Ops.push_back(op);
  }

  RecordedOp& Add(RecordedOp::KindTyp kind, int x1, int y1, int x2, int y2) {
    RecordedOp op;
    op.Kind = kind;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.Brush = GetBrushColor();
    op.Pen = GetPenColor();
    op.PenWidth = GetPenWidth();
    op.Solid = SolidBrush();
    op.FontName = FontName();
    op.FontHeight = FontHeight();
    op.FontStyle = FontStyle();
    op.FontColor = FontColor();
    Ops.push_back(op);
    return Ops.back();
  }

  void Paint(long long x1, long long y1, long long x2, long long y2, TColor Color) {
    if (raster_.empty()) return;
    const long long w = rasterWidth_, h = static_cast<long long>(raster_.size()) / rasterWidth_;
    for (long long y = std::max(0LL, y1); y < std::min(y2, h); ++y) {
      for (long long x = std::max(0LL, x1); x < std::min(x2, w); ++x) raster_[static_cast<size_t>(y * w + x)] = Color;
    }
  }

  std::map<std::pair<int, int>, TColor> pixels_;
  int rasterWidth_ = 0;
  std::vector<TColor> raster_;
  long long clipX1_ = LLONG_MIN, clipY1_ = LLONG_MIN, clipX2_ = LLONG_MAX, clipY2_ = LLONG_MAX;
};
