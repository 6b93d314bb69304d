#!/bin/sh
# Builds the lobby and match fuzz targets with clang (libFuzzer, AddressSanitizer, UBSan) into
# build-fuzz/ and runs each for the given number of seconds (default 30).
# Skipped when clang or its fuzzer runtime is missing.
set -e
top=$(cd "$(dirname "$0")/../.." && pwd)
secs=${1:-30}
out=${ZARNU_FUZZ_DIR:-$top/build-fuzz}
command -v clang++ >/dev/null || { echo "no clang++: fuzzing skipped"; exit 0; }
probe=$(mktemp -d)
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' > "$probe/p.cpp"
if ! clang++ -fsanitize=fuzzer,address,undefined "$probe/p.cpp" -o "$probe/p" 2>/dev/null; then
    rm -rf "$probe"; echo "no libFuzzer runtime for clang: fuzzing skipped"; exit 0
fi
rm -rf "$probe"
cmake -S "$top" -B "$out" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZARNU_FUZZ=ON -DZARNU_BUILD_DATA=OFF >/dev/null
cmake --build "$out" -j "${ZARNU_JOBS:-4}" --target fuzz_hostlobby fuzz_joinlobby fuzz_hostpeli fuzz_joinpeli fuzz_voitto fuzz_paluu
for t in fuzz_hostlobby fuzz_joinlobby fuzz_hostpeli fuzz_joinpeli fuzz_voitto fuzz_paluu; do
    mkdir -p "$out/corpus/$t"
    echo "== $t, $secs s"
    # -close_fd_mask=1: the handlers' diagnostics on stdout would only slow the run.
    log="$out/$t.log"
    if ! UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        "$out/tests/fuzz/$t" -max_total_time="$secs" -close_fd_mask=1 -print_final_stats=1 \
        -max_len=4096 -dict="$top/tests/fuzz/viestit.dict" "$out/corpus/$t" > "$log" 2>&1; then
        tail -60 "$log"; echo "FAIL: $t found a fault (input saved beside the log)"; exit 1
    fi
    grep -E '^(Done|stat::number_of_executed_units|stat::average_exec_per_sec)' "$log"
done
