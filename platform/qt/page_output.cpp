#include "platform/qt/page_output.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cctype>
#include <optional>

#include "core/l_str.h"
#include "platform/bild_datei.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_text.h"
#include "platform/safe_file.h"

namespace {

enum class BildFormatTyp { Png, Bmp };

std::optional<BildFormatTyp> BildFormat(const std::filesystem::path& Datei) {
  std::string Endung = Datei.extension().string();
  std::transform(Endung.begin(), Endung.end(), Endung.begin(), [](unsigned char c) { return std::tolower(c); });
  if (Endung == ".png") return BildFormatTyp::Png;
  if (Endung == ".bmp") return BildFormatTyp::Bmp;
  return std::nullopt;
}

// Encodes Picture (32-bit RGB) into memory and puts it in place as Datei.
bool SchreibeBild(const QImage& Picture, BildFormatTyp Format, const std::filesystem::path& Datei,
                  std::u16string* Grund) {
  const QImage Bild =
      Picture.format() == QImage::Format_RGB32 ? Picture : Picture.convertToFormat(QImage::Format_RGB32);
  if (Bild.isNull()) {
    *Grund = u"not enough memory for the picture";
    return false;
  }
  std::string Bytes;
  const BildZeileTyp Zeile = [&Bild](int32_t y) { return reinterpret_cast<const uint32_t*>(Bild.constScanLine(y)); };
  const BildSenkeTyp Senke = [&Bytes](std::string_view Teil) {
    Bytes.append(Teil);
    return true;
  };
  const bool Kodiert = Format == BildFormatTyp::Png ? SchreibePng(Bild.width(), Bild.height(), Zeile, Senke)
                                                    : SchreibeBmp(Bild.width(), Bild.height(), Zeile, Senke);
  if (!Kodiert) {
    *Grund = u"the picture could not be encoded";
    return false;
  }
  std::string Warum;
  if (ReplaceFile(Datei, Bytes, FilePlace::Named, false, nullptr, &Warum)) return true;
  *Grund = Utf8ToUtf16(Warum);
  return false;
}

class DruckerDokumentTyp : public DruckDokumentTyp {
 public:
  explicit DruckerDokumentTyp(QPrinter* Printer) : printer_(Printer) {}
  ~DruckerDokumentTyp() override {
    if (!painter_.isActive()) return;
    // Dropped: the job is cancelled rather than printed half.
    surface_.reset();
    printer_->abort();
    painter_.end();
  }

  bool Beginne(std::u16string* Grund) {
    if (!painter_.begin(printer_)) {
      *Grund = u"the printer could not be opened";
      return false;
    }
    surface_ = std::make_unique<QtCanvas>(&painter_);
    return true;
  }

  Canvas* Flaeche() override { return surface_.get(); }
  int32_t SeitenBreite() const override { return printer_->width(); }
  int32_t SeitenHoehe() const override { return printer_->height(); }
  bool NeueSeite() override {
    surface_->Flush();  // pixels held back belong to the page that ends
    return printer_->newPage();
  }
  bool Beende(std::u16string* Grund) override {
    surface_.reset();
    const bool Beendet = painter_.end();
    if (!Beendet || printer_->printerState() == QPrinter::Error || printer_->printerState() == QPrinter::Aborted) {
      *Grund = u"the printer did not take the document";
      return false;
    }
    return true;
  }

 private:
  QPrinter* printer_;
  QPainter painter_;
  std::unique_ptr<QtCanvas> surface_;  // before the painter ends
};

class BildDokumentTyp : public DruckDokumentTyp {
 public:
  BildDokumentTyp(std::filesystem::path Datei, BildFormatTyp Format, QImage Bild)
      : datei_(std::move(Datei)),
        format_(Format),
        bild_(std::move(Bild)),
        painter_(&bild_),
        surface_(std::make_unique<QtCanvas>(&painter_)) {}

  Canvas* Flaeche() override { return surface_.get(); }
  int32_t SeitenBreite() const override { return bild_.width(); }
  int32_t SeitenHoehe() const override { return bild_.height(); }
  bool NeueSeite() override { return false; }  // a picture holds one page
  bool Beende(std::u16string* Grund) override {
    surface_.reset();
    painter_.end();
    return SchreibeBild(bild_, format_, datei_, Grund);
  }

 private:
  std::filesystem::path datei_;
  BildFormatTyp format_;
  QImage bild_;
  QPainter painter_;
  std::unique_ptr<QtCanvas> surface_;
};

}  // namespace

std::unique_ptr<DruckDokumentTyp> OeffneDruckerDokument(QPrinter* Printer, DruckProduktTyp Produkt,
                                                        std::u16string* Grund) {
  if (Printer == nullptr) {
    *Grund = u"no printer chosen";
    return nullptr;
  }
  Printer->setDocName(ToQString(SeitenEinrichtung(Produkt).Titel));
  auto Dokument = std::make_unique<DruckerDokumentTyp>(Printer);
  if (!Dokument->Beginne(Grund)) return nullptr;
  return Dokument;
}

std::unique_ptr<DruckDokumentTyp> OeffneBildDokument(const std::filesystem::path& Datei, int32_t Breite, int32_t Hoehe,
                                                     std::u16string* Grund) {
  const std::optional<BildFormatTyp> Format = BildFormat(Datei);
  if (!Format) {
    *Grund = u"the name must end in .png or .bmp";
    return nullptr;
  }
  if (Breite <= 0 || Hoehe <= 0) {
    *Grund = u"no picture size given";
    return nullptr;
  }
  if (!PruefeDateiZiel(Datei, Grund)) return nullptr;
  QImage Bild(Breite, Hoehe, QImage::Format_RGB32);
  if (Bild.isNull()) {
    *Grund = u"not enough memory for the picture";
    return nullptr;
  }
  Bild.fill(Qt::white);
  return std::make_unique<BildDokumentTyp>(Datei, *Format, std::move(Bild));
}

bool WritePictureFile(const QImage& Picture, const QString& FileName, QString* ErrorText) {
  const std::filesystem::path Datei(QFile::encodeName(FileName).toStdString());
  const std::optional<BildFormatTyp> Format = BildFormat(Datei);
  std::u16string Grund;
  if (!Format) {
    Grund = u"the name must end in .png or .bmp";
  } else if (SchreibeBild(Picture, *Format, Datei, &Grund)) {
    return true;
  }
  *ErrorText = ToQString(Grund);
  return false;
}
