// The one path from drawn pages to their medium: the printer chosen in the print dialog, a
// PDF file or a picture file (PNG, BMP). The year sheet, the flight diary and the wall
// calendar draw their pages through it:
//
//   TPageOutput Output;
//   Output.SetPrinterTarget(&Printer);  // after the print dialog; or SetFileTarget(Name)
//   if (!Output.BeginDoc(u"Flugtagebuch", QPageLayout::Portrait)) -> tell Output.ErrorText()
//   for every page: NewPage() (not before the first), then draw on GetCanvas() within
//                   PageWidth() x PageHeight() pixels
//   if (!Output.EndDoc()) -> tell Output.ErrorText()
//
// A file is replaced only by a complete new one: the document goes into a temporary file in
// the target's folder, every write and the closing are checked, and only then does it take the
// target's name, so a failed output leaves an existing file as it was. A symbolic link is
// followed: the file it points to is replaced and the link stays. A target that exists but is
// no regular file (a device such as /dev/null, a pipe) cannot be replaced and is written
// directly, every write checked. A printer that prints to a file (the dialog's "print to file")
// writes its PDF in the same way.
#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>

class Canvas;
class QImage;
class TPrinter;

enum class TPageFormat { Printer, Pdf, Png, Bmp };

class TPageOutput {
 public:
  TPageOutput();
  // A document still open is dropped: nothing reaches its target.
  ~TPageOutput();
  TPageOutput(const TPageOutput&) = delete;
  TPageOutput& operator=(const TPageOutput&) = delete;

  // The target of the next document; the last choice counts.
  // The printer as the print dialog left it (device, page size, "print to file"); it must
  // outlive the document.
  void SetPrinterTarget(TPrinter* Printer);
  // A file whose ending chooses the format (any case): .pdf, .png or .bmp. False, with
  // ErrorText, for any other name.
  bool SetFileTarget(const QString& FileName);
  // Paper of PDF files (A4 unless set).
  void SetPdfPageSize(const QPageSize& PageSize);
  // Size of pictures in pixels; a picture holds one page and ignores the orientation. It must
  // be set before a picture document begins.
  void SetPictureSize(int32_t Width, int32_t Height);
  TPageFormat Format() const { return format_; }

  // Opens the target and the first page, with the job title (printer queue, PDF title) and
  // the orientation. False, with ErrorText, if the target cannot be opened; nothing is
  // written then.
  bool BeginDoc(const std::u16string& Title, QPageLayout::Orientation Orientation);
  // Starts the next page; false (with ErrorText) for a picture, which holds one page, and when
  // the device refuses.
  bool NewPage();
  // The surface of the current page while a document is open, else nullptr.
  Canvas* GetCanvas();
  // The page's drawing area in device pixels (the printable area; the whole picture).
  int32_t PageWidth() const;
  int32_t PageHeight() const;
  // Finishes the document and puts it in place. True only if everything was written; else
  // ErrorText says why and the target is as it was before BeginDoc. Nothing happens (true)
  // when no document is open.
  bool EndDoc();
  // Drops the open document: a printer job is cancelled, a file target stays as it was before
  // BeginDoc. ErrorText is kept. Nothing happens when no document is open.
  void AbortDoc();
  bool Printing() const;

  // Why the last step failed, in words for the user (without the file name).
  const QString& ErrorText() const { return errorText_; }

  static constexpr int PDF_RESOLUTION = 300;  // dots per inch of PDF pages

 private:
  struct Document;
  bool Fail(const QString& Text);

  TPrinter* printer_ = nullptr;
  TPageFormat format_ = TPageFormat::Printer;
  QString fileName_;
  QPageSize pdfPageSize_{QPageSize::A4};
  int32_t pictureWidth_ = 0;
  int32_t pictureHeight_ = 0;
  std::unique_ptr<Document> document_;
  QString errorText_;
};

// Writes Picture to FileName as a whole or not at all, in the format of the name's ending
// (.png or .bmp, any case). False with the reason in ErrorText.
bool WritePictureFile(const QImage& Picture, const QString& FileName, QString* ErrorText);
