// The print preview window "Ausdruck von Modellspeicherdaten": one page of a page list at a
// time, for one of two clients, the flight diary (1) or the wall calendar (2). Created once at
// start-up, hidden, and shown by the client's dialog after SetClient. Showing it rebuilds the
// client's page list and draws the current page; "<" and ">" step through the list; "Drucken"
// prints a range of pages through the print service that start-up hands the window.
//
// The window knows nothing of page content. It gives the client's renderer a surface and a page
// height, and around every page drawn, on the screen and for the printer, it places PreviewImage
// and writes the page text (its page frame, preview/preview_host.h). The clients' page lists and
// renderers are reached through preview/preview_client.h; the client's dialog reaches the window
// through what start-up hands it (ShowForClient).
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <string>

#include "platform/druck_dienst.h"
#include "preview/preview_client.h"
#include "preview/preview_host.h"

class Canvas;
class QFrame;
class QMoveEvent;
class QResizeEvent;
class QShowEvent;
class QLabel;
class QPushButton;
class QStatusBar;
class TImage;

class TPreviewForm : public QWidget, public TPreviewHost {
 public:
  explicit TPreviewForm(QWidget* Parent = nullptr);
  ~TPreviewForm() override;

  static constexpr int32_t CLIENT_FLUGBUCH = 1;      // the flight diary
  static constexpr int32_t CLIENT_WANDKALENDER = 2;  // the wall calendar
  static constexpr int32_t IMAGE_WIDTH = 3000;       // the page bitmap; anything beyond is cut off
  static constexpr int32_t IMAGE_HEIGHT = 1500;

  // The print service of "Drucken"; it must outlive the window.
  void SetDruckDienst(DruckDienstTyp* DruckDienst);

  // The client whose pages the window shows; 0 until the first call.
  void SetClient(int32_t ClientNr);
  int32_t GetClient() const { return AktClient; }
  // What a client's dialog does: SetClient, then show the window in front. A window already
  // shown (perhaps with the other client's page) goes through its show behaviour again.
  void ShowForClient(int32_t ClientNr);

  // The on-screen page: PreviewPanel's height less 8, and that height x sqrt(2) / 2, truncated.
  int32_t GetWidth() const override;
  int32_t GetHeight() const override;

  // The client's current page into PreviewImage, GetHeight pixels high, the image placed and
  // the page text written; the image's 3000 x 1500 picture is made at the first drawing. Draws
  // nothing without a client.
  void DrawPreviewImage();
  // "Seite: n" in panel 0 of the status bar; panel 1 beside it gives the page count ("von 30").
  void ShowPageNumber(int32_t SeiteNr);
  // Text of status panel Index: 0 the page text, 1 the page count, 2 the file the last job wrote.
  QString StatusPanelText(int Index) const;

  // Rebuilds the client's page list and draws its current page into PreviewImage; nothing
  // while ReDrawFunctionBlocked.
  void ReDraw();
  // Commands no control is wired to: each redraws as ReDraw.
  void AlleButtonClick();
  void KeineButtonClick();
  void GeaenderteButtonClick();

  // Events.
  // Places the window (left 2, top 2, the screen less 4 wide and less 40 high, frame and title
  // bar included, within the screen's usable area: preview/preview_host.h), writes the page text
  // and redraws; resizes during it draw nothing.
  void FormShow();
  // Draws the current page again at the new panel height, without rebuilding the list.
  void FormResize();
  // "Ende": hides the window; resizing no longer redraws.
  void OkButtonClick();
  // "<" and ">": one page down or up if the list has it; the page text is written either way.
  void ZurueckButtonClick();
  void WeiterButtonClick();
  // Home and End: the first and the last page of the list; the page text is written either way.
  void ErsteSeiteClick();
  void LetzteSeiteClick();
  // "Drucken": the print service's dialog for the client's product, preset to pages 1 to the
  // page count, then PrintPages with the choice. Cancelling the dialog prints nothing.
  void DruckButtonClick();

  // The client's print job: its product, the file name proposed and its page count.
  DruckAuftragTyp ClientJob() const;
  // The print job after the dialog: pages VonSeite to BisSeite of the client's list (each made
  // current in turn; BisSeite below VonSeite prints VonSeite alone), each drawn on its own page
  // of the chosen output in the product's page setup: the printer at its resolution, or a PDF
  // file as jahrweiser-export writes it. A progress dialog with "Abbrechen" appears when the
  // job takes longer than a moment; cancelling ends the job after the current page and drops
  // it: the printer gets nothing, a file stays as it was. A failure is shown to the user; a file
  // written is named in the status bar.
  DruckErgebnisTyp PrintPages(const DruckWahlTyp& Wahl);

  // The progress dialog appears once a job has run, or is expected to run, this many
  // milliseconds.
  static constexpr int FORTSCHRITT_VERZOEGERUNG_MS = 700;

  // The renderers' view of the window.
  int32_t GetPanelWidth() const override;
  void SetImageBounds(int32_t Left, int32_t Top, int32_t Width, int32_t Height) override;
  void SetPageText(const std::u16string& Text) override;

  QFrame* PreviewPanel;
  TImage* PreviewImage;
  QFrame* ButtonPanel;
  QPushButton* ZurueckButton;
  QPushButton* WeiterButton;
  QPushButton* OkButton;
  QPushButton* DruckButton;
  QStatusBar* PreviewStatusBar;

 protected:
  void showEvent(QShowEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void moveEvent(QMoveEvent* Event) override;

 private:
  void CreateControls();
  void CreateButtons();
  void CreateStatusBar();
  void ConnectHandlers();
  void CreateShortcuts();
  void PlaceOnScreen();
  void PruefeRahmen();
  void GeheZuSeite(int32_t SeiteNr);
  void ZeigeErgebnis(const DruckWahlTyp& Wahl);
  // The page text with the client's current page number.
  void ShowClientPage(const PreviewClientTyp& Client);
  void Step(const PreviewClientTyp& Client, bool (*Schritt)());
  void ReDrawUnblocked();
  void ShowPrintFailure(const DruckWahlTyp& Wahl, const std::u16string& Grund);

  QLabel* statusPanels_[3];
  int32_t AktClient = 0;
  // Placed before the window manager had framed the window, with this frame assumed.
  bool rahmenAngenommen_ = false;
  FensterRahmenTyp angenommenerRahmen_{};
  DruckDienstTyp* druckDienst_ = nullptr;
};

// The one preview window, created hidden at start-up.
extern TPreviewForm* PreviewForm;

// While true, ReDraw does nothing; showing the window sets it false.
extern bool ReDrawFunctionBlocked;
// While true, a resize redraws the current page: from the end of the show handler until "Ende".
extern bool PreviewFunctionSizeable;
