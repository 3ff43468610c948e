#!/usr/bin/env bash
# Runs a unit test program of a build (unit_tests unless named) in N processes at once, each one
# GoogleTest shard of the tests, in the folder and with the environment ctest gives them; prints
# each shard's summary and, for a shard that failed, its failures and the end of its output.
#
# usage: scripts/run-test-shards.sh <build-dir>/tests <shards> [program] [its arguments...]
set -uo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 <build-dir>/tests <shards> [program] [its arguments...]" >&2
  exit 2
fi
dir=$1 shards=$2 program=unit_tests
shift 2
if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then
  program=$1
  shift
fi
cd "$dir" || exit 2
if [ ! -x "./$program" ]; then
  echo "run-test-shards: $dir/$program is not built" >&2
  exit 2
fi

pids=()
for ((i = 0; i < shards; i++)); do
  VARNIX_MESSAGE_BOX=log GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$i \
    "./$program" "$@" >"$program-shard-$i.log" 2>&1 &
  pids+=($!)
done

failed=0
for ((i = 0; i < shards; i++)); do
  status=0
  wait "${pids[$i]}" || status=$?
  summary=$(grep -E '^\[==========\] [0-9]+ tests? from .* ran' "$program-shard-$i.log" | tail -n1)
  echo "shard $((i + 1)) of $shards: exit $status; ${summary:-no summary}"
  if [ "$status" -ne 0 ]; then
    failed=$((failed + 1))
    # Each failure with the lines that tell why, then the end of the output (a sanitizer's report
    # ends it), without the game's own messages about missing assets.
    grep -E -B12 '^\[  FAILED  \] .*\([0-9]+ ms\)$' "$program-shard-$i.log" | grep -v -E '^(Message box|Uh-oh|Bink Load Error)' || true
    echo "--- the end of shard $((i + 1))'s output ($dir/$program-shard-$i.log):"
    grep -v -E '^(Message box|Uh-oh|Bink Load Error)' "$program-shard-$i.log" | tail -n 40
  fi
done
[ "$failed" -eq 0 ] || { echo "run-test-shards: $failed of $shards shards failed"; exit 1; }
