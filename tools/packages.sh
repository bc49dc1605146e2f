# Installs the Debian packages the build needs when any is missing (run as root).
# The fonts are the Linux faces the windows resolve to: Liberation Sans Narrow,
# Sans and Mono (Arial Narrow, MS Sans Serif, Courier New), DejaVu Sans Mono
# (Lucida Console) and URW Z003 (Monotype Corsiva); "time" and the X server
# serve bench/startup.py; clang and its runtime libraries (libFuzzer among them,
# only recommended by clang) build the fuzz targets; qt6-translations-l10n holds
# the Russian texts of Qt's own dialogs, buttons and context menus.
marivond_packages="g++ cmake ninja-build python3 libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev libgl-dev fonts-liberation fonts-dejavu-core fonts-urw-base35 xvfb xauth time clang libclang-rt-14-dev qt6-translations-l10n"

marivond_install_packages() {
  local missing=""
  for p in $marivond_packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
  done
  if [ -n "$missing" ]; then
    echo "Installing:$missing"
    local sudo=""
    [ "$(id -u)" = 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
  fi
}
