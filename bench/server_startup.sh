#!/bin/sh
# Start-up time of zarnu-server: from the start of the process to its "listening" line, the
# median and the longest of N starts (each stopped again with SIGTERM).
#   bench/server_startup.sh [build folder = build] [starts = 20] [port = 9997]
build=${1:-build}; n=${2:-20}; port=${3:-9997}
server=$build/run/zarnu-server
[ -x "$server" ] || { echo "no $server (build first)"; exit 2; }
out=$(mktemp)
trap 'rm -f "$out"' EXIT
times=
i=0
while [ $i -lt "$n" ]; do
    t0=$(date +%s%N)
    "$server" --port "$port" > "$out" 2>&1 &
    pid=$!
    until grep -q 'listening: port' "$out"; do
        kill -0 "$pid" 2>/dev/null || { cat "$out"; exit 1; }
    done
    t1=$(date +%s%N)
    kill -TERM "$pid"
    wait "$pid" || { echo "exit status $? after SIGTERM"; exit 1; }
    times="$times $(( (t1 - t0) / 1000 ))"
    i=$((i + 1))
done
echo "$times" | tr ' ' '\n' | grep . | sort -n | awk '{ a[NR] = $1 } END {
    printf "zarnu-server start-up to listening over %d starts: median %.1f ms, longest %.1f ms\n", NR, a[int((NR + 1) / 2)] / 1000, a[NR] / 1000 }'
