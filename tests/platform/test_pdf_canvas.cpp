// PDF documents drawn through the Canvas without Qt, read back with poppler: pages in order,
// their A4 size, the texts (umlauts included) where they were drawn and as wide as TextWidth
// said, and a document whose target fails.
#include "platform/pdf_canvas.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "tests/poppler_util.h"

namespace {

// A4 in points: 210 x 297 mm.
constexpr double A4_KURZ = 210 / 25.4 * 72;
constexpr double A4_LANG = 297 / 25.4 * 72;
// Device pixels of 1/300 inch, from a margin of 10 points.
constexpr double PT_JE_PIXEL = 72.0 / 300;
constexpr double RAND = 10;

class PdfCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Dir.isValid()); }

  // Writes the document drawn by Zeichne into a file; its path.
  template <typename F>
  QString Schreibe(const char* Name, bool Querformat, const std::u16string& Titel, F&& Zeichne) {
    std::string Daten;
    PdfCanvas Pdf([&](std::string_view B) {
      Daten.append(B);
      return true;
    }, Titel, Querformat);
    Zeichne(Pdf);
    EXPECT_TRUE(Pdf.Beende());
    const QString Pfad = Dir.filePath(QString::fromUtf8(Name));
    QFile Datei(Pfad);
    EXPECT_TRUE(Datei.open(QIODevice::WriteOnly));
    Datei.write(Daten.data(), static_cast<qint64>(Daten.size()));
    return Pfad;
  }

  QTemporaryDir Dir;
};

QString Seitentext(const QString& Pfad, int Seite) {
  return Poppler("pdftotext", {QStringLiteral("-f"), QString::number(Seite), QStringLiteral("-l"),
                               QString::number(Seite), QStringLiteral("-layout"), Pfad, QStringLiteral("-")});
}

// pdfinfo: the pages, each A4 in the orientation asked for, and the title.
void ErwarteA4(const QString& Pfad, int Seiten, bool Querformat, const char* Titel) {
  const PopplerPdfInfo Info = ReadPdfInfo(Pfad);
  EXPECT_EQ(Info.Pages, Seiten);
  EXPECT_NEAR(Info.Width, Querformat ? A4_LANG : A4_KURZ, 0.1);
  EXPECT_NEAR(Info.Height, Querformat ? A4_KURZ : A4_LANG, 0.1);
  EXPECT_EQ(Info.Landscape(), Querformat);
  EXPECT_EQ(Info.Title, QString::fromUtf8(Titel));
}

struct Wort {
  QString Text;
  double xMin, yMin, xMax, yMax;
};

// The words of page 1 with their boxes in points (pdftotext -bbox).
std::vector<Wort> Woerter(const QString& Pfad) {
  const QString Html = Poppler("pdftotext", {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                             QStringLiteral("-l"), QStringLiteral("1"), Pfad, QStringLiteral("-")});
  const QRegularExpression Muster(QStringLiteral(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
  std::vector<Wort> Liste;
  for (const QRegularExpressionMatch& m : Muster.globalMatch(Html)) {
    Liste.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                     m.captured(4).toDouble()});
  }
  return Liste;
}

TEST_F(PdfCanvasTest, PagesComeInOrderOnA4WithTheirTexts) {
  const QString Hoch = Schreibe("hoch.pdf", false, u"Flugtagebuch", [](PdfCanvas& Pdf) {
    for (int Seite = 1; Seite <= 3; ++Seite) {
      Pdf.NeueSeite();
      Pdf.SetFontHeight(-50);
      Pdf.TextOut(300, 200 * Seite, QString::fromUtf8("Seite %1 ÄÖÜäöüß").arg(Seite).toStdU16String());
    }
  });
  ErwarteA4(Hoch, 3, false, "Flugtagebuch");
  for (int Seite = 1; Seite <= 3; ++Seite) {
    const QString Text = Seitentext(Hoch, Seite).simplified();
    EXPECT_EQ(Text, QString::fromUtf8("Seite %1 ÄÖÜäöüß").arg(Seite)) << Seite;
  }

  const QString Quer = Schreibe("quer.pdf", true, u"Jahrweiser", [](PdfCanvas& Pdf) {
    Pdf.NeueSeite();
    EXPECT_GT(Pdf.SeitenBreite(), Pdf.SeitenHoehe());
    // Characters of Windows-1252 are kept, all others print as "?".
    Pdf.TextOut(100, 100, QString::fromUtf8("Preis 5 € – Ā „gut“").toStdU16String());
  });
  ErwarteA4(Quer, 1, true, "Jahrweiser");
  EXPECT_EQ(Seitentext(Quer, 1).simplified(), QString::fromUtf8("Preis 5 € – ? „gut“"));
}

TEST_F(PdfCanvasTest, TextsStandWhereDrawnAsWideAsMeasured) {
  struct Zeile {
    const char* Schrift;
    unsigned Stil;
    int x, y;
    const char* Text;
  };
  const Zeile Zeilen[] = {
      {"Arial", 0, 120, 200, "Wellenbrecher Äpfel"},
      {"Arial", fsBold, 400, 500, "Fettdruck ÖÜß"},
      {"Courier New", 0, 60, 800, "Courier 12345"},
      {"Times New Roman", fsItalic, 900, 1100, "Schräg ist Helvetica"},
      {"Courier New", fsBold | fsItalic, 1500, 1400, "wwwii"},
  };
  std::vector<int> Breiten;
  const QString Pfad = Schreibe("breiten.pdf", false, u"Test", [&](PdfCanvas& Pdf) {
    Pdf.NeueSeite();
    for (const Zeile& Z : Zeilen) {
      Pdf.SetFontName(QString::fromUtf8(Z.Schrift).toStdU16String());
      Pdf.SetFontStyle(Z.Stil);
      Pdf.SetFontHeight(-60);
      const std::u16string Text = QString::fromUtf8(Z.Text).toStdU16String();
      Breiten.push_back(Pdf.TextWidth(Text));
      Pdf.TextOut(Z.x, Z.y, Text);
    }
  });
  const std::vector<Wort> Liste = Woerter(Pfad);
  for (size_t i = 0; i < std::size(Zeilen); ++i) {
    const Zeile& Z = Zeilen[i];
    const QStringList Teile = QString::fromUtf8(Z.Text).split(u' ');
    // The words of this line, left to right.
    std::vector<Wort> Eigene;
    for (const Wort& W : Liste) {
      if (Teile.contains(W.Text)) Eigene.push_back(W);
    }
    ASSERT_EQ(Eigene.size(), size_t(Teile.size())) << Z.Text;
    EXPECT_NEAR(Eigene.front().xMin, RAND + Z.x * PT_JE_PIXEL, 0.3) << Z.Text;
    // The reader measures with the font's own metrics; TextWidth rounds to whole pixels.
    EXPECT_NEAR(Eigene.back().xMax, RAND + (Z.x + Breiten[i]) * PT_JE_PIXEL, 0.3) << Z.Text;
    EXPECT_LT(Eigene.front().yMin, RAND + (Z.y + 60) * PT_JE_PIXEL) << Z.Text;
    EXPECT_GT(Eigene.front().yMax, RAND + Z.y * PT_JE_PIXEL) << Z.Text;
  }
}

// A text too long for its TextRect is set narrower and ends inside with a blank's gap, whole;
// one that fits keeps its width; one that needs more than a quarter narrower is cut at the edge.
// The reader measures the words itself, clipped or not.
TEST_F(PdfCanvasTest, TextRectSetsATooLongTextNarrowerToEndInside) {
  const std::u16string Text = u" 6:17-18:27 Frühlingsanfang 15:41 ";
  int Zeichen = 0, Leer = 0;
  int Weit = 0, Eng = 0, Halb = 0;
  const QString Pfad = Schreibe("textrect.pdf", false, u"Test", [&](PdfCanvas& Pdf) {
    Pdf.NeueSeite();
    Pdf.SetFontName(u"Arial");
    Pdf.SetFontHeight(40);
    Zeichen = Pdf.TextWidth(u" 6:17-18:27 Frühlingsanfang 15:41");
    Leer = Pdf.TextWidth(u" ");
    Weit = 200 + Pdf.TextWidth(Text) + 50;
    Eng = 200 + (Zeichen + Leer) * 95 / 100;
    Halb = 200 + Pdf.TextWidth(Text) / 2;
    Pdf.TextRect(200, 100, Weit, 150, 200, 100, Text);
    Pdf.TextRect(200, 300, Eng, 350, 200, 300, Text);
    Pdf.TextRect(200, 500, Halb, 550, 200, 500, Text);
  });
  const std::vector<Wort> Liste = Woerter(Pfad);
  // The last word of each line, by its height on the page.
  const auto Ende = [&](int y) {
    double xMax = -1;
    for (const Wort& W : Liste) {
      if (W.yMin < RAND + (y + 40) * PT_JE_PIXEL && W.yMax > RAND + y * PT_JE_PIXEL) xMax = std::max(xMax, W.xMax);
    }
    return xMax;
  };
  const auto Pt = [](int Pixel) { return RAND + Pixel * PT_JE_PIXEL; };
  EXPECT_NEAR(Ende(100), Pt(200 + Zeichen), 0.3);
  EXPECT_LT(Ende(300), Pt(Eng - Leer / 2)) << "the narrower text keeps a gap to the edge";
  EXPECT_GT(Ende(300), Pt(Eng - 2 * Leer));
  EXPECT_GT(Ende(500), Pt(Halb)) << "beyond a quarter narrower, the rest is cut";
  EXPECT_NEAR(Ende(500), Pt(200 + Zeichen * 3 / 4), 0.5);
  // All three lines are whole text.
  EXPECT_EQ(Seitentext(Pfad, 1).count(QStringLiteral("Frühlingsanfang 15:41")), 3);
}

TEST_F(PdfCanvasTest, WidthsAreThoseOfTheStandardFonts) {
  PdfCanvas Pdf([](std::string_view) { return true; }, u"", false);
  Pdf.NeueSeite();
  Pdf.SetFontHeight(-1000);  // widths in thousandths of the size
  struct Row {
    const char* Schrift;
    unsigned Stil;
    const char16_t* Text;
    int Breite;
  };
  const Row Rows[] = {
      // Courier: every character 600.
      {"Courier New", 0, u"abc", 1800},
      {"courier", fsBold, u"W.i ", 2400},
      {"Courier New", 0, u"ÄÖÜäöüß", 4200},
      // Helvetica: i and l 222, W 944, m 833; bold: i and l 278, m 889.
      {"Arial", 0, u"ill", 666},
      {"Arial", 0, u"Wm", 1777},
      {"Arial", fsBold, u"ill", 834},
      {"Arial", fsBold, u"Wm", 1833},
      {"Arial", 0, u"", 0},
  };
  for (const Row& R : Rows) {
    Pdf.SetFontName(QString::fromUtf8(R.Schrift).toStdU16String());
    Pdf.SetFontStyle(R.Stil);
    EXPECT_EQ(Pdf.TextWidth(R.Text), R.Breite) << R.Schrift << " " << QString::fromStdU16String(R.Text).toStdString();
  }
  // At 100 pixels: 3 x 60.
  Pdf.SetFontName(u"Courier New");
  Pdf.SetFontStyle(0);
  Pdf.SetFontHeight(-100);
  EXPECT_EQ(Pdf.TextWidth(u"abc"), 180);
  EXPECT_TRUE(Pdf.Beende());
}

TEST_F(PdfCanvasTest, EndingFailsWhenTheTargetFails) {
  auto Zeichne = [](PdfCanvas& Pdf) {
    for (int Seite = 0; Seite < 3; ++Seite) {
      Pdf.NeueSeite();
      Pdf.SetBrushColor(clSilver);
      Pdf.FillRect(10, 10, 500, 500);
      Pdf.TextOut(100, 100, u"Seite");
    }
  };
  int Alle = 0;
  {
    PdfCanvas Pdf([&](std::string_view) { return ++Alle > 0; }, u"T", false);
    Zeichne(Pdf);
    ASSERT_TRUE(Pdf.Beende());
    EXPECT_FALSE(Pdf.Beende()) << "a document ends once";
  }
  ASSERT_GE(Alle, 5);
  for (int Fehler = 1; Fehler <= Alle; ++Fehler) {
    int Aufrufe = 0;
    PdfCanvas Pdf([&](std::string_view) { return ++Aufrufe < Fehler; }, u"T", false);
    Zeichne(Pdf);
    EXPECT_FALSE(Pdf.Beende()) << "failing at call " << Fehler;
    EXPECT_EQ(Aufrufe, Fehler) << "nothing is passed on after the failure";
  }
  // A document without a page is no document.
  PdfCanvas Leer([](std::string_view) { return true; }, u"T", false);
  EXPECT_FALSE(Leer.Beende());
}

}  // namespace
