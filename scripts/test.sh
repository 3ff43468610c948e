#!/usr/bin/env bash
# Runs every test on a fresh Debian 12 machine: installs what is missing, builds the game, the
# launcher and the tests (warnings are errors), runs them, and runs the unit tests again under
# AddressSanitizer + UndefinedBehaviorSanitizer and the threaded ones under ThreadSanitizer (beside
# the end-to-end tests).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
export ALSOFT_DRIVERS=null
JOBS=$(nproc)

configure_and_build() {
  local dir=$1 target=$2; shift 2
  cmake -S . -B "$dir" -G Ninja -DVARNIX_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$JOBS" --target "$target"
}

echo "== $(date +%T) build (RelWithDebInfo)"
configure_and_build build all -DCMAKE_BUILD_TYPE=RelWithDebInfo

# The sanitizer builds and their test runs are the longest part of the run: they start now and go on
# beside everything else (the unit tests, the staging and the end-to-end lanes, which leave most
# cores idle while they wait on the game's animations); their output follows at the end.
sanitizers() {
  local jobs=$((JOBS > 3 ? JOBS - 2 : 1))
  echo "== $(date +%T) build (AddressSanitizer + UndefinedBehaviorSanitizer)"
  cmake -S . -B build-asan -G Ninja -DVARNIX_WERROR=ON -DCMAKE_BUILD_TYPE=Debug -DVARNIX_SANITIZE=ON \
    -DVARNIX_BENCH=OFF >/dev/null || return 1
  cmake --build build-asan -j "$jobs" --target unit_tests || return 1
  echo "== $(date +%T) tests under ASan + UBSan"
  # The exact-payback agreement walks (millions of spins through the same evaluation the other
  # tests run under the sanitizers) take many minutes there and show nothing new; the main build
  # runs them.
  # Of the random money sessions, the first seed block of each kind runs here: the later blocks go the
  # same ways with other seeds (the main build runs them all).
  # Those first blocks take minutes each there, so each runs in a process of its own beside the
  # shards (in a shard, two of them would make it the last by far).
  local kinds kind seed_pids=() seed_failed=0
  kinds=$(cd build-asan/tests && ./unit_tests --gtest_list_tests --gtest_filter='SeedBlocks/*' |
    sed -n 's/^\(SeedBlocks\/[A-Za-z0-9_]*\)\.$/\1/p')
  for kind in $kinds; do
    (cd build-asan/tests && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 VARNIX_MESSAGE_BOX=log \
      ./unit_tests --gtest_filter="$kind.*/0" >"${kind#SeedBlocks/}.log" 2>&1) &
    seed_pids+=($!)
  done
  # A sanitized program takes seconds to start, so the tests run in one process per core (GoogleTest's
  # shards) rather than one per test as ctest runs them.
  local shards_status=0
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    xvfb-run -a -n 80 -s "-screen 0 1024x768x24 -noreset" bash scripts/run-test-shards.sh build-asan/tests "$jobs" \
    --gtest_filter="-*AgreesWithTheFullWalk*:SeedBlocks/*" || shards_status=$?
  local i=0
  for kind in $kinds; do
    if wait "${seed_pids[$i]}"; then
      echo "$kind, first block: passed"
    else
      echo "$kind, first block: FAILED (build-asan/tests/${kind#SeedBlocks/}.log):"
      tail -n 40 "build-asan/tests/${kind#SeedBlocks/}.log"
      seed_failed=1
    fi
    i=$((i + 1))
  done
  [ -n "$kinds" ] || { echo "no random money sessions found"; return 1; }
  [ "$shards_status" -eq 0 ] && [ "$seed_failed" -eq 0 ] || return 1

  echo "== $(date +%T) build (ThreadSanitizer)"
  cmake -S . -B build-tsan -G Ninja -DVARNIX_WERROR=ON -DCMAKE_BUILD_TYPE=Debug -DVARNIX_TSAN=ON \
    -DVARNIX_BENCH=OFF >/dev/null || return 1
  cmake --build build-tsan -j "$jobs" --target thread_tests || return 1
  # That program holds the files of the threaded tests only; it must hold every one of them.
  local wanted found
  wanted=$(ctest --test-dir build -N -L unit -R 'Thread|Worker' | sed -n 's/^Total Tests: //p')
  found=$(ctest --test-dir build-tsan -N -L thread -R 'Thread|Worker' | sed -n 's/^Total Tests: //p')
  if [ "$wanted" != "$found" ]; then
    echo "the ThreadSanitizer build holds $found threaded tests of $wanted"
    return 1
  fi
  echo "== $(date +%T) threaded tests under TSan ($found)"
  TSAN_OPTIONS=halt_on_error=1 \
    xvfb-run -a -n 85 -s "-screen 0 1024x768x24 -noreset" ctest --test-dir build-tsan --output-on-failure -j "$jobs" \
    -L thread -R 'Thread|Worker' || return 1
}

sanitizers >build/sanitizers.log 2>&1 &
sanitizer_pid=$!
# Stops a job and everything it started (an early failure ends the run).
kill_tree() {
  local child
  for child in $(pgrep -P "$1" || true); do kill_tree "$child"; done
  kill "$1" 2>/dev/null || true
}
# The end-to-end tests of one run share a game root and its players, so they go one at a time; they
# run in lanes instead, each with a root and an X display of its own (lane 1 takes every lane-th
# test from the first, lane 2 from the second, ...). The roots are staged while the unit tests run.
E2E_LANES=${VARNIX_E2E_LANES:-4}
lane_root() { if [ "$1" -eq 1 ]; then echo e2e-gameroot; else echo "e2e-gameroot-$1"; fi; }
echo "== $(date +%T) staging the end-to-end game root (beside the unit tests)"
rm -rf build/e2e-gameroot build/e2e-gameroot-*/
bash scripts/stage-gameroot.sh build build/e2e-gameroot >build/e2e-gameroot-stage.log 2>&1 &
stage_pid=$!

echo "== $(date +%T) unit tests"
# One process per core, each a GoogleTest shard of the whole list, rather than one per test as ctest
# runs them: starting the test program costs more than most tests.
unit_status=0
xvfb-run -a -n 90 -s "-screen 0 1024x768x24 -noreset" bash scripts/run-test-shards.sh build/tests "$JOBS" ||
  unit_status=$?
stage_status=0
wait "$stage_pid" || stage_status=$?
if [ "$unit_status" -ne 0 ] || [ "$stage_status" -ne 0 ]; then
  [ "$stage_status" -eq 0 ] || { echo "staging the game root failed:"; cat build/e2e-gameroot-stage.log; }
  echo "FAILED: unit tests exit $unit_status, staging exit $stage_status"
  kill_tree "$sanitizer_pid"
  exit 1
fi
for lane in $(seq 2 "$E2E_LANES"); do cp -a build/e2e-gameroot "build/$(lane_root "$lane")"; done

echo "== $(date +%T) end-to-end tests in $E2E_LANES lanes (their output follows)"
e2e_pids=()
for lane in $(seq 1 "$E2E_LANES"); do
  VARNIX_E2E_ROOT=$(lane_root "$lane") \
    xvfb-run -a -n $((100 + 10 * lane)) -s "-screen 0 1024x768x24 -noreset" \
    ctest --test-dir build --output-on-failure -L e2e -E "^e2e_stage_gameroot$" -FS e2e_gameroot -I "$lane,,$E2E_LANES" \
    >"build/e2e-tests-$lane.log" 2>&1 &
  e2e_pids+=($!)
done

e2e_failed=0
for lane in $(seq 1 "$E2E_LANES"); do
  lane_status=0
  wait "${e2e_pids[$((lane - 1))]}" || lane_status=$?
  echo "== $(date +%T) end-to-end tests, lane $lane of $E2E_LANES (root build/$(lane_root "$lane"))"
  cat "build/e2e-tests-$lane.log"
  [ "$lane_status" -eq 0 ] || e2e_failed=$((e2e_failed + 1))
done
sanitizer_status=0
wait "$sanitizer_pid" || sanitizer_status=$?
echo "== $(date +%T) sanitizer builds and runs (started after the main build)"
cat build/sanitizers.log
if [ "$sanitizer_status" -ne 0 ] || [ "$e2e_failed" -ne 0 ]; then
  echo "FAILED: sanitizer runs exit $sanitizer_status, end-to-end lanes failed: $e2e_failed"
  exit 1
fi
echo "All tests passed."
