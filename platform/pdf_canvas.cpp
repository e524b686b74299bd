#include "platform/pdf_canvas.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

#include "platform/pdf_font_widths.inc"

// A4 and A3 in points.
constexpr double A4_KURZ = 595.276;
constexpr double A4_LANG = 841.89;
constexpr double A3_KURZ = A4_LANG;
constexpr double A3_LANG = 1190.55;
constexpr double PT_JE_PIXEL = 72.0 / PdfCanvas::AUFLOESUNG;

// The 8-point default size of a font without height, in device pixels.
constexpr int STANDARD_HOEHE = 8 * PdfCanvas::AUFLOESUNG / 72;

// Object numbers: the fixed ones, then page and content pairs.
constexpr int32_t OBJ_KATALOG = 1;
constexpr int32_t OBJ_SEITEN = 2;
constexpr int32_t OBJ_RESSOURCEN = 3;
constexpr int32_t OBJ_ERSTE_SCHRIFT = 4;  // eight fonts
constexpr int32_t OBJ_INFO = 12;
constexpr int32_t OBJ_ERSTE_SEITE = 13;

constexpr const char* SCHRIFTEN[8] = {"Helvetica", "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique",
                                      "Courier",   "Courier-Bold",   "Courier-Oblique",   "Courier-BoldOblique"};

// Codes 128-159 of Windows-1252; 0 where the code page has no character.
constexpr char16_t WINDOWS_1252_80[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                          0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

unsigned char Windows1252Zeichen(char16_t c) {
  if (c >= 0x20 && c < 0x7F) return static_cast<unsigned char>(c);
  if (c >= 0xA0 && c <= 0xFF) return static_cast<unsigned char>(c);
  for (int i = 0; i < 32; ++i) {
    if (WINDOWS_1252_80[i] != 0 && WINDOWS_1252_80[i] == c) return static_cast<unsigned char>(0x80 + i);
  }
  return '?';
}

// One compressor of the fastest level for every stream of the thread, reset for each: the same
// bytes as a new one (compress2), without making and freeing its half megabyte for every page.
class Packer {
 public:
  Packer() { bereit_ = deflateInit(&strom_, 1) == Z_OK; }
  ~Packer() {
    if (bereit_) deflateEnd(&strom_);
  }
  Packer(const Packer&) = delete;
  Packer& operator=(const Packer&) = delete;

  // False when Inhalt could not be packed (or is too long for one run).
  bool Packe(const std::string& Inhalt, std::string* Gepackt) {
    if (!bereit_ || Inhalt.size() > UINT32_MAX / 2 || deflateReset(&strom_) != Z_OK) return false;
    Gepackt->resize(deflateBound(&strom_, static_cast<uLong>(Inhalt.size())));
    strom_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Inhalt.data()));
    strom_.avail_in = static_cast<uInt>(Inhalt.size());
    strom_.next_out = reinterpret_cast<Bytef*>(Gepackt->data());
    strom_.avail_out = static_cast<uInt>(Gepackt->size());
    if (deflate(&strom_, Z_FINISH) != Z_STREAM_END) return false;
    Gepackt->resize(strom_.total_out);
    return true;
  }

 private:
  z_stream strom_{};
  bool bereit_ = false;
};

std::string Zahl(long long v) { return std::to_string(v); }

// A colour channel as a fraction of 255, three decimals; the 256 texts are made once, as a page
// of pictures changes its colour thousands of times.
const std::string& Anteil(uint8_t Wert) {
  static const std::array<std::string, 256> Texte = [] {
    std::array<std::string, 256> T;
    for (int i = 0; i < 256; ++i) {
      char Puffer[16];
      std::snprintf(Puffer, sizeof Puffer, "%.3g", i / 255.0);
      T[static_cast<size_t>(i)] = Puffer;
    }
    return T;
  }();
  return Texte[Wert];
}

std::string Farbe(TColor c) { return Anteil(ColorRed(c)) + ' ' + Anteil(ColorGreen(c)) + ' ' + Anteil(ColorBlue(c)); }

// A PDF text string in UTF-16 with its byte-order mark, as hexadecimal.
std::string TextString(const std::u16string& Text) {
  static constexpr char HEX[] = "0123456789ABCDEF";
  std::string Ergebnis = "<FEFF";
  for (char16_t c : Text) {
    for (int Schiebe = 12; Schiebe >= 0; Schiebe -= 4) Ergebnis += HEX[(c >> Schiebe) & 0xF];
  }
  return Ergebnis + '>';
}

// The largest pixel size whose line (ascent + descent, each rounded) fits into the cell.
long long PixelFuerZelle(long long Zelle, double Ascent, double Descent) {
  long long p = std::max(1LL, static_cast<long long>(Zelle / (Ascent + Descent)));
  auto ZelleVon = [&](long long q) { return std::llround(Ascent * q) + std::llround(Descent * q); };
  while (p > 1 && ZelleVon(p) > Zelle) --p;
  while (ZelleVon(p + 1) <= Zelle) ++p;
  return p;
}

}  // namespace

std::string PdfCanvas::Windows1252(const std::u16string& Text) {
  std::string Ergebnis;
  Ergebnis.reserve(Text.size());
  for (char16_t c : Text) Ergebnis += static_cast<char>(Windows1252Zeichen(c));
  return Ergebnis;
}

PdfCanvas::PdfCanvas(SenkeTyp Senke, const std::u16string& Titel, bool Querformat, PapierTyp Papier)
    : senke_(std::move(Senke)),
      titel_(Titel),
      querformat_(Querformat),
      kurz_(Papier == PapierTyp::A3 ? A3_KURZ : A4_KURZ),
      lang_(Papier == PapierTyp::A3 ? A3_LANG : A4_LANG) {
  const double KurzPx = (kurz_ - 2 * RAND_PT) / PT_JE_PIXEL;
  const double LangPx = (lang_ - 2 * RAND_PT) / PT_JE_PIXEL;
  breite_ = static_cast<int32_t>(Querformat ? LangPx : KurzPx);
  hoehe_ = static_cast<int32_t>(Querformat ? KurzPx : LangPx);
  objekte_.assign(OBJ_ERSTE_SEITE, -1);
  // The comment's bytes above 127 tell file transfers that the file is binary.
  Schreibe("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
}

PdfCanvas::~PdfCanvas() = default;

void PdfCanvas::Schreibe(std::string_view Bytes) {
  if (!ok_ || Bytes.empty()) return;
  ok_ = senke_(Bytes);
  geschrieben_ += static_cast<long long>(Bytes.size());
}

void PdfCanvas::BeginneObjekt(int32_t Nummer) {
  if (static_cast<size_t>(Nummer) >= objekte_.size()) objekte_.resize(static_cast<size_t>(Nummer) + 1, -1);
  objekte_[static_cast<size_t>(Nummer)] = geschrieben_;
  Schreibe(Zahl(Nummer) + " 0 obj\n");
}

void PdfCanvas::SchreibeStrom(const std::string& Inhalt) {
  // Compressed quickly: the pages are mostly rectangles and short texts, which the fastest
  // level already packs to a fraction.
  thread_local Packer Packen;
  std::string Gepackt;
  if (!Packen.Packe(Inhalt, &Gepackt)) {
    ok_ = false;
    return;
  }
  Schreibe("<< /Length " + Zahl(static_cast<long long>(Gepackt.size())) + " /Filter /FlateDecode >>\nstream\n");
  Schreibe(Gepackt);
  Schreibe("\nendstream\nendobj\n");
}

void PdfCanvas::NeueSeite() {
  if (beendet_) return;
  BeendeSeite();
  offen_ = true;
  inhalt_.clear();
  fuellfarbeBekannt_ = false;
  // Device pixels from the top-left corner of the drawing area, y downwards.
  char Matrix[96];
  const double Hoehe = querformat_ ? kurz_ : lang_;
  std::snprintf(Matrix, sizeof Matrix, "%.4f 0 0 %.4f %.3f %.3f cm\n", PT_JE_PIXEL, -PT_JE_PIXEL, RAND_PT,
                Hoehe - RAND_PT);
  inhalt_ += Matrix;
}

void PdfCanvas::BeendeSeite() {
  if (!offen_) return;
  Flush();
  offen_ = false;
  const int32_t Seite = OBJ_ERSTE_SEITE + 2 * static_cast<int32_t>(seiten_.size());
  seiten_.push_back(Seite);
  char Box[64];
  std::snprintf(Box, sizeof Box, "[0 0 %.6g %.6g]", querformat_ ? lang_ : kurz_, querformat_ ? kurz_ : lang_);
  BeginneObjekt(Seite);
  Schreibe(std::string("<< /Type /Page /Parent 2 0 R /MediaBox ") + Box + " /Resources 3 0 R /Contents " +
           Zahl(Seite + 1) + " 0 R >>\nendobj\n");
  BeginneObjekt(Seite + 1);
  SchreibeStrom(inhalt_);
  inhalt_.clear();
  inhalt_.shrink_to_fit();
}

bool PdfCanvas::Beende() {
  if (beendet_) return false;
  BeendeSeite();
  beendet_ = true;
  if (seiten_.empty()) return false;
  std::string Kinder;
  for (int32_t Seite : seiten_) Kinder += Zahl(Seite) + " 0 R ";
  BeginneObjekt(OBJ_SEITEN);
  Schreibe("<< /Type /Pages /Count " + Zahl(static_cast<long long>(seiten_.size())) + " /Kids [" + Kinder +
           "] >>\nendobj\n");
  BeginneObjekt(OBJ_KATALOG);
  Schreibe("<< /Type /Catalog /Pages 2 0 R >>\nendobj\n");
  std::string Schriften;
  for (int i = 0; i < 8; ++i) Schriften += "/F" + Zahl(i) + ' ' + Zahl(OBJ_ERSTE_SCHRIFT + i) + " 0 R ";
  BeginneObjekt(OBJ_RESSOURCEN);
  Schreibe("<< /Font << " + Schriften + ">> /ProcSet [/PDF /Text] >>\nendobj\n");
  for (int i = 0; i < 8; ++i) {
    BeginneObjekt(OBJ_ERSTE_SCHRIFT + i);
    Schreibe(std::string("<< /Type /Font /Subtype /Type1 /BaseFont /") + SCHRIFTEN[i] +
             " /Encoding /WinAnsiEncoding >>\nendobj\n");
  }
  BeginneObjekt(OBJ_INFO);
  Schreibe("<< /Title " + TextString(titel_) + " /Creator " + TextString(u"Jahrweiser") + " >>\nendobj\n");

  const long long Verzeichnis = geschrieben_;
  std::string Tabelle = "xref\n0 " + Zahl(static_cast<long long>(objekte_.size())) + "\n0000000000 65535 f \n";
  char Zeile[24];
  for (size_t i = 1; i < objekte_.size(); ++i) {
    std::snprintf(Zeile, sizeof Zeile, "%010lld 00000 n \n", objekte_[i]);
    Tabelle += Zeile;
  }
  Tabelle += "trailer\n<< /Size " + Zahl(static_cast<long long>(objekte_.size())) + " /Root 1 0 R /Info " +
             Zahl(OBJ_INFO) + " 0 R >>\nstartxref\n" + Zahl(Verzeichnis) + "\n%%EOF\n";
  Schreibe(Tabelle);
  return ok_;
}

// ---- the font ----

CanvasBase::CellMetrics PdfCanvas::SelectFont() {
  std::u16string Name;
  for (char16_t c : FontName()) Name += (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
  mono_ = Name == u"courier new" || Name == u"courier";
  fett_ = (FontStyle() & fsBold) != 0;
  fontNr_ = (mono_ ? 4 : 0) + (fett_ ? 1 : 0) + ((FontStyle() & fsItalic) != 0 ? 2 : 0);
  const double Ascent = mono_ ? MONO_ASCENT : SANS_ASCENT;
  const double Descent = mono_ ? MONO_DESCENT : SANS_DESCENT;
  // Heights as the screen fonts take them: negative the size of the characters, positive the
  // cell, which keeps the height asked for.
  long long Hoehe = std::clamp<long long>(FontHeight(), -COORD_LIMIT, COORD_LIMIT);
  if (Hoehe == 0) Hoehe = -STANDARD_HOEHE;
  pixel_ = Hoehe < 0 ? -Hoehe : PixelFuerZelle(Hoehe, Ascent, Descent);
  const long long Unterlaenge = std::llround(Descent * static_cast<double>(pixel_));
  return {Hoehe > 0 ? Hoehe : std::llround(Ascent * static_cast<double>(pixel_)) + Unterlaenge, Unterlaenge};
}

int32_t PdfCanvas::BreiteInTausendstel(const std::u16string& Text) const {
  long long Summe = 0;
  for (char16_t c : Text) {
    const unsigned char Code = Windows1252Zeichen(c);
    Summe += mono_ ? COURIER_BREITE : (fett_ ? HELVETICA_FETT_BREITEN : HELVETICA_BREITEN)[Code - 32];
  }
  return static_cast<int32_t>(std::min<long long>(Summe, INT32_MAX));
}

long long PdfCanvas::MeasureText(const std::u16string& Text) {
  const long double Breite = static_cast<long double>(BreiteInTausendstel(Text)) * pixel_ / 1000;
  return static_cast<long long>(std::min<long double>(std::round(Breite), INT_MAX));
}

// ---- drawing ----

void PdfCanvas::Fuellfarbe(TColor Farbe_) {
  if (fuellfarbeBekannt_ && fuellfarbe_ == Farbe_) return;
  fuellfarbeBekannt_ = true;
  fuellfarbe_ = Farbe_;
  inhalt_ += Farbe(Farbe_) + " rg\n";
}

void PdfCanvas::FillArea(long long x1, long long y1, long long x2, long long y2, TColor Farbe_) {
  if (!offen_) return;
  Fuellfarbe(Farbe_);
  inhalt_ += Zahl(x1) + ' ' + Zahl(y1) + ' ' + Zahl(x2 - x1) + ' ' + Zahl(y2 - y1) + " re f\n";
}

void PdfCanvas::DrawGlyphs(long long x, long long Grundlinie, const std::u16string& Zeile, double Stauchung) {
  if (!offen_) return;
  Fuellfarbe(FontColor());
  std::string Zeichen;
  for (char c : Windows1252(Zeile)) {
    if (c == '(' || c == ')' || c == '\\') Zeichen += '\\';
    Zeichen += c;
  }
  // The text matrix turns the glyphs upright again in the downward device space, and narrows
  // them where asked.
  std::string Breite = "1";
  if (Stauchung != 1.0) {
    char Puffer[16];
    std::snprintf(Puffer, sizeof Puffer, "%.4f", Stauchung);
    Breite = Puffer;
  }
  inhalt_ += "BT /F" + Zahl(fontNr_) + ' ' + Zahl(pixel_) + " Tf " + Breite + " 0 0 -1 " + Zahl(x) + ' ' +
             Zahl(Grundlinie) + " Tm (" + Zeichen + ") Tj ET\n";
}

void PdfCanvas::BeginClip(long long x1, long long y1, long long x2, long long y2) {
  if (!offen_) return;
  inhalt_ += "q " + Zahl(x1) + ' ' + Zahl(y1) + ' ' + Zahl(x2 - x1) + ' ' + Zahl(y2 - y1) + " re W n\n";
}

void PdfCanvas::EndClip() {
  if (!offen_) return;
  inhalt_ += "Q\n";
  fuellfarbeBekannt_ = false;  // Q restored the colour of before
}

void PdfCanvas::SlantedLine(int x0, int y0, int x, int y) {
  Flush();
  if (!offen_ || OutOfRange(x0, y0) || OutOfRange(x, y)) return;
  inhalt_ += Farbe(GetPenColor()) + " RG " + Zahl(GetPenWidth()) + " w " + Zahl(x0) + ' ' + Zahl(y0) + " m " +
             Zahl(x) + ' ' + Zahl(y) + " l S\n";
}
