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

#include "platform/qt/qt_text.h"

namespace {

// Thin lines up to this many pixels are set pixel by pixel, longer ones go through Qt.
constexpr long long LONG_LINE = 1 << 16;

QColor ToQColor(TColor Color) { return QColor(ColorRed(Color), ColorGreen(Color), ColorBlue(Color)); }

TColor ToTColor(QRgb Rgb) { return RGBToColor(qRed(Rgb), qGreen(Rgb), qBlue(Rgb)); }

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

CanvasBase::CellMetrics QtCanvas::SelectFont() {
  const unsigned Style = FontStyle();
  font_ = QFont(ToQString(FontName()));
  font_.setBold((Style & fsBold) != 0);
  font_.setItalic((Style & fsItalic) != 0);
  font_.setUnderline((Style & fsUnderline) != 0);
  font_.setStrikeOut((Style & fsStrikeOut) != 0);
  const QPaintDevice* device = painter_->device();
  int height = std::clamp(FontHeight(), -MAX_FONT_HEIGHT, MAX_FONT_HEIGHT);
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
  return {height > 0 ? height : metrics_->height(), metrics_->descent()};
}

long long QtCanvas::MeasureText(const std::u16string& Text) { return metrics_->horizontalAdvance(ToQString(Text)); }

void QtCanvas::FillArea(long long x1, long long y1, long long x2, long long y2, TColor Color) {
  painter_->fillRect(QRect(QPoint(int(x1), int(y1)), QPoint(int(x2 - 1), int(y2 - 1))), ToQColor(Color));
}

void QtCanvas::DrawGlyphs(long long x, long long Baseline, const std::u16string& Text, double Stauchung) {
  painter_->setPen(ToQColor(FontColor()));
  if (Stauchung == 1.0) {
    painter_->drawText(QPoint(int(x), int(Baseline)), ToQString(Text));
    return;
  }
  painter_->save();
  painter_->translate(double(x), 0);
  painter_->scale(Stauchung, 1.0);
  painter_->drawText(QPoint(0, int(Baseline)), ToQString(Text));
  painter_->restore();
}

void QtCanvas::BeginClip(long long x1, long long y1, long long x2, long long y2) {
  painter_->save();
  painter_->setClipRect(QRect(QPoint(int(x1), int(y1)), QPoint(int(x2 - 1), int(y2 - 1))), Qt::IntersectClip);
}

void QtCanvas::EndClip() { painter_->restore(); }

void QtCanvas::SlantedLine(int x0, int y0, int x, int y) {
  const long long dx = std::llabs(static_cast<long long>(x) - x0);
  const long long dy = std::llabs(static_cast<long long>(y) - y0);
  if (GetPenWidth() == 1 && std::max(dx, dy) <= LONG_LINE) {
    Bresenham(x0, y0, x, y);
    return;
  }
  // Qt's flat-capped line leaves out the end point as well, and clips far-off lines.
  if (OutOfRange(x0, y0) || OutOfRange(x, y)) return;
  Flush();
  painter_->setPen(QPen(ToQColor(GetPenColor()), GetPenWidth(), Qt::SolidLine, Qt::FlatCap));
  painter_->drawLine(QPoint(x0, y0), QPoint(x, y));
}

QImage* QtCanvas::DirectImage() const {
  if (image_ == nullptr || painter_->hasClipping() || painter_->worldTransform().type() != QTransform::TxNone ||
      image_->devicePixelRatio() != 1.0 || !IsDirect32(image_->format()))
    return nullptr;
  return image_;
}

bool QtCanvas::PutPixel(int x, int y, TColor Color) {
  // Elsewhere (printer pages, widgets) a pixel is a painter call, and a row goes out as one.
  QImage* image = DirectImage();
  if (image == nullptr) return false;
  Flush();
  if (x < 0 || y < 0 || x >= image->width() || y >= image->height()) return true;
  reinterpret_cast<QRgb*>(image->scanLine(y))[x] = qRgb(ColorRed(Color), ColorGreen(Color), ColorBlue(Color));
  return true;
}

TColor QtCanvas::ReadPixel(int x, int y) {
  if (image_ == nullptr) return clWhite;
  QPoint p(x, y);
  if (painter_->worldTransform().type() != QTransform::TxNone) p = painter_->worldTransform().map(p);
  if (!image_->valid(p)) return clWhite;
  return ToTColor(image_->pixel(p));
}
