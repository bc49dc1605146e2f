// The program's own start-up, quitting at the first paint of the main window.
// Also prints the main window's outer size for the floor windows to copy.
//
//   startup_program_probe [plain] [socionics|viewer]
//
// "plain" leaves every window to Qt's own style, with no look of the program:
// the same widget tree, for measuring what the look costs. "socionics" and
// "viewer" go on after the first paint to the first opening of the socionics
// window, or the first showing of the viewer with a report, and print its
// wall time, CPU time and the growth of the resident memory; under callgrind
// only that opening is counted.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <cstring>
#include <memory>

#include "app/forms.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "first_pass.h"
#include "platform/look.h"
#include "socionics/ui/socionics_window.h"
#include "viewer/report_viewer.h"

namespace {

long ResidentKiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong();
  return 0;
}

long PeakKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Opens the window and waits for its first paint, then prints what it cost.
void Open(QWidget* window, const std::function<void()>& open) {
  auto* timer = new QElapsedTimer;
  const double cpu = CpuSeconds();
  const long resident = ResidentKiB();
  const long peak = PeakKiB();
  new FirstPaint(window, [=] {
    CALLGRIND_TOGGLE_COLLECT;
    std::printf("open %.6f cpu %.6f rss %ld peak %ld\n", timer->nsecsElapsed() / 1e9, CpuSeconds() - cpu,
                ResidentKiB() - resident, PeakKiB() - peak);
    std::fflush(stdout);
    QCoreApplication::quit();
  });
  CALLGRIND_TOGGLE_COLLECT;
  timer->start();
  open();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const char* opening = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "plain") == 0) marivond::platform::LeaveLookToQt();
    else opening = argv[i];
  }
  if (opening) CALLGRIND_TOGGLE_COLLECT;  // only the opening is counted
  marivond::StartUp();
  if (opening == nullptr) {
    QuitAtFirstPaint(marivond::Form111);
  } else {
    new FirstPaint(marivond::Form111, [opening] {
      if (std::strcmp(opening, "socionics") == 0) {
        Open(marivond::Form4, [] { marivond::Form4->Show(); });
      } else {
        QFile report(QStringLiteral("result.txt"));
        if (report.open(QIODevice::WriteOnly)) {
          for (int i = 0; i < 60; ++i) report.write("\xc2\xe0\xf8 \xe3\xee\xf0\xee\xf1\xea\xee\xef 1980\r\n");
          report.close();
        }
        Open(marivond::Form2, [] {
          marivond::Form2->setWindowTitle(QStringLiteral("Report"));
          marivond::Form2->LoadReport("result.txt");
          marivond::Form2->show();
        });
      }
    });
  }
  app.exec();
  const QSize size = marivond::Form111->frameGeometry().size();
  std::printf("size %d %d\n", size.width(), size.height());
  if (marivond::Form4) marivond::Form4->hide();
  marivond::FreeForms();
  return 0;
}
