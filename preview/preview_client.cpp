#include "preview/preview_client.h"

#include "flightdiary/druck.h"
#include "preview/preview_host.h"
#include "settings/einstell_typ.h"
#include "wallcalendar/wandjahrweiser_druck.h"

namespace {

// The coordinates follow from the site, whoever set it last.
void MakeFlugbuchSeiten() {
  const FlugbuchDataPtrTyp FD = GetFlugbuchDataPtr();
  SetGelaendeKoordinaten(FD);
  MakeDruckSeiten(FD);
}

std::u16string FlugbuchDateiName() {
  const FlugbuchDataPtrTyp FD = GetFlugbuchDataPtr();
  return FlugtagebuchDateiName(FD->GelaendeStr, FD->DatumVon, FD->DatumBis, FD->DatumDrucken);
}

const PreviewClientTyp FLUGBUCH{
    DruckProduktTyp::Flugtagebuch,
    MakeFlugbuchSeiten,
    [] { return GetPrintPage(GetFlugbuchDataPtr()); },
    [](int32_t NeueSeite) { return SetPrintPage(GetFlugbuchDataPtr(), NeueSeite); },
    [] { return SetPrintNextPage(GetFlugbuchDataPtr()); },
    [] { return SetPrintPreviousPage(GetFlugbuchDataPtr()); },
    [] { return GetNrOfPrintPages(GetFlugbuchDataPtr()); },
    [](Canvas* Canvas, int32_t Hoehe) { DrawPrintImage(Canvas, Hoehe, GetFlugbuchDataPtr()); },
    FlugbuchDateiName,
};

// The wall calendar steps by asking for the page one above or below the current one.
bool WandkalenderSchritt(int32_t Schritt) {
  const JahrweiserDataPtrTyp Daten = GetJahrweiserDataPtr();
  const int64_t Ziel = int64_t{GetJahrweiserPrintPage(Daten)} + Schritt;
  if (Ziel < INT32_MIN || Ziel > INT32_MAX) return false;
  return SetPrintCalenderPage(Daten, static_cast<int32_t>(Ziel));
}

// The wall calendar of the year the sheet shows.
std::u16string WandkalenderDateiName() { return ::WandkalenderDateiName(EinstellDat.Jahr); }

const PreviewClientTyp WANDKALENDER{
    DruckProduktTyp::Wandkalender,
    [] { MakeJahrweiserDruckSeiten(GetJahrweiserDataPtr()); },
    [] { return GetJahrweiserPrintPage(GetJahrweiserDataPtr()); },
    [](int32_t NeueSeite) { return SetPrintCalenderPage(GetJahrweiserDataPtr(), NeueSeite); },
    [] { return WandkalenderSchritt(+1); },
    [] { return WandkalenderSchritt(-1); },
    [] { return GetNrOfPrintCalenderPages(GetJahrweiserDataPtr()); },
    [](Canvas* Canvas, int32_t Hoehe) { DrawJahrweiserPrintImage(Canvas, Hoehe, GetJahrweiserDataPtr()); },
    WandkalenderDateiName,
};

}  // namespace

const PreviewClientTyp* GetPreviewClient(int32_t ClientNr) {
  switch (ClientNr) {
    case 1:
      return &FLUGBUCH;
    case 2:
      return &WANDKALENDER;
    default:
      return nullptr;
  }
}

void ZeichneVorschauSeite(const PreviewClientTyp& Client, Canvas* Canvas, int32_t Hoehe, TPreviewHost* Host) {
  if (Host != nullptr) PreviewPlaceImage(Host);
  Client.Zeichne(Canvas, Hoehe);
  if (Host != nullptr) PreviewShowPage(Host, Client.GetSeite());
}

int64_t AnzahlDruckSeiten(int32_t FromPage, int32_t ToPage) {
  return ToPage < FromPage ? 1 : int64_t{ToPage} - FromPage + 1;
}

DruckErgebnisTyp DruckeSeitenbereich(const PreviewClientTyp& Client, int32_t FromPage, int32_t ToPage,
                                     DruckZielTyp* Ziel, TPreviewHost* Host) {
  const int64_t Anzahl = AnzahlDruckSeiten(FromPage, ToPage);
  bool ErsteSeite = true;
  // In 64 bits, so that a range up to the largest number ends.
  int64_t SeiteNr = FromPage;
  int64_t Nr = 0;
  do {
    if (!Ziel->Weiter(++Nr, Anzahl)) return DruckErgebnisTyp::Abgebrochen;
    if (ErsteSeite) {
      ErsteSeite = false;
    } else if (!Ziel->NeueSeite()) {
      return DruckErgebnisTyp::Fehler;
    }
    // A number the list lacks leaves the page before it current, and that one is printed again.
    Client.SetSeite(static_cast<int32_t>(SeiteNr));
    ++SeiteNr;
    ZeichneVorschauSeite(Client, Ziel->Flaeche(), Ziel->SeitenHoehe(), Host);
  } while (ToPage >= SeiteNr);
  return DruckErgebnisTyp::Fertig;
}
