#include "app/export_druck.h"

#include <algorithm>

#include "flightdiary/flugbuch_store.h"
#include "preview/preview_client.h"
#include "yearsheet/draw_image.h"

namespace {

constexpr int32_t CLIENT_FLUGBUCH = 1;

DateRec AlsDatum(const TagAngabeTyp& Tag) {
  return DateRec{static_cast<uint8_t>(Tag.Tag), static_cast<uint8_t>(Tag.Monat), static_cast<uint16_t>(Tag.Jahr)};
}

}  // namespace

// The same document as the windows' print command writes to a PDF file.
bool SchreibeJahresblattPdf(EinstellPtrTyp Einstell, const PdfCanvas::SenkeTyp& Senke) {
  PdfDokumentTyp Pdf(DruckProduktTyp::Jahresblatt, Senke);
  DrawImageOnPage(Pdf.Flaeche(), Pdf.SeitenBreite(), Pdf.SeitenHoehe(), Einstell);
  std::u16string Grund;
  return Pdf.Beende(&Grund);
}

void SetzeFlugbuch(const FlugbuchOptionenTyp& O, FlugbuchDataPtrTyp FlugbuchDataPtr) {
  FlugbuchDataTyp& FD = *FlugbuchDataPtr;
  InitFlugbuch(FlugbuchDataPtr);
  FlugbuchReadRegistry(FlugbuchDataPtr);
  if (O.Gelaende) FD.GelaendeStr = O.Gelaende == "PINZBERG" ? GELAENDE_PINZBERG : GELAENDE_MARLOFFSTEIN;
  if (O.Von || O.Bis) FD.DatumDrucken = true;
  if (O.Von) FD.DatumVon = AlsDatum(*O.Von);
  if (O.Bis) FD.DatumBis = AlsDatum(*O.Bis);
  if (O.BlattVon && O.BlattBis) {
    FD.DatumDrucken = false;
    FD.DatumVon.Day = static_cast<uint8_t>(*O.BlattVon);
    FD.DatumBis.Day = static_cast<uint8_t>(*O.BlattBis);
  }
  if (O.Seiten) {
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
  SetGelaendeKoordinaten(FlugbuchDataPtr);
}

bool SchreibeFlugtagebuchPdf(FlugbuchDataPtrTyp FlugbuchDataPtr, const DruckLogTyp& Log,
                             const PdfCanvas::SenkeTyp& Senke, int32_t* Seiten) {
  PruefeDruckbereich(FlugbuchDataPtr, Log);
  MakeDruckSeiten(FlugbuchDataPtr);
  *Seiten = GetNrOfPrintPages(FlugbuchDataPtr);
  // The preview's print loop into the document its "Drucken" writes to a PDF file, over every
  // page; a list without pages gives a white page.
  PdfDokumentTyp Pdf(DruckProduktTyp::Flugtagebuch, Senke);
  DokumentZielTyp Ziel(&Pdf);
  DruckeSeitenbereich(*GetPreviewClient(CLIENT_FLUGBUCH), 1, std::max(*Seiten, 1), &Ziel);
  std::u16string Grund;
  return Pdf.Beende(&Grund);
}
