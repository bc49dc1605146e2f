// Shared by the two start-up probes: at the first pass of the event loop,
// print the wall clock and the CPU time used so far, then quit.
#pragma once

#include <QCoreApplication>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <ctime>

inline void QuitAtFirstPass() {
  QTimer::singleShot(0, [] {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    std::printf("first-pass %lld.%09ld cpu %.6f\n", static_cast<long long>(now.tv_sec), now.tv_nsec, cpu);
    std::fflush(stdout);
    QCoreApplication::quit();
  });
}
