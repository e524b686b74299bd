// Helpers of the page renderer tests: the program's record with a one-day (or longer) page list,
// the page drawn on a recording canvas, and look-ups in what was drawn.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/l_str.h"
#include "flightdiary/druck.h"
#include "tests/flightdiary/flugbuch_test_util.h"
#include "tests/recording_canvas.h"

namespace druck_bild_test {

using flugbuch_test::U;

// The texts drawn, in drawing order.
inline std::vector<const RecordedOp*> Texte(const RecordingCanvas& C) {
  std::vector<const RecordedOp*> Liste;
  for (const RecordedOp& op : C.Ops) {
    if (op.Kind == RecordedOp::TextOut) Liste.push_back(&op);
  }
  return Liste;
}

// The first text that begins with Anfang (UTF-8), or nullptr.
inline const RecordedOp* Text(const RecordingCanvas& C, const std::string& Anfang) {
  const std::u16string a = U(Anfang.c_str());
  for (const RecordedOp* op : Texte(C)) {
    if (op->Text.compare(0, a.size(), a) == 0) return op;
  }
  return nullptr;
}

inline std::vector<const RecordedOp*> Alle(const RecordingCanvas& C, RecordedOp::KindTyp Kind) {
  std::vector<const RecordedOp*> Liste;
  for (const RecordedOp& op : C.Ops) {
    if (op.Kind == Kind) Liste.push_back(&op);
  }
  return Liste;
}

inline std::string Utf8(const std::u16string& s) { return Utf16ToUtf8(s); }

// The record as the setup dialog leaves it, both sides printed; the page list of one range.
class DruckBildTest : public flugbuch_test::FlugbuchTest {
 protected:
  // Pages of Von ... Bis; page SeiteNr current.
  void Seiten(DateRec Von, DateRec Bis, int32_t SeiteNr = 1) {
    Bereich(Von, Bis);
    MakeDruckSeiten(FD);
    ASSERT_TRUE(SetPrintPage(FD, SeiteNr)) << "page " << SeiteNr;
  }
  void EinTag(DateRec Tag) { Seiten(Tag, Tag); }

  // The current page, Hoehe pixels high.
  static RecordingCanvas Zeichne(int32_t Hoehe) {
    RecordingCanvas C;
    C.Detailed = true;
    DrawPrintImage(&C, Hoehe);
    return C;
  }
};

}  // namespace druck_bild_test
