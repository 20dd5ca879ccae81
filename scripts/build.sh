#!/usr/bin/env bash
# Configures and builds Zorvik. Usage: scripts/build.sh [native|sanitize|windows|all|m32]
# Build folders under $ZORVIK_BUILD (default ./build):
#   native/        the calendar arithmetic, its tests and benchmark, for this machine
#   sanitize/      the same with clang under ASan and UBSan, and the fuzz targets
#   windows/       the Windows build whose tests run here under Wine (see scripts/windows-arch.sh)
#   windows-i686/  the 32-bit program as shipped, built too where windows/ had to be 64-bit
#   m32/           calendar/, zorvik-cal/ and their tests as 32-bit Linux code (not in "all"; its
#                  tests run under qemu-i386 where the kernel cannot run 32-bit code itself)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${ZORVIK_BUILD:-$top/build}
which=${1:-all}

configure() {  # folder, extra cmake arguments...
  local dir=$1; shift
  local want="$*"
  # A folder configured for another architecture is started afresh.
  if [ -f "$dir/build.ninja" ] && [ "$(cat "$dir/.zorvik-config" 2>/dev/null)" != "$want" ]; then
    rm -rf "$dir"
  fi
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
    echo "$want" > "$dir/.zorvik-config"
  fi
}

if [ "$which" = native ] || [ "$which" = all ]; then
  configure "$build/native"
  cmake --build "$build/native"
fi
if [ "$which" = sanitize ] || [ "$which" = all ]; then
  configure "$build/sanitize" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DZORVIK_SANITIZE=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$build/sanitize"
fi
if [ "$which" = windows ] || [ "$which" = all ]; then
  arch=$("$top/scripts/windows-arch.sh")
  configure "$build/windows" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw.cmake" -DZORVIK_WINDOWS_ARCH="$arch"
  cmake --build "$build/windows"
  if [ "$arch" != i686 ]; then
    configure "$build/windows-i686" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw.cmake" -DZORVIK_WINDOWS_ARCH=i686
    cmake --build "$build/windows-i686"
  fi
fi
if [ "$which" = m32 ]; then
  # The 32-bit loader runs only where the kernel runs 32-bit code.
  emulator=
  /lib/ld-linux.so.2 --version >/dev/null 2>&1 || emulator=-DCMAKE_CROSSCOMPILING_EMULATOR=qemu-i386
  configure "$build/m32" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/linux-i686.cmake" $emulator
  cmake --build "$build/m32"
fi
