#!/usr/bin/env bash
# Holding a stepping key on the real zorvik.exe with the X server's own key repeat: Up with the
# focus on a day cell, then Page Down with the focus on Today, each held for 2.5 s and released.
# A hook of probes.dll records inside the program what each hold did (see probes.h). The test
# fails when, once the release had reached the program, the view moved more than one more step,
# or when it moved more steps than the key went down while held. It also reports the steps a
# second while the key repeated and how long after the release the last step ended, against
# their goals (at least 15 a second; within 100 ms); these depend on how busy the machine is,
# and a goal not met on a busy machine does not fail the test.
# Usage: key_hold_end_to_end.sh WINE-RUN ZORVIK-EXE STEP-WATCH-EXE DELAY-MS INTERVAL-MS
# DELAY-MS and INTERVAL-MS are the key repeat's delay and interval. They are given to a virtual
# display of the test's own (xset cannot change them on Xvfb), with a Wine prefix of its own
# beside the build's, which the test's end stops.
set -euo pipefail
run=$1 exe=$2 watch=$3 delay=$4 interval=$5
holdSeconds=2.5
maxStepsAfter=1 goalLastAfterRelease=100 goalStepsPerSecond=15

fail() { echo "FAIL: $*" >&2; exit 1; }

export ZORVIK_WINEPREFIX
ZORVIK_WINEPREFIX="$(dirname "$run")/key-hold-wineprefix"
work=$(mktemp -d)
xvfb="" zorvik="" WATCH_PID=""
# The display and the prefix are the test's own: a key left down goes with them.
cleanup() {
  if [ -n "$zorvik" ]; then kill "$zorvik" 2>/dev/null || true; fi
  if [ -n "${WATCH_PID:-}" ]; then kill "$WATCH_PID" 2>/dev/null || true; fi
  WINEPREFIX=$ZORVIK_WINEPREFIX wineserver -k 2>/dev/null || true
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display itself and writes its number once it takes connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -ardelay "$delay" -arinterval "$interval" \
  3>"$work/display" >/dev/null 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 300); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb gave no display in 30 s"
export DISPLAY=":$(head -n1 "$work/display")"
echo "display $DISPLAY, key repeat after $delay ms, every $interval ms"

"$run" "$exe" &
zorvik=$!
coproc WATCH { "$run" "$watch" keys 2>&1; }

# The focus lines seen on the way are kept in focus.
focus=""
noteLine() {  # kind rest
  if [ "$1" = focus ]; then focus=$2; fi
}
source "$(dirname "$0")/watch_lines.sh"

awaitFocus() {  # description, test on $focus
  while ! eval "$2"; do nextLine focus 20; done
  echo "focus on $1 ($focus)"
}

# "met" or "not met", for a goal: value, at most or at least, the goal.
goal() {
  if { [ "$2" = most ] && [ "$1" -le "$3" ]; } || { [ "$2" = least ] && [ "$1" -ge "$3" ]; }; then
    echo met
  else
    echo "not met"
  fi
}

# Holds the key, releases it and judges the hold from the program's own record of it.
holdKey() {  # xdotool key name
  local key=$1
  xdotool keydown "$key"
  sleep "$holdSeconds"
  xdotool keyup "$key"
  nextLine hold 60
  local record=$rest
  local hold vk downs held after repeating lastAfterRelease lastAfterUp
  read -r _ hold _ vk _ downs _ held _ after _ repeating _ lastAfterRelease _ lastAfterUp <<<"$record"
  [ "$held" -ge 0 ] && [ "$after" -ge 0 ] || fail "$key: a month label not understood: $record"
  [ "$downs" -gt 1 ] && [ "$repeating" -gt 0 ] ||
    fail "$key: the key did not repeat ($downs key-downs)"
  local perSecond=$(( (held - 1) * 1000 / repeating ))
  echo "key $key: $held steps while held ($downs key-downs), $after after the release reached" \
       "the program"
  echo "key $key: $perSecond steps a second while the key repeated" \
       "(goal at least $goalStepsPerSecond: $(goal "$perSecond" least "$goalStepsPerSecond"))"
  if [ "$after" -gt 0 ]; then
    echo "key $key: the last step ended $lastAfterRelease ms after the release reached the" \
         "program (goal at most $goalLastAfterRelease ms:" \
         "$(goal "$lastAfterRelease" most "$goalLastAfterRelease")), $lastAfterUp ms after the" \
         "key came up"
  fi
  [ "$after" -le "$maxStepsAfter" ] ||
    fail "$key: $after steps after the release reached the program, at most $maxStepsAfter"
  [ "$held" -le "$downs" ] || fail "$key: $held steps for $downs key-downs"
}

nextLine grid 60; read -r gridX gridY <<<"$rest"
nextLine today 10; read -r todayX todayY <<<"$rest"

# A click on the grid activates the window, which brings the view to today's month before the
# hold, and puts the focus on a day cell.
xdotool mousemove "$gridX" "$gridY" click 1
awaitFocus "a day cell" '[ -n "$focus" ] && [ "$focus" -ge 1101 ] && [ "$focus" -le 1142 ]'
holdKey Up

xdotool mousemove "$todayX" "$todayY" click 1
awaitFocus Today '[ "$focus" = 1006 ]'
holdKey Next

# Alt+X closes the program, as a user closes it.
xdotool key alt+x
for _ in $(seq 600); do
  kill -0 "$zorvik" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$zorvik" 2>/dev/null && fail "zorvik did not end within 60 s of Alt+X"
status=0
wait "$zorvik" || status=$?
zorvik=""
[ "$status" -eq 0 ] || fail "zorvik ended with $status"
echo "key hold end to end: passed"
