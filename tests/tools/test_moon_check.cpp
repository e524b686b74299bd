#include <gtest/gtest.h>

#include <regex>

#include "tool_test_util.h"
#include "tools/moon_tool.h"

namespace {

const std::string FEHLER = " ; ----------- ACHTUNG FEHLER -----------";

class CheckMoonTest : public ::testing::Test {
 protected:
  void SetUp() override { MoonTool::Clear(); }
  void TearDown() override { MoonTool::Clear(); }

  // Reads the lines into the phase list (seconds 0) and checks.
  std::vector<std::string> Pruefe(const std::vector<std::u16string>& Zeilen) {
    MoonTool::ReadMoonDataLines(Zeilen, [] { return 0.0; });
    std::vector<std::string> Bericht;
    for (const std::u16string& Zeile : MoonTool::CheckMoonLines()) Bericht.push_back(Utf16ToUtf8(Zeile));
    return Bericht;
  }

  static std::string ZeileVom(const std::vector<std::string>& Bericht, const std::string& Datum) {
    for (const std::string& Zeile : Bericht) {
      if (Zeile.starts_with(Datum)) return Zeile;
    }
    return "";
  }
};

TEST_F(CheckMoonTest, AnEmptyListMarksEveryNewMoon) {
  const std::vector<std::string> Bericht = Pruefe({});
  // From 1.1.2007 12:00 in steps of 29 days while the year is at most 2099: 33967 days, 1172 steps.
  ASSERT_EQ(Bericht.size(), 1172u);
  const std::regex Form(R"(\d\d\.\d\d\.\d\d [ \d]{4}\d:\d\d 134217727 ; ----------- ACHTUNG FEHLER -----------)");
  for (const std::string& Zeile : Bericht) ASSERT_TRUE(std::regex_match(Zeile, Form)) << Zeile;
  EXPECT_TRUE(Bericht.front().starts_with("19.01.07"));
  EXPECT_TRUE(Bericht.back().ends_with("134217727" + FEHLER));
  // The start moves by 29 days, not by a lunation: now and then the same new moon comes twice.
  size_t Doppelt = 0;
  for (size_t i = 1; i < Bericht.size(); ++i) {
    if (Bericht[i].substr(0, 17) == Bericht[i - 1].substr(0, 17)) ++Doppelt;
  }
  EXPECT_GT(Doppelt, 10u);
  EXPECT_LT(Doppelt, 60u);
}

TEST_F(CheckMoonTest, NearestPhaseOfAnyKind) {
  // Published new moons (UT): 15.01.2010 07:11 (the table's reference), 11.01.2024 11:57,
  // 05.07.2024 22:57 in summer; a full-moon column holding a new moon's time counts as well.
  const PhaseTyp Voll = {{4, 1, 2011}, {0, 3, 9}, u""};
  const std::vector<std::string> Bericht = Pruefe({
      u"   2010 Jan 15  07:11",
      u"   2024 Jan 11  11:57",
      u"        Jul  5  22:57",
      MondZeile(2011, {nullptr, nullptr, &Voll}),
  });
  EXPECT_EQ(ZeileVom(Bericht, "15.01.10"), "15.01.10     7:11 0");
  EXPECT_EQ(ZeileVom(Bericht, "11.01.24"), "11.01.24    11:56 -1");
  // In Universal Time like the list: no summer-time hour enters the search.
  EXPECT_EQ(ZeileVom(Bericht, "05.07.24"), "05.07.24    22:56 -1");
  const std::string Januar2011 = ZeileVom(Bericht, "04.01.11");
  EXPECT_TRUE(std::regex_match(Januar2011, std::regex(R"(04\.01\.11     9:0\d -?[01])"))) << Januar2011;
  // Far from every phase: the difference to the nearest, with the mark.
  EXPECT_EQ(ZeileVom(Bericht, "14.02.10"), "14.02.10     2:50 42939" + FEHLER);
}

TEST_F(CheckMoonTest, OnEqualDistancesTheEarlierNodeWins) {
  EXPECT_EQ(ZeileVom(Pruefe({u"   2010 Jan 15  07:13", u"        Jan 15  07:09"}), "15.01.10"),
            "15.01.10     7:11 -2" + FEHLER);
  EXPECT_EQ(ZeileVom(Pruefe({u"   2010 Jan 15  07:09", u"        Jan 15  07:13"}), "15.01.10"),
            "15.01.10     7:11 2" + FEHLER);
  EXPECT_EQ(ZeileVom(Pruefe({u"   2010 Jan 15  07:12", u"        Jan 15  07:10"}), "15.01.10"),
            "15.01.10     7:11 -1");
}

}  // namespace
