/*
 * Draws through QtCanvas, the Canvas over a QPainter, on raster images, a PDF printer page and a
 * widget's paint event, and checks the result pixel by pixel. ImageCanvas builds a white image,
 * begins a painter on it and only then puts a canvas on that painter; the tests read the image
 * while the painter is still active. Shapes are compared with half-open rectangles and with lines
 * that leave out their end point, and pixel writes are checked to mix in call order with painter
 * drawing. Text is checked for cell height, Arial widths, brush-filled cells and TextRect's
 * clipping and narrowing, whose factor TextRectStauchung is also tested on its own.
 */
#include "platform/qt/qt_canvas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QWidget>
#include <cmath>
#include <functional>

#include "tests/qt_test_environment.h"

namespace {

// A full QApplication, not only QGuiApplication, since the last test paints a QWidget.
const auto* const qtEnvironment = ::testing::AddGlobalTestEnvironment(new QtTestEnvironment<QApplication>);

// A white 32-bit image with a canvas painting on it.
struct ImageCanvas {
  // Members are built in declaration order, image, painter, canvas, and destroyed the other way
  // round, so the canvas goes before its painter and the painter before its image.
  explicit ImageCanvas(int w = 40, int h = 30, QImage::Format format = QImage::Format_RGB32)
      : image(w, h, format) {
    image.fill(Qt::white);
    painter.begin(&image);
    // std::optional lets the canvas be built only once the painter is active on the image.
    canvas.emplace(&painter);
  }
  // The raster engine paints at once, so the image can be read while the painter is active.
  QColor At(int x, int y) const { return image.pixelColor(x, y); }
  // Pixels whose colour equals c, inside the whole image.
  std::vector<QPoint> PixelsOf(QColor c) const {
    // Colours are compared exactly, so smoothed pixels in between count for neither colour.
    std::vector<QPoint> out;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) == c) out.emplace_back(x, y);
    return out;
  }
  QImage image;
  QPainter painter;
  std::optional<QtCanvas> canvas;
};

// Right and bottom are excluded: (2, 3, 5, 7) gives 3 columns by 4 rows, 12 points.
std::vector<QPoint> RectPixels(int x1, int y1, int x2, int y2) {
  std::vector<QPoint> out;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x) out.emplace_back(x, y);
  return out;
}

// Both lists are sorted by row, then column, so order does not matter, but duplicates must match
// in number.
bool SamePoints(std::vector<QPoint> a, std::vector<QPoint> b) {
  auto less = [](QPoint p, QPoint q) { return p.y() != q.y() ? p.y() < q.y() : p.x() < q.x(); };
  std::sort(a.begin(), a.end(), less);
  std::sort(b.begin(), b.end(), less);
  return a == b;
}

// Colours as the image stores them, in red, green, blue order, to compare with what the canvas
// draws from its TColor values.
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

TEST(QtCanvasShapes, FillRectCoversHalfOpenRectangleInBrushColour) {
  ImageCanvas s;
  s.canvas->SetBrushColor(clRed);  // BGR value 0x0000FF is red
  // Columns 2 to 4 and rows 3 to 6, as RectPixels(2, 3, 5, 7) gives them.
  s.canvas->FillRect(2, 3, 5, 7);
  EXPECT_TRUE(SamePoints(s.PixelsOf(kRed), RectPixels(2, 3, 5, 7)));
}

TEST(QtCanvasShapes, EmptyOrInvertedRectanglesDrawNothing) {
  ImageCanvas s;
  s.canvas->SetBrushColor(clRed);
  // A zero-wide rectangle (5 to 5) and an inverted one (9 to 4), like the Rectangle inverted on
  // both axes, draw nothing: all 1200 pixels stay white.
  s.canvas->FillRect(5, 5, 5, 9);
  s.canvas->FillRect(9, 5, 4, 9);
  s.canvas->Rectangle(9, 9, 2, 2);
  EXPECT_TRUE(s.PixelsOf(QColor(Qt::white)).size() == 40u * 30u);
}

TEST(QtCanvasShapes, RectangleOutlineLiesInsideAndBrushFills) {
  ImageCanvas s;
  s.canvas->SetPenColor(clBlue);
  s.canvas->SetBrushColor(clRed);
  // The one-pixel outline takes columns 1 and 5 and rows 2 and 7, inside the half-open box, and
  // the brush fills only within it, columns 2 to 4 by rows 3 to 6.
  s.canvas->Rectangle(1, 2, 6, 8);
  std::vector<QPoint> frame;
  for (QPoint p : RectPixels(1, 2, 6, 8))
    if (p.x() == 1 || p.x() == 5 || p.y() == 2 || p.y() == 7) frame.push_back(p);
  EXPECT_TRUE(SamePoints(s.PixelsOf(kBlue), frame));
  EXPECT_TRUE(SamePoints(s.PixelsOf(kRed), RectPixels(2, 3, 5, 7)));
}

TEST(QtCanvasShapes, RectangleWithClearBrushAndWidePen) {
  ImageCanvas s;
  s.canvas->SetPenColor(clBlue);
  s.canvas->SetPenWidth(2);
  s.canvas->SetBrushStyle(TBrushStyle::Clear);
  s.canvas->Rectangle(0, 0, 8, 8);
  // A 2-pixel pen draws the outline two pixels deep inside the 8 x 8 box: 64 pixels less the 4 x 4
  // inside gives 48 blue.
  EXPECT_EQ(s.PixelsOf(kBlue).size(), 64u - 16u);
  EXPECT_EQ(s.At(3, 3), QColor(Qt::white));
  s.canvas->FillRect(0, 0, 10, 10);  // a clear brush fills nothing
  EXPECT_EQ(s.At(3, 3), QColor(Qt::white));
}

TEST(QtCanvasShapes, LinesLeaveOutTheirEndPoint) {
  struct Case {
    const char* name;
    int x0, y0, x1, y1;
    std::vector<QPoint> expected;
  };
  // Each line stops one pixel short: right from (1, 1) to (5, 1) gives 4 pixels, a line to its own
  // start gives none.
  const Case cases[] = {
      {"right", 1, 1, 5, 1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
      {"left", 5, 2, 2, 2, {{5, 2}, {4, 2}, {3, 2}}},
      {"down", 3, 0, 3, 3, {{3, 0}, {3, 1}, {3, 2}}},
      {"up", 3, 9, 3, 7, {{3, 9}, {3, 8}}},
      {"diagonal", 0, 0, 4, 4, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      {"point", 6, 6, 6, 6, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ImageCanvas s;
    s.canvas->SetPenColor(clRed);
    s.canvas->MoveTo(c.x0, c.y0);
    s.canvas->LineTo(c.x1, c.y1);
    EXPECT_TRUE(SamePoints(s.PixelsOf(kRed), c.expected));
  }
}

TEST(QtCanvasShapes, LineToContinuesFromItsEndPoint) {
  ImageCanvas s;
  s.canvas->SetPenColor(clRed);
  s.canvas->MoveTo(0, 0);
  s.canvas->LineTo(3, 0);
  s.canvas->LineTo(3, 2);
  // The second line starts where the first ended and draws (3, 0), which the first left out, so
  // the corner appears once and (3, 2) does not.
  EXPECT_TRUE(SamePoints(s.PixelsOf(kRed), {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}}));
}

TEST(QtCanvasPixels, SetAndGetPixelInBlueGreenRedOrder) {
  // With a 24-bit format and a premultiplied one as well, the canvas must convert colours for each
  // way the image stores them.
  for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB888}) {
    SCOPED_TRACE(format);
    ImageCanvas s(10, 10, format);
    s.canvas->SetPixel(2, 3, clBlue);
    s.canvas->SetPixel(4, 5, RGBToColor(12, 34, 56));
    EXPECT_EQ(s.canvas->GetPixel(2, 3), clBlue);
    EXPECT_EQ(s.canvas->GetPixel(4, 5), RGBToColor(12, 34, 56));
    EXPECT_EQ(s.canvas->GetPixel(0, 0), clWhite);
    EXPECT_EQ(s.At(2, 3), kBlue);
  }
}

TEST(QtCanvasPixels, PixelsOutsideTheImageAreIgnored) {
  ImageCanvas s(10, 10);
  // Every coordinate here lies outside the 10 x 10 image, the last pair at the ends of the int32
  // range; nothing is set and each reads white.
  for (QPoint p : {QPoint(-1, 0), QPoint(0, -1), QPoint(10, 0), QPoint(0, 10), QPoint(INT32_MIN, INT32_MAX)}) {
    s.canvas->SetPixel(p.x(), p.y(), clRed);
    EXPECT_EQ(s.canvas->GetPixel(p.x(), p.y()), clWhite);
  }
  EXPECT_TRUE(s.PixelsOf(kRed).empty());
}

TEST(QtCanvasPixels, SetPixelMixesWithPainterDrawingInOrder) {
  ImageCanvas s(10, 10);
  s.canvas->SetBrushColor(clRed);
  s.canvas->FillRect(0, 0, 10, 10);
  // The pixel set after the fill shows, and the fill after it covers it again, so pixel writes and
  // painter drawing keep their call order.
  s.canvas->SetPixel(5, 5, clBlue);
  EXPECT_EQ(s.canvas->GetPixel(5, 5), clBlue);
  EXPECT_EQ(s.canvas->GetPixel(4, 5), clRed);
  s.canvas->FillRect(5, 5, 6, 6);
  EXPECT_EQ(s.canvas->GetPixel(5, 5), clRed);
}

TEST(QtCanvasText, PositiveHeightIsTheCellHeight) {
  // Each height from 1 to 150 in turn; a positive height is the cell height TextHeight reports.
  for (int h = 1; h <= 150; ++h) {
    ImageCanvas s(400, 200);
    s.canvas->SetFontHeight(h);
    EXPECT_EQ(s.canvas->TextHeight(u"Ag"), h) << h;
    if (h < 6) continue;  // the blank in front is too narrow to show the cell
    s.canvas->SetBrushColor(clRed);
    // With a solid red brush the text's cell is painted, so column 0, under the leading blank, is
    // red exactly in rows 20 to 20 + h - 1.
    s.canvas->TextOut(0, 20, u" ÄgjÖ");
    // The glyphs stay inside the painted cell, give or take a row of smoothing.
    for (int y = 0; y < 200; ++y) {
      const bool inCell = y >= 20 && y < 20 + h;
      ASSERT_EQ(s.At(0, y) == kRed, inCell) << h << " " << y;
      // Rows more than one away from the cell must be wholly white; the row on either side may
      // carry smoothing.
      if (y < 19 || y > 20 + h) {
        for (int x = 0; x < 400; ++x) ASSERT_EQ(s.At(x, y), QColor(Qt::white)) << h << " " << x << "," << y;
      }
    }
  }
}

TEST(QtCanvasText, NegativeHeightIsTheCharacterHeight) {
  ImageCanvas s;
  s.canvas->SetFontHeight(-100);
  // Arial's cell is 2288/2048 of its character height.
  EXPECT_NEAR(s.canvas->TextHeight(u"A"), 111.7, 2.0);
  s.canvas->SetFontHeight(100);
  EXPECT_EQ(s.canvas->TextHeight(u"A"), 100);
}

TEST(QtCanvasText, ArialIsMetricCompatibleLiberationSans) {
  ImageCanvas s;
  s.canvas->SetFontName(u"Arial");
  s.canvas->SetFontHeight(-100);
  // Arial advances (2048 units per em): J 1024, a 1139, h 1139, r 682, w 1479, e 1139, i 455, s 1024.
  const double arial = (1024 + 1139 + 1139 + 682 + 1479 + 1139 + 455 + 1024 + 1139 + 682) * 100.0 / 2048.0;
  EXPECT_NEAR(s.canvas->TextWidth(u"Jahrweiser"), arial, arial * 0.02);
  // The font the painter holds after SetFontName resolves to Liberation Sans here, whose widths
  // match Arial's.
  EXPECT_EQ(QFontInfo(s.painter.font()).family(), QString("Liberation Sans"));
  EXPECT_EQ(s.canvas->TextWidth(u""), 0);
}

TEST(QtCanvasText, SolidBrushPaintsTheTextCell) {
  ImageCanvas s(60, 30);
  s.canvas->SetFontHeight(20);
  s.canvas->SetBrushColor(clRed);
  const int w = s.canvas->TextWidth(u"Ab");
  s.canvas->TextOut(5, 4, u"Ab");
  EXPECT_EQ(s.At(5, 4), kRed);
  // The cell covers w columns and 20 rows from (5, 4): both corners are red, and the first pixel
  // to the right, below and to the left is white.
  EXPECT_EQ(s.At(5 + w - 1, 4 + 19), kRed);
  EXPECT_EQ(s.At(5 + w, 4), QColor(Qt::white));
  EXPECT_EQ(s.At(5, 24), QColor(Qt::white));
  EXPECT_EQ(s.At(4, 4), QColor(Qt::white));
  int dark = 0;
  // Pixels with little red inside the red cell are glyph strokes; more than 10 of them show the
  // text was drawn over the background.
  for (QPoint p : RectPixels(5, 4, 5 + w, 24)) dark += s.image.pixelColor(p).red() < 100;
  EXPECT_GT(dark, 10);
}

TEST(QtCanvasText, ClearBrushLeavesTheBackgroundAndFontColourIsUsed) {
  ImageCanvas s(60, 30);
  s.canvas->SetFontHeight(20);
  s.canvas->SetBrushStyle(TBrushStyle::Clear);
  s.canvas->SetFontColor(clBlue);
  s.canvas->TextOut(5, 4, u"H");
  // With a clear brush the cell's corner stays white, and the only blue is the glyph drawn in the
  // font colour.
  EXPECT_EQ(s.At(5, 4), QColor(Qt::white));
  EXPECT_FALSE(s.PixelsOf(kBlue).empty());
}

TEST(QtCanvasText, TextRectClipsAndFillsTheWholeRectangle) {
  ImageCanvas s(60, 30);
  s.canvas->SetFontHeight(20);
  s.canvas->SetBrushColor(clRed);
  // The box runs from (10, 5) to (30, 15), excluded, and the text starts at its corner; ten W's at
  // height 20 are far wider than 20 pixels.
  s.canvas->TextRect(10, 5, 30, 15, 10, 5, u"WWWWWWWWWW");
  std::vector<QPoint> changed;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 60; ++x)
      if (s.image.pixelColor(x, y) != QColor(Qt::white)) changed.emplace_back(x, y);
  ASSERT_FALSE(changed.empty());
  // Every changed pixel lies in the half-open box; (29, 5) red shows the brush fills up to the
  // last column even where the text is cut.
  for (QPoint p : changed) EXPECT_TRUE(QRect(10, 5, 20, 10).contains(p)) << p.x() << "," << p.y();
  EXPECT_EQ(s.At(29, 5), kRed);
  int dark = 0;
  for (QPoint p : RectPixels(10, 5, 30, 15)) dark += s.image.pixelColor(p).red() < 100;
  EXPECT_GT(dark, 10);
  // The clip does not outlive the call.
  s.canvas->FillRect(0, 0, 2, 2);
  EXPECT_EQ(s.At(0, 0), kRed);
}

// The rightmost column with ink darker than mid-grey inside rows y1 to y2, or -1.
int LetzteTinte(const QImage& Bild, int y1, int y2) {
  // Columns are scanned from the right, so the first one with a pixel darker than mid-grey in rows
  // y1 to y2 - 1 is the last ink.
  for (int x = Bild.width() - 1; x >= 0; --x)
    for (int y = y1; y < y2; ++y)
      if (qGray(Bild.pixel(x, y)) < 128) return x;
  return -1;
}

// A text that would run past the right edge is set narrower so that its characters end inside
// with a blank's gap, the last digit whole; one that fits keeps its width; beyond a quarter
// narrower the rest is cut as before.
TEST(QtCanvasText, TextRectSetsATooLongTextNarrowerToEndInside) {
  const std::u16string Text = u" 6:17-18:27 Frühlingsanfang 15:41 ";
  ImageCanvas Weit(600, 40);
  Weit.canvas->SetFontName(u"Arial");
  Weit.canvas->SetFontHeight(30);
  // Voll includes the trailing blank, Zeichen leaves it out, and Leer is one blank; the narrowing
  // is measured against the characters plus one gap.
  const int Voll = Weit.canvas->TextWidth(Text);
  const int Zeichen = Weit.canvas->TextWidth(u" 6:17-18:27 Frühlingsanfang 15:41");
  const int Leer = Weit.canvas->TextWidth(u" ");
  Weit.canvas->TextRect(0, 0, 600, 40, 0, 0, Text);
  const int Ende = LetzteTinte(Weit.image, 0, 40);
  ASSERT_GT(Ende, Zeichen - Leer);  // the last digit as drawn at full width
  EXPECT_LE(Ende, Zeichen);

  // A rectangle 5 % too narrow for the characters and their gap.
  const int Rand = (Zeichen + Leer) * 95 / 100;
  ImageCanvas Eng(600, 40);
  Eng.canvas->SetFontName(u"Arial");
  Eng.canvas->SetFontHeight(30);
  Eng.canvas->TextRect(0, 0, Rand, 40, 0, 0, Text);
  const int EngEnde = LetzteTinte(Eng.image, 0, 40);
  EXPECT_LT(EngEnde, Rand - Leer / 2) << "the text keeps a gap to the edge";
  // Nothing cut: as much ink as at full width, give or take the narrower strokes.
  int TinteVoll = 0, TinteEng = 0;
  for (QPoint p : RectPixels(0, 0, 600, 40)) {
    TinteVoll += qGray(Weit.image.pixel(p)) < 128;
    TinteEng += qGray(Eng.image.pixel(p)) < 128;
  }
  // Narrower strokes lose some ink, so 85 % is allowed; the last ink must also lie beyond 85 % of
  // its full-width place, which a cut text would not reach.
  EXPECT_GT(TinteEng, TinteVoll * 85 / 100);
  EXPECT_GT(EngEnde, Ende * 85 / 100);

  // Half the width it needs: a quarter narrower, the rest cut at the edge.
  ImageCanvas Halb(600, 40);
  Halb.canvas->SetFontName(u"Arial");
  Halb.canvas->SetFontHeight(30);
  // A white brush keeps the cell background from counting as ink for LetzteTinte.
  Halb.canvas->SetBrushColor(clWhite);
  // Fitting into half the width would take more than a quarter narrower, so the narrowing stops
  // there and the rest is clipped: the last ink falls within one blank of the edge.
  Halb.canvas->TextRect(0, 0, Voll / 2, 40, 0, 0, Text);
  EXPECT_LT(LetzteTinte(Halb.image, 0, 40), Voll / 2);
  EXPECT_GE(LetzteTinte(Halb.image, 0, 40), Voll / 2 - Leer);
}

TEST(TextRectStauchung, NarrowerOnlyWhereNeededAndByAQuarterAtMost) {
  // The cases read as room, width of the characters and width of the trailing gap; when the
  // characters plus the gap fit, as 90 + 10 in 100, the factor stays 1.0.
  EXPECT_EQ(TextRectStauchung(100, 90, 10), 1.0);   // characters and gap fit
  EXPECT_EQ(TextRectStauchung(100, 100, 0), 1.0);   // no trailing blank, fits exactly
  // 100 / (100 + 25) = 0.8.
  EXPECT_DOUBLE_EQ(TextRectStauchung(100, 100, 25), 0.8);
  // 100 / 200 = 0.5 would be narrower than allowed, so the factor stops at TEXTRECT_MIN_STAUCHUNG.
  EXPECT_DOUBLE_EQ(TextRectStauchung(100, 200, 0), TEXTRECT_MIN_STAUCHUNG);
  // With zero or negative room the factor stays 1.0 and clipping alone does the work.
  EXPECT_EQ(TextRectStauchung(0, 50, 5), 1.0);      // no room at all: cut, not squeezed
  EXPECT_EQ(TextRectStauchung(-10, 50, 5), 1.0);
  EXPECT_EQ(TextRectStauchung(100, 0, 10), 1.0);    // blanks only
  // Only trailing blanks go; the leading one stays, and a text of blanks only becomes empty.
  EXPECT_EQ(OhneEndLeerzeichen(u" a b  "), u" a b");
  EXPECT_EQ(OhneEndLeerzeichen(u"   "), u"");
}

TEST(QtCanvasText, HugeHeightsAndPositionsAreHarmless) {
  ImageCanvas s(20, 20);
  // The largest height is held to MAX_FONT_HEIGHT, and the smallest must be taken without harm
  // before a normal height is set again.
  s.canvas->SetFontHeight(INT32_MAX);
  s.canvas->TextOut(0, 0, u"X");
  EXPECT_EQ(s.canvas->TextHeight(u"X"), QtCanvas::MAX_FONT_HEIGHT);
  s.canvas->SetFontHeight(INT32_MIN);
  s.canvas->SetFontHeight(12);
  s.canvas->TextOut(INT32_MAX, INT32_MIN, u"X");
  // Extreme positions and sizes must not wrap round onto the 20 x 20 image: (10, 10) stays white.
  s.canvas->TextRect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, 0, 0, u"X");
  s.canvas->FillRect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
  s.canvas->MoveTo(INT32_MIN, INT32_MIN);
  s.canvas->LineTo(INT32_MAX, INT32_MAX - 1);
  s.canvas->LineTo(INT32_MIN, INT32_MAX);
  EXPECT_EQ(s.canvas->GetPixel(10, 10), clWhite);
  s.canvas->SetPenColor(clRed);
  // The line from (-1e9, -1e9) to (1e9, 1e9 - 1) crosses the image near its diagonal, so red
  // appears there, while (15, 3), far from the diagonal, stays white.
  s.canvas->MoveTo(-1000000000, -1000000000);
  s.canvas->LineTo(1000000000, 999999999);  // long, so clipped by Qt rather than walked
  EXPECT_EQ(s.canvas->GetPixel(15, 3), clWhite);
  EXPECT_FALSE(s.PixelsOf(kRed).empty());
}

TEST(QtCanvasSurfaces, PrinterPageDrawsAndReadsWhite) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath("page.pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(file);
  printer.setPageOrientation(QPageLayout::Landscape);
  QPainter painter;
  ASSERT_TRUE(painter.begin(&printer));
  {
    QtCanvas canvas(&painter);
    canvas.SetFontHeight(100);
    EXPECT_EQ(canvas.TextHeight(u"X"), 100);
    canvas.SetBrushColor(clSilver);
    canvas.Rectangle(10, 10, 1000, 500);
    canvas.TextOut(20, 20, u"Jahrweiser");
    canvas.TextRect(20, 200, 300, 300, 20, 200, u"Jahrweiser");
    canvas.SetPixel(5, 5, clRed);
    // On a printer page GetPixel reads white even after a red SetPixel at the same place.
    EXPECT_EQ(canvas.GetPixel(5, 5), clWhite);
  }
  painter.end();
  // A file of over 1000 bytes shows the drawing reached the PDF.
  EXPECT_GT(QFileInfo(file).size(), 1000);
}

// A widget that draws through the canvas in its paint event.
class CanvasWidget : public QWidget {
 public:
  // Must be set before the widget paints, since paintEvent calls it each time.
  std::function<void(QtCanvas&)> draw;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // The canvas lives only for this paint event; it is destroyed before the painter declared
    // above it, so pixels still held are sent while the painter is active.
    QtCanvas canvas(&painter);
    draw(canvas);
  }
};

TEST(QtCanvasSurfaces, WidgetPaintEventDrawsThroughThePainter) {
  CanvasWidget widget;
  widget.resize(30, 20);
  TColor readBack = 0;
  widget.draw = [&](QtCanvas& canvas) {
    canvas.SetBrushColor(clWhite);
    canvas.FillRect(0, 0, 30, 20);
    canvas.SetBrushColor(clRed);
    canvas.FillRect(2, 2, 6, 6);
    canvas.SetPixel(10, 10, clBlue);
    readBack = canvas.GetPixel(10, 10);
    // A row of pixels goes out in runs; later drawing still lands on top of it.
    for (int x = 10; x < 15; ++x) canvas.SetPixel(x, 12, clBlue);
    canvas.SetPixel(15, 12, clRed);
    canvas.SetPixel(16, 12, clBlue);
    canvas.SetPixel(10, 13, clRed);
    canvas.SetBrushColor(clWhite);
    canvas.FillRect(12, 12, 13, 13);
    canvas.SetPixel(20, 15, clRed);  // sent when the canvas goes
  };
  // grab() renders the widget into a pixmap, running paintEvent and so the draw function during
  // this call.
  const QImage image = widget.grab().toImage();
  EXPECT_EQ(image.pixelColor(3, 3), kRed);
  EXPECT_EQ(image.pixelColor(6, 6), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(10, 10), kBlue);
  // Even right after a blue SetPixel, GetPixel on the widget reads white.
  EXPECT_EQ(readBack, clWhite);
  // Row 12 from x = 10: four blue pixels with x = 12 whitened by the later FillRect, then red at
  // 15, blue at 16, and 17 untouched.
  const QColor row[] = {kBlue, kBlue, Qt::white, kBlue, kBlue, kRed, kBlue, Qt::white};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(image.pixelColor(10 + i, 12), row[i]) << i;
  EXPECT_EQ(image.pixelColor(10, 13), kRed);
  // Only (10, 13) was set in row 13; its neighbour stays white.
  EXPECT_EQ(image.pixelColor(11, 13), QColor(Qt::white));
  // The last SetPixel shows even though it is only sent when the canvas goes.
  EXPECT_EQ(image.pixelColor(20, 15), kRed);
}

}  // namespace
