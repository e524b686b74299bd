// Prints the precise moon phases and season begins of a span of years in Universal Time, for
// precise_accuracy_check.py to compare with PyEphem.
//
//   precise_events FIRST_YEAR LAST_YEAR
//
// One event a line: kind (P moon phase, S season begin), type (phase 1-4 or season 0-3), the
// lunation or the year, the Julian date (UT), the UT minute the program shows (rounded; minute
// n is Julian date n / 1440 - 0.5) and Delta T in seconds. The phases are those from 1 January
// of FIRST_YEAR to the end of LAST_YEAR, UT, each type in order.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "astro/delta_t.h"
#include "astro/precise.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: precise_events FIRST_YEAR LAST_YEAR\n");
    return 2;
  }
  const int Erstes = std::atoi(argv[1]);
  const int Letztes = std::atoi(argv[2]);
  if (Erstes < 1 || Letztes > 65535 || Erstes > Letztes) {
    std::fprintf(stderr, "precise_events: years 1 ... 65535, the first not after the last\n");
    return 2;
  }
  const TimeRec Mitternacht{0, 0, 0};
  const DateRec Anfang{1, 1, static_cast<uint16_t>(Erstes)};
  const long double Von = L_CALEND_CnvDateToJulianDate(&Anfang, &Mitternacht);
  const DateRec Silvester{31, 12, static_cast<uint16_t>(Letztes)};
  const long double Bis = L_CALEND_CnvDateToJulianDate(&Silvester, &Mitternacht) + 1.0L;
  for (int Typ = NEW_MOON; Typ <= LAST_QUARTER_MOON; ++Typ) {
    // Lunation 0 is the new moon of 6 January 2000; one lunation is 29.53 days.
    for (auto k = static_cast<int64_t>(std::floor((Von - 2451550.1L) / 29.530588861L)) - 2;; ++k) {
      const long double Ut = L_PRECISE_MoonPhaseJulianDay(k, Typ);
      if (Ut < Von) continue;
      if (Ut >= Bis) break;
      std::printf("P %d %lld %.8Lf %lld %.3Lf\n", Typ, static_cast<long long>(k), Ut,
                  static_cast<long long>(L_PRECISE_UtMinute(Ut)), DeltaT(DeltaTYear(Ut)));
    }
  }
  for (int Jahr = Erstes; Jahr <= Letztes; ++Jahr) {
    for (int Season = SPRING; Season <= WINTER; ++Season) {
      const long double Ut = L_PRECISE_SeasonJulianDay(Jahr, Season);
      std::printf("S %d %d %.8Lf %lld %.3Lf\n", Season, Jahr, Ut, static_cast<long long>(L_PRECISE_UtMinute(Ut)),
                  DeltaT(DeltaTYear(Ut)));
    }
  }
  return 0;
}
