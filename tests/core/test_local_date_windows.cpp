// Today's date on Windows (run under Wine in two time zones, given to Wine by TZ): the date of
// the zone the system is set to, JW_ZONE_HOURS hours from UTC, computed here from the UTC clock.
// The C library's localtime would follow TZ itself and misread it; one of the two zones always
// has another date than UTC, so a date from the wrong zone is caught at any hour.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "core/l_calend.h"

namespace {

DateRec DatumIn(std::chrono::system_clock::time_point Moment, int Stunden) {
  const auto Tag = std::chrono::floor<std::chrono::days>(Moment + std::chrono::hours(Stunden));
  const std::chrono::year_month_day Datum{Tag};
  return DateRec{static_cast<uint8_t>(unsigned(Datum.day())), static_cast<uint8_t>(unsigned(Datum.month())),
                 static_cast<uint16_t>(int(Datum.year()))};
}

bool Gleich(const DateRec& a, const DateRec& b) { return a.Day == b.Day && a.Month == b.Month && a.Year == b.Year; }

TEST(LocalDateWindows, TodayIsTheDateOfTheSystemsZone) {
  const char* Versatz = std::getenv("JW_ZONE_HOURS");
  if (Versatz == nullptr) GTEST_SKIP() << "JW_ZONE_HOURS names the zone's hours from UTC";
  const int Stunden = std::atoi(Versatz);
  const auto Vorher = std::chrono::system_clock::now();
  DateRec Heute{};
  L_CALEND_GetDate(&Heute);
  const auto Nachher = std::chrono::system_clock::now();
  // Around midnight of that zone either date is right.
  EXPECT_TRUE(Gleich(Heute, DatumIn(Vorher, Stunden)) || Gleich(Heute, DatumIn(Nachher, Stunden)))
      << int(Heute.Day) << "." << int(Heute.Month) << "." << Heute.Year << " in the zone UTC" << (Stunden >= 0 ? "+" : "")
      << Stunden;
}

}  // namespace
