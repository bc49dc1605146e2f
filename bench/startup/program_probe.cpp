// The program's own start-up, quitting at the first pass of its event loop.
// Also prints the main window's outer size for the empty window to copy.
#include <QApplication>

#include <cstdio>

#include "app/forms.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "first_pass.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  marivond::StartUp();
  QuitAtFirstPass();
  app.exec();
  const QSize size = marivond::Form111->frameGeometry().size();
  std::printf("size %d %d\n", size.width(), size.height());
  marivond::FreeForms();
  return 0;
}
