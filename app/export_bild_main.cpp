// jahrweiser-export-bild: the picture part of jahrweiser-export, which runs it in its own place
// with the user's arguments (libexec/jahrweiser). Draws the year sheet of the stored settings,
// or a month page of the wall calendar, with Qt's painter, which gives its texts their
// antialiased glyphs, and writes it as PNG or BMP. Links Qt's GUI library only: no widgets, no
// printing.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#ifdef __linux__
#include <sys/mman.h>
#endif

#include "app/befehlszeile.h"
#include "app/export_args.h"
#include "app/export_druck.h"
#include "app/offscreen_qt.h"
#include "platform/bild_datei.h"
#include "settings/native_store.h"
#include "platform/qt/qt_canvas.h"
#include "preview/preview_client.h"
#include "settings/einstell.h"
#include "yearsheet/draw_image.h"
#include "yearsheet/tages_daten.h"

namespace {

// The picture's pixels. A large block asks for huge pages where the system has them: the
// sheet is drawn into every one of its pages, and far fewer of them make it much faster.
struct PixelPufferTyp {
  explicit PixelPufferTyp(size_t Bytes) {
    constexpr size_t HUGE_PAGE = size_t{2} << 20;
    groesse_ = (Bytes + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE;
    daten_ = static_cast<uchar*>(std::aligned_alloc(HUGE_PAGE, groesse_));
#ifdef MADV_HUGEPAGE
    if (daten_ != nullptr) madvise(daten_, groesse_, MADV_HUGEPAGE);
#endif
  }
  ~PixelPufferTyp() { std::free(daten_); }
  PixelPufferTyp(const PixelPufferTyp&) = delete;
  PixelPufferTyp& operator=(const PixelPufferTyp&) = delete;
  uchar* Daten() { return daten_; }

 private:
  size_t groesse_ = 0;
  uchar* daten_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
  OptionenTyp Optionen;
  std::string Meldung;
  const bool Gelesen = LiesArgumente(argc, argv, &Optionen, &Meldung);
  if (!Gelesen) return FalscheArgumente(EXPORT_PROGRAMM, Meldung);
  if (Optionen.Hilfe || (Optionen.Format != FormatTyp::Png && Optionen.Format != FormatTyp::Bmp)) {
    Fehler(EXPORT_PROGRAMM, "dieser Teil von jahrweiser-export zeichnet nur Bilder; bitte jahrweiser-export aufrufen");
    return EXIT_FALSCHE_ARGUMENTE;
  }
  int32_t Breite = Optionen.Breite.value_or(STANDARD_BREITE);
  int32_t Hoehe = Optionen.Hoehe.value_or(STANDARD_HOEHE);

  // No window is ever shown: draw without a display unless told otherwise.
  BereiteQtOhneBildschirmVor();
  int QtArgc = 1;
  QGuiApplication App(QtArgc, argv);

  L_REGIST_UseNativeStore();
  Einstell::Init();
  Einstell::SetDefault(&EinstellDat);
  Einstell::ReStoreMask(&EinstellDat);
  if (!SetzeKalender(Optionen.Kalender, &EinstellDat, &Meldung)) return FalscheArgumente(EXPORT_PROGRAMM, Meldung);
  if (Optionen.Genau) EinstellDat.GenaueAstronomie = true;
  // The wall calendar's month page: the page of the month made current in the record.
  const PreviewClientTyp* Wandkalender = nullptr;
  if (Optionen.Wandkalender) {
    if (!SetzeWandkalender(Optionen, EinstellDat, &Meldung)) return FalscheArgumente(EXPORT_PROGRAMM, Meldung);
    if (!WandkalenderBildGroesse(Optionen, &Breite, &Hoehe, &Meldung)) return FalscheArgumente(EXPORT_PROGRAMM, Meldung);
    Wandkalender = GetPreviewClient(2);
    Wandkalender->MakeSeiten();
    Wandkalender->SetSeite(Optionen.Wand.Monat.value_or(1));
  } else if (!ExportJahr(Optionen, EinstellDat.Jahr, &EinstellDat.Jahr, &Meldung)) {
    return FalscheArgumente(EXPORT_PROGRAMM, Meldung);
  }

  const size_t ZeilenBytes = static_cast<size_t>(Breite) * 4;
  PixelPufferTyp Puffer(ZeilenBytes * static_cast<size_t>(Hoehe));
  if (Puffer.Daten() == nullptr) {
    Fehler(EXPORT_PROGRAMM, "'" + Optionen.Ausgabe + "' konnte nicht geschrieben werden: zu wenig Speicher für das Bild");
    return EXIT_NICHT_GESCHRIEBEN;
  }
  std::memset(Puffer.Daten(), 0xFF, ZeilenBytes * static_cast<size_t>(Hoehe));  // white
  {
    QImage Bild(Puffer.Daten(), Breite, Hoehe, static_cast<qsizetype>(ZeilenBytes), QImage::Format_RGB32);
    QPainter Painter(&Bild);
    QtCanvas Flaeche(&Painter);
    if (Wandkalender != nullptr) {
      Wandkalender->Zeichne(&Flaeche, Breite, Hoehe);
    } else {
      DrawImage(&Flaeche, Breite, Hoehe, &EinstellDat);
    }
  }
  const auto Zeile = [&](int32_t y) {
    return reinterpret_cast<const uint32_t*>(Puffer.Daten() + ZeilenBytes * static_cast<size_t>(y));
  };
  std::string Inhalt;
  const BildSenkeTyp Senke = [&Inhalt](std::string_view Bytes) {
    Inhalt.append(Bytes);
    return true;
  };
  const bool Kodiert = Optionen.Format == FormatTyp::Png ? SchreibePng(Breite, Hoehe, Zeile, Senke)
                                                          : SchreibeBmp(Breite, Hoehe, Zeile, Senke);
  if (!Kodiert) {
    Fehler(EXPORT_PROGRAMM, "'" + Optionen.Ausgabe + "' konnte nicht geschrieben werden: das Bild ließ sich nicht kodieren");
    return EXIT_NICHT_GESCHRIEBEN;
  }
  if (!LegeDateiAb(EXPORT_PROGRAMM, Optionen.Ausgabe, Inhalt)) return EXIT_NICHT_GESCHRIEBEN;
  const std::string Was = Wandkalender != nullptr ? WandkalenderBericht(Optionen.Wand.Monat, 1)
                                                  : "das Jahresblatt " + std::to_string(BlattJahr(EinstellDat.Jahr));
  Geschrieben(Optionen.Ausgabe, Was + ", " + std::to_string(Breite) + " × " + std::to_string(Hoehe) + " Pixel");
  return EXIT_FERTIG;
}
