// What the print preview needs of its two clients, the flight diary (1) and the wall calendar
// (2): their page list, their renderer and their product; the drawing of a page as the preview
// shows it; and the print loop over a range of pages. Plain C++ without Qt; the preview window
// drives it, and jahrweiser-export prints the diary through the same loop.
#pragma once

#include <cstdint>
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
  void (*Zeichne)(Canvas* Canvas, int32_t Hoehe);  // draws the current page of the record
  std::u16string (*DateiName)();                   // the file name proposed for its pages as a PDF
};

// The client of that number, or nullptr for any other number.
const PreviewClientTyp* GetPreviewClient(int32_t ClientNr);

// The client's current page as the preview shows it, also on a printer page: the page image
// placed in its panel by the panel's size, the page drawn on Canvas Hoehe pixels high, and its
// number in the status bar. Without Host it just draws.
void ZeichneVorschauSeite(const PreviewClientTyp& Client, Canvas* Canvas, int32_t Hoehe, TPreviewHost* Host);

// Where the print loop puts its pages: the open print job, and whoever watches it.
class DruckZielTyp {
 public:
  virtual ~DruckZielTyp() = default;
  // Starts the next page (never before the first); false if the device refuses.
  virtual bool NeueSeite() = 0;
  // The surface and height in pixels of the current page.
  virtual Canvas* Flaeche() = 0;
  virtual int32_t SeitenHoehe() = 0;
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
// drawn on a page of its own (ZeichneVorschauSeite, with Host). A number the list lacks prints
// the page current before it again; page FromPage is printed even when ToPage lies below it.
// The client's current page ends as the last one printed.
DruckErgebnisTyp DruckeSeitenbereich(const PreviewClientTyp& Client, int32_t FromPage, int32_t ToPage,
                                     DruckZielTyp* Ziel, TPreviewHost* Host = nullptr);
