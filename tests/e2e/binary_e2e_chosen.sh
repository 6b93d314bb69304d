#!/bin/sh
# The real binary to the victory screen of a credit match with chosen ships: three computer
# pilots hunt the human until its team is out of credits. The human buys ship 2 by keys
# (20 credits, 11 left); at its respawn Enter confirms ship 0, which it cannot afford, so the
# selection jumps to ship 2 and a second Enter buys it (2 left); the next loss puts it out and
# the computers' team wins. Enter leaves the victory screen. Screenshots go into the build
# folder (chosen_*.png).
game=$1; xprobe=$2; run=$3; build=$4
shots=$build/e2e
prefix=chosen

. "$(dirname "$0")/e2e_kit.sh"
own_display "$0" "$@"
need_display_and_data
make_work

settings 2 4 200
start_game
skip_intro intro
shot mainmenu $new
press Return
shot localmenu $new
taps Down 2                        # Start With 20 Credits
press Return
shot selection $new
is_selection "$name" || fail "no selection screen after the chosen-ships item"
taps Down 2                        # ship 2
press Return
shot match $new
t0=$(date +%s)
choices=0
while grab "$work/v.png" && ! is_victory "$work/v.png"; do
    [ $(( $(date +%s) - t0 )) -lt 200 ] || fail "no victory screen within 200 s"
    kill -0 "$pid" 2>/dev/null || fail "the game ended before the victory screen"
    if is_selection "$work/v.png"; then
        choices=$((choices + 1))
        [ $choices -le 5 ] || fail "the selection screen keeps coming back"
        cp "$work/v.png" "$(printf '%s/%s_%02d_respawn_%d.png' "$shots" "$prefix" "$step" $choices)"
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
shot victory 0
is_victory "$name" || fail "the victory screen went away"
leave_victory victory
