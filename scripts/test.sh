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

run_ctest() {
  local dir=$1; shift
  # Tests that open a window (label e2e) need a display; xvfb-run gives them one.
  xvfb-run -a -s "-screen 0 1024x768x24 -noreset" ctest --test-dir "$dir" --output-on-failure -j "$JOBS" "$@"
}

echo "== build (RelWithDebInfo)"
configure_and_build build all -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== unit tests"
run_ctest build -L unit

# The end-to-end tests run one at a time (they share one staged game root and its players), so
# they leave most cores idle: the sanitizer builds and their test runs go on beside them.
echo "== end-to-end tests (their output follows the sanitizer runs)"
E2E_LOG=build/e2e-tests.log
run_ctest build -L e2e >"$E2E_LOG" 2>&1 &
e2e_pid=$!

sanitizers() {
  local jobs=$((JOBS > 3 ? JOBS - 2 : 1))
  echo "== build (AddressSanitizer + UndefinedBehaviorSanitizer)"
  cmake -S . -B build-asan -G Ninja -DVARNIX_WERROR=ON -DCMAKE_BUILD_TYPE=Debug -DVARNIX_SANITIZE=ON \
    -DVARNIX_BENCH=OFF >/dev/null || return 1
  cmake --build build-asan -j "$jobs" --target unit_tests || return 1
  echo "== tests under ASan + UBSan"
  # The exact-payback agreement walks (millions of spins through the same evaluation the other
  # tests run under the sanitizers) take many minutes there and show nothing new; the main build
  # runs them.
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    xvfb-run -a -s "-screen 0 1024x768x24 -noreset" ctest --test-dir build-asan --output-on-failure -j "$jobs" \
    -L unit -E 'AgreesWithTheFullWalk' || return 1

  echo "== build (ThreadSanitizer)"
  cmake -S . -B build-tsan -G Ninja -DVARNIX_WERROR=ON -DCMAKE_BUILD_TYPE=Debug -DVARNIX_TSAN=ON \
    -DVARNIX_BENCH=OFF >/dev/null || return 1
  cmake --build build-tsan -j "$jobs" --target unit_tests || return 1
  echo "== threaded tests under TSan"
  TSAN_OPTIONS=halt_on_error=1 \
    xvfb-run -a -s "-screen 0 1024x768x24 -noreset" ctest --test-dir build-tsan --output-on-failure -j "$jobs" \
    -L unit -R 'Thread|Worker' || return 1
}

sanitizer_status=0
sanitizers || sanitizer_status=$?
e2e_status=0
wait "$e2e_pid" || e2e_status=$?
echo "== end-to-end tests"
cat "$E2E_LOG"
if [ "$sanitizer_status" -ne 0 ] || [ "$e2e_status" -ne 0 ]; then
  echo "FAILED: sanitizer runs exit $sanitizer_status, end-to-end tests exit $e2e_status"
  exit 1
fi
echo "All tests passed."
