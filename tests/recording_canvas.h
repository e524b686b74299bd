// A Canvas that records every drawing call, with the state it was drawn in, for tests and
// golden files. Text metrics are fixed: a character is half the font height wide (either sign
// of the height; 10 pixels high when no height is set).
#pragma once

#include <algorithm>
#include <climits>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/l_str.h"
#include "platform/canvas.h"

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

class RecordingCanvas : public Canvas {
 public:
  std::vector<RecordedOp> Ops;
  // Dump: each text line names its font (name, height, bold, colour unless black), outlines
  // and lines their pen width, and font changes get no lines of their own.
  bool Detailed = false;

  void SetFontName(const std::u16string& Name) override {
    fontName_ = Name;
    AddFont();
  }
  void SetFontHeight(int Height) override {
    fontHeight_ = Height;
    AddFont();
  }
  void SetFontColor(TColor Color) override { fontColor_ = Color; }
  void SetFontStyle(unsigned Style) override { fontStyle_ = Style; }
  void SetBrushColor(TColor Color) override { brush_ = Color; }
  void SetBrushStyle(TBrushStyle Style) override { solid_ = Style == TBrushStyle::Solid; }
  void SetPenColor(TColor Color) override { pen_ = Color; }
  void SetPenWidth(int Width) override { penWidth_ = Width; }
  TColor GetBrushColor() const override { return brush_; }
  TColor GetPenColor() const override { return pen_; }
  int GetPenWidth() const override { return penWidth_; }

  void FillRect(int x1, int y1, int x2, int y2) override { Add(RecordedOp::FillRect, x1, y1, x2, y2); }
  void Rectangle(int x1, int y1, int x2, int y2) override { Add(RecordedOp::Rectangle, x1, y1, x2, y2); }
  void TextOut(int x, int y, const std::u16string& Text) override {
    RecordedOp& op = Add(RecordedOp::TextOut, x, y, Sum(x, TextWidth(Text)), Sum(y, CellHeight()));
    op.x = x;
    op.y = y;
    op.Text = Text;
  }
  void TextRect(int x1, int y1, int x2, int y2, int x, int y, const std::u16string& Text) override {
    RecordedOp& op = Add(RecordedOp::TextRect, x1, y1, x2, y2);
    op.x = x;
    op.y = y;
    op.Text = Text;
  }
  int TextWidth(const std::u16string& Text) override {
    return static_cast<int>(std::min<long long>(INT_MAX, static_cast<long long>(Text.size()) * CharWidth()));
  }
  int TextHeight(const std::u16string&) override { return CellHeight(); }
  void MoveTo(int x, int y) override {
    penX_ = x;
    penY_ = y;
  }
  void LineTo(int x, int y) override {
    Add(RecordedOp::Line, penX_, penY_, x, y);
    penX_ = x;
    penY_ = y;
  }
  TColor GetPixel(int x, int y) override {
    auto it = pixels_.find({y, x});
    return it == pixels_.end() ? clWhite : it->second;
  }
  void SetPixel(int x, int y, TColor Color) override {
    RecordedOp& op = Add(RecordedOp::Pixel, x, y, Sum(x, 1), Sum(y, 1));
    op.Brush = Color;
    pixels_[{y, x}] = Color;
  }

  TColor Brush() const { return brush_; }
  TColor Pen() const { return pen_; }
  int CharWidth() const { return std::max(1, CellHeight() / 2); }
  int CellHeight() const {
    if (fontHeight_ == 0) return 10;
    return fontHeight_ > 0 ? fontHeight_ : (fontHeight_ == INT_MIN ? INT_MAX : -fontHeight_);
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
    op.Text = fontName_;
    op.FontHeight = fontHeight_;
    Ops.push_back(op);
  }

  RecordedOp& Add(RecordedOp::KindTyp kind, int x1, int y1, int x2, int y2) {
    RecordedOp op;
    op.Kind = kind;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.Brush = brush_;
    op.Pen = pen_;
    op.PenWidth = penWidth_;
    op.Solid = solid_;
    op.FontName = fontName_;
    op.FontHeight = fontHeight_;
    op.FontStyle = fontStyle_;
    op.FontColor = fontColor_;
    Ops.push_back(op);
    return Ops.back();
  }

  std::u16string fontName_ = u"Arial";
  int fontHeight_ = 0;
  TColor fontColor_ = clBlack;
  unsigned fontStyle_ = 0;
  TColor brush_ = clWhite;
  bool solid_ = true;
  TColor pen_ = clBlack;
  int penWidth_ = 1;
  int penX_ = 0, penY_ = 0;
  std::map<std::pair<int, int>, TColor> pixels_;
};
