// Text and number helpers. Positions inside a text count from 1, a character is one
// UTF-16 code unit and a blank is the space character. No operation changes its
// arguments or reports an error: bad input yields a defined fallback.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

constexpr int32_t MAX_STRING = 10000;  // most characters kept by the "rest of a text" operations
constexpr char16_t TABCHAR = 9;        // treated like a blank by the unblank operations

// 10000 blanks; the blank-filling operations cut their blanks from it.
extern const std::u16string Leerstring;

void StrInt(int32_t Value, std::u16string& BasicStr);
std::u16string L_STR_CnvIntegerToStr(int32_t Zahl);

std::u16string L_STR_UnblankLeft(const std::u16string& Zeile);
std::u16string L_STR_UnblankRight(const std::u16string& Zeile);
std::u16string L_STR_Unblank(const std::u16string& Zeile);
std::u16string L_STR_Upcase(const std::u16string& Zeile);

std::u16string L_STR_FillLeftWithBlanks(const std::u16string& Zeile, uint8_t Anzahl);
std::u16string L_STR_FillRightWithBlanks(const std::u16string& Zeile, uint8_t Anzahl);
std::u16string L_STR_FillLeftWithO(const std::u16string& Zeile, uint8_t Anzahl);
std::u16string L_STR_FillRightWithO(const std::u16string& Zeile, uint8_t Anzahl);
std::u16string L_STR_UnORight(const std::u16string& Zeile);

std::u16string L_STR_GetStrUntilChar(const std::u16string& Zeile, char16_t Zeichen);
std::u16string L_STR_GetStrAfterChar(const std::u16string& Zeile, char16_t Zeichen);
// The empty TeilStr occurs at position 1: Until gives the empty text, After the text itself.
std::u16string L_STR_GetStrUntilTeilStr(const std::u16string& Zeile, const std::u16string& TeilStr);
std::u16string L_STR_GetStrAfterTeilStr(const std::u16string& Zeile, const std::u16string& TeilStr);
// Saturates at 65535.
uint16_t L_STR_CountTeilStrInStr(const std::u16string& TeilStr, const std::u16string& Zeile);
std::u16string L_STR_FilterChar(char16_t Zeichen, const std::u16string& Zeile);

// Number syntax (leading blanks skipped):
//   integer: [+|-] decimal digits, or [+|-] ("$" | "x" | "0x") hexadecimal digits;
//   real:    [+|-] digits [. digits] [(E|e) [+|-] digits], at least one digit before the exponent.
// The longest complete number at the start is read. StopPos is the position of the first character
// behind it (of the first non-blank character when there is no number, 1 for the empty text), or 0
// when the number runs to the end of the text. Without a number the value is 0.
// Overflow: integer digits beyond the 32-bit range still belong to the number, and the value
// saturates at INT32_MIN or INT32_MAX ('99999999999x' gives INT32_MAX, StopPos 12). A real too
// large for a double saturates at -+DBL_MAX, one too small becomes 0.
int32_t L_STR_ParseInteger(const std::u16string& Zeile, int32_t& StopPos);
double L_STR_ParseReal(const std::u16string& Zeile, int32_t& StopPos);

std::u16string L_STR_GetFirstNumber(const std::u16string& Zeile);
double L_STR_CnvStrToReal(const std::u16string& Zeile);
int32_t L_STR_CnvStrToInteger(const std::u16string& Zeile);

std::u16string L_STR_RealToStr(double Value, uint8_t MinWidth, uint8_t MaxWidth, uint8_t MinDec, uint8_t MaxDec);
std::u16string L_STR_DoubleToStr(long double Value, uint8_t MinWidth, uint8_t MaxWidth, uint8_t MinDec,
                                 uint8_t MaxDec);

// Conversions for the edges of the program (Qt, files, test output); not part of the text model.
std::string Utf16ToUtf8(const std::u16string& Text);
std::u16string Utf8ToUtf16(const std::string& Text);  // what is no UTF-8 becomes U+FFFD
bool IsValidUtf8(std::string_view Text);
