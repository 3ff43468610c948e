#!/usr/bin/env bash
# Configures the source tree twice into a new folder, with the settings scripts/run.sh uses, and
# checks that the second configure leaves every compile command as the first made it. A command
# that changes between configures makes ninja build its object again on a run with nothing
# changed (scripts/run.sh configures its build folder on every run).
#
# usage: scripts/check-configure-stable.sh
set -euo pipefail
SOURCE_DIR=$(cd "$(dirname "$0")/.." && pwd)
SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/varnix-configure.XXXXXX")
trap 'rm -rf "$SCRATCH"' EXIT

configure() {
  if ! cmake -S "$SOURCE_DIR" -B "$SCRATCH/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNIX_WERROR=ON \
    >"$SCRATCH/configure.log" 2>&1; then
    cat "$SCRATCH/configure.log"
    exit 1
  fi
}

configure
cp "$SCRATCH/build/compile_commands.json" "$SCRATCH/first.json"
configure
commands=$(grep -c '"command"' "$SCRATCH/first.json" || true)
if ! cmp -s "$SCRATCH/first.json" "$SCRATCH/build/compile_commands.json"; then
  echo "check-configure-stable: the second configure changed compile commands (< first, > second):"
  diff "$SCRATCH/first.json" "$SCRATCH/build/compile_commands.json" | grep '^[<>].*"command"' | head -n 20
  exit 1
fi
echo "check-configure-stable: all $commands compile commands the same after a second configure"
