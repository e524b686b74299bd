// The settings dialog "Einstellungen": edits the calendar settings record in memory and raises
// its geaendert flag; the main window redraws when it sees the flag. Created once, shown
// modeless and hidden again (never destroyed in between), so control states that FillMask does
// not set survive from one showing to the next. The calendar settings operations that need no
// control are in settings/einstell.h (namespace Einstell).
#pragma once

#include <QDialog>
#include <cstdint>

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

  // Record to controls, controls to record (ReadMask also sets geaendert).
  void FillMask(EinstellPtrTyp EinstellPtr);
  void ReadMask(EinstellPtrTyp EinstellPtr);
  // Locks the place list on Nürnberg in the official mode, unlocks it otherwise.
  void ShowPosition();

  // Event handlers.
  void FormShow();
  void StandOrtComboBoxChange();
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
  void CreateControls();
  void ConnectHandlers();
};

// The one dialog object, created at start-up after the main window.
extern TEinstellForm* EinstellForm;
