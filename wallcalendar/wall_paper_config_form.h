// The dialog "Wandjahrweiser konfigurieren", opened from the main window's menu entry
// "Wandjahrweiser": "Drucken" hands the wall calendar to the print preview, "Abbruch" hides the
// dialog. It keeps no settings. Created once at start-up, shown modeless and hidden again.
#pragma once

#include <QDialog>
#include <functional>

class QFrame;
class QPushButton;

class TWallPaperConfigForm : public QDialog {
 public:
  explicit TWallPaperConfigForm(QWidget* Parent = nullptr);

  // How "Drucken" reaches the print preview: shows it for the wall calendar (start-up wires it).
  void SetVorschau(std::function<void()> ZeigeVorschau);

  // "Drucken": this dialog hides and the preview shows the wall calendar (and so rebuilds the
  // page list).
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

  std::function<void()> zeigeVorschau_;
};

// The one dialog, created hidden at start-up.
extern TWallPaperConfigForm* WallPaperConfigForm;
