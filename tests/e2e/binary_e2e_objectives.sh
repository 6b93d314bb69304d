#!/bin/sh
# The real binary to the victory screen of flower domination: sixteen computer pilots in two
# teams hold the flowers until one team reaches the lowest score limit the settings allow (20),
# the victory screen names the team, and Enter leads back to the menu. Screenshots go into the
# build folder (objectives_*.png).
game=$1; xprobe=$2; run=$3; build=$4
shots=$build/e2e
prefix=objectives

. "$(dirname "$0")/e2e_kit.sh"
own_display "$0" "$@"
need_display_and_data
make_work

# Sixteen computer pilots at 200 frames a second. The file sets the teams of pilots 1 to 10;
# 11 to 16 stay in team 1, so pilots 1, 2 and 11 to 16 play team 1 and pilots 3 to 10 team 2.
objective_settings()
{
    printf 'screenwidth=800;\r\nscreenheight=600;\r\nsoundeffects=0;\r\nmusics=0;\r\nfullscreen=0;\r\n' > sets.txt
    printf 'credits=20;\r\nfps=200;\r\nplayers=16;\r\ncammode=0;\r\ndetail=0;\r\n' >> sets.txt
    for k in 1 2 3 4; do printf 'player%dihmispelaaja=0;\r\n' $k >> sets.txt; done
    for k in 1 2 3 4 5 6 7 8 9 10; do
        t=2
        [ $k -le 2 ] && t=1
        printf 'player%dteam=%d;\r\n' $k $t >> sets.txt
    done
    printf '[]\r\n' >> sets.txt
}

objective_settings
start_game
skip_intro intro
shot mainmenu $new
press Return                       # Local Game
shot localmenu $new
taps Down 4                        # Flower Domination
press Return
shot domination_match $new
sleep 5
shot domination_later 2000
wait_for is_team_won 220
shot domination_victory 0
is_team_won "$name" || fail "the victory screen went away"
leave_victory domination
