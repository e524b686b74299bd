/*
 * Turns the command line's choices into the flight diary's and the wall calendar's records, and
 * writes each product as a PDF through a PdfDokumentTyp over the given Senke. For the flight diary
 * the order is SetzeFlugbuch, then SchreibeFlugtagebuchPdf. For the wall calendar,
 * SetzeWandkalender first fills the record GetJahrweiserDataPtr returns. SchreibeWandkalenderPdf,
 * WandkalenderBildGroesse and WandkalenderBericht then read that record back. The year sheet needs
 * only the settings.
 */
#include "app/export_druck.h"

#include <algorithm>
#include <cmath>

#include "app/befehlszeile.h"
#include "core/l_str.h"
#include "flightdiary/flugbuch_store.h"
#include "preview/preview_client.h"
#include "wallcalendar/wand_store.h"
#include "yearsheet/draw_image.h"
#include "yearsheet/tages_daten.h"

namespace {

// The numbers GetPreviewClient takes for the two products' preview clients.
constexpr int32_t CLIENT_FLUGBUCH = 1;
constexpr int32_t CLIENT_WANDKALENDER = 2;

// A month page's picture without a size: its paper at 150 dots per inch.
constexpr int32_t A4_KURZ_PIXEL = 1240;
// A4's long side, 297 mm at 150 dpi, and also A3's short side: 297 / 25.4 × 150 ≈ 1754.
constexpr int32_t A4_LANG_PIXEL = 1754;
// A3's long side, 420 mm: 420 / 25.4 × 150 ≈ 2480.
constexpr int32_t A3_LANG_PIXEL = 2480;

DateRec AlsDatum(const TagAngabeTyp& Tag) {
  // DateRec takes day, month, year in this order, each narrowed to its field's width.
  return DateRec{static_cast<uint8_t>(Tag.Tag), static_cast<uint8_t>(Tag.Monat), static_cast<uint16_t>(Tag.Jahr)};
}

}  // namespace

// The same document as the windows' print command writes to a PDF file.
bool SchreibeJahresblattPdf(EinstellPtrTyp Einstell, const PdfCanvas::SenkeTyp& Senke) {
  PdfDokumentTyp Pdf(DruckProduktTyp::Jahresblatt, Senke);
  DrawImageOnPage(Pdf.Flaeche(), Pdf.SeitenBreite(), Pdf.SeitenHoehe(), Einstell);
  std::u16string Grund;
  // The reason Beende gives is not passed on; the caller sees only true or false.
  return Pdf.Beende(&Grund);
}

void SetzeFlugbuch(const FlugbuchOptionenTyp& O, FlugbuchDataPtrTyp FlugbuchDataPtr) {
  FlugbuchDataTyp& FD = *FlugbuchDataPtr;
  // Initial values first, then the stored ones over them, so every option set below overrides
  // both.
  InitFlugbuch(FlugbuchDataPtr);
  FlugbuchReadRegistry(FlugbuchDataPtr);
  // Any site name other than PINZBERG selects Marloffstein.
  if (O.Gelaende) FD.GelaendeStr = O.Gelaende == "PINZBERG" ? GELAENDE_PINZBERG : GELAENDE_MARLOFFSTEIN;
  // One date alone switches to printing by date; the other date keeps its stored value.
  if (O.Von || O.Bis) FD.DatumDrucken = true;
  if (O.Von) FD.DatumVon = AlsDatum(*O.Von);
  if (O.Bis) FD.DatumBis = AlsDatum(*O.Bis);
  // Sheet numbers go into the day fields of the date range and turn date printing off, so they win
  // over --von and --bis.
  if (O.BlattVon && O.BlattBis) {
    FD.DatumDrucken = false;
    FD.DatumVon.Day = static_cast<uint8_t>(*O.BlattVon);
    FD.DatumBis.Day = static_cast<uint8_t>(*O.BlattBis);
  }
  if (O.Seiten) {
    // Alle sets both sides, Vorne only the front, Hinten only the back.
    FD.Vorderseite = *O.Seiten != SeitenWahlTyp::Hinten;
    FD.Rueckseite = *O.Seiten != SeitenWahlTyp::Vorne;
  }
  if (!FD.Vorderseite && !FD.Rueckseite) FD.Vorderseite = FD.Rueckseite = true;
  if (O.Doppelt) FD.WochenendenDoppelt = *O.Doppelt;
  if (O.Rueckwaerts) FD.Rueckwaerts = *O.Rueckwaerts;
  if (O.Umfang) {
    // "komplett drucken" is neither of the two flags; the renderer draws both then.
    FD.DatenDrucken = *O.Umfang == UmfangTyp::Ausfuellen;
    FD.TabelleDrucken = *O.Umfang == UmfangTyp::Vorlage;
  }
  if (O.KontrastErhoeht) FD.DunkelDrucken = *O.KontrastErhoeht;
  if (O.Doppelseitig) FD.Doppelseitig = *O.Doppelseitig;
  if (O.RandLinks) FD.LinkerRand = *O.RandLinks;
  if (O.RandOben) FD.ObererRand = *O.RandOben;
  // Runs last, after the site has been settled above.
  SetGelaendeKoordinaten(FlugbuchDataPtr);
}

bool SchreibeFlugtagebuchPdf(FlugbuchDataPtrTyp FlugbuchDataPtr, const DruckLogTyp& Log,
                             const PdfCanvas::SenkeTyp& Senke, int32_t* Seiten) {
  // The range check comes first, then the page list, and only then is the count read.
  PruefeDruckbereich(FlugbuchDataPtr, Log);
  MakeDruckSeiten(FlugbuchDataPtr);
  *Seiten = GetNrOfPrintPages(FlugbuchDataPtr);
  // The preview's print loop into the document its "Drucken" writes to a PDF file, over every
  // page; a list without pages gives a white page.
  PdfDokumentTyp Pdf(DruckProduktTyp::Flugtagebuch, Senke);
  DokumentZielTyp Ziel(&Pdf);
  // When *Seiten is 0, std::max still prints the range 1 to 1, while *Seiten keeps reporting 0.
  DruckeSeitenbereich(*GetPreviewClient(CLIENT_FLUGBUCH), 1, std::max(*Seiten, 1), &Ziel);
  std::u16string Grund;
  return Pdf.Beende(&Grund);
}

bool SetzeWandkalender(const OptionenTyp& O, const EinstellTyp& Einstell, std::string* Meldung) {
  const bool BlattJahrGilt = Einstell.Jahr >= MIN_GESPEICHERTES_JAHR && Einstell.Jahr <= MAX_JAHR;
  // A stored year outside the range gives the dialog's defaults for year 0, and BlattJahr is not
  // called with it.
  WandkalenderWahlTyp W = WandkalenderVorgabe(BlattJahrGilt ? BlattJahr(Einstell.Jahr) : 0);
  WandReadRegistry(&W);
  const WandkalenderOptionenTyp& A = O.Wand;
  if (O.Jahr) W.Jahr = *O.Jahr;
  if (A.Monatsblaetter) W.Layout = *A.Monatsblaetter ? LAYOUT_MONATSBLAETTER : LAYOUT_LEERE_VORLAGE;
  if (A.A3) W.Papier = *A.A3 ? PAPIER_A3 : PAPIER_A4;
  if (A.Quer) W.Querformat = *A.Quer;
  if (A.Sonnenzeiten) W.Sonnenzeiten = *A.Sonnenzeiten;
  if (A.Mondphasen) W.Mondphasen = *A.Mondphasen;
  if (A.Kalenderwochen) W.Wochennummern = *A.Kalenderwochen;
  // Only month pages need a year in the wall calendar's range; the blank template takes any year.
  if (W.Layout == LAYOUT_MONATSBLAETTER && (W.Jahr < WAND_MIN_JAHR || W.Jahr > WAND_MAX_JAHR)) {
    *Meldung = "das gespeicherte Jahr " + std::to_string(Einstell.Jahr) + " hat kein Jahresblatt (Jahre " +
               Bereich(MIN_GESPEICHERTES_JAHR, MAX_JAHR) + "); bitte ein Jahr mit --year angeben";
    return false;
  }
  // The record is written only after the check, so a failed call leaves it as it was.
  const JahrweiserDataPtrTyp Daten = GetJahrweiserDataPtr();
  Daten->Wahl = W;
  Daten->Einstell = Einstell;
  return true;
}

bool SchreibeWandkalenderPdf(const std::optional<int32_t>& Monat, const PdfCanvas::SenkeTyp& Senke, int32_t* Seiten) {
  // The preview's client and print loop into the document its "Drucken" writes to a PDF file.
  const PreviewClientTyp& Client = *GetPreviewClient(CLIENT_WANDKALENDER);
  // The page list is built before AnzahlSeiten reads it.
  Client.MakeSeiten();
  const int32_t Von = Monat.value_or(1);
  // Without Monat the range runs from 1 to the page count; with Monat 3 it is 3 to 3.
  const int32_t Bis = Monat.value_or(Client.AnzahlSeiten());
  *Seiten = static_cast<int32_t>(AnzahlDruckSeiten(Von, Bis));
  // Paper and orientation come from the client's print job.
  PdfDokumentTyp Pdf(SeitenEinrichtung(ClientAuftrag(Client)), Senke);
  DokumentZielTyp Ziel(&Pdf);
  DruckeSeitenbereich(Client, Von, Bis, &Ziel);
  std::u16string Grund;
  return Pdf.Beende(&Grund);
}

bool WandkalenderBildGroesse(const OptionenTyp& O, int32_t* Breite, int32_t* Hoehe, std::string* Meldung) {
  const WandkalenderWahlTyp& W = GetJahrweiserDataPtr()->Wahl;
  // The blank template ignores the stored paper and orientation and is sized as A4 portrait, 1240
  // × 1754.
  const bool Monate = W.Layout == LAYOUT_MONATSBLAETTER;
  const bool Liegend = Monate && W.Querformat;
  const bool A3 = Monate && W.Papier == PAPIER_A3;
  const int32_t Kurz = A3 ? A4_LANG_PIXEL : A4_KURZ_PIXEL;
  const int32_t Lang = A3 ? A3_LANG_PIXEL : A4_LANG_PIXEL;
  // Width by height of the page's shape.
  const double Form = Liegend ? std::sqrt(2.0) : 1.0 / std::sqrt(2.0);
  int64_t b = Liegend ? Lang : Kurz;
  int64_t h = Liegend ? Kurz : Lang;
  if (O.Breite && O.Hoehe) {
    b = *O.Breite;
    h = *O.Hoehe;
  } else if (O.Breite) {
    b = *O.Breite;
    // Width 1000 on A4 portrait: 1000 / 0.7071 rounds to a height of 1414. The result is never
    // below 1 pixel.
    h = std::max<int64_t>(1, std::llround(b / Form));
  } else if (O.Hoehe) {
    h = *O.Hoehe;
    // Height 1000 in landscape: 1000 × 1.4142 rounds to a width of 1414.
    b = std::max<int64_t>(1, std::llround(h * Form));
  }
  // b and h are int64_t, so the product is taken in 64 bits before it is compared with the limit.
  if (b > MAX_PIXEL || h > MAX_PIXEL || b * h > MAX_PIXEL_ANZAHL) {
    *Meldung = "ein Bild des Monatsblatts wäre " + std::to_string(b) + " × " + std::to_string(h) +
               " Pixel groß; ein Bild hat höchstens " + std::to_string(MAX_PIXEL) + " Pixel an einer Seite und " +
               std::to_string(MAX_PIXEL_ANZAHL / 1000000) + " Millionen Pixel insgesamt";
    return false;
  }
  *Breite = static_cast<int32_t>(b);
  *Hoehe = static_cast<int32_t>(h);
  return true;
}

std::string WandkalenderBericht(const std::optional<int32_t>& Monat, int32_t Seiten) {
  const JahrweiserDataPtrTyp Daten = GetJahrweiserDataPtr();
  const WandkalenderWahlTyp& W = Daten->Wahl;
  // The blank template's report names no year or paper choice.
  if (W.Layout != LAYOUT_MONATSBLAETTER) {
    return "die leere Vorlage des Wandkalenders, " + std::to_string(Seiten) + (Seiten == 1 ? " Seite" : " Seiten") +
           " auf A4 quer";
  }
  const std::string Papier = std::string(W.Papier == PAPIER_A3 ? "A3" : "A4") + (W.Querformat ? " quer" : " hochkant");
  const std::string Jahr = std::to_string(GetJahrweiserJahr(Daten));
  // Monat indexes the table of month names directly.
  if (Monat) return "das Blatt " + Utf16ToUtf8(L_CALEND_MonatsNamen[*Monat]) + " " + Jahr + " auf " + Papier;
  return "der Wandkalender " + Jahr + ", " + std::to_string(Seiten) + " Monatsblätter auf " + Papier;
}
