#include <gtest/gtest.h>

#include "tools/season_form.h"
#include "tools/season_tool.h"

namespace {

TEST(SeasonTool, ReferenceMomentsSteppedByWholeYears) {
  struct Row {
    int32_t Year, Season;
    DateRec Datum;
    TimeRec Zeit;
  };
  // One step is 365 days 5:49:12; no zone and no summer time.
  const Row Rows[] = {
      {2010, 0, {20, 3, 2010}, {0, 32, 17}},   // the reference itself
      {2011, 0, {20, 3, 2011}, {12, 21, 23}},  // one step later
      {2009, 0, {20, 3, 2009}, {48, 42, 11}},  // one step earlier
      {2012, 0, {20, 3, 2012}, {24, 10, 5}},   // two steps, across 29 February
      {2010, 1, {21, 6, 2010}, {0, 28, 11}},
      {2011, 1, {21, 6, 2011}, {12, 17, 17}},  // in summer time without its hour
      {2010, 2, {23, 9, 2010}, {0, 9, 3}},
      {2009, 3, {21, 12, 2009}, {0, 47, 17}},
      {2010, 3, {21, 12, 2010}, {12, 36, 23}},
  };
  for (const Row& R : Rows) {
    DateRec Datum = {};
    TimeRec Zeit = {};
    ASSERT_TRUE(SeasonTool::CalcSeasonBegin(R.Year, R.Season, &Zeit, &Datum)) << R.Year << " " << R.Season;
    EXPECT_EQ(Datum.Year * 10000 + Datum.Month * 100 + Datum.Day, R.Datum.Year * 10000 + R.Datum.Month * 100 + R.Datum.Day)
        << R.Year << " " << R.Season;
    EXPECT_EQ(Zeit.Hour * 10000 + Zeit.Min * 100 + Zeit.Sec, R.Zeit.Hour * 10000 + R.Zeit.Min * 100 + R.Zeit.Sec)
        << R.Year << " " << R.Season;
  }
}

TEST(SeasonTool, OtherSeasonsAndUnreachableYearsWriteNothing) {
  for (const auto& [Year, Season] : {std::pair{2010, 4}, std::pair{2010, -1}, std::pair{70000, 0}, std::pair{-1, 0}}) {
    DateRec Datum = {1, 2, 3};
    TimeRec Zeit = {4, 5, 6};
    EXPECT_FALSE(TSeasonForm::CalcSeasonBegin(Year, Season, &Zeit, &Datum)) << Year << " " << Season;
    EXPECT_EQ(Datum.Year * 10000 + Datum.Month * 100 + Datum.Day, 30201);
    EXPECT_EQ(Zeit.Hour * 10000 + Zeit.Min * 100 + Zeit.Sec, 60504);
  }
  // The ends of what a date record holds are reached.
  for (const int32_t Year : {0, 1, 65535}) {
    DateRec Datum = {};
    TimeRec Zeit = {};
    EXPECT_TRUE(SeasonTool::CalcSeasonBegin(Year, 0, &Zeit, &Datum));
    EXPECT_EQ(Datum.Year, Year);
  }
}

}  // namespace
