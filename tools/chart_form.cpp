#include "tools/chart_form.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QShowEvent>
#include <QVBoxLayout>

#include "platform/qt/qt_canvas.h"

TChartForm::TChartForm(QWidget* Parent, const char* Name, const char* Caption, int Links, int Oben)
    : QWidget(Parent, Qt::Window) {
  setObjectName(QString::fromLatin1(Name));
  setWindowTitle(QString::fromLatin1(Caption));
  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setAccessibleName(QStringLiteral("imagePanel"));
  auto* Layout = new QVBoxLayout(this);
  Layout->setContentsMargins(0, 0, 0, 0);
  Layout->addWidget(Panel1);
  resize(DESIGN_CLIENT_WIDTH, DESIGN_CLIENT_HEIGHT);
  move(Links, Oben);
}

QLabel* TChartForm::CreateImage(const char* Name) {
  Image_ = new QLabel(Panel1);
  Image_->setObjectName(QString::fromLatin1(Name));
  Image_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  auto* Layout = new QVBoxLayout(Panel1);
  Layout->setContentsMargins(0, 0, 0, 0);
  Layout->addWidget(Image_);
  return Image_;
}

void TChartForm::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  if (!Event->spontaneous()) FormShow();
}

void TChartForm::ZeichneBild() {
  if (Image_ == nullptr) return;
  Bild_ = QImage(Image_->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  Bild_.fill(Qt::white);
  QPainter Painter(&Bild_);
  {
    QtCanvas Surface(&Painter);
    DrawChart(&Surface, Bild_.width(), Bild_.height());
  }
  Painter.end();
  Image_->setPixmap(QPixmap::fromImage(Bild_));
}
