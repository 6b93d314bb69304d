#!/bin/sh
# The real binary to the victory screen of a credit match: with both pilots on one team it
# shows at once; with two teams the computer pilots hunt the idle human until its team is out
# of credits. Enter leaves it. Screenshots go into the build folder (victory_*.png).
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
wait_for is_victory 10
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
wait_for is_victory 200
shot fought_victory 0
is_victory "$name" || fail "the victory screen went away"
press Return
shot fought_after_victory $new
press Escape
shot fought_back $new
press Escape
wait_exit
echo "ok: screenshots in $shots"
