#!/bin/sh
# Sets up, builds and runs the whole test suite: every test under a virtual X display,
# then the headless tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -e
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
# Warnings fail the test build.
ZARNU_CMAKE_FLAGS="-DZARNU_WERROR=ON" "$top/scripts/build.sh"
export SDL_AUDIODRIVER=dummy
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
    ctest --test-dir "$top/build" --output-on-failure -j "$jobs"

cmake -S "$top" -B "$top/build-asan" -DCMAKE_BUILD_TYPE=Debug -DZARNU_SANITIZE=ON -DZARNU_BUILD_DATA=OFF -DZARNU_WERROR=ON >/dev/null
cmake --build "$top/build-asan" -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions="$top/tests/lsan.supp" \
    ctest --test-dir "$top/build-asan" -L headless --output-on-failure -j "$jobs"
# The lobby handlers under libFuzzer, half a minute each (skipped without clang's fuzzer runtime).
ZARNU_JOBS=$jobs "$top/tests/fuzz/run_fuzz.sh" 30
echo "All tests passed."
