// Documents drawn through the Canvas over QPainter: pages on a real printer, and one-page
// pictures that become PNG or BMP files. (PDF files are written without Qt: OeffnePdfDatei in
// platform/druck_dienst.h.) Every file is written whole into memory first and then replaces the
// file through ReplaceFile (platform/safe_file.h), so a failure leaves an existing file as it was.
#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/druck_dienst.h"

class QImage;
class QPrinter;

// A document on Printer as the print dialog left it (device, paper, orientation), titled as
// the product's page setup says; the printer must outlive it. Pages are its printable area at
// the printer's resolution. nullptr, with Grund, when the printer cannot be opened; a document
// dropped without Beende cancels the job.
std::unique_ptr<DruckDokumentTyp> OeffneDruckerDokument(QPrinter* Printer, DruckProduktTyp Produkt,
                                                        std::u16string* Grund);

// One white page of Breite x Hoehe pixels; Beende writes it to Datei as PNG or BMP, as the
// name's ending says (any case). nullptr, with Grund, for another ending, a size that is no
// picture's, a name PruefeDateiZiel refuses or too little memory.
std::unique_ptr<DruckDokumentTyp> OeffneBildDokument(const std::filesystem::path& Datei, int32_t Breite, int32_t Hoehe,
                                                     std::u16string* Grund);

// Writes Picture to FileName as a whole or not at all, in the format of the name's ending
// (.png or .bmp, any case). False with the reason in ErrorText.
bool WritePictureFile(const QImage& Picture, const QString& FileName, QString* ErrorText);
