// The program jahrweiser as it starts, ending itself as soon as the year sheet has been drawn and
// put on the screen: the whole process of this program, timed from outside, is the time from
// launch to the drawn sheet. Run it on a display, e.g. under Xvfb with a window manager:
//   /usr/bin/time -f %e bench/start_probe
// Its settings are the user's (set HOME and XDG_CONFIG_HOME to a temporary folder).
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdlib>

#include "app/startup.h"

namespace {

// Waits for the first paint of the sheet's image; once it is on the screen the process ends at once.
class SheetWatcher : public QObject {
 public:
  bool eventFilter(QObject* Object, QEvent* Event) override {
    if (Event->type() == QEvent::Paint && Object->objectName() == QLatin1String("MainImage")) {
      QTimer::singleShot(0, [] { std::_Exit(0); });
    }
    return false;
  }
};

void WatchForTheSheet() { qApp->installEventFilter(new SheetWatcher); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchForTheSheet)

int main(int argc, char** argv) { return RunJahrweiser(argc, argv); }
