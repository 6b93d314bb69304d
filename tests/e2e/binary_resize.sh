#!/bin/sh
# The real binary's window dragged from 640x480 to 1000x750 (xdotool, as a window manager
# would): the picture must fill the larger window, the far corner included, look like the
# small picture scaled up, and the menus must still draw with their textures after the
# rebuild. Screenshots go into the build folder (resize_*.png).
game=$1; xprobe=$2; run=$3; build=$4
shots=$build/resize
prefix=resize

. "$(dirname "$0")/e2e_kit.sh"
own_display "$0" "$@"
need_display_and_data
make_work
printf 'screenwidth=640;\r\nscreenheight=480;\r\nsoundeffects=0;\r\nmusics=0;\r\nfullscreen=0;\r\n[]\r\n' > sets.txt

start_game
# The window is mapped before SDL has finished with its helper windows; let that settle.
sleep 1
# The intro's camera never rests: Enter skips it, so the pictures compared are the main menu's.
press Return
sleep 1.5
# Part of the screen as a PNG; the window sits at the top left corner.
grabpart() { import -window root -crop "$2" +repage "$1" 2>/dev/null; }
# Mean brightness 0..255 of a picture.
brightness() { convert "$1" -colorspace Gray -format '%[fx:int(255*mean)]' info: 2>/dev/null; }

# waitdrawn NAME GEOMETRY: up to 10 s for that part of the screen to show a drawn picture.
waitdrawn()
{
    i=0
    while :; do
        kill -0 "$pid" 2>/dev/null || fail "the game ended before $1"
        grabpart "$shots/resize_$1.png" "$2"
        [ "$(colours "$shots/resize_$1.png")" -gt 50 ] && return 0
        i=$((i + 1))
        [ $i -lt 50 ] || return 1
        sleep 0.2
    done
}

waitdrawn 1_before 640x480+0+0 || fail "the 640x480 menu never showed"
sleep 1
grabpart "$shots/resize_1_before.png" 640x480+0+0

x windowsize "$(zwin)" 1000 750
size=$("$xprobe" size Zarnu 5)
[ "$size" = "1000x750" ] || fail "the window did not take the new size (it is $size)"

# The far corner: the bottom right 200x150 of the new window, well outside the old 640x480.
waitdrawn 2_corner 200x150+800+600 || fail "the far corner of the resized window stays blank ($(colours "$shots/resize_2_corner.png") colours)"
b=$(brightness "$shots/resize_2_corner.png")
[ "$b" -gt 5 ] || fail "the far corner is black (mean brightness $b)"
sleep 1
grabpart "$shots/resize_2_after.png" 1000x750+0+0
# SDL draws into the child of the titled window: it must have followed the new size.
xwininfo -root -tree | grep -A2 '"Zarnu"'

# The same aspect ratio shows the same scene: scaled back to 640x480 the picture matches the
# one before the resize, except for the spinning menu arrow and twinkling stars. A cropped
# picture (title cut off, a black band) differs many times more.
convert "$shots/resize_2_after.png" -resize 640x480! "$work/scaled.png" || fail "convert"
d=$(compare -metric RMSE "$shots/resize_1_before.png" "$work/scaled.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/')
echo "before vs after scaled to 640x480: normalised RMSE $d"
awk -v d="$d" 'BEGIN { exit !(d + 0 < 0.08) }' || fail "the resized picture is not the old one scaled (RMSE $d)"

# The textures and lists were built again for the new mode: the next menu draws fully too.
x key --window "$(zwin)" Return    # Local Game
i=0
while :; do
    grabpart "$shots/resize_3_localmenu.png" 1000x750+0+0
    n=$(compare -metric AE "$shots/resize_2_after.png" "$shots/resize_3_localmenu.png" null: 2>&1)
    [ "${n%% *}" -gt 20000 ] 2>/dev/null && break
    i=$((i + 1))
    [ $i -lt 50 ] || fail "the local game menu never showed after the resize"
    sleep 0.2
done
sleep 0.5
grabpart "$shots/resize_3_localmenu.png" 1000x750+0+0
grabpart "$work/corner3.png" 200x150+800+600
[ "$(colours "$work/corner3.png")" -gt 50 ] || fail "the local game menu leaves the far corner blank"
[ "$(colours "$shots/resize_3_localmenu.png")" -gt 200 ] || fail "the local game menu looks blank"

# Many resizes: each rebuilds the textures and display lists, and the old ones must go.
# Descriptors after 20 and after 120 resizes must not grow. Resident memory is printed only:
# with other builds running beside it, the software GL's own caches move it by tens of MB
# either way (the display lists are counted exactly by the GL test of the lists).
rss() { awk '/VmRSS/ { print $2 }' "/proc/$pid/status"; }
fds() { ls "/proc/$pid/fd" | wc -l; }
i=0
while [ $i -lt 120 ]; do
    x windowsize "$(zwin)" $((800 + (i % 2) * 200)) $((600 + (i % 2) * 150))
    sleep 0.12
    i=$((i + 1))
    [ $i -eq 20 ] && { rss20=$(rss); fds20=$(fds); }
done
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "the game ended during the resizes"
rss120=$(rss); fds120=$(fds)
echo "resizes 20 -> 120: resident $rss20 -> $rss120 kB, descriptors $fds20 -> $fds120"
[ "$fds120" -le "$fds20" ] || fail "descriptors grow with resizes ($fds20 -> $fds120)"

# A drag past what SDL and X take (a surface row of at most 65535 bytes) or down to a sliver:
# the window gets the nearest size that works, and the game plays on.
for want in "20000 750 16383x750" "100 100 320x240" "800 600 800x600"; do
    set -- $want
    x windowsize "$(zwin)" "$1" "$2"
    i=0
    while :; do
        kill -0 "$pid" 2>/dev/null || { cat err.txt; fail "the game ended after a resize to $1x$2"; }
        got=$("$xprobe" size Zarnu 5)
        [ "$got" = "$3" ] && break
        i=$((i + 1)); [ $i -lt 50 ] || fail "a resize to $1x$2 left the window at $got, not $3"
        sleep 0.2
    done
    sleep 0.5
    grabpart "$shots/resize_4_clamped_$3.png" "$3+0+0"
    [ "$(colours "$shots/resize_4_clamped_$3.png")" -gt 50 ] || fail "the window of $3 after a resize to $1x$2 looks blank"
done

"$xprobe" close Zarnu 5 || fail "close"
i=0
while kill -0 "$pid" 2>/dev/null && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
kill -0 "$pid" 2>/dev/null && fail "window close did not end the game"
wait "$pid"; code=$?
pid=
[ $code -eq 0 ] || fail "exit status $code"
grep -q "Couldn't set" err.txt && fail "a video mode failed"
echo "ok: screenshots in $shots"
