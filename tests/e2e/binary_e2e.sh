#!/bin/sh
# The real binary end to end, driven only by X key events: the intro skipped with Enter, the
# main menu, a local match flown,
# interrupted and resumed, back to the main menu, the settings changed, applied and saved,
# and Quit. A screenshot of every stage goes into the build folder (e2e_*.png); each must
# show something and differ from the one before.
game=$1; xprobe=$2; run=$3; build=$4
shots=$build/e2e
prefix=e2e

. "$(dirname "$0")/e2e_kit.sh"
own_display "$0" "$@"
need_display_and_data
make_work

# A known start: two pilots at detail 3, so the changes below are visible in the saved file.
printf 'screenwidth=800;\r\nscreenheight=600;\r\nsoundeffects=1;\r\nmusics=1;\r\nfullscreen=0;\r\n' > sets.txt
printf 'credits=200;\r\nfps=100;\r\nplayers=2;\r\ncammode=0;\r\ndetail=3;\r\n[]\r\n' >> sets.txt

start_game

skip_intro intro
shot mainmenu $new
press Return                       # Local Game
shot localmenu $new
menu=$name
press Return                       # Start With Random Ships
shot match $new
x keydown --window "$(zwin)" Up Left
sleep 2
shot flying 100
sleep 1
x keyup --window "$(zwin)" Up Left
press Escape                       # interrupts the match
back_at interrupted "$menu"        # a moving match is always "new": wait for the menu itself
tap Down                           # Resume Game
press Return
shot resumed $new
press Escape
back_at interrupted_again "$menu"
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
zwin > /dev/null
echo "window after applying: $size"
last=
shot saved_and_left 0
tap Down                           # Quit
press Return

wait_exit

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
