// Text and number helpers: unblanking, filling, searching, parsing, formatting and rounding.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "core/l_round.h"
#include "core/l_str.h"

namespace {

// GoogleTest prints UTF-16 text poorly; compare as UTF-8.
std::string U8(const std::u16string& Text) {
  return Utf16ToUtf8(Text);
}

// Turns UTF-8 literals into UTF-16 inputs, so cases with letters outside ASCII, such as ß, can be
// written in the source as they read.
std::u16string U16(const std::string& Text) {
  return Utf8ToUtf16(Text);
}

// Leerstring must hold 10000 characters, none of them other than a blank; the cut limit of 10000
// in later tests has the same size.
TEST(LeerstringTest, HoldsTenThousandBlanks) {
  EXPECT_EQ(Leerstring.size(), 10000u);
  EXPECT_EQ(Leerstring.find_first_not_of(u' '), std::u16string::npos);
}

TEST(IntegerTextTest, DecimalDigitsWithMinusOnly) {
  struct Case {
    int32_t Value;
    const char* Text;
  };
  const Case Cases[] = {{0, "0"}, {7, "7"}, {-1, "-1"}, {1000, "1000"}, {INT32_MAX, "2147483647"},
                        {INT32_MIN, "-2147483648"}};
  for (const Case& c : Cases) {
    // The target starts as non-empty text, so the check proves StrInt replaces the old content
    // instead of appending to it.
    std::u16string Text = u"old";
    StrInt(c.Value, Text);
    EXPECT_EQ(U8(Text), c.Text);
    // The returning form must give the same text as the output-parameter form for every case,
    // including both ends of the 32-bit range.
    EXPECT_EQ(U8(L_STR_CnvIntegerToStr(c.Value)), c.Text);
  }
}

TEST(UnblankTest, RemovesBlanksAndTabs) {
  struct Case {
    const char* Name;
    std::u16string Input, Left, Right, Both;
  };
  // Each row gives the expected text for left-only, right-only and two-sided removal; only blanks
  // and tabs count, so the row with a newline and a carriage return comes back unchanged from all
  // three.
  const Case Cases[] = {
      {.Name = "empty", .Input = u"", .Left = u"", .Right = u"", .Both = u""},
      {.Name = "blanks and tabs only", .Input = u" \t \t ", .Left = u"", .Right = u"", .Both = u""},
      {.Name = "both sides", .Input = u" \tab c\t ", .Left = u"ab c\t ", .Right = u" \tab c", .Both = u"ab c"},
      {.Name = "nothing to remove", .Input = u"a b", .Left = u"a b", .Right = u"a b", .Both = u"a b"},
      {.Name = "other control characters stay", .Input = u"\n a \r", .Left = u"\n a \r", .Right = u"\n a \r",
       .Both = u"\n a \r"},
  };
  for (const Case& c : Cases) {
    // Names the failing row in the output, since one loop runs all rows.
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(U8(L_STR_UnblankLeft(c.Input)), U8(c.Left));
    EXPECT_EQ(U8(L_STR_UnblankRight(c.Input)), U8(c.Right));
    EXPECT_EQ(U8(L_STR_Unblank(c.Input)), U8(c.Both));
  }
}

TEST(UnblankTest, LeftRemovalKeepsAtMostMaxStringCharacters) {
  const std::u16string Letters(12000, u'x');
  // The kept part ends at the 10001st character of the input: one leading blank leaves characters
  // 2 to 10001, that is 10000, and three blanks leave 4 to 10001, that is 9998.
  EXPECT_EQ(L_STR_UnblankLeft(u" " + Letters), std::u16string(10000, u'x'));
  EXPECT_EQ(L_STR_UnblankLeft(u"   " + Letters).size(), 9998u);
  // Nothing removed: nothing cut.
  EXPECT_EQ(L_STR_UnblankLeft(Letters), Letters);
  // Inputs made only of blanks or only of tabs, far longer than the limit, still give the empty
  // text.
  EXPECT_EQ(L_STR_UnblankLeft(std::u16string(100000, u' ')), u"");
  EXPECT_EQ(L_STR_Unblank(std::u16string(100000, u'\t')), u"");
}

TEST(UpcaseTest, OnlyAsciiLettersChange) {
  // ß has no one-letter uppercase form and stays, while the ASCII letters change.
  EXPECT_EQ(U8(L_STR_Upcase(U16("straße 12b"))), "STRAßE 12B");
  // The characters next to the ASCII letter ranges, {, }, @ and `, mark the edges: only a to z
  // change, and umlauts stay.
  EXPECT_EQ(U8(L_STR_Upcase(U16("äöü az{}@`"))), "äöü AZ{}@`");
  EXPECT_EQ(L_STR_Upcase(u""), u"");
}

TEST(FillTest, PadsButNeverShortens) {
  // Padding fills up to the given width: "12" padded to 5 gains three characters on the chosen
  // side.
  EXPECT_EQ(U8(L_STR_FillLeftWithBlanks(u"12", 5)), "   12");
  EXPECT_EQ(U8(L_STR_FillRightWithBlanks(u"12", 5)), "12   ");
  EXPECT_EQ(U8(L_STR_FillLeftWithO(u"12", 5)), "00012");
  EXPECT_EQ(U8(L_STR_FillRightWithO(u"12", 5)), "12000");
  // A text already as long as the width, or longer, comes back unchanged and is never cut.
  EXPECT_EQ(U8(L_STR_FillLeftWithBlanks(u"12345", 3)), "12345");
  EXPECT_EQ(U8(L_STR_FillLeftWithO(u"12345", 3)), "12345");
  EXPECT_EQ(U8(L_STR_FillRightWithBlanks(u"12345", 5)), "12345");
  // An empty text padded to 255 gives 255 blanks, and width 0 leaves the empty text empty.
  EXPECT_EQ(L_STR_FillLeftWithBlanks(u"", 255), std::u16string(255, u' '));
  EXPECT_EQ(L_STR_FillRightWithO(u"", 0), u"");
}

TEST(UnORightTest, RemovesTrailingZeros) {
  // Every trailing zero goes, so a text made only of zeros becomes empty; in "100." the point
  // stops the removal, so the zeros before it stay.
  EXPECT_EQ(U8(L_STR_UnORight(u"000")), "");
  EXPECT_EQ(U8(L_STR_UnORight(u"0")), "");
  EXPECT_EQ(U8(L_STR_UnORight(u"10.500")), "10.5");
  EXPECT_EQ(U8(L_STR_UnORight(u"100.")), "100.");
  EXPECT_EQ(U8(L_STR_UnORight(u"")), "");
}

TEST(SplitTest, UntilAndAfterCharacterOrText) {
  // Splitting uses the first occurrence: "a=b=c" splits into "a" and "b=c".
  EXPECT_EQ(U8(L_STR_GetStrUntilChar(u"a=b=c", u'=')), "a");
  EXPECT_EQ(U8(L_STR_GetStrAfterChar(u"a=b=c", u'=')), "b=c");
  // Without the character, the part until it is the whole text and the part after it is empty.
  EXPECT_EQ(U8(L_STR_GetStrUntilChar(u"a=b=c", u':')), "a=b=c");
  EXPECT_EQ(U8(L_STR_GetStrAfterChar(u"a=b=c", u':')), "");
  EXPECT_EQ(U8(L_STR_GetStrAfterChar(u"a=", u'=')), "");

  // The same rules hold when the search text has several characters.
  EXPECT_EQ(U8(L_STR_GetStrUntilTeilStr(u"Software\\A\\B", u"\\")), "Software");
  EXPECT_EQ(U8(L_STR_GetStrAfterTeilStr(u"Software\\A\\B", u"\\")), "A\\B");
  EXPECT_EQ(U8(L_STR_GetStrUntilTeilStr(u"key := value", u" := ")), "key");
  EXPECT_EQ(U8(L_STR_GetStrAfterTeilStr(u"key := value", u" := ")), "value");
  EXPECT_EQ(U8(L_STR_GetStrUntilTeilStr(u"abc", u"x")), "abc");
  EXPECT_EQ(U8(L_STR_GetStrAfterTeilStr(u"abc", u"x")), "");
  // A search text longer than the input cannot occur, so the whole input is the part until it.
  EXPECT_EQ(U8(L_STR_GetStrUntilTeilStr(u"ab", u"abc")), "ab");
  // The empty text occurs at position 1.
  EXPECT_EQ(U8(L_STR_GetStrUntilTeilStr(u"abc", u"")), "");
  EXPECT_EQ(U8(L_STR_GetStrAfterTeilStr(u"abc", u"")), "abc");
}

TEST(SplitTest, RestIsCutToMaxString) {
  // Long holds 12002 characters; the 12000 characters after "k=" are cut to 10000 by both forms.
  const std::u16string Long = u"k=" + std::u16string(12000, u'v');
  EXPECT_EQ(L_STR_GetStrAfterChar(Long, u'=').size(), 10000u);
  EXPECT_EQ(L_STR_GetStrAfterTeilStr(Long, u"k=").size(), 10000u);
  // The part until the first "=" is just "k", although the text is more than 12000 characters
  // long.
  EXPECT_EQ(L_STR_GetStrUntilChar(Long + u"=", u'=').size(), 1u);
}

TEST(CountTest, CountsOverlappingOccurrences) {
  // Matches may overlap: "aa" occurs in "aaa" at positions 1 and 2, so the count is 2.
  EXPECT_EQ(L_STR_CountTeilStrInStr(u"aa", u"aaa"), 2);
  EXPECT_EQ(L_STR_CountTeilStrInStr(u"ab", u"abcabab"), 3);
  // The empty text counts once at each position, including the one after the end: "abc" gives 3 +
  // 1 = 4, and the empty input gives 1.
  EXPECT_EQ(L_STR_CountTeilStrInStr(u"", u"abc"), 4);
  EXPECT_EQ(L_STR_CountTeilStrInStr(u"", u""), 1);
  EXPECT_EQ(L_STR_CountTeilStrInStr(u"abcd", u"abc"), 0);
  EXPECT_EQ(L_STR_CountTeilStrInStr(u"x", u"abc"), 0);
}

TEST(CountTest, SaturatesAtSixteenBits) {
  // 70000 matches would not fit in 16 bits, so the count stops at 65535; exactly 65535 matches
  // also give 65535.
  const std::u16string Many(70000, u'a');
  EXPECT_EQ(L_STR_CountTeilStrInStr(u"a", Many), 65535);
  EXPECT_EQ(L_STR_CountTeilStrInStr(u"", Many), 65535);
  EXPECT_EQ(L_STR_CountTeilStrInStr(u"a", std::u16string(65535, u'a')), 65535);
}

TEST(FilterCharTest, RemovesEveryOccurrence) {
  EXPECT_EQ(U8(L_STR_FilterChar(u'.', u"1.234.567")), "1234567");
  EXPECT_EQ(U8(L_STR_FilterChar(u'x', u"xxx")), "");
  EXPECT_EQ(U8(L_STR_FilterChar(u'x', u"abc")), "abc");
  // A text without the character is not cut; after the first occurrence at most MAX_STRING
  // characters are kept.
  const std::u16string Long(12000, u'v');
  EXPECT_EQ(L_STR_FilterChar(u'x', Long), Long);
  // The input is "ab", one x, then 12000 v; the x stands at position 3, so after "ab" only 10000 v
  // are kept, 10002 characters in all.
  EXPECT_EQ(L_STR_FilterChar(u'x', u"ab" + std::u16string(1, u'x') + Long), u"ab" + std::u16string(10000, u'v'));
  // With an x at both ends, 10000 characters of v are kept.
  EXPECT_EQ(L_STR_FilterChar(u'x', u"x" + Long + u"x").size(), 10000u);
}

// Shared row type: StopPos is 0 when the whole text was read, otherwise the 1-based position where
// reading stopped.
struct ParseCase {
  const char* Name;
  std::u16string Text;
  int32_t Value;
  int32_t StopPos;
};

TEST(ParseIntegerTest, ValueAndStopPosition) {
  // Worked positions: "12abc" stops at 3, where the a stands; "   " is skipped and stops at 4, one
  // past the end; "0x" reads the prefix but no digit and stops at 2. A lone sign or prefix gives
  // 0. Values outside the 32-bit range clamp to INT32_MAX or INT32_MIN, and "99999999999x" still
  // reports the x at 12. Only the blank is skipped: a leading tab, umlaut or control character
  // stops at 1.
  const ParseCase Cases[] = {
      {.Name = "empty", .Text = u"", .Value = 0, .StopPos = 1},
      {.Name = "whole text", .Text = u"12", .Value = 12, .StopPos = 0},
      {.Name = "leading blanks", .Text = u"  7", .Value = 7, .StopPos = 0},
      {.Name = "letters behind", .Text = u"12abc", .Value = 12, .StopPos = 3},
      {.Name = "decimal point", .Text = u"1.5", .Value = 1, .StopPos = 2},
      {.Name = "no number", .Text = u"abc", .Value = 0, .StopPos = 1},
      {.Name = "blanks only", .Text = u"   ", .Value = 0, .StopPos = 4},
      {.Name = "plus", .Text = u"+5", .Value = 5, .StopPos = 0},
      {.Name = "minus", .Text = u"-42", .Value = -42, .StopPos = 0},
      {.Name = "sign alone", .Text = u"-", .Value = 0, .StopPos = 1},
      {.Name = "sign then blank", .Text = u"- 5", .Value = 0, .StopPos = 1},
      {.Name = "dollar hex", .Text = u"$1F", .Value = 31, .StopPos = 0},
      {.Name = "x hex", .Text = u"x10", .Value = 16, .StopPos = 0},
      {.Name = "0x hex", .Text = u"0x1f", .Value = 31, .StopPos = 0},
      {.Name = "0X hex", .Text = u"0XfF;", .Value = 255, .StopPos = 5},
      {.Name = "negative hex", .Text = u"-$10", .Value = -16, .StopPos = 0},
      {.Name = "dollar alone", .Text = u"$", .Value = 0, .StopPos = 1},
      {.Name = "0x alone", .Text = u"0x", .Value = 0, .StopPos = 2},
      {.Name = "hex stops at G", .Text = u"$1G", .Value = 1, .StopPos = 3},
      {.Name = "largest", .Text = u"2147483647", .Value = INT32_MAX, .StopPos = 0},
      {.Name = "smallest", .Text = u"-2147483648", .Value = INT32_MIN, .StopPos = 0},
      {.Name = "one above", .Text = u"2147483648", .Value = INT32_MAX, .StopPos = 0},
      {.Name = "one below", .Text = u"-2147483649", .Value = INT32_MIN, .StopPos = 0},
      {.Name = "long overflow", .Text = u"99999999999x", .Value = INT32_MAX, .StopPos = 12},
      {.Name = "hex overflow", .Text = u"$FFFFFFFFFF", .Value = INT32_MAX, .StopPos = 0},
      {.Name = "umlaut", .Text = u"ä5", .Value = 0, .StopPos = 1},
      {.Name = "control character", .Text = u"\x01" u"5", .Value = 0, .StopPos = 1},
      {.Name = "tab is no blank here", .Text = u"\t5", .Value = 0, .StopPos = 1},
  };
  for (const ParseCase& c : Cases) {
    SCOPED_TRACE(c.Name);
    // StopPos starts at -99, so a call that never writes it shows up as a mismatch.
    int32_t StopPos = -99;
    EXPECT_EQ(L_STR_ParseInteger(c.Text, StopPos), c.Value);
    EXPECT_EQ(StopPos, c.StopPos);
    // The value-only form must agree with the parser on every row.
    EXPECT_EQ(L_STR_CnvStrToInteger(c.Text), c.Value);
  }
}

TEST(ParseRealTest, ValueAndStopPosition) {
  struct Case {
    const char* Name;
    std::u16string Text;
    double Value;
    int32_t StopPos;
  };
  // Worked positions: in " 12.5 kg" the blank after 12.5 is at 6; "12e" and "12e+" stop at 3, on
  // the e, because an exponent without digits is not taken; "1.2.3" stops on the second point at
  // 4, and a comma stops the number. Values beyond the double range clamp to DBL_MAX or -DBL_MAX,
  // values too small become 0, and a zero mantissa stays 0 whatever its exponent.
  const Case Cases[] = {
      {.Name = "empty", .Text = u"", .Value = 0, .StopPos = 1},
      {.Name = "integer", .Text = u"12", .Value = 12, .StopPos = 0},
      {.Name = "fraction", .Text = u" 12.5 kg", .Value = 12.5, .StopPos = 6},
      {.Name = "exponent", .Text = u"-3e2x", .Value = -300, .StopPos = 5},
      {.Name = "exponent with sign", .Text = u"+2.5E-1", .Value = 0.25, .StopPos = 0},
      {.Name = "incomplete exponent", .Text = u"12e", .Value = 12, .StopPos = 3},
      {.Name = "exponent sign only", .Text = u"12e+", .Value = 12, .StopPos = 3},
      {.Name = "leading point", .Text = u".5", .Value = 0.5, .StopPos = 0},
      {.Name = "trailing point", .Text = u"5.", .Value = 5, .StopPos = 0},
      {.Name = "point alone", .Text = u".", .Value = 0, .StopPos = 1},
      {.Name = "second point", .Text = u"1.2.3", .Value = 1.2, .StopPos = 4},
      {.Name = "comma stops", .Text = u"49,4478", .Value = 49, .StopPos = 3},
      {.Name = "sign alone", .Text = u"-", .Value = 0, .StopPos = 1},
      {.Name = "overflow", .Text = u"1e400", .Value = DBL_MAX, .StopPos = 0},
      {.Name = "negative overflow", .Text = u"-123456e99999999999999", .Value = -DBL_MAX, .StopPos = 0},
      {.Name = "underflow", .Text = u"1e-400", .Value = 0, .StopPos = 0},
      {.Name = "zero with huge exponent", .Text = u"0.000e99999", .Value = 0, .StopPos = 0},
  };
  for (const Case& c : Cases) {
    SCOPED_TRACE(c.Name);
    int32_t StopPos = -99;
    EXPECT_EQ(L_STR_ParseReal(c.Text, StopPos), c.Value);
    EXPECT_EQ(StopPos, c.StopPos);
  }
}

TEST(FirstNumberTest, TextOfTheLeadingNumber) {
  struct Case {
    std::u16string Text;
    const char* Number;
  };
  // The number text is returned as written, with leading zeros, a trailing point and an exponent
  // sign kept; leading blanks and tabs are dropped, and an e without digits is left out, so "12e"
  // gives "12".
  const Case Cases[] = {{u"12.5 kg", "12.5"}, {u"abc", ""},      {u" -3e2x", "-3e2"}, {u"\t 7", "7"},
                        {u"", ""},            {u"   ", ""},      {u"12e", "12"},      {u"5.", "5."},
                        {u"-", ""},           {u"1,5", "1"},     {u"0042", "0042"},   {u"3.0E+2 m", "3.0E+2"}};
  for (const Case& c : Cases) {
    EXPECT_EQ(U8(L_STR_GetFirstNumber(c.Text)), c.Number) << U8(c.Text);
  }
}

TEST(CnvStrToRealTest, CommaIsADecimalPoint) {
  struct Case {
    std::u16string Text;
    double Value;
  };
  // Here a comma reads as a decimal point, so "49,4478" gives 49.4478, but a second comma still
  // stops the number: "1,2,3" gives 1.2.
  const Case Cases[] = {{u"49,4478", 49.4478}, {u"12,5 m", 12.5}, {u"", 0},       {u"abc", 0},
                        {u"  -0,25", -0.25},   {u"1.5e3", 1500},  {u"1,2,3", 1.2}, {u"1e400", DBL_MAX}};
  for (const Case& c : Cases) {
    EXPECT_EQ(L_STR_CnvStrToReal(c.Text), c.Value) << U8(c.Text);
  }
}

TEST(ParserRobustnessTest, AnyTextGivesADefinedValue) {
  // Inputs of 100000 digits must clamp to the ends of the range rather than fail.
  const std::u16string Digits(100000, u'9');
  EXPECT_EQ(L_STR_CnvStrToInteger(Digits), INT32_MAX);
  EXPECT_EQ(L_STR_CnvStrToInteger(u"-" + Digits), INT32_MIN);
  EXPECT_EQ(L_STR_CnvStrToInteger(u"$" + std::u16string(100000, u'F')), INT32_MAX);
  EXPECT_EQ(L_STR_CnvStrToReal(Digits), DBL_MAX);
  // "0." followed by 100000 nines rounds up to exactly 1.0 as a double.
  EXPECT_EQ(L_STR_CnvStrToReal(u"0." + Digits), 1.0);
  EXPECT_EQ(L_STR_CnvStrToReal(u"1e" + Digits), DBL_MAX);
  EXPECT_EQ(L_STR_CnvStrToReal(u"1e-" + Digits), 0.0);
  EXPECT_EQ(L_STR_GetFirstNumber(std::u16string(100000, u' ')), u"");
  // All 100000 digits belong to the number; the x behind them does not.
  EXPECT_EQ(L_STR_GetFirstNumber(Digits + u"x").size(), 100000u);

  // Random texts of digits, signs, prefixes, points, blanks, umlauts, surrogates and control
  // characters: values stay defined and the stop position points into the text or is 0.
  const char16_t Alphabet[] = u"0123456789+-$xX.eE ,\t\x01\x7f\u00e4\u00df\xd800\xdc00\xffff";
  // A fixed seed makes the 20000 random texts the same on every run, so a failure can be repeated.
  std::mt19937 Random(4711);
  // The upper bound is the array size minus 2 because the size of the literal counts its
  // terminating null, which must never be picked.
  std::uniform_int_distribution<size_t> Pick(0, std::size(Alphabet) - 2);
  std::uniform_int_distribution<size_t> Length(0, 40);
  for (int i = 0; i < 20000; ++i) {
    std::u16string Text;
    for (size_t n = Length(Random); n > 0; --n) Text.push_back(Alphabet[Pick(Random)]);
    // ParseInteger must set StopPos within 0 to length + 1, the one-past-the-end position seen for
    // "   ".
    int32_t StopPos = -1;
    L_STR_ParseInteger(Text, StopPos);
    EXPECT_GE(StopPos, 0);
    EXPECT_LE(StopPos, static_cast<int32_t>(Text.size()) + 1);
    const double Real = L_STR_ParseReal(Text, StopPos);
    EXPECT_TRUE(std::isfinite(Real));
    EXPECT_LE(StopPos, static_cast<int32_t>(Text.size()) + 1);
    EXPECT_TRUE(std::isfinite(L_STR_CnvStrToReal(Text)));
    const std::u16string Number = L_STR_GetFirstNumber(Text);
    EXPECT_LE(Number.size(), Text.size());
    // The number text read alone gives the same value.
    EXPECT_EQ(L_STR_ParseReal(Number, StopPos), L_STR_ParseReal(L_STR_UnblankLeft(Text), StopPos));
  }
}

// Row type for both formatters: MinWidth pads with leading blanks, MaxWidth is the most characters
// allowed, and between MinDec and MaxDec decimals are shown, with trailing zeros beyond MinDec
// dropped.
struct FormatCase {
  const char* Name;
  double Value;
  uint8_t MinWidth, MaxWidth, MinDec, MaxDec;
  std::string Text;
};

TEST(RealToStrTest, FormatsBetweenMinAndMaxDecimals) {
  // Worked rows: 11 with two to ten decimals prints "11.00"; 123.4 needs more than 3 characters
  // and becomes "###", as many # as MaxWidth; -0.001 rounds to zero and loses its sign; 1000 keeps
  // its zeros because only decimals are trimmed; 1.5 with MinWidth 6 gains three leading blanks.
  // Halves round away from zero.
  const FormatCase Cases[] = {
      {"coordinate two decimals", 11.07, 5, 20, 2, 10, "11.07"},
      {"coordinate whole", 11, 5, 20, 2, 10, "11.00"},
      {"coordinate four decimals", 49.4478, 5, 20, 2, 10, "49.4478"},
      {"coordinate cut at ten", 1.234567891234, 5, 20, 2, 10, "1.2345678912"},
      {"coordinate negative", -8.5, 5, 20, 2, 10, "-8.50"},
      {"too wide", 123.4, 0, 3, 0, 2, "###"},
      {"pi too wide", 3.14159, 0, 3, 0, 2, "###"},
      {"integer", 100, 0, 10, 0, 0, "100"},
      {"half rounds up", 0.5, 0, 10, 0, 0, "1"},
      {"negative half rounds down", -0.5, 0, 10, 0, 0, "-1"},
      {"negative zero", -0.001, 0, 10, 0, 2, "0"},
      {"zero with decimals", 0, 0, 10, 2, 4, "0.00"},
      {"integer zeros survive", 1000, 0, 10, 0, 3, "1000"},
      {"left blanks", 1.5, 6, 10, 1, 1, "   1.5"},
      {"max width zero", 1.5, 0, 0, 0, 1, ""},
      {"exact width", 12.25, 0, 5, 0, 2, "12.25"},
      {"huge value", 1e300, 0, 255, 0, 0, std::string(255, '#')},
  };
  for (const FormatCase& c : Cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(U8(L_STR_RealToStr(c.Value, c.MinWidth, c.MaxWidth, c.MinDec, c.MaxDec)), c.Text);
    EXPECT_EQ(U8(L_STR_DoubleToStr(c.Value, c.MinWidth, c.MaxWidth, c.MinDec, c.MaxDec)), c.Text);
  }
}

TEST(RealToStrTest, DecimalPaddingTakesTheLowEightBitsOfItsIndex) {
  // The point stands at position 2, so the text is padded to (2 + MinDec) mod 256 characters:
  // MinDec 255 pads to 1 character, that is not at all; MinDec 254 pads to 0.
  const FormatCase Cases[] = {
      {"MinDec 255 pads nothing", 1.5, 0, 255, 255, 1, "1.5"},
      {"MinDec 254 pads nothing", 1.5, 0, 255, 254, 1, "1.5"},
      {"MinDec 253 pads to 255 characters", 1.5, 0, 255, 253, 1, "1.5" + std::string(252, '0')},
      {"negative value, point at 3", -2.25, 0, 20, 254, 2, "-2.25"},
      {"integer, point appended at 4", 100, 0, 20, 253, 0, "100"},
      {"wider integer part", 12345.5, 0, 255, 250, 1, "12345.5"},
  };
  for (const FormatCase& c : Cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(U8(L_STR_RealToStr(c.Value, c.MinWidth, c.MaxWidth, c.MinDec, c.MaxDec)), c.Text);
    EXPECT_EQ(U8(L_STR_DoubleToStr(c.Value, c.MinWidth, c.MaxWidth, c.MinDec, c.MaxDec)), c.Text);
  }
}

TEST(RealToStrTest, ManyDecimalsAndOddValuesStayDefined) {
  // Scaling by 10^255 step by step leaves the error of each double step in the digits.
  const std::string Long = U8(L_STR_RealToStr(1.5, 0, 255, 0, 255));
  EXPECT_EQ(Long.substr(0, 16), "1.50000000000000");
  EXPECT_LE(Long.size(), 255u);
  // 255 decimals always shown pad to (2 + 255) mod 256 = 1 character: the same text.
  EXPECT_EQ(U8(L_STR_RealToStr(1.5, 0, 255, 255, 255)), Long);
  // A point beyond position 255 still cuts the decimals at the right place: the integer digits
  // alone are wider than any width.
  EXPECT_EQ(U8(L_STR_RealToStr(1e300, 0, 255, 200, 3)), std::string(255, '#'));
  // The negated quotient must fill MaxWidth with #, as an over-wide value does.
  EXPECT_EQ(U8(L_STR_DoubleToStr(-1e4000L / 1e3700L, 0, 255, 0, 255)), std::string(255, '#'));
  // Infinity prints as "inf" when the width allows three characters; at MaxWidth 2 it becomes
  // "##".
  EXPECT_EQ(U8(L_STR_DoubleToStr(1e4000L, 0, 20, 0, 2)), "inf");
  EXPECT_EQ(U8(L_STR_RealToStr(INFINITY, 0, 20, 0, 2)), "inf");
  EXPECT_EQ(U8(L_STR_RealToStr(-INFINITY, 0, 2, 0, 2)), "##");
  // For NaN only the width limit is checked, not the text.
  EXPECT_LE(L_STR_RealToStr(NAN, 0, 5, 2, 2).size(), 5u);
}

TEST(DoubleToStrTest, ExtendedPrecisionRounding) {
  // 1.005 is just below 1.005 as a double, so double scaling rounds down; in extended
  // precision the scaled value reaches 100.5.
  EXPECT_EQ(U8(L_STR_RealToStr(1.005, 0, 10, 0, 2)), "1");
  EXPECT_EQ(U8(L_STR_DoubleToStr(1.005L, 0, 10, 0, 2)), "1.01");
  EXPECT_EQ(U8(L_STR_DoubleToStr(1.0L / 3, 0, 20, 0, 15)), "0.333333333333333");
  // 2.675 is stored a little below; 267.49999... rounds to 267.5 as a double but not in extended.
  EXPECT_EQ(U8(L_STR_RealToStr(2.675, 0, 10, 0, 2)), "2.68");
  EXPECT_EQ(U8(L_STR_DoubleToStr(2.675, 0, 10, 0, 2)), "2.67");
}

TEST(RoundTest, HalfAwayFromZero) {
  struct Case {
    const char* Name;
    double Argument;
    int32_t Nachkommastellen;
    double Result;
  };
  // Worked: 1250 with -2 places scales to 12.5, rounds away from zero to 13 and scales back to
  // 1300; 0.125 with 2 places gives 12.5, then 13, then 0.13; 4.9 with -1 gives 0.49, which rounds
  // to 0. Zero stays zero even with INT32_MAX places.
  const Case Cases[] = {
      {"2.5", 2.5, 0, 3},
      {"-2.5", -2.5, 0, -3},
      {"2.4999", 2.4999, 0, 2},
      {"-2.4999", -2.4999, 0, -2},
      {"hundreds", 1234, -2, 1200},
      {"hundreds half", 1250, -2, 1300},
      {"negative hundreds", -1250, -2, -1300},
      {"two decimals", 0.125, 2, 0.13},
      {"three decimals", 49.44781, 3, 49.448},
      {"zero", 0, 5, 0},
      {"many places zero", 0, INT32_MAX, 0},
      {"tiny to tens", 4.9, -1, 0},
  };
  for (const Case& c : Cases) {
    SCOPED_TRACE(c.Name);
    // EXPECT_DOUBLE_EQ allows a few units of rounding error, so results such as 0.13 and 49.448
    // need not be bit-exact.
    EXPECT_DOUBLE_EQ(L_ROUND_GetRound(c.Argument, c.Nachkommastellen), c.Result);
    EXPECT_DOUBLE_EQ(L_ROUND_GetRoundDouble(c.Argument, c.Nachkommastellen), c.Result);
  }
}

TEST(RoundTest, EveryStepRoundedToDoubleUnlessExtended) {
  // 1.005 and 0.285 lie just below their halves; only the long double path lifts the scaled value
  // to the half and rounds up, while 2.675 shows the opposite direction.
  EXPECT_DOUBLE_EQ(L_ROUND_GetRound(1.005, 2), 1.0);
  EXPECT_DOUBLE_EQ(L_ROUND_GetRoundDouble(1.005L, 2), 1.01);
  EXPECT_DOUBLE_EQ(L_ROUND_GetRound(0.285, 2), 0.28);
  EXPECT_DOUBLE_EQ(L_ROUND_GetRoundDouble(0.285L, 2), 0.29);
  EXPECT_DOUBLE_EQ(L_ROUND_GetRound(2.675, 2), 2.68);
  EXPECT_DOUBLE_EQ(L_ROUND_GetRoundDouble(2.675, 2), 2.67);
}

TEST(RoundTest, ExtremeCountsTerminateWithTheValueOfEveryStep) {
  // Scaling up reaches infinity and stays there; scaling down reaches zero.
  EXPECT_EQ(L_ROUND_GetRound(1.5, INT32_MAX), INFINITY);
  EXPECT_EQ(L_ROUND_GetRound(1.5, INT32_MIN), 0.0);
  // -1e300 with 400 places overflows on the way up and keeps its sign as -INFINITY.
  EXPECT_EQ(L_ROUND_GetRound(-1e300, 400), -INFINITY);
  EXPECT_EQ(L_ROUND_GetRoundDouble(1.5L, INT32_MIN), 0.0);
  // NaN passes through as NaN.
  EXPECT_TRUE(std::isnan(L_ROUND_GetRound(NAN, 3)));
}

TEST(Utf8Test, RoundTripAndReplacement) {
  const std::string Text = "Grüße, März: 5 € \xF0\x9F\x98\x80";
  // The seventeen characters before the last one take one UTF-16 unit each and the last takes two,
  // giving 19.
  const std::u16string Wide = Utf8ToUtf16(Text);
  EXPECT_EQ(Wide.size(), 19u);  // the emoji is a surrogate pair
  EXPECT_EQ(Wide[2], u'ü');
  // The round trip must give back exactly the same bytes.
  EXPECT_EQ(Utf16ToUtf8(Wide), Text);

  struct Case {
    const char* Name;
    std::string Bytes;
    std::u16string Wide;
  };
  // Each malformed byte sequence must turn into U+FFFD replacement characters and fail
  // IsValidUtf8; the rows show how many: the overlong pair gives two, the four-byte row beyond
  // U+10FFFF gives four, and the cut or broken sequences give one each.
  const Case Bad[] = {
      {"stray continuation", "a\x80" "b", u"a\uFFFDb"},
      {"cut sequence at end", "a\xC3", u"a\uFFFD"},
      {"broken sequence", "\xE2\x82" "x", u"\uFFFDx"},
      {"overlong", "\xC0\xAF", u"\uFFFD\uFFFD"},
      {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD"},
      {"beyond U+10FFFF", "\xF5\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
  };
  EXPECT_TRUE(IsValidUtf8(Text));
  EXPECT_TRUE(IsValidUtf8(""));
  for (const Case& c : Bad) {
    SCOPED_TRACE(c.Name);
    // Both sides are compared as UTF-8, so a mismatch prints readably.
    EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(c.Bytes)), Utf16ToUtf8(c.Wide));
    EXPECT_FALSE(IsValidUtf8(c.Bytes));
  }
  // A lone surrogate unit, with or without a unit after it, is written as the same three bytes,
  // and the a after it is kept.
  EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xD800)) + u"a"), "\xEF\xBF\xBD" "a");
  EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xDC00))), "\xEF\xBF\xBD");
}

}  // namespace
