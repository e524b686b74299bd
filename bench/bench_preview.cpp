// The print preview as the user drives it, offscreen, with the windows as start-up makes them:
// ">" on a full-HD screen's preview (the window at 1916 x 1040, the screen less its margins; the
// diary page at the panel's height on the 3000 x 1500 image), with and without putting the image
// on the window; and a season of 350 diary pages printed into one PDF file through the preview's
// print path as after "Print to File (PDF)" in the print dialog (the print service's PDF
// document, progress dialog, events between pages). Before it runs, the whole season printed
// that way is checked to be, byte for byte, the document jahrweiser-export writes for it. The
// PDF's size is reported as a counter; for the peak memory run the season alone under
// /usr/bin/time -v:
//   /usr/bin/time -v ./bench_preview --benchmark_filter=Season
// Settings and files stay in a temporary directory.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/export_druck.h"
#include "app/startup.h"
#include "bench/diary_season.h"
#include "flightdiary/druck.h"
#include "platform/qt/image_control.h"
#include "preview/preview_form.h"
#include "settings/ini_store.h"
#include "settings/l_regist.h"

namespace {

constexpr int32_t SEITEN = 350;

// The application with its windows, settings in a temporary directory.
struct Programm {
  QTemporaryDir Dir;
  std::unique_ptr<IniStore> Store;
  TPreviewForm* Preview = nullptr;
};

Programm& Fenster() {
  static Programm* P = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "bench_preview";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    auto* Neu = new Programm;
    setenv("HOME", Neu->Dir.path().toLocal8Bit().constData(), 1);
    setenv("XDG_CONFIG_HOME", Neu->Dir.path().toLocal8Bit().constData(), 1);
    L_REGIST_SetRegistryPath(Neu->Dir.path().toStdU16String() + u"/files");
    Neu->Store = std::make_unique<IniStore>(Neu->Dir.path().toStdString());
    L_REGIST_SetBackend(Neu->Store.get());
    CreateForms();
    Neu->Preview = PreviewForm;
    return Neu;
  }();
  return *P;
}

// The preview shown for the season on a full-HD screen.
TPreviewForm* VollHdVorschau() {
  TPreviewForm* Preview = Fenster().Preview;
  DiarySeason();
  Preview->SetClient(TPreviewForm::CLIENT_FLUGBUCH);
  Preview->show();
  Preview->resize(1920 - 4, 1080 - 40);
  QApplication::processEvents();
  return Preview;
}

void Schritt(TPreviewForm* Preview) {
  if (GetPrintPage(GetFlugbuchDataPtr()) >= GetNrOfPrintPages(GetFlugbuchDataPtr())) {
    SetPrintPage(GetFlugbuchDataPtr(), 1);
  }
  Preview->WeiterButtonClick();
}

void BM_PreviewStep(benchmark::State& state) {
  TPreviewForm* Preview = VollHdVorschau();
  for (auto _ : state) {
    Schritt(Preview);
    benchmark::DoNotOptimize(Preview->PreviewImage->Picture.constBits());
  }
  state.counters["page_height"] = Preview->GetHeight();
  Preview->hide();
}
BENCHMARK(BM_PreviewStep)->Unit(benchmark::kMillisecond);

// The same with the image put on the window at once.
void BM_PreviewStepOnScreen(benchmark::State& state) {
  TPreviewForm* Preview = VollHdVorschau();
  for (auto _ : state) {
    Schritt(Preview);
    Preview->PreviewImage->repaint();
  }
  state.counters["page_height"] = Preview->GetHeight();
  Preview->hide();
}
BENCHMARK(BM_PreviewStepOnScreen)->Unit(benchmark::kMillisecond);

std::string ReadFile(const QString& Name) {
  QFile File(Name);
  if (!File.open(QIODevice::ReadOnly)) return {};
  return File.readAll().toStdString();
}

// The choice of "Print to File (PDF)" for pages 1 to Bis.
DruckWahlTyp PdfWahl(const QString& Datei, int32_t Bis) {
  DruckWahlTyp Wahl;
  Wahl.Ausgabe = DruckAusgabeTyp::PdfDatei;
  Wahl.Datei = std::filesystem::path(QFile::encodeName(Datei).toStdString());
  Wahl.VonSeite = 1;
  Wahl.BisSeite = Bis;
  return Wahl;
}

void BM_SeasonThroughThePreview(benchmark::State& state) {
  Programm& P = Fenster();
  const QString Datei = P.Dir.filePath(QStringLiteral("saison.pdf"));
  // The whole season from the preview against the export tool's document for it.
  std::string Export;
  int32_t Alle = 0;
  DiarySeason();
  if (!SchreibeFlugtagebuchPdf(GetFlugbuchDataPtr(), {}, [&](std::string_view B) { Export.append(B); return true; },
                               &Alle)) {
    state.SkipWithError("the export tool's document could not be made");
    return;
  }
  P.Preview->ShowForClient(TPreviewForm::CLIENT_FLUGBUCH);
  if (P.Preview->PrintPages(PdfWahl(Datei, Alle)) != DruckErgebnisTyp::Fertig || ReadFile(Datei) != Export) {
    state.SkipWithError("the preview's document is not the export tool's");
    return;
  }
  if (GetNrOfPrintPages(GetFlugbuchDataPtr()) < SEITEN) {
    state.SkipWithError("the season has fewer pages than measured");
    return;
  }
  for (auto _ : state) {
    if (P.Preview->PrintPages(PdfWahl(Datei, SEITEN)) != DruckErgebnisTyp::Fertig) {
      state.SkipWithError("the season was not printed");
      break;
    }
  }
  state.counters["pages"] = SEITEN;
  state.counters["pdf_MB"] = static_cast<double>(QFileInfo(Datei).size()) / 1e6;
  P.Preview->hide();
}
BENCHMARK(BM_SeasonThroughThePreview)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
