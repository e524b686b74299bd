// The date and time parsers of core/l_calend.h on any text: every field within its range, and
// dates and times written with any separator read back unchanged.
#include <cstdint>
#include <string>

#include "core/l_calend.h"
#include "core/l_str.h"
#include "fuzz/fuzz_input.h"

namespace {

using fuzz::Check;

std::u16string Zahl(uint32_t Wert) { return L_STR_CnvIntegerToStr(static_cast<int32_t>(Wert)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const std::u16string Text = fuzz::Text(Data, Size);

  DateRec Datum{};
  L_CALEND_ParseDate(&Datum, Text);
  Check(Datum.Day >= 1 && Datum.Day <= 31, "ParseDate: day 1 ... 31");
  Check(Datum.Month >= 1 && Datum.Month <= 12, "ParseDate: month 1 ... 12");
  // Years below 80 are 20xx, those below 100 19xx: no year below 100 comes out.
  Check(Datum.Year >= 100, "ParseDate: year from 100 on");
  DateRec Nochmal{};
  L_CALEND_ParseDate(&Nochmal, Text);
  Check(Nochmal.Day == Datum.Day && Nochmal.Month == Datum.Month && Nochmal.Year == Datum.Year,
        "ParseDate gives the same date twice");

  TimeRec Zeit{};
  L_CALEND_ParseTime(&Zeit, Text);
  Check(Zeit.Hour <= 23, "ParseTime: hour 0 ... 23");
  Check(Zeit.Min <= 59, "ParseTime: minute 0 ... 59");
  Check(Zeit.Sec <= 59, "ParseTime: second 0 ... 59");

  // A valid date and time from the input's last bytes, written with a separator from it.
  const uint32_t Wert = fuzz::Tail<uint32_t>(Data, Size);
  const uint32_t Tag = Wert % 31 + 1;
  const uint32_t Monat = (Wert >> 5) % 12 + 1;
  const uint32_t Jahr = 100 + (Wert >> 9) % (65536 - 100);
  static constexpr char16_t TRENNER[] = u"./:,; -";
  const char16_t Trenner = TRENNER[(Wert >> 25) % 7];
  L_CALEND_ParseDate(&Datum, Zahl(Tag) + Trenner + Zahl(Monat) + Trenner + Zahl(Jahr));
  Check(Datum.Day == Tag && Datum.Month == Monat && Datum.Year == Jahr, "a written date reads back");

  const uint32_t Stunde = Wert % 24;
  const uint32_t Minute = (Wert >> 5) % 60;
  const uint32_t Sekunde = (Wert >> 11) % 60;
  L_CALEND_ParseTime(&Zeit, Zahl(Stunde) + Trenner + Zahl(Minute) + Trenner + Zahl(Sekunde));
  Check(Zeit.Hour == Stunde && Zeit.Min == Minute && Zeit.Sec == Sekunde, "a written time reads back");
  return 0;
}
