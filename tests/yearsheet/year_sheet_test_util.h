// Helpers shared by the year-sheet tests: settings, the geometry of a day line and the
// recorded calls that belong to it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "settings/einstell.h"
#include "tests/recording_canvas.h"
#include "yearsheet/draw_image.h"

// The settings of a fresh start (Bayern, Nürnberg, civil horizon, zone 1, Sundays and holidays
// shaded, sunrise/sunset and names shown) for the given year.
inline EinstellTyp DefaultSettings(int32_t Jahr) {
  EinstellTyp E{};
  Einstell::SetDefault(&E);
  E.Jahr = Jahr;
  return E;
}

struct SheetGeometry {
  int Breite, Hoehe;
  int MonatWidth() const { return Breite / 6; }
  int MonatHeight() const { return Hoehe / 2; }
  int LineFeed() const { return MonatHeight() / 34; }
  int Left(int Monat) const { return (Monat - 1) % 6 * MonatWidth(); }
  int Top(int Monat) const { return (Monat - 1) / 6 * MonatHeight(); }
  int YPos(int Monat, int Tag) const { return Top(Monat) + (Tag + 1) * LineFeed(); }
  int LineLeft(int Monat) const { return Left(Monat) + MonatWidth() * 17 / 100; }
  int LineRight(int Monat) const { return Left(Monat) + MonatWidth(); }
};

// A sheet drawn on a recording canvas.
struct RecordedSheet {
  RecordedSheet(EinstellTyp Settings, int Breite, int Hoehe) : E(Settings), G{Breite, Hoehe} {
    DrawImage(&Canvas, Breite, Hoehe, &E);
  }

  // The calls of one day line that start on its first row (not its moon pixels).
  std::vector<RecordedOp> Line(int Monat, int Tag) const {
    std::vector<RecordedOp> out;
    const int y = G.YPos(Monat, Tag);
    for (const RecordedOp& op : Canvas.Ops)
      if (op.Kind != RecordedOp::Font && op.Kind != RecordedOp::Pixel && op.y1 == y && op.x1 >= G.Left(Monat) &&
          op.x1 < G.LineRight(Monat))
        out.push_back(op);
    return out;
  }

  // The one call of a kind in the line; fails the test when there is not exactly one.
  const RecordedOp* Find(int Monat, int Tag, RecordedOp::KindTyp Kind, int x = -1) const {
    const RecordedOp* found = nullptr;
    int count = 0;
    const int y = G.YPos(Monat, Tag);
    for (const RecordedOp& op : Canvas.Ops)
      if (op.Kind == Kind && op.y1 == y && op.x1 >= G.Left(Monat) && op.x1 < G.LineRight(Monat) &&
          (x < 0 || op.x1 == x)) {
        found = &op;
        ++count;
      }
    return count == 1 ? found : nullptr;
  }

  // The text written in the band of the line (TextRect or the centred TextOut), or "<none>".
  std::u16string BandText(int Monat, int Tag) const {
    for (const RecordedOp& op : Line(Monat, Tag))
      if ((op.Kind == RecordedOp::TextRect || op.Kind == RecordedOp::TextOut) && op.x1 >= G.LineLeft(Monat))
        return op.Text;
    return u"<none>";
  }

  // Pixels set inside the moon square of the line.
  std::vector<RecordedOp> MoonPixels(int Monat, int Tag) const {
    std::vector<RecordedOp> out;
    const int lf = G.LineFeed(), y = G.YPos(Monat, Tag), right = G.LineRight(Monat);
    for (const RecordedOp& op : Canvas.Ops)
      if (op.Kind == RecordedOp::Pixel && op.x1 >= right - lf && op.x1 < right && op.y1 >= y && op.y1 < y + lf)
        out.push_back(op);
    return out;
  }

  // The numbers of the day lines written into a month cell, in drawing order.
  std::vector<int> DayNumbers(int Monat) const {
    std::vector<int> out;
    const int x = G.Left(Monat) + G.MonatWidth() / 100;
    for (const RecordedOp& op : Canvas.Ops)
      if (op.Kind == RecordedOp::TextOut && op.x == x && op.y > G.Top(Monat) && op.y < G.Top(Monat) + G.MonatHeight())
        out.push_back(std::stoi(Utf16ToUtf8(op.Text)));
    return out;
  }

  EinstellTyp E;
  SheetGeometry G;
  RecordingCanvas Canvas;
};
