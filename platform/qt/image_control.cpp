#include "platform/qt/image_control.h"

#include <QPaintEvent>
#include <QPainter>

TImage::TImage(QWidget* Parent) : QWidget(Parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void TImage::SetPictureSize(int32_t Width, int32_t Height) {
  if (Picture.size() == QSize(Width, Height)) return;
  Picture = QImage();  // the old picture goes before the new one is made
  if (Width > 0 && Height > 0) Picture = QImage(Width, Height, QImage::Format_RGB32);
  if (!Picture.isNull()) Picture.fill(Qt::white);
}

void TImage::paintEvent(QPaintEvent* Event) {
  QPainter Painter(this);
  if (Picture.isNull()) {
    Painter.fillRect(Event->rect(), Qt::white);
  } else if (Picture.width() >= width() && Picture.height() >= height()) {
    // Pixel for pixel; what lies beyond the control is cut off.
    Painter.drawImage(Event->rect(), Picture, Event->rect());
  } else {
    // A picture kept smaller than a huge panel, stretched over it.
    const QRectF Target = Event->rect();
    const double Sx = double(Picture.width()) / width();
    const double Sy = double(Picture.height()) / height();
    Painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF Source(Target.x() * Sx, Target.y() * Sy, Target.width() * Sx, Target.height() * Sy);
    Painter.drawImage(Target, Picture, Source);
  }
}
