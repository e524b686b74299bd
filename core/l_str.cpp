// Text and number helpers.
#include "core/l_str.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <system_error>

#include "core/l_round.h"

const std::u16string Leerstring(MAX_STRING, u' ');

namespace {

// Blanks are built here rather than cut from Leerstring, so that the fill operations also work
// while other modules' static tables are still being initialised.
std::u16string Blanks(size_t Count) {
  return std::u16string(Count, u' ');
}

bool IsBlankOrTab(char16_t c) {
  return c == u' ' || c == TABCHAR;
}

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

int HexValue(char16_t c) {  // -1 for a character that is no hexadecimal digit
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// Where a number starts and ends (0-based, end exclusive); Found is false when the text holds
// no complete number after its leading blanks.
struct NumberSpanType {
  size_t Start;
  size_t End;
  bool Found;
};

// 1-based position of the first character that does not belong to the number, 0 when the
// number runs to the end of the text.
int32_t StopPosition(const std::u16string& Zeile, const NumberSpanType& Span) {
  const size_t Stop = Span.Found ? Span.End : Span.Start;
  if (Span.Found && Stop == Zeile.size()) return 0;
  return static_cast<int32_t>(std::min<size_t>(Stop + 1, INT32_MAX));
}

size_t SkipBlanks(const std::u16string& Zeile) {
  size_t i = 0;
  while (i < Zeile.size() && Zeile[i] == u' ') ++i;
  return i;
}

size_t SkipDigits(const std::u16string& Zeile, size_t i) {
  while (i < Zeile.size() && IsDigit(Zeile[i])) ++i;
  return i;
}

// Real syntax: [sign] digits [. digits] [(E|e) [sign] digits], at least one mantissa digit.
// The longest complete number is taken, so '12e' ends before the 'e'.
NumberSpanType ScanReal(const std::u16string& Zeile) {
  NumberSpanType Span{SkipBlanks(Zeile), 0, false};
  size_t i = Span.Start;
  if (i < Zeile.size() && (Zeile[i] == u'+' || Zeile[i] == u'-')) ++i;
  const size_t IntStart = i;
  i = SkipDigits(Zeile, i);
  size_t Digits = i - IntStart;
  if (i < Zeile.size() && Zeile[i] == u'.') {
    const size_t FracStart = i + 1;
    const size_t FracEnd = SkipDigits(Zeile, FracStart);
    if (Digits + (FracEnd - FracStart) > 0) {
      i = FracEnd;
      Digits += FracEnd - FracStart;
    }
  }
  if (Digits == 0) return Span;
  Span.Found = true;
  Span.End = i;
  if (i < Zeile.size() && (Zeile[i] == u'E' || Zeile[i] == u'e')) {
    size_t j = i + 1;
    if (j < Zeile.size() && (Zeile[j] == u'+' || Zeile[j] == u'-')) ++j;
    const size_t ExpEnd = SkipDigits(Zeile, j);
    if (ExpEnd > j) Span.End = ExpEnd;
  }
  return Span;
}

// Value of a number found by ScanReal. Too large values saturate at +-DBL_MAX, too small ones
// become 0.
double RealValue(const std::u16string& Zeile, const NumberSpanType& Span) {
  if (!Span.Found) return 0.0;
  std::string Ascii;
  Ascii.reserve(Span.End - Span.Start);
  bool Negative = false;
  for (size_t i = Span.Start; i < Span.End; ++i) {
    const char16_t c = Zeile[i];
    if (i == Span.Start && (c == u'+' || c == u'-')) {
      Negative = c == u'-';
      continue;
    }
    Ascii.push_back(static_cast<char>(c));
  }
  double Value = 0.0;
  const auto [Ptr, Ec] = std::from_chars(Ascii.data(), Ascii.data() + Ascii.size(), Value);
  (void)Ptr;
  if (Ec == std::errc::result_out_of_range) {
    // Decide by the decimal exponent: digits before the point (or leading fraction zeros)
    // plus the written exponent.
    const size_t Point = Ascii.find('.');
    const size_t ExpPos = Ascii.find_first_of("Ee");
    const std::string_view Mantissa(Ascii.data(), ExpPos == std::string::npos ? Ascii.size() : ExpPos);
    int64_t Magnitude = 0;
    const size_t FirstNonZero = Mantissa.find_first_not_of("0.");
    const size_t PointPos = Point == std::string::npos || Point > Mantissa.size() ? Mantissa.size() : Point;
    if (FirstNonZero != std::string_view::npos) {
      Magnitude = FirstNonZero < PointPos ? static_cast<int64_t>(PointPos - FirstNonZero)
                                          : -static_cast<int64_t>(FirstNonZero - PointPos - 1);
    }
    int64_t Exponent = 0;
    if (ExpPos != std::string::npos) {
      size_t j = ExpPos + 1;
      bool ExpNegative = false;
      if (j < Ascii.size() && (Ascii[j] == '+' || Ascii[j] == '-')) ExpNegative = Ascii[j++] == '-';
      for (; j < Ascii.size(); ++j) {
        Exponent = std::min<int64_t>(Exponent * 10 + (Ascii[j] - '0'), int64_t{1} << 40);
      }
      if (ExpNegative) Exponent = -Exponent;
    }
    Value = Magnitude + Exponent > 0 ? DBL_MAX : 0.0;
  }
  return Negative ? -Value : Value;
}

// Integer syntax: [sign] decimal digits, or [sign] ("$" | "x" | "0x") hexadecimal digits.
struct IntegerScanType {
  NumberSpanType Span;
  int32_t Value;
};

IntegerScanType ScanInteger(const std::u16string& Zeile) {
  IntegerScanType Scan{{SkipBlanks(Zeile), 0, false}, 0};
  size_t i = Scan.Span.Start;
  bool Negative = false;
  if (i < Zeile.size() && (Zeile[i] == u'+' || Zeile[i] == u'-')) Negative = Zeile[i++] == u'-';

  size_t DigitsStart = i;
  int Base = 10;
  if (i < Zeile.size() && (Zeile[i] == u'$' || Zeile[i] == u'x' || Zeile[i] == u'X')) {
    DigitsStart = i + 1;
    Base = 16;
  } else if (i + 1 < Zeile.size() && Zeile[i] == u'0' && (Zeile[i + 1] == u'x' || Zeile[i + 1] == u'X') &&
             i + 2 < Zeile.size() && HexValue(Zeile[i + 2]) >= 0) {
    DigitsStart = i + 2;
    Base = 16;
  }

  // The magnitude saturates just above the 32-bit range; the digits keep fitting the syntax.
  constexpr uint64_t Limit = uint64_t{1} << 31;
  uint64_t Magnitude = 0;
  size_t j = DigitsStart;
  for (; j < Zeile.size(); ++j) {
    const int d = Base == 16 ? HexValue(Zeile[j]) : (IsDigit(Zeile[j]) ? Zeile[j] - u'0' : -1);
    if (d < 0) break;
    Magnitude = std::min<uint64_t>(Magnitude * Base + d, Limit);
  }
  if (j == DigitsStart) return Scan;  // no digit: no number
  Scan.Span.End = j;
  Scan.Span.Found = true;
  if (Negative) {
    Scan.Value = Magnitude >= Limit ? INT32_MIN : -static_cast<int32_t>(Magnitude);
  } else {
    Scan.Value = Magnitude >= Limit ? INT32_MAX : static_cast<int32_t>(Magnitude);
  }
  return Scan;
}

template <typename Real>
std::u16string FormatReal(Real Value, uint8_t MinWidth, uint8_t MaxWidth, uint8_t MinDec, uint8_t MaxDec) {
  // Fixed notation with MaxDec decimals; -0 is written as 0.
  if (Value == 0) Value = 0;
  char Buffer[5200];  // sign, 4933 integer digits of the largest long double, point, 255 decimals
  const auto [End, Ec] = std::to_chars(Buffer, Buffer + sizeof Buffer, Value, std::chars_format::fixed, MaxDec);
  std::u16string RetStr;
  if (Ec == std::errc()) {
    RetStr.assign(Buffer, End);
  }

  size_t KommaIndex = RetStr.find(u'.');
  if (KommaIndex == std::u16string::npos) {
    RetStr.push_back(u'.');
    KommaIndex = RetStr.size();
  } else {
    KommaIndex += 1;  // 1-based
  }
  // The position of the point is kept in full: cut to 8 bits, the point of a value with 255 or
  // more integer digits would land among its digits and the text would lose them.
  const size_t MaxDecIndex = std::min<size_t>(KommaIndex + MaxDec, MAX_STRING);
  const size_t MinDecIndex = std::min<size_t>(KommaIndex + MinDec, MAX_STRING);

  RetStr.resize(std::min(RetStr.size(), MaxDecIndex));
  RetStr = L_STR_UnORight(RetStr);
  // The zeros are filled up to the low 8 bits of the index, as the fill operation takes an
  // 8-bit length: with the point at 2, MinDec 255 pads to 257 mod 256 = 1, that is not at all.
  RetStr = L_STR_FillRightWithO(RetStr, static_cast<uint8_t>(MinDecIndex & 0xFF));
  if (KommaIndex == RetStr.size()) RetStr.pop_back();
  RetStr = L_STR_FillLeftWithBlanks(RetStr, MinWidth);
  if (RetStr.size() > MaxWidth) RetStr.assign(MaxWidth, u'#');
  return RetStr;
}

}  // namespace

void StrInt(int32_t Value, std::u16string& BasicStr) {
  char Buffer[16];
  const auto [End, Ec] = std::to_chars(Buffer, Buffer + sizeof Buffer, Value);
  (void)Ec;
  BasicStr.assign(Buffer, End);
}

std::u16string L_STR_CnvIntegerToStr(int32_t Zahl) {
  std::u16string Text;
  StrInt(Zahl, Text);
  return Text;
}

std::u16string L_STR_UnblankLeft(const std::u16string& Zeile) {
  // Every removal keeps at most MAX_STRING characters behind the removed one, so the text ends
  // at most MAX_STRING + 1 characters after its original start once anything was removed.
  size_t Leading = 0;
  while (Leading < Zeile.size() && IsBlankOrTab(Zeile[Leading])) ++Leading;
  if (Leading == 0) return Zeile;
  const size_t End = std::min<size_t>(Zeile.size(), MAX_STRING + 1);
  const size_t Start = std::min(Leading, End);
  return Zeile.substr(Start, End - Start);
}

std::u16string L_STR_UnblankRight(const std::u16string& Zeile) {
  size_t End = Zeile.size();
  while (End > 0 && IsBlankOrTab(Zeile[End - 1])) --End;
  return Zeile.substr(0, End);
}

std::u16string L_STR_Unblank(const std::u16string& Zeile) {
  return L_STR_UnblankRight(L_STR_UnblankLeft(Zeile));
}

std::u16string L_STR_Upcase(const std::u16string& Zeile) {
  std::u16string Text = Zeile;
  for (char16_t& c : Text) {
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  }
  return Text;
}

std::u16string L_STR_FillLeftWithBlanks(const std::u16string& Zeile, uint8_t Anzahl) {
  if (Zeile.size() >= Anzahl) return Zeile;
  return Blanks(Anzahl - Zeile.size()) + Zeile;
}

std::u16string L_STR_FillRightWithBlanks(const std::u16string& Zeile, uint8_t Anzahl) {
  if (Zeile.size() >= Anzahl) return Zeile;
  return Zeile + Blanks(Anzahl - Zeile.size());
}

std::u16string L_STR_FillLeftWithO(const std::u16string& Zeile, uint8_t Anzahl) {
  if (Zeile.size() >= Anzahl) return Zeile;
  return std::u16string(Anzahl - Zeile.size(), u'0') + Zeile;
}

std::u16string L_STR_FillRightWithO(const std::u16string& Zeile, uint8_t Anzahl) {
  if (Zeile.size() >= Anzahl) return Zeile;
  return Zeile + std::u16string(Anzahl - Zeile.size(), u'0');
}

std::u16string L_STR_UnORight(const std::u16string& Zeile) {
  size_t End = Zeile.size();
  while (End > 0 && Zeile[End - 1] == u'0') --End;
  return Zeile.substr(0, End);
}

std::u16string L_STR_GetStrUntilChar(const std::u16string& Zeile, char16_t Zeichen) {
  const size_t Pos = Zeile.find(Zeichen);
  return Pos == std::u16string::npos ? Zeile : Zeile.substr(0, Pos);
}

std::u16string L_STR_GetStrAfterChar(const std::u16string& Zeile, char16_t Zeichen) {
  const size_t Pos = Zeile.find(Zeichen);
  return Pos == std::u16string::npos ? std::u16string() : Zeile.substr(Pos + 1, MAX_STRING);
}

// The empty text occurs at position 1 of every text (as for L_STR_CountTeilStrInStr).
std::u16string L_STR_GetStrUntilTeilStr(const std::u16string& Zeile, const std::u16string& TeilStr) {
  const size_t Pos = Zeile.find(TeilStr);
  return Pos == std::u16string::npos ? Zeile : Zeile.substr(0, Pos);
}

std::u16string L_STR_GetStrAfterTeilStr(const std::u16string& Zeile, const std::u16string& TeilStr) {
  const size_t Pos = Zeile.find(TeilStr);
  return Pos == std::u16string::npos ? std::u16string() : Zeile.substr(Pos + TeilStr.size(), MAX_STRING);
}

uint16_t L_STR_CountTeilStrInStr(const std::u16string& TeilStr, const std::u16string& Zeile) {
  if (TeilStr.size() > Zeile.size()) return 0;
  if (TeilStr.empty()) return static_cast<uint16_t>(std::min<size_t>(Zeile.size() + 1, UINT16_MAX));
  size_t Count = 0;
  for (size_t Pos = Zeile.find(TeilStr); Pos != std::u16string::npos && Count < UINT16_MAX;
       Pos = Zeile.find(TeilStr, Pos + 1)) {
    ++Count;
  }
  return static_cast<uint16_t>(Count);  // saturates at 65535
}

std::u16string L_STR_FilterChar(char16_t Zeichen, const std::u16string& Zeile) {
  // Removing occurrence by occurrence and keeping MAX_STRING characters behind each one ends
  // the text MAX_STRING + 1 characters after the first occurrence.
  const size_t First = Zeile.find(Zeichen);
  if (First == std::u16string::npos) return Zeile;
  const size_t End = std::min<size_t>(Zeile.size(), First + MAX_STRING + 1);
  std::u16string Text;
  Text.reserve(End);
  for (size_t i = 0; i < End; ++i) {
    if (Zeile[i] != Zeichen) Text.push_back(Zeile[i]);
  }
  return Text;
}

int32_t L_STR_ParseInteger(const std::u16string& Zeile, int32_t& StopPos) {
  const IntegerScanType Scan = ScanInteger(Zeile);
  StopPos = StopPosition(Zeile, Scan.Span);
  return Scan.Value;
}

double L_STR_ParseReal(const std::u16string& Zeile, int32_t& StopPos) {
  const NumberSpanType Span = ScanReal(Zeile);
  StopPos = StopPosition(Zeile, Span);
  return RealValue(Zeile, Span);
}

std::u16string L_STR_GetFirstNumber(const std::u16string& Zeile) {
  const std::u16string Text = L_STR_UnblankLeft(Zeile);
  int32_t StopPos = 0;
  L_STR_ParseReal(Text, StopPos);
  return StopPos > 0 ? Text.substr(0, static_cast<size_t>(StopPos) - 1) : Text;
}

double L_STR_CnvStrToReal(const std::u16string& Zeile) {
  std::u16string Text = Zeile;
  std::replace(Text.begin(), Text.end(), u',', u'.');
  int32_t StopPos = 0;
  return L_STR_ParseReal(L_STR_GetFirstNumber(Text), StopPos);
}

int32_t L_STR_CnvStrToInteger(const std::u16string& Zeile) {
  // Parsing the text before the stop position again gives the value of the number found.
  int32_t StopPos = 0;
  return L_STR_ParseInteger(Zeile, StopPos);
}

std::u16string L_STR_RealToStr(double Value, uint8_t MinWidth, uint8_t MaxWidth, uint8_t MinDec, uint8_t MaxDec) {
  return FormatReal<double>(L_ROUND_GetRound(Value, MaxDec), MinWidth, MaxWidth, MinDec, MaxDec);
}

std::u16string L_STR_DoubleToStr(long double Value, uint8_t MinWidth, uint8_t MaxWidth, uint8_t MinDec,
                                 uint8_t MaxDec) {
  return FormatReal<double>(L_ROUND_GetRoundDouble(Value, MaxDec), MinWidth, MaxWidth, MinDec, MaxDec);
}

std::string Utf16ToUtf8(const std::u16string& Text) {
  std::string Out;
  Out.reserve(Text.size());
  for (size_t i = 0; i < Text.size(); ++i) {
    uint32_t c = Text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < Text.size() && Text[i + 1] >= 0xDC00 && Text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (Text[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;  // unpaired surrogate
    }
    if (c < 0x80) {
      Out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      Out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      Out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      Out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      Out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      Out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      Out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      Out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      Out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      Out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return Out;
}

namespace {

// The character that begins at Text[i]: true with its code in *c and its length in *Length, or
// false with the number of bytes to step over in *Length (at least one), when they are no
// UTF-8 (a stray or missing continuation byte, an overlong form, a surrogate, past U+10FFFF).
bool NextUtf8(std::string_view Text, size_t i, uint32_t* c, size_t* Length) {
  const auto b0 = static_cast<unsigned char>(Text[i]);
  size_t Laenge = 0;
  uint32_t Min = 0;
  if (b0 < 0x80) {
    Laenge = 1, *c = b0;
  } else if (b0 >= 0xC2 && b0 <= 0xDF) {
    Laenge = 2, *c = b0 & 0x1F, Min = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    Laenge = 3, *c = b0 & 0x0F, Min = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    Laenge = 4, *c = b0 & 0x07, Min = 0x10000;
  }
  bool Valid = Laenge > 0 && i + Laenge <= Text.size();
  for (size_t k = 1; Valid && k < Laenge; ++k) {
    const auto b = static_cast<unsigned char>(Text[i + k]);
    if ((b & 0xC0) != 0x80) {
      Valid = false;
      Laenge = k;  // resynchronise at the byte that broke the sequence
    } else {
      *c = (*c << 6) | (b & 0x3F);
    }
  }
  if (Valid && (*c < Min || *c > 0x10FFFF || (*c >= 0xD800 && *c <= 0xDFFF))) Valid = false;
  *Length = Valid ? Laenge : (Laenge == 0 || i + Laenge > Text.size() ? 1 : Laenge);
  return Valid;
}

}  // namespace

std::u16string Utf8ToUtf16(const std::string& Text) {
  std::u16string Out;
  Out.reserve(Text.size());
  size_t i = 0;
  while (i < Text.size()) {
    uint32_t c = 0;
    size_t Length = 0;
    if (!NextUtf8(Text, i, &c, &Length)) {
      Out.push_back(u'\uFFFD');
    } else if (c >= 0x10000) {
      c -= 0x10000;
      Out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
      Out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
      Out.push_back(static_cast<char16_t>(c));
    }
    i += Length;
  }
  return Out;
}

bool IsValidUtf8(std::string_view Text) {
  for (size_t i = 0; i < Text.size();) {
    uint32_t c = 0;
    size_t Length = 0;
    if (!NextUtf8(Text, i, &c, &Length)) return false;
    i += Length;
  }
  return true;
}
