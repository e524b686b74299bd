// The lines a chart drew in one pen colour, from a recording canvas.
#pragma once

#include <utility>
#include <vector>

#include "tests/recording_canvas.h"

inline std::vector<RecordedOp> Linien(const RecordingCanvas& C, TColor Farbe) {
  std::vector<RecordedOp> Ops;
  for (const RecordedOp& Op : C.Ops) {
    if (Op.Kind == RecordedOp::Line && Op.Pen == Farbe) Ops.push_back(Op);
  }
  return Ops;
}

// The points of a line drawn as one run of joined segments.
inline std::vector<std::pair<int32_t, int32_t>> Punkte(const std::vector<RecordedOp>& Linien) {
  std::vector<std::pair<int32_t, int32_t>> p;
  for (const RecordedOp& L : Linien) {
    if (p.empty()) p.emplace_back(L.x1, L.y1);
    p.emplace_back(L.x2, L.y2);
  }
  return p;
}
