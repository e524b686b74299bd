// The settings dialog "Einstellungen": edits the calendar settings record in memory, raises
// its geaendert flag and, on OK, tells the one start-up names (the main window, which redraws).
// Created once, shown modeless and hidden again (never destroyed in between), so control states
// that FillMask does not set survive from one showing to the next. The calendar settings
// operations that need no control are in settings/einstell.h (namespace Einstell).
//
// Text typed into a combo box counts only when it names an entry (case and surrounding blanks
// aside): then that entry is chosen, as if picked from the list. Any other text leaves the box's
// value, and for the place box the coordinates, as they were before the typing began. The year
// and coordinate fields take only keys that can make a number; a value out of range (a year
// outside 1 to 65535, a latitude beyond 90, a longitude beyond 180) or no number at all stays
// as typed, the field is framed in red with its range as tooltip, and OK waits until it is mended.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>

#include "settings/einstell_typ.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QShowEvent;

class TEinstellForm : public QDialog {
 public:
  explicit TEinstellForm(QWidget* Parent = nullptr);

  // Called after OK has read the controls into the settings record (start-up wires it).
  void SetUebernommen(std::function<void()> Uebernommen);

  // Record to controls, controls to record (ReadMask also sets geaendert).
  void FillMask(EinstellPtrTyp EinstellPtr);
  void ReadMask(EinstellPtrTyp EinstellPtr);
  // Locks the place list on Nürnberg in the official mode, unlocks it otherwise.
  void ShowPosition();
  // Whether every field that can be edited holds a value in range (OK is enabled then).
  bool EingabenLesbar() const;

  // Event handlers.
  void FormShow();
  void StandOrtComboBoxChange();
  void StandOrtComboBoxTextEdited();
  void ZeitZoneComboBoxTextEdited();
  void RegionComboBoxTextEdited();
  void BuergerlichRadioButtonClick();
  void AstronomischRadioButtonClick();
  void AmtlichRadioButtonClick();
  void NautischRadioButtonClick();
  void BuergDaemmRadioButtonClick();
  void OkBitBtnClick();
  void AbbruchBitBtnClick();

  QFrame* EinstellPanel;
  QGroupBox* JahrweiserTypGroupBox;
  QLabel* JahrLabel;
  QLineEdit* JahrEdit;
  QRadioButton* KeineZeitenRadioButton;
  QRadioButton* SonnenAufUnterZeitenRadioButton;
  QCheckBox* FeiertageCheckBox;
  QRadioButton* DuesenZeitenRadioButton;
  QGroupBox* DarstellungGroupBox;
  QCheckBox* MarkFeierCheckBox;
  QCheckBox* MarkSamsCheckBox;
  QCheckBox* MarkSonnCheckBox;
  QCheckBox* GenaueAstronomieCheckBox;
  QGroupBox* SonnenGroupBox;
  QComboBox* StandOrtComboBox;
  QLabel* BreiteLabel;
  QLineEdit* BreiteEdit;
  QLabel* LaengeLabel;
  QLineEdit* LaengeEdit;
  QRadioButton* BuergerlichRadioButton;
  QRadioButton* AstronomischRadioButton;
  QRadioButton* AmtlichRadioButton;
  QRadioButton* NautischRadioButton;
  QRadioButton* BuergDaemmRadioButton;
  QLabel* ZeitzoneLabel;
  QComboBox* ZeitZoneComboBox;
  QGroupBox* RegionGroupBox;
  QComboBox* RegionComboBox;
  QFrame* EinstellButtonPanel;
  QPushButton* OkBitBtn;
  QPushButton* AbbruchBitBtn;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  // What a combo box (and, for the place box, the coordinate fields) held when the user began
  // typing into it; a pick from the list, leaving the box or filling the dialog ends the run.
  struct TypingRunTyp {
    bool Active = false;
    int Entry = -1;
    QString Breite;
    QString Laenge;
    bool PositionEnabled = false;
  };

  void CreateControls();
  void SizeControls();
  void ConnectHandlers();
  // Marks the fields that hold no value in range and enables OK when there is none.
  void PruefeFelder();
  // Starts a run at the first keystroke and selects the entry the typed text names, or the
  // entry of the run's start; returns whether the selection differs from the run's start.
  bool FollowTypedText(QComboBox* Box, TypingRunTyp* Run);
  void EndTypingRuns();

  TypingRunTyp placeRun_;
  TypingRunTyp zoneRun_;
  TypingRunTyp regionRun_;
  std::function<void()> uebernommen_;
};

// The one dialog object, created at start-up after the main window.
extern TEinstellForm* EinstellForm;
