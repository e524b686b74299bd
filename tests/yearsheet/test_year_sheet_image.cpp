// The year sheet drawn on images through QtCanvas: identical repeats, the colours that land
// on the pixels, and the moon pictures.
//
// With JW_SHEET_PNG_DIR set, the default sheet of 2025 is also written there as PNG files at
// the sizes of the main window, a full-HD screen and a small sheet, for looking at.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdlib>

#include "astro/l_astromoon.h"
#include "platform/qt/qt_canvas.h"
#include "tests/yearsheet/year_sheet_test_util.h"
#include "yearsheet/moon_pictures.h"

#include "tests/qt_test_environment.h"

namespace {

const auto* const qtEnvironment = ::testing::AddGlobalTestEnvironment(new QtTestEnvironment<QGuiApplication>);

QImage Draw(const EinstellTyp& Settings, int Breite, int Hoehe) {
  QImage image(Breite, Hoehe, QImage::Format_RGB32);
  image.fill(Qt::magenta);  // anything the sheet leaves out shows up
  EinstellTyp E = Settings;
  QPainter painter(&image);
  QtCanvas canvas(&painter);
  DrawImage(&canvas, Breite, Hoehe, &E);
  painter.end();
  return image;
}

TColor At(const QImage& image, int x, int y) {
  const QRgb p = image.pixel(x, y);
  return RGBToColor(qRed(p), qGreen(p), qBlue(p));
}

TEST(YearSheetImage, SameSettingsDrawTheSamePixels) {
  const EinstellTyp E = DefaultSettings(2025);
  const QImage first = Draw(E, 1200, 680);
  // Other years in between fill the season and moon caches with other values.
  Draw(DefaultSettings(1582), 1200, 680);
  Draw(DefaultSettings(9999), 1200, 680);
  EXPECT_TRUE(first == Draw(E, 1200, 680));
  EXPECT_FALSE(first == Draw(DefaultSettings(2026), 1200, 680));
}

TEST(YearSheetImage, ColoursOfTheSheet) {
  const EinstellTyp E = DefaultSettings(2025);
  const SheetGeometry g{1200, 680};
  const QImage image = Draw(E, g.Breite, g.Hoehe);
  const int lf = g.LineFeed();
  // The last pixel of a band before the moon square, on the band's last row: background only.
  auto bandEnd = [&](int m, int d) { return At(image, g.LineRight(m) - lf - 2, g.YPos(m, d) + lf - 2); };
  EXPECT_EQ(bandEnd(12, 25), FARBE_SCHATTIERUNG);  // 1. Weihnachtstag
  EXPECT_EQ(bandEnd(7, 5), FARBE_SOMMER);          // a Saturday
  EXPECT_EQ(bandEnd(7, 6), FARBE_SCHATTIERUNG);    // a Sunday
  EXPECT_EQ(bandEnd(4, 2), FARBE_FRUEHLING);
  EXPECT_EQ(bandEnd(10, 8), FARBE_HERBST);
  EXPECT_EQ(bandEnd(1, 8), FARBE_WINTER);
  // Underlines and cell borders are black, the sheet is white around the lines.
  EXPECT_EQ(At(image, g.LineLeft(3) + 5, g.YPos(3, 4) + lf - 1), clBlack);
  EXPECT_EQ(At(image, g.LineLeft(3) - 1, g.YPos(3, 4) + lf - 1), clWhite);
  EXPECT_EQ(At(image, 200, 100), clBlack);
  EXPECT_EQ(At(image, 100, 340), clBlack);
  EXPECT_EQ(At(image, 0, 0), clBlack);
  EXPECT_EQ(At(image, 1000, 500), clBlack);
  EXPECT_EQ(At(image, 5, 5), clWhite);
  // Between the last day line and the cell bottom nothing is drawn.
  EXPECT_EQ(At(image, 100, 335), clWhite);
  // No pixel is left undrawn.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ASSERT_NE(image.pixel(x, y), qRgb(255, 0, 255)) << x << "," << y;
}

TEST(YearSheetImage, MoonPictureAtTheRightEndOfTheBand) {
  const EinstellTyp E = DefaultSettings(2025);
  const SheetGeometry g{2800, 1200};
  const QImage image = Draw(E, g.Breite, g.Hoehe);
  const int lf = g.LineFeed();
  const MoonPictureTyp& full = GetMoonPicture(FULL_MOON);
  const int offset = full.Width / (2 * lf);
  // 10 July 2025: full moon.
  int moon = 0;
  for (int yi = 0; yi < lf - 1; ++yi)
    for (int xi = 0; xi < lf; ++xi) {
      const TColor expected = full.Pixel(full.Width * xi / (lf + 1) + offset, full.Height * yi / (lf + 1) + offset);
      const TColor actual = At(image, g.LineRight(7) - lf + xi, g.YPos(7, 10) + yi);
      if (expected == MOON_TRANSPARENT) {
        EXPECT_NE(actual, MOON_TRANSPARENT);
      } else {
        EXPECT_EQ(actual, expected) << xi << "," << yi;
        ++moon;
      }
    }
  EXPECT_GT(moon, lf * lf / 2);
  // The day after has no picture: the band's tint runs to its end.
  EXPECT_EQ(At(image, g.LineRight(7) - lf / 2, g.YPos(7, 11) + lf / 2), FARBE_SOMMER);
}

TEST(YearSheetImage, PrintsOnALandscapePdfPage) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath("Jahrweiser.pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(file);
  printer.setPageOrientation(QPageLayout::Landscape);
  QPainter painter(&printer);
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  ASSERT_GT(page.width(), page.height());
  EinstellTyp E = DefaultSettings(2025);
  {
    QtCanvas canvas(&painter);
    DrawImage(&canvas, page.width() - 40, page.height() - 10, &E);
  }
  painter.end();
  // The moon pictures go out as runs of pixels, not one rectangle per pixel.
  EXPECT_GT(QFileInfo(file).size(), 10000);
  EXPECT_LT(QFileInfo(file).size(), 1000000);
}

TEST(YearSheetImage, WritesPngsWhenAsked) {
  const char* dir = std::getenv("JW_SHEET_PNG_DIR");
  if (dir == nullptr) GTEST_SKIP() << "set JW_SHEET_PNG_DIR to write the sheets as PNG";
  const EinstellTyp E = DefaultSettings(2025);
  for (QSize size : {QSize(2800, 1200), QSize(1811, 952), QSize(600, 340)}) {
    const QString file =
        QString("%1/Jahrweiser-2025-%2x%3.png").arg(QString::fromLocal8Bit(dir)).arg(size.width()).arg(size.height());
    EXPECT_TRUE(Draw(E, size.width(), size.height()).save(file)) << file.toStdString();
  }
}

}  // namespace
