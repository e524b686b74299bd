// The program's printer: the one QPrinter of the run (the device chosen in the print dialog)
// with a document made of pages and the drawing surface of the current page. Page sizes are
// device pixels of the printable area.
#pragma once

#include <QPageLayout>
#include <cstdint>
#include <memory>
#include <string>

class Canvas;
class QPainter;
class QPrinter;
class QtCanvas;

class TPrinter {
 public:
  TPrinter();
  ~TPrinter();
  TPrinter(const TPrinter&) = delete;
  TPrinter& operator=(const TPrinter&) = delete;

  // The device itself, for the print dialog and for choosing a PDF file.
  QPrinter* QtPrinter() { return printer_.get(); }

  void SetOrientation(QPageLayout::Orientation Orientation);
  QPageLayout::Orientation Orientation() const;

  // Opens a document with the given job title. False (and nothing open) if the device refuses,
  // for example a PDF file that cannot be written. A PDF is laid out at PDF_RESOLUTION.
  bool BeginDoc(const std::u16string& Title);
  // Starts the next page; false if the device refuses.
  bool NewPage();
  // Closes the document; nothing happens when none is open.
  void EndDoc();
  bool Printing() const { return painter_ != nullptr; }

  int32_t PageWidth() const;   // width of the printable area in device pixels
  int32_t PageHeight() const;  // height of the printable area in device pixels
  // The surface of the current page while a document is open, else nullptr.
  Canvas* GetCanvas();

  static constexpr int PDF_RESOLUTION = 300;  // dots per inch of PDF pages

 private:
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<QtCanvas> canvas_;
};
