#!/usr/bin/env bash
# Runs every test on a fresh Debian 12 machine: installs what is missing, builds the game, the
# launcher, the tools, the benchmarks and the end-to-end tests (warnings are errors) and runs the
# end-to-end tests; the unit tests are built once, under AddressSanitizer + UndefinedBehaviorSanitizer,
# and run there, but for their long walks, which the optimised build runs; the threaded tests run
# again under ThreadSanitizer, after the long walks. The sanitizer builds and the long walks go on
# beside the other stages, at a lower priority. Each stage prints the time it starts; a table of how long each took
# ends the run.
set -euo pipefail
cd "$(dirname "$0")/.."

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
export ALSOFT_DRIVERS=null
JOBS=$(nproc)
mkdir -p build

# A run writes its builds, game roots, screenshots and logs here (3.6 GB at most, measured on three
# lanes; a lane more and the compiler cache add to it), and a little more in the temporary folder. On
# a full disk it would not stop at once: a screenshot, a save, a PNG or a log line that cannot be
# written makes a test fail that reads it, half an hour on, with nothing said of the disk. So it
# stops now when less than twice that is free, and says what is free again beside a failure of the staging or the tests.
NEEDED_GB=${VARNIX_TEST_FREE_GB:-8}
free_gb() { df -Pk "$1" | awk 'NR == 2 { printf "%.1f", $4 / 1048576 }'; }
free_space() { echo "free space: $(free_gb build) GB where it builds, $(free_gb "${TMPDIR:-/tmp}") GB in ${TMPDIR:-/tmp}"; }
if ! awk -v free="$(free_gb build)" -v needed="$NEEDED_GB" 'BEGIN { exit !(free >= needed) }'; then
  echo "FAILED: only $(free_gb build) GB free where it builds ($(pwd)/build); the run needs about $NEEDED_GB GB"
  exit 1
fi
echo "== $(free_space)"

# --- stage times: one line a start or an end ("<stage>\t<start|end>\t<seconds since the epoch>")
TIMES=build/test-stage-times.txt
: >"$TIMES"
RUN_START=$(date +%s)
begin() {
  echo "== $(date +%T) $1"
  printf '%s\tstart\t%s\n' "$1" "$(date +%s)" >>"$TIMES"
}
end() { printf '%s\tend\t%s\n' "$1" "$(date +%s)" >>"$TIMES"; }
stage_table() {
  echo "== stage times (started, minutes:seconds from the start of the run; took)"
  awk -F'\t' -v run="$RUN_START" -v now="$(date +%s)" '
    function clock(s) { return sprintf("%d:%02d", int(s / 60), s % 60) }
    $2 == "start" { start[$1] = $3; order[++n] = $1 }
    $2 == "end" { stop[$1] = $3 }
    END {
      for (i = 1; i <= n; i++) {
        s = order[i]
        took = (s in stop) ? clock(stop[s] - start[s]) : "did not end"
        printf "  %-52s %7s %12s\n", s, clock(start[s] - run), took
      }
      printf "  %-52s %7s %12s\n", "whole run", "", clock(now - run)
    }' "$TIMES"
}
# The unit tests make and remove a game root of their own for nearly every machine they drive,
# thousands in all: in memory where the machine has a tmpfs, not on a disk that may discard every
# block a removed file freed.
# (TMPDIR for the unit test runs only: the end-to-end tests keep what they leave for a look after.)
UNIT_TMP=$(mktemp -d /dev/shm/varnix-unit-tests.XXXXXX 2>/dev/null || mktemp -d)
finish() {
  rm -rf "$UNIT_TMP"
  stage_table
}
trap finish EXIT

begin "install packages"
bash scripts/install-deps.sh
end "install packages"

# The end-to-end tests mostly wait on their games, and a game under Xvfb takes about a fifth of a core
# on the machines' tour (it draws one frame in eight), so they run in lanes, a lane for every two
# cores, at least three (on two cores the sanitizer builds take what the three games leave) and at
# most four; the machines' tour is built as one shard a lane, so each lane ends with one game's tour.
E2E_LANES=${VARNIX_E2E_LANES:-$((JOBS < 2 ? 1 : (JOBS / 2 < 3 ? 3 : (JOBS / 2 > 4 ? 4 : JOBS / 2))))}

begin "main build (RelWithDebInfo)"
cmake -S . -B build -G Ninja -DVARNIX_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNIX_UNIT_TESTS=OFF \
  -DVARNIX_TOUR_SHARDS="$E2E_LANES" >/dev/null
cmake --build build -j "$JOBS"
end "main build (RelWithDebInfo)"

# The sanitizer builds and their test runs start now and go on beside everything else, at a lower
# priority than the end-to-end tests (whose games must keep their pace); their output follows at
# the end. They are built with clang, which makes a sanitized test file in less than half the time
# GCC takes (and its warnings are errors too).
sanitizers() {
  begin "ASan + UBSan build"
  cmake -S . -B build-asan -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DVARNIX_WERROR=ON -DCMAKE_BUILD_TYPE=Debug \
    -DVARNIX_SANITIZE=ON -DVARNIX_BENCH=OFF >/dev/null || return 1
  cmake --build build-asan -j "$JOBS" --target unit_tests || return 1
  end "ASan + UBSan build"
  begin "unit tests under ASan + UBSan"
  # The exact-payback agreement walks (millions of spins through the same evaluation the other
  # tests run under the sanitizers), the leave test over every machine's features (thousands of
  # visits) and the stop sets played on every machine take many minutes there and show nothing new;
  # the main build's walk_tests runs them.
  # Of the random money sessions, the first seed block of each kind runs here: the later blocks go the
  # same ways with other seeds (walk_tests runs them all).
  # Those first blocks take minutes each there, so each runs in a process of its own beside the
  # shards (in a shard, two of them would make it the last by far).
  # A freed block waits in a quarantine of 32 MB before it is handed out again (256 MB by default),
  # still far more than a test frees between a free and a late use: measured on the whole run, the
  # default's page faults cost a fifth of its time.
  local asan_options=detect_leaks=1:quarantine_size_mb=32
  local kinds kind seed_pids=() seed_failed=0
  kinds=$(cd build-asan/tests && ./unit_tests --gtest_list_tests --gtest_filter='SeedBlocks/*' |
    sed -n 's/^\(SeedBlocks\/[A-Za-z0-9_]*\)\.$/\1/p')
  for kind in $kinds; do
    (cd build-asan/tests && ASAN_OPTIONS=$asan_options UBSAN_OPTIONS=print_stacktrace=1 VARNIX_MESSAGE_BOX=log \
      ./unit_tests --gtest_filter="$kind.*/0" >"${kind#SeedBlocks/}.log" 2>&1) &
    seed_pids+=($!)
  done
  # A sanitized program takes seconds to start, so the tests run in one process per core (GoogleTest's
  # shards) rather than one per test as ctest runs them.
  local shards_status=0
  ASAN_OPTIONS=$asan_options UBSAN_OPTIONS=print_stacktrace=1 \
    xvfb-run -a -n 80 -s "-screen 0 1024x768x24 -noreset" bash scripts/run-test-shards.sh build-asan/tests "$JOBS" \
    --gtest_filter="-*AgreesWithTheFullWalk*:SeedBlocks/*:FeatureLeaves/*:StopSetsAsPlayed/*" || shards_status=$?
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
  end "unit tests under ASan + UBSan"
}

nice -n 10 bash -c "$(declare -f begin end sanitizers); TIMES='$TIMES' JOBS='$JOBS' TMPDIR='$UNIT_TMP' sanitizers" \
  >build/sanitizers.log 2>&1 &
sanitizer_pid=$!
# The long walks of the unit tests (the slowest of them, in the optimised build's walk_tests) go on
# beside the staging and the end-to-end tests too, at the sanitizers' priority, so the end-to-end
# tests' games keep their pace; one process per core, each a GoogleTest shard of the whole list.
walks() {
  begin "long walks of the unit tests"
  TMPDIR=$UNIT_TMP xvfb-run -a -n 90 -s "-screen 0 1024x768x24 -noreset" \
    bash scripts/run-test-shards.sh build/tests "$JOBS" walk_tests || return 1
  end "long walks of the unit tests"
}
# The threaded tests under ThreadSanitizer follow the walks (a small build and a short run, off the
# path of the sanitized unit tests, which end the run); the end of the run checks that its program
# holds every threaded test.
threads() {
  begin "TSan build"
  cmake -S . -B build-tsan -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DVARNIX_WERROR=ON -DCMAKE_BUILD_TYPE=Debug \
    -DVARNIX_TSAN=ON -DVARNIX_BENCH=OFF >/dev/null || return 1
  cmake --build build-tsan -j "$JOBS" --target thread_tests || return 1
  end "TSan build"
  local found
  found=$(ctest --test-dir build-tsan -N -L thread -R 'Thread|Worker' | sed -n 's/^Total Tests: //p')
  begin "threaded tests under TSan ($found)"
  TMPDIR=$UNIT_TMP TSAN_OPTIONS=halt_on_error=1 \
    xvfb-run -a -n 85 -s "-screen 0 1024x768x24 -noreset" ctest --test-dir build-tsan --output-on-failure -j "$JOBS" \
    -L thread -R 'Thread|Worker' || return 1
  end "threaded tests under TSan ($found)"
}
nice -n 10 bash -c "$(declare -f begin end walks threads); TIMES='$TIMES' JOBS='$JOBS' UNIT_TMP='$UNIT_TMP'
  walks_status=0; walks || walks_status=1; threads_status=0; threads || threads_status=2; exit \$((walks_status + threads_status))" \
  >build/walks.log 2>&1 &
walks_pid=$!
# Stops a job and everything it started (an early failure ends the run).
kill_tree() {
  local child
  for child in $(pgrep -P "$1" || true); do kill_tree "$child"; done
  kill "$1" 2>/dev/null || true
}

# The end-to-end tests of one run share a game root and its players, so they go one at a time; they
# run in lanes instead (E2E_LANES, set before the main build), each with a root and an X display of
# its own (lane 1 takes every lane-th test from the first, lane 2 from the second, ...). The lanes'
# roots are hard-linked copies of the first (the tests replace files, never write into them), but for
# the working folder, whose files the game writes in place (ogre.cfg), and the game's one-copy lock,
# which each root keeps for itself.
lane_root() { if [ "$1" -eq 1 ]; then echo e2e-gameroot; else echo "e2e-gameroot-$1"; fi; }
begin "staging the end-to-end game root"
rm -rf build/e2e-gameroot build/e2e-gameroot-*/
if ! bash scripts/stage-gameroot.sh build build/e2e-gameroot >build/e2e-gameroot-stage.log 2>&1; then
  echo "staging the game root failed:"
  cat build/e2e-gameroot-stage.log
  free_space
  kill_tree "$sanitizer_pid"
  kill_tree "$walks_pid"
  exit 1
fi
tail -n 2 build/e2e-gameroot-stage.log
for lane in $(seq 2 "$E2E_LANES"); do
  copy="build/$(lane_root "$lane")"
  cp -al build/e2e-gameroot "$copy"
  rm -rf "$copy/Bin" "$copy/Marquell.lock"
  cp -a build/e2e-gameroot/Bin "$copy/Bin"
done
end "staging the end-to-end game root"

begin "end-to-end tests in $E2E_LANES lanes"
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
end "end-to-end tests in $E2E_LANES lanes"

walks_status=0
wait "$walks_pid" || walks_status=$?
echo "== $(date +%T) long walks of the unit tests and threaded tests under TSan (started after the main build)"
cat build/walks.log
[ $((walks_status & 1)) -eq 0 ] || echo "FAILED: the unit tests' long walks"
[ $((walks_status & 2)) -eq 0 ] || echo "FAILED: the threaded tests under TSan"
sanitizer_status=0
wait "$sanitizer_pid" || sanitizer_status=$?
echo "== $(date +%T) sanitizer build and run (started after the main build)"
cat build/sanitizers.log
# The ThreadSanitizer program holds the files of the threaded tests only; it must hold every one of them.
if [ "$sanitizer_status" -eq 0 ] && [ "$walks_status" -eq 0 ]; then
  wanted=$(ctest --test-dir build-asan -N -L unit -R 'Thread|Worker' | sed -n 's/^Total Tests: //p')
  found=$(ctest --test-dir build-tsan -N -L thread -R 'Thread|Worker' | sed -n 's/^Total Tests: //p')
  if [ "$wanted" != "$found" ]; then
    echo "FAILED: the ThreadSanitizer build holds $found threaded tests of $wanted"
    walks_status=2
  fi
fi
if [ "$sanitizer_status" -ne 0 ] || [ "$e2e_failed" -ne 0 ] || [ "$walks_status" -ne 0 ]; then
  # A lane's log can be long (a tour shard prints a whole game's visits): its failures again, last,
  # so a run cut short in the middle still shows what failed.
  for lane in $(seq 1 "$E2E_LANES"); do
    if grep -q -e '^\[  FAILED  \]' -e 'Failure$' "build/e2e-tests-$lane.log"; then
      echo "== failures in end-to-end lane $lane"
      grep -A 12 -e 'Failure$' -e '^\[  FAILED  \]' "build/e2e-tests-$lane.log" | head -n 150
    fi
  done
  free_space
  echo "FAILED: sanitizer runs exit $sanitizer_status, long walks exit $walks_status, end-to-end lanes failed: $e2e_failed"
  exit 1
fi
echo "== $(free_space)"
echo "All tests passed."
