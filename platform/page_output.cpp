#include "platform/page_output.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <optional>

#include "platform/printer.h"
#include "platform/qt_canvas.h"

namespace {

// Links pointing to links are followed this deep, as far as the system itself goes.
constexpr int MAX_LINK_DEPTH = 40;

std::optional<TPageFormat> FormatOfName(const QString& FileName) {
  const QString Ending = QFileInfo(FileName).suffix().toLower();
  if (Ending == QLatin1String("pdf")) return TPageFormat::Pdf;
  if (Ending == QLatin1String("png")) return TPageFormat::Png;
  if (Ending == QLatin1String("bmp")) return TPageFormat::Bmp;
  return std::nullopt;
}

const char* PictureFormat(TPageFormat Format) { return Format == TPageFormat::Bmp ? "BMP" : "PNG"; }

// Passes every write on whole to the file and remembers the first one that did not get
// through. A full disk first shows as a short write, which the writers of pictures and PDF
// files do not look at, and which the file itself does not count as an error. After a failure
// the rest is taken and dropped, so that the writer finishes normally (libpng's own error path
// loses memory) and the failure is reported once, at the end.
class CheckedDevice : public QIODevice {
 public:
  explicit CheckedDevice(QIODevice* File) : file_(File) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
  bool Failed() const { return failed_; }
  bool isSequential() const override { return true; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* Data, qint64 Size) override {
    qint64 Done = 0;
    while (!failed_ && Done < Size) {
      const qint64 Written = file_->write(Data + Done, Size - Done);
      if (Written <= 0) {
        failed_ = true;
        break;
      }
      Done += Written;
    }
    return Size;
  }

 private:
  QIODevice* file_;
  bool failed_ = false;
};

// A file that is replaced only by a complete new one (see page_output.h). Dropped without
// Commit, it leaves the target as it was.
class TargetFile {
 public:
  bool Open(const QString& FileName, QString* ErrorText);
  // Where the document is written.
  QIODevice* Device() { return checked_.get(); }
  // Why a write did not get through; empty while all did.
  QString WriteError() const;
  // Puts the file in place if every write got through; false with the reason otherwise.
  bool Commit(QString* ErrorText);

 private:
  std::unique_ptr<QSaveFile> save_;  // a regular file, new or replaced
  std::unique_ptr<QFile> direct_;    // an existing device or pipe
  std::unique_ptr<CheckedDevice> checked_;

  QFileDevice* OpenFile() const;
  QString Reason() const;
};

bool TargetFile::Open(const QString& FileName, QString* ErrorText) {
  if (FileName.isEmpty()) {
    *ErrorText = QStringLiteral("no file name given");
    return false;
  }
  // The link's file is replaced, not the link.
  QFileInfo Target(FileName);
  for (int Depth = 0; Target.isSymLink(); ++Depth) {
    if (Depth == MAX_LINK_DEPTH) {
      *ErrorText = QStringLiteral("too many levels of symbolic links");
      return false;
    }
    Target.setFile(Target.symLinkTarget());
  }
  if (Target.isDir()) {
    *ErrorText = QStringLiteral("it is a folder");
    return false;
  }
  QFileDevice* File = nullptr;
  if (Target.exists() && !Target.isFile()) {
    direct_ = std::make_unique<QFile>(Target.filePath());
    File = direct_.get();
  } else {
    save_ = std::make_unique<QSaveFile>(Target.filePath());
    File = save_.get();
  }
  if (!File->open(QIODevice::WriteOnly)) {
    *ErrorText = File->errorString();
    save_.reset();
    direct_.reset();
    return false;
  }
  checked_ = std::make_unique<CheckedDevice>(File);
  return true;
}

QFileDevice* TargetFile::OpenFile() const {
  return save_ ? static_cast<QFileDevice*>(save_.get()) : direct_.get();
}

QString TargetFile::WriteError() const {
  if (!checked_ || !checked_->Failed()) return QString();
  return Reason();
}

QString TargetFile::Reason() const {
  // A short write is no error to the file; the disk is full then, or the file too large.
  if (OpenFile()->error() == QFileDevice::NoError || OpenFile()->errorString().isEmpty()) {
    return QStringLiteral("not everything could be written (is the disk full?)");
  }
  return OpenFile()->errorString();
}

bool TargetFile::Commit(QString* ErrorText) {
  if (OpenFile() == nullptr) return false;
  *ErrorText = WriteError();
  if (!ErrorText->isEmpty()) return false;  // dropping the file leaves the target as it was
  // What the file still holds back must reach the disk before the file takes the target's
  // place: closing alone would not tell.
  if (!OpenFile()->flush()) {
    *ErrorText = Reason();
    return false;
  }
  bool Written = false;
  if (save_) {
    Written = save_->commit();
  } else {
    direct_->close();
    Written = direct_->error() == QFileDevice::NoError;
  }
  if (!Written) *ErrorText = Reason();
  return Written;
}

// Encodes the picture into the open file and puts the file in place.
bool WritePicture(const QImage& Picture, TargetFile* File, const char* Format, QString* ErrorText) {
  if (!Picture.save(File->Device(), Format)) {
    *ErrorText = File->WriteError();
    if (ErrorText->isEmpty()) *ErrorText = QStringLiteral("the picture could not be encoded");
    return false;
  }
  return File->Commit(ErrorText);
}

}  // namespace

// An open document: its file (for file targets and printing to a file), its device, the
// painter on it and the current page's surface. Destroyed in reverse order: the surface
// before the painter, the painter before its device, the device before the file.
struct TPageOutput::Document {
  TargetFile File;
  std::unique_ptr<QPdfWriter> Pdf;
  std::unique_ptr<QImage> Picture;
  QPaintDevice* Device = nullptr;
  QPagedPaintDevice* Paged = nullptr;  // a device with pages: PDF or printer
  QPrinter* Printer = nullptr;         // a printer that prints itself (not to a file)
  QPainter Painter;
  std::unique_ptr<QtCanvas> Surface;

  // A PDF document into FileName; the caller sets its paper.
  bool OpenPdf(const QString& FileName, const QString& Title, QString* ErrorText) {
    if (!File.Open(FileName, ErrorText)) return false;
    Pdf = std::make_unique<QPdfWriter>(File.Device());
    Pdf->setTitle(Title);
    Pdf->setCreator(QStringLiteral("Jahrweiser"));
    Pdf->setResolution(PDF_RESOLUTION);
    Device = Pdf.get();
    Paged = Pdf.get();
    return true;
  }
};

TPageOutput::TPageOutput() = default;

// A printer job left open is cancelled rather than printed half.
TPageOutput::~TPageOutput() { AbortDoc(); }

void TPageOutput::SetPrinterTarget(TPrinter* Printer) {
  printer_ = Printer;
  format_ = TPageFormat::Printer;
  fileName_.clear();
}

bool TPageOutput::SetFileTarget(const QString& FileName) {
  const std::optional<TPageFormat> Format = FormatOfName(FileName);
  if (!Format) return Fail(QStringLiteral("the name must end in .pdf, .png or .bmp"));
  format_ = *Format;
  fileName_ = FileName;
  return true;
}

void TPageOutput::SetPdfPageSize(const QPageSize& PageSize) { pdfPageSize_ = PageSize; }

void TPageOutput::SetPictureSize(int32_t Width, int32_t Height) {
  pictureWidth_ = Width;
  pictureHeight_ = Height;
}

bool TPageOutput::Fail(const QString& Text) {
  errorText_ = Text;
  return false;
}

bool TPageOutput::BeginDoc(const std::u16string& Title, QPageLayout::Orientation Orientation) {
  document_.reset();
  errorText_.clear();
  const QString JobTitle = QString::fromStdU16String(Title);
  auto Doc = std::make_unique<Document>();
  switch (format_) {
    case TPageFormat::Printer: {
      if (printer_ == nullptr) return Fail(QStringLiteral("no printer chosen"));
      QPrinter* Device = printer_->QtPrinter();
      Device->setPageOrientation(Orientation);
      Device->setDocName(JobTitle);
      if (Device->outputFormat() == QPrinter::PdfFormat) {
        // Printing to a file: the PDF is written like any other file, on the dialog's paper.
        if (!Doc->OpenPdf(Device->outputFileName(), JobTitle, &errorText_)) return false;
        Doc->Pdf->setPageLayout(Device->pageLayout());
      } else {
        Doc->Device = Device;
        Doc->Paged = Device;
        Doc->Printer = Device;
      }
      break;
    }
    case TPageFormat::Pdf:
      if (!Doc->OpenPdf(fileName_, JobTitle, &errorText_)) return false;
      Doc->Pdf->setPageSize(pdfPageSize_);
      Doc->Pdf->setPageOrientation(Orientation);
      break;
    case TPageFormat::Png:
    case TPageFormat::Bmp:
      if (pictureWidth_ <= 0 || pictureHeight_ <= 0) return Fail(QStringLiteral("no picture size given"));
      if (!Doc->File.Open(fileName_, &errorText_)) return false;
      Doc->Picture = std::make_unique<QImage>(pictureWidth_, pictureHeight_, QImage::Format_RGB32);
      if (Doc->Picture->isNull()) return Fail(QStringLiteral("not enough memory for the picture"));
      Doc->Picture->fill(Qt::white);
      Doc->Device = Doc->Picture.get();
      break;
  }
  if (!Doc->Painter.begin(Doc->Device)) {
    return Fail(Doc->Printer ? QStringLiteral("the printer could not be opened")
                             : QStringLiteral("the document could not be started"));
  }
  Doc->Surface = std::make_unique<QtCanvas>(&Doc->Painter);
  document_ = std::move(Doc);
  return true;
}

bool TPageOutput::NewPage() {
  if (!document_) return Fail(QStringLiteral("no document open"));
  if (!document_->Paged) return Fail(QStringLiteral("a picture holds one page"));
  document_->Surface->Flush();  // pixels held back belong to the page that ends
  if (!document_->Paged->newPage()) return Fail(QStringLiteral("the device refused a new page"));
  return true;
}

Canvas* TPageOutput::GetCanvas() { return document_ ? document_->Surface.get() : nullptr; }

int32_t TPageOutput::PageWidth() const { return document_ ? document_->Device->width() : 0; }

int32_t TPageOutput::PageHeight() const { return document_ ? document_->Device->height() : 0; }

bool TPageOutput::Printing() const { return document_ != nullptr; }

void TPageOutput::AbortDoc() {
  if (!document_) return;
  std::unique_ptr<Document> Doc = std::move(document_);
  if (Doc->Printer) Doc->Printer->abort();
  // The file is dropped without being put in place.
}

bool TPageOutput::EndDoc() {
  if (!document_) return true;
  std::unique_ptr<Document> Doc = std::move(document_);
  errorText_.clear();
  Doc->Surface.reset();
  if (!Doc->Painter.end()) return Fail(QStringLiteral("the document could not be finished"));
  if (Doc->Printer) {
    if (Doc->Printer->printerState() == QPrinter::Error || Doc->Printer->printerState() == QPrinter::Aborted) {
      return Fail(QStringLiteral("the printer did not take the document"));
    }
    return true;
  }
  if (Doc->Picture) return WritePicture(*Doc->Picture, &Doc->File, PictureFormat(format_), &errorText_);
  return Doc->File.Commit(&errorText_);
}

bool WritePictureFile(const QImage& Picture, const QString& FileName, QString* ErrorText) {
  const std::optional<TPageFormat> Format = FormatOfName(FileName);
  if (!Format || *Format == TPageFormat::Pdf) {
    *ErrorText = QStringLiteral("the name must end in .png or .bmp");
    return false;
  }
  TargetFile File;
  if (!File.Open(FileName, ErrorText)) return false;
  return WritePicture(Picture, &File, PictureFormat(*Format), ErrorText);
}
