#!/usr/bin/env bash
# Prints the address from which apt fetches the binary packages of a Debian suite, as this
# machine's sources say: the first source of type deb whose suites include it, in the order apt
# reads them (sources.list, then sources.list.d/*.list and *.sources by name). Exit 1 when no
# source serves the suite.
#   apt-uri.sh SUITE [APT_FOLDER]      (default /etc/apt)
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: apt-uri.sh SUITE [APT_FOLDER]" >&2
  exit 2
fi
suite=$1
apt=${2:-/etc/apt}

# One-line form: deb [option=value ...] URI SUITE [COMPONENT...]
oneLine() {
  awk -v suite="$suite" '
    { sub(/#.*/, ""); gsub(/\[[^]]*\]/, " ") }
    $1 == "deb" && $3 == suite { print $2; found = 1; exit }
    END { exit !found }' "$1"
}

# deb822 form: stanzas of "Field: value" lines, a value going on over indented lines.
stanzas() {
  awk -v suite="$suite" '
    function flush(   i, n, list, hasDeb, hasSuite) {
      if (enabled != "no") {
        n = split(field["types"], list, /[ \t]+/)
        for (i = 1; i <= n; i++) if (list[i] == "deb") hasDeb = 1
        n = split(field["suites"], list, /[ \t]+/)
        for (i = 1; i <= n; i++) if (list[i] == suite) hasSuite = 1
        split(field["uris"], list, /[ \t]+/)
        if (hasDeb && hasSuite && list[1] != "") { print list[1]; found = 1; exit }
      }
      delete field; enabled = ""; name = ""
    }
    /^#/ { next }
    /^[ \t]*$/ { flush(); next }
    /^[ \t]/ { field[name] = field[name] " " $0; next }
    {
      name = tolower(substr($0, 1, index($0, ":") - 1))
      field[name] = substr($0, index($0, ":") + 1)
      gsub(/^[ \t]+|[ \t]+$/, "", field[name])
      if (name == "enabled") enabled = tolower(field[name])
    }
    END { if (!found) flush(); exit !found }' "$1"
}

shopt -s nullglob
for file in "$apt/sources.list" "$apt"/sources.list.d/*; do
  case $file in
    *.list) [ -f "$file" ] && oneLine "$file" && exit 0 ;;
    *.sources) stanzas "$file" && exit 0 ;;
  esac
done
echo "apt-uri.sh: no deb source for $suite in $apt/sources.list or $apt/sources.list.d" >&2
exit 1
