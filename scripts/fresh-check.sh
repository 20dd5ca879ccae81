#!/usr/bin/env bash
# Does what a new user does on a fresh machine, to catch a missing install step before a user
# meets it: in a fresh minimal Debian 12 root (debootstrap --variant=minbase, from the Debian
# mirror this machine's apt uses), with the project put in as a clone of this checkout's HEAD
# (git installed, as whoever cloned has it) or as an archive of it (`git archive`, unpacked; no
# git), it runs the README's two commands, scripts/run.sh with no display and scripts/test.sh,
# then scripts/release.sh, as root with a clean environment, and prints each one's exit status
# and wall time. The two cases' release zips must be the same bytes.
#   scripts/fresh-check.sh [clone|archive|both]        (default both; as root)
# ZORVIK_FRESH_CACHE (default /var/cache/zorvik-fresh-check) keeps between runs the pristine root
# (remove it to make a new one), the downloaded packages and every command's log. Each case
# starts from a copy of the pristine root, so every install step runs every time. A case whose
# steps all pass has its copy removed; a failed one keeps it for a look, until the next run.
# Exit status: 0 when every step passed, 1 when one failed, 2 for a usage error.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
here=$top/scripts/fresh-check

usage() {
  echo "usage: scripts/fresh-check.sh [clone|archive|both]   (as root)" >&2
  exit 2
}

# What the check itself needs on this machine.
installTools() {
  local need=() install log=$cache/logs/host-install.log
  command -v debootstrap >/dev/null || need+=(debootstrap)
  command -v slirp4netns >/dev/null || need+=(slirp4netns)
  [ "${#need[@]}" != 0 ] || return 0
  echo "fresh-check: installing ${need[*]}"
  install=(env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends
           -o DPkg::Lock::Timeout=300 "${need[@]}")
  if ! { "${install[@]}" || { apt-get update -q -o DPkg::Lock::Timeout=300 && "${install[@]}"; }; } \
       >"$log" 2>&1; then
    tail -n 20 "$log" >&2
    echo "fresh-check: could not install ${need[*]} (log: $log)" >&2
    exit 1
  fi
}

# The pristine root, made once: debootstrap's minimal Debian 12, with apt's sources and
# /etc/hosts as an installed machine has them (the release, and its updates and security suites
# where this machine's apt has those). Made afresh when this recipe or the mirror changes.
makePristine() {
  local recipe="minbase bookworm $mirror; sources; hosts" log=$cache/logs/debootstrap.log suite uri
  [ "$(cat "$pristine/.zorvik-recipe" 2>/dev/null)" != "$recipe" ] || return 0
  echo "fresh-check: making a minimal Debian 12 root from $mirror (log: $log)"
  rm -rf --one-file-system "$pristine.new" "$pristine"
  if ! debootstrap --variant=minbase --cache-dir="$cache/debootstrap-debs" bookworm "$pristine.new" \
         "$mirror" >"$log" 2>&1; then
    tail -n 20 "$log" >&2
    echo "fresh-check: debootstrap failed" >&2
    exit 1
  fi
  {
    echo "deb $mirror bookworm main"
    for suite in bookworm-updates bookworm-security; do
      if uri=$("$here/apt-uri.sh" "$suite" 2>/dev/null); then
        echo "deb $uri $suite main"
      fi
    done
  } > "$pristine.new/etc/apt/sources.list"
  printf '127.0.0.1\tlocalhost\n::1\t\tlocalhost ip6-localhost ip6-loopback\n' > "$pristine.new/etc/hosts"
  echo "$recipe" > "$pristine.new/.zorvik-recipe"
  mv "$pristine.new" "$pristine"
}

duration() {  # microseconds -> 12m34s
  local s=$(($1 / 1000000))
  printf '%dm%02ds' $((s / 60)) $((s % 60))
}

now() {  # microseconds since 1970, whatever the locale's decimal point
  echo "${EPOCHREALTIME//[!0-9]/}"
}

# One step in the case's root: its label and a command line for a root login shell there.
step() {
  local label=$1 command=$2 status=0 start took
  local log=$cache/logs/$case-${label//[^a-z]/-}.log
  echo "== $case: $label (log: $log)"
  start=$(now)
  # The longest step, scripts/test.sh, takes minutes; two hours means that something hangs.
  timeout --foreground 2h "$here/in-root.sh" --bind "$cache/apt-archives" /var/cache/apt/archives \
    "$root" bash -lc "$command" >"$log" 2>&1 || status=$?
  took=$(duration $(($(now) - start)))
  rows+=("$case|$label|$status|$took")
  if [ "$status" = 0 ]; then
    echo "   exit 0 after $took"
    return
  fi
  [ "$status" != 124 ] || echo "   timed out" >&2
  tail -n 30 "$log" | sed 's/^/   | /' >&2
  echo "   exit $status after $took" >&2
  caseFailed=1
  failed=1
}

# A copy of the pristine root, the project put in as the case says, and the three commands.
runCase() {
  local work=$cache/work/$case
  root=$work/root
  caseFailed=0
  # in-root.sh mounts only inside namespaces of its own, so nothing is mounted here; but a
  # removal must never follow a mount out of the folder.
  if grep -q " $work/" /proc/self/mountinfo; then
    echo "fresh-check: something is mounted under $work; not removing it" >&2
    exit 1
  fi
  rm -rf --one-file-system "$work"
  rm -f "$cache/logs/$case"-*.log
  mkdir -p "$work"
  cp -a "$pristine" "$root"
  # The name servers this machine's network gives it.
  cp -L /etc/resolv.conf "$root/etc/resolv.conf"

  if [ "$case" = clone ]; then
    git -C "$top" bundle create -q "$root/root/zorvik.bundle" HEAD
    step "install git" "apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends git"
    step "git clone" "git clone -q -c advice.detachedHead=false /root/zorvik.bundle /root/zorvik && rm /root/zorvik.bundle"
  else
    git -C "$top" archive --format=tar --prefix=zorvik/ -o "$root/root/zorvik.tar" HEAD
    step "tar -x" "if command -v git; then echo 'git is installed in the root' >&2; exit 1; fi
                   tar -xf /root/zorvik.tar -C /root && rm /root/zorvik.tar"
  fi
  step "scripts/run.sh" "cd /root/zorvik && scripts/run.sh"
  step "scripts/test.sh" "cd /root/zorvik && scripts/test.sh"
  step "scripts/release.sh" "cd /root/zorvik && scripts/release.sh"
  if [ -f "$root/root/zorvik/dist/SHA256SUMS" ]; then
    zipSums[$case]=$(cat "$root/root/zorvik/dist/SHA256SUMS")
  fi

  if [ "$caseFailed" = 0 ]; then
    rm -rf --one-file-system "$work"
  else
    echo "fresh-check: the $case root stays in $root until the next run"
  fi
}

summary() {
  local row c label status took
  echo
  echo "fresh-check of $head (${cases[*]})"
  printf '%-8s %-20s %6s %10s\n' case step exit time
  for row in "${rows[@]}"; do
    IFS='|' read -r c label status took <<<"$row"
    printf '%-8s %-20s %6s %10s\n' "$c" "$label" "$status" "$took"
  done
  for c in "${cases[@]}"; do
    echo "release zip ($c): ${zipSums[$c]:-none}"
  done
  if [ -n "${zipSums[clone]:-}" ] && [ -n "${zipSums[archive]:-}" ]; then
    if [ "${zipSums[clone]}" = "${zipSums[archive]}" ]; then
      echo "release zips: the same bytes from the clone and from the archive"
    else
      echo "release zips: DIFFERENT from the clone and from the archive" >&2
      failed=1
    fi
  fi
  if [ "$failed" = 0 ]; then
    echo "fresh-check: every step passed"
  else
    echo "fresh-check: FAILED" >&2
  fi
}

# Ctrl-C ends the step that runs (in-root.sh ends all of it) and then the check.
interrupted() {
  trap '' INT TERM
  echo "fresh-check: interrupted" >&2
  failed=1
  summary
  exit 130
}

# All in one function, read whole before it runs: the run takes long, and the checkout may
# change under it.
main() {
  [ $# -le 1 ] || usage
  case ${1:-both} in
    clone | archive) cases=("$1") ;;
    both) cases=(clone archive) ;;
    *) usage ;;
  esac
  if [ "$(id -u)" != 0 ]; then
    echo "fresh-check: must run as root: it makes a Debian root with debootstrap, mounts into it" \
         "and runs the commands there as root" >&2
    exit 1
  fi
  if ! head=$(git -C "$top" rev-parse --verify -q HEAD); then
    echo "fresh-check: $top is not a git checkout with a commit: the check puts its HEAD into the root" >&2
    exit 1
  fi

  cache=${ZORVIK_FRESH_CACHE:-/var/cache/zorvik-fresh-check}
  pristine=$cache/bookworm-minbase
  mkdir -p "$cache/logs" "$cache/work" "$cache/debootstrap-debs" "$cache/apt-archives"
  exec 9>"$cache/lock"
  if ! flock -n 9; then
    echo "fresh-check: another fresh-check is using $cache" >&2
    exit 1
  fi
  installTools
  if ! mirror=$("$here/apt-uri.sh" bookworm); then
    echo "fresh-check: this machine's apt has no Debian 12 (bookworm) mirror to make the root from" >&2
    exit 1
  fi
  makePristine

  if [ -n "$(git -C "$top" status --porcelain --untracked-files=no)" ]; then
    echo "fresh-check: note: $top has uncommitted changes; the check takes HEAD, without them"
  fi
  echo "fresh-check: $head from $top; Debian mirror $mirror; cache $cache"
  rows=()
  failed=0
  declare -gA zipSums=()
  trap interrupted INT TERM
  for case in "${cases[@]}"; do
    runCase
  done
  summary
  exit "$failed"
}

main "$@"
