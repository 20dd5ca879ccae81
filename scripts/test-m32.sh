#!/usr/bin/env bash
# Builds calendar/, zorvik-cal/ and their native tests as 32-bit x86 Linux code (gcc -m32: long and
# pointers of 32 bits, as in the shipped Windows program) and runs the tests: directly where the
# kernel runs 32-bit code, under qemu-i386 where it does not.  Not part of scripts/test.sh.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${ZORVIK_BUILD:-$top/build}

"$top/scripts/setup.sh" m32
"$top/scripts/build.sh" m32
emulator=$(grep -m1 '^CMAKE_CROSSCOMPILING_EMULATOR' "$build/m32/CMakeCache.txt" | cut -d= -f2 || true)
echo "== 32-bit tests (${emulator:-run directly by the kernel})"
ctest --test-dir "$build/m32" --output-on-failure -j2
