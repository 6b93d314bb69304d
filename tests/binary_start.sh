#!/bin/sh
# The real binary: "-d" only as an exact argument; under X the window opens at the configured size
# and closing it ends the process with status 0 and the statistics lines.
game=$1; xprobe=$2; run=$3; build=$4
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d /tmp/zarnu_bin_XXXXXX)
trap 'rm -rf "$work"' EXIT
[ -f "$run/icon.bmp" ] && cp "$run/icon.bmp" "$work/"
[ -d "$run/textures" ] && ln -s "$run/textures" "$work/textures"
cd "$work" || exit 1

out=$(SDL_AUDIODRIVER=dummy "$game" -d); code=$?
[ $code -eq 0 ] || fail "-d exited $code"
echo "$out" | grep -qx "dedicated mode=true" || fail "-d did not print dedicated mode=true: $out"

for arg in -dx x-d --d; do
    out=$(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 5 "$game" "$arg" </dev/null 2>&1)
    echo "$out" | grep -qx "dedicated mode=false" || fail "$arg selected dedicated mode: $out"
done

[ -n "$DISPLAY" ] || { echo "no X display: window part skipped"; exit 0; }
# The window needs only its icon from the data folder; make one when the data was not generated.
[ -f icon.bmp ] || convert -size 32x32 xc:navy BMP3:icon.bmp || fail "cannot make a stand-in icon"
# The GL set-up loads every texture and stops without them.
[ -d textures ] || { echo "no generated textures: window part skipped"; exit 0; }
printf 'screenwidth=800;\r\nscreenheight=600;\r\n[]\r\n' > sets.txt
SDL_AUDIODRIVER=dummy "$game" > out.txt 2> err.txt &
pid=$!
size=$("$xprobe" size Zarnu 30) || { kill $pid; cat out.txt err.txt; fail "no window"; }
[ "$size" = "800x600" ] || { kill $pid; fail "window is $size, not 800x600"; }
"$xprobe" close Zarnu 5 || { kill $pid; fail "close"; }
i=0
while kill -0 $pid 2>/dev/null && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
kill -0 $pid 2>/dev/null && { kill $pid; fail "window close did not end the game"; }
wait $pid; code=$?
[ $code -eq 0 ] || { cat out.txt err.txt; fail "window close exited $code"; }
# Closed during the intro, which runs at its own 150 frames a second.
for line in "Initialized in 800x600 resolution" "frames drawn: 0, calculated frames:0" "calculated fps: 150"; do
    grep -qx "$line" out.txt || { cat out.txt; fail "missing line: $line"; }
done
grep -q "^time: [0-9]* secs$" out.txt || fail "no time line"
grep -q "^drawn fps: " out.txt || fail "no drawn fps line"
echo "ok"
