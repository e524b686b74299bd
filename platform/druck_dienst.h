// The print service: every print job of the program asks it for its page setup and its output,
// and draws its pages on the document it gets back. Each job gets the setup of its own product,
// whatever job ran before; none takes over another's orientation, margins or page range.
// Plain C++: the windows are handed the implementation over Qt's printer and print dialog
// (platform/qt/qt_druck_dienst.h); PDF files are written without Qt (PdfDokumentTyp below).
//
//   DruckAuftragTyp Auftrag{DruckProduktTyp::Flugtagebuch, u"Flugtagebuch-….pdf", Seiten};
//   DruckWahlTyp Wahl;
//   if (!Dienst->Waehle(Auftrag, &Wahl)) return;  // the print dialog was cancelled
//   std::unique_ptr<DruckDokumentTyp> Dokument = Dienst->Oeffne(Auftrag, Wahl, &Grund);
//   for every page: Dokument->NeueSeite() (not before the first), draw on Dokument->Flaeche()
//   if (!Dokument->Beende(&Grund)) -> tell the user
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/l_calend.h"
#include "platform/pdf_canvas.h"

class Canvas;

// What is printed.
enum class DruckProduktTyp { Jahresblatt, Flugtagebuch, Wandkalender };

// A job's page setup: its paper in its orientation, with the job's title.
struct SeitenEinrichtungTyp {
  const char16_t* Titel;            // the job's title in the printer queue and the PDF's title
  bool Querformat;                  // landscape, else portrait
  PapierTyp Papier = PapierTyp::A4;
};
// A product's own page setup, on A4: the year sheet and the wall calendar on landscape pages
// titled "Jahrweiser", the flight diary on portrait pages titled "Flugtagebuch".
SeitenEinrichtungTyp SeitenEinrichtung(DruckProduktTyp Produkt);
// The wall calendar's month pages: titled "Jahrweiser", on the paper and in the orientation
// chosen in its dialog.
SeitenEinrichtungTyp WandkalenderEinrichtung(PapierTyp Papier, bool Querformat);

// Where the pages go.
enum class DruckAusgabeTyp {
  Drucker,   // the printer chosen in the print dialog
  PdfDatei,  // a PDF file, A4, drawn as jahrweiser-export draws it
  Bild,      // a picture file (.png or .bmp) of one page
};

// A job as its window describes it.
struct DruckAuftragTyp {
  DruckProduktTyp Produkt;
  std::u16string DateiName;  // the file name proposed for this document, without a folder
  int32_t Seiten = 1;        // pages of the document: the dialog offers 1 to Seiten
  // A page setup of the job's own (paper included); without one the product's.
  std::optional<SeitenEinrichtungTyp> Einrichtung = std::nullopt;
};
// The page setup the job is printed in.
SeitenEinrichtungTyp SeitenEinrichtung(const DruckAuftragTyp& Auftrag);

// What the user chose for a job (or a caller chose without a dialog).
struct DruckWahlTyp {
  DruckAusgabeTyp Ausgabe = DruckAusgabeTyp::Drucker;
  std::filesystem::path Datei;  // PdfDatei and Bild
  int32_t VonSeite = 1;         // the range; BisSeite below VonSeite prints VonSeite alone
  int32_t BisSeite = 1;
  int32_t BildBreite = 0;  // Bild: the picture's size in pixels
  int32_t BildHoehe = 0;
};

// An open document. The first page is begun when it is opened. Destroyed without Beende, it is
// dropped: a printer job is cancelled, a file stays as it was.
class DruckDokumentTyp {
 public:
  virtual ~DruckDokumentTyp() = default;
  // The current page's surface and drawing area in device pixels.
  virtual Canvas* Flaeche() = 0;
  virtual int32_t SeitenBreite() const = 0;
  virtual int32_t SeitenHoehe() const = 0;
  // Begins the next page; false, with Grund, when the device refuses or holds one page only.
  virtual bool NeueSeite() = 0;
  // Finishes the document and puts it in place, a file whole or not at all. False with the
  // reason in *Grund, in words for the user; the target is then as it was before.
  virtual bool Beende(std::u16string* Grund) = 0;
};

class DruckDienstTyp {
 public:
  virtual ~DruckDienstTyp() = default;
  // The print dialog for the job, set up for it: its orientation (and its paper when the job
  // sets one), its page range 1 to Seiten, the choices last made for this product, and a PDF
  // file named Auftrag.DateiName. False when the user cancels.
  virtual bool Waehle(const DruckAuftragTyp& Auftrag, DruckWahlTyp* Wahl) = 0;
  // Opens the document the choice names, in the job's page setup. nullptr, with the reason
  // in *Grund, when it cannot be opened; nothing is written then.
  virtual std::unique_ptr<DruckDokumentTyp> Oeffne(const DruckAuftragTyp& Auftrag, const DruckWahlTyp& Wahl,
                                                   std::u16string* Grund) = 0;
};

// A PDF document through PdfCanvas, in a page setup: the pages jahrweiser-export writes for
// the same choices. The bytes go to Senke as they are made.
class PdfDokumentTyp : public DruckDokumentTyp {
 public:
  PdfDokumentTyp(DruckProduktTyp Produkt, PdfCanvas::SenkeTyp Senke);
  PdfDokumentTyp(const SeitenEinrichtungTyp& Einrichtung, PdfCanvas::SenkeTyp Senke);
  Canvas* Flaeche() override { return &pdf_; }
  int32_t SeitenBreite() const override { return pdf_.SeitenBreite(); }
  int32_t SeitenHoehe() const override { return pdf_.SeitenHoehe(); }
  bool NeueSeite() override;
  // False when a write to Senke failed.
  bool Beende(std::u16string* Grund) override;

 private:
  PdfCanvas pdf_;
};

// Whether a file can be written at Datei as far as can be told before it is drawn: a name, not
// a folder, in a folder that exists. False with the reason in *Grund.
bool PruefeDateiZiel(const std::filesystem::path& Datei, std::u16string* Grund);

// A PDF document that replaces the file at Datei when it is finished, whole or not at all
// (platform/safe_file.h), and leaves it as it was when dropped. nullptr, with Grund, when
// PruefeDateiZiel refuses the name.
std::unique_ptr<DruckDokumentTyp> OeffnePdfDatei(DruckProduktTyp Produkt, const std::filesystem::path& Datei,
                                                 std::u16string* Grund);
std::unique_ptr<DruckDokumentTyp> OeffnePdfDatei(const SeitenEinrichtungTyp& Einrichtung,
                                                 const std::filesystem::path& Datei, std::u16string* Grund);

// What the user is told when a document did not reach its target: "Drucken fehlgeschlagen:
// <Grund>." for a printer, "<file> konnte nicht geschrieben werden: <Grund>." for a file.
std::u16string DruckFehlerMeldung(const DruckWahlTyp& Wahl, const std::u16string& Grund);

// ---- File names proposed for the documents -------------------------------------------------

// "Jahrweiser-2027.pdf".
std::u16string JahresblattDateiName(int32_t Jahr);
// "Wandjahrweiser-2027.pdf".
std::u16string WandkalenderDateiName(int32_t Jahr);
// "Flugtagebuch-Pinzberg-2025-03-01-2025-10-31.pdf": the site as a word (letters and digits of
// its name, the first upper-case, the rest lower-case; left out when it has none) and the
// first and last day. With sheet numbers (DatumDrucken false) "Flugtagebuch-Pinzberg-Blatt-
// 001-050.pdf".
std::u16string FlugtagebuchDateiName(std::u16string_view Gelaende, const DateRec& Von, const DateRec& Bis,
                                     bool DatumDrucken);
