#!/bin/sh
# The real binary's music: with music on, start-up names a playlist track on standard output
# and the mixer's output (SDL's disk driver, written to a file) is not silent.
game=$1; xprobe=$2; run=$3; build=$4
pid=
fail()
{
    echo "FAIL: $*"
    [ -f "$work/out.txt" ] && { echo "--- stdout"; cat "$work/out.txt"; echo "--- stderr"; cat "$work/err.txt"; }
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    exit 1
}

# Its own virtual X display; -noreset keeps the server up between the game's connections.
if [ -z "$ZARNU_MUSIC_DISPLAY" ] && command -v xvfb-run >/dev/null; then
    ZARNU_MUSIC_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" sh "$0" "$@"
fi
[ -n "$DISPLAY" ] || { echo "no X display: skipped"; exit 0; }
for f in textures sounds musics icon.bmp; do
    [ -e "$run/$f" ] || { echo "no $f in the run folder (data build off): skipped"; exit 0; }
done

work=$(mktemp -d /tmp/zarnu_music_XXXXXX)
trap 'rm -rf "$work"' EXIT
for f in textures sounds musics icon.bmp; do ln -s "$run/$f" "$work/$f"; done
cd "$work" || exit 1
printf 'screenwidth=640;\r\nscreenheight=480;\r\nsoundeffects=1;\r\nmusics=1;\r\nfullscreen=0;\r\n[]\r\n' > sets.txt

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/mix.raw" SDL_DISKAUDIODELAY=20 "$game" > out.txt 2> err.txt &
pid=$!
"$xprobe" size Zarnu 30 > /dev/null || fail "no window"
# Enter skips the intro: its start tune gives way to the playlist.
command -v xdotool >/dev/null || fail "xdotool is needed (scripts/setup.sh installs it)"
wid=$(xdotool search --onlyvisible --name '^Zarnu$' | head -1)
xdotool windowfocus "$wid" 2>/dev/null
xdotool key --window "$wid" Return 2>/dev/null
# Two seconds of 44.1 kHz 16-bit stereo.
i=0
while [ "$(stat -c %s mix.raw 2>/dev/null || echo 0)" -lt 352800 ] && [ $i -lt 200 ]; do
    sleep 0.1; i=$((i + 1))
done
"$xprobe" close Zarnu 5 || fail "close"
i=0
while kill -0 $pid 2>/dev/null && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
kill -0 $pid 2>/dev/null && fail "window close did not end the game"
wait $pid; code=$?
pid=
[ $code -eq 0 ] || fail "exit status $code"

grep -q "^Starting musics, Song:musics/.*\.\(mp3\|ogg\|s3m\|xm\|mod\|it\)$" out.txt || fail "no playlist track started"
grep -q "Audio system not initialized" out.txt && fail "the mixer did not open"
grep -q "Sound file not loaded" err.txt && fail "a sound or track did not load"
peak=$(od -An -t d2 -v mix.raw | tr -s ' ' '\n' | awk '$1 != "" { v = $1 < 0 ? -$1 : $1; if (v > m) m = v } END { print m + 0 }')
[ "$peak" -gt 1000 ] || fail "the music output is silent (peak $peak)"
echo "ok: $(grep '^Starting musics' out.txt), peak $peak"
