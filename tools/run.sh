#!/usr/bin/env bash
# Builds the program and starts it in the current directory (its work files go there).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
. "$top/tools/packages.sh"
marivond_install_packages
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$top/build" -j "$(nproc 2>/dev/null || echo 2)"
exec "$top/build/marivond" "$@"
