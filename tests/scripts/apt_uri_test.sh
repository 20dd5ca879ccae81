#!/usr/bin/env bash
# Which address scripts/fresh-check/apt-uri.sh reads for a suite from a fixture of apt's sources
# in both forms: the first deb source in apt's order, never a deb-src, a disabled stanza or a file
# that apt does not read, and an exact suite, not one that only begins with it.
#   apt_uri_test.sh SOURCE_FOLDER SCRATCH_FOLDER
set -euo pipefail
script=$1/scripts/fresh-check/apt-uri.sh
apt=$2/apt
rm -rf "$apt"
mkdir -p "$apt/sources.list.d"

cat > "$apt/sources.list" <<'LIST'
# deb http://commented.example/debian bookworm main
deb-src http://source-only.example/debian bookworm main
deb [ arch=amd64 signed-by=/usr/share/keyrings/x.gpg ] http://one-line.example/debian bookworm main  # trailing note
deb http://one-line.example/debian bookworm-backports main
LIST
cat > "$apt/sources.list.d/a.sources" <<'STANZAS'
Types: deb
URIs: http://disabled.example/debian
Suites: bookworm-updates bookworm-security
Enabled: no

# A comment between stanzas
Types: deb-src deb
URIs: http://first.example/debian
  http://second.example/debian
Suites: bookworm-updates
  bookworm-proposed-updates
Components: main
STANZAS
cat > "$apt/sources.list.d/b.sources" <<'STANZAS'
types: deb
uris: http://security.example/debian-security
suites: bookworm-security
STANZAS
cat > "$apt/sources.list.d/c.list.disabled" <<'LIST'
deb http://not-read.example/debian trixie main
LIST

failed=0
#     suite                      wanted address
for row in "bookworm                   http://one-line.example/debian" \
           "bookworm-backports         http://one-line.example/debian" \
           "bookworm-updates           http://first.example/debian" \
           "bookworm-proposed-updates  http://first.example/debian" \
           "bookworm-security          http://security.example/debian-security" \
           "trixie                     none" \
           "bookworm-update            none" \
           "main                       none"; do
  read -r suite want <<<"$row"
  status=0
  got=$("$script" "$suite" "$apt" 2>"$2/stderr") || status=$?
  if [ "$want" = none ]; then
    if [ "$status" != 1 ] || [ -n "$got" ] || ! grep -q "$suite" "$2/stderr"; then
      echo "FAILED: $suite: wanted no address and a message naming it, got status $status, '$got'" >&2
      failed=1
    fi
  elif [ "$status" != 0 ] || [ "$got" != "$want" ]; then
    echo "FAILED: $suite: wanted $want, got status $status, '$got'" >&2
    failed=1
  fi
done
exit $failed
