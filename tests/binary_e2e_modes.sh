#!/bin/sh
# The real binary end to end through every start item of the local-match menu: each kind of
# match starts and shows its world, the chosen-ships item goes through the selection screen
# with key presses, and a credit match whose pilots are all of one team ends at once on the
# victory screen, which Enter leaves. Screenshots go into the build folder (modes_*.png).
game=$1; xprobe=$2; run=$3; build=$4
shots=$build/e2e
prefix=modes

. "$(dirname "$0")/e2e_kit.sh"
own_display "$0" "$@"
need_display_and_data
make_work

# The victory screen of a credit match at 800x600: its red "won" (top middle) and its "with ...
# credits" row, where a match draws no red text (the pilots' panels stand in the corners).
red_box() { convert "$1" -crop "$2" +repage -fuzz 25% -fill white -opaque red -fill black +opaque white -format '%[fx:int(mean*w*h)]' info: 2>/dev/null; }
is_victory() { [ "$(red_box "$1" 90x40+395+30)" -gt 300 ] && [ "$(red_box "$1" 500x40+40+150)" -gt 1000 ]; }
# wait_victory SECONDS: until the victory screen shows, then keeps its picture as a stage.
wait_victory()
{
    t0=$(date +%s)
    i=0
    while grab "$work/v.png" && ! is_victory "$work/v.png"; do
        i=$((i + 1))
        [ $i -lt $(($1 * 5)) ] || fail "no victory screen within $1 s"
        kill -0 "$pid" 2>/dev/null || fail "the game ended before the victory screen"
        sleep 0.2
    done
    echo "the victory screen showed after about $(( $(date +%s) - t0 )) s"
}

# Two pilots on two teams: pilot 1 at the keyboard, pilot 2 a computer pilot.
settings()
{
    printf 'screenwidth=800;\r\nscreenheight=600;\r\nsoundeffects=0;\r\nmusics=0;\r\nfullscreen=0;\r\n' > sets.txt
    printf 'credits=20;\r\nfps=100;\r\nplayers=2;\r\ncammode=0;\r\ndetail=1;\r\n' >> sets.txt
    printf 'player1team=1;\r\nplayer2team=%s;\r\nplayer1ihmispelaaja=1;\r\nplayer2ihmispelaaja=0;\r\n[]\r\n' "$1" >> sets.txt
}

settings 2
start_game
skip_intro intro
shot mainmenu $new
press Return                       # Local Game
shot localmenu $new
# Items 0, 3, 4, 5 and 6 in turn: start, look, back to the menu (the selection stays put).
for item in random:0 credits_random:3 domination:1 capture:1 mushroom:1; do
    taps Down "${item#*:}"
    press Return
    shot "${item%:*}" $new
    sleep 1
    press Escape
    shot "${item%:*}_interrupted" $new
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
shot chosen_interrupted $new
press Escape                       # Exit Menu
shot back_in_mainmenu $new
press Escape                       # Quit
wait_exit
grep -q "^frames drawn: [1-9][0-9]*, calculated frames:[1-9][0-9]*$" out.txt || fail "no frames were simulated and drawn"

# Both pilots of one team: a credit match is over on its first pass.
settings 1
step=0
last=
start_game
skip_intro one_team_intro
shot one_team_mainmenu $new
press Return
shot one_team_localmenu $new
taps Down 3                        # Start With Credits & Random Ships
press Return
wait_victory 10
shot victory 0
press Return                       # leaves the victory screen
shot after_victory $new
press Escape
shot one_team_back $new
press Escape
wait_exit

# Two teams, low credits: the computer pilot hunts the idle human until one team is out of
# credits, and the match ends on the victory screen by itself.
settings 2
step=0
last=
start_game
skip_intro fought_intro
shot fought_mainmenu $new
press Return
shot fought_localmenu $new
taps Down 3                        # Start With Credits & Random Ships
press Return
shot fought_match $new
wait_victory 120
shot fought_victory 0
is_victory "$name" || fail "the victory screen went away"
press Return
shot fought_after_victory $new
press Escape
shot fought_back $new
press Escape
wait_exit
echo "ok: screenshots in $shots"
