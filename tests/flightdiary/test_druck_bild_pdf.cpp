// A flight diary page in a PDF file on A4 portrait as the windows' print service writes it
// (platform/druck_dienst.h), read back with poppler's pdftotext and pdffonts; and the page's
// "Courier New" drawn through Qt (screen and printer) with its metric twin Liberation Mono.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <climits>
#include <string>
#include <string_view>
#include <utility>

#include <functional>
#include <vector>

#include "core/l_str.h"
#include "flightdiary/druck.h"
#include "platform/druck_dienst.h"
#include "platform/pdf_canvas.h"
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
  for (const char* Erwartet : {"FLUGTAGEBUCH PINZBERG", "15.06.25", "Flugsportverein Wendelau (Modellfluggruppe)",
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

// A surface that draws on another and notes where each text ends (by that surface's own
// measure) and where the thin vertical rules of the form stand.
class MessendeFlaeche : public Canvas {
 public:
  explicit MessendeFlaeche(Canvas* Ziel) : z_(Ziel) {}
  struct TextTyp {
    std::u16string Text;
    int x, y, Ende;
  };
  struct StrichTyp {
    int x1, x2, y1, y2;
  };
  std::vector<TextTyp> Texte;
  std::vector<StrichTyp> Striche;  // thin vertical rules, as their bars

  void SetFontName(const std::u16string& Name) override { z_->SetFontName(Name); }
  void SetFontHeight(int Height) override { z_->SetFontHeight(Height); }
  void SetFontColor(TColor Color) override { z_->SetFontColor(Color); }
  void SetFontStyle(unsigned Style) override { z_->SetFontStyle(Style); }
  void SetBrushColor(TColor Color) override { z_->SetBrushColor(Color); }
  void SetBrushStyle(TBrushStyle Style) override { z_->SetBrushStyle(Style); }
  void SetPenColor(TColor Color) override { z_->SetPenColor(Color); }
  void SetPenWidth(int Width) override { z_->SetPenWidth(Width); }
  TColor GetBrushColor() const override { return z_->GetBrushColor(); }
  TColor GetPenColor() const override { return z_->GetPenColor(); }
  int GetPenWidth() const override { return z_->GetPenWidth(); }
  void FillRect(int x1, int y1, int x2, int y2) override {
    if (z_->GetBrushColor() == ThinLineColor() && y2 - y1 > 4 * (x2 - x1)) Striche.push_back({x1, x2, y1, y2});
    z_->FillRect(x1, y1, x2, y2);
  }
  void Rectangle(int x1, int y1, int x2, int y2) override { z_->Rectangle(x1, y1, x2, y2); }
  void TextOut(int x, int y, const std::u16string& Text) override {
    Texte.push_back({Text, x, y, x + z_->TextWidth(Text)});
    z_->TextOut(x, y, Text);
  }
  void TextRect(int x1, int y1, int x2, int y2, int x, int y, const std::u16string& Text) override {
    z_->TextRect(x1, y1, x2, y2, x, y, Text);
  }
  int TextWidth(const std::u16string& Text) override { return z_->TextWidth(Text); }
  int TextHeight(const std::u16string& Text) override { return z_->TextHeight(Text); }
  void MoveTo(int x, int y) override { z_->MoveTo(x, y); }
  void LineTo(int x, int y) override { z_->LineTo(x, y); }
  TColor GetPixel(int x, int y) override { return z_->GetPixel(x, y); }
  void SetPixel(int x, int y, TColor Color) override { z_->SetPixel(x, y, Color); }

  const TextTyp* Finde(const std::u16string& Text) const {
    for (const TextTyp& T : Texte) {
      if (T.Text == Text) return &T;
    }
    return nullptr;
  }

 private:
  Canvas* z_;
};

// The narrow column heads of the pilots' table ("Kanal", "SN", "Start-/masse", "An-/trieb") and
// the labels of the explanations ("Startmasse" before its text) keep clear of the border after
// them on a printed page, in the PDF file and on a printer page at 300 dpi, as they do on the
// screen: at least half as much room as before them.
TEST_F(DruckBildPdfTest, NarrowHeadsKeepClearOfTheirBordersOnAPrintedPage) {
  std::string Bytes;
  PdfCanvas Pdf([&](std::string_view b) { Bytes.append(b); return true; }, u"Flugtagebuch", false);
  Pdf.NeueSeite();
  QImage Druckseite(2480, 3508, QImage::Format_RGB32);
  QPainter Painter(&Druckseite);
  QtCanvas Drucker(&Painter);
  struct Flaeche {
    const char* Name;
    Canvas* C;
    int32_t Hoehe;
  };
  for (const Flaeche& F : {Flaeche{"PDF", &Pdf, Pdf.SeitenHoehe()}, Flaeche{"printer", &Drucker, 3508}}) {
    SCOPED_TRACE(F.Name);
    MessendeFlaeche M(F.C);
    DrawPrintImage(&M, F.Hoehe);
    // The rules from the table's head down: the first one right of a text is its border.
    const MessendeFlaeche::TextTyp* Pilot = M.Finde(u"Pilot / Modell");
    ASSERT_NE(Pilot, nullptr);
    const auto Grenze = [&](int x, int y) {
      int Links = INT_MIN, Rechts = INT_MAX;
      for (const MessendeFlaeche::StrichTyp& S : M.Striche) {
        if (S.y1 > y || S.y2 < y) continue;
        if (S.x2 <= x) Links = std::max(Links, S.x2);
        if (S.x1 > x) Rechts = std::min(Rechts, S.x1);
      }
      return std::make_pair(Links, Rechts);
    };
    for (const char16_t* Kopf : {u"Kanal", u" SN", u"Start-", u"masse", u" An-", u"trieb"}) {
      const MessendeFlaeche::TextTyp* T = M.Finde(Kopf);
      ASSERT_NE(T, nullptr) << Utf16ToUtf8(Kopf);
      const auto [Links, Rechts] = Grenze(T->x, T->y);
      ASSERT_GT(Links, INT_MIN) << Utf16ToUtf8(Kopf);
      ASSERT_LT(Rechts, INT_MAX) << Utf16ToUtf8(Kopf);
      EXPECT_GT(Rechts - T->Ende, 0) << Utf16ToUtf8(Kopf) << " touches its border";
      EXPECT_GE(2 * (Rechts - T->Ende), T->x - Links) << Utf16ToUtf8(Kopf) << ": " << Links << " " << T->x << " "
                                                       << T->Ende << " " << Rechts;
    }
    // The label, and its explanation drawn next on the same line.
    const MessendeFlaeche::TextTyp* Marke = M.Finde(u"Startmasse");
    ASSERT_NE(Marke, nullptr);
    ASSERT_LT(Marke + 1, M.Texte.data() + M.Texte.size());
    const MessendeFlaeche::TextTyp* Erklaerung = Marke + 1;
    ASSERT_GT(Erklaerung->x, Marke->x);
    EXPECT_GE(Erklaerung->x - Marke->Ende, (Marke->x - Pilot->x) / 4) << "the label runs into its text";
    EXPECT_GT(Erklaerung->x - Marke->Ende, 0);
  }
  EXPECT_TRUE(Pdf.Beende());
}

}  // namespace
