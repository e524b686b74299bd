#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <cstdlib>

#include "platform/text_file.h"
#include "tests/qt_test_environment.h"
#include "tests/settings/store_test_util.h"
#include "tool_test_util.h"
#include "tools/data_folder.h"
#include "tools/equinox_form.h"
#include "tools/equinox_tool.h"
#include "tools/moon_form.h"
#include "tools/moon_tool.h"
#include "tools/season_form.h"

namespace {

namespace fs = std::filesystem;

// The data folder lives in a temporary directory for the whole run.
class DatenOrdnerUmgebung : public ::testing::Environment {
 public:
  void SetUp() override {
    setenv("XDG_DATA_HOME", Dir.Pfad.c_str(), 1);
    setenv("HOME", Dir.Pfad.c_str(), 1);
  }
  store_test::TempDir Dir{"jwtools"};
};

auto* const Umgebung = static_cast<DatenOrdnerUmgebung*>(::testing::AddGlobalTestEnvironment(new DatenOrdnerUmgebung));
const auto* const qtEnvironment = ::testing::AddGlobalTestEnvironment(new QtTestEnvironment<QApplication>);

class ToolFormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MoonTool::Clear();
    EquinoxTool::Clear();
    fs::remove_all(Umgebung->Dir.Pfad / "Fendrach");
  }
  void TearDown() override {
    MoonTool::Clear();
    EquinoxTool::Clear();
  }

  static size_t Pixel(const QImage& Bild, int y, QRgb Farbe) {
    size_t n = 0;
    for (int x = 0; x < Bild.width(); ++x) n += Bild.pixel(x, y) == Farbe ? 1 : 0;
    return n;
  }
};

TEST_F(ToolFormsTest, WindowsOfTheDesign) {
  TMoonForm Moon;
  TEquinoxForm Equinox;
  TSeasonForm Season;
  struct Row {
    QWidget* Fenster;
    const char* Name;
    QPoint Ecke;
    QSize Innen;
  };
  const Row Rows[] = {{&Moon, "MoonForm", {63, 19}, {1164, 887}},
                      {&Equinox, "EquinoxForm", {93, 34}, {1164, 887}},
                      {&Season, "SeasonForm", {287, 269}, {504, 175}}};
  for (const Row& R : Rows) {
    EXPECT_FALSE(R.Fenster->isVisible()) << R.Name;
    EXPECT_TRUE(R.Fenster->isWindow()) << R.Name;
    EXPECT_EQ(R.Fenster->windowTitle(), QString::fromLatin1(R.Name));
    EXPECT_EQ(R.Fenster->objectName(), QString::fromLatin1(R.Name));
    EXPECT_EQ(R.Fenster->pos(), R.Ecke) << R.Name;
    EXPECT_EQ(R.Fenster->size(), R.Innen) << R.Name;
  }
  EXPECT_EQ(Moon.Panel1->accessibleName(), QStringLiteral("imagePanel"));
  EXPECT_EQ(Moon.LunationImage->objectName(), QStringLiteral("LunationImage"));
  EXPECT_EQ(Equinox.EquinoxImage->objectName(), QStringLiteral("EquinoxImage"));
  EXPECT_TRUE(Season.children().isEmpty());
}

TEST_F(ToolFormsTest, ShowingDrawsTheChartAtTheImagesSize) {
  MoonTool::ReadNewMoonLines(MondTabelle(2455211.799305L, 300, 29.530589L));
  TMoonForm Moon;
  Moon.show();
  const QImage& Bild = Moon.Bild();
  ASSERT_EQ(Bild.size(), QSize(1164, 887));
  EXPECT_EQ(Moon.LunationImage->size(), QSize(1164, 887));
  // The mean at (30 - 29.530589) x 887 = 416, in blue across the chart.
  EXPECT_GT(Pixel(Bild, 416, qRgb(0, 0, 255)), 1000u);
  EXPECT_GT(Pixel(Bild, 100, qRgb(255, 255, 255)), 1000u);

  TEquinoxForm Equinox;
  Equinox.resize(600, 400);
  Equinox.show();
  ASSERT_EQ(Equinox.Bild().size(), QSize(600, 400));
  EXPECT_GT(Pixel(Equinox.Bild(), 200, qRgb(0, 0, 255)), 500u);
}

TEST_F(ToolFormsTest, OperationsUseTheDataFolder) {
  const fs::path Ordner = Umgebung->Dir.Pfad / "Fendrach" / "Jahrweiser";
  EXPECT_EQ(DatenOrdner(), Ordner / "");
  TMoonForm Moon;
  TEquinoxForm Equinox;
  // Nothing to read yet: nothing happens, the reason is kept.
  EXPECT_FALSE(Moon.ReadNewMoonFile());
  EXPECT_NE(Moon.LetzterFehler().find("Neumond_UTC.txt"), std::string::npos) << Moon.LetzterFehler();
  EXPECT_FALSE(Equinox.ReadEquinoxFile());
  EXPECT_NE(Equinox.LetzterFehler().find("Frühlingspunkt.txt"), std::string::npos) << Equinox.LetzterFehler();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_FALSE(fs::exists(Ordner));
  // The report needs no input; its folder is made.
  ASSERT_TRUE(Moon.CheckMoon()) << Moon.LetzterFehler();
  EXPECT_TRUE(fs::is_regular_file(Ordner / "Moon.txt"));

  ASSERT_TRUE(SaveLines(Ordner / "Neumond_UTC.txt", MondTabelle(2455211.799305L, 30, 29.530589L)));
  ASSERT_TRUE(SaveLines(Ordner / "Frühlingspunkt.txt", {u"  2019  20 21:58"}));
  ASSERT_TRUE(Moon.ReadNewMoonFile()) << Moon.LetzterFehler();
  std::vector<std::u16string> Text;
  ASSERT_TRUE(LoadLines(Ordner / "LunationList.txt", Text));
  EXPECT_EQ(Text.size(), 33u);
  ASSERT_TRUE(Moon.ReadMoonDataFile()) << Moon.LetzterFehler();
  ASSERT_TRUE(LoadLines(Ordner / "LunationList.txt", Text));
  EXPECT_EQ(Text.size(), 33u);
  EXPECT_NE(Text[2].find(u"( New: "), std::u16string::npos);
  ASSERT_TRUE(Moon.CheckMoon()) << Moon.LetzterFehler();
  ASSERT_TRUE(LoadLines(Ordner / "Moon.txt", Text));
  EXPECT_EQ(Text.size(), 1172u);
  ASSERT_TRUE(Equinox.ReadEquinoxFile());
  DateRec Datum{};
  TimeRec Zeit{};
  Equinox.GetVernalEquinox(2019, &Datum, &Zeit);
  EXPECT_EQ(Zeit.Hour * 100 + Zeit.Min, 2158);

  // The window operations are the module's.
  Datum = {20, 2, 2010};
  Zeit = {0, 0, 12};
  EXPECT_EQ(Moon.GetMoonPhase(&Datum, &Zeit), MoonTool::GetMoonPhase(&Datum, &Zeit));
  EXPECT_GT(Moon.CalcMoonPhase(&Zeit, &Datum), 0);
  EXPECT_TRUE(TMoonForm::ParseDateAndTime(u"Jan 15  07:11", 2010, &Datum, &Zeit));
  Moon.Clear();
  EXPECT_EQ(NewMoonNextRootPtr, nullptr);
  EXPECT_EQ(MoonEventRootPtr, nullptr);
  Equinox.Clear();
  EXPECT_EQ(EquinoxRootPtr, nullptr);
}

TEST_F(ToolFormsTest, DataFolderFollowsXdgDataHome) {
  const std::string Vorher = std::getenv("XDG_DATA_HOME");
  setenv("XDG_DATA_HOME", "relativ/daten", 1);  // not absolute: ignored
  EXPECT_EQ(DatenOrdner(), Umgebung->Dir.Pfad / ".local" / "share" / "Fendrach" / "Jahrweiser" / "");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(DatenDatei(MOON_DATEI), Umgebung->Dir.Pfad / ".local/share/Fendrach/Jahrweiser/Moon.txt");
  setenv("XDG_DATA_HOME", Vorher.c_str(), 1);
  EXPECT_EQ(DatenDatei(FRUEHLINGSPUNKT_DATEI).filename().string(), "Frühlingspunkt.txt");
}

}  // namespace
