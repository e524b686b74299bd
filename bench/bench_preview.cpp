// The print preview as the user drives it, offscreen: ">" on a full-HD screen's preview (the
// window at 1916 x 1040, the screen less its margins; the diary page at the panel's height on
// the 3000 x 1500 image), with and without putting the image on the window; and a season of
// 350 diary pages printed into one PDF file through the preview's print path (main window's
// printer set to "print to file", progress dialog, events between pages). The PDF's size is
// reported as a counter; for the peak memory run the season alone under /usr/bin/time -v:
//   /usr/bin/time -v ./bench_preview --benchmark_filter=Season
// Settings and files stay in a temporary directory.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "bench/diary_season.h"
#include "flightdiary/druck.h"
#include "platform/printer.h"
#include "settings/ini_store.h"
#include "preview/preview_form.h"
#include "settings/l_regist.h"
#include "yearsheet/main_form.h"

namespace {

constexpr int32_t SEITEN = 350;

// The application with its main window and preview, settings in a temporary directory.
struct Programm {
  QTemporaryDir Dir;
  std::unique_ptr<IniStore> Store;
  std::unique_ptr<TMainForm> Main;
  std::unique_ptr<TPreviewForm> Preview;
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
    Neu->Main = std::make_unique<TMainForm>();
    MainForm = Neu->Main.get();
    Neu->Preview = std::make_unique<TPreviewForm>(Neu->Main.get());
    PreviewForm = Neu->Preview.get();
    return Neu;
  }();
  return *P;
}

// The preview shown for the season on a full-HD screen.
TPreviewForm* VollHdVorschau() {
  TPreviewForm* Preview = Fenster().Preview.get();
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

void BM_SeasonThroughThePreview(benchmark::State& state) {
  Programm& P = Fenster();
  DiarySeason();
  P.Preview->SetClient(TPreviewForm::CLIENT_FLUGBUCH);
  P.Preview->show();
  if (GetNrOfPrintPages(GetFlugbuchDataPtr()) < SEITEN) {
    state.SkipWithError("the season has fewer pages than measured");
    return;
  }
  const QString Datei = P.Dir.filePath(QStringLiteral("saison.pdf"));
  QPrinter* Printer = P.Main->Printer()->QtPrinter();
  Printer->setOutputFormat(QPrinter::PdfFormat);
  Printer->setOutputFileName(Datei);
  Printer->setPageSize(QPageSize(QPageSize::A4));
  P.Main->Printer()->SetOrientation(QPageLayout::Portrait);
  for (auto _ : state) {
    if (P.Preview->PrintPages(1, SEITEN) != DruckErgebnisTyp::Fertig) {
      state.SkipWithError("the season was not printed");
      break;
    }
  }
  state.counters["pages"] = SEITEN;
  state.counters["pdf_MB"] = static_cast<double>(QFileInfo(Datei).size()) / 1e6;
  P.Preview->hide();
}
BENCHMARK(BM_SeasonThroughThePreview)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
