#include "preview/preview_client.h"

#include <algorithm>
#include <cmath>

#include "flightdiary/druck.h"
#include "preview/preview_host.h"
#include "settings/einstell_typ.h"
#include "wallcalendar/wandjahrweiser_druck.h"
#include "yearsheet/tages_daten.h"

namespace {

// The page stands 4 pixels below the panel's top and leaves as much below and at the sides.
constexpr int32_t PANEL_RAND = 8;

int32_t Trunc(double Wert) { return static_cast<int32_t>(std::clamp(Wert, -2147483648.0, 2147483647.0)); }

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
    [](Canvas* Canvas, int32_t, int32_t Hoehe) { DrawPrintImage(Canvas, Hoehe, GetFlugbuchDataPtr()); },
    FlugbuchDateiName,
    [] { return std::optional<SeitenEinrichtungTyp>(); },
    [] { return false; },
};

// The wall calendar steps by asking for the page one above or below the current one.
bool WandkalenderSchritt(int32_t Schritt) {
  const JahrweiserDataPtrTyp Daten = GetJahrweiserDataPtr();
  const int64_t Ziel = int64_t{GetJahrweiserPrintPage(Daten)} + Schritt;
  if (Ziel < INT32_MIN || Ziel > INT32_MAX) return false;
  return SetPrintCalenderPage(Daten, static_cast<int32_t>(Ziel));
}

bool Monatsblaetter() { return GetJahrweiserDataPtr()->Wahl.Layout == LAYOUT_MONATSBLAETTER; }

// The month pages of their year; the blank template by the year the sheet shows.
std::u16string WandkalenderDateiName() {
  const JahrweiserDataPtrTyp Daten = GetJahrweiserDataPtr();
  if (!Monatsblaetter()) return ::WandkalenderDateiName(EinstellDat.Jahr);
  return ::WandkalenderDateiName(Daten->Wahl.Jahr != 0 ? Daten->Wahl.Jahr : BlattJahr(EinstellDat.Jahr));
}

// The pages are drawn for the settings as they are now. The preview opens at the first page: a
// current page the list does not hold (none made current yet, or the twelfth after a change to
// the blank template) gives way to page 1.
void MakeWandkalenderSeiten() {
  const JahrweiserDataPtrTyp Daten = GetJahrweiserDataPtr();
  Daten->Einstell = EinstellDat;
  MakeJahrweiserDruckSeiten(Daten);
  if (GetSeitePtr(Daten, Daten->SeiteNr) == nullptr) SetPrintCalenderPage(Daten, 1);
}

// The month pages on the paper and in the orientation chosen; the blank template keeps the
// product's landscape A4, also after a job on A3.
std::optional<SeitenEinrichtungTyp> WandkalenderEinrichtung() {
  if (!Monatsblaetter()) return SeitenEinrichtung(DruckProduktTyp::Wandkalender);
  const WandkalenderWahlTyp& Wahl = GetJahrweiserDataPtr()->Wahl;
  return ::WandkalenderEinrichtung(Wahl.Papier == PAPIER_A3 ? PapierTyp::A3 : PapierTyp::A4, Wahl.Querformat);
}

const PreviewClientTyp WANDKALENDER{
    DruckProduktTyp::Wandkalender,
    MakeWandkalenderSeiten,
    [] { return GetJahrweiserPrintPage(GetJahrweiserDataPtr()); },
    [](int32_t NeueSeite) { return SetPrintCalenderPage(GetJahrweiserDataPtr(), NeueSeite); },
    [] { return WandkalenderSchritt(+1); },
    [] { return WandkalenderSchritt(-1); },
    [] { return GetNrOfPrintCalenderPages(GetJahrweiserDataPtr()); },
    [](Canvas* Canvas, int32_t Breite, int32_t Hoehe) {
      DrawJahrweiserSeite(Canvas, Breite, Hoehe, GetJahrweiserDataPtr());
    },
    WandkalenderDateiName,
    WandkalenderEinrichtung,
    [] { return Monatsblaetter() && GetJahrweiserDataPtr()->Wahl.Querformat; },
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

DruckAuftragTyp ClientAuftrag(const PreviewClientTyp& Client) {
  return DruckAuftragTyp{Client.Produkt, Client.DateiName(), std::max(1, Client.AnzahlSeiten()), Client.Einrichtung()};
}

int32_t DruckZielTyp::SeitenBreite() { return Trunc(SeitenHoehe() * std::sqrt(2.0) / 2.0); }

namespace {

struct FlaechenMassTyp {
  int32_t Breite, Hoehe;
};

// A lying page Hoehe high, or lower where the panel is too narrow for it.
FlaechenMassTyp LiegendeSeite(int32_t Hoehe, const TPreviewHost* Host) {
  FlaechenMassTyp M{Trunc(Hoehe * std::sqrt(2.0)), Hoehe};
  if (Host != nullptr) {
    const int32_t Platz = std::max(0, Host->GetPanelWidth() - PANEL_RAND);
    if (M.Breite > Platz) M = {Platz, Trunc(Platz / std::sqrt(2.0))};
  }
  return M;
}

// The image by the panel: standing as the frame places it, lying as wide as it fits.
void PlatziereBild(const PreviewClientTyp& Client, TPreviewHost* Host) {
  if (!Client.Querformat()) {
    PreviewPlaceImage(Host);
    return;
  }
  const FlaechenMassTyp M = LiegendeSeite(Host->GetHeight(), Host);
  PreviewPlaceImage(Host, M.Breite, M.Hoehe);
}

}  // namespace

void ZeichneVorschauSeite(const PreviewClientTyp& Client, Canvas* Canvas, int32_t Hoehe, TPreviewHost* Host) {
  const FlaechenMassTyp M =
      Client.Querformat() ? LiegendeSeite(Hoehe, Host) : FlaechenMassTyp{Trunc(Hoehe * std::sqrt(2.0) / 2.0), Hoehe};
  if (Host != nullptr) PlatziereBild(Client, Host);
  Client.Zeichne(Canvas, M.Breite, M.Hoehe);
  if (Host != nullptr) PreviewShowPage(Host, Client.GetSeite());
}

void ZeichneDruckSeite(const PreviewClientTyp& Client, Canvas* Canvas, int32_t Breite, int32_t Hoehe,
                       TPreviewHost* Host) {
  if (Host != nullptr) PlatziereBild(Client, Host);
  Client.Zeichne(Canvas, Breite, Hoehe);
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
    ZeichneDruckSeite(Client, Ziel->Flaeche(), Ziel->SeitenBreite(), Ziel->SeitenHoehe(), Host);
  } while (ToPage >= SeiteNr);
  return DruckErgebnisTyp::Fertig;
}
