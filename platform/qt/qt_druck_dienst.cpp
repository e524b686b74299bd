#include "platform/qt/qt_druck_dienst.h"

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <algorithm>

#include "platform/qt/page_output.h"
#include "platform/qt/qt_text.h"

namespace {

QPageLayout::Orientation Ausrichtung(const SeitenEinrichtungTyp& Einrichtung) {
  return Einrichtung.Querformat ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// The user's documents folder, or the home folder where there is none.
QString DokumenteOrdner() {
  const QString Ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!Ordner.isEmpty() && QFileInfo(Ordner).isDir()) return Ordner;
  return QDir::homePath();
}

std::filesystem::path Pfad(const QString& Datei) {
  return std::filesystem::path(QFile::encodeName(Datei).toStdString());
}

// The dialog shows Datei as the file to print to, whichever printer it preselects. (Unix: the
// dialog's own field; where it has none, the dialog keeps its own proposal.)
void SchlageDateiVor(QPrintDialog* Dialog, const QString& Datei) {
  if (auto* Feld = Dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) Feld->setText(Datei);
}

}  // namespace

TQtDruckDienst::TQtDruckDienst() = default;

TQtDruckDienst::~TQtDruckDienst() = default;

TQtDruckDienst::ProduktTyp& TQtDruckDienst::Produkt(DruckProduktTyp Produkt) {
  return produkte_[static_cast<size_t>(Produkt)];
}

QPrinter* TQtDruckDienst::Drucker(DruckProduktTyp Produkt) {
  ProduktTyp& P = this->Produkt(Produkt);
  if (!P.Drucker) {
    // Made on first use: asking the system for its printers takes a while, and most runs print
    // nothing.
    P.Drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
    P.Drucker->setPageSize(QPageSize(QPageSize::A4));
  }
  return P.Drucker.get();
}

QString TQtDruckDienst::Vorschlag(const DruckAuftragTyp& Auftrag) const {
  const ProduktTyp& P = produkte_[static_cast<size_t>(Auftrag.Produkt)];
  const QString Ordner = P.Ordner.isEmpty() ? DokumenteOrdner() : P.Ordner;
  return QDir(Ordner).filePath(ToQString(Auftrag.DateiName));
}

bool TQtDruckDienst::Waehle(const DruckAuftragTyp& Auftrag, DruckWahlTyp* Wahl) {
  QPrinter* Printer = Drucker(Auftrag.Produkt);
  // The job's page setup, set for every job before the dialog shows it. A job that chose its
  // paper (the wall calendar's A3) gets it; the others keep the paper last chosen for them.
  const SeitenEinrichtungTyp Einrichtung = SeitenEinrichtung(Auftrag);
  if (Auftrag.Einrichtung) {
    Printer->setPageSize(QPageSize(Einrichtung.Papier == PapierTyp::A3 ? QPageSize::A3 : QPageSize::A4));
  }
  Printer->setPageOrientation(Ausrichtung(Einrichtung));
  Printer->setDocName(ToQString(Einrichtung.Titel));
  const QString Datei = Vorschlag(Auftrag);
  if (Printer->outputFormat() == QPrinter::PdfFormat) Printer->setOutputFileName(Datei);

  const int32_t Seiten = std::max(1, Auftrag.Seiten);
  QPrintDialog Dialog(Printer, QApplication::activeWindow());
  Dialog.setObjectName(QStringLiteral("PrintDialog"));
  Dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  Dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  Dialog.setMinMax(1, Seiten);
  Dialog.setFromTo(1, Seiten);
  Dialog.setPrintRange(QAbstractPrintDialog::AllPages);
  SchlageDateiVor(&Dialog, Datei);
  dialog_ = &Dialog;
  const bool Bestaetigt = Dialog.exec() == QDialog::Accepted;
  dialog_ = nullptr;
  if (!Bestaetigt) return false;

  *Wahl = DruckWahlTyp{};
  // "All pages" leaves the range as it was preset.
  Wahl->VonSeite = 1;
  Wahl->BisSeite = Seiten;
  if (Dialog.printRange() == QAbstractPrintDialog::PageRange && Dialog.fromPage() > 0) {
    Wahl->VonSeite = Dialog.fromPage();
    Wahl->BisSeite = Dialog.toPage();
  }
  if (Printer->outputFormat() == QPrinter::PdfFormat) {
    Wahl->Ausgabe = DruckAusgabeTyp::PdfDatei;
    Wahl->Datei = Pfad(Printer->outputFileName());
    Produkt(Auftrag.Produkt).Ordner = QFileInfo(Printer->outputFileName()).absolutePath();
  }
  return true;
}

std::unique_ptr<DruckDokumentTyp> TQtDruckDienst::Oeffne(const DruckAuftragTyp& Auftrag, const DruckWahlTyp& Wahl,
                                                         std::u16string* Grund) {
  switch (Wahl.Ausgabe) {
    case DruckAusgabeTyp::PdfDatei:
      return OeffnePdfDatei(SeitenEinrichtung(Auftrag), Wahl.Datei, Grund);
    case DruckAusgabeTyp::Bild:
      return OeffneBildDokument(Wahl.Datei, Wahl.BildBreite, Wahl.BildHoehe, Grund);
    case DruckAusgabeTyp::Drucker:
      break;
  }
  return OeffneDruckerDokument(Drucker(Auftrag.Produkt), Auftrag.Produkt, Grund);
}
