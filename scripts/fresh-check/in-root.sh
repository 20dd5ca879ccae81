#!/usr/bin/env bash
# Runs one command as root inside a Debian root folder as if on a machine of its own:
#   in-root.sh [--bind HOST_FOLDER FOLDER_IN_ROOT]... ROOT COMMAND...
# The command starts in a clean environment (no DISPLAY, nothing of the caller's) with namespaces
# of its own, so that nothing of it outlives it and nothing of this machine leaks in:
# - mounts: /proc, /sys, /dev, /dev/pts, /dev/shm and the binds exist only in its own mount
#   namespace, which the kernel removes with its last process, also after a failure or Ctrl-C;
# - processes: its own pid namespace, so that whatever it leaves running (a wineserver, an Xvfb)
#   is killed when it ends, and the namespace's mounts go with it;
# - network: an X server listens on an abstract socket, and those belong to the network
#   namespace, so a root sharing this machine's would meet every Xvfb running here and its own
#   would fail to start or serve another's display. slirp4netns gives that network the machine's
#   way out, for apt.
# Exit status: the command's.
set -euo pipefail

# In the new namespaces: wait for the network, mount, and run the command in the root.
inside() {
  local i
  echo entered > "$fifos/entered"
  local ready=""
  read -r -n 1 ready < "$fifos/online" || true
  if [ "$ready" != 1 ]; then
    echo "in-root: no network for the root (slirp4netns did not start)" >&2
    exit 1
  fi
  mount -t proc proc "$root/proc"
  mount -t sysfs sysfs "$root/sys"
  mount --bind /dev "$root/dev"
  mount --bind /dev/pts "$root/dev/pts"
  mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
  for ((i = 0; i < ${#binds[@]}; i += 2)); do
    mkdir -p "$root${binds[i + 1]}"
    mount --bind "${binds[i]}" "$root${binds[i + 1]}"
  done
  # Not exec: this shell is the namespace's first process, whose end takes every other with it.
  chroot "$root" /usr/bin/env -i HOME=/root USER=root LOGNAME=root SHELL=/bin/bash \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@" </dev/null
}

# The second stage, in the new namespaces, is this script again: in-root.sh --inside FIFOS ...
stage=outside
if [ "${1:-}" = --inside ]; then
  stage=inside
  fifos=$2
  shift 2
fi
binds=()
while [ "${1:-}" = --bind ] && [ $# -ge 3 ]; do
  binds+=("$2" "$3")
  shift 3
done
if [ $# -lt 2 ] || [ ! -d "$1" ]; then
  echo "usage: in-root.sh [--bind HOST_FOLDER FOLDER_IN_ROOT]... ROOT COMMAND..." >&2
  exit 2
fi
root=$(cd "$1" && pwd)
shift
if [ "$stage" = inside ]; then
  inside "$@"
  exit
fi
bindArgs=()
for ((i = 0; i < ${#binds[@]}; i += 2)); do
  bindArgs+=(--bind "${binds[i]}" "${binds[i + 1]}")
done

fifos=$(mktemp -d /tmp/zorvik-in-root.XXXXXX)
mkfifo "$fifos/entered" "$fifos/online"
unshared=""
slirp=""
# unshare holds off SIGINT and SIGTERM to outlive its child; SIGKILL ends it, and --kill-child
# then ends the namespace's first process, and with it every process of the namespace. A second
# Ctrl-C (timeout passes one on too) must not cut the cleaning short.
finish() {
  trap '' INT TERM HUP
  [ -z "$unshared" ] || kill -KILL "$unshared" 2>/dev/null || true
  [ -z "$slirp" ] || kill "$slirp" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$fifos"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

unshare --net --mount --pid --fork --propagation private --kill-child \
  bash "$0" --inside "$fifos" "${bindArgs[@]}" "$root" "$@" &
unshared=$!
# unshare is in the new network namespace once the second stage is running.
entered=""
read -r -t 60 entered <>"$fifos/entered" || true
if [ "$entered" != entered ]; then
  echo "in-root: the command's namespaces were not made" >&2
  exit 1
fi
slirp4netns --configure --mtu=65520 --disable-host-loopback --ready-fd=3 "$unshared" tap0 \
  3>"$fifos/online" >"$fifos/slirp.log" 2>&1 &
slirp=$!
status=0
wait "$unshared" || status=$?
unshared=""
if [ "$status" != 0 ] && [ -s "$fifos/slirp.log" ] && ! kill -0 "$slirp" 2>/dev/null; then
  echo "in-root: slirp4netns:" >&2
  cat "$fifos/slirp.log" >&2
fi
exit "$status"
