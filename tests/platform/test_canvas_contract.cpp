// One scene drawn on every Canvas: an image through Qt (read straight from the image), a PDF
// page (rasterised by poppler's pdftoppm at three raster pixels per device pixel, without
// anti-aliasing, and read at each device pixel's centre) and the tests' recording canvas
// (its calls, and the picture its rules paint). Each result is held against one picture of
// what the canvas rules promise, made here by hand.
//
// Tolerance: rectangles, straight lines and pixels must match exactly, up to 3 per colour
// channel (a PDF states colours as fractions with three decimals). Slanted lines may lie one
// pixel aside of the expected staircase (a PDF strokes them; the images set pixels). Texts use
// each surface's own fonts and anti-aliasing: their cells and clip rectangles are checked, and
// that ink falls inside them, never outside.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/pdf_canvas.h"
#include "platform/qt/qt_canvas.h"
#include "tests/poppler_util.h"
#include "tests/recording_canvas.h"

namespace {

constexpr int W = 240;
constexpr int H = 160;
constexpr int TOLERANCE = 3;

constexpr TColor FILL = RGBToColor(0x33, 0x66, 0xCC);
constexpr TColor FILL2 = RGBToColor(0xF0, 0xC0, 0x20);
constexpr TColor PEN = RGBToColor(0xC0, 0x10, 0x10);
constexpr TColor PEN2 = RGBToColor(0x10, 0x80, 0x30);
constexpr TColor DOT1 = RGBToColor(0x20, 0x20, 0xA0);
constexpr TColor DOT2 = RGBToColor(0xA0, 0x20, 0xA0);
constexpr TColor CELL = RGBToColor(0xE0, 0xF0, 0xE0);
constexpr TColor BOX = RGBToColor(0xFF, 0xE0, 0xC0);

// The texts and where they go.
const std::u16string KURZ = u"Hxg";
constexpr int KURZ_X = 10, KURZ_Y = 120;
const std::u16string LANG = u"Ein viel zu langer Text, der nicht passt";
constexpr int BOX_X1 = 120, BOX_Y1 = 110, BOX_X2 = 200, BOX_Y2 = 140;
constexpr int SLANT_X0 = 110, SLANT_Y0 = 60, SLANT_X1 = 150, SLANT_Y1 = 80;

void Scene(Canvas& C) {
  C.SetBrushStyle(TBrushStyle::Solid);
  C.SetBrushColor(FILL);
  C.FillRect(10, 10, 50, 30);
  C.FillRect(60, 30, 50, 10);  // inverted: nothing
  C.SetBrushStyle(TBrushStyle::Clear);
  C.FillRect(60, 10, 100, 30);  // clear brush: nothing

  C.SetBrushStyle(TBrushStyle::Solid);
  C.SetBrushColor(FILL2);
  C.SetPenColor(PEN);
  C.SetPenWidth(1);
  C.Rectangle(10, 40, 50, 70);
  C.SetBrushStyle(TBrushStyle::Clear);
  C.SetPenWidth(3);
  C.Rectangle(60, 40, 100, 70);

  C.SetPenColor(PEN2);
  C.SetPenWidth(0);  // the thinnest pen
  C.MoveTo(110, 10);
  C.LineTo(150, 10);
  C.MoveTo(150, 20);
  C.LineTo(110, 20);
  C.MoveTo(160, 10);
  C.LineTo(160, 40);
  C.MoveTo(170, 40);
  C.LineTo(170, 10);
  C.SetPenWidth(3);
  C.MoveTo(180, 10);
  C.LineTo(220, 10);
  C.LineTo(220, 40);  // continues from the end point
  C.SetPenWidth(1);
  C.MoveTo(SLANT_X0, SLANT_Y0);
  C.LineTo(SLANT_X1, SLANT_Y1);

  for (int x = 10; x < 30; ++x) C.SetPixel(x, 100, x < 20 ? DOT1 : DOT2);
  C.SetPixel(40, 100, DOT1);
  C.SetPixel(41, 101, DOT2);

  C.SetFontName(u"Arial");
  C.SetFontHeight(20);
  C.SetFontColor(clBlack);
  C.SetBrushStyle(TBrushStyle::Solid);
  C.SetBrushColor(CELL);
  C.TextOut(KURZ_X, KURZ_Y, KURZ);
  C.SetBrushColor(BOX);
  C.TextRect(BOX_X1, BOX_Y1, BOX_X2, BOX_Y2, BOX_X1 + 2, BOX_Y1 + 4, LANG);
}

// What the rules promise outside texts and the slanted line, by hand.
struct Bild {
  std::vector<TColor> P = std::vector<TColor>(W * H, clWhite);
  void Fill(int x1, int y1, int x2, int y2, TColor c) {
    for (int y = y1; y < y2; ++y)
      for (int x = x1; x < x2; ++x) P[y * W + x] = c;
  }
  TColor At(int x, int y) const { return P[y * W + x]; }
};

Bild Expected() {
  Bild B;
  B.Fill(10, 10, 50, 30, FILL);
  B.Fill(10, 40, 50, 70, PEN);  // outline one pixel inside, filling within
  B.Fill(11, 41, 49, 69, FILL2);
  B.Fill(60, 40, 100, 70, PEN);  // three pixels wide, clear within
  B.Fill(63, 43, 97, 67, clWhite);
  B.Fill(110, 10, 150, 11, PEN2);  // rightwards without x = 150
  B.Fill(111, 20, 151, 21, PEN2);  // leftwards without x = 110
  B.Fill(160, 10, 161, 40, PEN2);  // downwards without y = 40
  B.Fill(170, 11, 171, 41, PEN2);  // upwards without y = 10
  B.Fill(180, 9, 220, 12, PEN2);   // three pixels high, centred on y = 10
  B.Fill(219, 10, 222, 40, PEN2);  // three wide, centred on x = 220, from its start point
  B.Fill(10, 100, 20, 101, DOT1);
  B.Fill(20, 100, 30, 101, DOT2);
  B.Fill(40, 100, 41, 101, DOT1);
  B.Fill(41, 101, 42, 102, DOT2);
  return B;
}

// The staircase of the slanted line, from its start point, without its end point.
std::vector<std::pair<int, int>> Staircase() {
  std::vector<std::pair<int, int>> S;
  const int dx = SLANT_X1 - SLANT_X0, dy = SLANT_Y1 - SLANT_Y0;  // both positive, dx > dy
  for (int x = SLANT_X0; x < SLANT_X1; ++x) {
    const double y = SLANT_Y0 + static_cast<double>(x - SLANT_X0) * dy / dx;
    S.push_back({x, static_cast<int>(std::floor(y + 0.5))});
  }
  return S;
}

bool Near(TColor a, TColor b, int Tol = TOLERANCE) {
  return std::abs(ColorRed(a) - ColorRed(b)) <= Tol && std::abs(ColorGreen(a) - ColorGreen(b)) <= Tol &&
         std::abs(ColorBlue(a) - ColorBlue(b)) <= Tol;
}

std::string Hex(TColor c) { return RecordingCanvas::Hex(c); }

// One surface's result: its pixels and its own text metrics.
struct Ergebnis {
  std::string Name;
  std::function<TColor(int, int)> Pixel;
  int KurzBreite = 0, Zelle = 0;
};

bool InRect(int x, int y, int x1, int y1, int x2, int y2) { return x >= x1 && x < x2 && y >= y1 && y < y2; }

void CheckAgainstRules(const Ergebnis& E) {
  SCOPED_TRACE(E.Name);
  const Bild B = Expected();
  const int CellX2 = KURZ_X + E.KurzBreite, CellY2 = KURZ_Y + E.Zelle;
  auto InText = [&](int x, int y, int Rand) {
    return InRect(x, y, KURZ_X - Rand, KURZ_Y - Rand, CellX2 + Rand, CellY2 + Rand) ||
           InRect(x, y, BOX_X1 - Rand, BOX_Y1 - Rand, BOX_X2 + Rand, BOX_Y2 + Rand);
  };
  auto InSlant = [&](int x, int y) { return InRect(x, y, SLANT_X0 - 2, SLANT_Y0 - 2, SLANT_X1 + 2, SLANT_Y1 + 2); };

  // Rectangles, straight lines and pixels, and white everywhere else.
  int Falsch = 0;
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) {
      if (InText(x, y, 0) || InSlant(x, y)) continue;
      if (!Near(E.Pixel(x, y), B.At(x, y)) && ++Falsch <= 10)
        ADD_FAILURE() << "pixel " << x << "," << y << " is " << Hex(E.Pixel(x, y)) << ", not " << Hex(B.At(x, y));
    }
  }
  EXPECT_EQ(Falsch, 0);

  // The slanted line: each step of the staircase has the pen's colour within a pixel, and no
  // pixel of the pen's colour lies farther than a pixel from the staircase.
  const auto Stufen = Staircase();
  for (auto [sx, sy] : Stufen) {
    bool Getroffen = false;
    for (int d = -1; d <= 1 && !Getroffen; ++d) Getroffen = Near(E.Pixel(sx, sy + d), PEN2);
    EXPECT_TRUE(Getroffen) << "no line near " << sx << "," << sy;
  }
  for (int y = SLANT_Y0 - 2; y < SLANT_Y1 + 2; ++y) {
    for (int x = SLANT_X0 - 2; x < SLANT_X1 + 2; ++x) {
      const TColor c = E.Pixel(x, y);
      if (Near(c, clWhite)) continue;
      bool Nah = false;
      for (auto [sx, sy] : Stufen) Nah = Nah || (std::abs(sx - x) <= 1 && std::abs(sy - y) <= 1);
      EXPECT_TRUE(Nah) << "line pixel " << x << "," << y << " " << Hex(c) << " off the staircase";
    }
  }
  EXPECT_FALSE(Near(E.Pixel(SLANT_X1, SLANT_Y1), PEN2)) << "the end point is left out";

  // Texts: the cell and the clip rectangle hold only their brush and ink; the ink is there,
  // and nothing leaks around them.
  auto CheckTextArea = [&](const char* Was, int x1, int y1, int x2, int y2, TColor Brush, int MinTinte) {
    int Tinte = 0, Rechts = 0;
    for (int y = y1; y < y2; ++y) {
      for (int x = x1; x < x2; ++x) {
        if (Near(E.Pixel(x, y), Brush)) continue;
        ++Tinte;
        if (x >= x2 - (x2 - x1) / 8) ++Rechts;
      }
    }
    EXPECT_GE(Tinte, MinTinte) << Was << ": too little ink";
    for (int x = x1 - 3; x < x2 + 3; ++x) {
      for (int y : {y1 - 3, y1 - 2, y1 - 1, y2, y2 + 1, y2 + 2}) {
        EXPECT_TRUE(Near(E.Pixel(x, y), clWhite)) << Was << ": " << x << "," << y << " " << Hex(E.Pixel(x, y));
      }
    }
    for (int y = y1; y < y2; ++y) {
      for (int x : {x1 - 3, x1 - 2, x1 - 1, x2, x2 + 1, x2 + 2}) {
        EXPECT_TRUE(Near(E.Pixel(x, y), clWhite)) << Was << ": " << x << "," << y << " " << Hex(E.Pixel(x, y));
      }
    }
    return Rechts;
  };
  EXPECT_GT(E.KurzBreite, 0);
  EXPECT_EQ(E.Zelle, 20);  // a positive height is the cell's
  CheckTextArea("TextOut", KURZ_X, KURZ_Y, CellX2, CellY2, CELL, 20);
  // The long text runs to the right edge, where it is cut.
  EXPECT_GT(CheckTextArea("TextRect", BOX_X1, BOX_Y1, BOX_X2, BOX_Y2, BOX, 60), 0);
}

class CanvasContract : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "test_canvas_contract";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance() == nullptr) new QGuiApplication(argc, argv);
  }
};

TEST_F(CanvasContract, QtImage) {
  QImage Image(W, H, QImage::Format_RGB32);
  Image.fill(Qt::white);
  Ergebnis E{"QtCanvas on an image", nullptr};
  {
    QPainter Painter(&Image);
    QtCanvas C(&Painter);
    Scene(C);
    E.KurzBreite = C.TextWidth(KURZ);
    E.Zelle = C.TextHeight(KURZ);
    // Pixels read back as set; a PDF cannot, the recording canvas remembers them.
    EXPECT_EQ(C.GetPixel(15, 100), DOT1);
    EXPECT_EQ(C.GetPixel(41, 101), DOT2);
  }
  E.Pixel = [&](int x, int y) {
    const QRgb p = Image.pixel(x, y);
    return RGBToColor(qRed(p), qGreen(p), qBlue(p));
  };
  CheckAgainstRules(E);
}

TEST_F(CanvasContract, PdfPageThroughPoppler) {
  QTemporaryDir Dir;
  ASSERT_TRUE(Dir.isValid());
  std::string Daten;
  Ergebnis E{"PdfCanvas through pdftoppm", nullptr};
  {
    PdfCanvas C([&](std::string_view B) {
      Daten.append(B);
      return true;
    }, u"Vertrag", false);
    C.NeueSeite();
    Scene(C);
    E.KurzBreite = C.TextWidth(KURZ);
    E.Zelle = C.TextHeight(KURZ);
    EXPECT_EQ(C.GetPixel(15, 100), clWhite);
    ASSERT_TRUE(C.Beende());
  }
  const QString Pdf = Dir.filePath(QStringLiteral("szene.pdf"));
  {
    QFile F(Pdf);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write(Daten.data(), static_cast<qint64>(Daten.size()));
  }
  // 900 per inch: a device pixel (1/300 inch) is 3 x 3 raster pixels, the margin of 10 points
  // exactly 125.
  constexpr int FAKTOR = 3;
  constexpr int RAND = 125;
  Poppler("pdftoppm", {QStringLiteral("-r"), QStringLiteral("900"), QStringLiteral("-aa"), QStringLiteral("no"),
                       QStringLiteral("-aaVector"), QStringLiteral("no"), QStringLiteral("-x"), QString::number(RAND),
                       QStringLiteral("-y"), QString::number(RAND), QStringLiteral("-W"), QString::number(W * FAKTOR),
                       QStringLiteral("-H"), QString::number(H * FAKTOR), QStringLiteral("-singlefile"), Pdf,
                       Dir.filePath(QStringLiteral("szene"))});
  const QImage Raster(Dir.filePath(QStringLiteral("szene.ppm")));
  ASSERT_EQ(Raster.width(), W * FAKTOR);
  ASSERT_EQ(Raster.height(), H * FAKTOR);
  E.Pixel = [&](int x, int y) {
    const QRgb p = Raster.pixel(x * FAKTOR + 1, y * FAKTOR + 1);
    return RGBToColor(qRed(p), qGreen(p), qBlue(p));
  };
  CheckAgainstRules(E);
}

TEST_F(CanvasContract, RecordingCanvasCallsAndPicture) {
  RecordingCanvas C;
  C.PaintInto(W, H);
  C.Detailed = true;
  Scene(C);
  EXPECT_EQ(C.GetPixel(15, 100), DOT1);
  EXPECT_EQ(C.GetPixel(41, 101), DOT2);
  EXPECT_EQ(C.GetPixel(15, 15), clWhite) << "only pixels set one by one are read back";
  Ergebnis E{"RecordingCanvas", [&](int x, int y) { return C.Painted(x, y); }, C.TextWidth(KURZ), C.TextHeight(KURZ)};
  EXPECT_EQ(E.KurzBreite, 30);
  CheckAgainstRules(E);

  // The calls, each with the state it was made in; the pen of width 0 is the thinnest, 1.
  const std::string Calls = C.Dump(0, 0, W, H);
  const std::string Erwartet =
      "FillRect 10,10-50,30 brush #3366CC\n"
      "FillRect 60,30-50,10 brush #3366CC\n"
      "FillRect 60,10-100,30 clear\n"
      "Rectangle 10,40-50,70 pen #C01010 w1 brush #F0C020\n"
      "Rectangle 60,40-100,70 pen #C01010 w3 clear\n"
      "Line 110,10-150,10 pen #108030 w1\n"
      "Line 150,20-110,20 pen #108030 w1\n"
      "Line 160,10-160,40 pen #108030 w1\n"
      "Line 170,40-170,10 pen #108030 w1\n"
      "Line 180,10-220,10 pen #108030 w3\n"
      "Line 220,10-220,40 pen #108030 w3\n"
      "Line 110,60-150,80 pen #108030 w1\n"
      "Pixels 10,100: #2020A0 #2020A0 #2020A0 #2020A0 #2020A0 #2020A0 #2020A0 #2020A0 #2020A0 #2020A0 "
      "#A020A0 #A020A0 #A020A0 #A020A0 #A020A0 #A020A0 #A020A0 #A020A0 #A020A0 #A020A0\n"
      "Pixels 40,100: #2020A0\n"
      "Pixels 41,101: #A020A0\n"
      "TextOut 10,120 \"Hxg\" font Arial 20 brush #E0F0E0\n"
      "TextRect 120,110-200,140 at 122,114 \"Ein viel zu langer Text, der nicht passt\" font Arial 20 brush "
      "#FFE0C0\n";
  EXPECT_EQ(Calls, Erwartet);
}

}  // namespace
