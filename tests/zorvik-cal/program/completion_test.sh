#!/usr/bin/env bash
# Installs the native build with `cmake --install` into a scratch prefix, loads the bash completion
# from where it landed into a bare bash, and completes options, their values and input words with
# the installed zorvik-cal on PATH.
# Usage: completion_test.sh NATIVE_BUILD_DIR
set -uo pipefail
export LC_ALL=C   # the order sort gives the offers
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

cmake --install "$build" --prefix "$tmp/prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }
completion=$tmp/prefix/share/bash-completion/completions/zorvik-cal
for file in bin/zorvik-cal share/man/man1/zorvik-cal.1 share/bash-completion/completions/zorvik-cal; do
  [ -f "$tmp/prefix/$file" ] || { echo "FAIL: $file is not installed"; failures=$((failures + 1)); }
done

# complete WORD...: what bash offers for the last word of the command line WORD...
complete_words() {
  PATH="$tmp/prefix/bin:/usr/bin:/bin" bash --norc --noprofile -c '
    source "$0" || exit 1
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    "$(complete -p zorvik-cal | sed -n "s/^complete -F \([^ ]*\) zorvik-cal$/\1/p")" zorvik-cal \
      "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
    [ "${#COMPREPLY[@]}" = 0 ] || printf "%s\n" "${COMPREPLY[@]}"' "$completion" "$@" | sort | tr '\n' ' '
}

expect() {  # expected (sorted, space-separated) then the words
  local want=$1; shift
  local got; got=$(complete_words "$@")
  [ "$got" = "$want" ] || { echo "FAIL: $*: offered '$got', expected '$want'"; failures=$((failures + 1)); }
}

expect "--scale " zorvik-cal 2026-12-12 --sc
expect "--color --cover --format --help --iers --json --leap-seconds --longitude --near --parse --scale --step --version " zorvik-cal --
expect "--color --cover --format --help --iers --json --leap-seconds --longitude --near --parse --scale --step --version -3 -h " zorvik-cal -3 -
expect "GLONASST GPST GST " zorvik-cal --scale G
expect "BDT GLONASST GPST GST TAI TCB TCG TDB TT UT1 UTC " zorvik-cal now --scale ''
expect "TAI TCB TCG TDB TT " zorvik-cal --scale = T
expect "" zorvik-cal now --longitude -7
expect "always auto " zorvik-cal --color = a
expect "15m 1d 1h 1m 1s 1w " zorvik-cal --step 1
expect "today tomorrow " zorvik-cal to
expect "" zorvik-cal --format '{d'
expect "" zorvik-cal --parse '{st'
expect "--cover " zorvik-cal 2026-12-12T13:07..2026-12-12T14:22 --step 15m --cov
mkdir "$tmp/lists" && touch "$tmp/lists/leap-seconds.list" "$tmp/lists/other"
expect "$tmp/lists/leap-seconds.list " zorvik-cal --leap-seconds "$tmp/lists/le"
touch "$tmp/lists/finals2000A.all"
expect "$tmp/lists/finals2000A.all " zorvik-cal now --iers "$tmp/lists/fi"

if [ "$failures" != 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "all passed"
