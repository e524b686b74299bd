// The dialog "Wandjahrweiser konfigurieren", opened from the main window's menu entry
// "Wandjahrweiser": "Drucken" hands the wall calendar to the print preview, "Abbruch" hides the
// dialog. It keeps no settings. Created once at start-up, shown modeless and hidden again.
#pragma once

#include <QDialog>

class QFrame;
class QPushButton;

class TWallPaperConfigForm : public QDialog {
 public:
  explicit TWallPaperConfigForm(QWidget* Parent = nullptr);

  // "Drucken": the preview's client becomes the wall calendar, this dialog hides and the
  // preview shows (and so rebuilds the page list).
  void DruckenButtonClick();
  // "Abbruch": hides the dialog; the preview and the page list stay as they are.
  void AbbruchButtonClick();

  QFrame* MainPanel;
  QFrame* ButtonPanel;
  QPushButton* DruckenButton;
  QPushButton* AbbruchButton;

 private:
  void CreateControls();
  void ConnectHandlers();
};

// The one dialog, created hidden at start-up.
extern TWallPaperConfigForm* WallPaperConfigForm;
