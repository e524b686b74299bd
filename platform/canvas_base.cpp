#include "platform/canvas_base.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

long long Clamp(long long v) { return std::clamp(v, -CanvasBase::COORD_LIMIT, CanvasBase::COORD_LIMIT); }

int ToInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

}  // namespace

bool CanvasBase::OutOfRange(long long x, long long y) { return std::llabs(x) > COORD_LIMIT || std::llabs(y) > COORD_LIMIT; }

// ---- state ----

void CanvasBase::SetFontName(const std::u16string& Name) {
  if (Name == fontName_) return;
  fontName_ = Name;
  fontDirty_ = true;
}

void CanvasBase::SetFontHeight(int Height) {
  if (Height == fontHeight_) return;
  fontHeight_ = Height;
  fontDirty_ = true;
}

void CanvasBase::SetFontStyle(unsigned Style) {
  if (Style == fontStyle_) return;
  fontStyle_ = Style;
  fontDirty_ = true;
}

void CanvasBase::SetPenWidth(int Width) { penWidth_ = std::max(1, Width); }  // 0 is the thinnest pen

const CanvasBase::CellMetrics& CanvasBase::Metrics() {
  if (fontDirty_) {
    fontDirty_ = false;
    metrics_ = SelectFont();
  }
  return metrics_;
}

// ---- rectangles and pixels ----

void CanvasBase::Flush() {
  if (!run_.Active) return;
  run_.Active = false;
  Fill(run_.x1, run_.y, run_.x2, run_.y + 1, run_.Color);
}

void CanvasBase::Fill(long long x1, long long y1, long long x2, long long y2, TColor Color) {
  Flush();
  x1 = Clamp(x1);
  y1 = Clamp(y1);
  x2 = Clamp(x2);
  y2 = Clamp(y2);
  if (x2 <= x1 || y2 <= y1) return;
  FillArea(x1, y1, x2, y2, Color);
}

void CanvasBase::FillRect(int x1, int y1, int x2, int y2) {
  if (SolidBrush()) Fill(x1, y1, x2, y2, brush_);
}

void CanvasBase::Rectangle(int x1, int y1, int x2, int y2) {
  if (x2 <= x1 || y2 <= y1) return;
  if (SolidBrush()) Fill(x1, y1, x2, y2, brush_);
  const long long w = penWidth_;
  Fill(x1, y1, x2, y1 + w, pen_);
  Fill(x1, static_cast<long long>(y2) - w, x2, y2, pen_);
  Fill(x1, y1, x1 + w, y2, pen_);
  Fill(static_cast<long long>(x2) - w, y1, x2, y2, pen_);
}

void CanvasBase::SetPixel(int x, int y, TColor Color) { Plot(x, y, Color); }

void CanvasBase::Plot(int x, int y, TColor Color) {
  if (PutPixel(x, y, Color)) return;
  if (run_.Active && y == run_.y && x == run_.x2 && Color == run_.Color) {
    ++run_.x2;
    return;
  }
  Flush();
  if (OutOfRange(x, y)) return;
  run_ = {true, x, static_cast<long long>(x) + 1, y, Color};
}

TColor CanvasBase::GetPixel(int x, int y) {
  Flush();
  return ReadPixel(x, y);
}

// ---- lines ----

void CanvasBase::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

void CanvasBase::LineTo(int x, int y) {
  const long long x0 = penX_, y0 = penY_, xl = x, yl = y;
  penX_ = x;
  penY_ = y;
  const long long w = penWidth_;
  const long long half = w / 2;
  // Straight lines are bands as wide as the pen, centred on the line.
  if (y0 == yl) {
    if (xl > x0) Fill(x0, y0 - half, xl, y0 - half + w, pen_);
    if (xl < x0) Fill(xl + 1, y0 - half, x0 + 1, y0 - half + w, pen_);
    return;
  }
  if (x0 == xl) {
    if (yl > y0) Fill(x0 - half, y0, x0 - half + w, yl, pen_);
    if (yl < y0) Fill(x0 - half, yl + 1, x0 - half + w, y0 + 1, pen_);
    return;
  }
  SlantedLine(static_cast<int>(x0), static_cast<int>(y0), x, y);
}

void CanvasBase::Bresenham(int x0, int y0, int x, int y) {
  const long long dx = std::llabs(static_cast<long long>(x) - x0);
  const long long dy = std::llabs(static_cast<long long>(y) - y0);
  const int sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
  long long err = dx - dy;
  int px = x0, py = y0;
  while (px != x || py != y) {
    Plot(px, py, pen_);
    const long long e2 = 2 * err;
    if (e2 >= -dy) {
      err -= dy;
      px += sx;
    }
    if (e2 <= dx) {
      err += dx;
      py += sy;
    }
  }
}

// ---- text ----

int CanvasBase::TextWidth(const std::u16string& Text) {
  Metrics();
  return ToInt(MeasureText(Text));
}

int CanvasBase::TextHeight(const std::u16string&) { return ToInt(Metrics().Cell); }

void CanvasBase::DrawText(long long x, long long y, const std::u16string& Text, double Stauchung) {
  if (Text.empty() || OutOfRange(x, y)) return;
  const CellMetrics& m = Metrics();
  DrawGlyphs(x, y + m.Cell - m.Descent, Text, Stauchung);
}

void CanvasBase::TextOut(int x, int y, const std::u16string& Text) {
  Flush();
  const CellMetrics& m = Metrics();
  if (SolidBrush()) Fill(x, y, x + MeasureText(Text), y + m.Cell, brush_);
  DrawText(x, y, Text, 1.0);
}

void CanvasBase::TextRect(int x1, int y1, int x2, int y2, int x, int y, const std::u16string& Text) {
  Flush();
  Metrics();
  if (x2 <= x1 || y2 <= y1) return;
  if (SolidBrush()) Fill(x1, y1, x2, y2, brush_);
  const long long cx1 = Clamp(x1), cy1 = Clamp(y1), cx2 = Clamp(x2), cy2 = Clamp(y2);
  if (cx2 <= cx1 || cy2 <= cy1) return;
  const double Stauchung =
      TextRectStauchungFuer(Text, x, x2, [this](const std::u16string& t) { return TextWidth(t); });
  BeginClip(cx1, cy1, cx2, cy2);
  DrawText(x, y, Text, Stauchung);
  EndClip();
}
