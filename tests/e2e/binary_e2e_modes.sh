#!/bin/sh
# The real binary end to end through every start item of the local-match menu: each kind of
# match starts and shows its world, and the chosen-ships item goes through the selection
# screen with key presses. Screenshots go into the build folder (modes_*.png).
game=$1; xprobe=$2; run=$3; build=$4
shots=$build/e2e
prefix=modes

. "$(dirname "$0")/e2e_kit.sh"
own_display "$0" "$@"
need_display_and_data
make_work

settings 2
start_game
skip_intro intro
shot mainmenu $new
press Return                       # Local Game
shot localmenu $new
menu=$name
# Items 0, 3, 4, 5 and 6 in turn: start, look, back to the menu (the selection stays put).
for item in random:0 credits_random:3 domination:1 capture:1 mushroom:1; do
    taps Down "${item#*:}"
    press Return
    shot "${item%:*}" $new
    sleep 1
    press Escape
    back_at "${item%:*}_interrupted" "$menu"
done
taps Up 4                          # "Start With 20 Credits"
press Return
shot selection $new
[ "$(red_text "$name")" -gt 3000 ] || fail "no selection screen after the chosen-ships item"
taps Down 2                        # ship 1, then ship 2 (the arrow keys of pilot 1)
shot selection_ship3 2000
[ "$(red_text "$name")" -gt 3000 ] || fail "the selection screen went away before the pilot chose"
press Return                       # pilot 1 buys ship 2; the computer walks to its choice
# The computer pilot is shown walking to its ship (a step every 5 frames, then half a second
# of thought): wait until the match itself is on the screen.
i=0
while grab "$work/c.png" && [ "$(red_text "$work/c.png")" -gt 3000 ]; do
    i=$((i + 1))
    [ $i -lt 50 ] || fail "the computer pilot never finished choosing"
    sleep 0.2
done
shot chosen_match $new
press Escape
back_at chosen_interrupted "$menu"
press Escape                       # Exit Menu
shot back_in_mainmenu $new
press Escape                       # Quit
wait_exit
grep -q "^frames drawn: [1-9][0-9]*, calculated frames:[1-9][0-9]*$" out.txt || fail "no frames were simulated and drawn"
echo "ok: screenshots in $shots"
