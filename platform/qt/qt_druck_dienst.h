// The print service of the windows over Qt: Qt's print dialog chooses the printer, the page
// range and printing to a file; a real printer is driven through QPrinter, a PDF file is
// written by the program's own PDF writer (platform/druck_dienst.h), a picture through QImage.
//
// Each product has its own printer object, so the dialog's choices (printer, copies, duplex,
// paper, printing to a file) are remembered per product for the run, and every job sets its
// orientation and title again before the dialog opens (and its paper, when the job chose one:
// the wall calendar's month pages on A4 or A3). The file proposed for a PDF
// is the job's own name, in the folder last chosen for this product (at first the user's
// documents folder), never the name of an earlier job.
#pragma once

#include <QString>
#include <array>
#include <memory>

#include "platform/druck_dienst.h"

class QPrinter;
class QPrintDialog;

class TQtDruckDienst : public DruckDienstTyp {
 public:
  TQtDruckDienst();
  ~TQtDruckDienst() override;
  TQtDruckDienst(const TQtDruckDienst&) = delete;
  TQtDruckDienst& operator=(const TQtDruckDienst&) = delete;

  // The print dialog, modal over the active window.
  bool Waehle(const DruckAuftragTyp& Auftrag, DruckWahlTyp* Wahl) override;
  std::unique_ptr<DruckDokumentTyp> Oeffne(const DruckAuftragTyp& Auftrag, const DruckWahlTyp& Wahl,
                                           std::u16string* Grund) override;

  // The printer of a product's jobs, made when the product is first printed.
  QPrinter* Drucker(DruckProduktTyp Produkt);
  // The PDF file proposed for the job.
  QString Vorschlag(const DruckAuftragTyp& Auftrag) const;
  // The dialog of the job being chosen, else nullptr.
  QPrintDialog* OffenerDialog() const { return dialog_; }

 private:
  struct ProduktTyp {
    std::unique_ptr<QPrinter> Drucker;
    QString Ordner;  // where its last PDF went; empty: the documents folder
  };
  ProduktTyp& Produkt(DruckProduktTyp Produkt);

  std::array<ProduktTyp, 3> produkte_;
  QPrintDialog* dialog_ = nullptr;
};
