#!/usr/bin/env bash
# Installs what building, running and testing Zorvik need on Debian 12, and only what is missing,
# and fetches ERFA's C sources once for the builds that compile them (scripts/erfa-source.sh).
# Safe to run again: with everything present it touches no network.
# Usage: scripts/setup.sh [m32]   (m32: also what the 32-bit Linux build and its tests need)
set -euo pipefail

packages=(
  g++ cmake ninja-build
  googletest libgtest-dev libbenchmark-dev
  g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix mingw-w64-tools
  wine wine32:i386 wine64 fonts-wine
  xvfb xauth xdotool imagemagick
  fp-utils libchm-bin python3
  libcli11-dev nlohmann-json3-dev dpkg-dev
  strip-nondeterminism unzip time
  # tzdata brings the system's leap-second list, which zorvik-cal reads and the tests check it against.
  tzdata
  pkgconf libcairo2-dev libpng-dev fonts-dejavu-core poppler-utils librsvg2-bin
  # llvm brings llvm-symbolizer: without it a sanitizer's report has no file names and lines, and
  # every run that LeakSanitizer looks at warns on standard error.
  clang libclang-rt-14-dev llvm
  # ERFA for the astronomers' scales and sidereal times; astropy (with its erfa) is the tests'
  # outside oracle and the benchmark's rival.
  liberfa-dev python3-astropy
)
if [ "${1:-}" = m32 ]; then
  packages+=(gcc-multilib g++-multilib qemu-user)
fi

missing=()
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  needArch=1
else
  needArch=0
fi
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# ERFA's C sources for the builds that compile it themselves (scripts/erfa-source.sh), fetched once.
fetchErfa() {
  "$(dirname "$0")/erfa-source.sh"
}

if [ "$needArch" = 0 ] && [ "${#missing[@]}" = 0 ]; then
  fetchErfa
  exit 0
fi

commands="dpkg --add-architecture i386 && apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" = 0 ]; then
  runAs=()
elif command -v sudo >/dev/null 2>&1; then
  runAs=(sudo)
else
  echo "Zorvik needs packages that are not installed. As root, run:" >&2
  echo "  $commands" >&2
  exit 1
fi

echo "setup: installing ${missing[*]}" >&2
"${runAs[@]}" dpkg --add-architecture i386
"${runAs[@]}" apt-get update -q
"${runAs[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fetchErfa
