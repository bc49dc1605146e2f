// Shared by the start-up probes: at the first paint of the watched window (or
// the first pass of the event loop), print the wall clock and the CPU time
// used so far; under callgrind the count of instructions stops there too.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <ctime>
#include <functional>

inline double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

inline void PrintMark(const char* name) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::printf("%s %lld.%09ld cpu %.6f\n", name, static_cast<long long>(now.tv_sec), now.tv_nsec, CpuSeconds());
  std::fflush(stdout);
}

inline void QuitAtFirstPass() {
  QTimer::singleShot(0, [] {
    PrintMark("first-pass");
    QCoreApplication::quit();
  });
}

// Runs then() once the window has been painted for the first time.
class FirstPaint : public QObject {
 public:
  FirstPaint(QWidget* window, std::function<void()> then) : window_(window), then_(std::move(then)) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Paint && !done_) {
      done_ = true;
      // After the paint itself: the next pass of the event loop.
      QTimer::singleShot(0, this, [this] { then_(); });
    }
    return false;
  }

 private:
  QWidget* window_;
  std::function<void()> then_;
  bool done_ = false;
};

// The start-up probes end here: the time of the first paint, then quit.
inline void QuitAtFirstPaint(QWidget* window) {
  new FirstPaint(window, [] {
    CALLGRIND_TOGGLE_COLLECT;
    PrintMark("first-paint");
    QCoreApplication::quit();
  });
}
