#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <fstream>
#include <random>

#include "platform/text_file.h"
#include "tests/qt_test_environment.h"
#include "tests/settings/store_test_util.h"
#include "tool_test_util.h"
#include "tools/data_folder.h"
#include "tools/moon_tool.h"

namespace {

namespace fs = std::filesystem;

const auto* const qtEnvironment = ::testing::AddGlobalTestEnvironment(new QtTestEnvironment<QCoreApplication>);

struct Lauf {
  int Exit = -1;
  std::string Out;
  std::string Err;
};

class DatenToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Ordner = Dir.Pfad / "daten" / "Fendrach" / "Jahrweiser";
    Moon = MondTabelle(2455211.799305L, 600, 29.530589L);
  }
  void TearDown() override { MoonTool::Clear(); }

  // Runs the program with its data folder below the temporary directory, never the real one; a
  // run that has not ended after Sekunden is killed (Exit -1).
  Lauf Starte(const QStringList& Args, int Sekunden = 120) {
    QProcess P;
    QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
    Env.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString((Dir.Pfad / "daten").string()));
    Env.insert(QStringLiteral("HOME"), QString::fromStdString(Dir.Pfad.string()));
    Env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // As in a container or a service: Qt would add a note of its own to the tool's messages.
    Env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    P.setProcessEnvironment(Env);
    P.start(QStringLiteral(JW_DATEN_TOOL), Args);
    Lauf L;
    if (!P.waitForFinished(Sekunden * 1000)) {
      P.kill();
      P.waitForFinished();
      return L;
    }
    L.Exit = P.exitStatus() == QProcess::NormalExit ? P.exitCode() : -1;
    L.Out = P.readAllStandardOutput().toStdString();
    L.Err = P.readAllStandardError().toStdString();
    return L;
  }

  static QString Pfad(const fs::path& p) { return QString::fromStdString(p.string()); }

  void LegeAn(const fs::path& Datei, const std::vector<std::u16string>& Zeilen) {
    fs::create_directories(Datei.parent_path());
    ASSERT_TRUE(SaveLines(Datei, Zeilen));
  }

  static std::vector<std::u16string> Lies(const fs::path& Datei) {
    std::vector<std::u16string> Zeilen;
    EXPECT_TRUE(LoadLines(Datei, Zeilen)) << Datei;
    return Zeilen;
  }

  store_test::TempDir Dir{"jwdaten"};
  fs::path Ordner;
  std::vector<std::u16string> Moon;
};

TEST_F(DatenToolTest, HelpNamesCommandsOptionsAndTheDataFolder) {
  const Lauf L = Starte({QStringLiteral("--help")});
  EXPECT_EQ(L.Exit, 0);
  for (const char* Text : {"lunation-table", "lunation-table-old", "check", "lunation-chart", "equinox-chart", "--input",
                           "--output", "--moon", "--seed", "--width", "--height", "Neumond_UTC.txt"}) {
    EXPECT_NE(L.Out.find(Text), std::string::npos) << Text;
  }
  EXPECT_NE(L.Out.find((Ordner / "").string()), std::string::npos) << L.Out;
  EXPECT_EQ(L.Out.rfind("Aufruf: jahrweiser-daten BEFEHL [OPTIONEN]\n", 0), 0u) << L.Out;
  EXPECT_NE(L.Out.find("Rückgabewert: 0 fertig, 1 eine Datei konnte nicht gelesen oder geschrieben werden"),
            std::string::npos)
      << L.Out;
  EXPECT_EQ(Starte({QStringLiteral("check"), QStringLiteral("-h")}).Exit, 0);
}

TEST_F(DatenToolTest, BadArgumentsAreRefused) {
  struct Row {
    const char* Name;
    QStringList Args;
    const char* Message;
  };
  const QString Png = Pfad(Dir.Pfad / "x.png");
  const Row Rows[] = {
      {"nothing", {}, "kein Befehl angegeben"},
      {"unknown command", {"tabelle"}, "unbekannter Befehl 'tabelle'"},
      {"two commands", {"check", "check"}, "überzähliges Argument 'check'"},
      {"unknown option", {"check", "--colour", "red"}, "unbekanntes Argument '--colour'"},
      {"option without value", {"check", "--input"}, "'--input' braucht einen Wert"},
      {"empty file name", {"check", "--output="}, "'--output' braucht einen Dateinamen"},
      {"seed for check", {"check", "--seed", "3"}, "'--seed' gilt nicht für den Befehl 'check'"},
      {"moon for a table", {"lunation-table", "--moon", "m.txt"}, "'--moon' gilt nicht für den Befehl 'lunation-table'"},
      {"width for a table", {"lunation-table-old", "--width", "10"}, "'--width' gilt nicht für den Befehl 'lunation-table-old'"},
      {"seed not a number", {"lunation-table", "--seed=x"}, "'--seed' muss eine ganze Zahl von 0 bis 4294967295 sein"},
      {"seed negative", {"lunation-table", "--seed", "-1"}, "'--seed' muss eine ganze Zahl"},
      {"width 0", {"lunation-chart", "--width", "0", "--output", Png}, "'--width' muss eine ganze Zahl von 1 bis 10000 sein"},
      {"height too large", {"equinox-chart", "--height=10001", "--output", Png}, "'--height' muss eine ganze Zahl von 1 bis 10000 sein"},
      {"too many pixels", {"lunation-chart", "--width=10000", "--height=10000", "--output", Png}, "höchstens 40 Millionen Pixel"},
      {"chart without output", {"lunation-chart"}, "keine Ausgabedatei angegeben"},
      {"chart not PNG", {"equinox-chart", "--output", Pfad(Dir.Pfad / "x.bmp")}, "muss auf .png enden"},
  };
  for (const Row& R : Rows) {
    const Lauf L = Starte(R.Args);
    EXPECT_EQ(L.Exit, 2) << R.Name;
    EXPECT_NE(L.Err.find(R.Message), std::string::npos) << R.Name << ": " << L.Err;
    EXPECT_NE(L.Err.find("--help"), std::string::npos) << R.Name;
  }
  EXPECT_FALSE(fs::exists(Dir.Pfad / "x.png"));
  EXPECT_FALSE(fs::exists(Dir.Pfad / "daten"));
}

TEST_F(DatenToolTest, LunationTablesFromTheDataFolder) {
  LegeAn(Ordner / "Neumond_UTC.txt", Moon);
  const Lauf A = Starte({QStringLiteral("lunation-table"), QStringLiteral("--seed"), QStringLiteral("5")});
  ASSERT_EQ(A.Exit, 0) << A.Err;
  EXPECT_NE(A.Out.find("500 Zeilen der Lunationstabelle"), std::string::npos) << A.Out;
  const std::vector<std::u16string> Tabelle = Lies(Ordner / "LunationList.txt");
  ZufallsGenerator Zufall(5);
  EXPECT_EQ(Tabelle, MoonTool::ReadMoonDataLines(Moon, std::ref(Zufall)));
  // Without a seed the clock decides: the seconds and with them the last decimals change.
  ASSERT_EQ(Starte({QStringLiteral("lunation-table")}).Exit, 0);
  EXPECT_NE(Lies(Ordner / "LunationList.txt"), Tabelle);

  const fs::path Alt = Dir.Pfad / "alt.txt";
  const Lauf B = Starte({QStringLiteral("lunation-table-old"), QStringLiteral("--input"),
                         Pfad(Ordner / "Neumond_UTC.txt"), QStringLiteral("--output=") + Pfad(Alt)});
  ASSERT_EQ(B.Exit, 0) << B.Err;
  EXPECT_NE(B.Out.find("501 Zeilen der Lunationstabelle"), std::string::npos) << B.Out;
  EXPECT_EQ(Lies(Alt), MoonTool::ReadNewMoonLines(Moon));
  EXPECT_TRUE(store_test::ReadFile(Alt).starts_with(
      "const LunationTable : array [0 .. (LUNATION_COUNT-1)] of LunationTableType =\r\n    (\r\n        (LunationNr: 1031;"));
}

TEST_F(DatenToolTest, CheckWritesTheReportIntoANewDataFolder) {
  const fs::path Eingabe = Dir.Pfad / "phasen.txt";
  LegeAn(Eingabe, Moon);
  ASSERT_FALSE(fs::exists(Ordner));
  const Lauf L = Starte({QStringLiteral("check"), QStringLiteral("--input"), Pfad(Eingabe)});
  ASSERT_EQ(L.Exit, 0) << L.Err;
  EXPECT_NE(L.Out.find("1172 Neumonde"), std::string::npos) << L.Out;
  const std::vector<std::u16string> Bericht = Lies(Ordner / "Moon.txt");
  ASSERT_EQ(Bericht.size(), 1172u);
  EXPECT_EQ(Bericht[0].substr(0, 3), u"19.");
  EXPECT_NE(Bericht[0].find(u"ACHTUNG FEHLER"), std::u16string::npos);  // 2007: before the table's data
}

TEST_F(DatenToolTest, FilesThatCannotBeReadOrWritten) {
  struct Row {
    const char* Name;
    QStringList Args;
    const char* Message;
  };
  LegeAn(Dir.Pfad / "phasen.txt", Moon);
  const QString Phasen = Pfad(Dir.Pfad / "phasen.txt");
  LegeAn(Dir.Pfad / "fruehling.txt", {FruehlingsZeile(2019, 20, 21, 58)});
  const QString Fruehling = Pfad(Dir.Pfad / "fruehling.txt");
  const QString Fehlt = Pfad(Dir.Pfad / "fehlt.txt");
  const QString Unerreichbar = Pfad(Dir.Pfad / "fehlt" / "aus.txt");
  const Row Rows[] = {
      {"table from the empty data folder", {"lunation-table"}, "cannot read"},
      {"old table, missing input", {"lunation-table-old", "--input", Fehlt}, "fehlt.txt"},
      {"check, missing input", {"check", "--input", Fehlt}, "cannot read"},
      {"input is a folder", {"check", "--input", Pfad(Dir.Pfad)}, "folder"},
      {"table into a missing folder", {"lunation-table", "--input", Phasen, "--output", Unerreichbar}, "cannot write"},
      {"check into a missing folder", {"check", "--input", Phasen, "--output", Unerreichbar}, "cannot write"},
      {"chart, missing input", {"lunation-chart", "--input", Fehlt, "--output", Pfad(Dir.Pfad / "a.png")}, "cannot read"},
      {"chart, missing moon file", {"equinox-chart", "--input", Fruehling, "--moon", Fehlt, "--output", Pfad(Dir.Pfad / "a.png")},
       "cannot read"},
      {"chart into a missing folder",
       {"lunation-chart", "--input", Phasen, "--output", Pfad(Dir.Pfad / "fehlt" / "a.png")},
       "konnte nicht geschrieben werden"},
  };
  for (const Row& R : Rows) {
    const Lauf L = Starte(R.Args);
    EXPECT_EQ(L.Exit, 1) << R.Name << ": " << L.Err;
    EXPECT_NE(L.Err.find(R.Message), std::string::npos) << R.Name << ": " << L.Err;
  }
  EXPECT_FALSE(fs::exists(Dir.Pfad / "fehlt"));
  EXPECT_FALSE(fs::exists(Dir.Pfad / "a.png"));
}

TEST_F(DatenToolTest, AnInputWithoutDataIsRefusedAndTheOldOutputStays) {
  // Random bytes, a moon table where equinoxes are expected, a file of headers: no line holds
  // what the command reads. Nothing is written, a good old output stays, and it is an error.
  std::mt19937 Zufall(20310101);
  std::string Rauschen(2 * 1024 * 1024, '\0');
  for (char& c : Rauschen) c = static_cast<char>(Zufall());
  const fs::path Muell = Dir.Pfad / "muell.txt";
  {
    std::ofstream Aus(Muell, std::ios::binary);
    Aus << Rauschen;
  }
  const fs::path Kopf = Dir.Pfad / "kopf.txt";
  LegeAn(Kopf, {u" Year      New Moon       First Quarter       Full Moon       Last Quarter", u"", u"   "});
  const fs::path MondDatei = Dir.Pfad / "mond.txt";
  LegeAn(MondDatei, Moon);
  std::vector<std::u16string> Fruehling;
  for (int32_t Jahr = 2002; Jahr <= 2080; ++Jahr) Fruehling.push_back(FruehlingsZeile(Jahr, 20, 12, 0));
  const fs::path FruehlingsDatei = Dir.Pfad / "fruehling.txt";
  LegeAn(FruehlingsDatei, Fruehling);

  const fs::path Tabelle = Dir.Pfad / "LunationList.txt";
  const fs::path Bericht = Dir.Pfad / "Moon.txt";
  const fs::path Bild = Dir.Pfad / "bild.png";
  ASSERT_EQ(Starte({"lunation-table", "--input", Pfad(MondDatei), "--output", Pfad(Tabelle)}).Exit, 0);
  ASSERT_EQ(Starte({"check", "--input", Pfad(MondDatei), "--output", Pfad(Bericht)}).Exit, 0);
  ASSERT_EQ(Starte({"lunation-chart", "--input", Pfad(MondDatei), "--output", Pfad(Bild)}).Exit, 0);
  const std::string AlteTabelle = store_test::ReadFile(Tabelle);
  const std::string AlterBericht = store_test::ReadFile(Bericht);
  const std::string AltesBild = store_test::ReadFile(Bild);
  ASSERT_EQ(Lies(Tabelle).size(), 503u);

  struct Row {
    const char* Name;
    QStringList Args;
    const char* Message;
  };
  const Row Rows[] = {
      {"table of noise", {"lunation-table", "--input", Pfad(Muell), "--output", Pfad(Tabelle)}, "enthält eine Mondphase"},
      {"old table of noise", {"lunation-table-old", "--input", Pfad(Muell), "--output", Pfad(Tabelle)}, "enthält eine Mondphase"},
      {"table of headers", {"lunation-table", "--input", Pfad(Kopf), "--output", Pfad(Tabelle)}, "(1 Zeile übersprungen)"},
      {"check of noise", {"check", "--input", Pfad(Muell), "--output", Pfad(Bericht)}, "enthält eine Mondphase"},
      {"lunation chart of noise", {"lunation-chart", "--input", Pfad(Muell), "--output", Pfad(Bild)}, "enthält einen Neumond"},
      {"equinox chart of a moon table",
       {"equinox-chart", "--input", Pfad(MondDatei), "--moon", Pfad(MondDatei), "--output", Pfad(Bild)},
       "(601 Zeilen übersprungen)"},
      {"equinox chart with a moon table of noise",
       {"equinox-chart", "--input", Pfad(FruehlingsDatei), "--moon", Pfad(Muell), "--output", Pfad(Bild)},
       "enthält einen Neumond"},
  };
  for (const Row& R : Rows) {
    const Lauf L = Starte(R.Args);
    EXPECT_EQ(L.Exit, 1) << R.Name << ": " << L.Err;
    EXPECT_NE(L.Err.find(R.Message), std::string::npos) << R.Name << ": " << L.Err;
    EXPECT_NE(L.Err.find("es wird nichts geschrieben"), std::string::npos) << R.Name << ": " << L.Err;
    EXPECT_EQ(L.Out, "") << R.Name;
  }
  EXPECT_EQ(store_test::ReadFile(Tabelle), AlteTabelle);
  EXPECT_EQ(store_test::ReadFile(Bericht), AlterBericht);
  EXPECT_EQ(store_test::ReadFile(Bild), AltesBild);

  // Valid lines, but none from 2010 on: the table would be empty.
  const fs::path Frueh = Dir.Pfad / "frueh.txt";
  LegeAn(Frueh, MondTabelle(2451550.1L, 100, 29.530589L));  // from January 2000
  const Lauf L = Starte({"lunation-table-old", "--input", Pfad(Frueh), "--output", Pfad(Tabelle)});
  EXPECT_EQ(L.Exit, 1) << L.Err;
  EXPECT_NE(L.Err.find("hat keinen Neumond ab 2010"), std::string::npos) << L.Err;
  EXPECT_EQ(store_test::ReadFile(Tabelle), AlteTabelle);
}

TEST_F(DatenToolTest, SkippedLinesAreCounted) {
  std::vector<std::u16string> Zeilen = Moon;  // with its header line
  Zeilen.insert(Zeilen.begin() + 5, u" 2010   Jxn 15  07:11");
  Zeilen.insert(Zeilen.begin() + 9, u"Notiz: die Liste ist von Hand ergänzt");
  Zeilen.insert(Zeilen.begin() + 9, u"");
  LegeAn(Ordner / "Neumond_UTC.txt", Zeilen);
  const Lauf A = Starte({QStringLiteral("lunation-table"), QStringLiteral("--seed=1")});
  ASSERT_EQ(A.Exit, 0) << A.Err;
  EXPECT_NE(A.Out.find("500 Zeilen der Lunationstabelle"), std::string::npos) << A.Out;
  EXPECT_NE(A.Out.find("(600 Zeilen gelesen, 3 Zeilen übersprungen)"), std::string::npos) << A.Out;
  const Lauf B = Starte({QStringLiteral("lunation-chart"), QStringLiteral("--output"), Pfad(Dir.Pfad / "l.png")});
  ASSERT_EQ(B.Exit, 0) << B.Err;
  EXPECT_NE(B.Out.find("(600 Zeilen gelesen, 3 Zeilen übersprungen)"), std::string::npos) << B.Out;
}

TEST_F(DatenToolTest, AChartIsNeverWrittenIntoAPipe) {
  // A pipe where the chart should go would wait for a reader for ever: it is refused at once.
  LegeAn(Ordner / "Neumond_UTC.txt", Moon);
  const fs::path Fifo = Dir.Pfad / "chart.png";
  ASSERT_EQ(::mkfifo(Fifo.c_str(), 0600), 0);
  const fs::path Link = Dir.Pfad / "link.png";
  fs::create_symlink(Fifo, Link);
  for (const fs::path& Ziel : {Fifo, Link}) {
    const Lauf L = Starte({QStringLiteral("lunation-chart"), QStringLiteral("--output"), Pfad(Ziel)}, 30);
    EXPECT_EQ(L.Exit, 1) << Ziel << ": " << L.Err;
    EXPECT_NE(L.Err.find("not a regular file"), std::string::npos) << L.Err;
  }
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(Fifo)));
  EXPECT_TRUE(fs::is_symlink(Link));
}

TEST_F(DatenToolTest, WithoutAHomeFolderNoFilesOfTheCurrentFolderAreUsed) {
  // A user without a password entry and without HOME has no data folder: the files of the
  // folder the program runs in are not taken for it.
  if (::geteuid() != 0) GTEST_SKIP() << "a user without a password entry needs root";
  const fs::path Hier = Dir.Pfad / "hier";
  const fs::path Fremd = Hier / ".local" / "share" / "Fendrach" / "Jahrweiser";
  LegeAn(Fremd / "Neumond_UTC.txt", Moon);
  int Rohr[2];
  ASSERT_EQ(::pipe(Rohr), 0);
  ASSERT_TRUE(store_test::RunsUnprivileged(Dir.Pfad, [&] {
    ::unsetenv("HOME");
    ::unsetenv("XDG_DATA_HOME");
    if (::chdir(Hier.c_str()) != 0) return false;
    const pid_t Kind = ::fork();
    if (Kind == 0) {
      ::dup2(Rohr[1], STDERR_FILENO);
      char* const Argv[] = {const_cast<char*>(JW_DATEN_TOOL), const_cast<char*>("lunation-table"), nullptr};
      char* const Env[] = {const_cast<char*>("PATH=/usr/bin:/bin"), nullptr};
      ::execve(JW_DATEN_TOOL, Argv, Env);
      ::_exit(127);
    }
    int Status = 0;
    return ::waitpid(Kind, &Status, 0) == Kind && WIFEXITED(Status) && WEXITSTATUS(Status) == 1 &&
           DatenOrdner().empty() && DatenDatei(NEUMOND_DATEI).empty() && !LegeDatenOrdnerAn(nullptr);
  }, 12345));
  ::close(Rohr[1]);
  char Puffer[4096];
  const ssize_t n = ::read(Rohr[0], Puffer, sizeof Puffer);
  ::close(Rohr[0]);
  const std::string Fehler(Puffer, n > 0 ? static_cast<size_t>(n) : 0);
  EXPECT_NE(Fehler.find("es gibt keinen Datenordner"), std::string::npos) << Fehler;
  EXPECT_FALSE(fs::exists(Fremd / "LunationList.txt"));
}

TEST_F(DatenToolTest, ChartsAsPng) {
  LegeAn(Ordner / "Neumond_UTC.txt", Moon);
  std::vector<std::u16string> Fruehling;
  for (int32_t Jahr = 2002; Jahr <= 2080; ++Jahr) Fruehling.push_back(FruehlingsZeile(Jahr, 20, 12, Jahr % 60));
  LegeAn(Ordner / "Frühlingspunkt.txt", Fruehling);

  const fs::path Lunation = Dir.Pfad / "lunation.PNG";
  const Lauf A = Starte({QStringLiteral("lunation-chart"), QStringLiteral("--output"), Pfad(Lunation)});
  ASSERT_EQ(A.Exit, 0) << A.Err;
  const QImage Bild(Pfad(Lunation), "PNG");
  ASSERT_EQ(Bild.size(), QSize(1164, 887));
  // The mean line in blue at (30 - 29.530589) x 887 = 416.
  EXPECT_EQ(Bild.pixel(700, 416), qRgb(0, 0, 255));

  const fs::path Equinox = Dir.Pfad / "equinox.png";
  const Lauf B = Starte({QStringLiteral("equinox-chart"), QStringLiteral("--width"), QStringLiteral("600"),
                         QStringLiteral("--height=300"), QStringLiteral("--output"), Pfad(Equinox)});
  ASSERT_EQ(B.Exit, 0) << B.Err;
  EXPECT_EQ(QImage(Pfad(Equinox), "PNG").size(), QSize(600, 300));
  EXPECT_EQ(B.Err, "");

  // Without a moon-phase table the moon curves stay flat, and the program says so.
  fs::remove(Ordner / "Neumond_UTC.txt");
  const Lauf C = Starte({QStringLiteral("equinox-chart"), QStringLiteral("--output"), Pfad(Equinox)});
  ASSERT_EQ(C.Exit, 0) << C.Err;
  EXPECT_NE(C.Err.find("Hinweis: keine Mondphasentabelle"), std::string::npos) << C.Err;
  EXPECT_EQ(QImage(Pfad(Equinox), "PNG").size(), QSize(1164, 887));
  for (const auto& Eintrag : fs::directory_iterator(Dir.Pfad)) {
    EXPECT_EQ(Eintrag.path().filename().string().find(".png."), std::string::npos) << Eintrag.path();
  }
}

}  // namespace
