#!/bin/sh
# The real binary end to end, driven only by X key events: the intro skipped with Enter, the
# main menu, a local match flown,
# interrupted and resumed, back to the main menu, the settings changed, applied and saved,
# and Quit. A screenshot of every stage goes into the build folder (e2e_*.png); each must
# show something and differ from the one before.
game=$1; xprobe=$2; run=$3; build=$4
shots=$build/e2e
pid=

fail()
{
    echo "FAIL: $*"
    [ -f "$work/out.txt" ] && { echo "--- stdout"; cat "$work/out.txt"; echo "--- stderr"; cat "$work/err.txt"; }
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    exit 1
}

# Its own virtual X display, so other tests that look for or close the window titled Zarnu
# on a shared display cannot meet this one; -noreset keeps the server up between the game's
# connections (otherwise a start now and then finds the display gone while it resets).
if [ -z "$ZARNU_E2E_DISPLAY" ] && command -v xvfb-run >/dev/null; then
    ZARNU_E2E_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" sh "$0" "$@"
fi
[ -n "$DISPLAY" ] || { echo "no X display: skipped"; exit 0; }
for f in textures sounds musics icon.bmp; do
    [ -e "$run/$f" ] || { echo "no $f in the run folder (data build off): skipped"; exit 0; }
done
command -v xdotool >/dev/null && command -v import >/dev/null && command -v compare >/dev/null ||
    fail "xdotool and ImageMagick are needed (scripts/setup.sh installs them)"

work=$(mktemp -d /tmp/zarnu_e2e_XXXXXX)
trap 'rm -rf "$work"' EXIT
for f in textures sounds musics icon.bmp; do ln -s "$run/$f" "$work/$f"; done
mkdir -p "$shots"
rm -f "$shots"/e2e_*.png
cd "$work" || exit 1

# A known start: two pilots at detail 3, so the changes below are visible in the saved file.
printf 'screenwidth=800;\r\nscreenheight=600;\r\nsoundeffects=1;\r\nmusics=1;\r\nfullscreen=0;\r\n' > sets.txt
printf 'credits=200;\r\nfps=100;\r\nplayers=2;\r\ncammode=0;\r\ndetail=3;\r\n[]\r\n' >> sets.txt

SDL_AUDIODRIVER=dummy "$game" > out.txt 2> err.txt &
pid=$!
"$xprobe" size Zarnu 30 > /dev/null || fail "no window"
wid=$(xdotool search --onlyvisible --name '^Zarnu$' | head -1)
[ -n "$wid" ] || fail "xdotool does not see the window"
# Without a window manager nobody gives the window the keyboard: take it, and also send
# every key to the window itself.
xdotool windowfocus "$wid" 2>/dev/null

# A held key must outlast one pass of the menu loop, or its release clears it unseen.
# (xdotool complains about the focus when no window manager runs: that is harmless.)
# SDL may replace its first window (and does when a video mode is set again), so the window
# is looked up again before every key.
x() { xdotool "$@" 2>/dev/null; }
zwin() { w=$(xdotool search --onlyvisible --name '^Zarnu$' 2>/dev/null | head -1); [ -n "$w" ] && wid=$w; echo "$wid"; }
tap() { w=$(zwin); x keydown --window "$w" "$1"; sleep 0.15; x keyup --window "$w" "$1"; sleep 0.1; }
taps() { n=$2; while [ "$n" -gt 0 ]; do tap "$1"; n=$((n - 1)); done; }
press() { x key --window "$(zwin)" "$1"; }

# The window's part of the screen, as a PNG (the window sits at the top left corner).
size=800x600
grab() { import -window root -crop "$size+0+0" +repage "$1" 2>/dev/null; }

# Distinct colours in a picture: a blank or single-colour screen has very few.
colours() { convert "$1" -format '%k' info: 2>/dev/null; }

step=0
last=
# shot NAME PIXELS: waits (up to 10 s) until at least PIXELS pixels differ from the last
# stage, then keeps the picture. The menu arrow spins, so a new screen is told from the
# same one by how much changed, not by whether anything did.
shot()
{
    step=$((step + 1))
    name=$(printf '%s/e2e_%02d_%s.png' "$shots" "$step" "$1")
    i=0
    while :; do
        kill -0 "$pid" 2>/dev/null || fail "the game ended before stage $1"
        grab "$name"
        if [ -n "$last" ]; then
            d=$(compare -metric AE "$last" "$name" null: 2>&1)
            [ "${d%% *}" -ge "$2" ] 2>/dev/null && break
        elif [ "$(colours "$name")" -gt 50 ]; then
            break
        fi
        i=$((i + 1))
        [ $i -lt 50 ] || fail "stage $1 never showed a new picture"
        sleep 0.2
    done
    c=$(colours "$name")
    [ "$c" -gt 50 ] || fail "stage $1 looks blank ($c colours)"
    last=$name
}

# The intro's camera never rests; the main menu stands still but for its arrow.
still()
{
    i=0
    grab "$work/a.png"
    while :; do
        sleep 0.3
        grab "$work/b.png"
        d=$(compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1)
        [ "${d%% *}" -lt 2000 ] 2>/dev/null && return
        mv "$work/b.png" "$work/a.png"
        i=$((i + 1))
        [ $i -lt 40 ] || fail "the intro did not give way to a still screen"
    done
}

# A change of screen alters tens of thousands of pixels; a change within one a few hundred.
new=20000
shot intro 0
press Return                       # skips the intro
still
shot mainmenu $new
press Return                       # Local Game
shot localmenu $new
press Return                       # Start With Random Ships
shot match $new
x keydown --window "$(zwin)" Up Left
sleep 2
shot flying 100
sleep 1
x keyup --window "$(zwin)" Up Left
press Escape                       # interrupts the match
shot interrupted $new
tap Down                           # Resume Game
press Return
shot resumed $new
press Escape
shot interrupted_again $new
taps Up 2                          # wraps from Resume Game past the top to Exit Menu
press Return
shot back_in_mainmenu $new
taps Down 3                        # Settings
press Return
shot settings $new
taps Up 3                          # wraps to Detail:
tap Left                           # detail 3 -> 2
taps Down 5                        # wraps to Players:
tap Right                          # 2 -> 3 pilots
taps Up 2                          # Resolution:
tap Right                          # the next larger full-screen mode, if SDL lists any
shot settings_changed 200
tap Up                             # wraps to Apply, Save and Exit Menu
press Return
# A new size re-creates the window; the menu must come back drawn in it.
sleep 1
size=$("$xprobe" size Zarnu 10) || fail "no window after applying the settings"
wid=$(xdotool search --onlyvisible --name '^Zarnu$' | head -1)
echo "window after applying: $size"
last=
shot saved_and_left 0
tap Down                           # Quit
press Return

i=0
while kill -0 "$pid" 2>/dev/null && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
kill -0 "$pid" 2>/dev/null && fail "Quit did not end the game"
wait "$pid"; code=$?
pid=
[ $code -eq 0 ] || fail "exit status $code"

grep -q "^Demofps:=[0-9.]*$" out.txt || fail "the intro did not run"
grep -q "^frames drawn: [0-9]*$" out.txt || fail "no frames drawn line"
grep -q "^frames drawn: [1-9][0-9]*, calculated frames:[1-9][0-9]*$" out.txt || fail "no frames were simulated and drawn"
grep -q "^time: [0-9]* secs$" out.txt || fail "no time line"
grep -q "^drawn fps: [0-9.]*$" out.txt || fail "no drawn fps line"
grep -qx "calculated fps: 100" out.txt || fail "no calculated fps line"
grep -q "Saving settings not finished" out.txt && fail "the settings were not saved"
# The saved size is the window's size after applying, whether or not a mode was listed.
for line in "detail=2;" "players=3;" "screenwidth=${size%x*};" "screenheight=${size#*x};" "fps=100;"; do
    tr -d '\r' < sets.txt | grep -qx "$line" || { cat sets.txt; fail "sets.txt lacks $line"; }
done
grep out.txt -e "^frames drawn: [0-9]*, calculated" -e "^time:" -e "^drawn fps:"
echo "ok: screenshots in $shots"
