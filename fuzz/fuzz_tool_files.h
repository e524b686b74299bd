// What the targets of the data tools' file readers share: the input as a file, the output file
// as bytes, the check of a date and time read, and a drawing surface that checks the charts
// drawn from what was read.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/l_calend.h"
#include "fuzz/fuzz_input.h"
#include "platform/canvas.h"

namespace fuzz {

inline void WriteBytes(const std::filesystem::path& Datei, const std::string& Bytes) {
  std::ofstream Aus(Datei, std::ios::binary | std::ios::trunc);
  Aus << Bytes;
  Aus.close();
  Check(static_cast<bool>(Aus), "the input file is written");
}

inline std::string ReadBytes(const std::filesystem::path& Datei) {
  std::ifstream Ein(Datei, std::ios::binary);
  Check(static_cast<bool>(Ein), "the output file exists");
  return {std::istreambuf_iterator<char>(Ein), std::istreambuf_iterator<char>()};
}

// A date that the program's calendar has (Julian leap years up to 1582, none of the days 5-14
// October 1582 that the reform dropped), years 1 to LetztesJahr, and a time of 00:00:00 to
// 23:59:59.
inline void CheckRealMoment(const DateRec& Datum, const TimeRec& Zeit, int32_t LetztesJahr, const char* Was) {
  Check(Datum.Year >= 1 && Datum.Year <= LetztesJahr, Was);
  Check(Datum.Month >= 1 && Datum.Month <= 12, Was);
  Check(Datum.Day >= 1 && Datum.Day <= L_CALEND_GetLengthOfMonth(&Datum), Was);
  Check(!(Datum.Year == 1582 && Datum.Month == 10 && Datum.Day >= 5 && Datum.Day <= 14), Was);
  Check(Zeit.Hour <= 23 && Zeit.Min <= 59 && Zeit.Sec <= 59, Was);
}

// A drawing surface that records nothing and checks that every coordinate drawn at stays
// within the range the charts clamp their pixels to (2^20), with room for the offsets of texts
// and frames.
class BoundedCanvas : public Canvas {
 public:
  void SetFontName(const std::u16string&) override {}
  void SetFontHeight(int) override {}
  void SetFontColor(TColor) override {}
  void SetFontStyle(unsigned) override {}
  void SetBrushColor(TColor Color) override { brush_ = Color; }
  void SetBrushStyle(TBrushStyle) override {}
  void SetPenColor(TColor Color) override { pen_ = Color; }
  void SetPenWidth(int Width) override { penWidth_ = Width; }
  TColor GetBrushColor() const override { return brush_; }
  TColor GetPenColor() const override { return pen_; }
  int GetPenWidth() const override { return penWidth_; }
  void FillRect(int x1, int y1, int x2, int y2) override { Punkte(x1, y1, x2, y2); }
  void Rectangle(int x1, int y1, int x2, int y2) override { Punkte(x1, y1, x2, y2); }
  void TextOut(int x, int y, const std::u16string&) override { Punkte(x, y, x, y); }
  void TextRect(int x1, int y1, int x2, int y2, int x, int y, const std::u16string&) override {
    Punkte(x1, y1, x2, y2);
    Punkte(x, y, x, y);
  }
  int TextWidth(const std::u16string& Text) override { return static_cast<int>(Text.size()) * 5; }
  int TextHeight(const std::u16string&) override { return 10; }
  void MoveTo(int x, int y) override { Punkte(x, y, x, y); }
  void LineTo(int x, int y) override { Punkte(x, y, x, y); }
  TColor GetPixel(int x, int y) override {
    Punkte(x, y, x, y);
    return brush_;
  }
  void SetPixel(int x, int y, TColor) override { Punkte(x, y, x, y); }

 private:
  static void Punkte(int x1, int y1, int x2, int y2) {
    constexpr int Grenze = (1 << 20) + 4096;
    Check(std::abs(x1) <= Grenze && std::abs(y1) <= Grenze && std::abs(x2) <= Grenze && std::abs(y2) <= Grenze,
          "the chart's coordinates stay bounded");
  }
  TColor brush_ = clWhite;
  TColor pen_ = clBlack;
  int penWidth_ = 1;
};

}  // namespace fuzz
