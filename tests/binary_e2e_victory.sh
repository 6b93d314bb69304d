#!/bin/sh
# The real binary to the victory screen of a credit match: with both pilots on one team it
# shows at once; with two teams the computer pilots hunt the idle human until its team is out
# of credits, with ships bought at random and with ships chosen on the selection screen (the
# human chooses by keys at the start and at every respawn). Enter leaves it. Screenshots go
# into the build folder (victory_*.png).
game=$1; xprobe=$2; run=$3; build=$4
shots=$build/e2e
prefix=victory

. "$(dirname "$0")/e2e_kit.sh"
own_display "$0" "$@"
need_display_and_data
make_work

# Both pilots of one team: a credit match is over on its first pass.
settings 1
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

# Two teams, low credits: three computer pilots hunt the idle human until its team is out of
# credits, and the match ends on the victory screen by itself (at 200 frames a second, so a
# slow pairing of ships still ends well inside the test's time).
settings 2 4 200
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
wait_victory 200
shot fought_victory 0
is_victory "$name" || fail "the victory screen went away"
press Return
shot fought_after_victory $new
press Escape
shot fought_back $new
press Escape
wait_exit

# The same with chosen ships: the human buys ship 2 by keys (20 credits, 11 left); at each
# respawn Enter confirms ship 0, which it cannot afford, so the selection jumps to ship 2 and
# a second Enter buys it (2 left); the next loss puts it out and the computers' team wins.
step=0
last=
start_game
skip_intro chosen_intro
shot chosen_mainmenu $new
press Return
shot chosen_localmenu $new
taps Down 2                        # Start With 20 Credits
press Return
shot chosen_selection $new
[ "$(red_text "$name")" -gt 3000 ] || fail "no selection screen after the chosen-ships item"
taps Down 2                        # ship 2
press Return
shot chosen_match $new
t0=$(date +%s)
choices=0
while grab "$work/v.png" && ! is_victory "$work/v.png"; do
    [ $(( $(date +%s) - t0 )) -lt 200 ] || fail "no victory screen within 200 s"
    kill -0 "$pid" 2>/dev/null || fail "the game ended before the victory screen"
    if is_selection "$work/v.png"; then
        choices=$((choices + 1))
        [ $choices -le 5 ] || fail "the selection screen keeps coming back"
        cp "$work/v.png" "$(printf '%s/%s_%02d_chosen_respawn_%d.png' "$shots" "$prefix" "$step" $choices)"
        press Return               # ship 0: too dear, the selection jumps to ship 2
        sleep 0.5
        grab "$work/v.png"
        is_selection "$work/v.png" && press Return # buys ship 2
        sleep 0.5
    fi
    sleep 0.2
done
echo "the chosen-ships victory screen showed after about $(( $(date +%s) - t0 )) s, $choices selection screens answered"
[ $choices -ge 1 ] || fail "the human was never asked for a ship at a respawn"
shot chosen_victory 0
is_victory "$name" || fail "the victory screen went away"
press Return
shot chosen_after_victory $new
press Escape
shot chosen_back $new
press Escape
wait_exit
echo "ok: screenshots in $shots"
