#!/usr/bin/env bash
# Prints the time, in seconds since 1970, that every entry of the release zip bears, so that two
# builds of the same sources give the same bytes. The first of:
#   1. SOURCE_DATE_EPOCH, where it is set;
#   2. the time of the commit checked out, where the folder is the top of a git clone and git is
#      installed;
#   3. release/commit-time, which `git archive` fills in with the commit's time (export-subst in
#      .gitattributes), for sources unpacked from such an archive, with or without git.
# Anything else is an error: the build's own time would make every zip different.
#   source-time.sh [SOURCE_FOLDER]      (default: the sources this script belongs to)
# Only shell builtins besides git, so that it runs the same with or without git installed.
set -euo pipefail
here=${BASH_SOURCE[0]%/*}
[ "$here" != "${BASH_SOURCE[0]}" ] || here=.
top=$(cd "${1:-$here/..}" && pwd -P)

if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
  if [[ ! $SOURCE_DATE_EPOCH =~ ^[0-9]+$ ]]; then
    echo "source-time: SOURCE_DATE_EPOCH is not a count of seconds: '$SOURCE_DATE_EPOCH'" >&2
    exit 1
  fi
  echo "$SOURCE_DATE_EPOCH"
  exit 0
fi

# Only a clone whose top is this very folder: sources unpacked inside some other repository (a
# home folder kept in git, say) must not take that repository's time.
if command -v git >/dev/null && [ "$(git -C "$top" rev-parse --show-toplevel 2>/dev/null)" = "$top" ]; then
  exec git -C "$top" log -1 --format=%ct
fi

stamp=""
if [ -f "$top/release/commit-time" ]; then
  stamp=$(<"$top/release/commit-time")
fi
if [[ $stamp =~ ^[0-9]+$ ]]; then
  echo "$stamp"
  exit 0
fi

echo "source-time: no time for the release zip's entries: SOURCE_DATE_EPOCH is not set, $top is not" \
     "the top of a git clone (or git is not installed), and $top/release/commit-time was not filled" \
     "in by git archive. Set SOURCE_DATE_EPOCH (seconds since 1970)." >&2
exit 1
