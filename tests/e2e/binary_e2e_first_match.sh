#!/bin/sh
# A new player who changes nothing: the shipped settings file as the build makes it, the
# intro telling "Enter: skip", the first match against three computer pilots in a 1024x768
# window with "P1" over the player's ship, the scoreboard while Tab is held, the selection
# screen's "Fire or Enter: buy", and a terminal without debugging lines. Screenshots go into
# the build folder (first_*.png).
game=$1; xprobe=$2; run=$3; build=$4
shots=$build/e2e
prefix=first

. "$(dirname "$0")/e2e_kit.sh"
own_display "$0" "$@"
need_display_and_data
[ -f "$run/sets.txt" ] || { echo "no shipped sets.txt in the run folder: skipped"; exit 0; }
make_work
cp "$run/sets.txt" sets.txt
size=1024x768

start_game
got=$("$xprobe" size Zarnu 10) || fail "no window size"
[ "$got" = "1024x768" ] || fail "the shipped window is $got, not 1024x768"
shot intro 0
sleep 2.5                           # "Enter: skip" shows from the intro's second second on
shot intro_skip_hint 0
press Return
still
shot mainmenu $new
press Return                        # Local Game
shot localmenu $new
menu=$name
press Return                        # Start Random Ships Game
shot match $new
sleep 2
shot match_later 2000
# Tab held: the scoreboard over the match, gone when Tab is let go. The match moves
# underneath, so the board is told by the grey of its header row ("pilot ship kills", left of
# where the planet may stand), which a match without it lacks.
grey_row() { convert "$1" -crop 330x24+140+308 +repage -fuzz 2% -fill white -opaque "rgb(178,178,178)" -fill black +opaque white -format '%[fx:int(mean*w*h)]' info: 2>/dev/null; }
x keydown --window "$(zwin)" Tab
sleep 0.5
shot scoreboard 0
held=$(grey_row "$name")
x keyup --window "$(zwin)" Tab
sleep 0.5
shot scoreboard_gone 0
gone=$(grey_row "$name")
echo "grey header pixels: Tab held $held, let go $gone"
[ "$held" -gt 100 ] || fail "no scoreboard while Tab was held"
[ "$gone" -lt 20 ] || fail "the scoreboard stayed after Tab"
press Escape                        # interrupt: the local menu
back_at interrupted "$menu"
taps Down 2                         # Start With 200 Credits: pilot 1 chooses its ship
press Return
# The selection screen at 1024x768: its red "choose your ship" line.
selecting() { [ "$(red_box "$1" 450x45+220+148)" -gt 1500 ]; }
t0=$(date +%s)
while grab "$work/s.png" && ! selecting "$work/s.png"; do
    [ $(( $(date +%s) - t0 )) -lt 15 ] || fail "no selection screen"
    sleep 0.2
done
shot selection 0
press Return                        # buys
shot credit_match $new
press Escape
back_at interrupted_again "$menu"
press Escape                        # Exit Menu
shot back_in_mainmenu $new
press Escape                        # Quit
wait_exit
# What a player's terminal shows: no debugging lines.
for line in "k=" "uudestaan pelaaja" "sanottiin" "lasthost.txt not found"; do
    grep -q "$line" out.txt && fail "a debugging line on the terminal: $line"
done
echo "ok: screenshots in $shots"
