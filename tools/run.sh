#!/usr/bin/env bash
# Builds the program and starts it in the current directory (its work files go there).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
. "$top/tools/packages.sh"
marivond_install_packages
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$top/build" -j "$(nproc 2>/dev/null || echo 2)"
if [ -x "$top/build/src/gui_build/marivond" ]; then
  exec "$top/build/src/gui_build/marivond" "$@"
fi
echo "Built; the windows are not part of this build yet."
