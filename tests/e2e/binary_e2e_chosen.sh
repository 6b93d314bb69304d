#!/bin/sh
# The real binary to the victory screen of a credit match with chosen ships: seven computer
# pilots hunt the human until its team is out of credits. The human buys ship 2 by keys
# (20 credits, 11 left); at its respawn Enter confirms ship 0, which it cannot afford, so the
# selection jumps to ship 2 and a second Enter buys it (2 left); the next loss puts it out and
# the computers' team wins. Enter leaves the victory screen. Each step waits for what the game
# shows or writes to its state trace, not for a fixed time. Screenshots go into the build
# folder (chosen_*.png).
game=$1; xprobe=$2; run=$3; build=$4
shots=$build/e2e
prefix=chosen

. "$(dirname "$0")/e2e_kit.sh"
own_display "$0" "$@"
need_display_and_data
make_work

# Pilot 1's death clock, ship and credits, and how many computer pilots are still in, from
# the newest state line.
pilot1()
{
    tail -1 "$work/trace.txt" 2>/dev/null | awk '{
        n = 0; c = 0
        for (i = 1; i <= NF; i++)
            if ($i == "P" && ++n == 1) p = $(i + 6) " " $(i + 7) " " $(i + 9)
            else if ($i == "P" && $(i + 9) >= 0) c++
        print p, c
    }'
}
# until_pilot1 WHAT SECONDS AWK-TEST: waits until the test holds for pilot 1 ($1 death clock,
# $2 ship, $3 credits, $4 computers in), by the game's own state line (a look at it costs
# next to nothing, so the game keeps the machine).
until_pilot1()
{
    t0=$(date +%s)
    until pilot1 | awk "{ exit !($3) }"; do
        [ $(( $(date +%s) - t0 )) -lt "$2" ] || fail "pilot 1 never $1 within $2 s (death clock, ship, credits, computers in: $(pilot1))"
        kill -0 "$pid" 2>/dev/null || fail "the game ended before pilot 1 $1"
        pilot1 | awk '{ exit !($4 == 0) }' && fail "the computers ran out of credits before pilot 1 $1"
        sleep 0.2
    done
    echo "pilot 1 $1 after $(( $(date +%s) - t0 )) s: $(pilot1)"
}
# until_screen NAME SECONDS COMMAND...: waits until COMMAND holds for a picture of the screen,
# and keeps that picture as stage NAME.
until_screen()
{
    what=$1; limit=$2
    shift 2
    next_stage "$what"
    t0=$(date +%s)
    until grab "$name" && "$@" "$name"; do
        [ $(( $(date +%s) - t0 )) -lt "$limit" ] || fail "stage $what never showed within $limit s"
        kill -0 "$pid" 2>/dev/null || fail "the game ended before stage $what"
        sleep 0.2
    done
    last=$name
}
# The selection screen with another entry than in the respawn picture: its "ship number" and
# "ship cost" lines differ (the ship model spins, so the picture as a whole always does).
entry_lines() { convert "$1" -crop 300x70+60+235 +repage "$2"; }
other_entry()
{
    is_selection "$1" || return 1
    entry_lines "$respawn" "$work/e1.png"
    entry_lines "$1" "$work/e2.png"
    [ "$(differ "$work/e1.png" "$work/e2.png")" -gt 200 ] 2>/dev/null
}

settings 2 8 200
to_local_menu
taps Down 2                        # Start With 20 Credits
press Return
shot selection $new
is_selection "$name" || fail "no selection screen after the chosen-ships item"
taps Down 2                        # ship 2
press Return
until_pilot1 "was on ship 2 with 11 credits" 30 '$2 == 2 && $3 == 11'
shot match 0
# From here to the victory screen, as long as the hunt takes: 200 s in all.
hunt=$(( $(date +%s) + 200 ))
left() { echo $(( hunt - $(date +%s) )); }
until_pilot1 "was destroyed" "$(left)" '$1 > 0'
# At its respawn the match stands still on the selection, entry 0 first.
until_screen respawn 30 is_selection
respawn=$name
press Return                       # ship 0: too dear, the selection jumps to ship 2
until_screen respawn_ship2 30 other_entry
press Return                       # buys ship 2
# Bought: the match goes on. The next loss puts the pilot out only at its respawn, 350 frames
# later, so a look at the trace every 0.2 s cannot miss the 2 credits.
until_pilot1 "was on ship 2 again with 2 credits" 30 '$2 == 2 && $3 == 2'
until_pilot1 "was out of credits" "$(left)" '$3 < 0'
wait_for is_victory 30
shot victory 0
is_victory "$name" || fail "the victory screen went away"
leave_victory victory
