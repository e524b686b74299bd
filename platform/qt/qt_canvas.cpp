#include "platform/qt/qt_canvas.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>
#include <tuple>

namespace {

// Coordinates are kept inside this range before they reach Qt, whose rectangles add
// width and height in int.
constexpr long long COORD_LIMIT = 1LL << 30;

// Thin lines up to this many pixels are set pixel by pixel, longer ones go through Qt.
constexpr long long LONG_LINE = 1 << 16;

long long ClampCoord(long long v) { return std::clamp(v, -COORD_LIMIT, COORD_LIMIT); }

QColor ToQColor(TColor Color) { return QColor(ColorRed(Color), ColorGreen(Color), ColorBlue(Color)); }

TColor ToTColor(QRgb Rgb) { return RGBToColor(qRed(Rgb), qGreen(Rgb), qBlue(Rgb)); }

QString ToQString(const std::u16string& Text) {
  return QString(reinterpret_cast<const QChar*>(Text.data()), static_cast<qsizetype>(Text.size()));
}

bool IsDirect32(QImage::Format Format) {
  return Format == QImage::Format_RGB32 || Format == QImage::Format_ARGB32 ||
         Format == QImage::Format_ARGB32_Premultiplied;
}

// Finding the pixel size for a cell height needs a few metric look-ups; the sheet asks for
// the same few fonts on every redraw. Module state of the user-interface thread, emptied by
// QtCanvas::ResetCellCache.
using CellKey = std::tuple<QString, int, bool, bool, int>;  // family, cell height, bold, italic, dpi
std::map<CellKey, int> cellCache;

}  // namespace

QtCanvas::QtCanvas(QPainter* Painter)
    : painter_(Painter), image_(nullptr) {
  QPaintDevice* device = painter_->device();
  if (device != nullptr && device->devType() == QInternal::Image) image_ = static_cast<QImage*>(device);
}

int QtCanvas::PixelSizeForCellHeight(const QFont& Font, int CellHeight, const QPaintDevice* Device) {
  CellHeight = std::clamp(CellHeight, 1, MAX_FONT_HEIGHT);
  const int dpi = Device != nullptr ? Device->logicalDpiY() : 0;
  const CellKey key{Font.family(), CellHeight, Font.bold(), Font.italic(), dpi};
  if (auto it = cellCache.find(key); it != cellCache.end()) return it->second;
  QFont font(Font);
  auto cellOf = [&](int pixelSize) {
    font.setPixelSize(pixelSize);
    return Device != nullptr ? QFontMetrics(font, Device).height() : QFontMetrics(font).height();
  };
  // Estimate from a large size, then settle on the largest size whose cell still fits.
  constexpr int REFERENCE = 1000;
  const int referenceCell = std::max(1, cellOf(REFERENCE));
  int pixelSize = std::max(1, static_cast<int>(static_cast<long long>(CellHeight) * REFERENCE / referenceCell));
  for (int i = 0; i < 64 && pixelSize > 1 && cellOf(pixelSize) > CellHeight; ++i) --pixelSize;
  for (int i = 0; i < 64 && cellOf(pixelSize + 1) <= CellHeight; ++i) ++pixelSize;
  cellCache.emplace(key, pixelSize);
  return pixelSize;
}

void QtCanvas::ResetCellCache() { cellCache.clear(); }

QtCanvas::~QtCanvas() { Flush(); }

void QtCanvas::Flush() {
  if (!run_.Active) return;
  run_.Active = false;
  painter_->fillRect(QRect(run_.x1, run_.y, run_.x2 - run_.x1, 1), run_.Color);
}

void QtCanvas::SetFontName(const std::u16string& Name) {
  if (Name == fontName_) return;
  fontName_ = Name;
  fontDirty_ = true;
}

void QtCanvas::SetFontHeight(int Height) {
  if (Height == fontHeight_) return;
  fontHeight_ = Height;
  fontDirty_ = true;
}

void QtCanvas::SetFontColor(TColor Color) { fontColor_ = ToQColor(Color); }

void QtCanvas::SetFontStyle(unsigned Style) {
  if (Style == fontStyle_) return;
  fontStyle_ = Style;
  fontDirty_ = true;
}

void QtCanvas::SetBrushColor(TColor Color) { brushColor_ = ToQColor(Color); }
void QtCanvas::SetBrushStyle(TBrushStyle Style) { brushStyle_ = Style; }
void QtCanvas::SetPenColor(TColor Color) { penColor_ = ToQColor(Color); }
void QtCanvas::SetPenWidth(int Width) { penWidth_ = std::max(1, Width); }  // 0 is the thinnest pen
TColor QtCanvas::GetBrushColor() const { return ToTColor(brushColor_.rgb()); }
TColor QtCanvas::GetPenColor() const { return ToTColor(penColor_.rgb()); }
int QtCanvas::GetPenWidth() const { return penWidth_; }

void QtCanvas::UpdateFont() {
  if (!fontDirty_) return;
  fontDirty_ = false;
  font_ = QFont(ToQString(fontName_));
  font_.setBold((fontStyle_ & fsBold) != 0);
  font_.setItalic((fontStyle_ & fsItalic) != 0);
  font_.setUnderline((fontStyle_ & fsUnderline) != 0);
  font_.setStrikeOut((fontStyle_ & fsStrikeOut) != 0);
  const QPaintDevice* device = painter_->device();
  int height = std::clamp(fontHeight_, -MAX_FONT_HEIGHT, MAX_FONT_HEIGHT);
  if (height == 0) {
    // The default size: 8 points.
    const int dpi = device != nullptr ? device->logicalDpiY() : 96;
    height = -std::max(1, 8 * dpi / 72);
  }
  if (height < 0) {
    font_.setPixelSize(-height);
  } else {
    font_.setPixelSize(PixelSizeForCellHeight(font_, height, device));
  }
  painter_->setFont(font_);
  metrics_.emplace(painter_->fontMetrics());
  // Whole pixel sizes cannot give every cell height (Arial's cell is 1.117 em); the cell keeps
  // the height asked for and the spare pixel goes above the glyphs, where the accents are.
  cellHeight_ = height > 0 ? height : metrics_->height();
}

void QtCanvas::Fill(long long x1, long long y1, long long x2, long long y2, const QColor& Color) {
  Flush();
  x1 = ClampCoord(x1);
  y1 = ClampCoord(y1);
  x2 = ClampCoord(x2);
  y2 = ClampCoord(y2);
  if (x2 <= x1 || y2 <= y1) return;
  painter_->fillRect(QRect(QPoint(int(x1), int(y1)), QPoint(int(x2 - 1), int(y2 - 1))), Color);
}

void QtCanvas::FillRect(int x1, int y1, int x2, int y2) {
  if (brushStyle_ == TBrushStyle::Solid) Fill(x1, y1, x2, y2, brushColor_);
}

void QtCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (x2 <= x1 || y2 <= y1) return;
  if (brushStyle_ == TBrushStyle::Solid) Fill(x1, y1, x2, y2, brushColor_);
  const long long w = penWidth_;
  Fill(x1, y1, x2, y1 + w, penColor_);
  Fill(x1, static_cast<long long>(y2) - w, x2, y2, penColor_);
  Fill(x1, y1, x1 + w, y2, penColor_);
  Fill(static_cast<long long>(x2) - w, y1, x2, y2, penColor_);
}

void QtCanvas::DrawText(int x, int y, const std::u16string& Text, double Stauchung) {
  Flush();
  if (std::llabs(x) > COORD_LIMIT || std::llabs(y) > COORD_LIMIT) return;
  painter_->setPen(fontColor_);
  const int Grundlinie = y + cellHeight_ - metrics_->descent();
  if (Stauchung == 1.0) {
    painter_->drawText(QPoint(x, Grundlinie), ToQString(Text));
    return;
  }
  painter_->save();
  painter_->translate(x, 0);
  painter_->scale(Stauchung, 1.0);
  painter_->drawText(QPoint(0, Grundlinie), ToQString(Text));
  painter_->restore();
}

void QtCanvas::TextOut(int x, int y, const std::u16string& Text) {
  UpdateFont();
  if (brushStyle_ == TBrushStyle::Solid) {
    Fill(x, y, static_cast<long long>(x) + metrics_->horizontalAdvance(ToQString(Text)),
         static_cast<long long>(y) + cellHeight_, brushColor_);
  }
  DrawText(x, y, Text);
}

void QtCanvas::TextRect(int x1, int y1, int x2, int y2, int x, int y, const std::u16string& Text) {
  Flush();
  UpdateFont();
  if (x2 <= x1 || y2 <= y1) return;
  if (brushStyle_ == TBrushStyle::Solid) Fill(x1, y1, x2, y2, brushColor_);
  const long long cx1 = ClampCoord(x1), cy1 = ClampCoord(y1), cx2 = ClampCoord(x2), cy2 = ClampCoord(y2);
  if (cx2 <= cx1 || cy2 <= cy1) return;
  const double Stauchung =
      TextRectStauchungFuer(Text, x, x2, [this](const std::u16string& t) { return TextWidth(t); });
  painter_->save();
  painter_->setClipRect(QRect(QPoint(int(cx1), int(cy1)), QPoint(int(cx2 - 1), int(cy2 - 1))), Qt::IntersectClip);
  DrawText(x, y, Text, Stauchung);
  painter_->restore();
}

int QtCanvas::TextWidth(const std::u16string& Text) {
  UpdateFont();
  return metrics_->horizontalAdvance(ToQString(Text));
}

int QtCanvas::TextHeight(const std::u16string&) {
  UpdateFont();
  return cellHeight_;
}

void QtCanvas::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

void QtCanvas::LineTo(int x, int y) {
  const int x0 = penX_, y0 = penY_;
  penX_ = x;
  penY_ = y;
  const long long w = penWidth_;
  const long long half = w / 2;
  const long long xl = x, yl = y, x0l = x0, y0l = y0;
  if (y0 == y) {  // horizontal: x0 up to, not including, x
    if (x > x0) Fill(x0l, y0l - half, xl, y0l - half + w, penColor_);
    if (x < x0) Fill(xl + 1, y0l - half, x0l + 1, y0l - half + w, penColor_);
    return;
  }
  if (x0 == x) {  // vertical
    if (y > y0) Fill(x0l - half, y0l, x0l - half + w, yl, penColor_);
    if (y < y0) Fill(x0l - half, yl + 1, x0l - half + w, y0l + 1, penColor_);
    return;
  }
  const long long dx = std::llabs(static_cast<long long>(x) - x0);
  const long long dy = std::llabs(static_cast<long long>(y) - y0);
  if (penWidth_ > 1 || std::max(dx, dy) > LONG_LINE) {
    // Qt's flat-capped line leaves out the end point as well, and clips far-off lines.
    if (std::llabs(x0) > COORD_LIMIT || std::llabs(y0) > COORD_LIMIT || std::llabs(x) > COORD_LIMIT ||
        std::llabs(y) > COORD_LIMIT)
      return;
    Flush();
    painter_->setPen(QPen(penColor_, penWidth_, Qt::SolidLine, Qt::FlatCap));
    painter_->drawLine(QPoint(x0, y0), QPoint(x, y));
    return;
  }
  // Bresenham from the start point, leaving out the end point.
  const int sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
  long long err = dx - dy;
  int px = x0, py = y0;
  while (px != x || py != y) {
    PlotPixel(px, py, penColor_);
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

QImage* QtCanvas::DirectImage() const {
  if (image_ == nullptr || painter_->hasClipping() || painter_->worldTransform().type() != QTransform::TxNone ||
      image_->devicePixelRatio() != 1.0 || !IsDirect32(image_->format()))
    return nullptr;
  return image_;
}

void QtCanvas::PlotPixel(int x, int y, const QColor& Color) {
  if (QImage* image = DirectImage()) {
    Flush();
    if (x < 0 || y < 0 || x >= image->width() || y >= image->height()) return;
    reinterpret_cast<QRgb*>(image->scanLine(y))[x] = Color.rgb();  // opaque
    return;
  }
  // Elsewhere (printer pages, widgets) a pixel is a painter call; neighbours of one colour on
  // a row go out as one rectangle.
  if (run_.Active && y == run_.y && x == run_.x2 && x < INT_MAX && Color == run_.Color) {
    ++run_.x2;
    return;
  }
  Flush();
  if (std::llabs(x) > COORD_LIMIT || std::llabs(y) > COORD_LIMIT) return;
  run_ = {true, x, x + 1, y, Color};
}

void QtCanvas::SetPixel(int x, int y, TColor Color) { PlotPixel(x, y, ToQColor(Color)); }

TColor QtCanvas::GetPixel(int x, int y) {
  Flush();
  if (image_ == nullptr) return clWhite;
  QPoint p(x, y);
  if (painter_->worldTransform().type() != QTransform::TxNone) p = painter_->worldTransform().map(p);
  if (!image_->valid(p)) return clWhite;
  return ToTColor(image_->pixel(p));
}
