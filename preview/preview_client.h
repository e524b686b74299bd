// What the print preview needs of its two clients, the flight diary (1) and the wall calendar
// (2): their page list, their renderer and their product; the drawing of a page as the preview
// shows it; and the print loop over a range of pages. Plain C++ without Qt; the preview window
// drives it, and jahrweiser-export prints the diary through the same loop.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/druck_dienst.h"

class Canvas;
class TPreviewHost;

struct PreviewClientTyp {
  DruckProduktTyp Produkt;  // the page setup and title of its print jobs
  // The client's one record: its page list and current page number.
  void (*MakeSeiten)();                            // rebuilds the page list; the current page stays
  int32_t (*GetSeite)();                           // the current page number
  bool (*SetSeite)(int32_t NeueSeite);             // makes a page of the list current; false if none has it
  bool (*Weiter)();                                // one page up, if the list has it
  bool (*Zurueck)();                               // one page down, if the list has it
  int32_t (*AnzahlSeiten)();                       // pages in the list
  // Draws the current page of the record for an area Breite x Hoehe: a page that fills what it
  // is given (the wall calendar's month pages), or one drawn by its height alone.
  void (*Zeichne)(Canvas* Canvas, int32_t Breite, int32_t Hoehe);
  std::u16string (*DateiName)();                   // the file name proposed for its pages as a PDF
  // The page setup of its print jobs where the client chooses one, paper included (the wall
  // calendar's: its month pages as chosen, its blank template on A4); nullopt: the product's
  // own orientation on the paper last chosen for it.
  std::optional<SeitenEinrichtungTyp> (*Einrichtung)();
  bool (*Querformat)();                            // its page lies (wider than high) on the screen
};

// The client's print job: its product, the file name it proposes, its pages (at least 1, which
// the print loop prints anyway) and its page setup.
DruckAuftragTyp ClientAuftrag(const PreviewClientTyp& Client);

// The client of that number, or nullptr for any other number.
const PreviewClientTyp* GetPreviewClient(int32_t ClientNr);

// The client's current page as the preview shows it: the page image placed in its panel by the
// panel's size, the page drawn on Canvas Hoehe pixels high, and its number in the status bar.
// A standing page is Hoehe x sqrt(2) / 2 wide; a lying one Hoehe x sqrt(2), or as wide as the
// panel less 8 pixels and as much lower. Without Host it just draws.
void ZeichneVorschauSeite(const PreviewClientTyp& Client, Canvas* Canvas, int32_t Hoehe, TPreviewHost* Host);
// The same for a page of a print job, Breite x Hoehe pixels: the image is still placed by the
// panel, as on the screen.
void ZeichneDruckSeite(const PreviewClientTyp& Client, Canvas* Canvas, int32_t Breite, int32_t Hoehe,
                       TPreviewHost* Host);

// Where the print loop puts its pages: the open print job, and whoever watches it.
class DruckZielTyp {
 public:
  virtual ~DruckZielTyp() = default;
  // Starts the next page (never before the first); false if the device refuses.
  virtual bool NeueSeite() = 0;
  // The surface and height in pixels of the current page.
  virtual Canvas* Flaeche() = 0;
  virtual int32_t SeitenHoehe() = 0;
  // Its width; unless told, that of a standing A-series sheet of that height.
  virtual int32_t SeitenBreite();
  // Before page Nr of Anzahl (1-based, within this run) is begun; false ends the run there,
  // with the pages before it drawn.
  virtual bool Weiter(int64_t Nr, int64_t Anzahl) = 0;
};

// The pages of a print run as they reach a document of the print service.
class DokumentZielTyp : public DruckZielTyp {
 public:
  explicit DokumentZielTyp(DruckDokumentTyp* Dokument) : dokument_(Dokument) {}
  bool NeueSeite() override { return dokument_->NeueSeite(); }
  Canvas* Flaeche() override { return dokument_->Flaeche(); }
  int32_t SeitenHoehe() override { return dokument_->SeitenHoehe(); }
  int32_t SeitenBreite() override { return dokument_->SeitenBreite(); }
  bool Weiter(int64_t, int64_t) override { return true; }

 private:
  DruckDokumentTyp* dokument_;
};

enum class DruckErgebnisTyp {
  Fertig,       // every page of the range drawn
  Abgebrochen,  // the target ended the run
  Fehler        // the device refused a new page
};

// Pages a run from FromPage to ToPage prints: ToPage - FromPage + 1, and 1 when ToPage lies
// below FromPage.
int64_t AnzahlDruckSeiten(int32_t FromPage, int32_t ToPage);

// Prints FromPage to ToPage of the client's list: each number is made current and its page
// drawn on a page of its own (ZeichneDruckSeite, with Host). A number the list lacks prints
// the page current before it again; page FromPage is printed even when ToPage lies below it.
// The client's current page ends as the last one printed.
DruckErgebnisTyp DruckeSeitenbereich(const PreviewClientTyp& Client, int32_t FromPage, int32_t ToPage,
                                     DruckZielTyp* Ziel, TPreviewHost* Host = nullptr);
