#!/bin/sh
# Plays a local match of 16 pilots (2 idle humans, 14 computer pilots) in two teams of 8 at
# 1024x768, detail 3, for a number of seconds under a virtual X display, then quits and prints the
# run statistics: how many frames the simulation ran (it should keep the configured 100 per
# second) and how many were drawn, and the deaths per second of the fight (from the game's state
# trace, so the figure is known to measure a fight). The settings are scripts/measure_match_sets.txt
# (the reader takes team lines of slots 1 to 10 only: slots 11 to 16 are on the first team). The
# match is played twice, with the software renderer on 2 raster threads and on all cores, and the
# drawn fps and deaths per second of both are printed last, as bench_draw reports its frame times,
# with the machine's load average before each run (the machine may be shared: compare builds run
# in turn, not alone).
# Usage: scripts/measure_match.sh [seconds]   (after scripts/build.sh)
set -e
top=$(cd "$(dirname "$0")/.." && pwd)
secs=${1:-20}
build=${ZARNU_BUILD:-$top/build}   # another build folder may be named here
work=$(mktemp -d /tmp/zarnu_measure_XXXXXX)
trap 'rm -rf "$work"' EXIT
cp -r "$build/run/." "$work/"
cp "$top/scripts/measure_match_sets.txt" "$work/sets.txt"
cat > "$work/drive.sh" <<'DRIVE'
cd "$1"
rm -f trace.txt
SDL_AUDIODRIVER=dummy ZARNU_TRACE=trace.txt ./zarnu > out.txt 2>&1 &
pid=$!
"$3" size Zarnu 30 > /dev/null
sleep 1
# SDL may replace its first window: look it up again before every key.
w() { xdotool search --onlyvisible --name '^Zarnu$' | head -1; }
xdotool windowfocus "$(w)" 2>/dev/null
# A key held for a moment, so the menu loop sees it before its release.
tap() { xdotool keydown --window "$(w)" "$1" 2>/dev/null; sleep 0.15; xdotool keyup --window "$(w)" "$1" 2>/dev/null; sleep 0.5; }
tap Return; sleep 1.5                                     # skip the intro
tap Return; tap Return                                    # Local Game, random ships
sleep "$2"
for k in 1 2 3; do tap Escape; done                       # match, local menu, quit
wait $pid
DRIVE
kaikki=$(nproc 2>/dev/null || echo 1)
summary=""
for threads in 2 all; do
    if [ "$threads" = all ]; then
        unset LP_NUM_THREADS
        echo "--- all cores ($kaikki raster threads)"
    else
        LP_NUM_THREADS=$threads
        export LP_NUM_THREADS
        echo "--- $threads raster threads"
    fi
    load=$(cut -d' ' -f1 /proc/loadavg 2>/dev/null || echo unknown)
    echo "load average before the run: $load"
    cp "$work/sets.txt" "$work/sets.keep"
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" sh "$work/drive.sh" "$work" "$secs" "$build/tests/xprobe" 2>/dev/null
    cp "$work/sets.keep" "$work/sets.txt"
    grep -E "^(frames drawn|time:|drawn fps|calculated fps)" "$work/out.txt" || echo "no statistics: the game did not end normally"
    fps=$(grep -E "^drawn fps" "$work/out.txt" | head -1 | sed 's/[^0-9.]*\([0-9.]*\).*/\1/')
    # A death: a pilot alive (death clock 0) in one traced picture and dead in the next. The
    # trace has a line per drawn picture: F frame mode pilots, then per pilot "P" and 19 fields.
    deaths=$(awk '$1 == "F" {
            n = 0
            for (i = 5; i <= NF; i++) if ($i == "P") { k = $(i + 6); if (seen && was[n] == 0 && k > 0) d++; was[n++] = k }
            if (!seen) first = $2
            seen = 1; last = $2
        }
        END { s = (last - first) / 100; printf "%d %.1f %.2f\n", d, s, (s > 0 ? d / s : 0) }' "$work/trace.txt" 2>/dev/null)
    set -- $deaths
    echo "deaths: ${1:-0} in ${2:-0} simulated seconds, ${3:-0} per second"
    summary="$summary threads=$threads drawn_fps=$fps deaths_per_s=${3:-0} load=$load"
done
echo "drawn fps and deaths:$summary"
