// The drawing surface every renderer draws on: an image, the screen or a printer page.
// Plain C++; platform/ implements it over QPainter. Coordinates are device pixels.
#pragma once

#include <cstdint>
#include <string>

// 24-bit colour in blue-green-red order: 0xC0C0C0 silver, 0xFF0000 pure blue.
using TColor = uint32_t;
constexpr TColor RGBToColor(uint8_t r, uint8_t g, uint8_t b) {
  return TColor(r) | TColor(g) << 8 | TColor(b) << 16;
}
constexpr uint8_t ColorRed(TColor c) { return c & 0xFF; }
constexpr uint8_t ColorGreen(TColor c) { return (c >> 8) & 0xFF; }
constexpr uint8_t ColorBlue(TColor c) { return (c >> 16) & 0xFF; }

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clGray = 0x808080;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clBlue = 0xFF0000;

enum class TBrushStyle { Solid, Clear };

// Font style bits.
enum : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// TextRect sets a text no narrower than this.
constexpr double TEXTRECT_MIN_STAUCHUNG = 0.75;

// The horizontal scale of a text in TextRect: Raum pixels from the text's start to the
// rectangle's right edge, Zeichen the width of its characters (trailing blanks left out) and
// Luecke the width of one blank when it ends in blanks, else 0. 1 when the characters and the
// gap fit; else Raum / (Zeichen + Luecke), but not below TEXTRECT_MIN_STAUCHUNG.
inline double TextRectStauchung(long long Raum, long long Zeichen, long long Luecke) {
  const long long Bedarf = Zeichen + Luecke;
  if (Bedarf <= Raum || Raum <= 0 || Zeichen <= 0) return 1.0;
  const double Stauchung = static_cast<double>(Raum) / static_cast<double>(Bedarf);
  return Stauchung < TEXTRECT_MIN_STAUCHUNG ? TEXTRECT_MIN_STAUCHUNG : Stauchung;
}

// Text without its trailing blanks.
inline std::u16string OhneEndLeerzeichen(const std::u16string& Text) {
  size_t Ende = Text.size();
  while (Ende > 0 && Text[Ende - 1] == u' ') --Ende;
  return Text.substr(0, Ende);
}

// TextRectStauchung for Text at x before the right edge x2, measured by Breite (a surface's
// TextWidth); a text that fits whole is measured once.
template <typename BreiteFn>
double TextRectStauchungFuer(const std::u16string& Text, long long x, long long x2, BreiteFn&& Breite) {
  const long long Raum = x2 - x;
  if (Breite(Text) <= Raum) return 1.0;
  const std::u16string Zeichen = OhneEndLeerzeichen(Text);
  return TextRectStauchung(Raum, Breite(Zeichen), Zeichen.size() < Text.size() ? Breite(std::u16string(u" ")) : 0);
}

class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual void SetFontName(const std::u16string& Name) = 0;
  // Positive: height of the character cell; negative: height of the characters
  // (cell less internal leading); device pixels either way. 0 means the default size.
  virtual void SetFontHeight(int Height) = 0;
  virtual void SetFontColor(TColor Color) = 0;
  virtual void SetFontStyle(unsigned Style) = 0;

  virtual void SetBrushColor(TColor Color) = 0;
  virtual void SetBrushStyle(TBrushStyle Style) = 0;
  virtual void SetPenColor(TColor Color) = 0;
  virtual void SetPenWidth(int Width) = 0;
  // What was set last, so that a drawing step can change these and put them back.
  virtual TColor GetBrushColor() const = 0;
  virtual TColor GetPenColor() const = 0;
  virtual int GetPenWidth() const = 0;

  // Rectangles cover x1 <= x < x2, y1 <= y < y2.
  virtual void FillRect(int x1, int y1, int x2, int y2) = 0;   // brush only
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;  // pen outline inside, brush filling

  // Text with its top-left corner at (x, y); with a solid brush its cell is painted in the brush colour.
  virtual void TextOut(int x, int y, const std::u16string& Text) = 0;
  // As TextOut, clipped to the rectangle; with a solid brush the whole rectangle is filled first.
  // A text whose characters would run past the right edge is set narrower, by up to a quarter
  // (TextRectStauchung), so that they end inside it with a blank's gap when the text ends in
  // blanks; only what even then does not fit is cut.
  virtual void TextRect(int x1, int y1, int x2, int y2, int x, int y, const std::u16string& Text) = 0;
  virtual int TextWidth(const std::u16string& Text) = 0;
  virtual int TextHeight(const std::u16string& Text) = 0;

  // Lines leave out their end point.
  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;

  // Reading works on images; other surfaces answer clWhite.
  virtual TColor GetPixel(int x, int y) = 0;
  virtual void SetPixel(int x, int y, TColor Color) = 0;
};
