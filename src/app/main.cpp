// Marivond: start-up.
#include <QApplication>

#include <exception>
#include <memory>

#include "app/forms.h"
#include "app/startup.h"
#include "platform/platform.h"

namespace {

// The last safety net: an error that slipped past a handler's guard is shown
// like any other, and the loop goes on.
class Application : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    bool handled = false;
    marivond::platform::Guard([&] { handled = QApplication::notify(receiver, event); });
    return handled;
  }
};

}  // namespace

int main(int argc, char** argv) {
  // Before anything can write: Qt may warn while the application object is
  // built, and a write past the file-size limit must fail, not end the program.
  marivond::platform::IgnoreFileSizeSignal();
  std::unique_ptr<Application> app;
  try {
    app = std::make_unique<Application>(argc, argv);
    marivond::StartUp();
    app->exec();
  } catch (const marivond::platform::SilentAbort&) {
  } catch (const std::exception& e) {
    if (app) marivond::platform::ShowErrorBox(QString::fromUtf8(e.what()));
  } catch (...) {
    if (app) marivond::platform::ShowErrorBox(QString());
  }
  if (app) marivond::FreeForms();
  return 0;
}
