// The setup dialog "Flugbuch drucken" of the flight diary: site, range of days or sheet numbers,
// printing direction, sides, contrast, date or sheet-number pages, what is printed and the
// margins. Its state is the diary record FlugbuchData (flightdiary/druck.h); the controls are
// copied into it (ReadAllEdit) and back (WriteAllEdit). "Überprüfen" and "nächster Stapel" run
// the range check and list its findings; "Drucken" keeps the choices in the settings store under
// the names "Flugbuch_..." and hands over to the print preview.
//
// Created once at start-up, hidden; the main menu's "Flugtagebuch" shows it modeless, and each
// showing loads the stored values again. Destroying it frees the diary's page list.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "flightdiary/druck.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QShowEvent;

class TFlugbuchSetupForm : public QDialog {
 public:
  explicit TFlugbuchSetupForm(QWidget* Parent = nullptr);
  ~TFlugbuchSetupForm() override;

  // How "Drucken" reaches the print preview: shows it for the flight diary (start-up wires it).
  void SetVorschau(std::function<void()> ZeigeVorschau);

  // The stored values into the record; nothing at all when "Flugbuch_DatumDrucken" is not
  // stored. A value that is not stored reads as L_REGIST_INTEGER_INVALID and is converted like
  // any other (a missing day becomes 255, which the range check corrects).
  static void ReadRegistry(FlugbuchDataPtrTyp FlugbuchDataPtr);
  // All eighteen values, every time, in their fixed order and in one save of the store;
  // margins in thousandths of a cm. False, with the reason in *Why, when the save failed.
  static bool WriteRegistry(FlugbuchDataPtrTyp FlugbuchDataPtr, std::u16string* Why = nullptr);
  // Controls to FlugbuchData (the site's coordinates with it), and FlugbuchData to controls.
  void ReadAllEdit();
  void WriteAllEdit();

  // Events.
  void FormCreate();
  void FormShow();
  void FormDestroy();
  void CheckButtonClick();
  void NextButtonClick();
  void DruckButtonClick();
  void AbbruchButtonClick();

  QFrame* SetupPanel;
  QGroupBox* FluggelaendeGroupBox;
  QRadioButton* PinzbergRadioButton;
  QRadioButton* MarloffsteinRadioButton;
  QGroupBox* DruckRichtungGroupBox;
  QRadioButton* VorwaertsRadioButton;
  QRadioButton* RueckwaertsRadioButton;
  QGroupBox* StyleGroupBox;
  QRadioButton* DezentRadioButton;
  QRadioButton* KraeftigRadioButton;
  QGroupBox* FilterGroupBox;
  QRadioButton* AlleDruckenRadioButton;
  QRadioButton* VorneDruckenRadioButton;
  QRadioButton* HintenDruckenRadioButton;
  QGroupBox* TypGroupBox;
  QRadioButton* DatumRadioButton;
  QRadioButton* BalttNummerRadioButton;
  QGroupBox* GroupBox1;
  QRadioButton* KomplettRadioButton;
  QRadioButton* AusfuellenRadioButton;
  QRadioButton* VorlageRadioButton;
  QGroupBox* DruckrandGroupBox;
  QLabel* RandLinksLabel;
  QLineEdit* LinkerRandEdit;
  QLabel* LinksCmLabel;
  QLabel* RandObenLabel;
  QLineEdit* ObererRandEdit;
  QLabel* ObenCmLabel;
  QCheckBox* DoppelseitigCheckBox;
  QLabel* DoppelseitigLabel;
  QLabel* Doppel2Label;
  QLabel* Doppel3Label;
  QGroupBox* Zeitbereich;
  QLabel* TagVonLabel;
  QLineEdit* TagVonEdit;
  QLabel* TagBisLabel;
  QLineEdit* TagBisEdit;
  QLabel* MonatVonLabel;
  QLineEdit* MonatVonEdit;
  QLabel* MonatBisLabel;
  QLineEdit* MonatBisEdit;
  QLabel* JahrLabel;
  QLineEdit* JahrVonEdit;
  QLabel* JahrBisLabel;
  QLineEdit* JahrBisEdit;
  QCheckBox* WochenendeDoppelCheckBox;
  QLabel* WochenendeVerdoppelLabel;
  QPushButton* CheckButton;
  QPushButton* NextButton;
  QListWidget* LogListBox;
  QFrame* ButtonPanel;
  QPushButton* DruckButton;
  QPushButton* AbbruchButton;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void CreateControls();
  void CreateChoiceGroups();
  void CreateMarginGroup();
  void CreateRangeGroup();
  void CreateButtons();
  void ConnectHandlers();
  // One finding of the range check as the next line of LogListBox.
  void AddLogLine(const std::u16string& Zeile);

  std::function<void()> zeigeVorschau_;
};

// The one setup dialog, created at start-up after the settings dialog.
extern TFlugbuchSetupForm* FlugbuchSetupForm;
