// The program's printer: the one QPrinter of the run, which the print dialog sets up (a
// printer, or printing to a PDF file). Documents reach it through TPageOutput
// (platform/page_output.h).
#pragma once

#include <QPageLayout>
#include <memory>

class QPrinter;

class TPrinter {
 public:
  TPrinter();
  ~TPrinter();
  TPrinter(const TPrinter&) = delete;
  TPrinter& operator=(const TPrinter&) = delete;

  // The device itself, for the print dialog.
  QPrinter* QtPrinter() { return printer_.get(); }
  const QPrinter* QtPrinter() const { return printer_.get(); }

  // Set before the print dialog, so that the dialog shows the document's orientation.
  void SetOrientation(QPageLayout::Orientation Orientation);
  QPageLayout::Orientation Orientation() const;

 private:
  std::unique_ptr<QPrinter> printer_;
};
