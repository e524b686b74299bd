// Random and mangled lines through every reader, then through the check and both charts: nothing
// may crash, every record read must be a real date and time, and the lists must hang together.
#include <gtest/gtest.h>

#include <random>

#include "tests/recording_canvas.h"
#include "tool_test_util.h"
#include "tools/day_count.h"
#include "tools/equinox_tool.h"
#include "tools/moon_tool.h"

namespace {

class Zufallszeilen {
 public:
  explicit Zufallszeilen(uint32_t Seed) : Gen_(Seed) {}

  int32_t Zahl(int32_t Von, int32_t Bis) { return std::uniform_int_distribution<int32_t>(Von, Bis)(Gen_); }

  // Characters the readers react to, plus some they should not.
  std::u16string Zeile() {
    static const std::u16string Alphabet = u"0123456789 :-+$xX\tJanFebMarDecjanYear.,ü\uFFFD\u00A0AT";
    static const std::u16string Stuecke[] = {u"Jan", u"feb", u"DEC", u" 2010", u"  ", u"23:60", u"24:00", u"99999",
                                             u"2147483648", u"-2147483648", u"$FFFF", u"0x7FFFFFFF", u"Year"};
    std::u16string Text;
    const int32_t Laenge = Zahl(0, 120);
    while (static_cast<int32_t>(Text.size()) < Laenge) {
      if (Zahl(0, 3) == 0) {
        Text += Stuecke[Zahl(0, std::size(Stuecke) - 1)];
      } else {
        Text += Alphabet[Zahl(0, Alphabet.size() - 1)];
      }
    }
    return Text;
  }

  // A valid line with a few characters changed, inserted or removed.
  std::u16string Verdorben(const std::u16string& Vorlage) {
    std::u16string Text = Vorlage;
    for (int32_t n = Zahl(1, 4); n > 0 && !Text.empty(); --n) {
      const size_t Stelle = Zahl(0, Text.size() - 1);
      switch (Zahl(0, 2)) {
        case 0:
          Text[Stelle] = static_cast<char16_t>(u'0' + Zahl(0, 9));
          break;
        case 1:
          Text.insert(Stelle, 1, Zahl(0, 1) ? u' ' : u'6');
          break;
        default:
          Text.erase(Stelle, 1);
      }
    }
    return Text;
  }

 private:
  std::mt19937 Gen_;
};

void ErwarteGueltig(const DateRec& Datum, const TimeRec& Zeit, const char* Wo) {
  ASSERT_GE(Datum.Month, 1) << Wo;
  ASSERT_LE(Datum.Month, 12) << Wo;
  ASSERT_GE(Datum.Day, 1) << Wo;
  ASSERT_LE(Datum.Day, L_CALEND_GetLengthOfMonth(&Datum)) << Wo;
  ASSERT_GE(Datum.Year, 1) << Wo;
  ASSERT_LE(Datum.Year, 9999) << Wo;
  ASSERT_LE(Zeit.Hour, 23) << Wo;
  ASSERT_LE(Zeit.Min, 59) << Wo;
  ASSERT_LE(Zeit.Sec, 59) << Wo;
}

TEST(ToolRobustness, RandomLinesNeverBreakTheReaders) {
  Zufallszeilen Zufall(20240320);
  const std::vector<std::u16string> Vorlagen = MondTabelle(2455211.799305L, 40, 29.530589L);
  ZufallsGenerator Sekunden(1);
  for (int32_t Runde = 0; Runde < 40; ++Runde) {
    std::vector<std::u16string> Zeilen;
    for (int32_t i = 0; i < 60; ++i) {
      Zeilen.push_back(Zufall.Zahl(0, 1) ? Zufall.Zeile() : Zufall.Verdorben(Vorlagen[Zufall.Zahl(0, 40)]));
      Zeilen.push_back(Zufall.Verdorben(FruehlingsZeile(Zufall.Zahl(1990, 2090), 20, 12, 30)));
    }

    MoonTool::ReadMoonDataLines(Zeilen, std::ref(Sekunden));
    for (const MoonEventType* p = MoonEventRootPtr; p != nullptr; p = p->next) {
      ErwarteGueltig(p->Date, p->Time, "phase");
      ASSERT_GE(p->Attribut, 1);
      ASSERT_LE(p->Attribut, 4);
      ASSERT_LE(p->eclipse.size(), 2u);
    }
    MoonTool::ReadNewMoonLines(Zeilen);
    const NewMoonType* Vorher = nullptr;
    for (const NewMoonType* p = NewMoonNextRootPtr; p != nullptr; p = p->next) {
      ErwarteGueltig(p->Date, p->Time, "new moon");
      ASSERT_EQ(p->prev, Vorher);
      TDateTime Moment = 0;
      ASSERT_TRUE(TryEncodeDateTime(&p->Date, &p->Time, &Moment));
      ASSERT_EQ(Moment, p->DateTime);
      Vorher = p;
    }
    ASSERT_EQ(NewMoonPrevRootPtr, Vorher);
    MoonTool::ReadMoonDataLines(Zeilen, std::ref(Sekunden));
    EquinoxTool::ReadEquinoxLines(Zeilen);
    for (const EquinoxType* p = EquinoxRootPtr; p != nullptr; p = p->next) {
      ErwarteGueltig(p->Date, p->Time, "equinox");
      ASSERT_EQ(p->Date.Month, 3);
    }

    for (int32_t i = 0; i < 20; ++i) {
      DateRec Datum = {static_cast<uint8_t>(Zufall.Zahl(0, 40)), static_cast<uint8_t>(Zufall.Zahl(0, 14)),
                       static_cast<uint16_t>(Zufall.Zahl(0, 65535))};
      TimeRec Zeit = {static_cast<uint8_t>(Zufall.Zahl(0, 255)), static_cast<uint8_t>(Zufall.Zahl(0, 255)),
                      static_cast<uint8_t>(Zufall.Zahl(0, 255))};
      const double Abweichung = MoonTool::GetMoonPhase(&Datum, &Zeit);
      ASSERT_TRUE(std::isfinite(Abweichung));
      const long double Anteil = MoonTool::CalcMoonPhase(&Zeit, &Datum);
      ASSERT_TRUE(std::isfinite(static_cast<double>(Anteil)));
      const std::u16string Feld = Zufall.Zeile().substr(0, 13);
      DateRec Geparst = {1, 1, 2000};
      TimeRec GeparstZeit = {};
      if (MoonTool::ParseDateAndTime(Feld, Zufall.Zahl(-5, 70000), &Geparst, &GeparstZeit)) {
        ErwarteGueltig(Geparst, GeparstZeit, "field");
      }
    }
    if (Runde % 8 == 0) {
      ASSERT_EQ(MoonTool::CheckMoonLines().size(), 1172u);
    }
    RecordingCanvas C;
    MoonTool::DrawImage(&C, 1164, 887);
    EquinoxTool::DrawImage(&C, 300, 200);
    for (const RecordedOp& Op : C.Ops) {
      ASSERT_LE(std::abs(Op.y1), 1048576);
      ASSERT_LE(std::abs(Op.y2), 1048576);
    }
  }
  MoonTool::Clear();
  EquinoxTool::Clear();
}

}  // namespace
