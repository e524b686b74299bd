// The print service's Qt-free part: each product's page setup, the file names proposed for the
// documents, and PDF documents, which are the pages PdfCanvas draws and reach their file whole
// or not at all. The files are read back with poppler.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "core/l_str.h"
#include "platform/druck_dienst.h"
#include "tests/output_test_util.h"
#include "tests/poppler_util.h"

namespace {

// A4 and A3 in points: 210 x 297 mm and 297 x 420 mm.
constexpr double A4_KURZ = 210 / 25.4 * 72;
// About 841.89 points.
constexpr double A4_LANG = 297 / 25.4 * 72;
// About 1190.55 points. A3's short side is 297 mm, the same as A4's long side, so the A3 cases
// further down use A4_LANG as their short side.
constexpr double A3_LANG = 420 / 25.4 * 72;

// Encodes the name with QFile::encodeName, the form Qt uses for file names on this system. The
// std::filesystem path handed to OeffnePdfDatei therefore names the same file that QFile, QDir and
// poppler read back.
std::filesystem::path Pfad(const QString& Datei) {
  return std::filesystem::path(QFile::encodeName(Datei).toStdString());
}

TEST(SeitenEinrichtung, EachProductHasItsOwnPage) {
  struct Fall {
    DruckProduktTyp Produkt;
    const char16_t* Titel;
    bool Querformat;
  };
  // Jahresblatt and Wandkalender share the title "Jahrweiser" and both lie on their side; only
  // Flugtagebuch stands upright.
  const Fall FAELLE[] = {
      {DruckProduktTyp::Jahresblatt, u"Jahrweiser", true},
      {DruckProduktTyp::Flugtagebuch, u"Flugtagebuch", false},
      {DruckProduktTyp::Wandkalender, u"Jahrweiser", true},
  };
  for (const Fall& F : FAELLE) {
    const SeitenEinrichtungTyp S = SeitenEinrichtung(F.Produkt);
    // Titel is a raw char16_t pointer, so it is wrapped in a u16string to compare its text rather
    // than its address. The product number names the failing case.
    EXPECT_EQ(std::u16string(S.Titel), F.Titel) << static_cast<int>(F.Produkt);
    EXPECT_EQ(S.Querformat, F.Querformat) << static_cast<int>(F.Produkt);
  }
}

// A job that sets its own page setup is printed in it; the others in their product's.
TEST(SeitenEinrichtung, AJobsOwnSetupComesFirst) {
  // Einrichtung is not set here, so the job falls back to its product's setup: landscape A4.
  DruckAuftragTyp Auftrag{DruckProduktTyp::Wandkalender, u"Wandjahrweiser-2027.pdf", 12};
  EXPECT_TRUE(SeitenEinrichtung(Auftrag).Querformat);
  EXPECT_EQ(SeitenEinrichtung(Auftrag).Papier, PapierTyp::A4);
  Auftrag.Einrichtung = WandkalenderEinrichtung(PapierTyp::A3, false);
  EXPECT_FALSE(SeitenEinrichtung(Auftrag).Querformat);
  EXPECT_EQ(SeitenEinrichtung(Auftrag).Papier, PapierTyp::A3);
  EXPECT_EQ(std::u16string(SeitenEinrichtung(Auftrag).Titel), u"Jahrweiser");
  // Every product's default setup is A4, even the wall calendar's, which only a job's own setup
  // moves to A3.
  for (const DruckProduktTyp Produkt :
       {DruckProduktTyp::Jahresblatt, DruckProduktTyp::Flugtagebuch, DruckProduktTyp::Wandkalender}) {
    EXPECT_EQ(SeitenEinrichtung(Produkt).Papier, PapierTyp::A4);
  }
}

TEST(DruckDateiName, ByProductYearSiteAndRange) {
  EXPECT_EQ(JahresblattDateiName(2027), u"Jahrweiser-2027.pdf");
  // Years are not padded in these names, so year 1 gives "-1". The Flugtagebuch dates below pad
  // 999 to 0999.
  EXPECT_EQ(JahresblattDateiName(1), u"Jahrweiser-1.pdf");
  EXPECT_EQ(WandkalenderDateiName(2027), u"Wandjahrweiser-2027.pdf");

  struct Fall {
    const char* Name;
    std::u16string Gelaende;
    DateRec Von, Bis;
    bool DatumDrucken;
    std::u16string Erwartet;
  };
  // Expected rules, traced through the cases: the site is reduced to a capital and lower case
  // (PINZBERG becomes Pinzberg), and dates become YYYY-MM-DD. With DatumDrucken false, the day
  // fields become three-digit sheet numbers: 1 and 50 give Blatt-001-050. An empty site drops its
  // part and its hyphen. Spaces, dots, slashes, '*' and ':' are removed while umlauts and digits
  // stay, so " ../Öd*ländle: 2/" becomes Ödländle2.
  const Fall FAELLE[] = {
      {"a season at Pinzberg",
       u"PINZBERG",
       {1, 3, 2025},
       {31, 10, 2025},
       true,
       u"Flugtagebuch-Pinzberg-2025-03-01-2025-10-31.pdf"},
      {"the initial site in lower case",
       u"pinzberg",
       {1, 1, 2010},
       {31, 3, 2010},
       true,
       u"Flugtagebuch-Pinzberg-2010-01-01-2010-03-31.pdf"},
      {"Marloffstein, one day of a year with three digits",
       u"MARLOFFSTEIN",
       {9, 9, 999},
       {9, 9, 999},
       true,
       u"Flugtagebuch-Marloffstein-0999-09-09-0999-09-09.pdf"},
      {"sheet numbers", u"PINZBERG", {1, 1, 2010}, {50, 1, 2010}, false, u"Flugtagebuch-Pinzberg-Blatt-001-050.pdf"},
      {"no site", u"", {1, 3, 2025}, {2, 3, 2025}, true, u"Flugtagebuch-2025-03-01-2025-03-02.pdf"},
      {"what a file name should not hold is left out",
       u" ../Öd*ländle: 2/",
       {1, 3, 2025},
       {2, 3, 2025},
       true,
       u"Flugtagebuch-Ödländle2-2025-03-01-2025-03-02.pdf"},
  };
  for (const Fall& F : FAELLE) {
    EXPECT_EQ(FlugtagebuchDateiName(F.Gelaende, F.Von, F.Bis, F.DatumDrucken), F.Erwartet) << F.Name;
  }
}

TEST(DruckFehlerMeldung, NamesThePrinterOrTheFile) {
  // With its default output the message blames printing. For PdfDatei and Bild it names the file
  // instead, and the reason always ends with a full stop.
  DruckWahlTyp Wahl;
  EXPECT_EQ(DruckFehlerMeldung(Wahl, u"the printer could not be opened"),
            u"Drucken fehlgeschlagen: the printer could not be opened.");
  Wahl.Ausgabe = DruckAusgabeTyp::PdfDatei;
  Wahl.Datei = "/tmp/Flugtagebuch-Pinzberg-2025-03-01-2025-10-31.pdf";
  EXPECT_EQ(DruckFehlerMeldung(Wahl, u"its folder does not exist"),
            u"/tmp/Flugtagebuch-Pinzberg-2025-03-01-2025-10-31.pdf konnte nicht geschrieben werden: its folder "
            u"does not exist.");
  Wahl.Ausgabe = DruckAusgabeTyp::Bild;
  Wahl.Datei = "Jahrweiser.bmp";
  EXPECT_EQ(DruckFehlerMeldung(Wahl, u"x"), u"Jahrweiser.bmp konnte nicht geschrieben werden: x.");
}

// The document of the print service is the one PdfCanvas draws for the product's setup, byte
// for byte: the pages of jahrweiser-export.
TEST(PdfDokument, IsThePdfCanvasDocumentOfTheProduct) {
  // Both writers get the same calls in the same order, so their byte streams must match for each
  // product.
  for (const DruckProduktTyp Produkt :
       {DruckProduktTyp::Jahresblatt, DruckProduktTyp::Flugtagebuch, DruckProduktTyp::Wandkalender}) {
    const SeitenEinrichtungTyp S = SeitenEinrichtung(Produkt);
    std::string Direkt, Dokument;
    PdfCanvas Pdf(
        [&](std::string_view B) {
          Direkt.append(B);
          return true;
        },
        S.Titel, S.Querformat);
    PdfDokumentTyp Dok(Produkt, [&](std::string_view B) {
      Dokument.append(B);
      return true;
    });
    // The canvas needs NeueSeite before its first page, while Dok is drawn on at once and takes
    // NeueSeite only for page two. The byte-for-byte match shows both make the same two pages.
    Pdf.NeueSeite();
    EXPECT_EQ(Dok.SeitenBreite(), Pdf.SeitenBreite());
    EXPECT_EQ(Dok.SeitenHoehe(), Pdf.SeitenHoehe());
    for (Canvas* C : {static_cast<Canvas*>(&Pdf), Dok.Flaeche()}) C->TextOut(100, 100, u"Seite eins");
    Pdf.NeueSeite();
    EXPECT_TRUE(Dok.NeueSeite());
    for (Canvas* C : {static_cast<Canvas*>(&Pdf), Dok.Flaeche()}) C->Rectangle(10, 10, 500, 500);
    std::u16string Grund;
    EXPECT_TRUE(Pdf.Beende());
    EXPECT_TRUE(Dok.Beende(&Grund));
    // Compared only after both Beende calls have returned true.
    EXPECT_EQ(Dokument, Direkt) << static_cast<int>(Produkt);
  }
  // A write that fails makes the document fail, with a reason.
  PdfDokumentTyp Voll(DruckProduktTyp::Jahresblatt, [](std::string_view) { return false; });
  std::u16string Grund;
  EXPECT_FALSE(Voll.Beende(&Grund));
  EXPECT_FALSE(Grund.empty());
}

// Each test gets its own temporary folder. Alt writes "vorher" so a test can see whether a file
// was replaced. Dateien lists hidden and system files too, so a leftover temporary file would
// show.
class PdfDateiTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Dir.isValid()); }
  QString Datei(const char* Name) const { return Dir.filePath(QString::fromUtf8(Name)); }
  void Alt(const QString& Pfad) const {
    QFile F(Pfad);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write("vorher");
  }
  QStringList Dateien() const { return QDir(Dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden); }
  QTemporaryDir Dir;
};

TEST_F(PdfDateiTest, TheFileIsWrittenWholeInTheProductsSetup) {
  struct Fall {
    DruckProduktTyp Produkt;
    int Seiten;
    const char* Titel;
    bool Querformat;
  };
  for (const Fall& F : {Fall{DruckProduktTyp::Flugtagebuch, 3, "Flugtagebuch", false},
                        Fall{DruckProduktTyp::Jahresblatt, 1, "Jahrweiser", true},
                        Fall{DruckProduktTyp::Wandkalender, 2, "Jahrweiser", true}}) {
    SCOPED_TRACE(F.Titel);
    // The same name serves every case. Alt resets its content each round, so the check at 532
    // concerns this round's document.
    const QString Pdf = Datei("dokument.pdf");
    Alt(Pdf);
    std::u16string Grund;
    std::unique_ptr<DruckDokumentTyp> Dok = OeffnePdfDatei(F.Produkt, Pfad(Pdf), &Grund);
    ASSERT_NE(Dok, nullptr);
    // Page one is drawn without NeueSeite; each further page needs it, and it must succeed.
    for (int Seite = 1; Seite <= F.Seiten; ++Seite) {
      if (Seite > 1) {
        ASSERT_TRUE(Dok->NeueSeite());
      }
      Dok->Flaeche()->TextOut(0, 0, u"Seite");
    }
    // Nothing reaches the file before the document is finished.
    EXPECT_EQ(ReadWholeFile(Pdf), QByteArray("vorher"));
    ASSERT_TRUE(Dok->Beende(&Grund)) << Utf16ToUtf8(Grund);
    const PopplerPdfInfo Info = ReadPdfInfo(Pdf);
    EXPECT_EQ(Info.Pages, F.Seiten);
    EXPECT_EQ(Info.Title, QString::fromUtf8(F.Titel));
    EXPECT_EQ(Info.Landscape(), F.Querformat);
    // Taking min and max checks the A4 size whatever the orientation, within 0.1 point.
    EXPECT_NEAR(std::min(Info.Width, Info.Height), A4_KURZ, 0.1);
    EXPECT_NEAR(std::max(Info.Width, Info.Height), A4_LANG, 0.1);
    EXPECT_EQ(Dateien(), QStringList{QStringLiteral("dokument.pdf")});
  }
}

// The wall calendar's month pages on A3 and A4, standing and lying: the PDF's pages and drawing
// areas are the paper's.
TEST_F(PdfDateiTest, TheJobsOwnPaperAndOrientation) {
  struct Fall {
    PapierTyp Papier;
    bool Querformat;
    double Kurz, Lang;
  };
  // A3 has A4_LANG as its short side, since both are 297 mm.
  for (const Fall& F : {Fall{PapierTyp::A3, true, A4_LANG, A3_LANG}, Fall{PapierTyp::A3, false, A4_LANG, A3_LANG},
                        Fall{PapierTyp::A4, false, A4_KURZ, A4_LANG}}) {
    SCOPED_TRACE(std::to_string(F.Papier == PapierTyp::A3 ? 3 : 4) + (F.Querformat ? " quer" : " hochkant"));
    const QString Pdf = Datei("wand.pdf");
    std::u16string Grund;
    std::unique_ptr<DruckDokumentTyp> Dok = OeffnePdfDatei(WandkalenderEinrichtung(F.Papier, F.Querformat), Pfad(Pdf), &Grund);
    ASSERT_NE(Dok, nullptr);
    // The drawing area: the page less 10 points all round, at 300 pixels per inch.
    const double Breite = ((F.Querformat ? F.Lang : F.Kurz) - 20) / 72 * 300;
    const double Hoehe = ((F.Querformat ? F.Kurz : F.Lang) - 20) / 72 * 300;
    EXPECT_NEAR(Dok->SeitenBreite(), Breite, 1.0);
    EXPECT_NEAR(Dok->SeitenHoehe(), Hoehe, 1.0);
    // The first page needs no NeueSeite, so this call makes page two and the PDF has 2 pages.
    ASSERT_TRUE(Dok->NeueSeite());
    ASSERT_TRUE(Dok->Beende(&Grund)) << Utf16ToUtf8(Grund);
    const PopplerPdfInfo Info = ReadPdfInfo(Pdf);
    EXPECT_EQ(Info.Pages, 2);
    EXPECT_EQ(Info.Landscape(), F.Querformat);
    EXPECT_NEAR(std::min(Info.Width, Info.Height), F.Kurz, 0.1);
    EXPECT_NEAR(std::max(Info.Width, Info.Height), F.Lang, 0.1);
  }
}

TEST_F(PdfDateiTest, ADroppedOrFailedDocumentLeavesTheFileAsItWas) {
  const QString Pdf = Datei("alt.pdf");
  Alt(Pdf);
  std::u16string Grund;
  {
    std::unique_ptr<DruckDokumentTyp> Dok = OeffnePdfDatei(DruckProduktTyp::Flugtagebuch, Pfad(Pdf), &Grund);
    ASSERT_NE(Dok, nullptr);
    Dok->Flaeche()->TextOut(0, 0, u"nie gedruckt");
  }
  EXPECT_EQ(ReadWholeFile(Pdf), QByteArray("vorher"));
  EXPECT_EQ(Dateien(), QStringList{QStringLiteral("alt.pdf")});

  // The disk fills up while the file is written.
  std::unique_ptr<DruckDokumentTyp> Dok = OeffnePdfDatei(DruckProduktTyp::Flugtagebuch, Pfad(Pdf), &Grund);
  ASSERT_NE(Dok, nullptr);
  // 40 pages of 75 lines (y from 0 to 2960 in steps of 40), each 66 characters long, make a
  // document far larger than the 512 limit below.
  for (int Seite = 0; Seite < 40; ++Seite) {
    if (Seite > 0) {
      ASSERT_TRUE(Dok->NeueSeite());
    }
    for (int y = 0; y < 3000; y += 40) Dok->Flaeche()->TextOut(0, y, u"Zeile " + std::u16string(60, u'x'));
  }
  {
    // Voll exists only for the scope around Beende, so the limit covers just the finishing write.
    const FileSizeLimit Voll(512);
    EXPECT_FALSE(Dok->Beende(&Grund));
  }
  EXPECT_FALSE(Grund.empty());
  // The failed write leaves neither a partial file nor a temporary file beside the old one.
  EXPECT_EQ(ReadWholeFile(Pdf), QByteArray("vorher"));
  EXPECT_EQ(Dateien(), QStringList{QStringLiteral("alt.pdf")});
}

// What can be told before any page is drawn is told then, and nothing is written.
TEST_F(PdfDateiTest, ATargetThatCannotBeWrittenIsToldAtOnce) {
  struct Fall {
    const char* Name;
    std::filesystem::path Datei;
  };
  // A folder with a PDF's name, so only a check of what is there, not of the name, can refuse it.
  ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("ordner.pdf")));
  const Fall FAELLE[] = {
      {"no name", std::filesystem::path()},
      {"a missing folder", Pfad(Datei("fehlt/druck.pdf"))},
      {"a folder", Pfad(Datei("ordner.pdf"))},
  };
  // Each target must fail in OeffnePdfDatei itself, returning nullptr with a reason before any
  // page exists.
  for (const Fall& F : FAELLE) {
    std::u16string Grund;
    EXPECT_EQ(OeffnePdfDatei(DruckProduktTyp::Jahresblatt, F.Datei, &Grund), nullptr) << F.Name;
    EXPECT_FALSE(Grund.empty()) << F.Name;
  }
  // Dateien lists only files, so ordner.pdf does not count. Empty means none of the three attempts
  // created a file.
  EXPECT_TRUE(Dateien().isEmpty());
}

}  // namespace
