// The floor of the start-up measurement: a window with one text label.
#include <QApplication>
#include <QLabel>

#include "first_pass.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel window(QStringLiteral("Marivond v 2.0.0.0"));
  window.resize(argc > 2 ? std::atoi(argv[1]) : 872, argc > 2 ? std::atoi(argv[2]) : 392);
  window.show();
  QuitAtFirstPaint(&window);
  return app.exec();
}
