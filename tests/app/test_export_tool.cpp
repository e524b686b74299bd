/*
 * Runs the built export tool as a child process and checks its exit status, its standard output
 * and error, and the files it writes: pictures, PDF sheets, flight diary pages, wall calendar
 * pages, calendar files and tables. Each test gets its own temporary folder, whose "config"
 * subfolder serves as the tool's settings location. StoreSettings, StoreDiary and StoreWall fill
 * that store through an IniStore, set as the global backend only while they write, before the tool
 * is started. Starte launches the tool through QProcess. StarteRoh forks and execs it directly, to
 * pass raw bytes and to run it inside a root folder of its own. Failures are provoked with a file
 * size limit, links to /dev/full, pipes in place of the store, and links owned by another user.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app_test_main.h"
#include "flightdiary/flugbuch_store.h"
#include "tests/output_test_util.h"
#include "tests/poppler_util.h"
#include "settings/ini_store.h"
#include "settings/einstell.h"
#include "settings/l_regist.h"
#include "wallcalendar/wand_store.h"

namespace {

// The outcome of one run. Exit stays -1 when the run timed out or did not end normally, so it
// never matches an expected status of 0, 1 or 2.
struct Lauf {
  int Exit = -1;
  QString Out;
  QString Err;
};

// Runs the tool with its settings below ConfigDir (the native store's location on Linux);
// with MaxFileSize its files cannot grow beyond that many bytes, as on a full disk. Extra
// entries set (a name=value text) or, with an empty value, remove environment variables.
Lauf Starte(const QStringList& Args, const QString& ConfigDir, rlim_t MaxFileSize = RLIM_INFINITY,
            const QStringList& Extra = {}) {
  QProcess P;
  // Applied only when a limit is asked for, so ordinary runs keep the file size limit they
  // inherit.
  if (MaxFileSize != RLIM_INFINITY) LimitFileSizeOfChild(&P, MaxFileSize);
  QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
  // Both XDG_CONFIG_HOME and HOME point at ConfigDir, so the store is looked up below the test
  // folder whichever one is used, and the user's own settings are never read.
  Env.insert(QStringLiteral("XDG_CONFIG_HOME"), ConfigDir);
  Env.insert(QStringLiteral("HOME"), ConfigDir);
  // The offscreen platform lets the tool draw without a display.
  Env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  for (const QString& Entry : Extra) {
    // section splits at the first '=' only, so a value may contain further '='.
    // "SOURCE_DATE_EPOCH=1700000000" gives that name and value, while "XDG_RUNTIME_DIR=" gives an
    // empty value.
    const QString Name = Entry.section(u'=', 0, 0);
    const QString Value = Entry.section(u'=', 1);
    // An empty value means removal, so this helper cannot set a variable to the empty string.
    if (Value.isEmpty()) {
      Env.remove(Name);
    } else {
      Env.insert(Name, Value);
    }
  }
  P.setProcessEnvironment(Env);
  P.start(QStringLiteral(JW_EXPORT_TOOL), Args);
  Lauf L;
  // Waits up to 120 seconds. On a timeout the default Lauf comes back with Exit -1 and empty
  // texts.
  if (!P.waitForFinished(120000)) return L;
  // A crash counts as -1 rather than as whatever exitCode reports.
  L.Exit = P.exitStatus() == QProcess::NormalExit ? P.exitCode() : -1;
  L.Out = QString::fromLocal8Bit(P.readAllStandardOutput());
  L.Err = QString::fromLocal8Bit(P.readAllStandardError());
  return L;
}

// Returns an empty array when the file cannot be opened, so two unreadable files would compare
// equal.
QByteArray Hash(const QString& Path) {
  QFile File(Path);
  if (!File.open(QIODevice::ReadOnly)) return {};
  // A SHA-256 of the whole content, used to show that the store's bytes are unchanged after a run.
  return QCryptographicHash::hash(File.readAll(), QCryptographicHash::Sha256);
}

// Each test gets a fresh temporary folder. Config() is its "config" subfolder, handed to the tool
// as its settings location, and Out() names output files at the top of the folder.
class ExportToolTest : public ::testing::Test {
 protected:
  // An ASSERT in SetUp ends the test before any run when the temporary folder could not be made.
  void SetUp() override { ASSERT_TRUE(Dir.isValid()); }
  QString Config() const { return Dir.filePath(QStringLiteral("config")); }
  QString Out(const char* Name) const { return Dir.filePath(QString::fromUtf8(Name)); }

  // Stores values the way the program does, in the tool's store.
  void StoreSettings(const EinstellTyp& E) {
    // Store is local to this function, so the backend is set only for this call and reset to
    // nullptr before Store is destroyed. Otherwise later code would reach a dangling backend.
    IniStore Store(Config().toStdString());
    L_REGIST_SetBackend(&Store);
    // Init runs with the backend already set, before anything is stored.
    Einstell::Init();
    // StoreMask takes a non-const pointer, while E is a const reference, hence the copy.
    EinstellTyp Kopie = E;
    Einstell::StoreMask(&Kopie);
    L_REGIST_SetBackend(nullptr);
  }

  // Stores the flight diary's choices as its setup dialog does: its first values, changed by Setze.
  template <typename F>
  void StoreDiary(F&& Setze) {
    IniStore Store(Config().toStdString());
    L_REGIST_SetBackend(&Store);
    Einstell::Init();
    // Zero-initialised first. InitFlugbuch then gives the first values, Setze changes some of
    // them, and DoneFlugbuch ends the record after it has been written.
    FlugbuchDataTyp FD{};
    InitFlugbuch(&FD);
    Setze(FD);
    // EXPECT rather than ASSERT, so the backend is still reset below even when writing fails.
    EXPECT_TRUE(FlugbuchWriteRegistry(&FD));
    DoneFlugbuch(&FD);
    L_REGIST_SetBackend(nullptr);
  }

  QTemporaryDir Dir;
};

// Only checks that each option and each file extension appears somewhere in the help text, not how
// it is explained.
TEST_F(ExportToolTest, HelpExplainsTheOptions) {
  const Lauf L = Starte({QStringLiteral("--help")}, Config());
  EXPECT_EQ(L.Exit, 0);
  for (const char* Option : {"--year", "--width", "--height", "--output", ".png", ".bmp", ".pdf", ".ics", ".csv", "--sun",
                             "--flugtagebuch", "--gelaende", "--von", "--bis", "--blattnummern", "--seiten",
                             "--doppelt", "--rueckwaerts", "--komplett", "--kontrast", "--doppelseitig", "--rand-links",
                             "--wandkalender", "--papier", "--a3", "--quer", "--monat"}) {
    EXPECT_TRUE(L.Out.contains(QString::fromUtf8(Option))) << Option;
  }
}

// Each row must end with exit status 2, the row's message on standard error, and a pointer to
// --help.
TEST_F(ExportToolTest, BadArgumentsAreRefused) {
  struct Row {
    const char* Name;
    QStringList Args;
    const char* Message;
  };
  // One path shared by many rows. The check after the loop proves that none of these refused runs
  // created it.
  const QString Png = Out("x.png");
  const Row Rows[] = {
      {"nothing", {}, "keine Ausgabedatei angegeben"},
      {"unknown option", {"--colour", "red", "--output", Png}, "unbekanntes Argument '--colour'"},
      {"year without value", {"--output", Png, "--year"}, "'--year' braucht einen Wert"},
      {"year not a number", {"--year", "abc", "--output", Png}, "'--year' muss ein ausgeschriebenes Jahr"},
      {"year 0", {"--year", "0", "--output", Png}, "'--year' muss ein ausgeschriebenes Jahr von 100 bis 65535"},
      {"year 1", {"--year", "1", "--output", Out("x.ics")}, "'--year' muss ein ausgeschriebenes Jahr"},
      {"two-digit year", {"--year", "26", "--output", Out("x.csv")}, "'--year' muss ein ausgeschriebenes Jahr"},
      {"year too large", {"--year", "65536", "--output", Png}, "'--year' muss ein ausgeschriebenes Jahr"},
      {"year too large for a calendar", {"--year", "10000", "--output", Out("x.ics")},
       "das Jahr 10000 passt nicht in eine Kalenderdatei"},
      {"year with trailing text", {"--year=2025x", "--output", Png}, "'--year' muss ein ausgeschriebenes Jahr"},
      {"width 0", {"--width", "0", "--output", Png}, "'--width' muss eine ganze Zahl von 1 bis 10000 sein"},
      {"height too large", {"--height", "20000", "--output", Png}, "'--height' muss eine ganze Zahl von 1 bis 10000 sein"},
      {"too many pixels", {"--width", "10000", "--height", "10000", "--output", Png}, "höchstens 40 Millionen Pixel"},
      {"unknown format", {"--output", Out("x.gif")}, "muss auf .png, .bmp, .pdf, .ics oder .csv enden"},
      {"no extension", {"--output", Out("blatt")}, "muss auf .png, .bmp, .pdf, .ics oder .csv enden"},
      {"empty output", {"--output="}, "'--output' braucht einen Dateinamen"},
      {"sun with a picture", {"--sun", "--output", Png}, "'--sun' gilt nur für Kalenderdateien (.ics)"},
      {"diary as a picture", {"--flugtagebuch", "--output", Png}, "das Flugtagebuch wird als PDF geschrieben"},
      {"diary option alone", {"--doppelt", "--output", Out("x.pdf")}, "brauchen '--flugtagebuch'"},
      {"bad diary day", {"--flugtagebuch", "--von", "1.13.2025", "--output", Out("x.pdf")}, "'--von' muss ein Tag"},
      {"short diary year", {"--flugtagebuch", "--von", "1.1.1", "--output", Out("x.pdf")}, "'--von' muss ein Tag"},
  };
  for (const Row& R : Rows) {
    const Lauf L = Starte(R.Args, Config());
    EXPECT_EQ(L.Exit, 2) << R.Name;
    EXPECT_TRUE(L.Err.contains(QString::fromUtf8(R.Message))) << R.Name << ": " << L.Err.toStdString();
    EXPECT_TRUE(L.Err.contains(QStringLiteral("--help"))) << R.Name;
  }
  // Even the rows naming x.pdf must have written nothing.
  EXPECT_FALSE(QFile::exists(Png));
  EXPECT_FALSE(QFile::exists(Out("x.pdf")));
}

// A missing folder, an existing folder bearing a picture's name, and a missing folder for a PDF.
// Failing to write gives status 1, apart from the usage errors' 2.
TEST_F(ExportToolTest, UnwritableOutputFails) {
  // A folder named like a picture, so the output path exists but cannot be written as a file.
  ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("ordner.png")));
  for (const QString& Path : {Dir.filePath(QStringLiteral("missing/dir/x.png")), Dir.filePath(QStringLiteral("ordner.png")),
                              Dir.filePath(QStringLiteral("missing/x.pdf"))}) {
    const Lauf L = Starte({QStringLiteral("--output"), Path}, Config());
    EXPECT_EQ(L.Exit, 1) << Path.toStdString();
    EXPECT_TRUE(L.Err.contains(QStringLiteral("konnte nicht geschrieben werden"))) << L.Err.toStdString();
  }
}

// With the child's files limited to 4096 bytes, each format fails while being written. The old
// file's bytes must survive, and no other file may remain in the folder.
TEST_F(ExportToolTest, FailedWritingExitsWithOneAndKeepsTheOldFile) {
  const QByteArray Vorher = "the sheet of last year\n";
  for (const char* Name : {"old.pdf", "old.png", "old.bmp"}) {
    QFile Old(Out(Name));
    ASSERT_TRUE(Old.open(QIODevice::WriteOnly));
    Old.write(Vorher);
    Old.close();
    // 4096 bytes is too small for any of these default-sized outputs, so the write must fail
    // partway through.
    const Lauf L = Starte({QStringLiteral("--output"), Out(Name)}, Config(), 4096);
    EXPECT_EQ(L.Exit, 1) << Name;
    EXPECT_TRUE(L.Err.contains(QStringLiteral("konnte nicht geschrieben werden"))) << Name << ": " << L.Err.toStdString();
    // On failure nothing is reported on standard output.
    EXPECT_EQ(L.Out, QString()) << Name;
    EXPECT_EQ(ReadWholeFile(Out(Name)), Vorher) << Name;
  }
  // Nothing else is left in the folder (no temporary files).
  EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), (QStringList{"old.bmp", "old.pdf", "old.png"}));
}

// A symbolic link to a file that does not exist yet. The tool must write through the link, leaving
// it a link, with the picture landing at the target.
TEST_F(ExportToolTest, LinksAreWrittenThrough) {
  // A link to a file: the file gets the sheet and the link stays.
  ASSERT_TRUE(QFile::link(Out("real.png"), Out("link.png")));
  const Lauf L = Starte({QStringLiteral("--width=300"), QStringLiteral("--height=200"), QStringLiteral("--output"),
                         Out("link.png")},
                        Config());
  ASSERT_EQ(L.Exit, 0) << L.Err.toStdString();
  // The link is still a link after the run, not a regular file put in its place.
  EXPECT_TRUE(QFileInfo(Out("link.png")).isSymLink());
  EXPECT_EQ(QImage(Out("real.png")).size(), QSize(300, 200));

  // A link to a full device: written to, found full, reported.
  if (!QFileInfo::exists(QStringLiteral("/dev/full"))) GTEST_SKIP() << "no /dev/full here";
  // Each format is written through a link to /dev/full, which accepts the open and fails the
  // write. The tool must report that failure and leave the link as it was.
  for (const char* Name : {"full.pdf", "full.png", "full.bmp"}) {
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), Out(Name)));
    const Lauf Voll = Starte({QStringLiteral("--output"), Out(Name)}, Config());
    EXPECT_EQ(Voll.Exit, 1) << Name;
    EXPECT_TRUE(Voll.Err.contains(QStringLiteral("konnte nicht geschrieben werden"))) << Name << ": " << Voll.Err.toStdString();
    EXPECT_EQ(Voll.Out, QString()) << Name;
    // The link still points at /dev/full, so the tool did not replace it with a file of its own.
    EXPECT_EQ(QFileInfo(Out(Name)).symLinkTarget(), QStringLiteral("/dev/full")) << Name;
  }
}

// Without --width and --height a picture is 2800 × 1200. An upper-case ".BMP" is still taken as
// BMP, and a PDF sheet is one landscape page.
TEST_F(ExportToolTest, WritesPicturesAndAPdfPage) {
  const Lauf Png = Starte({QStringLiteral("--year"), QStringLiteral("2025"), QStringLiteral("--output"), Out("a.png")},
                       Config());
  ASSERT_EQ(Png.Exit, 0) << Png.Err.toStdString();
  EXPECT_TRUE(Png.Out.contains(QStringLiteral("2025")));
  EXPECT_EQ(QImage(Out("a.png")).size(), QSize(2800, 1200));

  const Lauf Klein = Starte({QStringLiteral("--year=2025"), QStringLiteral("--width=600"), QStringLiteral("--height=340"),
                          QStringLiteral("--output"), Out("b.BMP")},
                         Config());
  ASSERT_EQ(Klein.Exit, 0) << Klein.Err.toStdString();
  // The first two bytes "BM" prove the file really is a BMP, whatever its name says.
  QFile Bmp(Out("b.BMP"));
  ASSERT_TRUE(Bmp.open(QIODevice::ReadOnly));
  EXPECT_EQ(Bmp.read(2), QByteArray("BM"));
  EXPECT_EQ(QImage(Out("b.BMP"), "BMP").size(), QSize(600, 340));

  const Lauf Pdf = Starte({QStringLiteral("--year"), QStringLiteral("2025"), QStringLiteral("--output"), Out("c.pdf")},
                       Config());
  ASSERT_EQ(Pdf.Exit, 0) << Pdf.Err.toStdString();
  const PdfInfo Info = ReadPdf(Out("c.pdf"));
  EXPECT_EQ(Info.Pages, 1);
  EXPECT_TRUE(Info.Landscape());
  // Caps the PDF of one sheet at 20 MiB.
  EXPECT_LT(QFileInfo(Out("c.pdf")).size(), 20 * 1024 * 1024);
}

// Every word of the PDF sheet ends in its month's column, as on the picture: the season begins
// with a two-digit hour ("Frühlingsanfang 15:41" in 2026, "21:30" in 2027) had run up to the next
// column's day numbers, their last digit cut. The columns follow from the page: A4 landscape at
// 300 pixels to the inch inside margins of 10 points, the sheet 40 pixels narrower, six months
// wide. pdftotext gives each word's box by the font's own widths, also where a word is clipped.
TEST_F(ExportToolTest, EveryWordOfThePdfSheetStaysInItsColumn) {
  // Margin in points, and points per pixel at 300 pixels to the inch (0.24).
  constexpr double RAND = 10, PT_JE_PIXEL = 72.0 / 300;
  // A4 landscape is 297 / 25.4 × 72 = 841.89 points wide. Less two margins that is 821.89 points,
  // or 3424 pixels after truncation, and the sheet is 40 fewer: 3384 pixels.
  const int Breite = static_cast<int>((297 / 25.4 * 72 - 2 * RAND) / PT_JE_PIXEL) - 40;
  // Integer division gives 3384 / 6 = 564 pixels per month column, which is 135.36 points.
  const double Spalte = (Breite / 6) * PT_JE_PIXEL;
  // Picks each word's left and right edges and its text from the -bbox output. The vertical edges
  // are matched but not captured.
  const QRegularExpression Wort(QStringLiteral(
      R"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re"));
  for (const char* Jahr : {"2026", "2027", "2030"}) {
    SCOPED_TRACE(Jahr);
    const QString Datei = Out((std::string("sheet-") + Jahr + ".pdf").c_str());
    const Lauf L = Starte({QStringLiteral("--year"), QString::fromUtf8(Jahr), QStringLiteral("--output"), Datei},
                          Config());
    ASSERT_EQ(L.Exit, 0) << L.Err.toStdString();
    // -bbox writes each word with its box, and "-" sends the result to standard output instead of
    // a file.
    const QString Html = Poppler("pdftotext", {QStringLiteral("-bbox"), Datei, QStringLiteral("-")});
    int Woerter = 0, Jahreszeiten = 0;
    for (const QRegularExpressionMatch& M : Wort.globalMatch(Html)) {
      const double xMin = M.captured(1).toDouble(), xMax = M.captured(2).toDouble();
      // Column of the word's left edge. With xMin 145.36 this is (145.36 − 10) / 135.36 = 1, so
      // column 1, ending at 10 + 2 × 135.36 = 280.72. The 1e-6 keeps a word that starts exactly on
      // a column edge from rounding down into the previous column.
      const int Nr = static_cast<int>((xMin - RAND) / Spalte + 1e-6);
      const double Ende = RAND + (Nr + 1) * Spalte;
      EXPECT_LT(xMax, Ende) << M.captured(3).toStdString() << " in column " << Nr;
      ++Woerter;
      // Only the four season begins end in "anfang", so exactly four must be found in each year.
      if (M.captured(3).endsWith(QStringLiteral("anfang"))) ++Jahreszeiten;
    }
    // More than 800 words shows that the text was extracted at all, so the column check did not
    // pass on an empty page.
    EXPECT_GT(Woerter, 800);
    EXPECT_EQ(Jahreszeiten, 4);
  }
}

// A successful run must write nothing to standard error, even where Qt would add a note about a
// missing XDG_RUNTIME_DIR. Qt's other messages, however, must still get through.
TEST_F(ExportToolTest, SuccessIsQuietOnStandardError) {
  // Without XDG_RUNTIME_DIR (a container, a service, after su) Qt would add a note of its own.
  const QStringList OhneLaufzeitordner = {QStringLiteral("XDG_RUNTIME_DIR=")};
  for (const char* Name : {"quiet.png", "quiet.pdf"}) {
    // "XDG_RUNTIME_DIR=" removes that variable from the child's environment, as Starte treats an
    // empty value.
    const Lauf L = Starte({QStringLiteral("--output"), Out(Name)}, Config(), RLIM_INFINITY, OhneLaufzeitordner);
    EXPECT_EQ(L.Exit, 0) << Name;
    EXPECT_EQ(L.Err.toStdString(), "") << Name;
    // With nothing stored and no --year, the report names the current year. A picture's report
    // gives its size, and a PDF's report gives the page.
    EXPECT_EQ(L.Out, Out(Name) + QStringLiteral(" geschrieben: das Jahresblatt %1").arg(QDate::currentDate().year()) +
                         (QString::fromUtf8(Name).endsWith(QLatin1String(".png")) ? QStringLiteral(", 2800 × 1200 Pixel.\n")
                                                                                   : QStringLiteral(" auf einer A4-Seite quer.\n")))
        << Name;
  }
  // Qt's other messages still reach standard error, here those of its plugin loading.
  const Lauf Gespraechig = Starte({QStringLiteral("--output"), Out("loud.png")}, Config(), RLIM_INFINITY,
                                  OhneLaufzeitordner + QStringList{QStringLiteral("QT_DEBUG_PLUGINS=1")});
  // QT_DEBUG_PLUGINS makes Qt write about loading its plugins, so standard error must not be
  // empty. The note about XDG_RUNTIME_DIR must still be missing from it.
  EXPECT_EQ(Gespraechig.Exit, 0);
  EXPECT_FALSE(Gespraechig.Err.isEmpty());
  EXPECT_FALSE(Gespraechig.Err.contains(QStringLiteral("XDG_RUNTIME_DIR")));
}

// Stores the year 2031 with other choices. A run without --year must then draw the same picture as
// --year 2031 and a different one from 2032, and the store file must keep both its bytes and its
// modification time.
TEST_F(ExportToolTest, DrawsTheStoredSettingsWithoutWritingThem) {
  EinstellTyp E;
  Einstell::SetDefault(&E);
  E.Jahr = 2031;
  E.RegionNr = BE;
  E.MarkSamstage = true;
  StoreSettings(E);
  // The file the IniStore writes below Config. The test only goes on if storing created it.
  const QString StoreFile = Config() + QStringLiteral("/Fendrach/Jahrweiser.conf");
  ASSERT_TRUE(QFile::exists(StoreFile));
  const QByteArray Vorher = Hash(StoreFile);
  // The time is checked as well as the hash, because rewriting the same bytes would leave the hash
  // as it was.
  const QDateTime Zeit = QFileInfo(StoreFile).lastModified();

  const QStringList Klein = {QStringLiteral("--width"), QStringLiteral("900"), QStringLiteral("--height"),
                             QStringLiteral("400")};
  ASSERT_EQ(Starte(Klein + QStringList{QStringLiteral("--output"), Out("stored.png")}, Config()).Exit, 0);
  ASSERT_EQ(Starte(Klein + QStringList{QStringLiteral("--year"), QStringLiteral("2031"), QStringLiteral("--output"),
                                    Out("2031.png")},
                Config())
                .Exit,
            0);
  ASSERT_EQ(Starte(Klein + QStringList{QStringLiteral("--year"), QStringLiteral("2032"), QStringLiteral("--output"),
                                    Out("2032.png")},
                Config())
                .Exit,
            0);
  // QImage equality compares the pixels, so the stored values, year included, really reached the
  // drawing.
  EXPECT_EQ(QImage(Out("stored.png")), QImage(Out("2031.png")));
  EXPECT_NE(QImage(Out("stored.png")), QImage(Out("2032.png")));

  EXPECT_EQ(Hash(StoreFile), Vorher);
  EXPECT_EQ(QFileInfo(StoreFile).lastModified(), Zeit);
}

// With an empty settings folder the tool may create the store file, but that file must hold no
// name=value entry. If no file was created, the test passes.
TEST_F(ExportToolTest, FreshStoreStaysEmpty) {
  ASSERT_EQ(Starte({QStringLiteral("--output"), Out("fresh.png"), QStringLiteral("--width"), QStringLiteral("300"),
                 QStringLiteral("--height"), QStringLiteral("200")},
                Config())
                .Exit,
            0);
  QFile StoreFile(Config() + QStringLiteral("/Fendrach/Jahrweiser.conf"));
  if (StoreFile.open(QIODevice::ReadOnly)) {
    EXPECT_FALSE(StoreFile.readAll().contains("="));
  }
}

// "Es sind N Seiten zu drucken" on standard error: N, or -1.
int SeitenDerPruefung(const QString& Err) {
  const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^Es sind (\\d+) Seiten zu drucken$"),
                                                       QRegularExpression::MultilineOption)
                                        .match(Err);
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// "-f N -l N" limits the extracted text to page N alone.
QString Seite(const QString& Pdf, int Nr) {
  const QString N = QString::number(Nr);
  return Poppler("pdftotext", {QStringLiteral("-f"), N, QStringLiteral("-l"), N, Pdf, QStringLiteral("-")});
}

TEST_F(ExportToolTest, FlightDiaryPagesComeInPrintOrder) {
  // 1 to 10 March 2025 with two pages for Saturdays, Sundays and Wednesdays: 10 days, and the
  // 1st, 2nd, 5th, 8th and 9th twice.
  const Lauf L = Starte({QStringLiteral("--flugtagebuch"), QStringLiteral("--gelaende"), QStringLiteral("pinzberg"),
                         QStringLiteral("--von"), QStringLiteral("1.3.2025"), QStringLiteral("--bis=10.3.2025"),
                         QStringLiteral("--doppelt"), QStringLiteral("--output"), Out("diary.pdf")},
                        Config());
  ASSERT_EQ(L.Exit, 0) << L.Err.toStdString();
  // The count the tool prints before printing must match the pages the PDF really has.
  EXPECT_EQ(SeitenDerPruefung(L.Err), 15) << L.Err.toStdString();
  EXPECT_TRUE(L.Out.contains(QStringLiteral("das Flugtagebuch, 15 Seiten auf A4 hochkant"))) << L.Out.toStdString();
  const PopplerPdfInfo Info = ReadPdfInfo(Out("diary.pdf"));
  EXPECT_EQ(Info.Pages, 15);
  EXPECT_FALSE(Info.Landscape());
  // 595.3 points is the width of A4 portrait.
  EXPECT_NEAR(Info.Width, 595.3, 0.1);
  EXPECT_EQ(Info.Title, QStringLiteral("Flugtagebuch"));
  const QString Erste = Seite(Out("diary.pdf"), 1);
  EXPECT_TRUE(Erste.contains(QStringLiteral("FLUGTAGEBUCH PINZBERG"))) << Erste.toStdString();
  EXPECT_TRUE(Erste.contains(QStringLiteral("01.03.25"))) << Erste.toStdString();
  // The last page holds the last day of the range, so the pages run forward.
  EXPECT_TRUE(Seite(Out("diary.pdf"), 15).contains(QStringLiteral("10.03.25")));

  // Backwards, with a first day past the end of February: the check corrects it and says so,
  // and page 1 is the last day.
  const Lauf R = Starte({QStringLiteral("--flugtagebuch"), QStringLiteral("--von"), QStringLiteral("30.2.2025"),
                         QStringLiteral("--bis"), QStringLiteral("2.3.2025"), QStringLiteral("--einfach"),
                         QStringLiteral("--rueckwaerts"), QStringLiteral("--output"), Out("back.pdf")},
                        Config());
  // The impossible 30 February becomes 28.02.25 with a note. With --einfach, each of the three
  // days from 28 February to 2 March gets one page, and --rueckwaerts makes them run backwards.
  ASSERT_EQ(R.Exit, 0) << R.Err.toStdString();
  EXPECT_TRUE(R.Err.contains(QStringLiteral("Beginn des Drucks auf 28.02.25 gesetzt"))) << R.Err.toStdString();
  EXPECT_EQ(SeitenDerPruefung(R.Err), 3);
  EXPECT_EQ(ReadPdfInfo(Out("back.pdf")).Pages, 3);
  // Page order from page 1 to page 3, last day first.
  const char* const Tage[] = {"02.03.25", "01.03.25", "28.02.25"};
  for (int Nr = 1; Nr <= 3; ++Nr) {
    EXPECT_TRUE(Seite(Out("back.pdf"), Nr).contains(QString::fromUtf8(Tage[Nr - 1]))) << Nr;
  }
  // Without --gelaende the site is the record's first one, headed in capitals as on the screen.
  EXPECT_TRUE(Seite(Out("back.pdf"), 1).contains(QStringLiteral("FLUGTAGEBUCH PINZBERG")));
}

// The last day of the calendar, backs only: the check says no day follows 31.12.9999 and names
// the pages the file then holds (none: a white page), instead of one page and a year of them.
TEST_F(ExportToolTest, FlightDiaryEndsWithTheLastDayOfTheCalendar) {
  // Seiten goes to --seiten, Doppelt adds --doppelt, and Anzahl is the page count the tool must
  // announce.
  struct Fall {
    const char* Seiten;
    bool Doppelt;
    int Anzahl;
  };
  // Backs only, single or doubled, announce 0 pages. Fronts announce the one page of 31.12.9999.
  for (const Fall& F : {Fall{"hinten", false, 0}, Fall{"hinten", true, 0}, Fall{"vorne", false, 1}}) {
    SCOPED_TRACE(std::string(F.Seiten) + (F.Doppelt ? " doppelt" : ""));
    QStringList Args{QStringLiteral("--flugtagebuch"), QStringLiteral("--von"), QStringLiteral("31.12.9999"),
                     QStringLiteral("--bis"), QStringLiteral("31.12.9999"), QStringLiteral("--seiten"),
                     QString::fromUtf8(F.Seiten), QStringLiteral("--output"), Out("ende.pdf")};
    if (F.Doppelt) Args << QStringLiteral("--doppelt");
    const Lauf L = Starte(Args, Config());
    ASSERT_EQ(L.Exit, 0) << L.Err.toStdString();
    EXPECT_TRUE(L.Err.contains(QStringLiteral("Nach dem 31.12.9999 gibt es keinen Tag mehr"))) << L.Err.toStdString();
    EXPECT_EQ(SeitenDerPruefung(L.Err), F.Anzahl) << L.Err.toStdString();
    // Even with 0 pages announced the PDF holds one page, the white one the comment above names.
    EXPECT_EQ(ReadPdfInfo(Out("ende.pdf")).Pages, 1);
    // The day is printed only when its page is really made.
    EXPECT_EQ(Seite(Out("ende.pdf"), 1).contains(QStringLiteral("31.12.99")), F.Anzahl == 1);
    // No page of a later day, printed as "02.01.99", may appear.
    EXPECT_FALSE(Seite(Out("ende.pdf"), 1).contains(QStringLiteral("02.01.99")));
  }
}

// The stored site is Marloffstein, from 6 to 7 August 2026, with no doubled weekend pages. Without
// options the tool makes two pages, the first headed with that site and day.
TEST_F(ExportToolTest, FlightDiaryTakesTheStoredChoicesAndTheGivenOnes) {
  StoreDiary([](FlugbuchDataTyp& FD) {
    FD.GelaendeStr = GELAENDE_MARLOFFSTEIN;
    FD.DatumVon = DateRec{6, 8, 2026};
    FD.DatumBis = DateRec{7, 8, 2026};
    FD.WochenendenDoppelt = false;
  });
  const Lauf Gespeichert = Starte({QStringLiteral("--flugtagebuch"), QStringLiteral("--output"), Out("stored.pdf")},
                                  Config());
  ASSERT_EQ(Gespeichert.Exit, 0) << Gespeichert.Err.toStdString();
  EXPECT_EQ(SeitenDerPruefung(Gespeichert.Err), 2);
  EXPECT_EQ(ReadPdfInfo(Out("stored.pdf")).Pages, 2);
  const QString Erste = Seite(Out("stored.pdf"), 1);
  EXPECT_TRUE(Erste.contains(QStringLiteral("FLUGTAGEBUCH MARLOFFSTEIN"))) << Erste.toStdString();
  EXPECT_TRUE(Erste.contains(QStringLiteral("06.08.26"))) << Erste.toStdString();

  // An option given replaces its stored value only.
  const Lauf Gegeben = Starte({QStringLiteral("--flugtagebuch"), QStringLiteral("--gelaende=PINZBERG"),
                               QStringLiteral("--output"), Out("given.pdf")},
                              Config());
  ASSERT_EQ(Gegeben.Exit, 0) << Gegeben.Err.toStdString();
  const QString Pinzberg = Seite(Out("given.pdf"), 2);
  EXPECT_TRUE(Pinzberg.contains(QStringLiteral("FLUGTAGEBUCH PINZBERG"))) << Pinzberg.toStdString();
  EXPECT_TRUE(Pinzberg.contains(QStringLiteral("07.08.26"))) << Pinzberg.toStdString();

  // A full disk: exit 1, and the file that was there stays.
  const QByteArray Vorher = "last season's diary\n";
  QFile Old(Out("old.pdf"));
  ASSERT_TRUE(Old.open(QIODevice::WriteOnly));
  Old.write(Vorher);
  Old.close();
  // The same 4096-byte limit as for the sheets. The diary's failed write must also leave the old
  // file whole.
  const Lauf Voll = Starte({QStringLiteral("--flugtagebuch"), QStringLiteral("--output"), Out("old.pdf")}, Config(), 4096);
  EXPECT_EQ(Voll.Exit, 1);
  EXPECT_TRUE(Voll.Err.contains(QStringLiteral("konnte nicht geschrieben werden"))) << Voll.Err.toStdString();
  EXPECT_EQ(ReadWholeFile(Out("old.pdf")), Vorher);
}

// Runs the tool with arguments and environment given as the system's own bytes (QProcess would
// pass them through QString and change what is no UTF-8).
// With Wurzel, the tool (Programm, a path inside it) runs with that folder as the root of its
// file system and Arbeitsordner as its current folder.
Lauf StarteRoh(const std::vector<std::string>& Args, const std::vector<std::pair<std::string, std::string>>& Env,
               const char* Programm = JW_EXPORT_TOOL, const char* Wurzel = nullptr,
               const char* Arbeitsordner = nullptr) {
  // One pipe for standard output and one for standard error, each read by the parent after the
  // fork.
  int Aus[2];
  int Err[2];
  Lauf L;
  // If a pipe cannot be made, the result keeps Exit -1.
  if (pipe(Aus) != 0 || pipe(Err) != 0) return L;
  const pid_t Kind = fork();
  // In the child both pipes' write ends replace standard output and error. The given variables are
  // then added to the inherited environment, and the offscreen platform is set after them.
  if (Kind == 0) {
    dup2(Aus[1], STDOUT_FILENO);
    dup2(Err[1], STDERR_FILENO);
    for (const auto& [Name, Wert] : Env) setenv(Name.c_str(), Wert.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // execv needs writable char pointers and Args is const, hence the copy. argv[0] is the
    // program's own path.
    std::vector<std::string> Kopie = Args;
    std::vector<char*> Argv{const_cast<char*>(Programm)};
    for (std::string& Arg : Kopie) Argv.push_back(Arg.data());
    Argv.push_back(nullptr);
    // chroot first, then chdir, so the working folder is looked up inside the new root. Status 126
    // for a failed root or folder keeps this case apart from 127, a failed exec.
    if (Wurzel != nullptr && (chroot(Wurzel) != 0 || chdir(Arbeitsordner) != 0)) _exit(126);
    execv(Programm, Argv.data());
    // _exit, not exit, so the child does not run the parent's exit handlers or flush buffers it
    // inherited from it.
    _exit(127);
  }
  // The parent must close its copies of the write ends. Otherwise reading would never see end of
  // file after the child exits.
  close(Aus[1]);
  close(Err[1]);
  // Reads until end of file or an error, then closes the descriptor and decodes the bytes as
  // UTF-8.
  auto Lies = [](int Fd) {
    QByteArray Text;
    char Puffer[4096];
    ssize_t n;
    while ((n = read(Fd, Puffer, sizeof Puffer)) > 0) Text.append(Puffer, n);
    close(Fd);
    return QString::fromUtf8(Text);
  };
  L.Out = Lies(Aus[0]);
  L.Err = Lies(Err[0]);
  int Status = 0;
  // Waits for the child only after both pipes are drained. A status not from a normal exit counts
  // as -1.
  waitpid(Kind, &Status, 0);
  L.Exit = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
  return L;
}

// The store's name is taken by a pipe, then by a link to /dev/zero. Reading either as a file would
// block or never end. The tool must warn with "no regular file", draw anyway, and leave the entry
// as it was.
TEST_F(ExportToolTest, SettingsThatAreNoFileNeverStopTheTool) {
  const QString StoreFile = Config() + QStringLiteral("/Fendrach/Jahrweiser.conf");
  ASSERT_TRUE(QDir().mkpath(Config() + QStringLiteral("/Fendrach")));
  const struct {
    const char* Name;
    std::function<bool()> Anlegen;
  } Faelle[] = {
      {"a pipe", [&] { return mkfifo(StoreFile.toLocal8Bit().constData(), 0600) == 0; }},
      {"a link to /dev/zero", [&] { return QFile::link(QStringLiteral("/dev/zero"), StoreFile); }},
  };
  for (const auto& Fall : Faelle) {
    // Removes the entry left by the previous case, so the next one can be created in its place.
    QFile::remove(StoreFile);
    ASSERT_TRUE(Fall.Anlegen()) << Fall.Name;
    const Lauf L = Starte({QStringLiteral("--width=300"), QStringLiteral("--height=200"), QStringLiteral("--output"),
                          Out("x.png")},
                         Config());
    EXPECT_EQ(L.Exit, 0) << Fall.Name << ": " << L.Err.toStdString();
    EXPECT_TRUE(L.Err.contains(QStringLiteral("no regular file"))) << L.Err.toStdString();
    // The tool never writes the settings: the entry is as it was, nothing was put beside it.
    EXPECT_FALSE(QFileInfo(StoreFile).isFile()) << Fall.Name;
    // QDir::System also lists pipes and links, so this proves that the only entry is the store's
    // name and that nothing new was put beside it.
    EXPECT_EQ(QDir(Config() + QStringLiteral("/Fendrach")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Jahrweiser.conf")})
        << Fall.Name;
  }
}

// The third line opens a section that never closes. The tool must name that line, draw with the
// values around it, and leave the file byte for byte.
TEST_F(ExportToolTest, DamagedSettingsAreReadAroundButNeverRewritten) {
  const QString StoreFile = Config() + QStringLiteral("/Fendrach/Jahrweiser.conf");
  ASSERT_TRUE(QDir().mkpath(Config() + QStringLiteral("/Fendrach")));
  const QByteArray Beschaedigt = "[1.0]\nRegion=8\n[broken\nJahr=2031\nMarkSamstage=1\n";
  QFile Datei(StoreFile);
  ASSERT_TRUE(Datei.open(QIODevice::WriteOnly));
  Datei.write(Beschaedigt);
  Datei.close();
  const QStringList Klein = {QStringLiteral("--width=900"), QStringLiteral("--height=400"), QStringLiteral("--output")};
  const Lauf L = Starte(Klein + QStringList{Out("damaged.png")}, Config());
  ASSERT_EQ(L.Exit, 0) << L.Err.toStdString();
  // The warning names the damaged line by its number.
  EXPECT_TRUE(L.Err.contains(QStringLiteral("line 3"))) << L.Err.toStdString();
  EXPECT_EQ(ReadWholeFile(StoreFile), Beschaedigt);
  EXPECT_EQ(QDir(Config() + QStringLiteral("/Fendrach")).entryList(QDir::Files), QStringList{"Jahrweiser.conf"});

  // The sheet is that of the values around the damaged line.
  EinstellTyp E;
  Einstell::SetDefault(&E);
  E.RegionNr = BE;
  E.Jahr = 2031;
  E.MarkSamstage = true;
  const QString Sauber = Dir.filePath(QStringLiteral("clean"));
  {
    // The block ends Store's life after the backend is reset and before the tool runs on this
    // second folder.
    IniStore Store(Sauber.toStdString());
    L_REGIST_SetBackend(&Store);
    Einstell::Init();
    Einstell::StoreMask(&E);
    L_REGIST_SetBackend(nullptr);
  }
  ASSERT_EQ(Starte(Klein + QStringList{Out("clean.png")}, Sauber).Exit, 0);
  // Pixel equality with the picture of a cleanly stored copy of the same values proves the values
  // around the damaged line were read.
  EXPECT_EQ(QImage(Out("damaged.png")), QImage(Out("clean.png")));
}

// An output name with bytes that are not UTF-8 must be refused with status 2, before any file is
// created. A settings folder with such bytes in its name must still be found.
TEST_F(ExportToolTest, FileNamesAreTakenInTheSystemsOwnBytes) {
  // An output name that is no UTF-8 would be written under another name: it is refused.
  const std::string Schlecht = Dir.filePath(QStringLiteral("bad")).toStdString() + "\xFF\xFE.png";
  // StarteRoh is needed here because QProcess would pass the name through QString.
  const Lauf Name = StarteRoh({"--output", Schlecht}, {{"XDG_CONFIG_HOME", Config().toStdString()}});
  EXPECT_EQ(Name.Exit, 2);
  EXPECT_TRUE(Name.Err.contains(QStringLiteral("ist kein gültiges UTF-8"))) << Name.Err.toStdString();
  // No file at all may appear at the top of the test folder.
  EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList());

  // Settings below a folder whose name is no UTF-8 are found there.
  const std::string Ordner = Dir.filePath(QStringLiteral("conf")).toStdString() + "\xFF";
  {
    IniStore Store(Ordner);
    L_REGIST_SetBackend(&Store);
    Einstell::Init();
    EinstellTyp E;
    Einstell::SetDefault(&E);
    E.Jahr = 1987;
    Einstell::StoreMask(&E);
    L_REGIST_SetBackend(nullptr);
  }
  // The report names 1987, the year stored in that folder, so the store below the raw byte name
  // was read.
  const Lauf Gelesen = StarteRoh({"--width=300", "--height=200", "--output", Out("jahr.png").toStdString()},
                                 {{"XDG_CONFIG_HOME", Ordner}});
  EXPECT_EQ(Gelesen.Exit, 0) << Gelesen.Err.toStdString();
  EXPECT_TRUE(Gelesen.Out.contains(QStringLiteral("1987"))) << Gelesen.Out.toStdString();
  std::error_code Ec;
  // The error code keeps a failed removal from throwing.
  std::filesystem::remove_all(Ordner, Ec);  // a name QTemporaryDir cannot spell
}

// Needs root for chroot and a statically linked tool, since the new root holds no libraries.
TEST_F(ExportToolTest, ThePicturePartIsNeverLookedForInTheCurrentFolder) {
  // Where the tool cannot find itself (no /proc, as inside this root folder), a program planted
  // at ../libexec/jahrweiser/jahrweiser-export-bild below the current folder must not run.
  if (geteuid() != 0) GTEST_SKIP() << "a root folder of its own needs root";
  if (!JW_EXPORT_STATISCH) GTEST_SKIP() << "the tool is not linked statically here";
  namespace fs = std::filesystem;
  // Inside the new root: bin holds the tool, arbeit/unten is the working folder, and
  // arbeit/libexec/jahrweiser holds a program planted at ../libexec/jahrweiser relative to that
  // working folder.
  const fs::path Wurzel = Dir.filePath(QStringLiteral("wurzel")).toStdString();
  fs::create_directories(Wurzel / "bin");
  fs::create_directories(Wurzel / "arbeit" / "unten");
  fs::create_directories(Wurzel / "arbeit" / "libexec" / "jahrweiser");
  fs::copy_file(JW_EXPORT_TOOL, Wurzel / "bin" / "jahrweiser-export");
  fs::copy_file(JW_FREMDES_PROGRAMM, Wurzel / "arbeit" / "libexec" / "jahrweiser" / "jahrweiser-export-bild");
  // No proc inside the root, so the tool cannot learn its own path from there.
  ASSERT_FALSE(fs::exists(Wurzel / "proc"));

  const Lauf Gepflanzt =
      StarteRoh({"--output", "jahr.png"}, {}, "/bin/jahrweiser-export", Wurzel.c_str(), "/arbeit/unten");
  // The planted program must not have run. The tool fails with status 1 and names the installed
  // path it looked at.
  EXPECT_FALSE(Gepflanzt.Out.contains(QStringLiteral("planted program ran"))) << Gepflanzt.Out.toStdString();
  EXPECT_EQ(Gepflanzt.Exit, 1) << Gepflanzt.Err.toStdString();
  EXPECT_TRUE(Gepflanzt.Err.contains(QStringLiteral("Bilder können nicht gezeichnet werden: der Teil " JW_EXPORT_BILD_INSTALLIERT)))
      << Gepflanzt.Err.toStdString();

  // The part at its installed place is the one that runs.
  const fs::path Installiert = Wurzel / fs::path(JW_EXPORT_BILD_INSTALLIERT).relative_path();
  fs::create_directories(Installiert.parent_path());
  fs::copy_file(JW_FREMDES_PROGRAMM, Installiert);
  const Lauf Richtig =
      StarteRoh({"--output", "jahr.png"}, {}, "/bin/jahrweiser-export", Wurzel.c_str(), "/arbeit/unten");
  // The exit status and output now come from the copied program, which shows the tool started it
  // at the installed path.
  EXPECT_EQ(Richtig.Exit, 42) << Richtig.Err.toStdString();
  EXPECT_TRUE(Richtig.Out.contains(QStringLiteral("ran as " JW_EXPORT_BILD_INSTALLIERT))) << Richtig.Out.toStdString();
}

// A sticky folder open to everyone, like /tmp, holds links owned by another user. The tool must
// refuse each one with status 1, keep the link, leave this user's file unchanged, and create no
// file behind a link to a missing target.
TEST_F(ExportToolTest, ALinkAnotherUserPlantedInASharedFolderIsNotFollowed) {
  // As with "echo x > shared/kalender.pdf" where the system guards links: another user's link
  // in a folder like /tmp does not lead the tool to one of this user's files.
  if (geteuid() != 0) GTEST_SKIP() << "making another user's link needs root";
  const QString Geteilt = Dir.filePath(QStringLiteral("geteilt"));
  ASSERT_TRUE(QDir().mkpath(Geteilt));
  // 01777 is sticky and writable by everyone, the mode of a shared folder such as /tmp.
  ASSERT_EQ(chmod(QFile::encodeName(Geteilt).constData(), 01777), 0);
  const QString Opfer = Out("meins.pdf");
  QFile Datei(Opfer);
  ASSERT_TRUE(Datei.open(QIODevice::WriteOnly));
  Datei.write("mein Kalender");
  Datei.close();
  for (const char* Name : {"kalender.pdf", "kalender.csv", "kalender.png", "neu.ics"}) {
    const QString Link = Geteilt + QLatin1Char('/') + QString::fromUtf8(Name);
    // neu.ics points at a file that does not exist yet, to check that the tool also refuses to
    // create a file through such a link.
    const QString Ziel = QString::fromUtf8(Name) == QLatin1String("neu.ics") ? Out("neu.ics") : Opfer;
    ASSERT_TRUE(QFile::link(Ziel, Link));
    // lchown changes the owner of the link itself, not of its target, to a user other than root.
    ASSERT_EQ(lchown(QFile::encodeName(Link).constData(), 12345, 12345), 0);
    QStringList Args = {QStringLiteral("--output"), Link};
    // Only the picture needs a size. A small one keeps the run short.
    if (Link.endsWith(QLatin1String(".png"))) Args << QStringLiteral("--width=300") << QStringLiteral("--height=200");
    const Lauf L = Starte(Args, Config());
    EXPECT_EQ(L.Exit, 1) << Name << ": " << L.Err.toStdString();
    EXPECT_TRUE(L.Err.contains(QStringLiteral("the link ") + Link)) << Name << ": " << L.Err.toStdString();
    EXPECT_EQ(QFileInfo(Link).symLinkTarget(), Ziel) << Name;
  }
  EXPECT_EQ(ReadWholeFile(Opfer), QByteArray("mein Kalender"));
  EXPECT_FALSE(QFileInfo::exists(Out("neu.ics")));
}

}  // namespace

// Stored 25 becomes 2025 in the report and in the rows. Given on the command line, 25 is refused
// with status 2, while 150 is written as the year 0150.
TEST_F(ExportToolTest, TheReportNamesTheYearTheSheetShows) {
  // A stored year below 100 stands for 19xx or 20xx on the sheet, and so in the files and in
  // what the tool says; a year given on the command line is taken as written.
  EinstellTyp E;
  Einstell::SetDefault(&E);
  E.Jahr = 25;
  StoreSettings(E);
  const Lauf L = Starte({QStringLiteral("--output"), Out("y.csv")}, Config());
  ASSERT_EQ(L.Exit, 0) << L.Err.toStdString();
  EXPECT_EQ(L.Out, Out("y.csv") + QStringLiteral(" geschrieben: das Jahr 2025, eine Zeile je Tag.\n"));
  // The first data row follows the header's CR LF and begins with the full date.
  EXPECT_TRUE(ReadWholeFile(Out("y.csv")).contains("\r\n2025-01-01,"));

  const Lauf Kurz = Starte({QStringLiteral("--year"), QStringLiteral("25"), QStringLiteral("--output"), Out("z.csv")},
                           Config());
  EXPECT_EQ(Kurz.Exit, 2);
  EXPECT_TRUE(Kurz.Err.contains(QStringLiteral("'--year' muss ein ausgeschriebenes Jahr von 100 bis 65535 (wie 2026) "
                                               "sein, nicht '25'")))
      << Kurz.Err.toStdString();
  EXPECT_FALSE(QFile::exists(Out("z.csv")));

  const Lauf Alt = Starte({QStringLiteral("--year"), QStringLiteral("150"), QStringLiteral("--output"), Out("150.csv")},
                          Config());
  ASSERT_EQ(Alt.Exit, 0) << Alt.Err.toStdString();
  // The year is padded to four digits in the date field.
  EXPECT_TRUE(ReadWholeFile(Out("150.csv")).contains("\r\n0150-01-01,"));
}

// Calendar files and tables refuse stored years outside 1 to 9999, and sheets and pictures those
// outside 1 to 65535. A refused run exits with 2, says nothing on standard output and leaves no
// file. 12000 as a PDF and 9999 as a calendar file are written.
TEST_F(ExportToolTest, AStoredYearTheFileCannotHoldIsRefused) {
  // Before, 12000 gave a calendar file without a single event, 70000 and -5 silently the
  // years 4464 and 65531. Now the tool says so, exits with 2 and writes nothing.
  struct Fall {
    int32_t Jahr;
    const char* Datei;
    // nullptr marks a case that must succeed and name its year in the report.
    const char* Meldung;  // nullptr: written
  };
  const char* const DATEN = "passt nicht in eine Kalenderdatei oder Tabelle (Jahre 1 bis 9999)";
  const char* const BLATT = "hat kein Jahresblatt (Jahre 1 bis 65535)";
  const Fall Faelle[] = {
      {12000, "a.ics", DATEN}, {12000, "a.csv", DATEN},   {12000, "a.pdf", nullptr}, {70000, "b.ics", DATEN},
      {70000, "b.pdf", BLATT}, {70000, "b.png", BLATT},   {-5, "c.ics", DATEN},      {-5, "c.csv", DATEN},
      {-5, "c.bmp", BLATT},    {0, "d.pdf", BLATT},       {9999, "e.ics", nullptr},
  };
  for (const Fall& F : Faelle) {
    EinstellTyp E;
    Einstell::SetDefault(&E);
    E.Jahr = F.Jahr;
    StoreSettings(E);
    QStringList Args = {QStringLiteral("--output"), Out(F.Datei)};
    // Only pictures take a size, kept small to keep the run short.
    if (QString::fromUtf8(F.Datei).endsWith(QLatin1String(".png")) || QString::fromUtf8(F.Datei).endsWith(QLatin1String(".bmp"))) {
      Args << QStringLiteral("--width=300") << QStringLiteral("--height=200");
    }
    const Lauf L = Starte(Args, Config());
    if (F.Meldung == nullptr) {
      EXPECT_EQ(L.Exit, 0) << F.Jahr << " " << F.Datei << ": " << L.Err.toStdString();
      EXPECT_TRUE(L.Out.contains(QString::number(F.Jahr))) << L.Out.toStdString();
      continue;
    }
    EXPECT_EQ(L.Exit, 2) << F.Jahr << " " << F.Datei;
    EXPECT_TRUE(L.Err.contains(QStringLiteral("das gespeicherte Jahr %1 ").arg(F.Jahr) + QString::fromUtf8(F.Meldung) +
                               QStringLiteral("; bitte ein Jahr mit --year angeben")))
        << F.Jahr << " " << F.Datei << ": " << L.Err.toStdString();
    // A refused run writes nothing to standard output and leaves no file.
    EXPECT_EQ(L.Out, QString()) << F.Datei;
    EXPECT_FALSE(QFile::exists(Out(F.Datei))) << F.Datei;
  }
  // The year given on the command line is written whatever is stored.
  const Lauf Gegeben = Starte({QStringLiteral("--year=2026"), QStringLiteral("--output"), Out("f.ics")}, Config());
  // The store still holds 9999 from the last case, but --year=2026 is taken instead.
  EXPECT_EQ(Gegeben.Exit, 0) << Gegeben.Err.toStdString();
}

// The DTSTAMP of a calendar file.
QString Zeitstempel(const QString& Datei) {
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("\r\nDTSTAMP:(\\d{8}T\\d{6}Z)\r\n")).match(QString::fromUtf8(ReadWholeFile(Datei)));
  return m.hasMatch() ? m.captured(1) : QString();
}

// A valid SOURCE_DATE_EPOCH fixes the DTSTAMP with no message. Each unusable value brings exactly
// one warning line, and the stamp then comes from the clock.
TEST_F(ExportToolTest, ASourceDateEpochNoCalendarCanNameFallsBackToTheClock) {
  const QStringList Args = {QStringLiteral("--year=2025"), QStringLiteral("--output"), Out("e.ics")};
  const Lauf Fest = Starte(Args, Config(), RLIM_INFINITY, {QStringLiteral("SOURCE_DATE_EPOCH=1700000000")});
  ASSERT_EQ(Fest.Exit, 0) << Fest.Err.toStdString();
  EXPECT_EQ(Fest.Err, QString());
  EXPECT_EQ(Zeitstempel(Out("e.ics")), QStringLiteral("20231114T221320Z"));

  // Before, 99999999999999 gave the DTSTAMP 1 January 1970.
  const QString Jetzt = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd"));
  // Too large, past the end of the range, negative, not a number at all, and a number with a unit
  // appended.
  for (const char* Wert : {"99999999999999", "253402300800", "-1", "gestern", "1700000000s"}) {
    const Lauf L = Starte(Args, Config(), RLIM_INFINITY, {QStringLiteral("SOURCE_DATE_EPOCH=") + QString::fromUtf8(Wert)});
    ASSERT_EQ(L.Exit, 0) << Wert << ": " << L.Err.toStdString();
    EXPECT_EQ(L.Err, QStringLiteral("jahrweiser-export: Warnung: SOURCE_DATE_EPOCH='") + QString::fromUtf8(Wert) +
                         QStringLiteral("' ist kein Zeitpunkt von 1970 bis 9999 in Sekunden seit dem 1.1.1970 UTC; es "
                                        "gilt die Uhr\n"));
    // The clock's stamp must begin with today's UTC date.
    EXPECT_TRUE(Zeitstempel(Out("e.ics")).startsWith(Jetzt)) << Wert << ": " << Zeitstempel(Out("e.ics")).toStdString();
  }
}

TEST_F(ExportToolTest, TheToolSpeaksGerman) {
  const Lauf Hilfe = Starte({QStringLiteral("-h")}, Config());
  EXPECT_EQ(Hilfe.Exit, 0);
  EXPECT_TRUE(Hilfe.Out.startsWith(QStringLiteral("Aufruf: jahrweiser-export "))) << Hilfe.Out.toStdString();
  for (const char* Text : {"Optionen:", "Das Flugtagebuch (--flugtagebuch):", "Beispiele:", "Rückgabewert: 0 "}) {
    EXPECT_TRUE(Hilfe.Out.contains(QString::fromUtf8(Text))) << Text;
  }
  const Lauf Falsch = Starte({QStringLiteral("--farbe")}, Config());
  EXPECT_EQ(Falsch.Err, QStringLiteral("jahrweiser-export: unbekanntes Argument '--farbe'\n"
                                       "Alle Optionen zeigt: jahrweiser-export --help\n"));
  const Lauf Ics = Starte({QStringLiteral("--year=2025"), QStringLiteral("--sun"), QStringLiteral("--output"), Out("s.ics")},
                          Config());
  // With --sun and the default region, the report counts each kind of event in 2025, including 365
  // days of sun times.
  EXPECT_EQ(Ics.Out, Out("s.ics") + QStringLiteral(" geschrieben: das Jahr 2025 für Bayern: 12 gesetzliche Feiertage, "
                                                   "48 weitere benannte Tage, 4 Jahreszeitenanfänge, 49 Mondphasen, "
                                                   "365 Tage von Sonnenaufgang bis Sonnenuntergang.\n"));
}

// The first new moon of 2100 in the calendar file: PyEphem has it at 10 January, 12:55:11 UT
// (ephem.next_new_moon('2100/1/1')); the precise computation within a minute of it, the
// lunation table's walk far from its years hours away.
TEST_F(ExportToolTest, PreciseAstronomyByOptionOrByTheStoredSetting) {
  // Splits the file at "BEGIN:VEVENT" and returns the 16 characters after "DTSTART:" in the first
  // part whose summary is Neumond. Returns an empty text when the file or such an event is
  // missing.
  auto ErsterNeumond = [&](const QStringList& Optionen, const char* Name) -> QString {
    const Lauf L = Starte(Optionen + QStringList{QStringLiteral("--year=2100"), QStringLiteral("--output"), Out(Name)},
                          Config());
    EXPECT_EQ(L.Exit, 0) << L.Err.toStdString();
    QFile Datei(Out(Name));
    if (!Datei.open(QIODevice::ReadOnly)) return QString();
    const QString Text = QString::fromUtf8(Datei.readAll());
    for (const QString& Ereignis : Text.split(QStringLiteral("BEGIN:VEVENT"))) {
      if (!Ereignis.contains(QStringLiteral("\r\nSUMMARY:Neumond\r\n"))) continue;
      const qsizetype Start = Ereignis.indexOf(QStringLiteral("DTSTART:"));
      return Ereignis.mid(Start + 8, 16);
    }
    return QString();
  };
  // Returns 1e9 outside January 2100, so any other month fails the one-minute check.
  // "21000110T125500Z" gives day 10, 12 h and 55 min, which is 46500 s against 46511 s: a distance
  // of 11 seconds.
  auto Abstand = [](const QString& Dtstart) {
    // Seconds from 2100-01-10 12:55:11 UT; the events of January 2100 only.
    if (!Dtstart.startsWith(QStringLiteral("210001"))) return 1e9;
    const int Tag = Dtstart.mid(6, 2).toInt(), h = Dtstart.mid(9, 2).toInt(), m = Dtstart.mid(11, 2).toInt();
    return std::abs(((Tag - 10) * 24.0 + h) * 3600 + m * 60 - (12 * 3600 + 55 * 60 + 11));
  };
  // The same year without and with --genau: the precise minute must lie within 60 seconds, and the
  // table's at least an hour away.
  const QString Tabelle = ErsterNeumond({}, "tabelle.ics");
  const QString Genau = ErsterNeumond({QStringLiteral("--genau")}, "genau.ics");
  EXPECT_LE(Abstand(Genau), 60) << Genau.toStdString();
  EXPECT_GE(Abstand(Tabelle), 3600) << Tabelle.toStdString();

  // Stored by the settings dialog, the choice counts without the option; the option never
  // changes what is stored.
  EinstellTyp E;
  // A stored precise choice alone gives the precise minute, and so does adding --genau to it.
  // Storing the choice off again brings back the table's minute.
  Einstell::SetDefault(&E);
  E.GenaueAstronomie = true;
  StoreSettings(E);
  EXPECT_EQ(ErsterNeumond({}, "gespeichert.ics"), Genau);
  EXPECT_EQ(ErsterNeumond({QStringLiteral("--genau")}, "beides.ics"), Genau);
  E.GenaueAstronomie = false;
  StoreSettings(E);
  EXPECT_EQ(ErsterNeumond({}, "wieder.ics"), Tabelle);
}

namespace {

// Stores the wall calendar's choices as its dialog does.
void StoreWall(const QString& ConfigDir, const WandkalenderWahlTyp& Wahl) {
  // The same store pattern as StoreSettings: the backend is set only while WandWriteRegistry
  // writes and reset before Store is destroyed.
  IniStore Store(ConfigDir.toStdString());
  L_REGIST_SetBackend(&Store);
  Einstell::Init();
  EXPECT_TRUE(WandWriteRegistry(Wahl));
  L_REGIST_SetBackend(nullptr);
}

// With nothing stored, the calendar has twelve A4 portrait pages titled in the PDF, January first.
// One month can be made on A3 landscape, and pictures follow the paper at 150 dpi or a given
// width.
TEST_F(ExportToolTest, WallCalendarMonthPagesAsPdfAndAsPicture) {
  // Nothing stored: the dialog's first choices, twelve pages on A4 portrait, January first.
  const Lauf A4 = Starte({QStringLiteral("--wandkalender"), QStringLiteral("--year"), QStringLiteral("2027"),
                          QStringLiteral("--output"), Out("w.pdf")},
                         Config());
  ASSERT_EQ(A4.Exit, 0) << A4.Err.toStdString();
  EXPECT_EQ(A4.Out, Out("w.pdf") + QStringLiteral(" geschrieben: der Wandkalender 2027, 12 Monatsblätter auf A4 "
                                                  "hochkant.\n"));
  EXPECT_TRUE(A4.Err.isEmpty()) << A4.Err.toStdString();
  const PopplerPdfInfo Info = ReadPdfInfo(Out("w.pdf"));
  EXPECT_EQ(Info.Pages, 12);
  EXPECT_FALSE(Info.Landscape());
  EXPECT_NEAR(Info.Width, 595.3, 0.1);
  EXPECT_EQ(Info.Title, QStringLiteral("Jahrweiser"));
  const QString Januar = Seite(Out("w.pdf"), 1);
  for (const char* Text : {"Januar", "2027", "Montag", "Sonntag", "KW", "Neujahr", "Nürnberg"}) {
    EXPECT_TRUE(Januar.contains(QString::fromUtf8(Text))) << Text << ": " << Januar.toStdString();
  }
  EXPECT_TRUE(Seite(Out("w.pdf"), 12).contains(QStringLiteral("Dezember")));
  EXPECT_TRUE(Seite(Out("w.pdf"), 10).contains(QStringLiteral("Tag d. Dt.")));

  // A3 landscape, one month.
  const Lauf A3 = Starte({QStringLiteral("--wandkalender"), QStringLiteral("--year=2027"), QStringLiteral("--a3"),
                          QStringLiteral("--quer"), QStringLiteral("--monat"), QStringLiteral("mai"),
                          QStringLiteral("--output"), Out("mai.pdf")},
                         Config());
  ASSERT_EQ(A3.Exit, 0) << A3.Err.toStdString();
  EXPECT_TRUE(A3.Out.contains(QStringLiteral("das Blatt Mai 2027 auf A3 quer"))) << A3.Out.toStdString();
  const PopplerPdfInfo Quer = ReadPdfInfo(Out("mai.pdf"));
  EXPECT_EQ(Quer.Pages, 1);
  EXPECT_TRUE(Quer.Landscape());
  // A3 landscape is 420 / 25.4 × 72 = 1190.55 points wide and 841.89 points high.
  EXPECT_NEAR(Quer.Width, 420 / 25.4 * 72, 0.5);
  EXPECT_NEAR(Quer.Height, 297 / 25.4 * 72, 0.5);
  EXPECT_TRUE(Seite(Out("mai.pdf"), 1).contains(QStringLiteral("Maifeiertag")));

  // Pictures: the paper at 150 dpi, or the width given with the page's shape.
  const Lauf Bild = Starte({QStringLiteral("--wandkalender"), QStringLiteral("--year=2028"), QStringLiteral("--monat=2"),
                            QStringLiteral("--output"), Out("feb.png")},
                           Config());
  ASSERT_EQ(Bild.Exit, 0) << Bild.Err.toStdString();
  // A4 at 150 dpi is 210 / 25.4 × 150 = 1240 by 297 / 25.4 × 150 = 1754 pixels, after truncation.
  EXPECT_TRUE(Bild.Out.contains(QStringLiteral("das Blatt Februar 2028 auf A4 hochkant, 1240 × 1754 Pixel")))
      << Bild.Out.toStdString();
  const QImage Februar(Out("feb.png"));
  EXPECT_EQ(Februar.size(), QSize(1240, 1754));
  // White paper with the month's dark title at the top left.
  EXPECT_EQ(Februar.pixelColor(5, 5), QColor(Qt::white));
  const Lauf Breit = Starte({QStringLiteral("--wandkalender"), QStringLiteral("--quer"), QStringLiteral("--monat=12"),
                            QStringLiteral("--year=2026"), QStringLiteral("--width=1000"), QStringLiteral("--output"),
                            Out("dez.bmp")},
                           Config());
  ASSERT_EQ(Breit.Exit, 0) << Breit.Err.toStdString();
  // Landscape with width 1000 keeps the A4 shape: 1000 × 210 / 297 = 707.07, so the height is 707
  // pixels.
  EXPECT_EQ(QImage(Out("dez.bmp"), "BMP").size(), QSize(1000, 707));
}

// The choices last stored by the dialog count; each option replaces one of them.
TEST_F(ExportToolTest, WallCalendarTakesTheStoredChoicesAndTheGivenOnes) {
  // Stores monthly pages for 2030 on A3 with four flags. The run without options must report A3
  // landscape, and its first page must have no week numbers.
  StoreWall(Config(), {LAYOUT_MONATSBLAETTER, 2030, PAPIER_A3, true, false, false, false});
  const Lauf Gespeichert = Starte({QStringLiteral("--wandkalender"), QStringLiteral("--output"), Out("g.pdf")}, Config());
  ASSERT_EQ(Gespeichert.Exit, 0) << Gespeichert.Err.toStdString();
  EXPECT_TRUE(Gespeichert.Out.contains(QStringLiteral("der Wandkalender 2030, 12 Monatsblätter auf A3 quer")))
      << Gespeichert.Out.toStdString();
  const QString Seite1 = Seite(Out("g.pdf"), 1);
  EXPECT_FALSE(Seite1.contains(QStringLiteral("KW"))) << Seite1.toStdString();

  // --hochkant, --a4 and --kalenderwochen each replace one stored choice, while the stored year
  // 2030 stays.
  const Lauf Gegeben = Starte({QStringLiteral("--wandkalender"), QStringLiteral("--hochkant"), QStringLiteral("--a4"),
                               QStringLiteral("--kalenderwochen"), QStringLiteral("--output"), Out("h.pdf")},
                              Config());
  ASSERT_EQ(Gegeben.Exit, 0) << Gegeben.Err.toStdString();
  EXPECT_TRUE(Gegeben.Out.contains(QStringLiteral("der Wandkalender 2030, 12 Monatsblätter auf A4 hochkant")));
  EXPECT_TRUE(Seite(Out("h.pdf"), 1).contains(QStringLiteral("KW")));

  // The blank template: its eleven landscape A4 pages, the year not asked for.
  StoreWall(Config(), {LAYOUT_LEERE_VORLAGE, 2030, PAPIER_A3, false, true, true, true});
  // Stored as the blank template, the calendar gives eleven landscape A4 pages, ignoring the
  // stored A3 and year.
  const Lauf Vorlage = Starte({QStringLiteral("--wandkalender"), QStringLiteral("--output"), Out("v.pdf")}, Config());
  ASSERT_EQ(Vorlage.Exit, 0) << Vorlage.Err.toStdString();
  EXPECT_TRUE(Vorlage.Out.contains(QStringLiteral("die leere Vorlage des Wandkalenders, 11 Seiten auf A4 quer")));
  const PopplerPdfInfo Info = ReadPdfInfo(Out("v.pdf"));
  EXPECT_EQ(Info.Pages, 11);
  EXPECT_TRUE(Info.Landscape());
  EXPECT_NEAR(Info.Width, 297 / 25.4 * 72, 0.5);
  EXPECT_TRUE(Seite(Out("v.pdf"), 4).contains(QStringLiteral("Nr.: uar")));
}

// Bad input: a clear message, exit status 2, nothing written.
TEST_F(ExportToolTest, WallCalendarRefusesWhatItCannotMake) {
  struct Row {
    const char* Name;
    QStringList Args;
    const char* Message;
  };
  const QString Pdf = Out("w.pdf");
  const QString Png = Out("w.png");
  // Each row is refused before writing. For the oversized picture, width 9000 at A4 portrait gives
  // 9000 × 297 / 210 = 12728 pixels high, the size the message names.
  const Row Rows[] = {
      {"year 99", {"--wandkalender", "--year", "99", "--output", Pdf}, "'--year' muss ein ausgeschriebenes Jahr"},
      {"year 65536", {"--wandkalender", "--year=65536", "--output", Pdf}, "'--year' muss ein ausgeschriebenes Jahr"},
      {"paper A5", {"--wandkalender", "--papier", "A5", "--output", Pdf}, "'--papier' muss a4 oder a3 sein, nicht 'A5'"},
      {"month 13", {"--wandkalender", "--monat", "13", "--output", Png}, "'--monat' muss ein Monat von 1 bis 12"},
      {"month by an unknown name", {"--wandkalender", "--monat", "Thermidor", "--output", Pdf},
       "'--monat' muss ein Monat von 1 bis 12"},
      {"picture without a month", {"--wandkalender", "--output", Png}, "bitte den Monat mit '--monat' angeben"},
      {"picture too large", {"--wandkalender", "--monat=1", "--width=9000", "--output", Png},
       "ein Bild des Monatsblatts wäre 9000 × 12728 Pixel groß"},
      {"as a table", {"--wandkalender", "--output", Out("w.csv")}, "der Wandkalender wird als PDF oder als Bild"},
  };
  for (const Row& R : Rows) {
    const Lauf L = Starte(R.Args, Config());
    EXPECT_EQ(L.Exit, 2) << R.Name;
    EXPECT_TRUE(L.Err.contains(QString::fromUtf8(R.Message))) << R.Name << ": " << L.Err.toStdString();
    // Refused runs say nothing on standard output, and after the loop neither shared path exists.
    EXPECT_TRUE(L.Out.isEmpty()) << R.Name;
  }
  EXPECT_FALSE(QFile::exists(Pdf));
  EXPECT_FALSE(QFile::exists(Png));

  // A stored sheet year no sheet has, and no year given or stored for the calendar.
  EinstellTyp E;
  Einstell::SetDefault(&E);
  // A stored sheet year with no sheet stops the calendar too, since no calendar year is given or
  // stored.
  E.Jahr = 70000;
  StoreSettings(E);
  const Lauf Gespeichert = Starte({QStringLiteral("--wandkalender"), QStringLiteral("--output"), Pdf}, Config());
  EXPECT_EQ(Gespeichert.Exit, 2);
  EXPECT_TRUE(Gespeichert.Err.contains(QStringLiteral("das gespeicherte Jahr 70000 hat kein Jahresblatt")))
      << Gespeichert.Err.toStdString();
  EXPECT_FALSE(QFile::exists(Pdf));
  // Given on the command line, the year replaces the stored 70000 and the calendar is written.
  const Lauf Gegeben = Starte({QStringLiteral("--wandkalender"), QStringLiteral("--year=2026"), QStringLiteral("--output"), Pdf},
                              Config());
  EXPECT_EQ(Gegeben.Exit, 0) << Gegeben.Err.toStdString();
}

}  // namespace
