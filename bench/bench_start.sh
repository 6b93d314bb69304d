#!/bin/sh
# Start-up of the real game to its first main menu picture, with the intro skipped at once:
# each run starts build/run/zarnu in a scratch folder (the run folder's settings and data), presses
# Enter as soon as the window takes keys and reads the stamps the game writes with ZARNU_KELLO.
# The Enter normally waits for the intro's first pass (intro_wait 0); when it came later, the time
# the intro waited for it is taken out (and shown), so "startup" is launch to first menu picture
# for a player who skips the intro at once. Prints each run's stages in ms from the launch, then
# the median, the smallest and the largest. Needs an X display (the game's own drawing):
#   xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bench/bench_start.sh [runs] [build folder]
runs=${1:-10}
top=$(cd "$(dirname "$0")/.." && pwd)
build=${2:-$top/build}
xprobe=$build/tests/xprobe
[ -n "$DISPLAY" ] || { echo "needs an X display"; exit 1; }
[ -x "$build/run/zarnu" ] && [ -x "$xprobe" ] || { echo "build the game first (scripts/build.sh)"; exit 1; }
work=$(mktemp -d /tmp/zarnu_start_XXXXXX)
trap 'rm -rf "$work"' EXIT
for f in textures sounds musics icon.bmp; do ln -s "$build/run/$f" "$work/$f"; done
cd "$work" || exit 1
nyt() { echo $(($(date +%s%N) / 1000)); }   # microseconds of the wall clock
echo "run window catalogue intro_ready intro_wait glsetup startup (ms from launch, the intro's wait taken out)"
i=0
while [ $i -lt "$runs" ]; do
    i=$((i + 1))
    cp "$build/run/sets.txt" sets.txt
    rm -f kello.txt
    alku=$(nyt)
    SDL_AUDIODRIVER=dummy ZARNU_KELLO="$work/kello.txt" "$build/run/zarnu" > out.txt 2>&1 &
    pid=$!
    # Enter as soon as the window takes keys, so it waits for the intro's first pass.
    k=0
    while ! grep -q '^window ' kello.txt 2>/dev/null && [ $k -lt 3000 ]; do sleep 0.002; k=$((k + 1)); done
    "$xprobe" enter Zarnu 30 > /dev/null || { kill $pid; echo "no window"; exit 1; }
    k=0
    while ! grep -q '^menupicture ' kello.txt 2>/dev/null && [ $k -lt 200 ]; do sleep 0.05; k=$((k + 1)); done
    "$xprobe" close Zarnu 5 > /dev/null 2>&1 || kill $pid
    wait $pid
    awk -v alku="$alku" -v run="$i" '
        { t[$1] = $2 - alku / 1000 }
        END {
            if (!("menupicture" in t)) { print run " no menu picture"; exit }
            odotus = t["introend"] - t["intro"]
            printf "%d %.1f %.1f %.1f %.1f %.1f %.1f\n", run, t["window"], t["catalogue"], t["intro"], odotus,
                t["glsetup"] - odotus, t["menupicture"] - odotus
        }' kello.txt | tee -a tulokset.txt
done
sort -n -k7 tulokset.txt | awk '{ v[NR] = $7 } END {
    if (NR == 0) exit 1
    printf "startup to the first menu picture: median %.1f ms, smallest %.1f, largest %.1f over %d runs\n",
        (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2), v[1], v[NR], NR }'
