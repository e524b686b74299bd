// Documents through TPageOutput: pages and their size in PDF files and pictures, printing to a
// file, and what stands at the target when writing fails.
#include "platform/page_output.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>
#include <cmath>

#include "platform/canvas.h"
#include "platform/printer.h"
#include "tests/output_test_util.h"
#include "tests/qt_test_environment.h"

namespace {

const auto* const qtEnvironment = ::testing::AddGlobalTestEnvironment(new QtTestEnvironment<QGuiApplication>);

const QByteArray OLD_CONTENT = "the file as it was before\n";

// A4 in PDF points (1/72 inch): 210 x 297 mm.
constexpr double A4_SHORT = 210 / 25.4 * 72;
constexpr double A4_LONG = 297 / 25.4 * 72;

class PageOutputTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Dir.isValid()); }
  QString Path(const char* Name) const { return Dir.filePath(QString::fromUtf8(Name)); }
  void WriteOld(const QString& File) const {
    QFile F(File);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write(OLD_CONTENT);
  }
  QStringList Entries() const { return QDir(Dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System); }

  QTemporaryDir Dir;
};

// Fills the page's left quarter in red, so that a page is seen to be drawn.
void DrawMark(TPageOutput& Output) {
  Canvas* C = Output.GetCanvas();
  ASSERT_NE(C, nullptr);
  C->SetBrushColor(clRed);
  C->FillRect(0, 0, Output.PageWidth() / 4, Output.PageHeight());
}

TEST_F(PageOutputTest, PdfHoldsEveryPageInItsOrientation) {
  struct Row {
    const char* Name;
    QPageLayout::Orientation Orientation;
    int Pages;
  };
  const Row Rows[] = {
      {"diary.pdf", QPageLayout::Portrait, 3},
      {"wall.pdf", QPageLayout::Landscape, 11},
      {"sheet.pdf", QPageLayout::Landscape, 1},
  };
  for (const Row& R : Rows) {
    TPageOutput Output;
    ASSERT_TRUE(Output.SetFileTarget(Path(R.Name)));
    EXPECT_EQ(Output.Format(), TPageFormat::Pdf);
    ASSERT_TRUE(Output.BeginDoc(u"Flugtagebuch", R.Orientation)) << Output.ErrorText().toStdString();
    EXPECT_TRUE(Output.Printing());
    // The drawing area at 300 dpi: A4 less margins of at most 5 mm, the long side as the
    // orientation says.
    const int Short = std::min(Output.PageWidth(), Output.PageHeight());
    const int Long = std::max(Output.PageWidth(), Output.PageHeight());
    EXPECT_EQ(Output.PageWidth() > Output.PageHeight(), R.Orientation == QPageLayout::Landscape) << R.Name;
    EXPECT_GE(Short, (210 - 10) / 25.4 * 300) << R.Name;
    EXPECT_LE(Short, 210 / 25.4 * 300) << R.Name;
    EXPECT_GE(Long, (297 - 10) / 25.4 * 300) << R.Name;
    EXPECT_LE(Long, 297 / 25.4 * 300) << R.Name;
    for (int Page = 1; Page <= R.Pages; ++Page) {
      if (Page > 1) {
        ASSERT_TRUE(Output.NewPage()) << R.Name;
      }
      DrawMark(Output);
    }
    ASSERT_TRUE(Output.EndDoc()) << Output.ErrorText().toStdString();
    EXPECT_FALSE(Output.Printing());
    EXPECT_EQ(Output.GetCanvas(), nullptr);

    const PdfInfo Info = ReadPdf(Path(R.Name));
    EXPECT_EQ(Info.Pages, R.Pages) << R.Name;
    EXPECT_NEAR(std::min(Info.Width, Info.Height), A4_SHORT, 1) << R.Name;
    EXPECT_NEAR(std::max(Info.Width, Info.Height), A4_LONG, 1) << R.Name;
    EXPECT_EQ(Info.Landscape(), R.Orientation == QPageLayout::Landscape) << R.Name;
    // The job title is the document's title (a UTF-16 text string in the file).
    const QByteArray Title = QByteArray("\xFE\xFF", 2) + QByteArray::fromRawData("\0F\0l\0u\0g", 8);
    EXPECT_TRUE(ReadWholeFile(Path(R.Name)).contains(Title)) << R.Name;
  }
}

TEST_F(PageOutputTest, PictureHoldsOnePageOfItsSize) {
  struct Row {
    const char* Name;
    QByteArray Magic;
  };
  const Row Rows[] = {{"sheet.png", "\x89PNG"}, {"sheet.BMP", "BM"}};
  for (const Row& R : Rows) {
    TPageOutput Output;
    ASSERT_TRUE(Output.SetFileTarget(Path(R.Name)));
    Output.SetPictureSize(400, 300);
    ASSERT_TRUE(Output.BeginDoc(u"Jahrweiser", QPageLayout::Portrait)) << Output.ErrorText().toStdString();
    EXPECT_EQ(Output.PageWidth(), 400);  // a picture keeps its size whatever the orientation
    EXPECT_EQ(Output.PageHeight(), 300);
    DrawMark(Output);
    EXPECT_FALSE(Output.NewPage());
    EXPECT_FALSE(Output.ErrorText().isEmpty());
    ASSERT_TRUE(Output.EndDoc()) << Output.ErrorText().toStdString();

    EXPECT_TRUE(ReadWholeFile(Path(R.Name)).startsWith(R.Magic)) << R.Name;
    const QImage Picture(Path(R.Name));
    ASSERT_EQ(Picture.size(), QSize(400, 300)) << R.Name;
    EXPECT_EQ(Picture.pixelColor(99, 299), QColor(Qt::red)) << R.Name;
    EXPECT_EQ(Picture.pixelColor(100, 0), QColor(Qt::white)) << R.Name;
  }
}

TEST_F(PageOutputTest, TargetsThatCannotBeOpenedFailBeforeDrawing) {
  ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("folder.pdf")));
  struct Row {
    const char* Name;
    QString File;
    bool PictureSize;
  };
  const Row Rows[] = {
      {"missing folder", Path("missing/x.pdf"), true},
      {"a folder", Path("folder.pdf"), true},
      {"picture without a size", Path("x.png"), false},
  };
  for (const Row& R : Rows) {
    TPageOutput Output;
    ASSERT_TRUE(Output.SetFileTarget(R.File)) << R.Name;
    if (R.PictureSize) Output.SetPictureSize(10, 10);
    EXPECT_FALSE(Output.BeginDoc(u"Jahrweiser", QPageLayout::Landscape)) << R.Name;
    EXPECT_FALSE(Output.ErrorText().isEmpty()) << R.Name;
    EXPECT_FALSE(Output.Printing()) << R.Name;
    EXPECT_EQ(Output.GetCanvas(), nullptr) << R.Name;
    EXPECT_TRUE(Output.EndDoc()) << R.Name;  // nothing open, nothing to do
  }
  EXPECT_EQ(Entries(), QStringList{QStringLiteral("folder.pdf")});

  TPageOutput Output;
  EXPECT_FALSE(Output.SetFileTarget(Path("sheet.gif")));
  EXPECT_FALSE(Output.ErrorText().isEmpty());
}

TEST_F(PageOutputTest, FailedWritingLeavesTheOldFile) {
  for (const char* Name : {"old.pdf", "old.png", "old.bmp"}) {
    const QString File = Path(Name);
    WriteOld(File);
    TPageOutput Output;
    ASSERT_TRUE(Output.SetFileTarget(File));
    Output.SetPictureSize(2000, 1000);
    {
      const FileSizeLimit Full(512);  // far less than any of these documents
      ASSERT_TRUE(Output.BeginDoc(u"Jahrweiser", QPageLayout::Landscape)) << Name;
      DrawMark(Output);
      EXPECT_FALSE(Output.EndDoc()) << Name;
    }
    EXPECT_FALSE(Output.ErrorText().isEmpty()) << Name;
    EXPECT_EQ(ReadWholeFile(File), OLD_CONTENT) << Name;
    // No half-written temporary file stays behind.
    EXPECT_EQ(Entries(), QStringList{QString::fromUtf8(Name)}) << Name;
    QFile::remove(File);
  }

  const QString File = Path("picture.bmp");
  WriteOld(File);
  QImage Picture(2000, 1000, QImage::Format_RGB32);
  Picture.fill(Qt::green);
  QString Reason;
  {
    const FileSizeLimit Full(512);
    EXPECT_FALSE(WritePictureFile(Picture, File, &Reason));
  }
  EXPECT_FALSE(Reason.isEmpty());
  EXPECT_EQ(ReadWholeFile(File), OLD_CONTENT);
  EXPECT_EQ(Entries(), QStringList{QStringLiteral("picture.bmp")});
}

TEST_F(PageOutputTest, DocumentDroppedUnfinishedLeavesTheOldFile) {
  const QString File = Path("dropped.pdf");
  WriteOld(File);
  {
    TPageOutput Output;
    ASSERT_TRUE(Output.SetFileTarget(File));
    ASSERT_TRUE(Output.BeginDoc(u"Jahrweiser", QPageLayout::Landscape));
    DrawMark(Output);
  }
  EXPECT_EQ(ReadWholeFile(File), OLD_CONTENT);
  EXPECT_EQ(Entries(), QStringList{QStringLiteral("dropped.pdf")});
}

TEST_F(PageOutputTest, LinkedFileIsReplacedAndTheLinkStays) {
  const QString Real = Path("real.png");
  const QString Link = Path("link.png");
  WriteOld(Real);
  ASSERT_TRUE(QFile::link(Real, Link));
  QImage Picture(30, 20, QImage::Format_RGB32);
  Picture.fill(Qt::blue);
  QString Reason;
  ASSERT_TRUE(WritePictureFile(Picture, Link, &Reason)) << Reason.toStdString();
  EXPECT_TRUE(QFileInfo(Link).isSymLink());
  EXPECT_EQ(QFileInfo(Link).symLinkTarget(), Real);
  EXPECT_EQ(QImage(Real).size(), QSize(30, 20));

  // A link to a link to a file that does not exist yet: the file is made where the chain ends.
  const QString Later = Path("later.pdf");
  ASSERT_TRUE(QFile::link(Later, Path("first.pdf")));
  ASSERT_TRUE(QFile::link(Path("first.pdf"), Path("second.pdf")));
  TPageOutput Output;
  ASSERT_TRUE(Output.SetFileTarget(Path("second.pdf")));
  ASSERT_TRUE(Output.BeginDoc(u"Jahrweiser", QPageLayout::Portrait));
  ASSERT_TRUE(Output.EndDoc()) << Output.ErrorText().toStdString();
  EXPECT_EQ(ReadPdf(Later).Pages, 1);
  EXPECT_TRUE(QFileInfo(Path("second.pdf")).isSymLink());
  EXPECT_TRUE(QFileInfo(Path("first.pdf")).isSymLink());
}

TEST_F(PageOutputTest, FullDeviceBehindALinkIsReported) {
  if (!QFileInfo::exists(QStringLiteral("/dev/full"))) GTEST_SKIP() << "no /dev/full here";
  for (const char* Name : {"full.pdf", "full.png", "full.bmp"}) {
    const QString Link = Path(Name);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), Link));
    TPageOutput Output;
    ASSERT_TRUE(Output.SetFileTarget(Link));
    Output.SetPictureSize(300, 200);
    ASSERT_TRUE(Output.BeginDoc(u"Jahrweiser", QPageLayout::Landscape)) << Name;
    DrawMark(Output);
    EXPECT_FALSE(Output.EndDoc()) << Name;
    EXPECT_FALSE(Output.ErrorText().isEmpty()) << Name;
    // The device is written to, never replaced, and the link stays.
    EXPECT_EQ(QFileInfo(Link).symLinkTarget(), QStringLiteral("/dev/full")) << Name;
    EXPECT_FALSE(QFileInfo(QStringLiteral("/dev/full")).isFile()) << Name;
  }
}

TEST_F(PageOutputTest, PrinterPrintingToAFile) {
  TPrinter Printer;
  QPrinter* Device = Printer.QtPrinter();
  Device->setOutputFormat(QPrinter::PdfFormat);
  Device->setOutputFileName(Path("printed.pdf"));
  Printer.SetOrientation(QPageLayout::Portrait);

  TPageOutput Output;
  Output.SetPrinterTarget(&Printer);
  EXPECT_EQ(Output.Format(), TPageFormat::Printer);
  ASSERT_TRUE(Output.BeginDoc(u"Jahrweiser", QPageLayout::Landscape)) << Output.ErrorText().toStdString();
  EXPECT_EQ(Printer.Orientation(), QPageLayout::Landscape);
  EXPECT_EQ(Device->docName(), QStringLiteral("Jahrweiser"));
  EXPECT_GT(Output.PageWidth(), Output.PageHeight());
  DrawMark(Output);
  ASSERT_TRUE(Output.NewPage());
  DrawMark(Output);
  ASSERT_TRUE(Output.EndDoc()) << Output.ErrorText().toStdString();
  const PdfInfo Info = ReadPdf(Path("printed.pdf"));
  EXPECT_EQ(Info.Pages, 2);
  EXPECT_TRUE(Info.Landscape());
  // The printer keeps the name the user chose.
  EXPECT_EQ(Device->outputFileName(), Path("printed.pdf"));

  // A printer without a chosen file refuses at the start.
  Device->setOutputFileName(QString());
  EXPECT_FALSE(Output.BeginDoc(u"Jahrweiser", QPageLayout::Landscape));
  EXPECT_FALSE(Output.ErrorText().isEmpty());

  // A file that fills up is reported and leaves the old one.
  WriteOld(Path("printed.pdf"));
  Device->setOutputFileName(Path("printed.pdf"));
  ASSERT_TRUE(Output.BeginDoc(u"Jahrweiser", QPageLayout::Landscape));
  DrawMark(Output);
  {
    const FileSizeLimit Full(512);
    EXPECT_FALSE(Output.EndDoc());
  }
  EXPECT_EQ(ReadWholeFile(Path("printed.pdf")), OLD_CONTENT);
}

}  // namespace
