// The numerical March equinox of every year 0-65535 against the search written out literally:
// the sun's mean anomaly and ecliptic longitude from the low-precision series, the declination
// with the obliquity held at 23.43929111 degrees, and the walk from 18 March that halves its step
// after every overshoot. Where the calendar has drifted so far that the equinox comes before
// 18 March, the walk first steps back until the sun stands south of the equator. And what the
// search gives: the 2019 equinox, its place in the calendar's spring slot, its distance from
// the year-step begins.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/l_calend.h"
#include "core/l_calend_season.h"
#include "tools/equinox_tool.h"

namespace {

constexpr long double ZWEI_PI = 6.283185307179586477L;

long double RefInPi(long double x) {
  const long double ZweiPi = 3.14159265358979323846264338327950288L * 2;
  x = x - std::trunc(x / ZweiPi) * ZweiPi;
  return x < 0 ? x + ZweiPi : x;
}

long double RefDeklination(long double T) {
  const long double M = RefInPi(ZWEI_PI * (0.993133L + 99.997361L * T));
  const long double Bogensekunden = 6893 * std::sin(M) + 72 * std::sin(2 * M) + 6191.2L * T;
  const long double L = RefInPi(ZWEI_PI * (0.7859453L + M / ZWEI_PI + Bogensekunden / 1296000));
  return std::asin(std::sin(23.43929111L * 0.017453292519943295769L) * std::sin(L));
}

// The equinox in Universal Time.
void RefEquinox(int32_t Year, DateRec* Datum, TimeRec* Zeit) {
  *Datum = {18, 3, static_cast<uint16_t>(Year)};
  *Zeit = {0, 0, 0};
  long double T = (L_CALEND_CnvDateToJulianDate(Datum, Zeit) - 2451545) / 36525;
  long double Schritt = 1e-5L;
  for (int32_t i = 0; i < 1000 && !(RefDeklination(T) <= 0); ++i) T -= Schritt;
  int32_t n = 0;
  do {
    const long double d = RefDeklination(T);
    if (d > 0 || std::isnan(d)) {
      T -= Schritt;
      Schritt /= 2;
    } else {
      T += Schritt;
    }
  } while (Schritt > 3.1688087814028952e-10L && ++n < 100000);
  // The Julian-date conversion starts with the year 1: in the leap year 0, from March on, a date
  // lies 365 days before the same date of the year 1.
  L_CALEND_CnvJulianDateToDate(T * 36525 + 2451545 + (Year == 0 ? 365 : 0), Datum, Zeit);
  if (Year == 0) Datum->Year = 0;
}

std::string Show(const DateRec& D, const TimeRec& T) {
  char Text[48];
  std::snprintf(Text, sizeof Text, "%u.%u.%u %02u:%02u:%02u", D.Day, D.Month, D.Year, T.Hour, T.Min, T.Sec);
  return Text;
}

struct Instant {
  DateRec D;
  TimeRec T;
};

std::string Show(const Instant& I) { return Show(I.D, I.T); }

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

class EquinoxSearchTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearCache(); }
  void TearDown() override { ClearCache(); }
};

TEST_F(EquinoxSearchTest, BadYearLeavesOutputsAndCacheAlone) {
  for (const int32_t Year : {-1, 65536, INT32_MAX, INT32_MIN}) {
    Instant Out{{7, 7, 7}, {7, 7, 7}};
    EXPECT_FALSE(L_CALEND_CalcSeasonBegin2(Year, SPRING, 1, &Out.T, &Out.D)) << Year;
    EXPECT_EQ(Show(Out), Show({7, 7, 7}, {7, 7, 7})) << Year;
    EXPECT_EQ(L_CALEND_SeasonYear[SPRING], -1) << Year;
  }
}

TEST_F(EquinoxSearchTest, NumericalEquinox2019) {
  Instant I{};
  ASSERT_TRUE(L_CALEND_CalcSeasonBegin2(2019, SPRING, 0, &I.T, &I.D));
  EXPECT_EQ(Show(I.D, {0, I.T.Min, I.T.Hour}), Show({20, 3, 2019}, {0, 44, 21}));
  // Stored in the spring slot, so the stepping method now answers with it in that zone, and
  // with its own instant in another.
  EXPECT_EQ(L_CALEND_SeasonYear[SPRING], 2019);
  EXPECT_EQ(Show(Begin(2019, SPRING, 0)), Show(I));
  EXPECT_EQ(Show(Begin(2019, SPRING, 1)), Show({20, 3, 2019}, {0, 58, 22}));
}

TEST_F(EquinoxSearchTest, NumericalEquinoxOnlyStoresForSpring) {
  Instant I{}, J{};
  ASSERT_TRUE(L_CALEND_CalcSeasonBegin2(2019, WINTER, 0, &I.T, &I.D));
  ASSERT_TRUE(L_CALEND_CalcSeasonBegin2(2019, 17, 0, &J.T, &J.D));
  EXPECT_EQ(Show(I), Show(J));
  EXPECT_EQ(I.D.Month, 3);
  for (int32_t s = 0; s < 4; ++s) {
    EXPECT_EQ(L_CALEND_SeasonYear[s], -1);
  }
}

TEST_F(EquinoxSearchTest, NumericalEquinoxAgreesWithYearStep) {
  for (int32_t Year = 1900; Year <= 2100; ++Year) {
    for (const int32_t Zone : {0, 1}) {
      ClearCache();
      const Instant Step = Begin(Year, SPRING, Zone);
      ClearCache();
      Instant Num{};
      ASSERT_TRUE(L_CALEND_CalcSeasonBegin2(Year, 0, Zone, &Num.T, &Num.D));
      const int32_t Early = L_CALEND_GetMinuteDifferenceLong(&Num.D, &Step.D, &Num.T, &Step.T);
      EXPECT_GE(Early, -5) << Year;
      EXPECT_LE(Early, 40) << Year;
    }
  }
}

TEST_F(EquinoxSearchTest, NumericalEquinoxIsACrossingInEveryYear) {
  // Where the equinox comes before the search's start on 18 March (Julian years from about 630,
  // Gregorian years from about 15700) a search that only walks forward would stop beside its
  // start; then two years would lie 365 or 366 days apart instead of one tropical year.
  auto Equinox = [](int32_t Year) {
    Instant I{};
    EXPECT_TRUE(L_CALEND_CalcSeasonBegin2(Year, SUMMER, 0, &I.T, &I.D)) << Year;
    EXPECT_TRUE(IsValid(I.D, I.T)) << Year << " " << Show(I);
    EXPECT_EQ(I.D.Year, Year);
    return L_CALEND_CnvDateToJulianDate(&I.D, &I.T);
  };
  for (int32_t Year = 0; Year < 65535; Year += 7) {
    if (Year >= 1578 && Year <= 1582) {
      continue;  // the calendar reform lies between the two
    }
    const long double Jahr = Equinox(Year + 1) - Equinox(Year);
    ASSERT_NEAR(static_cast<double>(Jahr), 365.2422, 0.01) << Year;
  }
  Equinox(65535);
  // Julian years: the year step's dates run on without the ten dropped days of 1582.
  for (int32_t Year = 630; Year <= 1582; ++Year) {
    ClearCache();
    const Instant Step = Begin(Year, SPRING, 0);
    Instant Num{};
    ASSERT_TRUE(L_CALEND_CalcSeasonBegin2(Year, SUMMER, 0, &Num.T, &Num.D));
    const int32_t Later = L_CALEND_GetMinuteDifferenceLong(&Num.D, &Step.D, &Num.T, &Step.T);
    ASSERT_GT(Later, 9 * 1440) << Year;
    ASSERT_LT(Later, 11 * 1440) << Year;
  }
  Instant I{};
  EXPECT_TRUE(L_CALEND_CalcSeasonBegin2(2025, 1, 1000, &I.T, &I.D));
  EXPECT_TRUE(IsValid(I.D, I.T));
}

TEST_F(EquinoxSearchTest, EveryYearToTheSecond) {
  int32_t Fehler = 0;
  for (int32_t Year = 0; Year <= 65535 && Fehler < 10; ++Year) {
    DateRec Datum{}, RefDatum{};
    TimeRec Zeit{}, RefZeit{};
    // Zone 0: Universal Time, plus the summer hour where the rule gives one.
    ASSERT_TRUE(L_CALEND_CalcSeasonBegin2(Year, SUMMER, 0, &Zeit, &Datum));
    RefEquinox(Year, &RefDatum, &RefZeit);
    if (L_CALEND_IsMEST(&RefDatum, &RefZeit)) L_CALEND_HourOffset(&RefDatum, &RefZeit, 1);
    if (Show(Datum, Zeit) != Show(RefDatum, RefZeit) && ++Fehler <= 10) {
      ADD_FAILURE() << Year << ": " << Show(Datum, Zeit) << ", expected " << Show(RefDatum, RefZeit);
    }
  }
}

}  // namespace
