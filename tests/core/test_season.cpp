// Season begins: the year-step method against the reference instants and against a literal
// year-by-year walk, the cache and the season of a day.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

#include "core/l_calend.h"
#include "core/l_calend_season.h"

namespace {

constexpr int32_t STEP = 31556941;

struct Instant {
  DateRec D;
  TimeRec T;
};

std::string Show(const DateRec& D, const TimeRec& T) {
  char Buf[48];
  std::snprintf(Buf, sizeof Buf, "%u.%u.%u %02u:%02u:%02u", D.Day, D.Month, D.Year, T.Hour, T.Min, T.Sec);
  return Buf;
}
std::string Show(const Instant& I) { return Show(I.D, I.T); }

bool Same(const Instant& A, const Instant& B) { return Show(A) == Show(B); }

bool IsValid(const DateRec& D, const TimeRec& T) {
  return D.Month >= 1 && D.Month <= 12 && D.Day >= 1 && D.Day <= L_CALEND_GetLengthOfMonth(&D) && T.Hour < 24 &&
         T.Min < 60 && T.Sec < 60;
}

void ClearCache() { L_CALEND_ResetSeasonCache(); }

Instant Begin(int32_t Year, int32_t Season, int32_t Zone) {
  Instant I{};
  EXPECT_TRUE(L_CALEND_CalcSeasonBegin(Year, Season, Zone, &I.T, &I.D)) << Year << " " << Season;
  return I;
}

// Universal Time to local time exactly as the season begins are converted: the zone by hours,
// then one more hour in summer time.
Instant Local(Instant I, int32_t Zone) {
  L_CALEND_HourOffset(&I.D, &I.T, Zone);
  if (L_CALEND_IsMEST(&I.D, &I.T)) {
    L_CALEND_HourOffset(&I.D, &I.T, 1);
  }
  return I;
}

class SeasonTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearCache(); }
  void TearDown() override { ClearCache(); }
};

// --- known begins ---

struct KnownBegin {
  const char* Name;
  int32_t Year, Season, Zone;
  DateRec D;
  TimeRec T;
};

const KnownBegin KnownBegins[] = {
    {"spring 2019 reference, UT", 2019, SPRING, 0, {20, 3, 2019}, {0, 58, 21}},
    {"spring 2019 zone 1", 2019, SPRING, 1, {20, 3, 2019}, {0, 58, 22}},
    {"summer 2010 zone 1 plus summer time", 2010, SUMMER, 1, {21, 6, 2010}, {0, 28, 13}},
    {"autumn 2010 zone 1 plus summer time", 2010, AUTUMN, 1, {23, 9, 2010}, {0, 9, 5}},
    {"winter 2014 zone 1 crosses midnight", 2014, WINTER, 1, {22, 12, 2014}, {0, 3, 0}},
    {"spring 2025 six steps on", 2025, SPRING, 1, {20, 3, 2025}, {6, 52, 9}},
    {"winter 2025 eleven steps on", 2025, WINTER, 1, {21, 12, 2025}, {11, 2, 16}},
    {"spring 2025 zone -5", 2025, SPRING, -5, {20, 3, 2025}, {6, 52, 3}},
    {"spring 2018 zone 12 crosses midnight", 2018, SPRING, 12, {21, 3, 2018}, {59, 8, 4}},
    // Stepping back from the spring reference, the date reaches the last Sunday of March in
    // 1067; the begin still counts in Universal Time (06:28:23 UT on 25 March 1022, summer
    // time by rule at zone 0).
    {"spring 1022, no summer-time drift", 1022, SPRING, 0, {25, 3, 1022}, {23, 28, 7}},
    {"spring of year 0", 0, SPRING, 0, {1, 4, 0}, {21, 33, 14}},
    {"winter of year 0 falls in January", 0, WINTER, 0, {3, 1, 0}, {25, 54, 13}},
    {"winter 335 falls on the last day of 334", 335, WINTER, 0, {31, 12, 334}, {0, 35, 18}},
    {"winter 336 is the later of two begins in 336", 336, WINTER, 0, {31, 12, 336}, {2, 13, 6}},
    {"spring 65535", 65535, SPRING, 0, {13, 3, 65535}, {36, 0, 11}},
    {"winter 65535", 65535, WINTER, 0, {14, 12, 65535}, {41, 10, 17}},
};

TEST_F(SeasonTest, KnownBegins) {
  for (const KnownBegin& Row : KnownBegins) {
    ClearCache();
    const Instant I = Begin(Row.Year, Row.Season, Row.Zone);
    EXPECT_EQ(Show(I), Show(Row.D, Row.T)) << Row.Name;
  }
}

TEST_F(SeasonTest, BadSeasonOrYearLeavesOutputsAndCacheAlone) {
  const struct {
    const char* Name;
    int32_t Year, Season;
  } Rows[] = {
      {"season 4", 2025, 4},          {"season -1", 2025, -1},         {"season INT_MIN", 2025, INT_MIN},
      {"year -1 (empty slots hold -1)", -1, SPRING}, {"year 65536", 65536, WINTER}, {"year INT_MAX", INT_MAX, SUMMER},
      {"year INT_MIN", INT_MIN, AUTUMN},
  };
  for (const auto& Row : Rows) {
    Instant Out{{7, 7, 7}, {7, 7, 7}};
    EXPECT_FALSE(L_CALEND_CalcSeasonBegin(Row.Year, Row.Season, 1, &Out.T, &Out.D)) << Row.Name;
    EXPECT_EQ(Show(Out), Show({7, 7, 7}, {7, 7, 7})) << Row.Name;
    for (int32_t s = 0; s < 4; ++s) {
      EXPECT_EQ(L_CALEND_SeasonYear[s], -1) << Row.Name;
    }
  }
}

// --- cache ---

TEST_F(SeasonTest, CacheIsKeyedByYearAndZone) {
  // Spring 2025 begins at 08:52:06 UT on 20 March: 09:52:06 in zone 1, 03:52:06 in zone -5,
  // 21:52:06 on 19 March in zone -11.
  const Instant Zone1 = Begin(2025, SPRING, 1);
  EXPECT_EQ(Show(Zone1), Show({20, 3, 2025}, {6, 52, 9}));
  EXPECT_EQ(L_CALEND_SeasonYear[SPRING], 2025);
  EXPECT_EQ(L_CALEND_SeasonZone[SPRING], 1);
  EXPECT_EQ(Show(L_CALEND_SeasonDate[SPRING], L_CALEND_SeasonTime[SPRING]), Show(Zone1));
  // Another zone for the cached year gets its own instant and takes the slot.
  EXPECT_EQ(Show(Begin(2025, SPRING, -5)), Show({20, 3, 2025}, {6, 52, 3}));
  EXPECT_EQ(L_CALEND_SeasonZone[SPRING], -5);
  EXPECT_EQ(Show(Begin(2025, SPRING, -11)), Show({19, 3, 2025}, {6, 52, 21}));
  EXPECT_EQ(Show(Begin(2025, SPRING, 1)), Show(Zone1));
  // Other seasons keep their own slots.
  Begin(2024, WINTER, 1);
  EXPECT_EQ(L_CALEND_SeasonYear[SPRING], 2025);
  EXPECT_EQ(L_CALEND_SeasonYear[WINTER], 2024);
  // A new year replaces the slot.
  const Instant Zone0 = Begin(2026, SPRING, 0);
  EXPECT_EQ(L_CALEND_SeasonYear[SPRING], 2026);
  EXPECT_EQ(L_CALEND_SeasonZone[SPRING], 0);
  EXPECT_EQ(Show(L_CALEND_SeasonDate[SPRING], L_CALEND_SeasonTime[SPRING]), Show(Zone0));
  // The reset empties every slot.
  L_CALEND_ResetSeasonCache();
  for (int32_t s = 0; s < 4; ++s) {
    EXPECT_EQ(L_CALEND_SeasonYear[s], -1);
  }
}

TEST_F(SeasonTest, CacheHitOnlyCopies) {
  // A planted slot comes back untouched for its year and zone: a hit computes nothing.
  L_CALEND_SeasonYear[AUTUMN] = 1999;
  L_CALEND_SeasonZone[AUTUMN] = 1;
  L_CALEND_SeasonDate[AUTUMN] = {1, 2, 3};
  L_CALEND_SeasonTime[AUTUMN] = {4, 5, 6};
  EXPECT_EQ(Show(Begin(1999, AUTUMN, 1)), Show({1, 2, 3}, {4, 5, 6}));
  EXPECT_NE(Show(Begin(1999, AUTUMN, 2)), Show({1, 2, 3}, {4, 5, 6}));
}

// --- the year step against a literal year-by-year walk ---

// Instants Ref + k steps for k = KMin..KMax, made one step at a time from the reference.
struct Walk {
  int64_t KMin = 0;
  std::vector<Instant> UT;           // stepped in Universal Time
  std::vector<Instant> Literal;      // stepped with L_CALEND_TimeOffset (summer time at each step)
  std::vector<bool> LiteralCrossed;  // a step on the way from the reference crossed a switch
  const Instant& At(const std::vector<Instant>& V, int64_t k) const { return V[static_cast<size_t>(k - KMin)]; }
};

Walk MakeWalk(Instant Ref, int32_t KMin, int32_t KMax) {
  const size_t N = static_cast<size_t>(KMax - KMin + 1);
  Walk W;
  W.KMin = KMin;
  W.UT.resize(N);
  W.Literal.resize(N);
  W.LiteralCrossed.resize(N);
  for (const int32_t Dir : {-1, 1}) {
    Instant U = Ref, L = Ref;
    bool Crossed = false;
    for (int64_t k = 0; k >= KMin && k <= KMax; k += Dir) {
      const size_t i = static_cast<size_t>(k - KMin);
      W.UT[i] = U;
      W.Literal[i] = L;
      W.LiteralCrossed[i] = Crossed;
      AddSecondsWithoutSummerTime(&U.D, &U.T, int64_t{Dir} * STEP);
      const bool Before = L_CALEND_IsMEST(&L.D, &L.T);
      L_CALEND_TimeOffset(&L.D, &L.T, Dir * STEP);
      Crossed = Crossed || Before != L_CALEND_IsMEST(&L.D, &L.T);
    }
  }
  return W;
}

// The step the walk stops at for Year: advance while the year is below, go back while above.
int64_t LiteralStop(const Walk& W, const std::vector<Instant>& V, int32_t Year) {
  int64_t k = 0;
  while (W.At(V, k).D.Year < Year) ++k;
  while (W.At(V, k).D.Year > Year) --k;
  return k;
}

TEST_F(SeasonTest, ClosedFormMatchesLiteralWalk) {
  const Instant Refs[4] = {{{20, 3, 2019}, {0, 58, 21}},
                           {{21, 6, 2010}, {0, 28, 11}},
                           {{23, 9, 2010}, {0, 9, 3}},
                           {{21, 12, 2014}, {0, 3, 23}}};
  int32_t CorrectedSpring1To1067 = 0;
  for (int32_t Season = SPRING; Season <= WINTER; ++Season) {
    const int32_t RefYear = Refs[Season].D.Year;
    const Walk W = MakeWalk(Refs[Season], -RefYear - 1, 65535 - RefYear + 1);
    int32_t Checked = 0;
    for (int32_t Year = 0; Year <= 65535; Year += (Year < 4200 ? 1 : 61)) {
      ClearCache();
      const int64_t kUT = LiteralStop(W, W.UT, Year);
      const int64_t kLit = LiteralStop(W, W.Literal, Year);
      const Instant Got = Begin(Year, Season, 0);
      ASSERT_TRUE(IsValid(Got.D, Got.T)) << Year;
      // Counted in Universal Time, the closed form is the walk to the second.
      ASSERT_EQ(Show(Got), Show(Local(W.At(W.UT, kUT), 0))) << "season " << Season << " year " << Year;
      if (!W.LiteralCrossed[static_cast<size_t>(kLit - W.KMin)]) {
        // No summer-time switch on the way: the literal walk with L_CALEND_TimeOffset agrees.
        ASSERT_EQ(kLit, kUT);
        ASSERT_EQ(Show(Got), Show(Local(W.At(W.Literal, kLit), 0))) << "season " << Season << " year " << Year;
        ++Checked;
      } else if (Season == SPRING && Year >= 1 && Year <= 1067 &&
                 !Same(Got, Local(W.At(W.Literal, kLit), 0))) {
        ++CorrectedSpring1To1067;
      }
    }
    EXPECT_GT(Checked, 4000) << "season " << Season;
  }
  // The summer-time rule would have moved about 640 of these begins by an hour.
  EXPECT_GT(CorrectedSpring1To1067, 600);
  EXPECT_LT(CorrectedSpring1To1067, 700);
}

TEST_F(SeasonTest, Spring1022IsAnHourEarlierThanTheLiteralWalk) {
  Instant L{{20, 3, 2019}, {0, 58, 21}};
  for (int32_t Year = 2019; Year > 1022; --Year) {
    L_CALEND_TimeOffset(&L.D, &L.T, -STEP);
  }
  EXPECT_EQ(Show(L), Show({25, 3, 1022}, {23, 28, 7}));  // an hour late in UT
  EXPECT_EQ(Show(Begin(1022, SPRING, 0)), Show({25, 3, 1022}, {23, 28, 7}));
}

TEST_F(SeasonTest, EveryYearEveryZoneGivesAValidRecord) {
  for (int32_t Season = SPRING; Season <= WINTER; ++Season) {
    for (int32_t Year = 0; Year <= 65535; ++Year) {
      ClearCache();
      const Instant I = Begin(Year, Season, 0);
      ASSERT_TRUE(IsValid(I.D, I.T)) << Year;
      // Within a day of New Year of Year, where the calendar has drifted furthest.
      ASSERT_LE(std::abs(I.D.Year - Year), 1) << Year;
    }
  }
  for (const int32_t Zone : {-1000, -25, 25, 1000, 100000, INT_MIN, INT_MAX}) {
    for (const int32_t Year : {0, 1, 2025, 65535}) {
      for (int32_t Season = SPRING; Season <= WINTER; ++Season) {
        ClearCache();
        const Instant I = Begin(Year, Season, Zone);
        EXPECT_TRUE(IsValid(I.D, I.T)) << Zone << " " << Year << " " << Show(I);
      }
    }
  }
}

TEST_F(SeasonTest, ZoneConversionIsHourOffsetThenSummerTime) {
  for (const int32_t Year : {1583, 1900, 2025, 2100, 9999}) {
    for (int32_t Season = SPRING; Season <= WINTER; ++Season) {
      ClearCache();
      Instant UT = Begin(Year, Season, 0);
      if (L_CALEND_IsMEST(&UT.D, &UT.T)) {
        L_CALEND_HourOffset(&UT.D, &UT.T, -1);
      }
      for (int32_t Zone = -12; Zone <= 12; ++Zone) {
        ClearCache();
        EXPECT_EQ(Show(Begin(Year, Season, Zone)), Show(Local(UT, Zone))) << Year << " " << Season << " " << Zone;
      }
    }
  }
}

// --- season of a day ---

TEST_F(SeasonTest, SeasonByMonth) {
  const struct {
    uint8_t Month;
    int32_t Season;
  } Rows[] = {{1, WINTER}, {2, WINTER}, {4, SPRING}, {5, SPRING}, {7, SUMMER}, {8, SUMMER},
              {10, AUTUMN}, {11, AUTUMN}, {0, -1}, {13, -1}, {255, -1}};
  for (const auto& Row : Rows) {
    const DateRec D{15, Row.Month, 2025};
    const TimeRec T{0, 0, 12};
    EXPECT_EQ(L_CALEND_GetSeason(&T, &D, 1), Row.Season) << int(Row.Month);
  }
}

TEST_F(SeasonTest, SeasonChangesAfterTheMinuteOfTheBegin) {
  for (int32_t Year = 1900; Year <= 2100; ++Year) {
    for (int32_t New = SPRING; New <= WINTER; ++New) {
      const int32_t Old = (New + 3) % 4;
      const Instant B = Begin(Year, New, 1);
      const TimeRec Midnight{0, 0, 0}, LastSecond{59, 59, 23};
      TimeRec InMinute = B.T;
      InMinute.Sec = 59;
      Instant Next = B;
      Next.T.Sec = 0;
      L_CALEND_MinuteOffset(&Next.D, &Next.T, 1);
      ASSERT_EQ(L_CALEND_GetSeason(&Midnight, &B.D, 1), Old) << Year << " " << New;
      ASSERT_EQ(L_CALEND_GetSeason(&InMinute, &B.D, 1), Old) << Year << " " << New;
      ASSERT_EQ(L_CALEND_GetSeason(&Next.T, &Next.D, 1), New) << Year << " " << New;
      ASSERT_EQ(L_CALEND_GetSeason(&LastSecond, &B.D, 1), B.T.Hour == 23 && B.T.Min == 59 ? Old : New)
          << Year << " " << New;
    }
  }
}

TEST_F(SeasonTest, SeasonUsesTheCachedBeginOfItsYear) {
  // 20 March 2025 10:00 is spring in zone 1 (begin 09:52); a later begin planted in the slot
  // turns it back to winter.
  const DateRec D{20, 3, 2025};
  const TimeRec T{0, 0, 10};
  EXPECT_EQ(L_CALEND_GetSeason(&T, &D, 1), SPRING);
  L_CALEND_SeasonTime[SPRING] = {0, 0, 11};
  EXPECT_EQ(L_CALEND_GetSeason(&T, &D, 1), WINTER);
}

TEST_F(SeasonTest, SeasonWithAbsurdZone) {
  for (const int32_t Zone : {-1000, 1000}) {
    for (uint8_t Month = 1; Month <= 12; ++Month) {
      ClearCache();
      const DateRec D{20, Month, 65535};
      const TimeRec T{59, 59, 23};
      const int32_t S = L_CALEND_GetSeason(&T, &D, Zone);
      EXPECT_GE(S, SPRING);
      EXPECT_LE(S, WINTER);
    }
  }
}

}  // namespace
