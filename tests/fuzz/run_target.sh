#!/usr/bin/env bash
# Runs one fuzz target for SECONDS from its seeds, with the forms' dictionary.
# Usage: run_target.sh TARGET SECONDS SEEDS CRASHES CORPUS [LIBFUZZER-OPTION...]
#   CORPUS is kept and grown; "-" is a fresh folder removed afterwards.  New inputs go there, never
#   into SEEDS.  An input that fails a check or crashes is saved under CRASHES and the exit status is
#   not 0.  The log ends with libFuzzer's last figures (#runs, cov:, ft:, corp:).
set -uo pipefail
target=$1
seconds=$2
seeds=$3
crashes=$4
corpus=$5
shift 5
here=$(cd "$(dirname "$0")" && pwd)

if [ "$corpus" = - ]; then
  corpus=$(mktemp -d)
  trap 'rm -rf "$corpus"' EXIT
fi
mkdir -p "$corpus" "$crashes"
# -close_fd_mask=3: the program's own output and messages go nowhere; libFuzzer's report still
# comes out.  -timeout: an input that takes 10 s counts as a hang.
"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -close_fd_mask=3 -print_final_stats=1 \
  -dict="$here/zorvik-cal.dict" -artifact_prefix="$crashes/" "$@" "$corpus" "$seeds"
