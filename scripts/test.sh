#!/usr/bin/env bash
# Runs every test on a fresh Debian 12 machine: installs what is missing, builds the game, the
# launcher and the tests (warnings are errors), runs them, then runs the unit tests again under
# AddressSanitizer + UndefinedBehaviorSanitizer and the threaded ones under ThreadSanitizer.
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
echo "== tests"
run_ctest build

echo "== build (AddressSanitizer + UndefinedBehaviorSanitizer)"
configure_and_build build-asan unit_tests -DCMAKE_BUILD_TYPE=Debug -DVARNIX_SANITIZE=ON -DVARNIX_BENCH=OFF
echo "== tests under ASan + UBSan"
# The exact-payback agreement walks (millions of spins through the same evaluation the other
# tests run under the sanitizers) take many minutes there and show nothing new; the main build
# runs them.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 run_ctest build-asan -L unit -E 'AgreesWithTheFullWalk'

echo "== build (ThreadSanitizer)"
configure_and_build build-tsan unit_tests -DCMAKE_BUILD_TYPE=Debug -DVARNIX_TSAN=ON -DVARNIX_BENCH=OFF
echo "== threaded tests under TSan"
TSAN_OPTIONS=halt_on_error=1 run_ctest build-tsan -L unit -R 'Thread|Worker'
