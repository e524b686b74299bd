// The text and number parsers of core/l_str.h on any text: positions inside the text, finite
// results, decimal numbers read as a plain reference reads them, and numbers written by the
// program read back unchanged.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "core/l_str.h"
#include "fuzz/fuzz_input.h"

namespace {

using fuzz::Check;

bool IstZiffer(char16_t c) { return c >= u'0' && c <= u'9'; }

// The value of "[blanks][+|-]digits" followed by the end or by a character that cannot continue
// an integer, saturated to 32 bits; false for every other text (hexadecimal forms included).
bool DezimalReferenz(const std::u16string& Text, int32_t& Wert) {
  size_t i = 0;
  while (i < Text.size() && Text[i] == u' ') ++i;
  bool Negativ = false;
  if (i < Text.size() && (Text[i] == u'+' || Text[i] == u'-')) Negativ = Text[i++] == u'-';
  const size_t Anfang = i;
  int64_t Betrag = 0;
  while (i < Text.size() && IstZiffer(Text[i])) {
    Betrag = std::min<int64_t>(Betrag * 10 + (Text[i] - u'0'), int64_t{1} << 40);
    ++i;
  }
  if (i == Anfang) return false;
  if (i < Text.size() && (Text[i] == u'x' || Text[i] == u'X')) return false;  // 0x1F is hexadecimal
  const int64_t Zahl = Negativ ? -Betrag : Betrag;
  Wert = static_cast<int32_t>(std::clamp<int64_t>(Zahl, INT32_MIN, INT32_MAX));
  return true;
}

// The value of "[blanks][+|-]digits[.digits]" (commas as points, at most 15 digits in all) that
// no digit, point or exponent follows, by the C library; false for every other text.
bool RealReferenz(const std::u16string& Text, double& Wert) {
  std::string Ascii;
  size_t i = 0;
  while (i < Text.size() && Text[i] == u' ') ++i;
  if (i < Text.size() && (Text[i] == u'+' || Text[i] == u'-')) Ascii += static_cast<char>(Text[i++]);
  int Ziffern = 0;
  bool Punkt = false;
  for (; i < Text.size(); ++i) {
    const char16_t c = Text[i] == u',' ? u'.' : Text[i];
    if (IstZiffer(c)) {
      ++Ziffern;
    } else if (c == u'.' && !Punkt && Ziffern > 0) {
      Punkt = true;
    } else {
      break;
    }
    Ascii += static_cast<char>(c);
  }
  if (Ziffern == 0 || Ziffern > 15 || Ascii.back() == '.') return false;
  if (i < Text.size()) {
    const char16_t c = Text[i];
    if (IstZiffer(c) || c == u'.' || c == u',' || c == u'e' || c == u'E') return false;
  }
  Wert = std::strtod(Ascii.c_str(), nullptr);
  return true;
}

void StopInRange(int32_t Stop, const std::u16string& Text, const char* Was) {
  // 0, or a position from 1 to one behind the last character (a text of blanks only).
  Check(Stop >= 0 && Stop <= static_cast<int32_t>(Text.size()) + 1, Was);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const std::u16string Text = fuzz::Text(Data, Size);

  int32_t Stop = -1;
  const int32_t Ganz = L_STR_ParseInteger(Text, Stop);
  StopInRange(Stop, Text, "ParseInteger: StopPos inside the text or 0");
  const int32_t Konvertiert = L_STR_CnvStrToInteger(Text);
  int32_t Referenz = 0;
  if (DezimalReferenz(Text, Referenz)) {
    Check(Ganz == Referenz, "ParseInteger reads a decimal number as the reference does");
    Check(Konvertiert == Referenz, "CnvStrToInteger reads a decimal number as the reference does");
  }

  const double Real = L_STR_ParseReal(Text, Stop);
  StopInRange(Stop, Text, "ParseReal: StopPos inside the text or 0");
  Check(std::isfinite(Real), "ParseReal is finite");
  const double Cnv = L_STR_CnvStrToReal(Text);
  Check(std::isfinite(Cnv), "CnvStrToReal is finite");
  double RealSoll = 0;
  if (RealReferenz(Text, RealSoll)) {
    Check(std::fabs(Cnv - RealSoll) <= 4 * DBL_EPSILON * std::fabs(RealSoll), "CnvStrToReal reads a decimal number");
  }

  const std::u16string Links = L_STR_UnblankLeft(Text);
  const std::u16string Erste = L_STR_GetFirstNumber(Text);
  Check(Links.compare(0, Erste.size(), Erste) == 0, "GetFirstNumber is the start of the left-unblanked text");

  // Numbers the program writes read back; what follows them does not change them unless it
  // could continue the number.
  const int32_t Zahl = fuzz::Tail<int32_t>(Data, Size);
  const std::u16string Geschrieben = L_STR_CnvIntegerToStr(Zahl);
  Check(L_STR_CnvStrToInteger(Geschrieben) == Zahl, "CnvStrToInteger(CnvIntegerToStr(n)) == n");
  if (Text.empty() || !(IstZiffer(Text[0]) || Text[0] == u'x' || Text[0] == u'X')) {
    Check(L_STR_CnvStrToInteger(Geschrieben + Text) == Zahl, "a number followed by other text reads as the number");
  }
  return 0;
}
