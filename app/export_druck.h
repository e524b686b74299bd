// The PDF files of jahrweiser-export without Qt: the year sheet on one A4 landscape page, the
// flight diary on A4 portrait pages in the order they are printed, and the wall calendar's
// pages as its print job puts them on paper; and the choices of the wall calendar's pictures.
#pragma once

#include <cstdint>
#include <string>

#include "app/export_args.h"
#include "flightdiary/druck.h"
#include "platform/pdf_canvas.h"
#include "settings/einstell_typ.h"
#include "wallcalendar/wandjahrweiser_druck.h"

// The year sheet as the print command puts it on a landscape page. False when a write failed.
bool SchreibeJahresblattPdf(EinstellPtrTyp Einstell, const PdfCanvas::SenkeTyp& Senke);

// The diary's choices: the record's initial values, over them the stored ones (as the setup
// dialog loads them), over those the ones given on the command line. A record without any
// side gets both, as the dialog shows it.
void SetzeFlugbuch(const FlugbuchOptionenTyp& Optionen, FlugbuchDataPtrTyp FlugbuchDataPtr);

// Runs the range check (its lines to Log), builds the page list and prints pages 1 to n in that
// order, one per A4 portrait page: with "rueckwaerts" page 1 is the last day. The number of
// pages in *Seiten. False when a write failed.
bool SchreibeFlugtagebuchPdf(FlugbuchDataPtrTyp FlugbuchDataPtr, const DruckLogTyp& Log,
                             const PdfCanvas::SenkeTyp& Senke, int32_t* Seiten);

// The wall calendar's choices into its record (GetJahrweiserDataPtr()): the dialog's first ones
// for the year the sheet of Einstell shows, over them the stored ones (as the dialog loads
// them), over those the ones given on the command line (--year among them); the settings
// Einstell with them. False with the message when the month pages would have no year a wall
// calendar is made for (a stored sheet's year outside 1 ... 65535 and none given).
bool SetzeWandkalender(const OptionenTyp& Optionen, const EinstellTyp& Einstell, std::string* Meldung);

// The pages of the record as the preview's "Drucken" writes them to a PDF file, on its paper in
// its orientation: every page of the list, or with Monat that month's page alone. The number of
// pages in *Seiten. False when a write failed.
bool SchreibeWandkalenderPdf(const std::optional<int32_t>& Monat, const PdfCanvas::SenkeTyp& Senke, int32_t* Seiten);

// The size of a picture of a page of the record: --width and --height as given; one of them
// alone gives the other by the page's shape; neither gives the page's paper at 150 dots per
// inch (A4 portrait 1240 x 1754). False with the message when that is larger than a picture
// may be.
bool WandkalenderBildGroesse(const OptionenTyp& Optionen, int32_t* Breite, int32_t* Hoehe, std::string* Meldung);

// What was written, for the tool's report: "der Wandkalender 2027, 12 Monatsblätter auf A4
// hochkant", "das Blatt März 2027 auf A3 quer", "die leere Vorlage des Wandkalenders, 11 Seiten
// auf A4 quer".
std::string WandkalenderBericht(const std::optional<int32_t>& Monat, int32_t Seiten);
