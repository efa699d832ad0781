#!/usr/bin/env bash
# Installs what Quenlow needs to build and test on Debian 12, when it is missing, and
# configures and builds the Release tree in build/. Sourced or run by run.sh and test.sh.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUENLOW_BUILD_DIR:-$root/build}"
# Paths inside the checkout count as relative, so another clone reuses the compiler cache.
export CCACHE_BASEDIR="$root"
# Debug objects carry the build folder in their debug info; leaving it out of the hash lets a
# fresh clone's sanitizer tree reuse them too.
export CCACHE_NOHASHDIR=1

packages=(cmake ninja-build g++ qt6-base-dev fonts-liberation2 fonts-dejavu-core libbenchmark-dev
          locales xvfb xauth xdotool x11-utils openbox desktop-file-utils appstream ccache
          dbus at-spi2-core python3-pyatspi libcsv-dev libqt6sql6-sqlite)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
if ((${#missing[@]})); then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# A comma-decimal locale lets the tests prove that money text ignores the user's locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen 2>/dev/null || true
    $sudo locale-gen >/dev/null 2>&1 || true
fi

# ccache keeps rebuilds of unchanged sources (a fresh clone, the sanitizer tree) quick.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build "$build" --parallel "$(nproc)"
