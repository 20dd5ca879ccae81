# Reading step_watch's lines, for the end-to-end tests that source this file. The watcher runs
# as the coprocess WATCH; the test defines fail MESSAGE, and noteLine KIND REST, which keeps what
# it needs of each line.
# nextLine KIND SECONDS: echoes the watcher's lines until one of KIND arrives, and sets kind, at
# and rest from it; fails on an "error" line, and when no such line arrives within SECONDS.
nextLine() {
  local deadline=$(( SECONDS + $2 )) line
  while [ $SECONDS -lt $deadline ]; do
    IFS= read -r -t $(( deadline - SECONDS + 1 )) -u "${WATCH[0]}" line || fail "no '$1' line from the watcher"
    line=${line%$'\r'}
    echo "watch: $line"
    read -r kind at rest <<<"$line"
    [ "$kind" = error ] && fail "watcher: $line"
    noteLine "$kind" "$rest"
    [ "$kind" = "$1" ] && return 0
  done
  fail "no '$1' line in $2 s"
}
