#include "platform/druck_dienst.h"

#include <system_error>

#include "core/l_str.h"
#include "platform/safe_file.h"

SeitenEinrichtungTyp SeitenEinrichtung(DruckProduktTyp Produkt) {
  switch (Produkt) {
    case DruckProduktTyp::Flugtagebuch:
      return {u"Flugtagebuch", false};
    case DruckProduktTyp::Wandkalender:
      return {u"Jahrweiser", true};
    case DruckProduktTyp::Jahresblatt:
      break;
  }
  return {u"Jahrweiser", true};
}

SeitenEinrichtungTyp WandkalenderEinrichtung(PapierTyp Papier, bool Querformat) {
  return {u"Jahrweiser", Querformat, Papier};
}

SeitenEinrichtungTyp SeitenEinrichtung(const DruckAuftragTyp& Auftrag) {
  return Auftrag.Einrichtung ? *Auftrag.Einrichtung : SeitenEinrichtung(Auftrag.Produkt);
}

// ---- PDF documents -------------------------------------------------------------------------

PdfDokumentTyp::PdfDokumentTyp(DruckProduktTyp Produkt, PdfCanvas::SenkeTyp Senke)
    : PdfDokumentTyp(SeitenEinrichtung(Produkt), std::move(Senke)) {}

PdfDokumentTyp::PdfDokumentTyp(const SeitenEinrichtungTyp& Einrichtung, PdfCanvas::SenkeTyp Senke)
    : pdf_(std::move(Senke), Einrichtung.Titel, Einrichtung.Querformat, Einrichtung.Papier) {
  pdf_.NeueSeite();
}

bool PdfDokumentTyp::NeueSeite() {
  pdf_.NeueSeite();
  return true;
}

bool PdfDokumentTyp::Beende(std::u16string* Grund) {
  if (pdf_.Beende()) return true;
  *Grund = u"not everything could be written";
  return false;
}

namespace {

// The document is made in memory and takes the file's place when it is finished.
class PdfDateiTyp : public DruckDokumentTyp {
 public:
  PdfDateiTyp(const SeitenEinrichtungTyp& Einrichtung, std::filesystem::path Datei)
      : datei_(std::move(Datei)), pdf_(Einrichtung, [this](std::string_view Bytes) {
          inhalt_.append(Bytes);
          return true;
        }) {}

  Canvas* Flaeche() override { return pdf_.Flaeche(); }
  int32_t SeitenBreite() const override { return pdf_.SeitenBreite(); }
  int32_t SeitenHoehe() const override { return pdf_.SeitenHoehe(); }
  bool NeueSeite() override { return pdf_.NeueSeite(); }
  bool Beende(std::u16string* Grund) override {
    if (!pdf_.Beende(Grund)) return false;
    std::string Warum;
    if (ReplaceFile(datei_, inhalt_, FilePlace::Named, false, nullptr, &Warum)) return true;
    *Grund = Utf8ToUtf16(Warum);
    return false;
  }

 private:
  std::filesystem::path datei_;
  std::string inhalt_;
  PdfDokumentTyp pdf_;  // after inhalt_, which it writes into
};

std::u16string Zahl(int64_t Wert, size_t Stellen) {
  std::u16string Text = L_STR_CnvIntegerToStr(static_cast<int32_t>(Wert));
  if (Text.size() < Stellen) Text.insert(0, Stellen - Text.size(), u'0');
  return Text;
}

std::u16string IsoDatum(const DateRec& Datum) {
  return Zahl(Datum.Year, 4) + u'-' + Zahl(Datum.Month, 2) + u'-' + Zahl(Datum.Day, 2);
}

// Letters of Latin-1 and digits are kept in file names; blanks, punctuation and what file
// systems treat specially are not.
bool Buchstabe(char16_t c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7);
}
bool Klein(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7); }
bool Gross(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7); }

// The site's name as one word of a file name: "PINZBERG" gives "Pinzberg".
std::u16string Ortswort(std::u16string_view Gelaende) {
  std::u16string Wort;
  for (const char16_t c : Gelaende) {
    if (!Buchstabe(c) && !(c >= u'0' && c <= u'9')) continue;
    if (Wort.empty()) {
      Wort += Klein(c) ? static_cast<char16_t>(c - 0x20) : c;
    } else {
      Wort += Gross(c) ? static_cast<char16_t>(c + 0x20) : c;
    }
  }
  return Wort;
}

}  // namespace

bool PruefeDateiZiel(const std::filesystem::path& Datei, std::u16string* Grund) {
  if (Datei.empty()) {
    *Grund = u"no file name given";
    return false;
  }
  std::error_code Fehler;
  if (std::filesystem::is_directory(Datei, Fehler)) {
    *Grund = u"it is a folder";
    return false;
  }
  const std::filesystem::path Ordner = Datei.has_parent_path() ? Datei.parent_path() : std::filesystem::path(".");
  if (!std::filesystem::is_directory(Ordner, Fehler)) {
    *Grund = u"its folder does not exist";
    return false;
  }
  return true;
}

std::unique_ptr<DruckDokumentTyp> OeffnePdfDatei(DruckProduktTyp Produkt, const std::filesystem::path& Datei,
                                                 std::u16string* Grund) {
  return OeffnePdfDatei(SeitenEinrichtung(Produkt), Datei, Grund);
}

std::unique_ptr<DruckDokumentTyp> OeffnePdfDatei(const SeitenEinrichtungTyp& Einrichtung,
                                                 const std::filesystem::path& Datei, std::u16string* Grund) {
  // What can be told before the pages are drawn is told then; the rest when the file is put
  // in place.
  if (!PruefeDateiZiel(Datei, Grund)) return nullptr;
  return std::make_unique<PdfDateiTyp>(Einrichtung, Datei);
}

std::u16string DruckFehlerMeldung(const DruckWahlTyp& Wahl, const std::u16string& Grund) {
  if (Wahl.Ausgabe == DruckAusgabeTyp::Drucker) return u"Drucken fehlgeschlagen: " + Grund + u".";
  // The name as the system spells it; bytes that are no UTF-8 show as replacement characters.
  return Utf8ToUtf16(Wahl.Datei.string()) + u" konnte nicht geschrieben werden: " + Grund + u".";
}

// ---- File names ----------------------------------------------------------------------------

std::u16string JahresblattDateiName(int32_t Jahr) { return u"Jahrweiser-" + L_STR_CnvIntegerToStr(Jahr) + u".pdf"; }

std::u16string WandkalenderDateiName(int32_t Jahr) {
  return u"Wandjahrweiser-" + L_STR_CnvIntegerToStr(Jahr) + u".pdf";
}

std::u16string FlugtagebuchDateiName(std::u16string_view Gelaende, const DateRec& Von, const DateRec& Bis,
                                     bool DatumDrucken) {
  std::u16string Name = u"Flugtagebuch";
  const std::u16string Ort = Ortswort(Gelaende);
  if (!Ort.empty()) Name += u'-' + Ort;
  if (DatumDrucken) {
    Name += u'-' + IsoDatum(Von) + u'-' + IsoDatum(Bis);
  } else {
    Name += u"-Blatt-" + Zahl(Von.Day, 3) + u'-' + Zahl(Bis.Day, 3);
  }
  return Name + u".pdf";
}
