#include "platform/printer.h"

#include <QPrinter>

TPrinter::TPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

TPrinter::~TPrinter() = default;

void TPrinter::SetOrientation(QPageLayout::Orientation Orientation) { printer_->setPageOrientation(Orientation); }

QPageLayout::Orientation TPrinter::Orientation() const { return printer_->pageLayout().orientation(); }
