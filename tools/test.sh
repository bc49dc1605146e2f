#!/usr/bin/env bash
# Builds everything and runs every test: the plain build (core and windows),
# then the core again under AddressSanitizer and UndefinedBehaviorSanitizer,
# then the fuzz targets for a bounded number of inputs each (with clang++).
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/packages.sh
marivond_install_packages

jobs=$(nproc 2>/dev/null || echo 2)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DMARIVOND_SANITIZE=ON -DMARIVOND_GUI=OFF -DMARIVOND_BENCH=OFF
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

if command -v clang++ >/dev/null 2>&1; then
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DMARIVOND_FUZZ=ON -DMARIVOND_GUI=OFF -DMARIVOND_BENCH=OFF
  cmake --build build-fuzz -j "$jobs" --target fuzz_targets
  ctest --test-dir build-fuzz -L fuzz --output-on-failure -j "$jobs"
else
  echo "clang++ not found: fuzz targets skipped"
fi
