#!/usr/bin/env bash
# Makes the Debian package from the native build, installs it with dpkg -i, runs zorvik-cal from
# PATH (a conversion and a sheet) and removes the package again, also when a step fails.
# Usage: deb_test.sh NATIVE_BUILD_DIR.  Exit 77 (a skip) when not root or when the package is
# installed already, which this test leaves alone.
set -euo pipefail
build=$1

if [ "$(id -u)" != 0 ]; then
  echo "SKIP: installing a package needs root"
  exit 77
fi
# One at a time on this machine: the package name is shared by every build folder.
exec 9>/tmp/zorvik-cal-deb-test.lock
flock -w 600 9
if dpkg-query -W -f='${Status}' zorvik-cal 2>/dev/null | grep -q "install ok installed"; then
  echo "SKIP: zorvik-cal is installed already; not touching it"
  exit 77
fi

tmp=$(mktemp -d)
installed=0
cleanup() {
  if [ "$installed" = 1 ]; then
    dpkg -r zorvik-cal >/dev/null 2>&1 || dpkg --purge zorvik-cal >/dev/null 2>&1 || true
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# dpkg refuses while another program (apt) holds its lock: wait for it, within bounds.
dpkg_locked() {
  local i
  for i in $(seq 120); do
    if "$@" >"$tmp/dpkg.log" 2>&1; then return 0; fi
    grep -qi "lock" "$tmp/dpkg.log" || { cat "$tmp/dpkg.log"; return 1; }
    sleep 5
  done
  cat "$tmp/dpkg.log"
  return 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp" >/dev/null
deb=$(ls "$tmp"/zorvik-cal_*_amd64.deb)
version=$(dpkg-deb -f "$deb" Version)
echo "package: $(basename "$deb")"
# The listing whole first: a grep -q that stops reading early would break dpkg-deb's pipe.
dpkg-deb -c "$deb" >"$tmp/contents"
grep -q '\./usr/share/man/man1/zorvik-cal\.1$' "$tmp/contents" || { echo "FAIL: no man page in the package"; exit 1; }
grep -q '\./usr/share/bash-completion/completions/zorvik-cal$' "$tmp/contents" ||
  { echo "FAIL: no bash completion in the package"; exit 1; }

installed=1
dpkg_locked dpkg -i "$deb"
[ "$(command -v zorvik-cal)" = /usr/bin/zorvik-cal ] || { echo "FAIL: zorvik-cal is not on PATH"; exit 1; }
got=$(cd / && zorvik-cal 2026-12-12 --format 'igs{gpsweek}{gpsday}.sp3 brdc{doy:03}0.{yy:02}n')
[ "$got" = "igs24486.sp3 brdc3460.26n" ] || { echo "FAIL: zorvik-cal from PATH printed: $got"; exit 1; }
[ "$(zorvik-cal --version)" = "zorvik-cal $version" ] || { echo "FAIL: version differs from the package's"; exit 1; }
offered=$(bash --norc -c 'source /usr/share/bash-completion/completions/zorvik-cal && COMP_WORDS=(zorvik-cal --sc) &&
  COMP_CWORD=1 && _zorvik_cal zorvik-cal --sc zorvik-cal && echo "${COMPREPLY[*]}"')
[ "$offered" = "--scale" ] || { echo "FAIL: the installed completion offers '$offered' for --sc"; exit 1; }
# The astronomers' time is ERFA's: J2000.0 is JD 2451545.0 in TT.
got=$(cd / && zorvik-cal J2000.0 --scale TT --format '{jd:.9}' 2>/dev/null)
[ "$got" = "2451545.000000000" ] || { echo "FAIL: J2000.0 from PATH printed: $got"; exit 1; }
# The sheet needs cairo, libpng and the DejaVu font, the astronomers' time ERFA: the package must
# pull them in.
for needed in libcairo2 libpng16-16 fonts-dejavu-core liberfa1; do
  dpkg-deb -f "$deb" Depends | grep -q "\b$needed\b" || { echo "FAIL: the package does not depend on $needed"; exit 1; }
done
(cd / && zorvik-cal 2026 --sheet "$tmp/sheet.pdf" --mark 2026-12-12 2>/dev/null) || { echo "FAIL: no sheet from PATH"; exit 1; }
pdffonts "$tmp/sheet.pdf" | grep -q "DejaVuSans .* yes" || { echo "FAIL: the installed program's sheet lacks its font"; exit 1; }

dpkg_locked dpkg -r zorvik-cal
installed=0
if command -v zorvik-cal >/dev/null; then
  echo "FAIL: zorvik-cal is still on PATH after removal"
  exit 1
fi
echo "installed, ran and removed $(basename "$deb")"
