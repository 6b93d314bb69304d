#!/bin/sh
# The real binary: "-d" only as an exact argument; under X the window opens at the configured size
# and closing it ends the process with status 0 and the statistics lines. A size the display
# cannot give, or a settings file that is a named pipe or a folder, still starts the game; a
# missing data file hints at the run folder only when the data folder itself is missing.
game=$1; xprobe=$2; run=$3; build=$4
fail() { echo "FAIL: $*"; exit 1; }

# Its own virtual X display; -noreset keeps the server up between the game's connections
# (otherwise a start now and then finds the display gone while it resets).
if [ -z "$ZARNU_START_DISPLAY" ] && command -v xvfb-run >/dev/null; then
    ZARNU_START_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" sh "$0" "$@"
fi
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

# startclose SIZE: starts the game, expects a window of SIZE, closes it, expects status 0.
startclose()
{
    SDL_AUDIODRIVER=dummy timeout 60 "$game" > out.txt 2> err.txt &
    pid=$!
    got=$("$xprobe" size Zarnu 30) || { kill $pid; cat out.txt err.txt; fail "$1: no window"; }
    [ "$got" = "$2" ] || { kill $pid; cat err.txt; fail "$1: window is $got, not $2"; }
    "$xprobe" close Zarnu 5 || { kill $pid; fail "$1: close"; }
    wait $pid; code=$?
    [ $code -eq 0 ] || { cat out.txt err.txt; fail "$1: exited $code"; }
}

# Sizes the display cannot give: a 640x480 window, one line naming the file and the size,
# and the file as it was.
for wh in 65536x2 20000x600; do
    printf 'screenwidth=%s;\r\nscreenheight=%s;\r\n[]\r\n' "${wh%x*}" "${wh#*x}" > sets.txt
    cp sets.txt sets.before
    startclose "$wh" 640x480
    grep -qx "The $wh window of \"sets.txt\" cannot be opened; a 640x480 window is used instead" err.txt ||
        { cat err.txt; fail "$wh: no line naming sets.txt and the size"; }
    cmp -s sets.txt sets.before || fail "$wh: sets.txt was rewritten"
done

# Sizes too small to use ("-1" reads as 1): the smallest usable size on that side, said in
# one line.
for case in "1 1 320x240" "10 10 320x240" "640 1 640x240" "-1 480 320x480"; do
    set -- $case
    printf 'screenwidth=%s;\r\nscreenheight=%s;\r\n[]\r\n' "$1" "$2" > sets.txt
    startclose "$1x$2" "$3"
    grep -q "window of \"sets.txt\" is too small; a $3 window is used instead" err.txt ||
        { cat err.txt; fail "$1x$2: no line naming the small size"; }
done

# Larger than the desktop: the largest listed mode that fits it, said with both sizes, and
# the file as it was (this display lists its own size, 1280x1024).
printf 'screenwidth=100000;\r\nscreenheight=100000;\r\n[]\r\n' > sets.txt
cp sets.txt sets.before
startclose "100000x100000" 1280x1024
grep -qx 'The 100000x100000 window of "sets.txt" does not fit the 1280x1024 display; a 1280x1024 window is used instead' err.txt ||
    { cat err.txt; fail "100000x100000: no line naming sets.txt, the size and the display"; }
cmp -s sets.txt sets.before || fail "100000x100000: sets.txt was rewritten"

# A named pipe or a folder in place of the settings: the defaults, said in one line, and no
# start that blocks for ever on the pipe.
rm -f sets.txt; mkfifo sets.txt
startclose "named pipe" 640x480
grep -qx '"sets.txt" cannot be read (it is not a regular file); using the default settings' out.txt || { cat out.txt; fail "the pipe was not said"; }
rm -f sets.txt; mkdir sets.txt
startclose "folder" 640x480
grep -qx '"sets.txt" cannot be read (it is a folder); using the default settings' out.txt || { cat out.txt; fail "the folder was not said"; }
rmdir sets.txt

# One texture missing from a textures folder that is there: that file is named, and the run
# folder is not blamed. No textures folder at all: the hint is given.
printf 'screenwidth=640;\r\nscreenheight=480;\r\n[]\r\n' > sets.txt
rm textures; mkdir textures
first=
for t in "$run"/textures/*; do
    if [ -z "$first" ]; then first=${t##*/}; continue; fi
    ln -s "$t" "textures/${t##*/}"
done
# startskip: starts the game and skips the intro with Enter (the match textures are loaded
# after it); the exit status is in $code.
startskip()
{
    SDL_AUDIODRIVER=dummy timeout 60 "$game" > out.txt 2> err.txt &
    pid=$!
    if "$xprobe" size Zarnu 30 > /dev/null; then
        w=$(xdotool search --onlyvisible --name '^Zarnu$' 2>/dev/null | head -1)
        xdotool windowfocus "$w" 2>/dev/null
        xdotool key --window "$w" Return 2>/dev/null
    fi
    wait $pid; code=$?
}
startskip
[ $code -eq 1 ] || { cat err.txt; fail "a missing texture exited $code, not 1"; }
grep -q "^Cannot load data file \"textures/" err.txt || { cat err.txt; fail "the missing texture is not named"; }
grep -q "Start the game from its run folder" err.txt && { cat err.txt; fail "a missing file in a present folder blamed the run folder"; }
# A named pipe in place of that texture is refused as a damaged one is, not read for ever.
mkfifo "textures/$first"
t0=$(date +%s)
startskip
[ $code -eq 1 ] || { cat err.txt; fail "a texture that is a named pipe exited $code, not 1"; }
grep -qx "Cannot load data file \"textures/$first\": not a regular file" err.txt ||
    { cat err.txt; fail "the named pipe texture is not named as such"; }
[ $(( $(date +%s) - t0 )) -lt 30 ] || fail "the named pipe texture took $(( $(date +%s) - t0 )) s"
rm -rf textures
SDL_AUDIODRIVER=dummy timeout 60 "$game" > out.txt 2> err.txt; code=$?
[ $code -eq 1 ] || { cat err.txt; fail "no textures folder exited $code, not 1"; }
grep -q "Start the game from its run folder" err.txt || { cat err.txt; fail "no hint without the textures folder"; }
echo "ok"
