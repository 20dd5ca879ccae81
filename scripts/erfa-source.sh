#!/usr/bin/env bash
# Fetches ERFA's C sources, Debian's source package erfa (the sources of liberfa-dev, which the
# native Linux build links), for the builds that have no liberfa of their own and compile ERFA
# themselves: the Windows build (mingw-w64) and the 32-bit Linux test build. They land in
# .cache/erfa/ of this checkout (not in git), where cmake/erfa.cmake finds them; once there,
# nothing is fetched again.
#
# The ordinary apt client fetches them, with a source entry (deb-src) for the Debian mirror this
# machine's own apt sources name for its release, in a private list folder: the machine's apt
# configuration is left as it was, and no root is needed. apt checks the files against the
# mirror's signed index, as for any package.
#   erfa-source.sh [CACHE_FOLDER]      (default: .cache/erfa of this checkout)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cache=${1:-$top/.cache/erfa}

if [ -f "$cache/src/erfa.h" ]; then
  exit 0
fi
suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
if [ -z "$suite" ]; then
  echo "erfa-source.sh: /etc/os-release names no Debian release (VERSION_CODENAME)" >&2
  exit 1
fi
uri=$("$top/scripts/fresh-check/apt-uri.sh" "$suite")

mkdir -p "$(dirname "$cache")"
work=$(mktemp -d "$(dirname "$cache")/erfa-fetch.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/lists/partial" "$work/cache/archives/partial"
echo "deb-src $uri $suite main" > "$work/sources.list"
apt=(apt-get -q
     -o Dir::Etc::SourceList="$work/sources.list" -o Dir::Etc::SourceParts=/nonexistent
     -o Dir::State::Lists="$work/lists" -o Dir::Cache="$work/cache")
# apt hands downloads to its sandbox user, who cannot write into a folder of root's.
if [ "$(id -u)" = 0 ]; then
  apt+=(-o APT::Sandbox::User=root)
fi

echo "erfa-source.sh: fetching Debian's source package erfa from $uri ($suite) into $cache" >&2
"${apt[@]}" update >/dev/null
(cd "$work" && "${apt[@]}" source erfa >/dev/null)
unpacked=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'erfa-*' | head -n 1)
if [ -z "$unpacked" ] || [ ! -f "$unpacked/src/erfa.h" ]; then
  echo "erfa-source.sh: apt-get source erfa gave no ERFA sources" >&2
  exit 1
fi
rm -rf "$cache"
mv "$unpacked" "$cache"
