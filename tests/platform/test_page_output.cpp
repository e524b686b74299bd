// Documents drawn through the Canvas over QPainter: one-page pictures in PNG and BMP files, a
// printer's pages in the orientation the printer is set to, and what stands at a file's place
// when writing fails or a document is dropped. (No real printer is used: the printer of these
// tests is Qt's own PDF device.)
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>

#include "core/l_str.h"
#include "platform/canvas.h"
#include "platform/qt/page_output.h"
#include "tests/output_test_util.h"
#include "tests/qt_test_environment.h"

namespace {

// The returned pointer is kept only so that the registration runs during static initialisation,
// before any test of this file starts.
const auto* const qtEnvironment = ::testing::AddGlobalTestEnvironment(new QtTestEnvironment<QGuiApplication>);

// This is written into a target before a failing or dropped document, so that a test can tell the
// file was left byte for byte as it was.
const QByteArray OLD_CONTENT = "the file as it was before\n";

// Each test gets its own fresh temporary directory, which goes away with the fixture, so Entries()
// sees only what that test made.
class PageOutputTest : public ::testing::Test {
 protected:
  // With an invalid directory every path built by Path() would point nowhere, so the test stops
  // here.
  void SetUp() override { ASSERT_TRUE(Dir.isValid()); }
  QString Path(const char* Name) const { return Dir.filePath(QString::fromUtf8(Name)); }
  // QFile::encodeName gives the name in the file system's 8-bit encoding, so OeffneBildDokument
  // gets the same path that QFile and QImage use below.
  static std::filesystem::path FsPath(const QString& File) {
    return std::filesystem::path(QFile::encodeName(File).toStdString());
  }
  void WriteOld(const QString& File) const {
    QFile F(File);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write(OLD_CONTENT);
  }
  // Hidden and system entries are listed too, so a leftover temporary file from writing shows up
  // in the comparisons.
  QStringList Entries() const {
    return QDir(Dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
  }

  QTemporaryDir Dir;
};

// Fills the page's left quarter in red, so that a page is seen to be drawn.
void DrawMark(DruckDokumentTyp& Dokument) {
  Canvas* C = Dokument.Flaeche();
  ASSERT_NE(C, nullptr);
  C->SetBrushColor(clRed);
  // A quarter of SeitenBreite: for a 400 x 300 picture this covers columns 0 to 99 over all 300
  // rows, which the first test checks at (99, 299) red and (100, 0) white.
  C->FillRect(0, 0, Dokument.SeitenBreite() / 4, Dokument.SeitenHoehe());
}

std::string Utf8(const std::u16string& Text) { return Utf16ToUtf8(Text); }

TEST_F(PageOutputTest, PictureHoldsOnePageOfItsSize) {
  struct Row {
    const char* Name;
    QByteArray Magic;
  };
  // Each name is paired with the leading bytes its format writes; the upper-case BMP ending checks
  // that the format is found whatever the ending's case.
  const Row Rows[] = {{"sheet.png", "\x89PNG"}, {"sheet.BMP", "BM"}};
  for (const Row& R : Rows) {
    std::u16string Reason;
    std::unique_ptr<DruckDokumentTyp> Picture = OeffneBildDokument(FsPath(Path(R.Name)), 400, 300, &Reason);
    ASSERT_NE(Picture, nullptr) << Utf8(Reason);
    EXPECT_EQ(Picture->SeitenBreite(), 400);
    EXPECT_EQ(Picture->SeitenHoehe(), 300);
    DrawMark(*Picture);
    EXPECT_FALSE(Picture->NeueSeite());  // a picture holds one page
    ASSERT_TRUE(Picture->Beende(&Reason)) << Utf8(Reason);

    // The leading bytes show the format was taken from the file's ending.
    EXPECT_TRUE(ReadWholeFile(Path(R.Name)).startsWith(R.Magic)) << R.Name;
    const QImage Read(Path(R.Name));
    ASSERT_EQ(Read.size(), QSize(400, 300)) << R.Name;
    EXPECT_EQ(Read.pixelColor(99, 299), QColor(Qt::red)) << R.Name;
    EXPECT_EQ(Read.pixelColor(100, 0), QColor(Qt::white)) << R.Name;
  }
}

TEST_F(PageOutputTest, TargetsThatCannotBeOpenedFailBeforeDrawing) {
  // A folder named like a picture puts something at the target's place that cannot be written as a
  // file.
  ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("folder.png")));
  struct Row {
    const char* Name;
    QString File;
    int32_t Width, Height;
  };
  // Each row fails for one reason: a missing parent folder, a folder in the file's place, a zero
  // or negative size, an ending that is not PNG or BMP, or no ending at all.
  const Row Rows[] = {
      {"missing folder", Path("missing/x.png"), 10, 10},  {"a folder", Path("folder.png"), 10, 10},
      {"picture without a size", Path("x.png"), 0, 10},   {"a negative size", Path("x.bmp"), 10, -1},
      {"no picture's ending", Path("sheet.gif"), 10, 10}, {"no ending", Path("sheet"), 10, 10},
  };
  for (const Row& R : Rows) {
    std::u16string Reason;
    EXPECT_EQ(OeffneBildDokument(FsPath(R.File), R.Width, R.Height, &Reason), nullptr) << R.Name;
    EXPECT_FALSE(Reason.empty()) << R.Name;
  }
  // None of the refused openings may leave a file or folder behind; only the folder made above
  // stays.
  EXPECT_EQ(Entries(), QStringList{QStringLiteral("folder.png")});
}

TEST_F(PageOutputTest, FailedWritingLeavesTheOldFile) {
  for (const char* Name : {"old.png", "old.bmp"}) {
    const QString File = Path(Name);
    WriteOld(File);
    std::u16string Reason;
    std::unique_ptr<DruckDokumentTyp> Picture = OeffneBildDokument(FsPath(File), 2000, 1000, &Reason);
    ASSERT_NE(Picture, nullptr) << Name;
    DrawMark(*Picture);
    {
      // The limit lives only inside these braces, so it covers Beende alone and not the reads and
      // the next pass.
      const FileSizeLimit Full(512);  // far less than any of these pictures
      EXPECT_FALSE(Picture->Beende(&Reason)) << Name;
    }
    EXPECT_FALSE(Reason.empty()) << Name;
    // Beende failed, yet the target must still hold exactly what WriteOld wrote.
    EXPECT_EQ(ReadWholeFile(File), OLD_CONTENT) << Name;
    // No half-written temporary file stays behind.
    EXPECT_EQ(Entries(), QStringList{QString::fromUtf8(Name)}) << Name;
    // Removed so that the next pass's Entries() comparison sees only its own file.
    QFile::remove(File);
  }

  // The same rule is checked for WritePictureFile alone, given a ready QImage instead of a drawn
  // document.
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
  // An ending that names no picture format is refused with a reason.
  EXPECT_FALSE(WritePictureFile(Picture, Path("picture.pdf"), &Reason));
  EXPECT_FALSE(Reason.isEmpty());
}

TEST_F(PageOutputTest, WritesPicturesOfAnyFormatAsRgb) {
  // An ARGB image with an opaque colour must read back with that exact colour at the far corner
  // (29, 19).
  QImage Picture(30, 20, QImage::Format_ARGB32);
  Picture.fill(QColor(10, 200, 30));
  QString Reason;
  ASSERT_TRUE(WritePictureFile(Picture, Path("farbe.png"), &Reason)) << Reason.toStdString();
  const QImage Read(Path("farbe.png"));
  ASSERT_EQ(Read.size(), QSize(30, 20));
  EXPECT_EQ(Read.pixelColor(29, 19), QColor(10, 200, 30));
}

TEST_F(PageOutputTest, DocumentDroppedUnfinishedLeavesTheOldFile) {
  const QString File = Path("dropped.png");
  WriteOld(File);
  {
    std::u16string Reason;
    std::unique_ptr<DruckDokumentTyp> Picture = OeffneBildDokument(FsPath(File), 50, 50, &Reason);
    ASSERT_NE(Picture, nullptr);
    DrawMark(*Picture);
  }
  EXPECT_EQ(ReadWholeFile(File), OLD_CONTENT);
  EXPECT_EQ(Entries(), QStringList{QStringLiteral("dropped.png")});
}

// The printer's pages as it is set up, titled for the product.
TEST_F(PageOutputTest, PrinterPagesInThePrintersSetup) {
  QPrinter Printer(QPrinter::HighResolution);
  Printer.setOutputFormat(QPrinter::PdfFormat);
  Printer.setOutputFileName(Path("printed.pdf"));
  // A4 in landscape, so the document's page must come out wider than high.
  Printer.setPageSize(QPageSize(QPageSize::A4));
  Printer.setPageOrientation(QPageLayout::Landscape);
  // A name set beforehand shows that OeffneDruckerDokument replaces it with the product's name.
  Printer.setDocName(QStringLiteral("anything"));

  std::u16string Reason;
  std::unique_ptr<DruckDokumentTyp> Document = OeffneDruckerDokument(&Printer, DruckProduktTyp::Flugtagebuch, &Reason);
  ASSERT_NE(Document, nullptr) << Utf8(Reason);
  EXPECT_EQ(Printer.docName(), QStringLiteral("Flugtagebuch"));
  EXPECT_GT(Document->SeitenBreite(), Document->SeitenHoehe());
  DrawMark(*Document);
  ASSERT_TRUE(Document->NeueSeite());
  DrawMark(*Document);
  ASSERT_TRUE(Document->Beende(&Reason)) << Utf8(Reason);
  // The PDF read back has two pages, the first and the one after NeueSeite, both in landscape.
  const PdfInfo Info = ReadPdf(Path("printed.pdf"));
  EXPECT_EQ(Info.Pages, 2);
  EXPECT_TRUE(Info.Landscape());

  // Without a printer there is no document, but there is a reason.
  EXPECT_EQ(OeffneDruckerDokument(nullptr, DruckProduktTyp::Jahresblatt, &Reason), nullptr);
  EXPECT_FALSE(Reason.empty());
}

}  // namespace
