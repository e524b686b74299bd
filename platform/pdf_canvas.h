// A PDF document drawn through the Canvas, page by page, without Qt: A4 (or A3) pages at 300
// device pixels per inch with an unprinted margin of 10 points, as Qt's PDF writer lays them out.
//
// Texts are set in the PDF standard fonts, which every reader has and which are not embedded:
// "Courier New" (and "Courier") in Courier, every other name in Helvetica, the metric twin of
// Arial; bold and italic as their variants. Text widths come from the fonts' own metrics, so
// centred and right-aligned texts stand where the reader draws them. Characters outside
// Windows-1252 print as "?". Pixels set one by one go out as rectangles, neighbours of one
// colour on a row as one. Content streams are compressed.
//
//   PdfCanvas Pdf(Senke, u"Jahrweiser", true);
//   for every page: Pdf.NeueSeite(); draw within SeitenBreite() x SeitenHoehe()
//   if (!Pdf.Beende()) -> a write failed
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas_base.h"

// The paper of a document's pages.
enum class PapierTyp { A4, A3 };

class PdfCanvas : public CanvasBase {
 public:
  // Receives the document's bytes in order; false when they could not be written, after which
  // nothing more is passed on.
  using SenkeTyp = std::function<bool(std::string_view Bytes)>;

  static constexpr int32_t AUFLOESUNG = 300;  // device pixels per inch
  static constexpr double RAND_PT = 10.0;     // margin on every side, points

  // Querformat: landscape pages. The title goes into the document's information.
  PdfCanvas(SenkeTyp Senke, const std::u16string& Titel, bool Querformat, PapierTyp Papier = PapierTyp::A4);
  ~PdfCanvas() override;
  PdfCanvas(const PdfCanvas&) = delete;
  PdfCanvas& operator=(const PdfCanvas&) = delete;

  // Ends the page before (if any) and starts the next one.
  void NeueSeite();
  // The drawing area of a page in device pixels.
  int32_t SeitenBreite() const { return breite_; }
  int32_t SeitenHoehe() const { return hoehe_; }
  // Ends the last page and writes the rest of the document. False when a write failed (also
  // an earlier one) or no page was begun. Afterwards the canvas draws nothing.
  bool Beende();

  // The text as the PDF writes it: Windows-1252 bytes, "?" for what it lacks (for tests).
  static std::string Windows1252(const std::u16string& Text);

 protected:
  void FillArea(long long x1, long long y1, long long x2, long long y2, TColor Color) override;
  void DrawGlyphs(long long x, long long Baseline, const std::u16string& Text, double Stauchung) override;
  void BeginClip(long long x1, long long y1, long long x2, long long y2) override;
  void EndClip() override;
  void SlantedLine(int x0, int y0, int x, int y) override;
  CellMetrics SelectFont() override;
  long long MeasureText(const std::u16string& Text) override;

 private:
  void Schreibe(std::string_view Bytes);
  void BeginneObjekt(int32_t Nummer);
  void BeendeSeite();
  void SchreibeStrom(const std::string& Inhalt);
  void Fuellfarbe(TColor Farbe);
  int32_t BreiteInTausendstel(const std::u16string& Text) const;

  SenkeTyp senke_;
  std::u16string titel_;
  bool querformat_;
  double kurz_, lang_;  // the paper's sides in points
  int32_t breite_ = 0, hoehe_ = 0;
  bool ok_ = true;
  bool offen_ = false;   // a page is being drawn
  bool beendet_ = false;
  long long geschrieben_ = 0;
  std::vector<long long> objekte_;     // byte offset of each object, by number (0 unused)
  std::vector<int32_t> seiten_;        // object numbers of the pages
  std::string inhalt_;                 // content of the current page

  int32_t fontNr_ = 0;                 // resource number of the current font
  bool mono_ = false;
  bool fett_ = false;
  long long pixel_ = 1;                // font size in device pixels

  bool fuellfarbeBekannt_ = false;
  TColor fuellfarbe_ = 0;
};
