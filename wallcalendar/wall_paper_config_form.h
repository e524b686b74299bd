// The dialog "Wandjahrweiser konfigurieren", opened from the main window's menu entry
// "Wandjahrweiser": the year, the layout ("Monatsblätter" or "leere Vorlage"), the paper (A4 or
// A3), the orientation, and whether the month pages show sun times, moon phases and week
// numbers, with a picture of January as the choices make it. Each showing loads the choices last
// printed (the first time: month pages of the sheet's year on A4 portrait with everything
// shown). "Drucken" keeps the choices in the settings store under the names "Wand_..." (one
// save), hands them to the wall calendar's record and shows the print preview at the first page;
// "Abbruch" hides the dialog and keeps nothing. Created once at start-up, shown modeless and
// hidden again.
#pragma once

#include <QDialog>
#include <functional>

#include "wallcalendar/wandjahrweiser_druck.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QShowEvent;
class QSpinBox;

class TWallPaperConfigForm : public QDialog {
 public:
  explicit TWallPaperConfigForm(QWidget* Parent = nullptr);

  // How "Drucken" reaches the print preview: shows it for the wall calendar (start-up wires it).
  void SetVorschau(std::function<void()> ZeigeVorschau);

  // The controls' choices, and the choices into the controls.
  WandkalenderWahlTyp ReadAllEdit() const;
  void WriteAllEdit(const WandkalenderWahlTyp& Wahl);

  // Events.
  // Loads the stored choices over the first ones into the controls.
  void FormShow();
  // "Drucken": the choices into the record (its first page current) and into the store, then
  // this dialog hides and the preview shows the wall calendar (and so rebuilds the page list).
  // A store that cannot be written is told; the calendar is shown all the same.
  void DruckenButtonClick();
  // "Abbruch": hides the dialog; the preview, the page list and the store stay as they are.
  void AbbruchButtonClick();

  QFrame* MainPanel;
  QGroupBox* JahrGroupBox;
  QLabel* JahrLabel;
  QSpinBox* JahrSpinBox;
  QRadioButton* MonatsblaetterRadioButton;
  QRadioButton* VorlageRadioButton;
  QGroupBox* PapierGroupBox;
  QRadioButton* A4RadioButton;
  QRadioButton* A3RadioButton;
  QGroupBox* AusrichtungGroupBox;
  QRadioButton* HochkantRadioButton;
  QRadioButton* QuerRadioButton;
  QGroupBox* InhaltGroupBox;
  QCheckBox* SonnenzeitenCheckBox;
  QCheckBox* MondphasenCheckBox;
  QCheckBox* KalenderwochenCheckBox;
  QLabel* HinweisLabel;
  QLabel* VorschauLabel;  // January of the chosen year, as the choices draw it
  QFrame* ButtonPanel;
  QPushButton* DruckenButton;
  QPushButton* AbbruchButton;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void CreateControls();
  void CreateChoices();
  void ConnectHandlers();
  // Enables what the layout uses, names the settings the pages follow and draws the picture.
  void ChoicesChanged();

  std::function<void()> zeigeVorschau_;
  bool schreibt_ = false;  // WriteAllEdit at work: its changes are one
};

// The one dialog, created hidden at start-up.
extern TWallPaperConfigForm* WallPaperConfigForm;
