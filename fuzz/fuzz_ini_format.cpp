// The settings file's text (settings/ini_format.h) from any bytes: what was read is written so
// that it reads back the same, and again gives the same bytes; the written text stays within a
// fixed multiple of what was read; values the store writes read back as written.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/l_str.h"
#include "fuzz/fuzz_input.h"
#include "settings/ini_format.h"

namespace {

using fuzz::Check;

size_t Einheiten(const std::map<std::u16string, IniWertTyp>& Werte) {
  size_t Summe = 0;
  for (const auto& [Key, Wert] : Werte) {
    Summe += Key.size() + Wert.Text.size() + 4;
    for (const std::u16string& Teil : Wert.Liste) Summe += Teil.size() + 4;
  }
  return Summe;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const std::string_view Bytes(reinterpret_cast<const char*>(Data), Size);
  const IniDateiTyp Erst = IniParse(Bytes);
  Check(Erst.Werte.size() <= Size, "no more values than bytes");
  Check((Erst.FehlerZeilen == 0) == (Erst.ErsteFehlerZeile == 0), "a first bad line exactly when there are any");
  for (const auto& [Key, Wert] : Erst.Werte) {
    Check(!Key.empty() && Key.front() != u'/' && Key.back() != u'/' && Key.find(u"//") == std::u16string::npos,
          "keys have no empty level");
    const IniInhaltTyp Inhalt = IniDecode(Wert);
    if (Inhalt.Art == IniArt::Zahl) {
      Check(IniDecode(IniZahl(Inhalt.Zahl)).Zahl == Inhalt.Zahl, "an integer read is written the same");
    }
  }

  const std::string Geschrieben = IniWrite(Erst.Werte);
  Check(Geschrieben.size() <= 12 * Einheiten(Erst.Werte) + 16 * Erst.Werte.size(), "the written text is bounded");
  const IniDateiTyp Wieder = IniParse(Geschrieben);
  Check(Wieder.FehlerZeilen == 0, "what is written has no bad line");
  Check(Wieder.Werte == Erst.Werte, "what is written reads back as it was read");
  Check(IniWrite(Wieder.Werte) == Geschrieben, "writing again gives the same bytes");

  // The store's own values, set into what was read.
  std::map<std::u16string, IniWertTyp> Werte = Erst.Werte;
  const std::u16string Text = fuzz::Text(Data, Size);
  const int32_t Zahl = fuzz::Tail<int32_t>(Data, Size);
  Werte[u"1.0/Flugbuch_Gelaende"] = IniText(Text);
  Werte[u"1.0/Zoom"] = IniZahl(Zahl);
  const IniDateiTyp Gesetzt = IniParse(IniWrite(Werte));
  const IniInhaltTyp Gelaende = IniDecode(Gesetzt.Werte.at(u"1.0/Flugbuch_Gelaende"));
  Check(Gelaende.Art == IniArt::Text && Gelaende.Text == Utf8ToUtf16(Utf16ToUtf8(Text)), "a string reads back");
  const IniInhaltTyp Zoom = IniDecode(Gesetzt.Werte.at(u"1.0/Zoom"));
  Check(Zoom.Art == IniArt::Zahl && Zoom.Zahl == Zahl, "an integer reads back");
  return 0;
}
