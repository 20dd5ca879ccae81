#!/usr/bin/env bash
# The time that every entry of the release zip bears (scripts/source-time.sh), for each way the
# sources arrive: a clone, an archive made by git archive (with or without git installed, alone or
# unpacked inside another repository), copies with no time to read, and SOURCE_DATE_EPOCH.
# Rows that need git to make their fixture are skipped, and said so, where git is not installed.
#   source_time_test.sh SOURCE_FOLDER SCRATCH_FOLDER
set -euo pipefail
top=$1
scratch=$2
script=$top/scripts/source-time.sh
bash=$(command -v bash)
placeholder='$Format:%ct$'

rm -rf "$scratch"
mkdir -p "$scratch/empty-path"
hostPath=$PATH
noGitPath=$scratch/empty-path   # the script needs nothing but bash's builtins and git

# Copies of the sources without .git: one with the placeholder as committed, one whose placeholder
# was filled in (as an archive's is).
mkdir -p "$scratch/plain/release" "$scratch/filled/release"
echo "$placeholder" > "$scratch/plain/release/commit-time"
echo 1700000000 > "$scratch/filled/release/commit-time"

haveGit=0
if command -v git >/dev/null; then
  haveGit=1
  export GIT_CONFIG_NOSYSTEM=1 GIT_CONFIG_GLOBAL=/dev/null
  commit() {  # folder, committer time: the time must be the commit's, not the author's
    git -C "$1" add -A
    GIT_COMMITTER_DATE="@$2 +0000" GIT_AUTHOR_DATE="@1000000000 +0000" \
      git -C "$1" -c user.name=test -c user.email=test@localhost commit -q -m fixture
  }
  # A repository of the project's own placeholder and attributes, committed at 1600000000. Where
  # these sources came from an archive, their placeholder is filled in already: the committed one.
  mkdir -p "$scratch/repo/release"
  git -C "$scratch/repo" init -q
  cp "$top/.gitattributes" "$scratch/repo/"
  if grep -qx '[0-9]*' "$top/release/commit-time"; then
    echo "$placeholder" > "$scratch/repo/release/commit-time"
  else
    cp "$top/release/commit-time" "$scratch/repo/release/"
  fi
  commit "$scratch/repo" 1600000000
  mkdir "$scratch/archive"
  git -C "$scratch/repo" archive HEAD | tar -x -C "$scratch/archive"
  # A home folder kept in git (committed at 1500000000), with an archive and a plain copy of the
  # sources unpacked in it.
  mkdir -p "$scratch/home"
  git -C "$scratch/home" init -q
  echo dotfile > "$scratch/home/.profile"
  commit "$scratch/home" 1500000000
  cp -r "$scratch/archive" "$scratch/home/from-archive"
  cp -r "$scratch/plain" "$scratch/home/copy"
fi

failed=0
# One row: a name, what the script must print (or "error"), the folder, the PATH it runs with, and
# SOURCE_DATE_EPOCH ("-": not set), and whether the fixture needs git.
check() {
  local name=$1 want=$2 folder=$3 path=$4 epoch=$5 needsGit=$6 out status=0
  if [ "$needsGit" = git ] && [ "$haveGit" = 0 ]; then
    echo "skipped (no git to make the fixture): $name"
    return
  fi
  local environment=(env -u SOURCE_DATE_EPOCH PATH="$path")
  [ "$epoch" = - ] || environment+=(SOURCE_DATE_EPOCH="$epoch")
  out=$("${environment[@]}" "$bash" "$script" "$scratch/$folder" 2>"$scratch/stderr") || status=$?
  if [ "$want" = error ]; then
    if [ "$status" = 0 ] || [ -n "$out" ] || ! grep -q SOURCE_DATE_EPOCH "$scratch/stderr"; then
      echo "FAILED: $name: wanted an error that names SOURCE_DATE_EPOCH, got status $status," \
           "output '$out', message '$(<"$scratch/stderr")'" >&2
      failed=1
      return
    fi
  elif [ "$status" != 0 ] || [ "$out" != "$want" ]; then
    echo "FAILED: $name: wanted $want, got status $status, output '$out'," \
         "message '$(<"$scratch/stderr")'" >&2
    failed=1
    return
  fi
  echo "ok: $name"
}

#     name                                              want        folder            PATH        SOURCE_DATE_EPOCH  fixture
check "a clone: its commit's time"                      1600000000  repo              "$hostPath" -                  git
check "a clone, but git is not installed"               error       repo              "$noGitPath" -                 git
check "an archive, no git installed"                    1600000000  archive           "$noGitPath" -                 git
check "an archive, git installed"                       1600000000  archive           "$hostPath" -                  git
check "an archive unpacked inside another repository"   1600000000  home/from-archive "$hostPath" -                  git
check "a copy inside another repository"                error       home/copy         "$hostPath" -                  git
check "SOURCE_DATE_EPOCH before a clone's commit"       1234567890  repo              "$hostPath" 1234567890         git
check "a copy with the placeholder left"                error       plain             "$hostPath" -                  -
check "a copy whose placeholder was filled in"          1700000000  filled            "$noGitPath" -                 -
check "SOURCE_DATE_EPOCH for a copy"                    42          plain             "$noGitPath" 42                -
check "SOURCE_DATE_EPOCH before a filled placeholder"   0           filled            "$noGitPath" 0                 -
check "an empty SOURCE_DATE_EPOCH counts as unset"      1700000000  filled            "$noGitPath" ""                -
check "SOURCE_DATE_EPOCH that is no count of seconds"   error       filled            "$noGitPath" "12 34"           -
check "negative SOURCE_DATE_EPOCH"                      error       filled            "$noGitPath" -5                -
exit $failed
