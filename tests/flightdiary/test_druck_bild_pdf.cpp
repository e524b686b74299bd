// A flight diary page in a PDF file on A4 portrait as the windows' print service writes it
// (platform/druck_dienst.h), read back with poppler's pdftotext and pdffonts; and the page's
// "Courier New" drawn through Qt (screen and printer) with its metric twin Liberation Mono.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "core/l_str.h"
#include "flightdiary/druck.h"
#include "platform/druck_dienst.h"
#include "platform/qt/qt_canvas.h"
#include "tests/output_test_util.h"
#include "tests/poppler_util.h"
#include "tests/qt_test_environment.h"

namespace {

const auto* const qtEnvironment = ::testing::AddGlobalTestEnvironment(new QtTestEnvironment<QGuiApplication>);

// A4 in PDF points (1/72 inch): 210 x 297 mm.
constexpr double A4_WIDTH = 210 / 25.4 * 72;
constexpr double A4_HEIGHT = 297 / 25.4 * 72;

class DruckBildPdfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    ResetFlugbuchData();
    FlugbuchDataPtrTyp FD = GetFlugbuchDataPtr();
    InitFlugbuch(FD);
    FD->Vorderseite = FD->Rueckseite = true;
    FD->DatenDrucken = FD->TabelleDrucken = false;  // "komplett drucken"
    FD->DatumVon = FD->DatumBis = {15, 6, 2025};    // a Sunday
    MakeDruckSeiten(FD);
    ASSERT_TRUE(SetPrintPage(FD, 1));
  }
  void TearDown() override { ResetFlugbuchData(); }

  QTemporaryDir Dir;
};

TEST_F(DruckBildPdfTest, OnePageOnA4PortraitWithItsTextsAndFonts) {
  const QString Datei = Dir.filePath(QStringLiteral("flugtagebuch.pdf"));
  std::u16string Grund;
  std::unique_ptr<DruckDokumentTyp> Dokument = OeffnePdfDatei(
      DruckProduktTyp::Flugtagebuch, std::filesystem::path(QFile::encodeName(Datei).toStdString()), &Grund);
  ASSERT_NE(Dokument, nullptr) << Utf16ToUtf8(Grund);
  DrawPrintImage(Dokument->Flaeche(), Dokument->SeitenHoehe());
  ASSERT_TRUE(Dokument->Beende(&Grund)) << Utf16ToUtf8(Grund);

  const PdfInfo Info = ReadPdf(Datei);
  EXPECT_EQ(Info.Pages, 1);
  EXPECT_NEAR(Info.Width, A4_WIDTH, 1.0);
  EXPECT_NEAR(Info.Height, A4_HEIGHT, 1.0);

  // The texts are text, in the page's reading order.
  const QString Text = Poppler("pdftotext", {QStringLiteral("-enc"), QStringLiteral("UTF-8"), Datei, QStringLiteral("-")});
  // The piston window runs from 7:00 (a Sunday) to dusk; the turbine window has its break.
  const SeiteTyp* Seite = GetSeitePtr(GetFlugbuchDataPtr(), 1);
  ASSERT_NE(Seite, nullptr);
  const std::string Kolben = Utf16ToUtf8(L_STR_UnblankRight(Seite->KolbenStr));
  EXPECT_EQ(Kolben.rfind("7:00-2", 0), 0u) << Kolben;
  for (const char* Erwartet : {"FLUGTAGEBUCH pinzberg", "15.06.25", "Flugsportverein Wendelau (Modellfluggruppe)",
                               "Sonntag", "Kolbenmotormodelle:", Kolben.c_str(), "9:00-13:00 15:00-20:00", "durchgängig",
                               "Besondere Vorkommnisse / Gastflieger:", "Pilot / Modell", "Start / Landung",
                               "Hiermit bestätigt der eingetragene Pilot", "Fortsetzung auf Blatt Nummer:",
                               "Dreieinigkeitsfest - Bürgerliche Dämmerung: morgens"}) {
    EXPECT_TRUE(Text.contains(QString::fromUtf8(Erwartet))) << Erwartet << "\n" << Text.toStdString();
  }
  EXPECT_LT(Text.indexOf(QStringLiteral("FLUGTAGEBUCH")), Text.indexOf(QStringLiteral("Flugsportverein")));

  // "Courier New" became the reader's own Courier, regular and bold.
  const QString Fonts = Poppler("pdffonts", {Datei});
  EXPECT_TRUE(Fonts.contains(QStringLiteral("Courier-Bold "))) << Fonts.toStdString();
  EXPECT_TRUE(Fonts.contains(QStringLiteral("Courier "))) << Fonts.toStdString();
}

// Liberation Mono has the metrics of Courier New: every character 0.6 of the character height
// wide, so the right-aligned date and weekday end where they do on the original sheets.
TEST_F(DruckBildPdfTest, CourierNewIsDrawnMonospacedAtSixTenthsOfItsHeight) {
  QImage Bild(400, 200, QImage::Format_RGB32);
  QPainter Painter(&Bild);
  QtCanvas C(&Painter);
  C.SetFontName(u"Courier New");
  for (const unsigned Stil : {0u, unsigned{fsBold}}) {
    C.SetFontStyle(Stil);
    C.SetFontHeight(-100);
    EXPECT_EQ(C.TextWidth(u"iiiii"), C.TextWidth(u"MMMMM")) << Stil;
    EXPECT_NEAR(C.TextWidth(u"MMMMM"), 300, 3) << Stil;
  }
}

}  // namespace
