#!/usr/bin/env bash
# The program refuses every path it cannot use, whatever is wrong with it, with one line on
# standard error and exit status 1: never an abort.
#   ProgramPathsTest.sh PROGRAM SCRATCH_FOLDER
set -u
program=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch/assets"
ln -s loop "$scratch/loop"
touch "$scratch/file"
long="$scratch/$(head -c 300 /dev/zero | tr '\0' n)"
longer="$scratch$(head -c 5000 /dev/zero | tr '\0' /)x"
failures=0
passes=0

refused() {
  local what=$1
  shift
  local said status
  said=$("$program" --headless --frames 1 --assets "$scratch/assets" --data "$scratch/data" "$@" 2>&1 >/dev/null)
  status=$?
  if [ "$status" -ne 1 ] || [ "$(printf '%s\n' "$said" | wc -l)" -ne 1 ] || [[ "$said" != frostyard:* ]]; then
    echo "FAILED: $what: exit status $status, said: $said"
    failures=$((failures + 1))
  else
    passes=$((passes + 1))
  fi
}

for kind in assets data; do
  refused "$kind: a link loop" --$kind "$scratch/loop"
  refused "$kind: an over-long name" --$kind "$long"
  refused "$kind: a path longer than any" --$kind "$longer"
  refused "$kind: a file" --$kind "$scratch/file"
  refused "$kind: a path through a file" --$kind "$scratch/file/sub"
done
refused "font: a link loop" --font "$scratch/loop"
refused "font: an over-long name" --font "$long"
refused "font: missing" --font "$scratch/none.ttf"
refused "font: a folder" --font "$scratch"
refused "font: not a font" --font "$scratch/file"

rm -rf "$scratch"
echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
