#include "platform/printer.h"

#include <QPainter>
#include <QPrinter>
#include <QString>

#include "platform/qt_canvas.h"

TPrinter::TPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

TPrinter::~TPrinter() { EndDoc(); }

void TPrinter::SetOrientation(QPageLayout::Orientation Orientation) { printer_->setPageOrientation(Orientation); }

QPageLayout::Orientation TPrinter::Orientation() const { return printer_->pageLayout().orientation(); }

bool TPrinter::BeginDoc(const std::u16string& Title) {
  EndDoc();
  printer_->setDocName(QString::fromStdU16String(Title));
  // 300 dpi keeps PDF files small and the text sharp; a real printer keeps its own resolution.
  if (printer_->outputFormat() == QPrinter::PdfFormat) printer_->setResolution(PDF_RESOLUTION);
  auto Painter = std::make_unique<QPainter>();
  if (!Painter->begin(printer_.get())) return false;
  painter_ = std::move(Painter);
  canvas_ = std::make_unique<QtCanvas>(painter_.get());
  return true;
}

bool TPrinter::NewPage() {
  if (!painter_) return false;
  canvas_->Flush();  // pixels held back by the canvas belong to the page that is ending
  return printer_->newPage();
}

void TPrinter::EndDoc() {
  canvas_.reset();
  if (painter_) {
    painter_->end();
    painter_.reset();
  }
}

int32_t TPrinter::PageWidth() const { return printer_->width(); }

int32_t TPrinter::PageHeight() const { return printer_->height(); }

Canvas* TPrinter::GetCanvas() { return canvas_.get(); }
