#include "settings/ini_format.h"

#include <algorithm>
#include <limits>

#include "core/l_str.h"

namespace {

// The most UTF-16 units of keys and values kept from one file. A settings file of at most 1 MB
// needs far less; the bound holds when one long section name would be repeated in every key.
constexpr size_t MAX_EINHEITEN = size_t{4} << 20;

bool IstLeer(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view Text) {
  while (!Text.empty() && IstLeer(Text.front())) Text.remove_prefix(1);
  while (!Text.empty() && IstLeer(Text.back())) Text.remove_suffix(1);
  return Text;
}

bool GleichOhneGross(std::string_view A, std::string_view B) {
  if (A.size() != B.size()) return false;
  for (size_t i = 0; i < A.size(); ++i) {
    char a = A[i];
    char b = B[i];
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
    if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
    if (a != b) return false;
  }
  return true;
}

int HexWert(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

int OktalWert(char c) { return c >= '0' && c <= '7' ? c - '0' : -1; }

bool StartsWith(const std::u16string& Text, std::u16string_view Anfang) {
  return Text.size() >= Anfang.size() && std::u16string_view(Text).substr(0, Anfang.size()) == Anfang;
}

// ---- Lines ----------------------------------------------------------------------------------

struct ZeileTyp {
  size_t Anfang = 0;
  size_t Ende = 0;
  size_t Gleich = std::string_view::npos;  // the first "=" outside quotes
  bool OffeneAnfuehrung = false;  // a quote still open at the end of the line
};

// The next logical line from Pos on, as QSettings cuts them: blank lines and lines starting with
// ";" are skipped; a line ends at a line break or at a ";" outside quotes after its start (the
// rest of the line is a comment); a backslash takes the next character (a line break too) into
// the line. Unlike QSettings, a line break inside quotes ends the line as well: QSettings never
// writes one, and a quote left open would otherwise take every line after it into one value.
// False at the end of the text.
bool NaechsteZeile(std::string_view Text, size_t& Pos, ZeileTyp& Zeile) {
  const size_t n = Text.size();
  size_t i = Pos;
  while (i < n && (Text[i] == ' ' || Text[i] == '\t' || Text[i] == '\n' || Text[i] == '\r')) ++i;
  Zeile = ZeileTyp{};
  Zeile.Anfang = i;
  bool InAnfuehrung = false;
  while (i < n) {
    const char c = Text[i];
    if (c == '=') {
      if (!InAnfuehrung && Zeile.Gleich == std::string_view::npos) Zeile.Gleich = i;
    } else if (c == '\n' || c == '\r') {
      break;
    } else if (c == '\\') {
      if (i + 1 < n) {
        ++i;
        const char Naechstes = i + 1 < n ? Text[i + 1] : '\0';
        if ((Text[i] == '\n' && Naechstes == '\r') || (Text[i] == '\r' && Naechstes == '\n')) ++i;
      }
    } else if (c == '"') {
      InAnfuehrung = !InAnfuehrung;
    } else if (c == ';') {
      if (i == Zeile.Anfang) {
        while (i < n && Text[i] != '\n' && Text[i] != '\r') ++i;
        while (i < n && (Text[i] == ' ' || Text[i] == '\t' || Text[i] == '\n' || Text[i] == '\r')) ++i;
        Zeile.Anfang = i;
        continue;
      }
      if (!InAnfuehrung) break;
    }
    ++i;
  }
  Zeile.OffeneAnfuehrung = InAnfuehrung;
  Zeile.Ende = i;
  Pos = i;
  return Zeile.Ende > Zeile.Anfang;
}

// ---- Keys -----------------------------------------------------------------------------------

// "\" separates levels; %XX and %UXXXX are characters; anything else stands for itself.
std::u16string KeyLesen(std::string_view Bytes) {
  const std::u16string Text = Utf8ToUtf16(std::string(Bytes));
  std::u16string Key;
  Key.reserve(Text.size());
  size_t i = 0;
  while (i < Text.size()) {
    const char16_t c = Text[i];
    if (c == u'\\') {
      Key += u'/';
      ++i;
      continue;
    }
    if (c == u'%' && i + 1 < Text.size()) {
      const size_t Erste = Text[i + 1] == u'U' ? i + 2 : i + 1;
      const size_t Stellen = Text[i + 1] == u'U' ? 4 : 2;
      if (Erste + Stellen <= Text.size()) {
        uint32_t Wert = 0;
        bool Ok = true;
        for (size_t k = Erste; k < Erste + Stellen && Ok; ++k) {
          const int h = HexWert(Text[k]);
          Ok = h >= 0;
          Wert = Wert * 16 + static_cast<uint32_t>(h);
        }
        if (Ok) {
          Key += static_cast<char16_t>(Wert);
          i = Erste + Stellen;
          continue;
        }
      }
    }
    Key += c;
    ++i;
  }
  return Key;
}

constexpr char HEX_GROSS[] = "0123456789ABCDEF";

void KeySchreiben(const std::u16string& Key, std::string& Out) {
  for (const char16_t c : Key) {
    if (c == u'/') {
      Out += '\\';
    } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' ||
               c == u'-' || c == u'.') {
      Out += static_cast<char>(c);
    } else if (c <= 0xFF) {
      Out += '%';
      Out += HEX_GROSS[c >> 4];
      Out += HEX_GROSS[c & 0xF];
    } else {
      Out += "%U";
      for (int Shift = 12; Shift >= 0; Shift -= 4) Out += HEX_GROSS[(c >> Shift) & 0xF];
    }
  }
}

// Without empty levels: "/a//b/" gives "a/b".
std::u16string OhneLeereEbenen(const std::u16string& Key) {
  std::u16string Ergebnis;
  size_t i = 0;
  while (i < Key.size()) {
    while (i < Key.size() && Key[i] == u'/') ++i;
    const size_t Anfang = i;
    while (i < Key.size() && Key[i] != u'/') ++i;
    if (i > Anfang) {
      if (!Ergebnis.empty()) Ergebnis += u'/';
      Ergebnis.append(Key, Anfang, i - Anfang);
    }
  }
  return Ergebnis;
}

// ---- Values ---------------------------------------------------------------------------------

void SchneideLeerzeichenAb(std::u16string& Text, size_t Grenze) {
  while (Text.size() > Grenze && (Text.back() == u' ' || Text.back() == u'\t')) Text.pop_back();
}

// Unescapes the text after "=": quotes group, commas outside quotes separate list items,
// backslash escapes as in C (\x hex and octal numbers give one UTF-16 unit), blanks around an
// unquoted item are dropped.
IniWertTyp WertLesen(std::string_view Roh) {
  static constexpr char ESCAPES[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                                        {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
  IniWertTyp Wert;
  std::u16string& Aktuell = Wert.Text;
  bool IstListe = false;
  bool InAnfuehrung = false;
  bool Angefuehrt = false;  // the current item had quotes: its blanks stay
  const size_t n = Roh.size();
  size_t i = 0;
  auto LeerzeichenUeberspringen = [&] {
    while (i < n && (Roh[i] == ' ' || Roh[i] == '\t')) ++i;
  };
  LeerzeichenUeberspringen();
  size_t Grenze = 0;  // blanks before this position are no longer cut off
  bool Abgebrochen = false;  // the text ended inside an escape: nothing is cut off then
  while (i < n && !Abgebrochen) {
    const char c = Roh[i];
    if (c == '\\') {
      ++i;
      if (i >= n) {
        Abgebrochen = true;
        break;
      }
      const char e = Roh[i++];
      bool Bekannt = false;
      for (const auto& Escape : ESCAPES) {
        if (e == Escape[0]) {
          Aktuell += static_cast<char16_t>(Escape[1]);
          Bekannt = true;
        }
      }
      if (!Bekannt && (e == 'x' || OktalWert(e) >= 0)) {
        const bool Hex = e == 'x';
        if (Hex && i >= n) {
          Abgebrochen = true;
          break;
        }
        if (!Hex || HexWert(static_cast<unsigned char>(Roh[i])) >= 0) {
          uint16_t Zahl = Hex ? 0 : static_cast<uint16_t>(OktalWert(e));
          while (i < n) {
            const int Ziffer = Hex ? HexWert(static_cast<unsigned char>(Roh[i])) : OktalWert(Roh[i]);
            if (Ziffer < 0) break;
            Zahl = static_cast<uint16_t>((Zahl << (Hex ? 4 : 3)) + Ziffer);
            ++i;
          }
          Aktuell += static_cast<char16_t>(Zahl);
          if (i >= n) Abgebrochen = true;
        }
      } else if (!Bekannt && (e == '\n' || e == '\r')) {
        if (i < n && (Roh[i] == '\n' || Roh[i] == '\r') && Roh[i] != e) ++i;
      }
      Grenze = Aktuell.size();
      continue;
    }
    if (c == '"') {
      ++i;
      Angefuehrt = true;
      InAnfuehrung = !InAnfuehrung;
      if (!InAnfuehrung) {
        LeerzeichenUeberspringen();
        Grenze = Aktuell.size();
      }
      continue;
    }
    if (c == ',' && !InAnfuehrung) {
      if (!Angefuehrt) SchneideLeerzeichenAb(Aktuell, Grenze);
      IstListe = true;
      Wert.Liste.push_back(Aktuell);
      Aktuell.clear();
      Angefuehrt = false;
      ++i;
      LeerzeichenUeberspringen();
      Grenze = 0;
      continue;
    }
    size_t j = i + 1;
    while (j < n && Roh[j] != '\\' && Roh[j] != '"' && Roh[j] != ',') ++j;
    Aktuell += Utf8ToUtf16(std::string(Roh.substr(i, j - i)));
    i = j;
  }
  if (!Abgebrochen && !Angefuehrt) SchneideLeerzeichenAb(Aktuell, Grenze);
  if (IstListe) {
    Wert.Liste.push_back(Aktuell);
    Aktuell.clear();
  }
  return Wert;
}

bool IstHexZiffer(char16_t c) { return HexWert(c) >= 0; }

void HexEscape(char16_t c, std::string& Out) {
  static constexpr char HEX_KLEIN[] = "0123456789abcdef";
  Out += "\\x";
  bool Begonnen = false;
  for (int Shift = 12; Shift >= 0; Shift -= 4) {
    const unsigned Ziffer = (c >> Shift) & 0xF;
    if (Ziffer != 0 || Begonnen || Shift == 0) {
      Out += HEX_KLEIN[Ziffer];
      Begonnen = true;
    }
  }
}

// The escaping of QSettings: C escapes, other control characters (and in the typed forms
// @ByteArray/@Variant/@DateTime every character from 0x7F) as \x numbers, a hex digit right
// after such a number escaped as well; quotes around a text with ";", "," or "=" or with a
// blank at either end. Unlike QSettings, an unpaired surrogate is kept as a \x number.
void WertSchreiben(const std::u16string& Text, std::string& Out) {
  const bool Utf8 =
      !(StartsWith(Text, u"@ByteArray(") || StartsWith(Text, u"@Variant(") || StartsWith(Text, u"@DateTime("));
  const size_t Anfang = Out.size();
  bool Anfuehren = false;
  bool HexFolgt = false;  // the last thing written was a number escape
  for (size_t k = 0; k < Text.size(); ++k) {
    const char16_t c = Text[k];
    if (c == u';' || c == u',' || c == u'=') Anfuehren = true;
    if (HexFolgt && IstHexZiffer(c)) {
      HexEscape(c, Out);
      continue;
    }
    HexFolgt = false;
    switch (c) {
      case u'\0': Out += "\\0"; HexFolgt = true; break;
      case u'\a': Out += "\\a"; break;
      case u'\b': Out += "\\b"; break;
      case u'\f': Out += "\\f"; break;
      case u'\n': Out += "\\n"; break;
      case u'\r': Out += "\\r"; break;
      case u'\t': Out += "\\t"; break;
      case u'\v': Out += "\\v"; break;
      case u'"':
      case u'\\':
        Out += '\\';
        Out += static_cast<char>(c);
        break;
      default: {
        const bool Hoch = c >= 0xD800 && c <= 0xDBFF;
        const bool Paar = Hoch && k + 1 < Text.size() && Text[k + 1] >= 0xDC00 && Text[k + 1] <= 0xDFFF;
        const bool Einzeln = c >= 0xD800 && c <= 0xDFFF && !Paar;
        if (c <= 0x1F || (c >= 0x7F && !Utf8) || Einzeln) {
          HexEscape(c, Out);
          HexFolgt = true;
        } else if (c >= 0x80) {
          Out += Utf16ToUtf8(Text.substr(k, Paar ? 2 : 1));
          if (Paar) ++k;
        } else {
          Out += static_cast<char>(c);
        }
      }
    }
  }
  if (Anfuehren || (Out.size() > Anfang && (Out[Anfang] == ' ' || Out.back() == ' '))) {
    Out.insert(Anfang, 1, '"');
    Out += '"';
  }
}

// Exactly an optional "-" and decimal digits within the 32-bit range.
bool GenaueZahl(const std::u16string& Text, int32_t& Zahl) {
  size_t i = Text.size() > 0 && Text[0] == u'-' ? 1 : 0;
  if (i >= Text.size()) return false;
  const bool Negativ = i == 1;
  int64_t Betrag = 0;
  for (; i < Text.size(); ++i) {
    if (Text[i] < u'0' || Text[i] > u'9') return false;
    Betrag = Betrag * 10 + (Text[i] - u'0');
    if (Betrag > int64_t{std::numeric_limits<int32_t>::max()} + 1) return false;
  }
  const int64_t Wert = Negativ ? -Betrag : Betrag;
  if (Wert > std::numeric_limits<int32_t>::max()) return false;
  Zahl = static_cast<int32_t>(Wert);
  return true;
}

}  // namespace

IniDateiTyp IniParse(std::string_view Bytes) {
  IniDateiTyp Datei;
  if (Bytes.substr(0, 3) == "\xEF\xBB\xBF") Bytes.remove_prefix(3);
  std::u16string Sektion;  // with a trailing "/" unless it is the top level
  size_t Pos = 0;
  size_t Gezaehlt = 0;  // line breaks counted up to here
  int32_t ZeilenNr = 1;
  size_t Einheiten = 0;
  ZeileTyp Zeile;
  while (NaechsteZeile(Bytes, Pos, Zeile)) {
    for (; Gezaehlt < Zeile.Anfang; ++Gezaehlt) {
      if (Bytes[Gezaehlt] == '\n') ++ZeilenNr;
    }
    const std::string_view Text = Bytes.substr(Zeile.Anfang, Zeile.Ende - Zeile.Anfang);
    bool Fehler = Zeile.OffeneAnfuehrung;
    if (Text.front() == '[') {
      const size_t Zu = Text.find(']');
      if (Zu == std::string_view::npos) {
        Fehler = true;  // the section stays as it was
      } else {
        const std::string_view Name = Trim(Text.substr(1, Zu - 1));
        if (GleichOhneGross(Name, "general")) {
          Sektion.clear();
        } else {
          Sektion = GleichOhneGross(Name, "%general") ? Utf8ToUtf16(std::string(Name.substr(1))) : KeyLesen(Name);
          Sektion = OhneLeereEbenen(Sektion);
          if (!Sektion.empty()) Sektion += u'/';
        }
      }
    } else if (Zeile.Gleich == std::string_view::npos) {
      Fehler = Text.front() != ';';
    } else {
      const size_t Gleich = Zeile.Gleich - Zeile.Anfang;
      const std::u16string Name = OhneLeereEbenen(KeyLesen(Trim(Text.substr(0, Gleich))));
      const std::string_view Roh = Text.substr(Gleich + 1);
      Einheiten += Sektion.size() + Name.size() + Roh.size();
      if (Name.empty() || Einheiten > MAX_EINHEITEN) {
        Fehler = true;
      } else {
        Datei.Werte[Sektion + Name] = WertLesen(Roh);
      }
    }
    if (Fehler) {
      if (Datei.FehlerZeilen == 0) Datei.ErsteFehlerZeile = ZeilenNr;
      ++Datei.FehlerZeilen;
    }
  }
  return Datei;
}

std::string IniWrite(const std::map<std::u16string, IniWertTyp>& Werte) {
  // Section (the first level, empty for a key of one level) -> name in it -> value.
  std::map<std::u16string, std::map<std::u16string, const IniWertTyp*>> Sektionen;
  for (const auto& [Key, Wert] : Werte) {
    const size_t Strich = Key.find(u'/');
    if (Strich == std::u16string::npos) {
      Sektionen[std::u16string()][Key] = &Wert;
    } else {
      Sektionen[Key.substr(0, Strich)][Key.substr(Strich + 1)] = &Wert;
    }
  }
  std::string Out;
  bool Erste = true;
  for (const auto& [Sektion, Eintraege] : Sektionen) {
    if (!Erste) Out += '\n';
    Erste = false;
    std::string Kopf;
    KeySchreiben(Sektion, Kopf);
    if (Kopf.empty()) {
      Kopf = "General";
    } else if (GleichOhneGross(Kopf, "general")) {
      // "%General" reads back as "General"; any other spelling keeps its first letter escaped.
      if (Kopf == "General") {
        Kopf = "%General";
      } else {
        const char Erster = Kopf[0];
        Kopf.replace(0, 1, {'%', HEX_GROSS[(Erster >> 4) & 0xF], HEX_GROSS[Erster & 0xF]});
      }
    }
    Out += '[' + Kopf + "]\n";
    for (const auto& [Name, Wert] : Eintraege) {
      KeySchreiben(Name, Out);
      Out += '=';
      if (Wert->Liste.empty()) {
        WertSchreiben(Wert->Text, Out);
      } else {
        for (size_t k = 0; k < Wert->Liste.size(); ++k) {
          if (k > 0) Out += ", ";
          WertSchreiben(Wert->Liste[k], Out);
        }
      }
      Out += '\n';
    }
  }
  return Out;
}

IniInhaltTyp IniDecode(const IniWertTyp& Wert) {
  IniInhaltTyp Inhalt;
  if (!Wert.Liste.empty()) {
    Inhalt.Art = IniArt::Anderes;
    return Inhalt;
  }
  const std::u16string& Text = Wert.Text;
  Inhalt.Art = IniArt::Text;
  if (!Text.empty() && Text[0] == u'@') {
    if (Text.back() == u')') {
      Inhalt.Getippt = true;
      if (StartsWith(Text, u"@ByteArray(")) {
        std::string Bytes;
        for (size_t k = 11; k + 1 < Text.size(); ++k) Bytes += Text[k] <= 0xFF ? static_cast<char>(Text[k]) : '?';
        Inhalt.Text = Utf8ToUtf16(Bytes);
        return Inhalt;
      }
      if (StartsWith(Text, u"@String(")) {
        Inhalt.Text = Text.substr(8, Text.size() - 9);
        return Inhalt;
      }
      if (Text == u"@Invalid()") {
        Inhalt.Art = IniArt::Keine;
        return Inhalt;
      }
      for (const char16_t* Typ : {u"@Variant(", u"@DateTime(", u"@Rect(", u"@Size(", u"@Point("}) {
        if (StartsWith(Text, Typ)) {
          Inhalt.Art = IniArt::Anderes;
          return Inhalt;
        }
      }
      Inhalt.Getippt = false;
    }
    Inhalt.Text = StartsWith(Text, u"@@") ? Text.substr(1) : Text;
    return Inhalt;
  }
  if (GenaueZahl(Text, Inhalt.Zahl)) {
    Inhalt.Art = IniArt::Zahl;
    return Inhalt;
  }
  Inhalt.Text = Text;
  return Inhalt;
}

IniWertTyp IniZahl(int32_t Zahl) {
  IniWertTyp Wert;
  const std::string Dezimal = std::to_string(Zahl);
  Wert.Text.assign(Dezimal.begin(), Dezimal.end());
  return Wert;
}

IniWertTyp IniText(const std::u16string& Text) {
  IniWertTyp Wert;
  Wert.Text = u"@ByteArray(";
  for (const char Byte : Utf16ToUtf8(Text)) Wert.Text += static_cast<char16_t>(static_cast<unsigned char>(Byte));
  Wert.Text += u')';
  return Wert;
}
