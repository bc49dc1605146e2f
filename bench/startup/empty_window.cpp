// A floor of the start-up measurement: an empty Qt window of the given size.
#include <QApplication>
#include <QWidget>

#include <cstdlib>

#include "first_pass.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(argc > 2 ? std::atoi(argv[1]) : 872, argc > 2 ? std::atoi(argv[2]) : 392);
  window.show();
  QuitAtFirstPaint(&window);
  return app.exec();
}
