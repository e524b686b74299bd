// The PDF files of jahrweiser-export without Qt: the year sheet on one A4 landscape page, and
// the flight diary on A4 portrait pages in the order they are printed.
#pragma once

#include <cstdint>
#include <string>

#include "app/export_args.h"
#include "flightdiary/druck.h"
#include "platform/pdf_canvas.h"
#include "settings/einstell_typ.h"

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
